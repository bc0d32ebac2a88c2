/*
 * Forwards common's lock calls to the platform's owner and window locks; releasemain does nothing
 * while no main window is loaded.
 */
#include "common/locks.h"

#include "common/mainwindow.h"

#include "platform/forms/form.h"

namespace common {

void lockowner(platform::Form& window) { platform::lockOwner(window); }

void releaseowner(platform::Form& window) { platform::releaseOwner(window); }

void releasemain() {
    if (platform::Form* main = mainwindow()) platform::releaseWindow(*main);
}

}  // namespace common
