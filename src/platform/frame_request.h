#pragma once

#include "platform/services.h"

#include <optional>

class QWindow;

namespace platform {

// The frame the window manager will draw round a window it has not mapped yet, as it tells on
// request (EWMH's frame-extents request): what no other window's frame can tell, such as a
// resizable box's grip, or borders where every window shown is maximized. None where the window
// system has no manager that answers such requests, or it has not answered within a moment.
std::optional<FrameMargins> frameRequested(const QWindow& window);

}  // namespace platform
