#include "platform/files/files.h"
#include "platform/forms/screen_fit.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"
#include "support/fakes.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

using namespace platform;
using Names = std::vector<std::string>;

TEST(Sound, RecorderListsTheFileNamesEachChannelPlays) {
    gp::RecordingSound sounds;
    SoundChannel table, player;
    table.play(resolve("\\Sounds\\flick.wav"));
    player.play("/elsewhere/shuffle.wav");
    table.play(resolve("\\Sounds\\flick.wav"));
    EXPECT_EQ(sounds.played(), (Names{"flick.wav", "shuffle.wav", "flick.wav"}));
    sounds.clear();
    EXPECT_TRUE(sounds.played().empty());
}

TEST(Sound, AnInnerRecorderTakesOverAndTheOuterOneResumes) {
    gp::RecordingSound outer;
    SoundChannel channel;
    {
        gp::RecordingSound inner;
        channel.play("/s/win.wav");
        EXPECT_EQ(inner.played(), Names{"win.wav"});
    }
    channel.play("/s/lose.wav");
    EXPECT_EQ(outer.played(), Names{"lose.wav"});
}

TEST(Sound, AMissingFileIsSilentWithoutAnyMessage) {
    { gp::RecordingSound gone; }
    SoundChannel channel;
    testing::internal::CaptureStderr();
    channel.play("/no/such/folder/none.wav");
    channel.stop();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Browser, RecorderListsTheAddressesAsGiven) {
    gp::RecordingBrowser browser;
    openBrowser("https://www.example.com/");
    openBrowser("\\Data\\hearts.html");
    EXPECT_EQ(browser.opened(), (Names{"https://www.example.com/", "\\Data\\hearts.html"}));
    browser.clear();
    EXPECT_TRUE(browser.opened().empty());
}

TEST(Browser, WebAddressesStayAndLocalPathsBecomeFileUrls) {
    setProgramFolder("/opt/game pack");
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.example.com/contact.html", "https://www.example.com/contact.html"},
        {"www.example.com", "http://www.example.com"},
        {"\\Data\\hearts.html", "file:///opt/game%20pack/Data/hearts.html"},
        {"/tmp/rules page.html", "file:///tmp/rules%20page.html"},
    };
    for (const auto& [address, url] : cases) EXPECT_EQ(browserUrl(address), url) << address;
    setProgramFolder({});
}

// A write on a connection the other end dropped (the X server's, as a manager destroys the program's
// client) fails and tells why, and the program lives on to end in order: it is not killed by SIGPIPE.
TEST(Screen, AWriteOnAConnectionDroppedFailsWithoutEndingTheProgram) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    const char request = 0;
    errno = 0;
    EXPECT_EQ(write(ends[0], &request, 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[0]);
}

TEST(Screen, ATestSizeOverridesThePrimaryScreenUntilCleared) {
    const std::pair<ScreenSize, std::pair<double, double>> cases[] = {
        {{1024, 768}, {15360, 11520}}, {{800, 600}, {12000, 9000}}, {{640, 480}, {9600, 7200}}};
    for (const auto& [size, twips] : cases) {
        setScreenSize(size);
        EXPECT_EQ(screenSize().widthPx, size.widthPx);
        EXPECT_EQ(screenSize().heightPx, size.heightPx);
        EXPECT_EQ(screenWidthTwips(), twips.first);
        EXPECT_EQ(screenHeightTwips(), twips.second);
    }
    setScreenSize(std::nullopt);
    const QSize primary = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(screenSize().widthPx, primary.width());
    EXPECT_EQ(screenSize().heightPx, primary.height());
}

// A test's screen leaves windows all of it and reports no frame unless the test gives a panel's
// area and a frame; the fit's room follows in twips, counting the frame past the one a window's
// size counts (120 across, 405 down) where one is reported and a title bar's 450 down where not.
TEST(Screen, ATestScreenGivesTheRoomItsWindowSystemWouldReport) {
    struct Case {
        std::string what;
        std::optional<PixelRect> available;
        std::optional<FrameMargins> frame;
        ScreenRect area;
        double beyondWidth, beyondHeight;
    };
    const Case cases[] = {
        {"nothing reported", {}, {}, {0, 0, 12000, 9000}, 0, 450},
        {"no window manager", {}, FrameMargins{}, {0, 0, 12000, 9000}, -120, -405},
        {"a panel along the top and a frame", PixelRect{0, 30, 800, 570}, FrameMargins{1, 22, 1, 4},
         {0, 450, 12000, 8550}, 30 - 120, 390 - 405},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setScreenSize(ScreenSize{800, 600}, c.available, c.frame);
        const PixelRect area = availableArea();
        const PixelRect expected = c.available.value_or(PixelRect{0, 0, 800, 600});
        EXPECT_EQ(area.left, expected.left);
        EXPECT_EQ(area.top, expected.top);
        EXPECT_EQ(area.width, expected.width);
        EXPECT_EQ(area.height, expected.height);
        EXPECT_EQ(windowFrame().has_value(), c.frame.has_value());
        const ScreenRoom room = screenRoom();
        EXPECT_EQ(room.area.left, c.area.left);
        EXPECT_EQ(room.area.top, c.area.top);
        EXPECT_EQ(room.area.width, c.area.width);
        EXPECT_EQ(room.area.height, c.area.height);
        EXPECT_EQ(room.beyondWidth, c.beyondWidth);
        EXPECT_EQ(room.beyondHeight, c.beyondHeight);
    }
    setScreenSize(std::nullopt);
}

// Without a test's screen: the primary screen's available area, and the frame of a window shown at
// its normal size; none while no window shows, or only a maximized one.
TEST(Screen, TheWindowSystemsRoomComesFromTheScreenAndAShownWindow) {
    setScreenSize(std::nullopt);
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(availableArea().width, primary.width());
    EXPECT_EQ(availableArea().height, primary.height());
    EXPECT_FALSE(windowFrame().has_value()) << "no window shows";
    EXPECT_FALSE(frameToCome().has_value()) << "no window shows";
    QWidget window;
    window.showMaximized();
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowFrame().has_value()) << "a maximized window's frame is not a normal one's";
    // Yet its title tells where the inside of a window just shown will lie, as over a maximized game.
    ASSERT_TRUE(window.windowHandle()->isExposed());
    ASSERT_TRUE(frameToCome().has_value()) << "a maximized window shows";
    EXPECT_EQ(frameToCome()->top, window.windowHandle()->frameMargins().top());
    window.showNormal();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.windowHandle()->isExposed());
    const QMargins shown = window.windowHandle()->frameMargins();
    const std::optional<FrameMargins> frame = windowFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->left, shown.left());
    EXPECT_EQ(frame->top, shown.top());
    EXPECT_EQ(frame->right, shown.right());
    EXPECT_EQ(frame->bottom, shown.bottom());
    EXPECT_EQ(frameToCome()->top, shown.top());
}
