#pragma once

#include <xcb/xcb.h>

namespace platform {

// Qt's connection to the X server, for what the program tells or asks the window system beyond Qt;
// null under any other platform (offscreen may still hold an X connection, which has no windows).
xcb_connection_t* xConnection();

}  // namespace platform
