/*
 * Keeps the shell's main-window lookup in one function-local static; mainwindow calls it only when
 * it is set, so an empty lookup yields null.
 */
#include "common/mainwindow.h"

#include <utility>

namespace common {
namespace {

std::function<platform::Form*()>& lookup() {
    static std::function<platform::Form*()> current;
    return current;
}

}  // namespace

void setmainwindow(std::function<platform::Form*()> loaded) { lookup() = std::move(loaded); }

platform::Form* mainwindow() { return lookup() ? lookup()() : nullptr; }

}  // namespace common
