#include "support/window_test.h"

#include "platform/forms/boxes.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

// Every box leaves in sight what the player watches in the window it speaks for: the window whose
// handler opens it, or, where that window has hidden itself to hand over to its game or no window
// is in charge, the most recently active window that shows and watches something.
namespace gp {
namespace {

using platform::Control;
using platform::ScreenRect;

// A board the player watches, below its menu bar: a card on it, a card hidden, and a card moved out
// of the window.
class Board : public platform::Form {
public:
    Board() {
        Move(600, 900, 6000, 4500);
        card.Move(240, 360, 975, 1335);
        hidden.Move(1440, 360, 975, 1335);
        hidden.Visible = false;
        away.Move(-7000, -7000, 975, 1335);
        on(card.Click, &Board::card_Click);
        on(Timer1.Tick, &Board::Timer1_Timer);
    }
    std::vector<const Control*> watched() const override { return {&card, &hidden, &away}; }

    platform::Image card{*this}, hidden{*this}, away{*this};
    platform::Timer Timer1{*this, 500, false};
    platform::Menu game{*this, "Game"};

private:
    void card_Click() { platform::MsgBox("Clicked", platform::vbInformation); }
    void Timer1_Timer() {
        Timer1.Enabled = false;
        platform::MsgBox("Ticked", platform::vbInformation);
    }
};

// A dialog of the board's that names nothing of its own: while it shows, its boxes speak of it;
// once it has hidden itself to hand over, they speak of the board.
class Dialog : public platform::Form {
public:
    Dialog() {
        Move(7200, 900, 3000, 2000);
        button.Move(120, 120, 1200, 400);
        on(button.Click, &Dialog::button_Click);
    }
    static inline bool hideFirst = false;
    platform::CommandButton button{*this};

private:
    void button_Click() {
        if (hideFirst) Hide();
        platform::MsgBox("Handed over", platform::vbInformation);
    }
};

// A window beside the board that watches nothing, such as a rules page the user reads.
class Viewer : public platform::Form {
public:
    Viewer() { Move(7200, 3600, 3000, 2000); }
};

// A board whose watched controls show only in part: a label reaching past the left and lower edges
// of the frame that holds it, and a card reaching below the client area.
class Clipped : public platform::Form {
public:
    Clipped() {
        Move(600, 900, 6000, 4500);
        frame.Move(1200, 600, 3000, 2010);  // whole pixels, as Qt places the frame
        inside.Move(-600, 1500, 2400, 900);
        edge.Move(3600, ScaleHeight() - 300, 975, 1335);
        button.Move(120, 120, 900, 400);
        on(button.Click, &Clipped::button_Click);
    }
    std::vector<const Control*> watched() const override { return {&inside, &edge}; }

    platform::Frame frame{*this};
    platform::Label inside{frame};
    platform::Image edge{*this};
    platform::CommandButton button{*this};

private:
    void button_Click() { platform::MsgBox("Clicked", platform::vbInformation); }
};

class BoxSight : public WindowTest {
public:
    using WindowTest::advance;
    using WindowTest::click;
    using WindowTest::open;
    using WindowTest::settle;
};

TEST_F(BoxSight, ABoxLeavesInSightTheShownPartsOfTheWindowItSpeaksFor) {
    struct Case {
        std::string what;
        std::function<void(BoxSight&, Board&)> open;
        bool board;  // the board's card kept in sight; else nothing
    };
    const Case cases[] = {
        {"the board's own handler", [](BoxSight& t, Board& b) { t.click(b.card); }, true},
        {"the board's timer", [](BoxSight& t, Board& b) {
             b.Timer1.Enabled = true;
             t.advance(500);
         }, true},
        {"no window in charge", [](BoxSight&, Board&) { platform::MsgBox("Outside"); }, true},
        {"a dialog that shows", [](BoxSight& t, Board&) {
             Dialog::hideFirst = false;
             t.click(t.open<Dialog>().button);
         }, false},
        {"a dialog that hid itself to hand over", [](BoxSight& t, Board&) {
             Dialog::hideFirst = true;
             t.click(t.open<Dialog>().button);
         }, true},
        {"a dialog that hid itself to hand over, the user having turned to a window that watches nothing",
         [](BoxSight& t, Board&) {
             Dialog::hideFirst = true;
             Dialog& dialog = t.open<Dialog>();
             t.open<Viewer>();
             platform::userActivate(dialog);
             t.settle();
             t.click(dialog.button);
         }, true},
    };
    boxes.allow("", platform::vbOK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board& board = open<Board>();
        c.open(*this, board);
        ASSERT_FALSE(boxes.shown().empty());
        const std::vector<ScreenRect> kept = boxes.shown().back().keepVisible;
        if (!c.board) {
            EXPECT_TRUE(kept.empty());
        } else {
            ASSERT_EQ(kept.size(), 1u) << "neither the hidden card nor the one out of the window";
            // Where the card shows: the client area's place on the screen, below the menu bar, and
            // the card's place in it, no more.
            const QPoint client = board.topLevel()->geometry().topLeft() + board.canvas()->pos();
            EXPECT_EQ(kept[0].left, client.x() * 15.0 + 240);
            EXPECT_EQ(kept[0].top, client.y() * 15.0 + 360);
            EXPECT_EQ(kept[0].width, 975);
            EXPECT_EQ(kept[0].height, 1335);
        }
        platform::unload<Dialog>();
        platform::unload<Viewer>();
        platform::unload<Board>();
        settle();
    }
}

// What the player sees of a control is what the box keeps clear: not the part its frame or its
// window's client area cuts off, which a box may cover to leave more of what shows in sight.
TEST_F(BoxSight, ABoxKeepsClearOnlyWhatShowsOfAControl) {
    boxes.allow("", platform::vbOK);
    Clipped& w = open<Clipped>();
    click(w.button);
    ASSERT_FALSE(boxes.shown().empty());
    const std::vector<ScreenRect> kept = boxes.shown().back().keepVisible;
    ASSERT_EQ(kept.size(), 2u);
    const QPoint client = w.topLevel()->geometry().topLeft() + w.canvas()->pos();
    const double clientBottom = w.canvas()->height() * 15.0;
    // The label from the frame's left edge to its own right, down to the frame's lower edge.
    EXPECT_EQ(kept[0].left, client.x() * 15.0 + 1200);
    EXPECT_EQ(kept[0].top, client.y() * 15.0 + 2100);
    EXPECT_EQ(kept[0].width, 1800);
    EXPECT_EQ(kept[0].height, 510);
    // The card down to the client area's lower edge.
    EXPECT_EQ(kept[1].left, client.x() * 15.0 + 3600);
    EXPECT_EQ(kept[1].top, client.y() * 15.0 + w.edge.Top);
    EXPECT_EQ(kept[1].width, 975);
    EXPECT_EQ(kept[1].height, clientBottom - w.edge.Top);
}

}  // namespace
}  // namespace gp
