/*
 * Asks the question through the platform message box and reports only whether Yes was chosen.
 */
#include "common/question.h"

#include "platform/forms/boxes.h"

namespace common {

bool playagain(std::string_view prompt, std::string_view title) {
    return platform::MsgBox(prompt, kPlayAgainStyle, title) == platform::vbYes;
}

}  // namespace common
