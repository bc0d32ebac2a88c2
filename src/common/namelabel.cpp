/*
 * Styles a label as the centred "Your Name" caption, 255 twips high at the given place, in light
 * yellow on the menu text colour.
 */
#include "common/namelabel.h"

#include "platform/forms/light_controls.h"

namespace common {

void namelabel(platform::Label& label, double left, double top, double width) {
    label.Move(left, top, width, 255);
    label.Caption = "Your Name";
    label.Alignment = platform::vbCenter;
    label.ForeColor = platform::RGB(255, 255, 128);
    label.BackColor = platform::vbMenuText;
}

}  // namespace common
