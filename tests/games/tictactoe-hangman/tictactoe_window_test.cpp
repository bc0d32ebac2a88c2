/*
 * Drives the tic-tac-toe window through the TicTacToeTest fixture. Tests click Picture1 cells,
 * choose menus, move a simulated clock with advance, script the random draws with script, queue
 * message-box answers with boxes and write the setting files with settings. They read the results
 * back as nine-character strings from board() (marks) and enabled() (clickable cells), and through
 * captions, win totals, Timer1 and the sounds played. Timer1 running means the computer's move is
 * pending. Most tests open a fresh window, and those that open several close each one before
 * opening the next.
 */
#include "tictactoe_fixture.h"

#include "common/names.h"
#include "platform/files/files.h"

#include <algorithm>
#include <set>

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

namespace {

// True when the name is one of common::oppnames.
bool oneOfTheSix(std::string_view name) { return std::ranges::find(common::oppnames, name) != common::oppnames.end(); }

TEST_F(TicTacToeTest, OpensAtTheStartOfAMatchWithTheUserToMove) {
    tictactoe& w = openTicTac();
    // The user holds X and the computer O at the start. Timer1 is stopped, so the computer waits
    // for the user's first move, and the main window stays disabled while this one is open.
    EXPECT_EQ(w.Caption.get(), "Tic-Tac-Toe");
    EXPECT_EQ(w.ScaleWidth(), 9000);
    EXPECT_EQ(w.ScaleHeight(), 5550);
    EXPECT_EQ(w.Label1.Caption.get(), "Guest: X's");
    const std::string opponent = w.Label2.Caption.get();
    ASSERT_TRUE(opponent.ends_with(": O's")) << opponent;
    // Drops the five characters of ": O's" to leave the opponent's name.
    EXPECT_TRUE(oneOfTheSix(opponent.substr(0, opponent.size() - 5))) << opponent;
    EXPECT_EQ(w.Label3.Caption.get(), "Wins: 0");
    EXPECT_EQ(w.Label4.Caption.get(), "Wins: 0");
    EXPECT_EQ(board(w), ".........");
    EXPECT_EQ(enabled(w), "111111111");
    EXPECT_TRUE(arrowAtUser(w));
    EXPECT_FALSE(w.Timer1.running());
    EXPECT_FALSE(platform::loaded<gp::mainstandin>()->Enabled.get());
    EXPECT_TRUE(w.onsound.Checked.get());
    EXPECT_FALSE(w.off.Checked.get());
}

TEST_F(TicTacToeTest, TheComputerAnswersTheUsersMoveAfterItsWait) {
    tictactoe& w = openTicTac();
    click(w.Picture1[1]);
    EXPECT_EQ(board(w), "X........");
    // Once the user's mark is placed, every cell is disabled until the computer answers.
    EXPECT_EQ(enabled(w), "000000000");
    EXPECT_FALSE(arrowAtUser(w));
    EXPECT_TRUE(w.Timer1.running());
    // The reply comes exactly 1500 ms after the click: not at 1499, but at 1500.
    advance(1499);
    EXPECT_EQ(board(w), "X........");
    advance(1);
    EXPECT_EQ(board(w), "X...O....") << "a corner is answered in the centre";
    // After the reply only the empty cells can be clicked.
    EXPECT_EQ(enabled(w), emptyCells(w));
    EXPECT_TRUE(arrowAtUser(w));
    EXPECT_FALSE(w.Timer1.running());
    // One flick is played for each mark placed, the user's and the computer's.
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"flick.wav", "flick.wav"}));
    EXPECT_EQ(w.table.playermoves, 1);
    EXPECT_EQ(w.table.compmoves, 1);
}

TEST_F(TicTacToeTest, EachEndingIsAnnouncedAndCountedForItsSide) {
    const struct {
        const char* why;
        std::vector<int> cells;
        const char* box;
        const char* wins;      // the totals afterwards, the user's then the computer's
        bool computerOpens;    // the side that did not make the last move opens the next game
    } games[] = {
        {"the user completes a line", {1, 9, 7, 4}, "You Win", "10", true},
        {"the computer completes a line", {1, 2, 4}, "Computer Wins", "01", false},
        {"the user's ninth mark leaves no line", {1, 3, 8, 6, 7}, "Cat", "00", true},
    };
    // One window plays all three games. Each starts with New Game, which begins a new match, so
    // the totals start again from zero. That is why each row's totals show a single game.
    tictactoe& w = openTicTac();
    for (const auto& game : games) {
        SCOPED_TRACE(game.why);
        chooseMenu(w.newgame2);
        // The answer is queued before play, and verifyAllUsed proves the box announcing the ending
        // was actually shown.
        boxes.expect(game.box, vbOK);
        play(w, game.cells);
        boxes.verifyAllUsed();
        EXPECT_EQ(boxes.shown().back().title, game.box);
        EXPECT_EQ(boxes.shown().back().style, platform::vbOKOnly + platform::vbInformation);
        // After the box is answered, the board is cleared and catgame is reset for the next game.
        EXPECT_EQ(board(w), ".........");
        EXPECT_EQ(std::to_string(w.table.playerwins) + std::to_string(w.table.compwins), game.wins);
        EXPECT_EQ(w.Label3.Caption.get(), "Wins: " + std::to_string(w.table.playerwins));
        EXPECT_EQ(w.Label4.Caption.get(), "Wins: " + std::to_string(w.table.compwins));
        EXPECT_EQ(w.Timer1.running(), game.computerOpens);
        EXPECT_FALSE(w.table.catgame);
    }
}

TEST_F(TicTacToeTest, MenusStandInTheirDesignOrder) {
    tictactoe& w = openTicTac();
    // "-" is the separator between New Game and Exit.
    EXPECT_EQ(gp::menuCaptions(w), (std::vector<std::string>{"File", "Edit", "Sound", "Help"}));
    EXPECT_EQ(gp::menuCaptions(w.file), (std::vector<std::string>{"New Game", "-", "Exit"}));
    EXPECT_EQ(gp::menuCaptions(w.edit), std::vector<std::string>{"Preferences"});
    EXPECT_EQ(gp::menuCaptions(w.sound), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(gp::menuCaptions(w.help), std::vector<std::string>{"Rules"});
}

TEST_F(TicTacToeTest, AfterTheUsersLastMoveTheComputerOpensUnlessTheUserClicksInTheWait) {
    tictactoe& w = openTicTac();
    boxes.expect("You Win", vbOK);
    play(w, {1, 9, 7, 4});
    // X dealt to the user again: the board invites a click while the computer's move is pending.
    EXPECT_EQ(enabled(w), "111111111");
    EXPECT_TRUE(arrowAtUser(w));
    EXPECT_TRUE(w.Timer1.running());
    advance(500);
    // The click comes 500 ms into the computer's wait, and the computer still moves at 500 + 999 +
    // 1 = 1500 ms after the wait began.
    click(w.Picture1[1]);
    EXPECT_EQ(board(w), "X........");
    advance(999);
    EXPECT_EQ(board(w), "X........") << "the click does not restart the wait";
    advance(1);
    EXPECT_EQ(board(w), "X...O....");

    chooseMenu(w.newgame2);
    boxes.expect("You Win", vbOK);
    play(w, {1, 9, 7, 4});
    // With no click, the computer opens on an empty board with one draw over all nine cells; 6 is
    // scripted.
    script(w, {6});
    computerMove();
    EXPECT_EQ(board(w), ".....O...") << "without a click the computer opens with O";
    EXPECT_EQ(enabled(w), emptyCells(w));
    EXPECT_FALSE(w.Timer1.running());
}

TEST_F(TicTacToeTest, AfterComputerWinsTheUserOpensTheNextGameEvenWithO) {
    tictactoe& w = openTicTac();
    // The user holds 1 and 2 after these moves. The settings written next take effect with the
    // next game, not the current one.
    play(w, {1, 2});
    // The next game deals the computer X, which would open it.
    settings("O", "3");
    boxes.expect("Computer Wins", vbOK);
    // The user's move on 4 lets the computer complete a line.
    play(w, {4});
    boxes.verifyAllUsed();
    EXPECT_EQ(w.Label1.Caption.get(), "Guest: O's");
    EXPECT_EQ(board(w), ".........");
    EXPECT_EQ(enabled(w), "111111111");
    EXPECT_TRUE(arrowAtUser(w));
    EXPECT_FALSE(w.Timer1.running());
    // Holding X, the computer would normally open, but the user opens after a computer win; five
    // seconds pass with no move.
    advance(5000);
    EXPECT_EQ(board(w), ".........") << "the computer waits for the user";
    click(w.Picture1[1]);
    EXPECT_EQ(board(w), "O........");
    computerMove();
    EXPECT_EQ(board(w), "O...X....");
}

TEST_F(TicTacToeTest, NewGameCancelsAPendingMoveAndXOpensTheNewMatch) {
    tictactoe& w = openTicTac();
    click(w.Picture1[1]);
    // The clock stops 1000 ms into the 1500 ms wait, so the computer's move is still pending.
    advance(1000);
    chooseMenu(w.newgame2);
    EXPECT_EQ(board(w), ".........");
    EXPECT_FALSE(w.Timer1.running());
    advance(3000);
    EXPECT_EQ(board(w), ".........") << "the cancelled move never comes";
    EXPECT_EQ(enabled(w), "111111111");

    // Holding O, the user waits for the computer's X, a whole wait after New Game.
    settings("O", "3");
    click(w.Picture1[1]);
    // The click on 1 starts a wait, which New Game must cancel just as above.
    advance(1000);
    script(w, {});
    chooseMenu(w.newgame2);
    EXPECT_EQ(w.Label1.Caption.get(), "Guest: O's");
    EXPECT_EQ(enabled(w), "000000000");
    EXPECT_FALSE(arrowAtUser(w));
    // The computer's opening X comes 1500 ms after New Game, not after the earlier click.
    advance(1499);
    EXPECT_EQ(board(w), ".........");
    // The opening move on an empty board uses a single draw, and 3 is scripted.
    script(w, {3});
    advance(1);
    EXPECT_EQ(board(w), "..X......");
    EXPECT_EQ(enabled(w), emptyCells(w));
}

TEST_F(TicTacToeTest, EveryMatchDrawsItsOpponentFromTheSix) {
    tictactoe& w = openTicTac();
    std::set<std::string> opponents;
    std::string last = w.oppname;
    int sameAgain = 0;
    // 60 matches give every name many chances to come up, and each New Game draws a new opponent.
    for (int match = 0; match < 60; ++match) {
        chooseMenu(w.newgame2);
        const std::string label = w.Label2.Caption.get();
        // The user keeps the default X, so every opponent label ends in ": O's".
        const std::string opponent = label.substr(0, label.size() - std::string_view(": O's").size());
        opponents.insert(opponent);
        sameAgain += opponent == last ? 1 : 0;
        last = opponent;
    }
    EXPECT_EQ(opponents, std::set<std::string>(common::oppnames.begin(), common::oppnames.end()));
    // At least one match repeats the previous opponent, so the draw does not rule out the last
    // name.
    EXPECT_GT(sameAgain, 0) << "each draw is free to bring the same opponent again";
}

TEST_F(TicTacToeTest, ARandomMarkIsDealtAnewForEveryGame) {
    settings("R", "3");
    tictactoe& w = openTicTac();
    // The draws follow the dealing rule: 2 gives the user O and 1 gives X, one draw for each New
    // Game.
    script(w, {2, 1});
    chooseMenu(w.newgame2);
    EXPECT_EQ(w.Label1.Caption.get(), "Guest: O's");
    EXPECT_TRUE(w.Label2.Caption.get().ends_with(": X's"));
    chooseMenu(w.newgame2);
    EXPECT_EQ(w.Label1.Caption.get(), "Guest: X's");
    EXPECT_TRUE(w.Label2.Caption.get().ends_with(": O's"));
}

// Every text the play-as file may hold: exactly "X" or "O" deals that mark to the user; any other
// text draws the mark for each game.
TEST_F(TicTacToeTest, EachPlayAsTextDealsItsMarkOrDrawsOne) {
    const struct {
        const char* text;
        const char* mark;  // nullptr: drawn
    } cases[] = {{"X", "X"},  {"O", "O"},  {"R", nullptr},  {"x", nullptr},   {"o", nullptr},
                 {"", nullptr}, {"Z", nullptr}, {"X ", nullptr}, {"XO", nullptr}, {"O\r\n", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        settings(c.text, "3");
        tictactoe& w = openTicTac();
        // A fixed mark takes no draws. A drawn one gets 2 then 1, which yields O then X in the
        // order of the loop below.
        script(w, c.mark ? std::deque<int>{} : std::deque<int>{2, 1});
        for (const char* drawn : {"O", "X"}) {
            chooseMenu(w.newgame2);
            EXPECT_TRUE(w.Label1.Caption.get().ends_with(std::string(": ") + (c.mark ? c.mark : drawn) + "'s"));
        }
        // Closed so the next case opens a new window that reads its new play-as text.
        close(w);
    }
}

TEST_F(TicTacToeTest, SoundFollowsTheSwitchReadAgainAtEachActivation) {
    tictactoe& w = openTicTac();
    chooseMenu(w.off);
    // Choosing Off writes "NO" to the sound file.
    EXPECT_EQ(platform::readSetting("\\Data\\tictactoesound.dat"), "NO");
    play(w, {1});
    // Only the user's mark is placed, since the computer's reply waits on the timer, and nothing
    // is played.
    EXPECT_TRUE(sounds.played().empty());
    // Changed behind the window's back, the switch counts from the window's next activation.
    platform::writeSetting("\\Data\\tictactoesound.dat", "YES");
    // Opening Preferences and closing it activates the game window again, which reads the sound
    // file anew.
    chooseMenu(w.pref);
    close(platform::window<tictacsettings>());
    settle();
    EXPECT_TRUE(w.onsound.Checked.get());
    EXPECT_FALSE(w.off.Checked.get());
    click(w.Picture1[3]);
    // The click on cell 3 plays a single flick, for the user's mark only.
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"flick.wav"});
}

TEST_F(TicTacToeTest, RulesAndExit) {
    tictactoe& w = openTicTac();
    chooseMenu(w.rules);
    // Rules shows the game's HTML page.
    EXPECT_EQ(standins.rulesShown(), std::vector<std::string>{"\\Data\\tictactoe.html"});
    chooseMenu(w.exit);
    settle();
    EXPECT_EQ(platform::loaded<tictactoe>(), nullptr);
    // Exit unloads the window and enables the main window again.
    EXPECT_TRUE(platform::loaded<gp::mainstandin>()->Enabled.get());
}

TEST_F(TicTacToeTest, SmallScreensShrinkTheBoardOnlyAt640By480AndSetSmallerLabels) {
    const struct {
        int width, height;
        float scale;
        double labelSize;
    } screens[] = {{640, 480, 0.78f, 7}, {800, 600, 1.0f, 7}, {1024, 768, 1.0f, 8.25}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        setScreen(screen.width, screen.height);
        tictactoe& w = openTicTac();
        EXPECT_EQ(w.scale, screen.scale);
        EXPECT_EQ(w.Label1.Font.Size.get(), screen.labelSize);
        EXPECT_EQ(w.Label4.Font.Size.get(), screen.labelSize);
        // Board positions are design positions multiplied by the scale: 3360 becomes 2620.8 at
        // 0.78.
        EXPECT_DOUBLE_EQ(w.Picture1[9].Left.get(), 3360 * double(screen.scale));
        EXPECT_DOUBLE_EQ(w.Line1[8].Y2.get(), 4560 * double(screen.scale));
        // The window fits the screen at 15 twips to a pixel.
        EXPECT_LE(w.Width.get(), screen.width * 15.0);
        EXPECT_LE(w.Height.get(), screen.height * 15.0);
        chooseMenu(w.exit);
        settle();
    }
}

}  // namespace
