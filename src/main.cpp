#include "art/icons.h"
#include "platform/forms/form.h"
#include "platform/forms/when_shown.h"
#include "shell/form1.h"
#include "shell/form6.h"
#include "shell/qt_arguments.h"

#include <QApplication>

#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    // Qt keeps them, and takes out what it reads, for as long as the program runs.
    std::vector<char*> arguments =
        shell::qtArguments(argc, argv, std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM"));
    int count = static_cast<int>(arguments.size()) - 1;
    QApplication app(count, arguments.data());
    // The program ends when its last visible window goes, not when Qt's last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    platform::window<Form6>();
    // The icon and the cursor are drawn once the main window stands: the window system shows the
    // icon when it comes, and no control of the main window asks for the cursor.
    if (Form1* main = platform::loaded<Form1>())
        platform::whenShown(*main, [] {
            platform::setProgramIcon(art::programIcon(64));
            const art::CursorArt cursor = art::gameCursor();
            platform::setProgramCursor(cursor.pixmap, cursor.hotSpot.x(), cursor.hotSpot.y());
        });
    const int code = QApplication::exec();
    platform::unloadAll();
    return code;
}
