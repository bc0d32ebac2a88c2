/*
 * Implements the BackgammonTest helpers on top of gp::GameWindowTest: a fixed first-roll setting,
 * boards placed straight into the window's table, drags and clicks, timer advances, and a scripted
 * player for whole games. playGame is the core. On each step it finds which input the window waits
 * for: a user drag, the computer's roll timers, its move timer, or the dice. It predicts with the
 * rules functions on a copy of the table whether a box will appear, scripts that box with
 * boxes.expect, and only then clicks, drags or advances. Every expect therefore comes before the
 * action that raises the box.
 */
#include "backgammon_fixture.h"

#include "games/backgammon/backgammon_computer.h"
#include "games/backgammon/backgammon_scoring.h"
#include "games/backgammon/backgammon_user.h"

#include "platform/files/files.h"

#include <algorithm>

void BackgammonTest::SetUp() {
    gp::GameWindowTest::SetUp();
    // Written after the base SetUp, so each test starts with the user to roll. A test that wants
    // another opener writes the file again before openBoard.
    platform::writeSetting("\\Data\\firstroll.dat", "P");
}

backgammon& BackgammonTest::openBoard() { return openGame<backgammon>(); }

void BackgammonTest::setFramedScreen(int widthPx, int heightPx) {
    // Frame margins are passed as left 1, top 22, right 1, bottom 4, with no limit on the
    // available area.
    setScreen(widthPx, heightPx, {}, platform::FrameMargins{1, 22, 1, 4});
}

// Only the checker layout comes from the test's board. The cube value, scores, win counts and
// first-roll state are copied from the live table, so a board placed mid-match keeps the match.
// Tests that need another cube value set it after this call. layout() then moves the controls onto
// the new positions.
void BackgammonTest::setBoard(backgammon& b, const bgrules::BackgammonTable& board) {
    bgrules::BackgammonTable t = board;
    t.cubevalue = b.table.cubevalue;
    t.playerscore = b.table.playerscore;
    t.compscore = b.table.compscore;
    t.playerwins = b.table.playerwins;
    t.compwins = b.table.compwins;
    t.firstrolldone = b.table.firstrolldone;
    t.firstroll = b.table.firstroll;
    b.table = t;
    b.layout();
}

void BackgammonTest::move(backgammon& b, int checker, int target) {
    // kTray drops on the bear-off tray image (Image3); any other target drops on that point's
    // area, Image2[target].
    if (target == bgrules::kTray)
        drag(b.Image1[checker], b.Image3);
    else
        drag(b.Image1[checker], b.Image2[target]);
}

std::set<int> BackgammonTest::shownMarkers(const backgammon& b) {
    std::set<int> shown;
    // Shape3 is walked as index/pointer pairs, and only visible markers are collected.
    for (const auto& [i, marker] : b.Shape3)
        if (marker->Visible) shown.insert(i);
    return shown;
}

int BackgammonTest::playedCount(std::string_view wave) const {
    // Matches exact names only, so "dice.wav" counts neither a sound of another name nor a longer
    // name.
    return static_cast<int>(std::ranges::count(sounds.played(), std::string(wave)));
}

bool BackgammonTest::boardShows(const backgammon& b, std::string_view file) {
    const platform::Picture expected = platform::LoadPicture(file);
    // False when the file gives no picture or the window has none; otherwise the pixel images are
    // compared, not the picture objects.
    return expected && b.Picture.get() && b.Picture->image() == expected.image();
}

// The dice are set as the computer's; a double also fills die3 and die4 with the same value,
// otherwise both are 0. At most six one-second ticks run while Timer1 is on, one checker per tick
// plus the tick that ends the turn. If the turn is still running after that, the expectation below
// fails.
void BackgammonTest::computerMoves(backgammon& b, int d1, int d2) {
    b.table.compdie1 = d1;
    b.table.compdie2 = d2;
    b.table.compdoubles = d1 == d2;
    b.table.compdie3 = b.table.compdie4 = d1 == d2 ? d1 : 0;
    b.Timer1.Enabled = true;
    for (int tick = 0; tick < 6 && b.Timer1.Enabled; ++tick) advance(1000);
    EXPECT_FALSE(b.Timer1.Enabled) << "the computer's turn ends";
}

backgammonscore* BackgammonTest::scoreShown() {
    backgammonscore* score = platform::loaded<backgammonscore>();
    // The window may stay loaded while hidden, so only a visible one counts as shown.
    return score && score->Visible ? score : nullptr;
}

void BackgammonTest::expectVerdict(const backgammon& b, int gamesAfter) {
    // A match length of 0 means no end, so no verdict is scripted. For example, with length 3 and
    // gamesAfter 3, the "After " box is expected.
    const int length = bgrules::matchLength(b.settings.matchlength);
    if (length && gamesAfter >= length) boxes.expect("After ", platform::vbOK);
}

BackgammonTest::Played BackgammonTest::playGame(backgammon& b, bool userDoubles, bool acceptOffers) {
    using namespace bgrules;
    Played played;
    bool doubled = false;
    // The games already finished; this game's end makes gamesBefore + 1, which decides whether a
    // verdict box follows.
    const int gamesBefore = b.table.playerwins + b.table.compwins;
    // The 5000-step cap and HasFailure stop a game that loops or has already failed an
    // expectation.
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        if (scoreShown()) return played;
        // On the user's turn, checkers are scanned from kCheckers down and targets from kTray
        // down. The first grabbable checker gets its highest target, and later checkers replace it
        // only with a tray target, which ends the scan. So bearing off wins; without it, the
        // highest-numbered movable checker goes to its highest point.
        if (b.userturn()) {
            int checker = 0, target = 0;
            // Later checkers lie in front where several share a place, as on the bar.
            for (int i = kCheckers; i >= 1 && target != kTray; --i) {
                if (!grabbable(b.table, i)) continue;
                const Targets to = targets(b.table, i);
                for (int p = kTray; p >= 1; --p)
                    if (to.test(std::size_t(p)) && (!target || p == kTray)) checker = i, target = p;
            }
            // If playeroff is 14 and this checker goes off, the drag wins the game, so the win box
            // and any verdict must be scripted first.
            if (target == kTray && b.table.playeroff == kCheckers - 1) {
                boxes.expect("You Win", platform::vbOK);
                expectVerdict(b, gamesBefore + 1);
            }
            move(b, checker, target);
            ++played.userMoves;
        } else if (b.Timer2.Enabled || b.Timer3.Enabled) {
            // The pips are recomputed on a copy, because computerOffers judges the race from them;
            // the copy leaves the live table untouched.
            BackgammonTable next = b.table;
            next.playerpips = userpips(next);
            next.comppips = computerpips(next);
            if (computerOffers(next, b.cubeinuse())) {
                ++played.computerOffers;
                boxes.expect("wants to double?", acceptOffers ? platform::vbYes : platform::vbNo);
                // A refused offer ends the game on the spot, so the loss box and any verdict
                // follow the answer.
                if (!acceptOffers) {
                    boxes.expect("You Lost by not accepting", platform::vbOK);
                    expectVerdict(b, gamesBefore + 1);
                }
            }
            advance(20);
        } else if (b.Timer1.Enabled) {
            BackgammonTable next = b.table;
            // computerTick runs on a copy to learn whether this coming tick bears off the last
            // checker; the real tick comes from advance.
            if (computerTick(next).won) {
                boxes.expect("You Lost", platform::vbOK);
                expectVerdict(b, gamesBefore + 1);
            }
            advance(1000);
            ++played.computerTicks;
        } else if (b.die1.Enabled) {
            // The user doubles at most once a game, and only while the cube shows and the computer
            // does not own it. computerRefuses predicts a refusal, which ends the game at once.
            if (userDoubles && !doubled && b.Image4.Visible && b.table.compownscube == 0) {
                doubled = true;
                ++played.userDoubles;
                BackgammonTable now = b.table;
                now.playerpips = userpips(now);
                now.comppips = computerpips(now);
                boxes.expect("Are you sure you wish to double?", platform::vbYes);
                if (computerRefuses(now)) {
                    boxes.expect("does not accept the double", platform::vbOK);
                    expectVerdict(b, gamesBefore + 1);
                }
                click(b.Image4);
                // Skips the roll: on the next step the dice are clicked, or the score window after
                // a refusal returns.
                continue;
            }
            click(b.die1);
        } else {
            // No timer runs, the dice are off and it is not the user's turn, so the game is stuck.
            ADD_FAILURE() << "the game waits for nothing the user can do";
            return played;
        }
    }
    ADD_FAILURE() << "the game did not end";
    return played;
}
