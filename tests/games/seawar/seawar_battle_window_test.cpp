/*
 * Tests the battle phase of the sea-battle window: whose turn it is, how many shots each side
 * fires per turn for each game-type text, how hits, misses and sinkings are pegged and announced,
 * the play-again questions, New Game during a battle, and the settings menus. The SeaWarBattle
 * fixture opens the window through the shared SeaWarTest helpers, places the user's fleet, clicks
 * Done, and then replaces the computer's fleet with layout 1 so that every test knows where the
 * enemy ships are. Tests then set fields of the window's table directly to stand one shot from the
 * end, drive clicks and the clock, and check the table, timers, menus, pegs, message boxes and
 * sounds.
 */
#include "seawar_fixture.h"

#include "games/seawar/seawar_fleets.h"
#include "games/seawar/seawar_shots.h"

#include "platform/files/files.h"

#include <algorithm>
#include <vector>

using namespace seawarrules;

class SeaWarBattle : public SeaWarTest {
protected:
    // The battle with the computer's fleet of layout 1: cruiser 81 82, destroyer 41-43,
    // submarine 79 89 99, battleship 55-85, carrier 12-16.
    seawar& battle(std::string_view gametype = "Classic") {
        // The settings are written before the window opens, because the window reads them when it
        // loads; tests that need the computer to move first pass "3" instead.
        options(gametype, "2");
        seawar& w = openSeaWar();
        startBattle(w);
        // The fleet is replaced only after Done, so the clicks in each test land on the known
        // cells listed above.
        w.table.enemycells = fleet(1);
        // Clearing the sounds here means each test sees only the sounds from its own shots.
        sounds.clear();
        return w;
    }
    // Every user cell fired at but `last`, whose shot sinks the user's last ship, the carrier.
    static void oneShotFromLosing(seawar& w, int last) {
        // Cells 101 to 200 are the user's grid. With every one of them marked fired except `last`,
        // the computer's next shot can only go there. With apart(), `last` = 105 is the fifth cell
        // of the carrier, which lies on 101 to 105.
        for (int cell = 101; cell <= 200; ++cell) w.table.compfired[cell] = cell != last;
        w.table.playerafloat = 1;
        // Four earlier hits on the five-cell carrier mean the shot at `last` sinks it, and
        // playerafloat drops from 1 to 0.
        w.table.playerhits[kCarrier] = 4;
    }
    // One shot from winning: the user's next hit on the cruiser's cell 82 sinks the last ship.
    static void oneShotFromWinning(seawar& w) {
        w.table.enemyafloat = 1;
        w.table.enemyhits[kCruiser] = 1;
        // The cruiser lies on 81 and 82, so a first hit plus 81 already fired leaves 82 as its
        // last cell.
        w.table.playerfired[81] = true;
    }
    static int firedAt(const seawar& w) {
        // The end iterator is begin() + 201, which is exclusive, so cells 101 to 200 are counted.
        // The result is the number of shots the computer has fired so far.
        return static_cast<int>(std::count(w.table.compfired.begin() + 101, w.table.compfired.begin() + 201, true));
    }
};

// Whose turn it is lives in the table: the computer's from each hand-over until its turn ends.
// Its timer runs exactly then; New Game closes for every computer turn after one of the user's,
// and the enemy cells take no shot.
TEST_F(SeaWarBattle, TheTableSaysWhenTheComputerIsShooting) {
    options("Classic", "3");
    seawar& w = openSeaWar();
    EXPECT_FALSE(w.table.compturn) << "placing";
    startBattle(w);
    w.table.enemycells = fleet(1);
    EXPECT_TRUE(w.table.compturn) << "the computer fires first";
    EXPECT_TRUE(w.Timer1.running());
    EXPECT_TRUE(w.newgame.Enabled.get()) << "its first turn leaves New Game open";
    computerTurn(w);
    EXPECT_FALSE(w.table.compturn);
    EXPECT_TRUE(w.newgame.Enabled.get());
    // These cells hold no ship, so clicks on them are misses and cannot sink anything or end the
    // game.
    const std::vector<int> misses = emptyEnemyCells(w);
    click(w.Image1[misses[0]]);
    EXPECT_TRUE(w.table.compturn) << "the user's one shot hands over";
    EXPECT_TRUE(w.Timer1.running());
    EXPECT_FALSE(w.newgame.Enabled.get());
    // This click falls in the computer's turn, so it must not be recorded as a shot.
    click(w.Image1[misses[1]]);
    EXPECT_FALSE(w.table.playerfired[misses[1]]) << "no shot in the computer's turn";
    computerTurn(w);
    EXPECT_FALSE(w.table.compturn);
    EXPECT_TRUE(w.newgame.Enabled.get());
    click(w.Image1[misses[1]]);
    EXPECT_TRUE(w.table.playerfired[misses[1]]);
    EXPECT_TRUE(w.table.compturn);
}

TEST_F(SeaWarBattle, TheComputersTurnEndsWithTheGameOrANewOne) {
    seawar& w = battle();
    // The user's click on cell 1 misses, because layout 1 has no ship there. The computer's one
    // Classic shot then hits 105 and sinks the user's last ship.
    oneShotFromLosing(w, 105);
    boxes.expect("You Lost! Play again?", platform::vbNo);
    click(w.Image1[1]);
    EXPECT_TRUE(w.table.compturn);
    // One timer second fires the computer's shot, and the lost game ends its turn at once.
    advance(1000);
    EXPECT_FALSE(w.table.compturn) << "the lost game";
    EXPECT_FALSE(w.Timer1.running());
    EXPECT_TRUE(w.newgame.Enabled.get());
    close(w);

    // The second half covers the other way a computer turn can end: New Game chosen while the
    // computer's timer is running.
    options("Classic", "3");
    seawar& again = openSeaWar();
    startBattle(again);
    ASSERT_TRUE(again.table.compturn);
    chooseMenu(again.newgame);
    EXPECT_FALSE(again.table.compturn) << "a new game";
    EXPECT_FALSE(again.Timer1.running());
}

TEST_F(SeaWarBattle, HitsAndSinkingsAreAnnouncedUntilTheNextSecond) {
    seawar& w = battle("Volley");
    // Volley is used so that several of the user's shots fit in one turn without handing over to
    // the computer.
    click(w.Image1[81]);
    EXPECT_EQ(w.Label2.Caption.get(), "Enemy Cruiser Hit");
    EXPECT_EQ(w.Shape2[81].Picture, w.hitpeg);
    EXPECT_TRUE(pegShows(w, 81));
    // A hit peg is drawn 20 narrower than the cell it sits on.
    EXPECT_DOUBLE_EQ(w.Shape2[81].Width, w.Image1[81].Width - 20);
    // Cell 91 is a miss, and it keeps the last hit message showing.
    click(w.Image1[91]);
    EXPECT_EQ(w.Label2.Caption.get(), "Enemy Cruiser Hit") << "a miss leaves the message";
    EXPECT_EQ(w.Shape2[91].Picture, w.misspeg);
    // One second later Timer2 has cleared the message and stopped itself.
    advance(1000);
    EXPECT_EQ(w.Label2.Caption.get(), "");
    EXPECT_FALSE(w.Timer2.running());
    click(w.Image1[82]);
    EXPECT_EQ(w.Label2.Caption.get(), "Enemy Cruiser Sunk");
    // Sinking the cruiser takes the enemy ships afloat from 5 to 4.
    EXPECT_EQ(w.table.enemyafloat, 4);
    click(w.Image1[14]);
    EXPECT_EQ(w.Label2.Caption.get(), "Enemy Air Craft Carrier Hit");
    // The sounds match the four clicks: hit 81, miss 91, hit 82, hit 14. Hits play "missle.wav"
    // and misses play "bigpoolsplash.wav".
    EXPECT_EQ(sounds.played(),
              (std::vector<std::string>{"missle.wav", "bigpoolsplash.wav", "missle.wav", "missle.wav"}));
}

TEST_F(SeaWarBattle, ACellFiredAtBeforeIsNoShot) {
    seawar& w = battle("Volley");
    click(w.Image1[5]);
    // The sounds are cleared after the first click, so any sound seen later can only come from the
    // repeated click.
    sounds.clear();
    click(w.Image1[5]);
    EXPECT_EQ(w.table.playershots, 1);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_EQ(w.Shape2[5].Picture, w.misspeg);
    // Cell 5 holds no ship, so the message stays empty, and the repeated click does not set one
    // either.
    EXPECT_EQ(w.Label2.Caption.get(), "");
}

TEST_F(SeaWarBattle, TheUsersTurnLastsAsTheGameTypeSays) {
    const struct {
        const char* type;
        int playerafloat;
        int shots;
    } cases[] = {{"Classic", 5, 1}, {"Salvo", 3, 3}, {"Salvo", 5, 5}, {"Volley", 2, 5}, {"classic", 5, 1}};
    for (const auto& c : cases) {
        seawar& w = battle(c.type);
        w.table.playerafloat = c.playerafloat;
        w.table.enemyafloat = 5;
        const std::vector<int> misses = emptyEnemyCells(w);
        int shots = 0;
        // Clicking goes on until Timer1 starts, which marks the hand-over to the computer. The cap
        // of 8 stops a failing case from clicking past its expected count forever.
        while (!w.Timer1.running() && shots < 8) {
            EXPECT_TRUE(w.newgame.Enabled.get()) << c.type;
            click(w.Image1[misses[static_cast<std::size_t>(shots++)]]);
        }
        EXPECT_EQ(shots, c.shots) << c.type << " with " << c.playerafloat << " ships afloat";
        EXPECT_FALSE(w.newgame.Enabled.get()) << c.type;
        // After the hand-over the enemy cells reject clicks. compshots is still 0 because the
        // computer's timer has not ticked yet.
        EXPECT_FALSE(w.Image1[misses.back()].Enabled.get()) << c.type;
        EXPECT_EQ(w.table.compshots, 0);
        close(w);
    }
}

TEST_F(SeaWarBattle, TheComputersTurnLastsAsTheGameTypeSaysOneShotASecond) {
    const struct {
        const char* type;
        int enemyafloat;
        int shots;
    } cases[] = {{"Classic", 5, 1}, {"Salvo", 2, 2}, {"Volley", 5, 5}, {"Oops", 5, 1}};
    for (const auto& c : cases) {
        seawar& w = battle(c.type);
        // These presets make a single click end the user's turn in every game type, so the loop
        // below times only the computer.
        w.table.playershots = 5;
        w.table.playerafloat = 1;
        click(w.Image1[emptyEnemyCells(w).front()]);
        ASSERT_TRUE(w.Timer1.running()) << c.type;
        // enemyafloat is set after the hand-over, because a Salvo turn fires as many shots as the
        // computer has ships afloat: here 2.
        w.table.enemyafloat = c.enemyafloat;
        int shots = 0;
        while (w.Timer1.running() && shots < 8) {
            // 999 ms bring no new shot and 1 ms more brings exactly one, which pins the computer
            // to one shot per 1000 ms.
            advance(999);
            EXPECT_EQ(firedAt(w), shots) << "no shot before its second";
            advance(1);
            EXPECT_EQ(firedAt(w), ++shots);
        }
        EXPECT_EQ(shots, c.shots) << c.type;
        EXPECT_TRUE(w.newgame.Enabled.get());
        EXPECT_TRUE(w.Frame1.Enabled.get());
        EXPECT_TRUE(w.Image1[50].Enabled.get());
        // At the end of the computer's turn, New Game, the enemy side and its cells are open
        // again, and the user's shot count is back to 0.
        EXPECT_EQ(w.table.playershots, 0);
        close(w);
    }
}

TEST_F(SeaWarBattle, TheComputersPegLiesOverTheShipWithTheGridDrawnOverIt) {
    seawar& w = battle();
    // Cell 103 of the carrier is the only cell of the hunting pattern not yet fired at.
    for (int cell = 101; cell <= 200; ++cell) w.table.compfired[cell] = cell != 103 && oncheckerboard(cell);
    // The user fires at an empty enemy cell, and fire() then runs the computer's turn, whose only
    // unfired hunting-pattern cell is 103.
    fire(w, emptyEnemyCells(w).front());
    ASSERT_EQ(w.table.targetcell, 103);
    EXPECT_EQ(w.table.playerhits[kCarrier], 1);
    EXPECT_TRUE(pegShows(w, 103));
    EXPECT_EQ(w.Shape2[103].Picture, w.hitpeg);
    const auto& light = w.lightControls();
    // `at` returns a control's position in the list of light controls. Comparing two positions
    // tells which of the two comes later, and so, as the test name says, which is drawn over the
    // other.
    const auto at = [&](const platform::Control& c) { return std::find(light.begin(), light.end(), &c); };
    EXPECT_GT(at(w.Shape2[103]), at(w.accside));
    EXPECT_GT(at(w.Line1[22]), at(w.Shape2[103]));
    EXPECT_EQ(sounds.played().back(), "missle.wav");
    EXPECT_TRUE(w.Label2.Caption.get().empty()) << "the computer's hits are not announced";
}

TEST_F(SeaWarBattle, WinningAsksToPlayAgainAfterEveryLaterShotTooUntilYes) {
    seawar& w = battle();
    oneShotFromWinning(w);
    // Cell 82 sinks the last enemy ship, and the queued No keeps the finished battle on screen.
    boxes.expect("You Win! Play again?", platform::vbNo);
    click(w.Image1[82]);
    EXPECT_EQ(w.Label2.Caption.get(), "Enemy Cruiser Sunk");
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"missle.wav"});
    EXPECT_EQ(w.Shape2[82].Picture, w.hitpeg);
    EXPECT_FALSE(w.Timer1.running()) << "the computer's turn never comes";
    // The win question carries the title "Keep Playing?".
    EXPECT_EQ(boxes.shown().back().title, "Keep Playing?");
    boxes.expect("You Win! Play again?", platform::vbNo);
    // Every later click still fires (cell 1 gets a miss peg) and asks the question again. The
    // computer never gets a turn.
    click(w.Image1[1]);
    EXPECT_EQ(w.Shape2[1].Picture, w.misspeg);
    EXPECT_FALSE(w.Timer1.running());
    boxes.expect("You Win! Play again?", platform::vbYes);
    // Yes returns to placement: the enemy side is hidden and accside goes back to its dock
    // position at Left 600.
    click(w.Image1[2]);
    EXPECT_FALSE(w.Frame1.Visible.get());
    EXPECT_TRUE(w.table.placing);
    EXPECT_EQ(w.accside.Left, 600);
}

TEST_F(SeaWarBattle, LosingAsksToPlayAgainAndNoLeavesTheTableStill) {
    seawar& w = battle();
    oneShotFromLosing(w, 105);
    boxes.expect("You Lost! Play again?", platform::vbNo);
    // fire() clicks cell 1 and then runs the computer's turn, which sinks the carrier at 105.
    fire(w, 1);
    EXPECT_EQ(w.table.playerafloat, 0);
    EXPECT_TRUE(pegShows(w, 105));
    EXPECT_FALSE(w.Timer1.running());
    EXPECT_TRUE(w.newgame.Enabled.get());
    EXPECT_TRUE(w.Frame1.Enabled.get());
    // After the loss the enemy cells take no clicks, while New Game and the enemy frame stay
    // enabled.
    EXPECT_FALSE(w.Image1[2].Enabled.get()) << "the user fires no more";
    advance(3000);
    // Two boxes have been shown: the first-move notice from startBattle and the loss question. The
    // 3000 ms that pass add none.
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(SeaWarBattle, LosingAndYesStartsANewGame) {
    seawar& w = battle();
    oneShotFromLosing(w, 105);
    boxes.expect("You Lost! Play again?", platform::vbYes);
    fire(w, 1);
    EXPECT_TRUE(w.table.placing);
    EXPECT_FALSE(w.Frame1.Visible.get());
    EXPECT_TRUE(w.newgame.Enabled.get());
    EXPECT_TRUE(w.gametype.Enabled.get());
    // Yes to the loss question starts a new game, and the pegs are moved off the window to Top
    // -1000.
    EXPECT_EQ(w.Shape2[105].Top, -1000);
}

TEST_F(SeaWarBattle, NewGameMidBattleClearsTheSeas) {
    seawar& w = battle("Volley");
    // Two hits on the cruiser, which sink it, and a miss at 3, so that both peg kinds are on the
    // enemy grid.
    for (int cell : {81, 82, 3}) click(w.Image1[cell]);
    chooseMenu(w.newgame);
    EXPECT_FALSE(w.Frame1.Visible.get());
    EXPECT_FALSE(w.Timer1.running());
    EXPECT_TRUE(w.gametype.Enabled.get());
    for (int cell : {81, 82, 3}) EXPECT_EQ(w.Shape2[cell].Top, -1000) << cell;
    // accside can be dragged again, ready for placement.
    EXPECT_EQ(w.accside.DragMode, platform::vbAutomatic);
    startBattle(w);
    // The new battle must reopen and unmark all 100 enemy cells, so cell 3 can be fired at again.
    for (int cell = 1; cell <= 100; ++cell) {
        ASSERT_TRUE(w.Image1[cell].Enabled.get()) << cell;
        ASSERT_FALSE(w.table.playerfired[cell]) << cell;
    }
    click(w.Image1[3]);
    EXPECT_EQ(w.table.playershots, 1);
}

TEST_F(SeaWarBattle, NewGameInTheComputersFirstTurnLeavesTheEnemySideOpen) {
    options("Classic", "3");
    seawar& w = openSeaWar();
    startBattle(w);
    // With the computer first, the enemy frame starts disabled while New Game stays enabled.
    ASSERT_FALSE(w.Frame1.Enabled.get());
    ASSERT_TRUE(w.newgame.Enabled.get());
    chooseMenu(w.newgame);
    // Choosing Me before the next start means the new battle begins with the user's turn, and the
    // enemy frame has to be enabled for it.
    chooseMenu(w.mefirst);
    startBattle(w);
    EXPECT_TRUE(w.Frame1.Enabled.get());
    click(w.Image1[3]);
    EXPECT_EQ(w.table.playershots, 1) << "the user can fire";
    EXPECT_TRUE(w.Timer1.running());
}

TEST_F(SeaWarBattle, AGameTypeOfNoKnownWordPlaysAsClassic) {
    // Only the exact text "Classic" ticks its item. The lowercase text ticks nothing, yet each
    // side still fires a single shot.
    seawar& w = battle("classic");
    EXPECT_FALSE(w.classic.Checked.get());
    EXPECT_FALSE(w.salvo.Checked.get());
    EXPECT_FALSE(w.volley.Checked.get());
    click(w.Image1[1]);
    EXPECT_TRUE(w.Timer1.running());
    advance(1000);
    EXPECT_FALSE(w.Timer1.running());
    EXPECT_EQ(firedAt(w), 1);
}

// Every text the game-type file may hold: the item it ticks (none for a text naming no type) and
// how many shots each side's turn lasts, the user with three ships afloat, the computer with two.
TEST_F(SeaWarBattle, EachGameTypeTextTicksItsItemAndSetsTheTurns) {
    const struct {
        const char* text;
        const char* ticked;
        int usershots, compshots;
    } cases[] = {
        {"Classic", "classic", 1, 1}, {"Salvo", "salvo", 3, 2},  {"Volley", "volley", 5, 5}, {"classic", "", 1, 1},
        {"salvo", "", 1, 1},          {"SALVO", "", 1, 1},       {"Salvo ", "", 1, 1},       {"Volley\r\n", "", 1, 1},
        {"", "", 1, 1},               {"Oops", "", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        seawar& w = battle(c.text);
        const std::pair<const char*, platform::Menu*> items[] = {
            {"classic", &w.classic}, {"salvo", &w.salvo}, {"volley", &w.volley}};
        // An item must be ticked exactly when its name equals the expected tick, so an empty
        // expected tick demands that no item is ticked.
        for (const auto& [name, item] : items) EXPECT_EQ(item->Checked.get(), std::string(name) == c.ticked) << name;
        w.table.playerafloat = 3;
        w.table.enemyafloat = 2;
        const std::vector<int> misses = emptyEnemyCells(w);
        int shots = 0;
        while (!w.Timer1.running() && shots < 8) click(w.Image1[misses[static_cast<std::size_t>(shots++)]]);
        EXPECT_EQ(shots, c.usershots);
        const int before = firedAt(w);
        computerTurn(w);
        EXPECT_EQ(firedAt(w) - before, c.compshots);
        close(w);
    }
}

// A new game that reads a text naming no type leaves the ticks as the last known type left them,
// and plays as Classic.
TEST_F(SeaWarBattle, AnUnknownGameTypeKeepsTheTicksOfTheLastKnownOne) {
    options("Volley", "2");
    seawar& w = openSeaWar();
    // The setting is rewritten after the window has loaded, so only New Game reads "Oops".
    options("Oops", "2");
    chooseMenu(w.newgame);
    EXPECT_TRUE(w.volley.Checked.get());
    EXPECT_FALSE(w.classic.Checked.get());
    startBattle(w);
    click(w.Image1[emptyEnemyCells(w).front()]);
    EXPECT_TRUE(w.Timer1.running()) << "one shot, as in Classic";
}

TEST_F(SeaWarBattle, OptionsAreWrittenTickedAndReadAtTheirMoment) {
    seawar& w = openSeaWar();
    chooseMenu(w.computer);
    // Choosing a menu item writes its setting file at once.
    EXPECT_EQ(platform::readSetting("\\battleshipfirst.dat"), "3");
    EXPECT_TRUE(w.computer.Checked.get());
    EXPECT_FALSE(w.mefirst.Checked.get());
    chooseMenu(w.salvo);
    EXPECT_EQ(platform::readSetting("\\seawartype.dat"), "Salvo");
    EXPECT_TRUE(w.salvo.Checked.get());
    // The item's caption carries a trailing space, but the text written to the file is "Salvo",
    // which is the exact text that ticks Salvo.
    EXPECT_EQ(w.salvo.Caption.get(), "Salvo ");
    EXPECT_FALSE(w.classic.Checked.get());
    placeFleet(w, apart());
    boxes.expect("The Computer will move first", platform::vbOK);
    click(w.Command2);
    EXPECT_FALSE(w.gametype.Enabled.get());
    EXPECT_FALSE(w.gametype.reachable());
    chooseMenu(w.mefirst);
    // Me is ticked and saved mid-battle, but firstmover keeps the value 2 it was given at the
    // start of this battle.
    EXPECT_EQ(w.table.firstmover, 2) << "the game under way keeps its first mover";
    w.table.enemyafloat = 2;
    computerTurn(w);
    EXPECT_EQ(firedAt(w), 2) << "Salvo: as many shots as the computer's ships afloat";
    chooseMenu(w.newgame);
    EXPECT_TRUE(w.mefirst.Checked.get());
    startBattle(w);
    // The Me choice is read only when the next game starts.
    EXPECT_EQ(w.table.firstmover, 1);
}

TEST_F(SeaWarBattle, SoundOffSilencesTheShotsAndRulesOpenTheGamesPage) {
    seawar& w = battle();
    chooseMenu(w.off);
    // Turning sound off writes "NO" to the sound setting, and the shots that follow play nothing.
    EXPECT_EQ(platform::readSetting("\\Data\\seawarsound.dat"), "NO");
    fire(w, emptyEnemyCells(w).front());
    EXPECT_TRUE(sounds.played().empty());
    chooseMenu(w.rules);
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\seawar.html"});
}
