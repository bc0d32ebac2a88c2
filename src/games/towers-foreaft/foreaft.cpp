/*
 * Runs the Fore and Aft window. It lays out the cells, the grid and the marbles at design size,
 * scales them once on load, and keeps the marbles' pictures in step with `board`. A click asks the
 * rules whether the clicked marble may move. If it may, the pieces are disabled and one of two
 * timers moves the marble a step per tick towards the empty cell. Only when a step reaches the
 * rest does the board record the move; the pieces are then enabled again and the win test runs.
 * The backwards rule is read from its setting file at each new game and rewritten by the Settings
 * menu.
 */
#include "games/towers-foreaft/foreaft.h"

#include "art/towers_foreaft.h"
#include "common/locks.h"
#include "common/question.h"
#include "common/scaling.h"
#include "common/settings.h"
#include "core/numbers.h"

#include <string>

using namespace platform;
using foreaftrules::MoveKind;

namespace {

// The setting file whose text decides the backwards rule. It is read at every new game and written
// by the Settings menu.
constexpr const char* kBackwards = "\\backwards.dat";
// The blank picture every cell gets at a new game.
constexpr const char* kWhite = "\\Images\\white.bmp";
// Where the design puts the client area: the window is not centred.
constexpr double kClientLeft = 4290;
constexpr double kClientTop = 2055;

// One grid line's two end points, in design twips.
struct GridLine {
    double x1, y1, x2, y2;
};
// Along the cells' edges: the columns, then the rows.
constexpr GridLine kGrid[] = {
    {600, 480, 600, 2640},    {1320, 480, 1320, 2640},  {2040, 480, 2040, 4080},  {2760, 480, 2760, 4080},
    {3480, 1920, 3480, 4080}, {4200, 1920, 4200, 4080}, {600, 480, 2760, 480},    {600, 1200, 2760, 1200},
    {600, 1920, 4200, 1920},  {600, 2640, 4200, 2640},  {2040, 3360, 4200, 3360}, {2040, 4080, 4200, 4080},
};

}  // namespace

foreaft::foreaft() : GameWindow("foreaft", "foreaft") {
    help.Visible = false;
    design();
    on(picture2.Click, &foreaft::picture2_Click);
    on(Timer1.Tick, &foreaft::Timer1_Timer);
    on(Timer2.Tick, &foreaft::Timer2_Timer);
    on(new_.Click, &foreaft::new_Click);
    on(backwordsmoves.Click, &foreaft::backwordsmoves_Click);
    on(nobackwardsmoves.Click, &foreaft::nobackwardsmoves_Click);
}

void foreaft::design() {
    Caption = "Fore and Aft";
    BackColor = vbBlack;
    MousePointer = vbCustom;
    setClientSize(4725, 4575);
    // `side` is the width of one side border: half the difference between the window's outer width
    // and its client width. The top's extra is the outer height less the client height and the
    // bottom border.
    const double side = (Width - ScaleWidth()) / 2;
    // Moving the window by these amounts puts the client area's corner at kClientLeft, kClientTop.
    Move(kClientLeft - side, kClientTop - (Height - ScaleHeight() - side));
    for (auto& [c, cell] : Picture1) {
        cell->Stretch = true;
        cell->Move(foreaftrules::cellLeft(c), foreaftrules::cellTop(c), foreaftrules::kCellSize, foreaftrules::kCellSize);
    }
    for (auto& [i, line] : Line1) {
        // Line indexes start at 1 and the table at 0.
        const GridLine& g = kGrid[i - 1];
        line->X1 = g.x1;
        line->Y1 = g.y1;
        line->X2 = g.x2;
        line->Y2 = g.y2;
        line->BorderColor = RGB(64, 64, 64);
        line->BorderWidth = 2;
    }
    // Pieces start at the origin at design size; rest places each one on its cell at every new
    // game.
    for (auto& [p, piece] : picture2) piece->Move(0, 0, foreaftrules::kPieceSize, foreaftrules::kPieceSize);
    Image2.Picture = platform::Picture(art::foreAftMarble(true));
    Image3.Picture = platform::Picture(art::foreAftMarble(false));
    // The two marbles serve only as picture sources, so they stay hidden.
    for (Image* marble : {&Image2, &Image3}) {
        marble->Move(3480, 720);
        marble->Visible = false;
    }
}

void foreaft::Form_Load() {
    // The scale is either 0.78 or 1, and every control below is scaled once by it.
    scale = common::setscale(*this, {0.78f, 1.0f}).scale;
    common::scaleit(Image2, scale);
    common::scaleit(Image3, scale);
    common::scaleit(*this, scale);
    for (auto& [c, cell] : Picture1) common::scaleit(*cell, scale);
    for (auto& [i, line] : Line1) {
        // Lines have no size to scale, so each end point is multiplied in turn.
        line->X1 = line->X1 * double(scale);
        line->X2 = line->X2 * double(scale);
        line->Y1 = line->Y1 * double(scale);
        line->Y2 = line->Y2 * double(scale);
    }
    for (auto& [p, piece] : picture2) {
        // Stretch makes the marble picture fill the piece's scaled size.
        piece->Stretch = true;
        common::scaleit(*piece, scale);
    }
    // The first game starts after scaling, so rest places the pieces on the scaled cells.
    new_Click();
}

// The main window is locked only once the board is the active window.
void foreaft::Form_Activate() { common::lockowner(*this); }

void foreaft::Form_Unload(int&) { common::releaseowner(*this); }

// A new game drops a running move first, so the new board starts clean.
void foreaft::startup() {
    // Both timers stop and the pieces are enabled again, because a move that was running left them
    // disabled.
    Timer1.Enabled = false;
    Timer2.Enabled = false;
    enablepieces(true);
    std::string text;
    // The rule is read afresh, so a change to the file takes effect at the next game.
    common::readsetting(text, kBackwards);
    takebackwards(text);
    foreaftrules::startup(board);
    for (auto& [c, cell] : Picture1) cell->Picture = LoadPicture(kWhite);
    for (auto& [p, piece] : picture2) {
        piece->Picture = foreaftrules::green(p) ? Image2.Picture.get() : Image3.Picture.get();
        // Each piece is brought in front of the cells.
        piece->ZOrder(0);
        rest(p);
    }
}

void foreaft::rest(int p) {
    // A piece's rest is its cell's scaled corner plus the scaled rest offset.
    const Image& cell = Picture1[board.piecepos[p]];
    picture2[p].Left = cell.Left + core::scaled(foreaftrules::kRestLeft, scale);
    picture2[p].Top = cell.Top + core::scaled(foreaftrules::kRestTop, scale);
}

// The setting file's text as the board's rule, and the tick telling the rule in force.
void foreaft::takebackwards(std::string_view text) {
    board.backwards = foreaftrules::allowsbackwards(text);
    backwordsmoves.Checked = board.backwards;
    nobackwardsmoves.Checked = !board.backwards;
}

void foreaft::enablepieces(bool enabled) {
    for (auto& [p, piece] : picture2) piece->Enabled = enabled;
}

void foreaft::linesfront() {
    for (auto& [i, line] : Line1) line->ZOrder(0);
}

void foreaft::picture2_Click(int Index) {
    // click records the piece as clicked even when the move is refused.
    const MoveKind kind = foreaftrules::click(board, Index);
    if (kind != MoveKind::None) {
        playsound("squirt.wav");
        // The pieces stay disabled until the move ends, so no second click can start a move while
        // one is running.
        enablepieces(false);
        (kind == MoveKind::Vertical ? Timer1 : Timer2).Enabled = true;
    }
    // The grid is brought back over the pieces, which may have been brought forward.
    linesfront();
}

// One step of the moving piece towards its rest on the empty cell; a step to the left is 40 twips
// at every scale. The piece keeps the place of its last step, which may lie a little past the rest.
void foreaft::move(Timer& timer, bool vertical) {
    const int p = board.clicked;
    Image& piece = picture2[p];
    // Each tick brings the moving piece in front of the other pieces and the cells.
    piece.ZOrder(0);
    const Image& target = Picture1[board.emptycell];
    const double forward = core::scaled(foreaftrules::kStepTwips, scale);
    foreaftrules::Step s{};
    if (vertical) {
        // Moves up and moves down both step by the scaled amount.
        s = foreaftrules::step(piece.Top, target.Top + core::scaled(foreaftrules::kRestTop, scale), forward, forward);
        piece.Top = s.position;
    } else {
        s = foreaftrules::step(piece.Left, target.Left + core::scaled(foreaftrules::kRestLeft, scale), forward,
                               foreaftrules::kStepTwips);
        piece.Left = s.position;
    }
    // While the piece has not reached its rest, the timer keeps firing for the next step.
    if (!s.ended) return;
    timer.Enabled = false;
    // The board changes only now: the piece takes the empty cell, and its old cell becomes the
    // empty one.
    foreaftrules::finishmove(board, p);
    linesfront();
    enablepieces(true);
    // The win test follows every finished move.
    check();
}

void foreaft::Timer1_Timer() { move(Timer1, true); }

void foreaft::Timer2_Timer() { move(Timer2, false); }

void foreaft::check() {
    // The question is asked only after a win; a No leaves the finished board as it is.
    if (foreaftrules::won(board) && common::playagain("You Win! Play again?")) startup();
}

void foreaft::new_Click() { startup(); }

// The rule follows what the file reads back.
void foreaft::backwordsmoves_Click() { takebackwards(common::storesetting("YES", kBackwards)); }

// Storing "NO" turns backward moves off.
void foreaft::nobackwardsmoves_Click() { takebackwards(common::storesetting("NO", kBackwards)); }

std::vector<const Control*> foreaft::watched() const {
    // Only the board's cells are watched, not the pieces.
    return controlsOf({}, Picture1);
}
