/*
 * Tests shooting and turn rules on a bare SeaWarTable. It covers the user's shots at the
 * computer's grid, how the game type sets a turn's length and hands the turn over, and how the
 * computer chooses and fires its shots at the user's cells 101 to 200. The computer hunts by
 * drawing random cells, taking only unfired checkerboard cells while any remain. After a hit it
 * probes right, up, left and down, then follows the line of hits until the ship sinks. Draws come
 * in as a Draw callable, so each test can script every cell or forbid drawing, and the last test
 * plays 300 random games.
 */
#include "games/seawar/seawar_placement.h"
#include "games/seawar/seawar_shots.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

using namespace seawarrules;

namespace {

// Draws answered from a list; running out fails the test (by an exception, which also ends a
// loop that would draw for ever).
class ScriptedDraw {
public:
    // The answers are handed out front first, in the order given.
    explicit ScriptedDraw(std::deque<int> answers) : answers_(std::move(answers)) {}
    int operator()(int n, int offset) {
        // Hunting always asks for 101 values from 101, that is 101 to 201, so an off-grid 201 can
        // be drawn and must be rejected.
        EXPECT_EQ(n, 101);
        EXPECT_EQ(offset, 101);
        if (answers_.empty()) throw std::runtime_error("more draws than scripted");
        const int next = answers_.front();
        answers_.pop_front();
        return next;
    }
    // Lets a test check that all scripted draws were used, or how many remain.
    std::size_t left() const { return answers_.size(); }

private:
    std::deque<int> answers_;
};

// The Draw holds the ScriptedDraw by reference, so the ScriptedDraw must outlive it.
Draw use(ScriptedDraw& draw) {
    return [&draw](int n, int offset) { return draw(n, offset); };
}

// Throws so that an unexpected draw ends the call at once.
int noDraw(int, int) { throw std::runtime_error("no draw expected"); }

// The user's ships by first cell and orientation, ship numbers 1 to 5.
SeaWarTable userFleet(const std::array<std::pair<int, int>, 6>& ships) {
    SeaWarTable t;
    newgamestate(t);
    for (int ship = 1; ship <= kShips; ++ship) {
        // Unlike a dock-skipping helper, every ship is placed, so a 0 first cell is not skipped.
        const auto [first, way] = ships[static_cast<std::size_t>(ship)];
        t.shipway[ship] = way;
        placeship(t, ship, first);
    }
    return t;
}

// A destroyer at the given place and the other ships far away in the top rows and column 1.
SeaWarTable destroyerAt(int first, int way) {
    // The destroyer is ship 2; the others lie from 101, 104, 111 and 191, clear of the destroyer
    // cells these tests use.
    return userFleet({{{}, {101, kSide}, {first, way}, {104, kSide}, {111, kSide}, {191, kSide}}});
}

// The computer fires once, choosing by its rules; returns the cell.
int fireOnce(SeaWarTable& t, const Draw& draw) {
    // choosetarget picks the cell and updates the targeting state, and compfire then applies the
    // shot.
    const int cell = choosetarget(t, draw);
    compfire(t, cell);
    return cell;
}

// A hit on the cell while hunting, as the tick that drew it leaves the state.
void huntedHit(SeaWarTable& t, int cell) {
    // Setting targetcell first leaves the state as a hunting choosetarget would before compfire.
    t.targetcell = cell;
    compfire(t, cell);
}

}  // namespace

TEST(SeaWarUserShots, HitsSinkAndMissesOnTheComputersFleet) {
    SeaWarTable t;
    newgamestate(t);
    t.enemycells[kCruiser] = {0, 45, 55};
    t.enemycells[kCarrier] = {0, 1, 2, 3, 4, 5};
    // 45 hits the cruiser, 46 is a counted miss with ship 0, and 55 is the cruiser's second and
    // last cell, so it sinks and the afloat count drops from 5 to 4.
    Shot s = usershot(t, 45);
    EXPECT_EQ(s.ship, kCruiser);
    EXPECT_FALSE(s.sunk);
    s = usershot(t, 46);
    EXPECT_TRUE(s.counted);
    EXPECT_EQ(s.ship, 0);
    s = usershot(t, 55);
    EXPECT_EQ(s.ship, kCruiser);
    EXPECT_TRUE(s.sunk);
    EXPECT_EQ(t.enemyafloat, 4);
    EXPECT_EQ(t.enemyhits[kCruiser], 2);
    EXPECT_EQ(usershot(t, 3).ship, kCarrier);
    // Four counted shots: 45, 46, 55 and 3.
    EXPECT_EQ(t.playershots, 4);
    EXPECT_EQ(hitmessage(kCruiser), "Enemy Cruiser Hit");
    EXPECT_EQ(sunkmessage(kCarrier), "Enemy Air Craft Carrier Sunk");
}

TEST(SeaWarUserShots, ACellFiredAtOrOnTheUsersGridIsNoShot) {
    SeaWarTable t;
    newgamestate(t);
    t.enemycells[kCruiser] = {0, 45, 55};
    usershot(t, 45);
    // A cell already fired at (45), cells on the user's grid (101, 150) and 0 are all refused
    // without counting.
    for (int cell : {45, 101, 150, 0}) EXPECT_FALSE(usershot(t, cell).counted) << cell;
    EXPECT_EQ(t.playershots, 1);
    EXPECT_EQ(t.enemyhits[kCruiser], 1) << "the hit is counted once";
}

TEST(SeaWarTurns, OnlyTheExactWordsSalvoAndVolleyNameTheirTypes) {
    const struct {
        const char* text;
        GameType type;
    } cases[] = {
        {"Classic", GameType::Classic}, {"Salvo", GameType::Salvo},    {"Volley", GameType::Volley},
        {"classic", GameType::Classic}, {"salvo", GameType::Classic},  {"SALVO", GameType::Classic},
        {"Salvo ", GameType::Classic},  {" Salvo", GameType::Classic}, {"Volley\r\n", GameType::Classic},
        {"", GameType::Classic},        {"Oops", GameType::Classic},
    };
    // Only exact, case-sensitive text with no blanks selects Salvo or Volley; everything else is
    // Classic.
    for (const auto& c : cases) EXPECT_EQ(gametypeof(c.text), c.type) << '"' << c.text << '"';
}

TEST(SeaWarTurns, TheGameTypeSetsHowManyShotsATurnHas) {
    const struct {
        GameType type;
        int shots, ownafloat;
        bool ends;
    } cases[] = {
        {GameType::Classic, 1, 5, true},  {GameType::Salvo, 2, 3, false}, {GameType::Salvo, 3, 3, true},
        {GameType::Salvo, 1, 1, true},    {GameType::Volley, 4, 1, false}, {GameType::Volley, 5, 5, true},
    };
    // Classic ends after 1 shot; Salvo ends when shots reach the shooter's ships afloat (2 of 3
    // goes on, 3 of 3 ends); Volley ends at 5 shots whatever is afloat, so 4 with 1 afloat goes
    // on.
    for (const auto& c : cases)
        EXPECT_EQ(turnends(c.type, c.shots, c.ownafloat), c.ends) << static_cast<int>(c.type) << " " << c.shots;
}

TEST(SeaWarTurns, SalvoCountsTheShootersOwnShipsAfloat) {
    SeaWarTable t;
    newgamestate(t);
    t.gametype = GameType::Salvo;
    t.playerafloat = 3;
    t.enemyafloat = 5;
    t.playershots = 3;
    t.compshots = 3;
    // The user's turn is measured against playerafloat (3 shots, 3 afloat) and the computer's
    // against enemyafloat (3 shots, 5 afloat).
    EXPECT_TRUE(userturnends(t));
    EXPECT_FALSE(compturnends(t));
    t.enemyafloat = 2;
    t.compshots = 2;
    EXPECT_TRUE(compturnends(t));
}

TEST(SeaWarTurns, ATurnThatIsOverPassesAndRestartsTheOtherSidesCount) {
    const struct {
        const char* what;
        GameType type;
        bool user;      // whose shot has just been fired
        int shots;      // that side's shots this turn
        bool over;
    } cases[] = {
        {"the user's one Classic shot", GameType::Classic, true, 1, true},
        {"the user's second of five in Volley", GameType::Volley, true, 2, false},
        {"the computer's one Classic shot", GameType::Classic, false, 1, true},
        {"the computer's fourth of five in Volley", GameType::Volley, false, 4, false},
        {"the computer's fifth in Volley", GameType::Volley, false, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeaWarTable t;
        newgamestate(t);
        // 7 marks the other side's count, so a reset to 0 shows that the turn was handed over.
        t.playershots = c.user ? c.shots : 7;
        t.compshots = c.user ? 7 : c.shots;
        t.compturn = !c.user;
        t.gametype = c.type;
        EXPECT_EQ(c.user ? userturnover(t) : compturnover(t), c.over);
        // A finished turn flips compturn to the other side; an unfinished one leaves it with the
        // shooter.
        EXPECT_EQ(t.compturn, c.over ? c.user : !c.user) << "the computer shoots from the user's hand-over to its own";
        const int other = c.user ? t.compshots : t.playershots;
        const int own = c.user ? t.playershots : t.compshots;
        EXPECT_EQ(other, c.over ? 0 : 7) << "the other side's count";
        EXPECT_EQ(own, c.shots) << "the shooter's own count stands";
    }
}

TEST(SeaWarTurns, TheComputersShotIsTheCellItChoosesFiredAt) {
    SeaWarTable t = destroyerAt(154, kSide);
    ScriptedDraw draw({134, 154});
    // The destroyer lies at 154 to 156; the draw 134 misses and 154 hits.
    const CompShot first = compshot(t, use(draw));
    EXPECT_EQ(first.cell, 134);
    EXPECT_TRUE(first.shot.counted);
    EXPECT_EQ(first.shot.ship, 0);
    EXPECT_TRUE(t.compfired[134]);
    const CompShot second = compshot(t, use(draw));
    EXPECT_EQ(second.cell, 154);
    EXPECT_EQ(second.shot.ship, kDestroyer);
    EXPECT_EQ(t.playerhits[kDestroyer], 1);
    EXPECT_EQ(t.compshots, 2);
    EXPECT_EQ(t.targetmode, kTargeting) << "it follows up its hit";
    // After a hit the next shot is the cell to the right, 155, with no draw.
    EXPECT_EQ(compshot(t, noDraw).cell, 155) << "to the right first, with no draw";
}

TEST(SeaWarHunt, DrawsAreTakenOnlyOnTheCheckerboardAndNeverTwice) {
    SeaWarTable t;
    newgamestate(t);
    // The table is shared by the cases, with 112 already fired.
    t.compfired[112] = true;
    const struct {
        std::deque<int> draws;
        int cell;
    } cases[] = {
        {{101}, 101},
        {{201, 102, 112, 113, 146, 199, 145}, 145},
        {{200}, 200},
        {{110, 111, 190, 189}, 189},
    };
    // Worked: 101 (row 1, column 1) is taken at once. In the second list 201 is off the grid, 102,
    // 113, 146 and 199 have an odd row plus column, 112 is fired, and 145 (row 5, column 5) is
    // taken.
    for (const auto& c : cases) {
        ScriptedDraw draw(c.draws);
        EXPECT_EQ(choosetarget(t, use(draw)), c.cell);
        EXPECT_EQ(draw.left(), 0u);
        EXPECT_EQ(t.targetcell, c.cell);
        EXPECT_FALSE(t.probed[c.cell]) << "a hunting shot is not a probe";
    }
}

TEST(SeaWarHunt, TakesAnyUnfiredCellOnceTheCheckerboardIsUsedUp) {
    SeaWarTable t;
    newgamestate(t);
    // Every checkerboard cell and every cell below 150 counts as fired.
    for (int cell = 101; cell <= 200; ++cell) t.compfired[cell] = oncheckerboard(cell) || cell < 150;
    ScriptedDraw draw({201, 101, 145, 152, 153});
    // 201 is off the grid, 101 and 145 are fired, 152 is on the checkerboard and so fired, and 153
    // is the first open cell.
    EXPECT_EQ(choosetarget(t, use(draw)), 153);
    EXPECT_EQ(draw.left(), 0u);
}

TEST(SeaWarTarget, TriesRightThenUpThenLeftThenDownAfterOneHit) {
    const struct {
        std::vector<int> fired;
        int cell;
    } cases[] = {{{}, 146}, {{146}, 135}, {{146, 135}, 144}, {{146, 135, 144}, 155}};
    // The destroyer stands at 145, 155, 165; each neighbour in turn (right 146, up 135, left 144,
    // down 155) is chosen once the earlier ones are fired, and is marked probed.
    for (const auto& c : cases) {
        SeaWarTable t = destroyerAt(145, kUp);
        huntedHit(t, 145);
        for (int cell : c.fired) t.compfired[cell] = true;
        EXPECT_EQ(choosetarget(t, noDraw), c.cell);
        EXPECT_TRUE(t.probed[c.cell]);
    }
}

TEST(SeaWarTarget, NeverLooksPastTheGridsEdge) {
    SeaWarTable t = destroyerAt(140, kUp);
    // 150 is in column 10, and 151 would be row 6, column 1, so right is skipped and up, 140,
    // comes next.
    huntedHit(t, 150);
    EXPECT_EQ(choosetarget(t, noDraw), 140) << "from column 10, up comes first";
    t = userFleet({{{}, {108, kSide}, {131, kSide}, {141, kSide}, {151, kSide}, {161, kSide}}});
    // The hit 109 is in row 1 with 110 already fired, and up would be 99, off the grid, so left,
    // 108, is next.
    huntedHit(t, 109);
    t.compfired[110] = true;
    EXPECT_EQ(choosetarget(t, noDraw), 108) << "from row 1, left comes after right";
}

TEST(SeaWarTarget, FollowsALyingDestroyerToItsEnd) {
    SeaWarTable t = destroyerAt(144, kSide);
    huntedHit(t, 145);
    std::vector<int> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(fireOnce(t, noDraw));
    // The destroyer lies at 144 to 146: right 146 hits, 147 misses past its end, then 144 on the
    // far side of the first hit sinks it.
    EXPECT_EQ(shots, (std::vector<int>{146, 147, 144}));
    EXPECT_EQ(t.playerhits[kDestroyer], 3);
    EXPECT_EQ(t.playerafloat, 4);
    EXPECT_EQ(t.targetmode, 0) << "the sinking goes back to hunting";
    ScriptedDraw draw({101});
    EXPECT_EQ(choosetarget(t, use(draw)), 101);
}

TEST(SeaWarTarget, FollowsAnUprightDestroyerToItsEnd) {
    SeaWarTable t = destroyerAt(135, kUp);
    huntedHit(t, 145);
    std::vector<int> shots;
    std::vector<int> ways;
    for (int i = 0; i < 4; ++i) {
        shots.push_back(fireOnce(t, noDraw));
        ways.push_back(t.targetway);
    }
    // 146 misses and leaves targetway 0, 135 hits and sets kUp, 125 misses past the bow, and 155
    // below the first hit sinks the destroyer.
    EXPECT_EQ(shots, (std::vector<int>{146, 135, 125, 155}));
    EXPECT_EQ(ways, (std::vector<int>{0, kUp, kUp, kUp}));
    EXPECT_EQ(t.playerafloat, 4);
}

TEST(SeaWarTarget, AHuntedMissAheadSendsTheFollowUpBackToTheFirstHit) {
    SeaWarTable t = destroyerAt(144, kSide);
    t.compfired[147] = true;  // missed while hunting
    huntedHit(t, 145);
    EXPECT_EQ(fireOnce(t, noDraw), 146);
    EXPECT_EQ(t.targetway, kSide);
    // 147 is already fired, so the follow-up does not stop there but turns to 144.
    EXPECT_EQ(fireOnce(t, noDraw), 144) << "left of the first hit at once";
}

TEST(SeaWarTarget, ADeadEndTriesTheFirstHitsNeighboursThenHunts) {
    // Cruiser 146-147 was hit first and sunk; the upright battleship beside it then seems to lie
    // along a row, because its cell 145 lies left of that first hit.
    SeaWarTable t = userFleet({{{}, {146, kSide}, {101, kSide}, {104, kSide}, {125, kUp}, {191, kSide}}});
    huntedHit(t, 145);
    EXPECT_EQ(fireOnce(t, noDraw), 146);
    EXPECT_EQ(fireOnce(t, noDraw), 147);
    EXPECT_EQ(t.playerhits[kCruiser], 2);
    EXPECT_EQ(t.targetmode, 0);
    huntedHit(t, 135);
    EXPECT_EQ(t.targetway, kSide);
    EXPECT_EQ(fireOnce(t, noDraw), 136) << "right of the hit, along the wrong row";
    // The snapshot shows that the cell chosen next had not been fired.
    const std::array<bool, 211> before = t.compfired;
    // 122 is rejected for its odd row plus column, 103 is taken, and 165 is left unused.
    ScriptedDraw draw({122, 103, 165});
    const int next = choosetarget(t, use(draw));
    EXPECT_EQ(next, 103) << "no neighbour is open along the row: a hunting shot";
    EXPECT_FALSE(before[next]);
    EXPECT_EQ(draw.left(), 1u);
    compfire(t, next);
    // 103 hits the destroyer lying from 101, so the battleship keeps its two hits, 145 and 135.
    EXPECT_EQ(t.playerhits[kBattleship], 2) << "no hit counted twice";
}

TEST(SeaWarTarget, AnySinkingLeavesAnotherHitShipUntilAHuntingShotHitsItAgain) {
    // The upright battleship 125-155 is hit first; searching around it the computer finds the
    // cruiser at 146-147 and sinks it.
    SeaWarTable t = userFleet({{{}, {146, kSide}, {191, kSide}, {181, kSide}, {125, kUp}, {161, kSide}}});
    huntedHit(t, 145);
    EXPECT_EQ(fireOnce(t, noDraw), 146);
    EXPECT_EQ(fireOnce(t, noDraw), 147);
    ASSERT_EQ(t.playerhits[kCruiser], 2);
    EXPECT_EQ(t.playerhits[kBattleship], 1);
    EXPECT_EQ(t.targetmode, 0) << "the cruiser's sinking ends the search";
    // After the cruiser sinks, the battleship's one hit is not followed up, and the misses 112 and
    // 118 are plain hunting draws.
    ScriptedDraw misses({112, 118});
    EXPECT_EQ(fireOnce(t, use(misses)), 112) << "a hunting shot, not one beside the battleship's hit";
    EXPECT_EQ(fireOnce(t, use(misses)), 118);
    ScriptedDraw hit({125});
    // Hunting hits the battleship again at 125, which switches back to targeting from there.
    EXPECT_EQ(fireOnce(t, use(hit)), 125) << "the hunt happens on the battleship again";
    EXPECT_EQ(t.playerhits[kBattleship], 2);
    EXPECT_EQ(t.targetmode, kTargeting);
    const int next = choosetarget(t, noDraw);
    EXPECT_TRUE(next == 124 || next == 126 || next == 115 || next == 135) << "the search goes on beside 125, not at " << next;
}

TEST(SeaWarTarget, ADeadEndAtTheProbeTriesTheFirstHitsNeighbours) {
    SeaWarTable t = userFleet({{{}, {101, kSide}, {103, kSide}, {106, kSide}, {111, kSide}, {143, kSide}}});
    huntedHit(t, 145);
    // The state is set by hand to a line along the row with probe base 143, where 142 and 144 are
    // fired.
    t.targetway = kSide;
    t.probebase = 143;
    t.targetcell = 143;
    for (int cell : {142, 144}) t.compfired[cell] = true;
    t.probed[144] = true;  // missed while targeting: no reason to go back on its own
    // With no open cell beside the probe, the search returns to the first hit 145 and takes its
    // right neighbour, 146, inside the carrier at 143 to 147.
    EXPECT_EQ(choosetarget(t, noDraw), 146);
}

TEST(SeaWarComputer, SinksEveryFleetWithoutFiringTwice) {
    std::mt19937 random(7);
    // The draw returns a uniform value from offset to offset + n − 1, seeded with 7 so every run
    // repeats.
    const Draw draw = [&](int n, int offset) {
        return std::uniform_int_distribution<int>(offset, offset + n - 1)(random);
    };
    for (int game = 0; game < 300; ++game) {
        SeaWarTable t;
        newgamestate(t);
        std::array<bool, 211> used{};
        // Ships go down from carrier to cruiser with a random way, the row or column limited to 11
        // minus the length along that way so the ship fits, and placement is retried until no cell
        // is taken.
        for (int ship = kCarrier; ship >= kCruiser; --ship) {
            for (;;) {
                const int way = draw(2, 1);
                const int row = draw(way == kUp ? 11 - shipsize(ship) : 10, 1);
                const int column = draw(way == kSide ? 11 - shipsize(ship) : 10, 1);
                t.shipway[ship] = way;
                placeship(t, ship, usercell(row, column));
                bool free = true;
                for (int k = 1; k <= shipsize(ship); ++k) free = free && !used[t.playercells[ship][k]];
                if (!free) continue;
                for (int k = 1; k <= shipsize(ship); ++k) used[t.playercells[ship][k]] = true;
                break;
            }
        }
        int shots = 0;
        t.compturn = true;
        // 100 shots, the size of the grid, bound a game even if the targeting stalls.
        while (t.playerafloat > 0 && shots < 100) {
            const int cell = choosetarget(t, draw);
            ASSERT_GE(cell, 101);
            ASSERT_LE(cell, 200);
            ASSERT_FALSE(t.compfired[cell]) << "game " << game << " fires at " << cell << " again";
            compfire(t, cell);
            ++shots;
            ASSERT_EQ(t.compturn, t.playerafloat > 0) << "the computer's turn ends with the user's last ship";
        }
        EXPECT_EQ(t.playerafloat, 0) << "game " << game;
        int hits = 0;
        for (int ship = 1; ship <= kShips; ++ship) hits += t.playerhits[ship];
        // 17 is the sum of the five lengths, 5 + 4 + 3 + 3 + 2, so every cell of every ship was
        // hit once.
        EXPECT_EQ(hits, 17) << "game " << game;
    }
}
