/*
 * Shared helpers for the sea-battle tests. They write the two setting files the window reads, open
 * the window, drag each ship picture onto the user's grid, click Done to start the battle, and run
 * the computer's timed turn. A battle start needs the window in placement, because startBattle
 * places the whole fleet before it clicks Done and expects the first-move notice. fire() joins one
 * user click to the full computer turn that follows it.
 */
#include "seawar_fixture.h"

#include "games/seawar/seawar_placement.h"

#include "platform/files/files.h"
#include "platform/forms/input.h"

#include <algorithm>

using namespace seawarrules;

void SeaWarTest::SetUp() {
    GameWindowTest::SetUp();
    // By default each test starts with Classic and first-move text "2" written before any window
    // opens.
    options("Classic", "2");
}

void SeaWarTest::options(std::string_view gametype, std::string_view firstmove) {
    platform::writeSetting("\\seawartype.dat", gametype);
    platform::writeSetting("\\battleshipfirst.dat", firstmove);
}

seawar& SeaWarTest::openSeaWar() { return openGame<seawar>(); }

SeaWarTest::FleetPlan SeaWarTest::apart() {
    // Entry 0 is left empty so that ship numbers index the plan directly. Every ship lies sideways
    // from column 1 of its own row, starting at 181, 161, 141, 121 and 101.
    return {{{}, {181, kSide}, {161, kSide}, {141, kSide}, {121, kSide}, {101, kSide}}};
}

void SeaWarTest::drop(seawar& w, int ship, int first) {
    platform::Image& picture = w.shippicture(ship);
    const double grabX = picture.Width / 2;
    const double grabY = picture.Height / 2;
    // The ship is grabbed at its centre, and the hit test makes sure nothing covers that point, so
    // the drag really takes this picture.
    ASSERT_EQ(platform::input::hitTest(w, picture.windowX() + grabX, picture.windowY() + grabY), &picture)
        << "ship " << ship << " is covered where it would be taken";
    const double left = w.Image1[first].Left + 60 - w.Image4.Left + grabX;
    // The drop point is given in Image4's coordinates: the target cell's corner moved by the grab
    // offset.
    const double top = w.Image1[first].Top + 60 - w.Image4.Top + grabY;
    drag(picture, w.Image4, left, top);
}

void SeaWarTest::placeFleet(seawar& w, const FleetPlan& plan) {
    for (int ship = 1; ship <= kShips; ++ship) {
        const auto [first, way] = plan[static_cast<std::size_t>(ship)];
        // A ship's first drop is lying, which may not start as far right as an upright one.
        drop(w, ship, usercell(rowof(first), std::min(columnof(first), 11 - shipsize(ship))));
        if (way == kUp) click(w.Command1);
        // Rotating can shift the ship off its planned first cell, so it is dropped a second time
        // onto that cell.
        if (w.table.playercells[ship][1] != first) drop(w, ship, first);
        ASSERT_EQ(w.table.playercells[ship][1], first) << "ship " << ship;
    }
}

void SeaWarTest::startBattle(seawar& w, const FleetPlan& plan) {
    placeFleet(w, plan);
    boxes.expect("move first", platform::vbOK);
    click(w.Command2);
}

void SeaWarTest::fire(seawar& w, int cell) {
    click(w.Image1[cell]);
    computerTurn(w);
}

void SeaWarTest::computerTurn(seawar& w) {
    // Up to ten timer seconds are allowed, stopping as soon as Timer1 stops. A turn that is still
    // running after ten seconds fails the test.
    for (int tick = 0; tick < 10 && w.Timer1.running(); ++tick) advance(1000);
    EXPECT_FALSE(w.Timer1.running()) << "the computer's turn never ended";
}

std::vector<int> SeaWarTest::emptyEnemyCells(const seawar& w) {
    std::vector<int> cells;
    for (int cell = 1; cell <= 100; ++cell) {
        bool ship = false;
        // A cell counts as empty only if none of the enemy ships holds it.
        for (int s = 1; s <= kShips; ++s) ship = ship || holds(w.table.enemycells[s], s, cell);
        if (!ship) cells.push_back(cell);
    }
    return cells;
}

bool SeaWarTest::pegShows(const seawar& w, int cell) {
    const platform::Image& peg = w.Shape2[cell];
    // A peg shows when it sits on its cell's corner. Hidden pegs are moved to Top -1000.
    return peg.Top == w.Image1[cell].Top && peg.Left == w.Image1[cell].Left;
}
