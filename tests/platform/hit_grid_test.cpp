/*
 * Checks the form's hit grid against single hit tests, and checks which point is chosen as a
 * control's reachable point. A test form holds overlapping cards, a button, a shape over the whole
 * form, and frames nested two deep. For each state of visibility, enabling, z-order and position,
 * and for each control, every bit hitGrid returns must agree with hitTest at the same point. The
 * second test uses one form as designed, checks reachablePoint against expected coordinates, and
 * expects none for controls that never show.
 */
#include "support/window_test.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/input.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gp {
namespace {

using platform::input::hitGrid;
using platform::input::hitTest;

// Cards fanned under a button, one card under a frame, and a frame inside that frame holding a
// picture over its own centre.
class Fan : public platform::Form {
public:
    Fan() {
        Width = 9000;
        Height = 7000;
        // Card i starts 300 * i across, so each card is 1065 wide and covers most of the one
        // before it; card 4 lies in front.
        for (int i = 1; i <= 4; ++i) card[i].Move(300.0 * i, 300, 1065, 1440);
        // It lies wholly inside outer (3000..7000 by 300..4300), so outer covers it.
        hidden.Move(3200, 400, 1065, 1440);
        button.Move(200, 200, 2000, 1000);
        shape.Move(0, 0, 9000, 7000);
        // Children are placed relative to their frame: caption starts at 3400, 700 in the form,
        // middle at 3500, 800, deep at 4500, 1800 and side at 5500, 900.
        outer.Move(3000, 300, 4000, 4000);
        caption.Move(400, 400, 800, 300);
        middle.Move(500, 500, 3000, 3000);
        deep.Move(1000, 1000, 1000, 1000);
        side.Move(2000, 100, 900, 500);
    }

    platform::ControlArray<platform::Image> card{*this, 1, 4};
    platform::Image hidden{*this};
    platform::CommandButton button{*this};
    platform::Shape shape{*this};
    platform::Frame outer{*this};
    platform::Label caption{outer};
    // The cast gives a Container&, so these braces cannot be taken as a copy of outer through
    // Frame's copy constructor.
    platform::Frame middle{static_cast<platform::Container&>(outer)};
    platform::Image deep{middle};
    platform::CommandButton side{middle};

    // Every control on the form, each of which is checked against the whole grid.
    std::vector<platform::Control*> all() {
        return {&card[1], &card[2], &card[3], &card[4], &hidden, &button, &shape,
                &outer,   &caption, &middle,  &deep,    &side};
    }
};

class HitGrid : public WindowTest {};

// Points every 100 twips across the window, so that many lie exactly on the controls' edges.
std::vector<double> steps(double from, int count) {
    std::vector<double> values;
    // steps(-100, 93) runs from -100 to 9100, one step past each side of the 9000-wide form.
    for (int k = 0; k < count; ++k) values.push_back(from + 100.0 * k);
    return values;
}

TEST_F(HitGrid, NamesTheControlWhereverAHitTestWould) {
    const std::vector<std::pair<std::string, std::function<void(Fan&)>>> states = {
        {"as designed", [](Fan&) {}},
        {"the button hidden", [](Fan& f) { f.button.Visible = false; }},
        {"the outer frame disabled", [](Fan& f) { f.outer.Enabled = false; }},
        {"the inner frame hidden", [](Fan& f) { f.middle.Visible = false; }},
        {"the picture disabled", [](Fan& f) { f.deep.Enabled = false; }},
        {"the back card brought forward", [](Fan& f) { f.card[1].ZOrder(0); }},
        {"the inner frame moved off its parent's edge", [](Fan& f) { f.middle.Move(-250, 3500, 4500, 700); }},
        {"the outer frame hidden", [](Fan& f) { f.outer.Visible = false; }},
    };
    for (const auto& [state, change] : states) {
        // Each state gets a freshly opened form, so only one change is in force at a time.
        Fan& f = open<Fan>();
        change(f);
        for (platform::Control* c : f.all()) {
            // A column's rows fit one 64-bit word: the window is crossed in slices of 64 rows.
            for (double top = -100; top < 7200; top += 64 * 100) {
                const std::vector<double> xs = steps(-100, 93), ys = steps(top, 64);
                // Bit j of columns[i] is set when the point (xs[i], ys[j]) hits c.
                const std::vector<std::uint64_t> columns = hitGrid(f, *c, xs, ys);
                for (std::size_t i = 0; i < xs.size(); ++i)
                    for (std::size_t j = 0; j < ys.size(); ++j)
                        ASSERT_EQ(((columns[i] >> j) & 1) != 0, hitTest(f, xs[i], ys[j]) == c)
                            << state << ": " << c->describe() << " at " << xs[i] << ", " << ys[j];
            }
        }
        // The form is unloaded and settled before the next state opens another one.
        f.Unload();
        settle();
    }
}

// Its centre where that shows it, else the first point of a 24 x 24 grid over it, column by column.
TEST_F(HitGrid, ReachablePointIsTheCentreOrTheFirstGridPointThatShows) {
    struct Case {
        std::string what;
        std::function<platform::Control&(Fan&)> control;
        // No value means that no point of the control shows.
        std::optional<ClientPoint> point;
    };
    const std::vector<Case> cases = {
        {"the front card, its centre under the button", [](Fan& f) -> platform::Control& { return f.card[4]; },
         ClientPoint{1200 + 0.5 * 1065 / 24, 300 + 15.5 * 1440 / 24}},
        {"the back card, a strip of it left of the next", [](Fan& f) -> platform::Control& { return f.card[1]; },
         ClientPoint{300 + 0.5 * 1065 / 24, 300 + 15.5 * 1440 / 24}},
        {"a card under a frame", [](Fan& f) -> platform::Control& { return f.hidden; }, std::nullopt},
        {"a label behind a windowed frame", [](Fan& f) -> platform::Control& { return f.caption; },
         ClientPoint{3400 + 0.5 * 800 / 24, 700 + 0.5 * 300 / 24}},
        {"a frame whose picture covers its centre", [](Fan& f) -> platform::Control& { return f.middle; },
         ClientPoint{3500 + 0.5 * 3000 / 24, 800 + 0.5 * 3000 / 24}},
        {"the picture inside two frames", [](Fan& f) -> platform::Control& { return f.deep; },
         ClientPoint{5000, 2300}},
        {"a shape, which takes no pointer", [](Fan& f) -> platform::Control& { return f.shape; }, std::nullopt},
    };
    // One form, left as designed, serves all the cases.
    Fan& f = open<Fan>();
    for (const Case& c : cases) {
        const std::optional<ClientPoint> at = reachablePoint(c.control(f));
        ASSERT_EQ(at.has_value(), c.point.has_value()) << c.what;
        if (!at) continue;
        EXPECT_DOUBLE_EQ(at->x, c.point->x) << c.what;
        EXPECT_DOUBLE_EQ(at->y, c.point->y) << c.what;
    }
}

}  // namespace
}  // namespace gp
