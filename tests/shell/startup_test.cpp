/*
 * Tests start-up: opening Form6 and letting events settle must leave a maximized Form1 main
 * window, bring the deck pictures back in line with the design number in carddeck.dat, and reseed
 * the random generator. Each test writes that number file and damages, half-replaces or blocks the
 * writing of pictures before start-up, then compares each picture on disk with art::deckPicture
 * for design 1. Looping tests call TearDown and SetUp for each case, so every case starts from a
 * fresh fixture. Write failures come from platform::setWriteFaults, and standard error is captured
 * wherever a rollback reports its trouble.
 */
#include "shell_test.h"

#include "art/deck.h"
#include "common/playername.h"
#include "core/chance.h"
#include "platform/files/files.h"
#include "platform/forms/boxes.h"
#include "platform/forms/picture.h"
#include "shell/deck_files.h"
#include "shell/form1.h"
#include "shell/form6.h"

#include <QImage>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using Startup = ShellTest;

// Each of the five deck pictures shows design 1.
void expectDeckOfDesign1(std::string_view when) {
    // Pairs each file with the picture it must hold; the loop below checks all five in this order.
    const struct {
        std::string_view file;
        art::DeckPicture picture;
    } deck[] = {{"\\Images\\bikecard.gif", art::DeckPicture::Back},
                {"\\Images\\bikecardside.gif", art::DeckPicture::SideBack},
                {"\\Images\\carddeckfull1.bmp", art::DeckPicture::FullStock},
                {"\\Images\\carddeckhalf1.bmp", art::DeckPicture::HalfStock},
                {"\\Images\\carddeckthin1.bmp", art::DeckPicture::ThinStock}};
    // Both sides are converted to RGB32 first, because QImage equality also compares formats, and
    // a GIF or BMP loads in a format other than the drawn image's; only the pixels are meant to
    // count.
    for (const auto& [file, picture] : deck)
        EXPECT_EQ(platform::LoadPicture(file).image().convertToFormat(QImage::Format_RGB32),
                  art::deckPicture(1, picture).convertToFormat(QImage::Format_RGB32))
            << file << " shows design 1, " << when;
}

// Form6 opens at start-up and is gone once events settle; Form1 takes its place as the active
// window, with the guest's name and an empty Label3.
TEST_F(Startup, ShowsTheMainWindowMaximizedAndIsNeverSeen) {
    platform::window<Form6>();
    settle();

    EXPECT_EQ(platform::loaded<Form6>(), nullptr);
    Form1* main = platform::loaded<Form1>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->Visible);
    EXPECT_EQ(platform::activeForm(), main);
    EXPECT_EQ(main->WindowState, platform::vbMaximized);
    EXPECT_EQ(common::playername(), "Guest");
    EXPECT_EQ(main->Label3.Caption, "");
}

// The number file still says 1, but both backs already show design 4 and a temporary file is left
// behind, as after a save stopped part of the way through.
TEST_F(Startup, ClearsWhatAnInterruptedRunLeftAndRollsBackAHalfSavedDeck) {
    // A kill while the deck chooser saved design 4 over design 1: two pictures and a temporary file.
    writeFile("\\Data\\carddeck.dat", "1\r\n");
    platform::SavePicture(platform::Picture(art::deckPicture(4, art::DeckPicture::Back)), "\\Images\\bikecard.gif");
    platform::SavePicture(platform::Picture(art::deckPicture(4, art::DeckPicture::SideBack)),
                          "\\Images\\bikecardside.gif");
    writeFile("\\Images\\carddeckfull1.bmp.tmp", "BM");
    // The temporary file is dated two minutes back, so it is older than the start-up that follows.
    std::filesystem::last_write_time(platform::resolve("\\Images\\carddeckfull1.bmp.tmp"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));

    platform::window<Form6>();
    settle();

    // Start-up must remove the leftover and restore both backs to design 1, the design the number
    // file gives.
    EXPECT_FALSE(fileExists("\\Images\\carddeckfull1.bmp.tmp"));
    expectDeckOfDesign1("as the number says");
}

// The check waits until the main window stands, but a click there that leads to the deck (the deck
// chooser, or a game through the game chooser) must find it checked.
TEST_F(Startup, ChecksTheDeckBeforeTheFirstClickThatLeadsToIt) {
    // Each case names a Form1 menu through a member pointer, so one loop can click either of them.
    const struct {
        const char* what;
        platform::Menu Form1::*item;
    } clicks[] = {{"select game", &Form1::selectgame}, {"change deck", &Form1::changedeck}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        // TearDown and then SetUp reset the fixture between cases, so the second case does not
        // inherit the first one's windows.
        TearDown();
        SetUp();
        writeFile("\\Data\\carddeck.dat", "1\r\n");
        // Only the back shows design 4, which puts the deck out of step with the number file.
        platform::SavePicture(platform::Picture(art::deckPicture(4, art::DeckPicture::Back)), "\\Images\\bikecard.gif");

        // There is no settle between opening the windows and the click, so the click is handled
        // before any deferred work has run.
        platform::window<Form6>();
        Form1* main = platform::loaded<Form1>();
        ASSERT_NE(main, nullptr);
        (main->*c.item).userChoose();

        expectDeckOfDesign1("when the click is handled");
        // Settling after the check lets whatever the click opened finish before the next case's
        // TearDown.
        settle();
    }
}

TEST_F(Startup, RewritesADeckPictureLostOrReplacedBehindAnIntactBack) {
    // The back picture, saved below as the full stock, stands for a valid picture that is not the
    // one expected there.
    const QImage wrongSize = art::deckPicture(1, art::DeckPicture::Back);
    const struct {
        const char* what;
        std::string_view file;
        art::DeckPicture picture;
        std::function<void()> damage;
    } cases[] = {
        {"lost", "\\Images\\carddeckthin1.bmp", art::DeckPicture::ThinStock,
         [this] { removeFile("\\Images\\carddeckthin1.bmp"); }},
        {"no picture", "\\Images\\bikecardside.gif", art::DeckPicture::SideBack,
         [this] { writeFile("\\Images\\bikecardside.gif", "GIF89a, but no more"); }},
        {"another picture", "\\Images\\carddeckfull1.bmp", art::DeckPicture::FullStock,
         [&] { platform::SavePicture(platform::Picture(wrongSize), "\\Images\\carddeckfull1.bmp"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeFile("\\Data\\carddeck.dat", "1\r\n");
        // Applies this case's damage after the number file is written and before start-up.
        c.damage();

        // Start-up reports the damage on standard error; the capture keeps that report out of the
        // test's output and discards it.
        testing::internal::CaptureStderr();
        platform::window<Form6>();
        settle();
        testing::internal::GetCapturedStderr();

        EXPECT_EQ(platform::LoadPicture(c.file).image().convertToFormat(QImage::Format_RGB32),
                  art::deckPicture(1, c.picture).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(Startup, TakesUpADeckRollbackThatAFailedWriteStopped) {
    // Unloads every window and settles before opening Form6 again, so each call is a fresh
    // start-up within the same process.
    const auto startUp = [this] {
        platform::unloadAll();
        settle();
        platform::window<Form6>();
        settle();
    };
    // Design 4 was being saved over design 1 and got as far as the sideways back; the rollback's
    // write of that file then fails.
    const struct {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"the rollback after a save the disk stopped at the full stock", [] { shell::savedeck(4); }},
        {"the rollback at start-up after a killed save",
         [&] {
             platform::SavePicture(platform::Picture(art::deckPicture(4, art::DeckPicture::Back)), "\\Images\\bikecard.gif");
             platform::SavePicture(platform::Picture(art::deckPicture(4, art::DeckPicture::SideBack)),
                                   "\\Images\\bikecardside.gif");
             startUp();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeFile("\\Data\\carddeck.dat", "1\r\n");
        const std::filesystem::path side = platform::resolve("\\Images\\bikecardside.gif");
        const std::filesystem::path full = platform::resolve("\\Images\\carddeckfull1.bmp");
        int sideWrites = 0;
        // A failed write may show the write-failure box; this standing answer clicks OK on it
        // instead of failing the test as an unexpected box.
        boxes.allow(platform::kWriteFailureTitle, platform::vbOK);
        testing::internal::CaptureStderr();
        // Only the Write step fails: every write of the full stock fails with ENOSPC, and the
        // counter lets the first write of the sideways back through but fails each later one with
        // EIO.
        platform::setWriteFaults([&](platform::WriteStep step, const std::filesystem::path& target) {
            if (step != platform::WriteStep::Write) return 0;
            if (target == full) return ENOSPC;
            return target == side && ++sideWrites > 1 ? EIO : 0;
        });
        c.stop();
        // Faults are cleared before the second start-up, so the rollback that was stopped can
        // finish there.
        platform::setWriteFaults({});
        startUp();
        testing::internal::GetCapturedStderr();

        expectDeckOfDesign1("at the next start-up");
    }
}

// The user did nothing at start-up: a rollback it cannot finish is said on standard error only, and
// taken up again at the next start.
TEST_F(Startup, TellsNoOneOfARollbackItCannotWrite) {
    writeFile("\\Data\\carddeck.dat", "1\r\n");
    platform::SavePicture(platform::Picture(art::deckPicture(4, art::DeckPicture::Back)), "\\Images\\bikecard.gif");
    boxes.allow(platform::kWriteFailureTitle, platform::vbOK);
    testing::internal::CaptureStderr();
    // Every write step fails with EROFS for the whole start-up, so the rollback cannot write any
    // picture.
    platform::setWriteFaults([](platform::WriteStep step, const std::filesystem::path&) {
        return step == platform::WriteStep::Write ? EROFS : 0;
    });
    platform::unloadAll();
    settle();
    platform::window<Form6>();
    settle();
    platform::setWriteFaults({});
    // The failure must be reported on standard error, and the loop below checks that no
    // write-failure box was shown, even though one would have been allowed.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot"), std::string::npos);
    for (const platform::BoxRequest& box : boxes.shown()) EXPECT_NE(box.title, platform::kWriteFailureTitle) << box.prompt;
}

TEST_F(Startup, SeedsTheRandomGenerator) {
    // A fixed seed makes Randomize repeatable: with 4242 fixed, reseeding always restarts the same
    // sequence, so first is the value that follows any reseed.
    core::setFixedSeed(4242);
    core::Randomize();
    const double first = core::Rnd();
    core::Rnd();  // the sequence moves on; only a fresh seed brings it back

    platform::window<Form6>();
    // Equal only if start-up reseeded; without that, this call would return the third value of the
    // sequence.
    EXPECT_EQ(core::Rnd(), first);
}

}  // namespace
