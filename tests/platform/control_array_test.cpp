/*
 * Tests control arrays of images: members are numbered by their design range, loaded members copy
 * the lowest member that exists, unloaded members stop taking clicks, and each range of members
 * lies in the container it names. Every handler writes to one shared click log, and the log shows
 * which member a pointer press reached. SetUp clears that log and opens a Slots window before each
 * test, so each test starts from the four design slots and an empty log.
 */
#include "support/window_test.h"

#include "platform/forms/input.h"

#include <stdexcept>

namespace gp {
namespace {

// The log lives in a function-local static so that handler lambdas can write to it without holding
// a test object. It stays across tests, so clearing it in SetUp is what keeps one test's clicks
// out of the next.
std::vector<std::string>& clicks() {
    static std::vector<std::string> log;
    return log;
}

class Slots : public platform::Form {
public:
    Slots() {
        Width = 12000;
        Height = 8000;
        // Slot i lies at left 1500·i and spans 1065 twips. Slot 3, for example, covers 4500 to
        // 5565 across and 300 to 1740 down.
        for (int i = 0; i <= 3; ++i) slot[i].Move(1500.0 * i, 300, 1065, 1440);
        // Slot 0 carries these settings so that loaded members can be checked for copying them.
        slot[0].Tag = "template";
        slot[0].Stretch = true;
        slot[0].DragMode = platform::vbAutomatic;
        // Index says which member was clicked. unloadOnClick lets a test unload that member from
        // inside its own handler.
        slot.Click = [this](int Index) {
            clicks().push_back("slot " + std::to_string(Index));
            if (unloadOnClick) slot.Unload(Index);
        };
    }
    platform::ControlArray<platform::Image> slot{*this, 0, 3};
    bool unloadOnClick = false;
};

// Cells 1-2 lie in a frame at (3000, 2000), cells 3-4 on the window.
class TwoContainers : public platform::Form {
public:
    TwoContainers() {
        Width = 12000;
        Height = 8000;
        side.Move(3000, 2000, 4000, 3000);
        // Cells 1 and 2 are placed from the frame's corner, so cell 1 lies at 3000 + 600 = 3600 on
        // the window. Cell 3 lies at 600·3 + 6000 = 7800.
        for (int i = 1; i <= 4; ++i) cell[i].Move(i <= 2 ? 600.0 * i : 600.0 * i + 6000, 300, 500, 500);
        cell.Click = [](int Index) { clicks().push_back("cell " + std::to_string(Index)); };
    }
    platform::Frame side{*this};
    platform::ControlArray<platform::Image> cell{{{side, 1, 2}, {*this, 3, 4}}};
};

class Arrays : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        clicks().clear();
        s = &open<Slots>();
    }
    Slots* s = nullptr;
};

TEST_F(Arrays, DesignMembersAreNumberedAsDesigned) {
    EXPECT_EQ(s->slot.LBound(), 0);
    EXPECT_EQ(s->slot.UBound(), 3);
    EXPECT_EQ(s->slot.Count(), 4);
    EXPECT_EQ(s->slot[2].Index(), 2);
    // Index 4 is past UBound 3, so the lookup throws.
    EXPECT_THROW(s->slot[4], std::out_of_range);
    click(s->slot[2]);
    EXPECT_EQ(clicks(), std::vector<std::string>{"slot 2"});
}

// A window's list of what the player watches: the single controls as given, then each array's
// members in index order; a list of single controls alone is one too.
TEST_F(Arrays, ControlsOfListsTheSinglesThenEveryMemberOfEachArray) {
    TwoContainers& w = open<TwoContainers>();
    using Controls = std::vector<const platform::Control*>;
    EXPECT_EQ(platform::controlsOf({&w.side}, w.cell, s->slot),
              (Controls{&w.side, &w.cell[1], &w.cell[2], &w.cell[3], &w.cell[4], &s->slot[0], &s->slot[1],
                        &s->slot[2], &s->slot[3]}));
    EXPECT_EQ(platform::controlsOf({}, w.cell), (Controls{&w.cell[1], &w.cell[2], &w.cell[3], &w.cell[4]}));
    EXPECT_EQ(platform::controlsOf({&w.side, &s->slot[2]}), (Controls{&w.side, &s->slot[2]}));
}

TEST_F(Arrays, LoadedMemberCopiesTheLowestOneHiddenAndInFront) {
    // Slot 0 is the lowest member, so the new slot takes its Left of 0, its Width and its
    // settings, and starts hidden.
    platform::Image& extra = s->slot.Load(7);
    EXPECT_FALSE(extra.Visible);
    EXPECT_EQ(extra.Tag, "template");
    EXPECT_TRUE(extra.Stretch);
    EXPECT_EQ(extra.DragMode, platform::vbAutomatic);
    EXPECT_EQ(extra.Left, 0);
    EXPECT_EQ(extra.Width, 1065);
    EXPECT_EQ(&s->slot.Load(7), &extra) << "loading it again changes nothing";
    extra.Visible = true;
    extra.DragMode = platform::vbManual;
    click(extra);
    EXPECT_EQ(clicks(), std::vector<std::string>{"slot 7"}) << "a new member lies in front of the template";
}

TEST_F(Arrays, MemberLoadedBelowTheOthersCopiesTheLowestExistingOne) {
    // With slot 0 gone, slot 1 is the lowest member, so Load(0) copies its Tag and its Left of
    // 1500.
    s->slot.Unload(0);
    s->slot[1].Tag = "first";
    platform::Image& again = s->slot.Load(0);
    EXPECT_EQ(again.Tag, "first");
    EXPECT_EQ(again.Left, 1500);
    EXPECT_EQ(again.Width, 1065);
    EXPECT_EQ(again.Height, 1440);
}

TEST_F(Arrays, UnloadedMemberIsGoneAndCanBeLoadedAnew) {
    s->slot[3].Tag = "changed";
    s->slot.Unload(3);
    // A second unload of the same index changes nothing; Count stays at 3.
    s->slot.Unload(3);
    EXPECT_FALSE(s->slot.exists(3));
    EXPECT_EQ(s->slot.Count(), 3);
    // The point (4600, 400) lies inside slot 3's old place, so an empty log shows the unloaded
    // member took no click.
    platform::input::press(*s, 4600, 400, platform::vbLeftButton);
    platform::input::release(*s, 4600, 400, platform::vbLeftButton);
    EXPECT_TRUE(clicks().empty());
    EXPECT_EQ(s->slot.Load(3).Tag, "template");
}

TEST_F(Arrays, MemberUnloadedInsideItsOwnClickIsSafe) {
    s->unloadOnClick = true;
    click(s->slot[1]);
    EXPECT_FALSE(s->slot.exists(1));
    EXPECT_EQ(clicks(), std::vector<std::string>{"slot 1"});
}

TEST_F(Arrays, MembersLieInTheContainersTheirRangesName) {
    auto& w = open<TwoContainers>();
    EXPECT_EQ(w.cell.Count(), 4);
    EXPECT_EQ(w.cell[2].container(), &w.side);
    EXPECT_EQ(w.cell[3].container(), &w);
    EXPECT_EQ(w.cell[1].windowX(), 3600) << "a frame's member is placed from the frame's corner";
    EXPECT_EQ(w.cell[3].windowX(), 7800);
    click(w.cell[1]);
    click(w.cell[4]);
    w.side.Visible = false;
    EXPECT_FALSE(w.cell[2].takesPointer());
    EXPECT_TRUE(w.cell[3].takesPointer()) << "hiding the frame leaves the window's members alone";
    EXPECT_EQ(clicks(), (std::vector<std::string>{"cell 1", "cell 4"}));
}

TEST_F(Arrays, MemberLoadedIntoTwoContainersGoesWhereTheLowestOneLies) {
    auto& w = open<TwoContainers>();
    // Load(9) copies cell 1, the lowest member, so it goes into the frame. Once cells 1 and 2 are
    // unloaded, cell 3 is the lowest, so Load(0) lands on the window.
    EXPECT_EQ(w.cell.Load(9).container(), &w.side);
    w.cell.Unload(1);
    w.cell.Unload(2);
    EXPECT_EQ(w.cell.Load(0).container(), &w) << "the lowest member left lies on the window";
    EXPECT_EQ(w.cell[0].Left, w.cell[3].Left);
}

}  // namespace
}  // namespace gp
