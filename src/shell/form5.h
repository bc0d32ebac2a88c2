#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <string_view>

// The rules viewer: one page at a time, beside whatever window asked for it.
class Form5 : public platform::Form {
public:
    Form5();

    platform::WebBrowser WebBrowser1{*this};

    // Escape closes it, as its close box does: where no window manager draws one, the only way out.
    bool closesOnEscape() const override { return true; }
};

namespace shell {
// The viewer's part of `showrules`: navigate to the page file and show the viewer.
void viewrules(std::string_view file);
}  // namespace shell
