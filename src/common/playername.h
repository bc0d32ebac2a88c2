#pragma once

#include <string>
#include <string_view>

// `playername`: the logged-in user's name, the one every game shows and records. The log-in sets
// it; it lasts for the run only and is never stored, so every start begins as "Guest".
namespace common {

inline constexpr std::string_view kGuest = "Guest";

const std::string& playername();
void setplayername(std::string_view name);

}  // namespace common
