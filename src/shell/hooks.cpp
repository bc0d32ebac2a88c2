/*
 * Registers the shell's main window and rules viewer with the common helpers, and turns on
 * readable corner indices for small card faces.
 */
#include "shell/hooks.h"

#include "common/faces.h"
#include "common/mainwindow.h"
#include "common/rules.h"
#include "shell/form1.h"
#include "shell/form5.h"

namespace shell {

void connect() {
    common::setmainwindow([]() -> platform::Form* { return platform::loaded<Form1>(); });
    common::setrulesviewer([](const std::string& file) { viewrules(file); });
    common::keepindicesreadable();
}

}  // namespace shell
