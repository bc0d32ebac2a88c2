/*
 * Helpers behind the small-solitaire window tests. Each fixture opens its game window through
 * openGame, then replaces the shuffle with a known deal, so a test starts from a fixed table. look
 * flattens every control of the given image arrays into one list of picture, place, size,
 * visibility, drag mode and enabled state, so two window states can be compared with a single
 * equality. The Calculation helpers drive the stock and the first waste pile by clicks and drags,
 * reading the table after each step to choose the next target. The Interlock helpers read which
 * cell each card image lies on and check that against the table's cell records.
 */
#include "solitaire_fixture.h"

#include "games/smallsolitaires/calculation_rules.h"

#include "core/cards.h"
#include "platform/forms/input.h"

namespace solitairetest {

std::string describe(const Screen& screen) {
    return std::to_string(screen.width) + " x " + std::to_string(screen.height);
}

// Arrays are read in the order given, and each one in its own iteration order, so two Looks are
// equal only when they are built from the same arrays in the same order.
Look look(std::initializer_list<const platform::ControlArray<platform::Image>*> arrays) {
    Look l;
    for (const auto* array : arrays)
        for (const auto& [i, c] : *array)
            l.controls.emplace_back(c->Picture.get(), c->Left.get(), c->Top.get(), c->Width.get(), c->Height.get(),
                                    c->Visible.get(), c->DragMode.get(), c->Enabled.get());
    return l;
}

}  // namespace solitairetest

calculation& CalculationTest::openWith(const solitairetest::Order& order) {
    calculation& c = openGame<calculation>();
    c.dealKnown(order);
    return c;
}

int CalculationTest::turn(calculation& c) {
    click(c.deckpic);
    // table.turned counts the cards turned so far, and the shift maps that count to the image
    // index of the card just turned: if turned is 1 after the first click, the result is
    // kFirstStock.
    return c.table.turned + calculationrules::kFirstStock - 1;
}

int CalculationTest::turnOntoFirstPile(calculation& c) {
    const int d = turn(c);
    // An empty pile has no top card image to drop on, so the drag targets the pile's slot in
    // Image2; otherwise it targets the top card, passing 300, 60 to drag.
    if (c.table.pilecount[1] == 0)
        drag(c.Image1[d], c.Image2[1]);
    else
        drag(c.Image1[d], c.Image1[calculationrules::piletop(c.table, 1)], 300, 60);
    return d;
}

solitairetest::Look CalculationTest::look(const calculation& c) const {
    solitairetest::Look l = solitairetest::look({&c.Image1, &c.Image2, &c.Image3});
    // The stock image is not in the arrays, so it is appended last, with drag mode 0 and enabled
    // true written in place of its own values.
    l.controls.emplace_back(c.deckpic.Picture.get(), c.deckpic.Left.get(), c.deckpic.Top.get(), c.deckpic.Width.get(),
                            c.deckpic.Height.get(), c.deckpic.Visible.get(), 0, true);
    return l;
}

nestor& NestorTest::openWith(const solitairetest::Order& order) {
    nestor& n = openGame<nestor>();
    n.dealKnown(order);
    return n;
}

interlockpuzzle& InterlockTest::openWith(int blank, const std::array<std::int16_t, 8>& faces) {
    interlockpuzzle& w = openGame<interlockpuzzle>();
    w.dealKnown(blank, faces);
    return w;
}

int InterlockTest::cardOn(const interlockpuzzle& w, int cell) {
    // Scans card images 1 to 8 for the one whose tag names the cell; the blank cell matches none
    // of them, so the result is 0.
    for (int k = 1; k <= 8; ++k)
        if (w.table.tag[k] == cell) return k;
    return 0;
}

void InterlockTest::expectCardsOnTheirCells(interlockpuzzle& w) {
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("card image " + std::to_string(k));
        const platform::Image& card = w.Image1[k];
        const int cell = w.table.tag[k];
        // The cell the image's tag names must equal the cell recorded for the card code it carries
        // through deckorder.
        EXPECT_EQ(w.table.cardcell[w.table.deckorder[k]], cell);
        EXPECT_EQ(card.Left, w.Image2[cell].Left);
        EXPECT_EQ(card.Top, w.Image2[cell].Top);
        EXPECT_TRUE(showsFile(card, core::facefile(w.table.deckorder[k])));
        // Hit-testing the card's centre must return the card itself, so no other control covers
        // it.
        EXPECT_EQ(platform::input::hitTest(w, card.Left + card.Width / 2, card.Top + card.Height / 2), &card);
    }
    const platform::Image& blank = w.Image2[w.table.blankcell];
    // The blank cell's slot must be topmost at its centre, so no card lies over it.
    EXPECT_EQ(platform::input::hitTest(w, blank.Left + blank.Width / 2, blank.Top + blank.Height / 2), &blank);
    // Every cell slot keeps the dark red picture, whether a card covers it or not.
    for (const auto& [c, cell] : w.Image2) EXPECT_TRUE(showsFile(*cell, "\\Images\\darkred.bmp")) << "cell " << c;
}
