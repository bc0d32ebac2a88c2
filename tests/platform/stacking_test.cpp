/*
 * Tests how hits, clicks and pointer moves pick a control in the Table window, where the light
 * controls stack in design order behind the windowed button and frame. Each test opens a fresh
 * Table. It then changes z-order, visibility, enabling or geometry. It reads the frontmost control
 * at window coordinates through frontAt, which names what hitTest returns. Click and move tests
 * read the shared event log that the Table's handlers append to instead.
 */
#include "support/window_test.h"
#include "test_windows.h"

#include "platform/forms/input.h"

#include <gtest/gtest-spi.h>

namespace gp {
namespace {

using namespace testwin;
using platform::input::hitTest;

class Stacking : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The log is one static vector shared by every test, so without clearing it, entries from
        // earlier tests would leak into these expectations.
        events().clear();
        t = &open<Table>();
    }
    std::string frontAt(double x, double y) {
        platform::Control* c = hitTest(*t, x, y);
        if (!c) return "background";
        if (c == &t->zone) return "zone";
        if (c == &t->label) return "label";
        if (c == &t->button) return "button";
        if (c == &t->frame) return "frame";
        if (c == &t->inner) return "inner";
        if (c == &t->framelabel) return "framelabel";
        // The card array runs from 1 to 3, so a hit on a card reads card1 to card3. Anything else
        // unnamed falls back to describe().
        if (c->Index() > 0) return "card" + std::to_string(c->Index());
        return c->describe();
    }
    Table* t = nullptr;
};

TEST_F(Stacking, LaterDesignedLightControlsLieInFront) {
    // Cards are 1065 wide from x = 600·i, so 700 lies only in card 1, 1300 lies in cards 1 and 2,
    // and 2500 lies only in card 3 (card 2 ends at 2265).
    EXPECT_EQ(frontAt(700, 700), "card1");
    EXPECT_EQ(frontAt(1300, 700), "card2") << "card 2 covers card 1 where they overlap";
    EXPECT_EQ(frontAt(2500, 700), "card3");
}

TEST_F(Stacking, ZOrderBringsToFrontOrSendsToBack) {
    // ZOrder(0) brings a card to front and ZOrder(1) sends it to back. With no argument it brings
    // the card forward, so the two later calls leave card 2 over card 3 at x = 1900, where card 1
    // (ending at 1665) is absent.
    t->card[1].ZOrder(0);
    EXPECT_EQ(frontAt(1300, 700), "card1");
    t->card[1].ZOrder(1);
    EXPECT_EQ(frontAt(1300, 700), "card2");
    t->card[3].ZOrder();
    t->card[2].ZOrder();
    EXPECT_EQ(frontAt(1900, 700), "card2") << "the last one brought forward is frontmost";
}

TEST_F(Stacking, ShapesLinesHiddenAndDisabledControlsLetThePointerThrough) {
    // The line lies along y = 1000, so (700,1000) is both on it and inside card 1.
    EXPECT_EQ(frontAt(100, 100), "background") << "only the shape lies here";
    EXPECT_EQ(frontAt(700, 1000), "card1") << "the line over the card takes nothing";
    t->card[3].Visible = false;
    EXPECT_EQ(frontAt(2000, 700), "card2");
    t->card[2].Enabled = false;
    EXPECT_EQ(frontAt(1300, 700), "card1");
}

TEST_F(Stacking, PictureLessImageTakesItsWholeRectangle) {
    ASSERT_FALSE(t->zone.Picture);
    // The zone spans 4000 to 5500 by 3000 to 4500. (5499,4499) hits it and (5500,4500) does not,
    // so the right and bottom edges are exclusive.
    EXPECT_EQ(frontAt(4001, 3001), "zone");
    EXPECT_EQ(frontAt(5499, 4499), "zone");
    EXPECT_EQ(frontAt(5500, 4500), "background");
}

TEST_F(Stacking, WindowedControlsLieInFrontOfEveryLightOne) {
    // Moved to (5800,500), card 3 overlaps the button (6000 to 7200 by 600 to 1000) at (6100,700).
    // Even brought to front, it stays behind the windowed layer.
    t->card[3].Move(5800, 500);
    t->card[3].ZOrder(0);
    EXPECT_EQ(frontAt(6100, 700), "button");
    t->button.ZOrder(1);
    EXPECT_EQ(frontAt(6100, 700), "button") << "sending it back stays within its own layer";
}

TEST_F(Stacking, FrameHoldsControlsAtItsOwnOriginAndDisablesThem) {
    // The frame's children are placed from the frame's origin (3000,4800). Inner covers 3300 to
    // 3900 by 5100 to 5700, and framelabel starts at 4200.
    EXPECT_EQ(frontAt(3000 + 400, 4800 + 400), "inner");
    EXPECT_EQ(frontAt(3000 + 1300, 4800 + 400), "framelabel");
    EXPECT_EQ(frontAt(3000 + 2500, 4800 + 1500), "frame");
    EXPECT_DOUBLE_EQ(t->inner.windowX(), 3300);
    // Disabling only the frame stops its children taking the pointer, and a hit there reaches no
    // control at all.
    t->frame.Enabled = false;
    EXPECT_FALSE(t->inner.takesPointer());
    EXPECT_EQ(frontAt(3000 + 400, 4800 + 400), "background");
    click(t->inner);
    EXPECT_EQ(events(), std::vector<std::string>{"form.click"}) << "the click falls through to the window";
}

TEST_F(Stacking, GeometryIsKeptExactlyAsAssigned) {
    struct Case {
        double left, top, width, height;
    };
    // Negative, fractional and tiny values are compared with exact equality, so any rounding on
    // assignment would fail.
    for (const Case c : {Case{-1234.5, 99999, 0.25, 17}, Case{1e-3, -7.75, 1440, 1065}}) {
        t->zone.Move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(t->zone.Left, c.left);
        EXPECT_EQ(t->zone.Top, c.top);
        EXPECT_EQ(t->zone.Width, c.width);
        EXPECT_EQ(t->zone.Height, c.height);
    }
}

TEST_F(Stacking, ClicksReachTheFrontmostControlOfEitherLayer) {
    click(t->card[1]);
    click(t->label);
    click(t->button);
    click(t->inner);
    click(t->framelabel);
    // (8000,5000) lies outside every control of the 9000 by 7000 table, so the click reaches
    // Form_Click.
    clickAt(*t, 8000, 5000);
    EXPECT_EQ(events(), (std::vector<std::string>{"card1.click", "label.click", "button.click", "inner.click",
                                                  "framelabel.click", "form.click"}));
}

TEST_F(Stacking, ClickingAControlCoveredEverywhereFailsTheTest) {
    // Shrunk to 600 to 900 and sent back, the zone lies wholly inside card 1 (600 to 1665 by 600
    // to 2040), which is brought to front. No point of the zone can be hit, so click reports a
    // nonfatal failure and fires no handler.
    t->zone.Move(600, 600, 300, 300);
    t->zone.ZOrder(1);
    t->card[1].ZOrder(0);
    EXPECT_NONFATAL_FAILURE(click(t->zone), "covered everywhere");
    EXPECT_TRUE(events().empty());
}

TEST_F(Stacking, DisabledWindowTakesNoClicks) {
    // A disabled window blocks clicks on both layers, the windowed button included.
    t->Enabled = false;
    click(t->card[1]);
    click(t->button);
    EXPECT_TRUE(events().empty());
}

TEST_F(Stacking, MouseMoveGoesToTheControlUnderThePointerOrTheWindow) {
    mouseMove(t->card[2]);
    // (8000,5000) is empty, so the move goes to Form_MouseMove.
    platform::input::move(*t, 8000, 5000);
    EXPECT_EQ(events(), (std::vector<std::string>{"card2.move", "form.move"}));
}

}  // namespace
}  // namespace gp
