#include "shell/draw_ahead.h"

#include "art/backgammon_geometry.h"
#include "art/backgammon_pictures.h"
#include "art/card_face.h"
#include "art/chooser.h"
#include "art/color_pads.h"
#include "art/deck.h"
#include "art/dice.h"
#include "art/euchre_pictures.h"
#include "art/sea_war.h"
#include "art/suit.h"
#include "art/towers_foreaft.h"
#include "common/scaling.h"
#include "core/cards.h"
#include "core/stock.h"
#include "games/accordion/accordion.h"
#include "games/fortythieves/fortythieves.h"
#include "games/golf/golf.h"
#include "games/seawar/seawar.h"
#include "games/smallsolitaires/calculation.h"
#include "games/smallsolitaires/calculation_rules.h"
#include "games/tictactoe-hangman/hangman.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/forms/when_shown.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace shell {
namespace {

// Backgammon's cube doubles up to 64.
constexpr int kCubeFaces = 7;

// The face files of one block of thirteen codes (1 for the first).
void readFacesAhead(int block) {
    for (int code = 13 * (block - 1) + 1; code <= 13 * block; ++code) platform::readAheadPicture(core::facefile(code));
}

// The board Backgammon's window loads on this screen: maximized, it takes the screen's choice.
void readBoardAhead() {
    platform::readAheadPicture(art::backgammonBoardFile(common::screenchoice(art::bgboard::kFactors).scale));
}

// Golf's faces of a suit at the size its table shows them, drawn as the faces of small cards are
// (with their index kept whole): it took two thirds of Golf's first opening, 8 million instructions.
void drawGolfFacesAhead(art::Suit suit) {
    const QSize size = golf::tableCardPixels();
    for (int rank = 1; rank <= 13; ++rank) platform::stretched(platform::Picture(art::cardFace(suit, rank)), size);
}

// Writes the printable characters in a font at a size, plain or bold, as the games' labels, buttons
// and the chooser's list are written: the font is loaded and its glyphs drawn before a window first
// writes in it. Loading one took 2.2 million instructions of the first opening of the chooser,
// Spades, Hearts, Euchre, Hangman and Color Memorization each. Qt keeps a glyph apart for each
// quarter pixel it may start at, so each line is written at all four.
void writeAhead(const QFont& font) {
    QImage page(480, 64, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setFont(font);
    // A line at a time, each within the page.
    for (char16_t first = u' '; first < u'\x7f'; first += 16) {
        QString line;
        for (char16_t c = first; c < first + 16 && c < u'\x7f'; ++c) line += QChar(c);
        for (double quarter = 0; quarter < 1; quarter += 0.25) painter.drawText(QPointF(quarter, 48), line);
    }
}

void writeAhead(const char* name, double points, bool bold) {
    platform::FontSpec font(nullptr);
    font.Name = name;
    font.Size = points;
    font.Bold = bold;
    writeAhead(font.toQFont());
}

using Steps = std::span<const std::function<void()>>;

// Each step is one suit of faces, one window's pictures or one size of writing, a few milliseconds
// at most.
const std::array<std::function<void()>, 24> kDrawing{
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[0], rank); },
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[1], rank); },
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[2], rank); },
    [] { for (int rank = 1; rank <= 13; ++rank) art::cardFace(art::kSuits[3], rank); },
    // Golf deals from the first design whatever deck the user chose.
    [] { for (art::DeckPicture picture : art::kDeckPictures) art::deckPicture(1, picture); },
    [] {
        art::hanoiPeg();
        for (int disc = 1; disc <= art::kHanoiDiscs; ++disc) art::hanoiDisc(disc);
    },
    [] {
        for (int k = 0; k < kCubeFaces; ++k) art::cubeFace(1 << k);
        for (int value = 1; value <= 6; ++value) art::dieFace(value, art::kBackgammonDiePixels);
    },
    [] { for (int number = 1; number <= 3; ++number) art::treeIcon(number); },
    // As pictures: the pads are drawn in 24 bits, and made once into the form pictures hold.
    [] {
        for (int pad = 1; pad <= 4; ++pad)
            for (bool lit : {false, true}) static_cast<void>(platform::Picture(art::colorPad(pad, lit)));
    },
    [] {
        for (art::ShipView view : {art::ShipView::Dock, art::ShipView::Side, art::ShipView::Up}) art::seaShip(view);
        for (bool hit : {false, true}) art::seaPeg(hit);
    },
    [] {
        for (art::Suit suit : art::kSuits) art::suitButton(suit);
        art::dealerMarker();
    },
    // The sizes the games' designs give their writing, and the controls' own font.
    [] { writeAhead("Verdana", 8.25, false); },
    [] { writeAhead("Verdana", 8.25, true); },
    [] { writeAhead("Verdana", 9.75, false); },
    [] { writeAhead("Verdana", 9.75, true); },
    [] { writeAhead("Verdana", 11.25, false); },
    [] { writeAhead("Verdana", 11.25, true); },
    [] { writeAhead("Verdana", 12, false); },
    [] { writeAhead("Verdana", 12, true); },
    [] { writeAhead("Verdana", 18, false); },
    [] { writeAhead("Verdana", 18, true); },
    [] { writeAhead("MS Sans Serif", 8.25, false); },
    [] { writeAhead("MS Sans Serif", 8.25, true); },
    // The menus' and lists' font.
    [] { writeAhead(QApplication::font()); },
};

// The full stock pile at the sizes Accordion, Forty Thieves and Calculation show it on this screen,
// and Calculation's four starters at its foundations' size: stretching them took 0.7 million
// instructions of each of those first openings, and 2.1 million more of Calculation's.
void stretchSolitairesAhead() {
    platform::readAheadPicture(core::stockfull,
                               {Accordian::stockPixels(), fortythieves::stockPixels(), calculation::stockPixels()});
    for (const std::int16_t starter : calculationrules::kStarters)
        platform::readAheadPicture(core::facefile(starter), {calculation::foundationPixels()});
}

// One suit of face files a step, then the two backs, then the board, then the few files Hangman and
// Sea War read as they first show (decoding them took half a millisecond of each first opening), then
// Golf's faces at its size, a suit a step, and its stock, then the solitaires' stock pile and starters.
const std::array<std::function<void()>, 13> kReading{
    [] { readFacesAhead(1); },
    [] { readFacesAhead(2); },
    [] { readFacesAhead(3); },
    [] { readFacesAhead(4); },
    // Stretched to the face's size, upright and sideways, as the card games deal them (scaling them
    // took 0.9 million instructions of the first opening of Spades, Hearts, Crazy 8s and Gin Rummy).
    [] {
        platform::readAheadPicture(core::backfile, {art::kFaceSize});
        platform::readAheadPicture(core::sidebackfile, {art::kFaceSize.transposed()});
    },
    readBoardAhead,
    [] {
        for (const std::string& file : hangman::picturesAtFirstSight()) platform::readAheadPicture(file);
        platform::readAheadPicture(seawar::kWaterFile);
    },
    [] { drawGolfFacesAhead(art::kSuits[0]); },
    [] { drawGolfFacesAhead(art::kSuits[1]); },
    [] { drawGolfFacesAhead(art::kSuits[2]); },
    [] { drawGolfFacesAhead(art::kSuits[3]); },
    // The stock Golf deals from, as it shows it (stretching it took 0.7 million instructions of
    // Golf's first opening).
    [] { platform::readAheadPicture(core::stockhalf, {golf::deckPixels()}); },
    stretchSolitairesAhead,
};

// The first step once the window has painted, each next one a turn of the event loop later.
void runFrom(platform::Form& form, Steps steps, std::size_t step) {
    if (step >= steps.size()) return;
    const auto next = [&form, steps, step] {
        steps[step]();
        runFrom(form, steps, step + 1);
    };
    if (step == 0)
        platform::whenPainted(form, next);
    else
        platform::whenShown(form, next);
}

}  // namespace

void drawAhead(platform::Form& main) { runFrom(main, kDrawing, 0); }

void readAhead(platform::Form& chooser) { runFrom(chooser, kReading, 0); }

}  // namespace shell
