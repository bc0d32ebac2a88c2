#include "support/x_session.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

// The window manager tests run the program's windows on a real X server of their own under the
// window manager named by --wm= (openbox unless told), whatever platform the caller chose.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string manager = "openbox";
    for (int k = 1; k < argc; ++k)
        if (std::strncmp(argv[k], "--wm=", 5) == 0) manager = argv[k] + 5;
    try {
        const gp::XSession session(manager, 640, 480);
        qputenv("QT_QPA_PLATFORM", "xcb");
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return RUN_ALL_TESTS();
    } catch (const std::exception& failure) {
        std::cerr << "No " << manager << " session: " << failure.what() << '\n';
        return 1;
    }
}
