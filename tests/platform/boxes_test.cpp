#include "platform/forms/boxes.h"
#include "platform/forms/form.h"
#include "platform/services/scheduler.h"
#include "platform/services/services.h"
#include "support/fakes.h"
#include "support/mapped_places.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QWindow>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

TEST(ScriptedBoxes, AnswersAreTakenInOrderMatchedByTitleOrPrompt) {
    gp::ScriptedBoxes boxes;
    boxes.expect("Keep Playing?", vbNo);
    boxes.expect("You Win", vbYes);
    boxes.expectInput("Ada");
    boxes.expect("", vbOK);
    EXPECT_EQ(MsgBox("You Lost! Play again?", 68, "Keep Playing?"), vbNo);
    EXPECT_EQ(MsgBox("You Win! Play again?", 68, "Keep Playing?"), vbYes);
    EXPECT_EQ(InputBox("Enter your name", "", "Guest"), "Ada");
    EXPECT_EQ(MsgBox("The computer refuses."), vbOK);

    const auto& shown = boxes.shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].prompt, "You Lost! Play again?");
    EXPECT_EQ(shown[0].style, 68);
    EXPECT_EQ(shown[1].title, "Keep Playing?");
    EXPECT_EQ(shown[2].kind, BoxRequest::Kind::Input);
    EXPECT_EQ(shown[2].defaultText, "Guest");
    // An untitled box shows the program's title.
    EXPECT_EQ(shown[2].title, kProgramTitle);
    EXPECT_EQ(shown[3].title, kProgramTitle);
}

TEST(ScriptedBoxes, ABoxNobodyScriptedFailsNamingItsPromptAndGetsTheSafeAnswer) {
    gp::ScriptedBoxes boxes;
    int yesNo = 0, ok = 0;
    std::string text = "x";
    EXPECT_NONFATAL_FAILURE(yesNo = MsgBox("Deal again?", vbYesNo, "Keep Playing?"), "\"Deal again?\"");
    EXPECT_NONFATAL_FAILURE(ok = MsgBox("Hand over.", vbInformation, "Score"), "\"Hand over.\"");
    EXPECT_NONFATAL_FAILURE(text = InputBox("Your name?"), "\"Your name?\"");
    EXPECT_EQ(yesNo, vbNo);
    EXPECT_EQ(ok, vbOK);
    EXPECT_EQ(text, "");
    EXPECT_EQ(boxes.shown().size(), 3u);
}

TEST(ScriptedBoxes, ABoxOutOfTurnFailsAndLeavesTheScriptedAnswerForItsOwnBox) {
    gp::ScriptedBoxes boxes;
    boxes.expect("Keep Playing?", vbYes);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("Trick taken.", vbOKOnly, "Notice"), "next scripted answer is for");
    EXPECT_EQ(answer, vbOK);
    std::string text;
    EXPECT_NONFATAL_FAILURE(text = InputBox("Keep Playing?"), "next scripted answer is for");
    EXPECT_EQ(MsgBox("Again?", 68, "Keep Playing?"), vbYes);
}

TEST(ScriptedBoxes, AnAnswerThatIsNotAButtonOfTheBoxFails) {
    gp::ScriptedBoxes boxes;
    boxes.expect("Notice", vbYes);
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = MsgBox("Done.", vbInformation, "Notice"), "not a button");
    EXPECT_EQ(answer, vbOK);
}

TEST(ScriptedBoxes, AnAnswerNeverUsedFailsWhenTheScriptEnds) {
    EXPECT_NONFATAL_FAILURE(
        {
            gp::ScriptedBoxes boxes;
            boxes.expect("Keep Playing?", vbYes);
        },
        "\"Keep Playing?\" was never used");
}

TEST(ScriptedBoxes, AnInnerScriptTakesOverAndTheOuterOneResumes) {
    gp::ScriptedBoxes outer;
    outer.expect("Outer", vbOK);
    {
        gp::ScriptedBoxes inner;
        inner.expect("Inner", vbNo);
        EXPECT_EQ(MsgBox("Inner", vbYesNo), vbNo);
    }
    EXPECT_EQ(MsgBox("Outer"), vbOK);
}

TEST(ScriptedBoxes, AnAnswerCanActWhileItsBoxIsOpen) {
    gp::ScriptedBoxes boxes;
    std::vector<bool> heldWhileOpen;
    boxes.expect("Match", vbOK, [&] { heldWhileOpen.push_back(scheduler::held()); });
    boxes.expect("Keep Playing?", vbYes);
    EXPECT_EQ(MsgBox("You've found a match", 64, "Match"), vbOK);
    EXPECT_EQ(MsgBox("You Win, Keep Playing?", 68, "Keep Playing?"), vbYes);
    EXPECT_EQ(heldWhileOpen, std::vector<bool>{true}) << "it ran once, while the box held the timers";
}

TEST(ScriptedBoxes, StandingAnswersTakeWhatTheScriptDoesNotAndNeedNotBeUsed) {
    gp::ScriptedBoxes boxes;
    boxes.allow("Notice", vbOK);
    boxes.allow("Unused", vbOK);
    boxes.expect("Keep Playing?", vbYes);
    EXPECT_EQ(MsgBox("One.", vbInformation, "Notice"), vbOK);
    EXPECT_EQ(MsgBox("Two.", vbInformation, "Notice"), vbOK);
    EXPECT_EQ(MsgBox("Again?", 68, "Keep Playing?"), vbYes);
    EXPECT_NONFATAL_FAILURE(MsgBox("Something else."), "\"Something else.\"");
    EXPECT_EQ(boxes.shown().size(), 4u);
}

TEST(Boxes, BothBoxesHoldTheTimersWhileTheyAreOpen) {
    std::vector<bool> held;
    setBoxHook([&](const BoxRequest&) {
        held.push_back(scheduler::held());
        return BoxReply{vbOK, "typed"};
    });
    EXPECT_EQ(MsgBox("Hello"), vbOK);
    EXPECT_EQ(InputBox("Name?"), "typed");
    setBoxHook({});
    EXPECT_EQ(held, (std::vector<bool>{true, true}));
    EXPECT_FALSE(scheduler::held());
}

// Real boxes, shown through Qt: each is looked at once it is up, then answered with its default
// button.
class RealBoxes : public ::testing::Test {
protected:
    // Runs `look` on the box that opens next, then closes it.
    static void whenOpen(std::function<void(QDialog&)> look) {
        QTimer::singleShot(0, [look] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            look(*box);
            box->done(0);
        });
    }
    // What a window manager needs beside the box's title: the title in a bold title font and the
    // frame's icon, buttons and margins.
    static int titleRoom(std::string_view title) {
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        return QFontMetrics(font).horizontalAdvance(QString::fromUtf8(title.data(), qsizetype(title.size()))) +
               kTitleBarRoomPixels;
    }
};

TEST_F(RealBoxes, ABoxIsWideEnoughForItsWholeTitle) {
    struct Case {
        std::string prompt, title;
        int style;
    };
    const Case cases[] = {
        {"You Win", "You Win", vbOKOnly + vbInformation},
        {"Do you wish to play alone?", "Do you wish to play alone?", vbYesNo + vbInformation},
        {"Select a User", "Error", vbOKOnly + vbInformation},
        {"HI", "", vbOKOnly},
    };
    for (const Case& c : cases) {
        int width = 0;
        whenOpen([&width](QDialog& box) { width = box.width(); });
        MsgBox(c.prompt, c.style, c.title);
        EXPECT_GE(width, titleRoom(c.title.empty() ? kProgramTitle : c.title)) << c.title;
    }
    int width = 0;
    whenOpen([&width](QDialog& box) { width = box.width(); });
    InputBox("Name?", "Enter the name of the new user");
    EXPECT_GE(width, titleRoom("Enter the name of the new user"));
}

// A window whose lower part, 120 pixels down to the foot of a 640 x 480 screen, the player
// watches: a box it opens must go above it.
class LowerPartWatched : public Form {
public:
    LowerPartWatched() {
        Move(0, 0, 640 * 15, 450 * 15);
        // Its place on the screen reaches a frame and a title bar below the part itself.
        part.Move(0, 120 * 15, ScaleWidth(), (480 - 120) * 15 - (Height - ScaleHeight()) - kTitleAllowanceTwips);
    }
    std::vector<const Control*> watched() const override { return {&part}; }
    Label part{*this};
};

// A box placed at the top of the screen keeps its title bar on the screen, whether or not the box
// has been framed yet: it asks for its frame's corner there, and a window manager draws the title
// bar below that corner, above the box's inside.
TEST_F(RealBoxes, ABoxAtTheTopOfTheScreenKeepsItsTitleBarOnTheScreen) {
    setScreenSize(ScreenSize{640, 480});
    setQuitHook([] {});
    LowerPartWatched& w = window<LowerPartWatched>();
    w.Show();
    runPosted();
    QRect placed;
    std::vector<ScreenRect> keptClear;
    QTimer::singleShot(0, [&placed] {
        // The box has placed itself by the time the next events run.
        QTimer::singleShot(0, [&placed] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            placed = QRect(box->windowHandle()->framePosition(), box->size());
            box->done(0);
        });
    });
    MsgBox("At the top", vbInformation, "Top");
    const int partTop = int(gp::shownArea(w.part).top / 15);
    unloadAll();
    setQuitHook({});
    setScreenSize(std::nullopt);
    EXPECT_GE(placed.top(), 0) << "its title bar above the screen";
    EXPECT_LT(placed.bottom() + int(kTitleAllowanceTwips / 15), partTop) << "above the part watched";
}

// A box takes its place before it is mapped, so that it shows there from its first frame: it asks
// for its frame's corner where the place of its footprint, framed as the window system reports,
// lies, clear of what it leaves in sight.
TEST_F(RealBoxes, ABoxIsMappedInItsPlace) {
    const FrameMargins frame{5, 24, 5, 5};
    setScreenSize(ScreenSize{640, 480}, PixelRect{0, 0, 640, 454}, frame);
    setQuitHook([] {});
    LowerPartWatched& w = window<LowerPartWatched>();
    w.Show();
    runPosted();
    const gp::MappedPlaces mapped;
    QPoint size;
    whenOpen([&size](QDialog& box) { size = QPoint(box.width(), box.height()); });
    MsgBox("Where does it go?", vbInformation, "Mapped");
    const ScreenRect place = boxPlace(w.watchedAreas(), size.x(), size.y(), frame);
    const int partTop = int(gp::shownArea(w.part).top / 15);
    unloadAll();
    setQuitHook({});
    setScreenSize(std::nullopt);
    const QPoint corner = mapped.places.at("Mapped");
    EXPECT_EQ(corner, QPoint(int(place.left / 15), int(place.top / 15)));
    EXPECT_LE(corner.y() + frame.top + size.y() + frame.bottom, partTop) << "its frame reaches over the part watched";
}

// A key held down from the box before (the key that closed it) repeats into the next box: those
// repeats answer nothing there, whether the window system marks them as repeats or they come as a
// release and a press at the very same moment (as X does when the next press comes late). A key
// pressed in the box answers it, and its own repeats still count (held in an input box, a letter
// repeats).
TEST_F(RealBoxes, AKeyHeldFromTheBoxBeforeNeverAnswersTheNext) {
    ulong moment = 1000;
    const auto send = [&moment](QEvent::Type type, int key, const QString& text, bool repeat, bool sameMoment) {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        if (!sameMoment) moment += 40;
        event.setTimestamp(moment);
        QCoreApplication::sendEvent(box->windowHandle(), &event);
    };
    struct Case {
        int key;
        QString text;
        int answer;
    };
    const Case cases[] = {{Qt::Key_Return, "\r", vbYes}, {Qt::Key_Enter, "\r", vbYes}, {Qt::Key_Escape, "\x1b", vbNo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        bool stillAsking = false;
        QTimer::singleShot(0, [&] { send(QEvent::KeyPress, c.key, c.text, false, false); });
        MsgBox("Computer Wins", vbOKOnly + vbInformation, "Computer Wins");
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (const bool marked : {true, true, false}) {
                send(QEvent::KeyRelease, c.key, c.text, marked, false);
                send(QEvent::KeyPress, c.key, c.text, marked, true);
            }
            stillAsking = box->isVisible();
            send(QEvent::KeyRelease, c.key, c.text, false, false);
            send(QEvent::KeyPress, c.key, c.text, false, false);
        });
        const int answer = MsgBox("You Lost the match! Play again?", 68, "Keep Playing?");
        EXPECT_TRUE(stillAsking) << "answered by a key held from the box before";
        EXPECT_EQ(answer, c.answer) << "by a key pressed in the box";
    }
    QTimer::singleShot(0, [&] {
        send(QEvent::KeyPress, Qt::Key_X, "x", false, false);
        send(QEvent::KeyRelease, Qt::Key_X, "x", true, false);
        send(QEvent::KeyPress, Qt::Key_X, "x", true, true);
        send(QEvent::KeyRelease, Qt::Key_X, "x", false, false);
        send(QEvent::KeyPress, Qt::Key_X, "x", false, true);
        send(QEvent::KeyRelease, Qt::Key_X, "x", false, false);
        send(QEvent::KeyPress, Qt::Key_Return, "\r", false, false);
    });
    EXPECT_EQ(InputBox("Name?", "Name"), "xxx");
}

// Synthetic input (a remote desktop, a test driver) may give several keys one moment: a press of a
// key whose release came at that moment, but with another key between them, is a press of its own
// and answers the box. Only a release just before the press makes it a repeat.
TEST_F(RealBoxes, APressAfterAnotherKeyAnswersThoughItsMomentIsTheLastRelease) {
    struct Stroke {
        QEvent::Type type;
        int key;
        QString text;
    };
    const Stroke releaseReturn{QEvent::KeyRelease, Qt::Key_Return, "\r"};
    const Stroke pressReturn{QEvent::KeyPress, Qt::Key_Return, "\r"};
    const struct {
        const char* what;
        std::vector<Stroke> between;
    } cases[] = {
        {"a modifier pressed and released", {{QEvent::KeyPress, Qt::Key_Shift, ""}, {QEvent::KeyRelease, Qt::Key_Shift, ""}}},
        {"another key released", {{QEvent::KeyRelease, Qt::Key_X, "x"}}},
        {"another key pressed", {{QEvent::KeyPress, Qt::Key_X, "x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool answeredByTheStrokes = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto send = [box](const Stroke& stroke) {
                QKeyEvent event(stroke.type, stroke.key, Qt::NoModifier, stroke.text);
                event.setTimestamp(5000);
                QCoreApplication::sendEvent(box->windowHandle(), &event);
            };
            send(releaseReturn);
            for (const Stroke& stroke : c.between) send(stroke);
            send(pressReturn);
            answeredByTheStrokes = !box->isVisible();
            if (!answeredByTheStrokes) box->done(0);
        });
        const int answer = MsgBox("You Lost the match! Play again?", 68, "Keep Playing?");
        EXPECT_TRUE(answeredByTheStrokes);
        EXPECT_EQ(answer, vbYes);
    }
}
