#include "support/program_folder.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

// The built program, run on an X server of its own, as the user runs it.
namespace gp {
namespace {

using Clock = std::chrono::steady_clock;

// The program ends when the X server drops its connection (a manager's "destroy", as afterstep's
// Alt+F4, xkill, or the server gone): Qt ends it from inside its event loop, and it must end without
// a crash. Its windows, destroyed with the registry after Qt's own statics had gone, crashed it.
TEST(ProgramEnd, TheServerDroppingItsConnectionEndsTheProgramWithoutACrash) {
    const XSession session(kNoWindowManager, 640, 480);
    XView view(session.display());
    const ProgramFolder folder;
    folder.holdPrograms();
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::string program = (folder.path() / "gamepack").string();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &output, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&output);

    // Its main window, once it shows.
    xcb_window_t shown = XCB_NONE;
    for (const auto deadline = Clock::now() + std::chrono::seconds(30); shown == XCB_NONE && Clock::now() < deadline;) {
        for (const xcb_window_t window : view.stacking()) {
            const std::vector<std::uint32_t> owner = view.cardinals(window, "_NET_WM_PID");
            if (!owner.empty() && pid_t(owner.front()) == pid && view.viewable(window)) shown = window;
        }
        if (shown == XCB_NONE) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (shown == XCB_NONE) kill(pid, SIGKILL);
    ASSERT_NE(shown, XCB_NONE) << "the program never showed a window";

    xcb_connection_t* killer = xcb_connect(session.display().c_str(), nullptr);
    xcb_kill_client(killer, shown);
    xcb_flush(killer);
    int status = 0;
    pid_t ended = 0;
    for (const auto deadline = Clock::now() + std::chrono::seconds(30); ended == 0 && Clock::now() < deadline;)
        if ((ended = waitpid(pid, &status, WNOHANG)) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    xcb_disconnect(killer);
    if (ended != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_EQ(ended, pid) << "the program went on without its connection";
    EXPECT_TRUE(WIFEXITED(status)) << "the program was killed by signal " << strsignal(WTERMSIG(status));
}

}  // namespace
}  // namespace gp
