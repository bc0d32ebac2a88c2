/*
 * Drives the golf stock through its sixteen draws and checks what each click leaves behind: the
 * waste card, the picture standing for the stock, and the sounds. Each test opens a fresh game
 * through the fixture. It works only by clicking the stock picture or the single card back, then
 * reads the game's images and table state.
 */
#include "golf_fixture.h"

#include "core/stock.h"
#include "platform/files/files.h"

#include <string>

namespace {

// Which picture stands for the stock: the deck showing one of two files, the lone card back, or
// nothing at all.
enum class Pile { Half, Thin, Back, None };

// What stands for the stock after each of the sixteen turns.
Pile pileAfter(int turn) {
    // Turns 1 to 7 leave the half file, 8 to 14 the thin file, 15 the back alone, and 16 nothing.
    if (turn <= 7) return Pile::Half;
    if (turn <= 14) return Pile::Thin;
    return turn == 15 ? Pile::Back : Pile::None;
}

TEST_F(GolfTest, SixteenTurnsWalkTheStockDownToNothing) {
    auto& g = openGame<golf>();
    for (int turn = 1; turn <= 16; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        // Turn 1 draws card 36 and leaves nextdraw at 37; turn 16 draws card 51 and leaves it at
        // 52. The picture is read before the click because the click moves it onto the waste.
        const int p = 35 + turn;
        const platform::Picture card = g.cardpic[p].Picture;
        // The first fifteen turns click the deck; the sixteenth must click the back, since the
        // deck is hidden after turn 15.
        click(turn <= 15 ? g.deck : g.cardback);

        EXPECT_EQ(g.Image1.Picture, card);
        EXPECT_EQ(g.cardpic[52].Picture, card);
        EXPECT_EQ(g.table.waste, g.table.deckorder[p]);
        expectFacesShowTheTable(g);
        EXPECT_EQ(g.table.nextdraw, p + 1);
        const Pile pile = pileAfter(turn);
        EXPECT_EQ(g.deck.Visible, pile == Pile::Half || pile == Pile::Thin);
        EXPECT_EQ(g.cardback.Visible, pile == Pile::Back);
        if (pile == Pile::Half) {
            EXPECT_TRUE(showsFile(g.deck, core::stockhalf));
        }
        if (pile == Pile::Thin) {
            EXPECT_TRUE(showsFile(g.deck, core::stockthin));
        }
    }
    EXPECT_EQ(sounds.played().size(), 15u) << "the stock sounds, the single back does not";
}

// The single back lies where the stock picture was, so the last card can be turned.
TEST_F(GolfTest, LastStockCardIsTurnedFromABackInTheStocksPlace) {
    auto& g = openGame<golf>();
    // Fifteen deck clicks leave one card, which only the back can turn.
    for (int turn = 1; turn <= 15; ++turn) click(g.deck);
    ASSERT_TRUE(g.cardback.Visible);
    EXPECT_DOUBLE_EQ(g.cardback.Left, g.deck.Left);
    EXPECT_DOUBLE_EQ(g.cardback.Top, g.deck.Top);
    EXPECT_DOUBLE_EQ(g.cardback.Width, g.deck.Width);
    EXPECT_DOUBLE_EQ(g.cardback.Height, g.deck.Height);
    click(g.cardback);
    EXPECT_EQ(g.table.nextdraw, 52);
    EXPECT_FALSE(g.cardback.Visible);
}

TEST_F(GolfTest, SpentStockTurnsNothing) {
    auto& g = openGame<golf>();
    for (int turn = 1; turn <= 15; ++turn) click(g.deck);
    click(g.cardback);
    const platform::Picture waste = g.Image1.Picture;
    // Clearing the sounds here means only clicks on the spent stock are counted.
    sounds.clear();
    click(g.deck);
    click(g.cardback);
    EXPECT_EQ(g.Image1.Picture, waste);
    EXPECT_EQ(g.table.nextdraw, 52);
    EXPECT_FALSE(g.deck.Visible);
    EXPECT_FALSE(g.cardback.Visible);
    EXPECT_TRUE(sounds.played().empty());
}

TEST_F(GolfTest, StockClicksAreSilentWithTheSoundSwitchedOff) {
    // With yes in this file the game opens with Off checked, and a draw still moves nextdraw from
    // 36 to 37 without a sound.
    platform::writeSetting("\\Data\\golfsound.dat", "yes");
    auto& g = openGame<golf>();
    EXPECT_FALSE(g.onsound.Checked);
    EXPECT_TRUE(g.off.Checked);
    click(g.deck);
    EXPECT_EQ(g.table.nextdraw, 37);
    EXPECT_TRUE(sounds.played().empty());
}

}  // namespace
