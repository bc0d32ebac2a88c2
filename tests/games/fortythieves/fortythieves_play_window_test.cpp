/*
 * Drives the Forty Thieves window through its drag, drop, click and menu events and checks each
 * result twice: in the table model and in the images that mirror it. Each test opens the window on
 * a chosen deal, moves cards as a player would, then compares tags, positions, drag modes,
 * stacking order found by hit tests, foundation pictures and the log of flick sounds. At the end,
 * a simple automatic player plays a seeded deal through the same events until nothing is left to
 * do. Its counts of drops and turns are then checked against the foundations and the sound log.
 */
#include "fortythieves_fixture.h"

#include "games/fortythieves/fortythieves_rules.h"

#include "core/stock.h"
#include "platform/forms/input.h"

#include <string>
#include <vector>

namespace {

namespace ft = fortythievesrules;
using fortythievestest::at;
using fortythievestest::code;
using fortythievestest::second;

// The picture an empty foundation shows; a slot still showing it has taken no card.
constexpr const char* kMaroon = "\\Images\\maroon.bmp";
// The sound log after exactly one accepted turn, tableau drop or foundation drop.
const std::vector<std::string> kOneFlick{"flick.wav"};

// The pointer last moved over a third card, and the drop event is raised on the six with the five
// as its source; the five still lands on the six.
TEST_F(FortyThievesTest, TheDropNamesTheDraggedCardWhateverThePointerPassedLast) {
    auto& w = openWith({{at(1, 4), code("5H")}, {at(2, 4), code("6H")}});
    mouseMove(w.Image1[at(3, 2)]);
    w.Image1[at(2, 4)].raiseDragDrop(w.Image1[at(1, 4)], 0, 0);
    // 102 is the top of column 2, where the six lay.
    EXPECT_EQ(tagOf(w, w.Image1[at(1, 4)]), "102");
    EXPECT_EQ(sounds.played(), kOneFlick);
    expectMirrorsTable(w, false);
}

// Only a card can be dropped: anything else dropped anywhere moves nothing and stays silent, even
// a control whose index is that of a free card (card 1, once column 1 is down to it).
TEST_F(FortyThievesTest, ADropOfAnythingButACardMovesNothing) {
    auto& w = openWith({{at(1, 4), code("AS")}, {at(1, 3), code("2S")}, {at(1, 2), code("3S")},
                        {at(1, 1), code("5H")}, {at(2, 4), code("6H")}});
    // The ace, two and three of spades go up foundation 1, leaving card 1, the five of hearts,
    // alone and free in column 1.
    for (int row : {4, 3, 2}) drag(w.Image1[at(1, row)], w.slot[1]);
    ASSERT_EQ(tagOf(w, w.Image1[1]), "101");
    sounds.clear();
    const ft::FortyThievesTable before = w.table;
    // The stock picture, a placeholder, a foundation and column 1's area as sources; the area's
    // index 1 is the same as that of the free card 1.
    platform::Control* sources[] = {&w.deckpic, &w.blankslot[1], &w.slot[1], &w.Image2[1]};
    platform::Control* targets[] = {&w.Image1[at(2, 4)], &w.Image2[2], &w.blankslot[1], &w.slot[1]};
    for (platform::Control* source : sources)
        for (platform::Control* target : targets) target->raiseDragDrop(*source, 0, 0);
    EXPECT_EQ(w.table, before);
    EXPECT_TRUE(sounds.played().empty());
    // Foundation 2 still shows its empty picture.
    EXPECT_TRUE(showsFile(w.slot[2], kMaroon));
}

TEST_F(FortyThievesTest, ACardGoesOnTheNextHigherCardOfItsSuitWithTheFlick) {
    auto& w = openWith({{at(1, 4), code("5H")}, {at(2, 4), code("6H")}, {at(3, 4), code("6D")}});
    // The six of diamonds is the wrong suit, so this first drop is refused.
    drag(w.Image1[at(1, 4)], w.Image1[at(3, 4)]);
    EXPECT_TRUE(sounds.played().empty()) << "a refused drop is silent";
    EXPECT_EQ(tagOf(w, w.Image1[at(1, 4)]), "101");

    drag(w.Image1[at(1, 4)], w.Image1[at(2, 4)]);
    EXPECT_EQ(sounds.played(), kOneFlick);
    const platform::Image& five = w.Image1[at(1, 4)];
    EXPECT_EQ(tagOf(w, five), "102");
    // A card laid on another lies one row step, 300 twips here, below it and at the same Left.
    EXPECT_DOUBLE_EQ(five.Top, w.Image1[at(2, 4)].Top + 300);
    EXPECT_EQ(five.Left, w.Image1[at(2, 4)].Left);
    EXPECT_TRUE(onTop(w, five));
    // The six is covered now, so it stops dragging.
    EXPECT_EQ(w.Image1[at(2, 4)].DragMode, platform::vbManual);
    // Column 1 is renumbered when its top card leaves: the card below becomes its top, 101, and
    // drags.
    EXPECT_EQ(tagOf(w, w.Image1[at(1, 3)]), "101");
    EXPECT_EQ(w.Image1[at(1, 3)].DragMode, platform::vbAutomatic);
    EXPECT_TRUE(onTop(w, w.Image1[at(1, 3)])) << "column 1's next card shows whole";
    expectMirrorsTable(w);
}

// At 800 x 600 a card placed on a covered card lies 261 twips below it, in front of the card that
// covered it; the target's column goes one step deeper.
TEST_F(FortyThievesTest, ACoveredCardTakesADropOnItsVisibleStrip) {
    setScreen(800, 600);
    auto& w = openWith({{at(9, 4), code("5C")}, {at(10, 2), code("6C")}, {at(4, 4), code("4C")}});
    // The five of clubs comes from column 9 onto the six of clubs, the second card from the bottom
    // of column 10 and covered by two cards.
    dropOnStrip(w.Image1[at(9, 4)], w.Image1[at(10, 2)]);
    EXPECT_EQ(sounds.played(), kOneFlick);
    const platform::Image& five = w.Image1[at(9, 4)];
    // 110 makes the five the new top of column 10.
    EXPECT_EQ(tagOf(w, five), "110");
    // The scale is held as the float 0.87f, so the expected step widens that float rather than
    // using 0.87 as a double.
    EXPECT_DOUBLE_EQ(five.Top, w.Image1[at(10, 2)].Top + 300 * double(0.87f));
    EXPECT_TRUE(onTop(w, five));
    // Column 10's former top card is now one deeper, 210, and covered.
    EXPECT_EQ(tagOf(w, w.Image1[at(10, 4)]), "210");
    EXPECT_EQ(w.Image1[at(10, 4)].DragMode, platform::vbManual);
    // The column's area takes the next card on it.
    drag(w.Image1[at(4, 4)], w.Image2[10], 500, 3000 * 0.87);
    EXPECT_EQ(tagOf(w, w.Image1[at(4, 4)]), "110");
    EXPECT_EQ(tagOf(w, five), "210");
    expectMirrorsTable(w);
}

TEST_F(FortyThievesTest, AnEmptyColumnTakesAnyCardSilentlyAndItsAreaTakesNone) {
    auto& w = openWith({
        {at(1, 1), code("AS")}, {at(1, 2), code("AC")}, {at(1, 3), code("AD")}, {at(1, 4), code("AH")},
        {at(2, 1), second("AS")}, {at(2, 2), second("AC")}, {at(2, 3), second("AD")}, {at(2, 4), second("AH")},
        {at(5, 4), code("KS")}, {41, code("7D")}, {at(6, 4), code("QS")},
    });
    // Row r's aces go to foundations 5 - r and 9 - r, emptying columns 1 and 2 and filling all
    // eight foundations, one flick each.
    for (int r = 4; r >= 1; --r) {
        drag(w.Image1[at(1, r)], w.slot[5 - r]);
        drag(w.Image1[at(2, r)], w.slot[9 - r]);
    }
    EXPECT_EQ(sounds.played().size(), 8u);
    // With their columns empty, the placeholders show in front.
    EXPECT_TRUE(onTop(w, w.blankslot[1]));
    EXPECT_TRUE(onTop(w, w.blankslot[2]));

    // Below its placeholder, an empty column's area refuses.
    drag(w.Image1[at(6, 4)], w.Image2[1], 500, 4000);
    // The queen of spades stays on top of column 6.
    EXPECT_EQ(tagOf(w, w.Image1[at(6, 4)]), "106");

    // The king of spades from column 5 starts column 1.
    drag(w.Image1[at(5, 4)], w.blankslot[1]);
    EXPECT_EQ(tagOf(w, w.Image1[at(5, 4)]), "101");
    EXPECT_EQ(w.Image1[at(5, 4)].Left, w.blankslot[1].Left);
    EXPECT_EQ(w.Image1[at(5, 4)].Top, w.blankslot[1].Top);
    EXPECT_TRUE(onTop(w, w.Image1[at(5, 4)]));
    // Card 41, the waste's seven of diamonds, starts column 2.
    drag(w.Image1[41], w.blankslot[2]);
    EXPECT_EQ(tagOf(w, w.Image1[41]), "102");
    EXPECT_EQ(sounds.played().size(), 8u) << "placeholder drops are silent";

    // The column started afresh builds down like any other.
    drag(w.Image1[at(6, 4)], w.Image1[at(5, 4)]);
    EXPECT_EQ(tagOf(w, w.Image1[at(6, 4)]), "101");
    EXPECT_EQ(sounds.played().size(), 9u);
    expectMirrorsTable(w);
}

TEST_F(FortyThievesTest, FoundationsBuildByRankAloneAndCoverTheirCards) {
    auto& w = openWith({{at(1, 4), code("AS")}, {at(2, 4), second("AS")}, {at(3, 4), code("2H")},
                        {at(4, 4), code("3D")}, {41, code("3C")}});
    // The foundation waits for an ace, so the two of hearts is refused.
    drag(w.Image1[at(3, 4)], w.slot[1]);
    EXPECT_TRUE(sounds.played().empty()) << "a two on an empty foundation is refused";
    EXPECT_TRUE(showsFile(w.slot[1], kMaroon));

    // Ace of spades to foundation 1, the other deck's ace of spades to foundation 2, two of hearts
    // onto foundation 1, then the three of diamonds, refused, onto foundation 2's ace.
    drag(w.Image1[at(1, 4)], w.slot[1]);
    drag(w.Image1[at(2, 4)], w.slot[2]);
    drag(w.Image1[at(3, 4)], w.slot[1]);
    drag(w.Image1[at(4, 4)], w.slot[2]);
    EXPECT_EQ(sounds.played().size(), 3u) << "the three on an ace was refused";
    EXPECT_EQ(w.slot[1].Picture, w.Image1[at(3, 4)].Picture) << "the foundation shows the two of hearts";
    EXPECT_EQ(w.slot[2].Picture, w.Image1[at(2, 4)].Picture);
    // Each card that went up stops dragging and lies behind its foundation.
    for (int k : {at(1, 4), at(2, 4), at(3, 4)}) {
        const platform::Image& card = w.Image1[k];
        EXPECT_EQ(card.DragMode, platform::vbManual) << k;
        EXPECT_FALSE(onTop(w, card)) << "covered by its foundation";
    }
    EXPECT_TRUE(onTop(w, w.slot[1]));
    EXPECT_TRUE(onTop(w, w.slot[2]));

    // The waste's card goes up too, and the waste stays empty until the stock turns.
    drag(w.Image1[41], w.slot[1]);
    EXPECT_EQ(w.table.nextrank[1], 4);
    EXPECT_EQ(w.slot[1].Picture, w.Image1[41].Picture);
    // A hit test inside the card that went up finds the foundation slot in front of it.
    EXPECT_EQ(platform::input::hitTest(w, w.Image1[41].Left + 50, w.Image1[41].Top + 50), &w.slot[1]);
    const ft::Place waste = ft::wasteplace(1);
    // Nothing shows at the waste's place once its only card has gone up.
    EXPECT_EQ(platform::input::hitTest(w, waste.Left + 500, waste.Top + 500), nullptr) << "the bare table";
    // The turn brings card 42 onto the waste as its top, 4001.
    turn(w);
    EXPECT_TRUE(onTop(w, w.Image1[42]));
    EXPECT_EQ(tagOf(w, w.Image1[42]), "4001");
    expectMirrorsTable(w);
}

// However many cards are turned and moved afterwards, a foundation's cards stay under it, keep
// their tags and never drag again.
TEST_F(FortyThievesTest, AFoundationCardNeverComesBackIntoPlay) {
    auto& w = openWith({{41, code("AH")}, {at(1, 4), code("AS")}, {at(1, 3), code("5D")}, {at(2, 4), code("4D")},
                        {at(3, 4), code("3D")}, {at(4, 4), second("4D")}});
    drag(w.Image1[41], w.slot[8]);
    drag(w.Image1[at(1, 4)], w.slot[7]);
    const std::string wasteAceTag = tagOf(w, w.Image1[41]);
    const std::string columnAceTag = tagOf(w, w.Image1[at(1, 4)]);
    // Twenty flicks from the turns, added to the two from the foundation drops.
    turn(w, 20);
    // The four of diamonds goes on the five of diamonds, column 1's top now; the three of diamonds
    // follows onto it, then moves on to the other deck's four of diamonds in column 4.
    drag(w.Image1[at(2, 4)], w.Image1[at(1, 3)]);
    drag(w.Image1[at(3, 4)], w.Image1[at(2, 4)]);
    drag(w.Image1[at(3, 4)], w.Image1[at(4, 4)]);
    // 2 foundation drops, 20 turns and 3 tableau drops make 25 flicks.
    EXPECT_EQ(sounds.played().size(), 25u);
    for (const auto& [k, tag] : {std::pair{41, wasteAceTag}, std::pair{at(1, 4), columnAceTag}}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tagOf(w, w.Image1[k]), tag);
        EXPECT_EQ(w.Image1[k].DragMode, platform::vbManual);
        EXPECT_FALSE(onTop(w, w.Image1[k]));
    }
    EXPECT_TRUE(onTop(w, w.slot[8]));
    EXPECT_TRUE(onTop(w, w.slot[7]));
    // The five of diamonds lies under the four of diamonds, which is column 1's top again once the
    // three has left.
    EXPECT_EQ(tagOf(w, w.Image1[at(1, 3)]), "201");
    EXPECT_EQ(tagOf(w, w.Image1[at(2, 4)]), "101");
}

TEST_F(FortyThievesTest, TheStockTurnsOnceThinningOutAndIsGone) {
    auto& w = openGame<fortythieves>();
    // 63 stock cards, cards 42 to 104, lie beyond the 40 tableau cards and the waste's card 41.
    turn(w);
    EXPECT_EQ(sounds.played(), kOneFlick);
    EXPECT_EQ(tagOf(w, w.Image1[42]), "4001");
    EXPECT_EQ(tagOf(w, w.Image1[41]), "4002");
    EXPECT_TRUE(onTop(w, w.Image1[42]));
    // The picture is read once so that later ones can be compared with it.
    const platform::Picture full = w.deckpic.Picture.get();
    turn(w, 31);
    EXPECT_EQ(w.deckpic.Picture, full) << "the full pile is kept, not loaded again, down to 31 cards";
    turn(w);
    EXPECT_TRUE(showsFile(w.deckpic, core::stockhalf)) << "after the 33rd turn";
    turn(w, 22);
    EXPECT_TRUE(showsFile(w.deckpic, core::stockhalf));
    turn(w);
    EXPECT_TRUE(showsFile(w.deckpic, core::stockthin)) << "after the 56th turn";
    turn(w, 6);
    EXPECT_TRUE(w.deckpic.Visible);
    turn(w);
    EXPECT_FALSE(w.deckpic.Visible) << "after the 63rd turn";
    EXPECT_EQ(w.table.stockleft, 0);
    EXPECT_EQ(sounds.played().size(), 63u);
    click(w.deckpic);
    EXPECT_EQ(sounds.played().size(), 63u) << "a hidden stock takes no click";
    // The last card turned, card 104, lies on top of the waste.
    EXPECT_TRUE(onTop(w, w.Image1[104]));
    expectMirrorsTable(w);
}

TEST_F(FortyThievesTest, NewGameAfterFoundationsAndAnEmptyStockDealsAFreshTable) {
    auto& w = openWith({{at(1, 4), code("AS")}, {at(2, 4), code("AC")}, {41, code("AD")}});
    drag(w.Image1[at(1, 4)], w.slot[1]);
    drag(w.Image1[at(2, 4)], w.slot[2]);
    drag(w.Image1[41], w.slot[3]);
    turn(w, 63);
    ASSERT_FALSE(w.deckpic.Visible);
    // The deck order before New Game, to show that it shuffles again.
    const auto before = w.table.deckorder;

    chooseMenu(w.newgame);
    EXPECT_NE(w.table.deckorder, before) << "a new shuffle";
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(showsFile(w.slot[k], kMaroon)) << k;
        EXPECT_EQ(w.table.nextrank[k], 1);
    }
    for (int k = 1; k <= 104; ++k) EXPECT_FALSE(w.table.card[k].onfoundation) << k;
    EXPECT_TRUE(w.deckpic.Visible);
    EXPECT_TRUE(w.deckpic.Enabled);
    EXPECT_TRUE(showsFile(w.deckpic, core::stockfull));
    EXPECT_EQ(w.table.stockleft, 63);
    std::set<int> free;
    // Cards 31 to 40 are row 4, the column tops, and card 41 is the waste's card.
    for (int k = 31; k <= 41; ++k) free.insert(k);
    EXPECT_EQ(draggable(w), free);
    for (int k = 31; k <= 41; ++k) EXPECT_TRUE(onTop(w, w.Image1[k])) << k;
    expectMirrorsTable(w);
    // A new ace starts any foundation again.
    for (int k = 31; k <= 41; ++k)
        if (w.table.card[k].cardrank == 1) {
            drag(w.Image1[k], w.slot[1]);
            EXPECT_EQ(w.table.nextrank[1], 2);
            break;
        }
}

// Public wrappers over the fixture's drag and stock click, so that SimplePlayer can make its moves
// through the window.
class FortyThievesGame : public FortyThievesTest {
public:
    void dragCard(platform::Control& source, platform::Control& target) { drag(source, target); }
    void clickStock(fortythieves& w) { turn(w); }
};

// The longest column a game can build: a king dealt on top and the twelve cards below it, its top
// card as deep as a card can lie. The window grows downward as the column grows, into the room its
// opening left below it, so that the top card stays whole in sight and nothing moves from under the
// pointer; at 640 x 480 the design's height already holds it.
TEST_F(FortyThievesTest, ALongColumnGrowsTheWindowToKeepItsTopCardInSight) {
    const struct {
        int width;
        int height;
        bool grows;
    } cases[] = {{1024, 768, true}, {800, 600, true}, {640, 480, false}};
    const char* hearts[] = {"QH", "JH", "10H", "9H", "8H", "7H", "6H", "5H", "4H", "3H", "2H", "AH"};
    // The king of hearts on top of column 1, the two of clubs on the waste, and the hearts from
    // queen to ace as cards 42 to 53, the first twelve the stock turns.
    std::map<int, int> deal{{at(1, 4), code("KH")}, {41, code("2C")}};
    for (int i = 0; i < 12; ++i) deal[42 + i] = code(hearts[i]);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setScreen(c.width, c.height);
        auto& w = openWith(deal);
        const double designHeight = w.Height;
        const double designWidth = w.Width;
        const double openedLeft = w.Left, openedTop = w.Top;
        int on = at(1, 4);
        // Each turn brings card k to the waste, which then goes on the card laid just before it.
        for (int k = 42; k <= 53; ++k) {
            turn(w);
            drag(w.Image1[k], w.Image1[on]);
            on = k;
            const platform::Image& top = w.Image1[k];
            EXPECT_EQ(tagOf(w, top), "101");
            // The new top card's bottom edge stays inside the window's inner height.
            EXPECT_LE(top.Top + top.Height, w.ScaleHeight()) << k;
            EXPECT_EQ(w.Left, openedLeft) << k;
            EXPECT_EQ(w.Top, openedTop) << k;
            // The screen height, in twips at 15 per pixel, must hold the window's bottom and 30
            // pixels more.
            EXPECT_LE(w.Top + w.Height + 30 * 15, c.height * 15) << "whole on the screen, a title bar included";
        }
        // Column 1 ends with 16 cards: four dealt and twelve hearts.
        EXPECT_EQ(ft::columncards(w.table, 1).size(), 16u);
        EXPECT_NEAR(w.Image1[53].Top, ft::deepesttop(w.table), 0.01);
        EXPECT_EQ(w.Height > designHeight, c.grows);
        EXPECT_EQ(w.Width, designWidth);
        // The window is unloaded and pending events settle before the next case opens a fresh
        // window.
        w.Unload();
        settle();
    }
}

// A simple player: foundations first, then a free card onto the next higher card of its suit
// (never one that already lies on such a card), then the waste's card into an empty column, then
// the stock. Every move goes through the window's drag and click.
class SimplePlayer {
public:
    SimplePlayer(FortyThievesGame& test, fortythieves& w) : test_(test), w_(w) {}

    int foundationDrops = 0, tableauDrops = 0, placeholderDrops = 0, turns = 0;

    // Tries the four kinds of move in this order and makes only the first that applies; false once
    // none applies, which ends the game loop.
    bool move() { return tofoundation() || ontableau() || intoemptycolumn() || turn(); }

    // The cards the rules let move, in ascending index order.
    std::vector<int> freecards() const {
        std::vector<int> cards;
        for (int k = 1; k <= ft::kCards; ++k)
            if (ft::movable(w_.table, k)) cards.push_back(k);
        return cards;
    }

private:
    // The first free card whose rank is a foundation's next rank goes to the lowest numbered such
    // foundation.
    bool tofoundation() {
        for (int d : freecards())
            for (int f = 1; f <= ft::kFoundations; ++f)
                if (w_.table.card[d].cardrank == w_.table.nextrank[f]) {
                    test_.dragCard(w_.Image1[d], w_.slot[f]);
                    ++foundationDrops;
                    return true;
                }
        return false;
    }

    bool fits(int d, int target) const {
        const ft::Card& a = w_.table.card[d];
        const ft::Card& b = w_.table.card[target];
        // True when card d is of target's suit and exactly one rank lower.
        return a.cardsuit == b.cardsuit && a.cardrank + 1 == b.cardrank;
    }

    bool ontableau() {
        for (int d : freecards()) {
            // A column card is skipped when the card just below it, second from the end of its
            // column's list, already takes it; the waste's card is never skipped this way.
            if (w_.table.card[d].tag != ft::kTopOfWaste) {
                const std::vector<int> column = ft::columncards(w_.table, ft::columnof(w_.table.card[d].tag));
                if (column.size() >= 2 && fits(d, column[column.size() - 2])) continue;
            }
            for (int c = 1; c <= ft::kColumns; ++c) {
                const int top = ft::topcard(w_.table, c);
                // Skipped: empty columns, the card's own column top, misfits and columns of 19 or
                // more, which refuse another card.
                if (top == 0 || top == d || !fits(d, top) || ft::columncards(w_.table, c).size() >= 19) continue;
                test_.dragCard(w_.Image1[d], w_.Image1[top]);
                ++tableauDrops;
                return true;
            }
        }
        return false;
    }

    bool intoemptycolumn() {
        // wastetop can still name a card that has left, so its tag and foundation mark are checked
        // before it is used.
        const int waste = w_.table.wastetop;
        if (w_.table.card[waste].tag != ft::kTopOfWaste || w_.table.card[waste].onfoundation) return false;
        for (int c = 1; c <= ft::kColumns; ++c)
            if (ft::topcard(w_.table, c) == 0) {
                // The waste's card goes to the lowest numbered empty column, onto its placeholder.
                test_.dragCard(w_.Image1[waste], w_.blankslot[c]);
                ++placeholderDrops;
                return true;
            }
        return false;
    }

    bool turn() {
        // An empty stock ends the player's last kind of move.
        if (w_.table.stockleft == 0) return false;
        test_.clickStock(w_);
        ++turns;
        return true;
    }

    FortyThievesGame& test_;
    fortythieves& w_;
};

TEST_F(FortyThievesGame, ASeededDealIsPlayedUntilTheStockIsOutAndNoMoveIsLeft) {
    auto& w = openGame<fortythieves>();
    SimplePlayer player(*this, w);
    int moves = 0;
    while (moves < 1000 && !HasFailure() && player.move()) ++moves;
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(w.table.stockleft, 0);
    EXPECT_FALSE(w.deckpic.Visible);
    // 63 turns empty the whole stock.
    EXPECT_EQ(player.turns, 63);
    // No free card fits a foundation.
    for (int d : player.freecards())
        for (int f = 1; f <= ft::kFoundations; ++f) EXPECT_NE(w.table.card[d].cardrank, w.table.nextrank[f]);
    int built = 0;
    for (int f = 1; f <= ft::kFoundations; ++f) {
        // A foundation whose next rank is n holds n - 1 cards.
        built += w.table.nextrank[f] - 1;
        if (w.table.nextrank[f] > 1) {
            // A foundation that has taken a card shows the picture of its top card.
            EXPECT_EQ(w.slot[f].Picture, w.Image1[w.table.slotcard[f]].Picture);
        }
    }
    EXPECT_EQ(built, player.foundationDrops);
    EXPECT_GT(player.foundationDrops, 20);
    EXPECT_GT(player.tableauDrops, 10);
    EXPECT_GT(player.placeholderDrops, 0);
    // Placeholder drops are silent, so they take no part in the count.
    EXPECT_EQ(sounds.played().size(), std::size_t(player.turns + player.foundationDrops + player.tableauDrops))
        << "the flick on turns, tableau and foundation drops only";
    expectMirrorsTable(w);
}

}  // namespace
