#pragma once

// Every control a window can hold.
#include "platform/forms/buttons.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/frame.h"
#include "platform/forms/light_controls.h"
#include "platform/forms/lists.h"
#include "platform/forms/media_player.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_boxes.h"
#include "platform/forms/timer.h"
#include "platform/forms/treeview.h"
#include "platform/forms/web_browser.h"
