#pragma once

#include "platform/boxes.h"

#include <string_view>
#include <vector>

// `playagain`: the end-of-game question, Yes/No with the information icon, Yes the default.
namespace common {

inline constexpr std::string_view kKeepPlaying = "Keep Playing?";
inline constexpr std::string_view kPlayAgain = "Play Again?";
inline constexpr int kPlayAgainStyle = platform::vbYesNo + platform::vbInformation;  // 68

// True when the user answers Yes.
bool playagain(std::string_view prompt, std::string_view title = kKeepPlaying);
// The same, placed where it leaves in sight what it asks about (parts of the screen, twips): the
// score window, the totals, the answer.
bool playagain(std::string_view prompt, std::vector<platform::ScreenRect> keepVisible,
               std::string_view title = kKeepPlaying);

}  // namespace common
