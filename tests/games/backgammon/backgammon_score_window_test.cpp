/*
 * These tests drive the View Score menu and the backgammonscore window it opens. The window shows
 * both names and both points totals. When the games won by the two sides reach the match length
 * read from backgammonto.dat, a message box gives the verdict and the window's closing() becomes
 * NewMatch, so closing it clears the match. Other closings are Nothing when merely looking and
 * NextGame after a game ends short of the match. setMatch writes the match counters straight into
 * the board's table so that each case starts from chosen numbers.
 */
#include "backgammon_fixture.h"

#include "common/playername.h"
#include "platform/files/files.h"

#include <string>
#include <utility>
#include <vector>

using namespace bgrules;
using bgtest::board;

namespace {

// A match as the game window records it: games won by each side and both points totals.
void setMatch(backgammon& b, int userWins, int computerWins, int userPoints, int computerPoints) {
    b.table.playerwins = userWins;
    b.table.compwins = computerWins;
    b.table.playerscore = userPoints;
    b.table.compscore = computerPoints;
}

// Expected verdict for one points pair. userWins is true whenever the user's points are not below
// the computer's, so a tie counts for the user.
struct VerdictCase {
    int userPoints, computerPoints;
    bool userWins;
};

TEST_F(BackgammonTest, AfterTheLastGameTheScoreWindowDecidesTheMatch) {
    platform::writeSetting("\\Data\\backgammonto.dat", "3");
    // With 1 + 2 = 3 games played against a length of 3, the verdict is due. The case {7, 7, true}
    // shows that a tie goes to the user, and {9, 10} against {10, 9} shows that one point decides.
    const VerdictCase cases[] = {{4, 2, true}, {9, 10, false}, {10, 9, true}, {7, 7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.userPoints) + " to " + std::to_string(c.computerPoints));
        backgammon& b = openBoard();
        setMatch(b, 1, 2, c.userPoints, c.computerPoints);
        // The opponent's name is whatever the board shows in Label2, and the prompt must quote it.
        const std::string name = b.Label2.Caption.get();
        // Scripts the vbOK reply for the verdict box before it appears, so the menu choice does
        // not wait on a real dialog.
        boxes.expect(c.userWins ? "You Win!" : "You Lost!", platform::vbOK);
        chooseMenu(b.viewscore);
        const platform::BoxRequest& verdict = boxes.shown().back();
        EXPECT_EQ(verdict.prompt, c.userWins ? "After 3 games you have a higher score than " + name + ". You Win!"
                                             : "After 3 games " + name + " has a higher score than you do. You Lost!");
        EXPECT_EQ(verdict.style, platform::vbInformation);
        backgammonscore& score = *scoreShown();
        // NewMatch means that closing the window starts a new match: both points totals and the
        // games won drop to 0.
        EXPECT_EQ(score.closing(), backgammonscore::Closing::NewMatch);
        close(score);
        EXPECT_EQ(b.table.playerscore + b.table.compscore, 0) << "a new match";
        EXPECT_EQ(b.table.compwins, 0);
        // The board is unloaded and settled each round so that the next openBoard starts from a
        // fresh window.
        b.Unload();
        settle();
    }
}

// The match verdict leaves the score window's names and points in sight at every screen size.
TEST_F(BackgammonTest, TheMatchVerdictLeavesTheScoreInSight) {
    platform::writeSetting("\\Data\\backgammonto.dat", "3");
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        setScreen(width, height);
        backgammon& b = openBoard();
        setMatch(b, 1, 2, 4, 2);
        // This callback runs while the verdict box is up. It expects none of the score window's
        // four labels to be covered by the box, measured with a 400 by 100 size for the box.
        boxes.expect("You Win!", platform::vbOK, [this] {
            const backgammonscore& score = *scoreShown();
            const auto standing = gp::shownAreas({&score.Label1, &score.Label2, &score.Label3, &score.Label4});
            EXPECT_EQ(gp::coveredParts(boxes.shown().back(), 400, 100, standing), std::vector<std::size_t>{});
        });
        chooseMenu(b.viewscore);
        // verifyAllUsed fails if the scripted box never appeared, which would also mean the
        // callback's checks never ran.
        boxes.verifyAllUsed();
        b.Unload();
        settle();
    }
}

TEST_F(BackgammonTest, ViewScoreMidMatchShowsTheTotalsAndChangesNothing) {
    backgammon& b = openBoard();
    common::setplayername("Ada");
    b.username = "Ada";
    setMatch(b, 1, 1, 2, 3);
    b.rollKnown(6, 5);
    chooseMenu(b.viewscore);
    backgammonscore& score = *scoreShown();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(score.Label1.Caption.get(), "Ada");
    EXPECT_EQ(score.Label2.Caption.get(), b.Label2.Caption.get());
    EXPECT_EQ(score.Label3.Caption.get(), "2");
    EXPECT_EQ(score.Label4.Caption.get(), "3");
    EXPECT_EQ(score.closing(), backgammonscore::Closing::Nothing);
    EXPECT_FALSE(b.Enabled);
    EXPECT_TRUE(platform::loaded<gp::mainstandin>()->Enabled);
    // A copy of the table taken before closing, used to prove that closing changed no checker
    // position.
    const BackgammonTable before = b.table;
    close(score);
    EXPECT_TRUE(b.Enabled);
    EXPECT_EQ(b.table.playerpos, before.playerpos);
    EXPECT_EQ(b.table.playerdie1, 6);
    EXPECT_TRUE(b.userturn());
}

// Four games of a five-game match give no verdict. Shortening the match to 3 makes 4 ≥ 3, so the
// next View Score decides it without waiting for another game.
TEST_F(BackgammonTest, AMatchShortenedBelowTheGamesPlayedIsDecidedAtTheNextLook) {
    backgammon& b = openBoard();
    chooseMenu(b.f5);
    setMatch(b, 2, 2, 4, 5);
    chooseMenu(b.viewscore);
    EXPECT_TRUE(boxes.shown().empty()) << "four games of five";
    close(*scoreShown());
    chooseMenu(b.f3);
    boxes.expect("After 3 games", platform::vbOK);
    chooseMenu(b.viewscore);
    EXPECT_EQ(scoreShown()->closing(), backgammonscore::Closing::NewMatch);
}

// A match decided from View Score in the middle of a game (its length shortened below the games
// played) ends that game's play: the computer moves no more under the verdict, and closing the
// window starts the new match rather than another game of the old one.
TEST_F(BackgammonTest, AMatchDecidedFromViewScoreStopsTheGameUnderIt) {
    backgammon& b = openBoard();
    chooseMenu(b.f3);
    // The user has 15 checkers on 22 and the computer one checker on point 1, with computer dice 3
    // and 2 waiting for Timer1 to play them.
    setBoard(b, board({{22, 15}}, {{1, 1}}));
    setMatch(b, 2, 2, 4, 5);
    b.table.compdie1 = 3;
    b.table.compdie2 = 2;
    b.Timer1.Enabled = true;
    boxes.expect("After 3 games", platform::vbOK);
    chooseMenu(b.viewscore);
    backgammonscore& score = *scoreShown();
    ASSERT_EQ(score.closing(), backgammonscore::Closing::NewMatch);
    advance(5000);
    // compoff and compwins both staying put through 5000 ticks shows that the computer made no
    // move while the verdict was showing.
    EXPECT_EQ(b.table.compoff, 14) << "the computer bore off under the verdict";
    EXPECT_EQ(b.table.compwins, 2);
    EXPECT_EQ(score.closing(), backgammonscore::Closing::NewMatch);
    close(score);
    EXPECT_EQ(b.table.playerwins + b.table.compwins, 0) << "a new match";
    EXPECT_EQ(b.table.playerscore + b.table.compscore, 0);
}

// An empty length file ticks none of the four length items, and even 10 games played bring no
// verdict, leaving closing() at Nothing.
TEST_F(BackgammonTest, AMatchLengthThatIsNoNumberDecidesNothing) {
    platform::writeSetting("\\Data\\backgammonto.dat", "");
    backgammon& b = openBoard();
    for (platform::Menu* item : {&b.f3, &b.f5, &b.f7, &b.f9}) EXPECT_FALSE(item->Checked);
    setMatch(b, 6, 4, 9, 8);
    chooseMenu(b.viewscore);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(scoreShown()->closing(), backgammonscore::Closing::Nothing);
}

// The computer's last checker is borne off while the score window is the active form. The loss box
// and then the verdict box follow, with 1 + 1 + 1 = 3 games won. Label4 updates at once from 1
// point to 1 + 2.
TEST_F(BackgammonTest, AGameEndingUnderAnOpenScoreWindowIsStillDecided) {
    platform::writeSetting("\\Data\\backgammonto.dat", "3");
    backgammon& b = openBoard();
    setBoard(b, board({{22, 15}}, {{1, 1}}));
    setMatch(b, 1, 1, 1, 1);
    b.table.compdie1 = 3;
    b.table.compdie2 = 2;
    b.Timer1.Enabled = true;
    chooseMenu(b.viewscore);
    ASSERT_EQ(platform::activeForm(), scoreShown());
    boxes.expect("You Lost", platform::vbOK);
    boxes.expect("After 3 games", platform::vbOK);
    advance(1000);
    EXPECT_EQ(b.table.compwins, 2);
    EXPECT_EQ(scoreShown()->closing(), backgammonscore::Closing::NewMatch);
    EXPECT_EQ(scoreShown()->Label4.Caption.get(), std::to_string(1 + 2));
}

TEST_F(BackgammonTest, ClosingTheBoardClosesTheScoreWindowWithoutANewGame) {
    for (bool throughTheBoard : {false, true}) {
        SCOPED_TRACE(throughTheBoard ? "the board unloads" : "the score window is dismissed");
        backgammon& b = openBoard();
        setBoard(b, board({{22, 15}}, {{1, 1}}));
        b.table.compdie1 = 3;
        b.table.compdie2 = 2;
        b.Timer1.Enabled = true;
        boxes.expect("You Lost", platform::vbOK);
        advance(1000);
        ASSERT_NE(scoreShown(), nullptr);
        // The lost game leaves the match undecided, so closing() is NextGame rather than NewMatch.
        ASSERT_EQ(scoreShown()->closing(), backgammonscore::Closing::NextGame);
        if (throughTheBoard) {
            b.Unload();
            settle();
            EXPECT_EQ(platform::loaded<backgammon>(), nullptr);
        } else {
            scoreShown()->dismiss();
            settle();
            // After dismissal, compoff stays at kCheckers and Timer3 stays off, so the dismissal
            // did not deal a new game.
            EXPECT_EQ(b.table.compoff, kCheckers) << "no next game";
            EXPECT_FALSE(b.Timer3.Enabled);
            EXPECT_FALSE(b.Enabled) << "the board is left as it was";
            b.Unload();
            settle();
        }
        EXPECT_EQ(platform::loaded<backgammonscore>(), nullptr);
        EXPECT_TRUE(platform::loaded<gp::mainstandin>()->Enabled);
    }
}

// Each screen size scales the score window's layout by its factor and picks a font size. For
// example, at 800 x 600, Label4.Left is 2760 × 0.78 = 2152.8 and Line1.Y2 is 1680 × 0.78 = 1310.4.
// The last two checks require the scaled line and label to stay inside the window's client area.
TEST_F(BackgammonTest, TheScoreWindowScalesOnSmallScreens) {
    const struct {
        int width, height;
        float scale;
        double font;
    } cases[] = {{640, 480, 0.63f, 7}, {800, 600, 0.78f, 7}, {1024, 768, 1.0f, 8.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        setScreen(c.width, c.height);
        backgammon& b = openBoard();
        chooseMenu(b.viewscore);
        backgammonscore& score = *scoreShown();
        EXPECT_NEAR(score.Label4.Left, 2760 * c.scale, 0.01);
        EXPECT_NEAR(score.Label4.Top, 1080 * c.scale, 0.01);
        EXPECT_NEAR(score.Line1.Y2, 1680 * c.scale, 0.01);
        EXPECT_EQ(score.Label1.Font.Size.get(), c.font);
        EXPECT_LE(score.Line1.Y2, score.ScaleHeight()) << "the rule fits inside";
        EXPECT_LE(score.Label4.Left + score.Label4.Width, score.ScaleWidth());
        close(score);
        b.Unload();
        settle();
    }
}

}  // namespace
