#include "common/question.h"

#include "platform/boxes.h"

#include <utility>

namespace common {

bool playagain(std::string_view prompt, std::string_view title) {
    return platform::MsgBox(prompt, kPlayAgainStyle, title) == platform::vbYes;
}

bool playagain(std::string_view prompt, std::vector<platform::ScreenRect> keepVisible, std::string_view title) {
    return platform::MsgBox(prompt, kPlayAgainStyle, title, std::move(keepVisible)) == platform::vbYes;
}

}  // namespace common
