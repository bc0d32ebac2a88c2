#pragma once

// The one routing of pointer input: the client-area widgets feed it from Qt's mouse events, and
// the test gestures feed it the same way. Points are in twips in the window's client area.
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Control;
class Form;

namespace input {

// The frontmost control under the point that takes pointer events; null for the background.
Control* hitTest(Form& form, double x, double y);
// Where on a grid of points (columns at xs, rows at ys, at most 64 rows) hitTest would name the
// control: bit j of the i-th column is set where hitTest(form, xs[i], ys[j]) is the control. It
// looks once at the controls that may lie in front of it rather than once per point.
std::vector<std::uint64_t> hitGrid(Form& form, const Control& control, std::span<const double> xs,
                                   std::span<const double> ys);

void press(Form& form, double x, double y, int button, int shift = 0);
void move(Form& form, double x, double y, int buttons = 0, int shift = 0);
void release(Form& form, double x, double y, int button, int shift = 0);

bool dragging();
// Where the drag outline lies now, in twips in the client area of the dragging window.
struct Outline { double left, top, width, height; };
Outline dragOutline();
// Ends a drag at once (its window or source goes away), without a drop.
void cancelDrag();
// A control or window is going away: forget every reference to it.
void forget(const Control* control);
void forget(const Form* form);

}  // namespace input
}  // namespace platform
