/*
 * Holds the player name in a function-local static string that starts as kGuest; setplayername
 * copies the given text into it.
 */
#include "common/playername.h"

namespace common {
namespace {

std::string& current() {
    static std::string name(kGuest);
    return name;
}

}  // namespace

const std::string& playername() { return current(); }

void setplayername(std::string_view name) { current() = name; }

}  // namespace common
