/*
 * Tests of the tic-tac-toe settings dialog opened from the game's menu. The dialog lists the
 * play-to choices, puts each change into the game's table at once, and writes the play-to and
 * play-as files only when it closes. The TicTacSettings fixture opens and closes the dialog, reads
 * a setting file, and turns the three option buttons into a string of X, O and R. Cases cover the
 * play-to box locking once a game is won, values the game cannot use, a game ending while the
 * dialog is open, and the dialog outliving the game.
 */
#include "tictactoe_fixture.h"

#include "platform/files/files.h"

using platform::vbNo;
using platform::vbOK;

namespace {

class TicTacSettings : public TicTacToeTest {
protected:
    tictacsettings& preferences(tictactoe& w) {
        chooseMenu(w.pref);
        return platform::window<tictacsettings>();
    }
    void closeDialog() {
        close(platform::window<tictacsettings>());
        settle();
    }
    static std::string file(std::string_view name) { return platform::readSetting(name); }
    static std::string selected(const tictacsettings& d) {
        // Joins the letter of each set option, so Option2 alone gives "O" and no set option gives
        // "".
        return std::string(d.Option1.Value ? "X" : "") + (d.Option2.Value ? "O" : "") + (d.Option3.Value ? "R" : "");
    }
};

TEST_F(TicTacSettings, ShowsTheSettingsLocksTheGameAndWritesBothFilesAtClose) {
    // Play-as O and play-to 7 are seeded before the game reads them.
    settings("O", "7");
    tictactoe& w = openTicTac();
    tictacsettings& d = preferences(w);
    EXPECT_EQ(d.Caption.get(), "Settings");
    EXPECT_EQ(d.ScaleWidth(), 2640);
    EXPECT_EQ(d.ScaleHeight(), 2535);
    EXPECT_FALSE(w.Enabled.get());
    // The play-to choices run from 1 to 15, with list index k holding k + 1.
    EXPECT_EQ(d.Combo1.ListCount(), 15);
    EXPECT_EQ(d.Combo1.List(0), "1");
    EXPECT_EQ(d.Combo1.List(14), "15");
    EXPECT_EQ(d.Combo1.Text.get(), "7");
    EXPECT_TRUE(d.Combo1.Enabled.get());
    EXPECT_EQ(selected(d), "O");

    // Index 11 is "12", and Option3 selects play-as R.
    d.Combo1.userChoose(11);
    click(d.Option3);
    EXPECT_EQ(w.table.playto, "12") << "each choice goes into the game's table at once";
    EXPECT_EQ(w.table.playas, "R");
    EXPECT_EQ(file("\\tictacto.dat"), "7") << "the files wait for the close";
    closeDialog();
    EXPECT_TRUE(w.Enabled.get());
    EXPECT_EQ(file("\\tictacto.dat"), "12");
    EXPECT_EQ(file("\\tictacwhat.dat"), "R");
    EXPECT_EQ(platform::loaded<tictacsettings>(), nullptr);

    // Closed untouched, it writes what it shows: a lost file comes back.
    std::filesystem::remove(programDir() / "tictacwhat.dat");
    preferences(w);
    closeDialog();
    EXPECT_EQ(file("\\tictacto.dat"), "12");
    EXPECT_EQ(file("\\tictacwhat.dat"), "R");
}

TEST_F(TicTacSettings, PlayToIsLockedOnceASideOfTheMatchHasWonAGameButNotByDraws) {
    tictactoe& w = openTicTac();
    boxes.expect("Cat", vbOK);
    // These cells end in a Cat.
    play(w, {1, 3, 8, 6, 7});
    EXPECT_TRUE(preferences(w).Combo1.Enabled.get()) << "a Cat wins nothing";
    closeDialog();

    chooseMenu(w.newgame2);
    boxes.expect("Computer Wins", vbOK);
    // The computer wins this game, so the play-to box locks at the current 3.
    play(w, {1, 2, 4});
    tictacsettings& d = preferences(w);
    EXPECT_FALSE(d.Combo1.Enabled.get());
    EXPECT_EQ(d.Combo1.Text.get(), "3");
    closeDialog();

    chooseMenu(w.newgame2);
    EXPECT_TRUE(preferences(w).Combo1.Enabled.get()) << "free again in the next match";
    closeDialog();
}

TEST_F(TicTacSettings, APlayToThatIsNoTargetShowsThree) {
    // abc is no number, so the dialog shows 3 and its close writes 3 over the file.
    settings("X", "abc");
    tictactoe& w = openTicTac();
    EXPECT_EQ(preferences(w).Combo1.Text.get(), "3");
    closeDialog();
    EXPECT_EQ(file("\\tictacto.dat"), "3");
}

TEST_F(TicTacSettings, AnUnknownPlayAsSelectsNothingAndSurvivesTheClose) {
    // Z matches no option, so nothing is selected and the close writes Z back unchanged.
    settings("Z", "3");
    tictactoe& w = openTicTac();
    EXPECT_EQ(selected(preferences(w)), "");
    closeDialog();
    EXPECT_EQ(file("\\tictacwhat.dat"), "Z");
}

// A game that ends while the dialog is open reads the old files back into the holders; what the
// dialog shows is still what its close writes.
TEST_F(TicTacSettings, ChoicesSurviveAGameEndingWhileTheDialogIsOpen) {
    tictactoe& w = openTicTac();
    play(w, {1, 2});
    // The click leaves the computer's winning reply pending on Timer1.
    click(w.Picture1[4]);
    ASSERT_TRUE(w.Timer1.running()) << "the computer's winning move is pending";
    tictacsettings& d = preferences(w);
    // Index 0 sets the target to 1, so the computer's pending win completes the match.
    d.Combo1.userChoose(0);
    click(d.Option2);

    // The new target counts at once: the game's end asks the match question.
    boxes.expect("Computer Wins", vbOK);
    boxes.expect("You Lost the match! Play again?", vbNo);
    computerMove();
    boxes.verifyAllUsed();
    EXPECT_EQ(w.table.playto, "3") << "the next game read the old file";
    EXPECT_EQ(w.table.playas, "X");
    EXPECT_FALSE(w.Enabled.get()) << "still locked by the open dialog";

    closeDialog();
    // The close writes the dialog's choices and puts them back into the game's table.
    EXPECT_EQ(file("\\tictacto.dat"), "1");
    EXPECT_EQ(file("\\tictacwhat.dat"), "O");
    EXPECT_EQ(w.table.playto, "1");
    EXPECT_EQ(w.table.playas, "O");
    chooseMenu(w.newgame2);
    // The new game takes play-as O from the table.
    EXPECT_EQ(w.Label1.Caption.get(), "Guest: O's");
}

TEST_F(TicTacSettings, TheDialogStaysOpenWhenTheGameCloses) {
    tictactoe& w = openTicTac();
    tictacsettings& d = preferences(w);
    click(d.Option3);
    // The game is unloaded while the dialog holds play-as R.
    platform::unload<tictactoe>();
    settle();
    ASSERT_NE(platform::loaded<tictacsettings>(), nullptr);
    closeDialog();
    EXPECT_EQ(file("\\tictacwhat.dat"), "R");
    // The untouched play-to is written as the 3 the dialog shows.
    EXPECT_EQ(file("\\tictacto.dat"), "3");
}

}  // namespace
