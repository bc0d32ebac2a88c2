/*
 * Runs the Towers of Hanoi window for n discs. The constructor lays out the pegs and discs at
 * design size from towersrules::design(n), and Form_Load scales them once and gives them their
 * pictures. Discs are moved by drag and drop: only discs the rules call draggable can be picked
 * up, and a drop on a peg asks the rules to make the move. An accepted move puts the disc on that
 * peg's top slot. `table` holds the peg each disc is on and the number of discs on each peg.
 */
#include "games/towers-foreaft/towers.h"

#include "art/towers_foreaft.h"
#include "common/locks.h"
#include "common/question.h"
#include "common/scaling.h"

using namespace platform;

namespace {

// One of the two scales offered to setscale, beside full size.
constexpr float kSmallScale = 0.78f;
// What the small screen adds to the scaled window, unscaled.
constexpr double kSmallExtraWidth = 800;
constexpr double kSmallExtraHeight = 200;

}  // namespace

towers::towers(int n) : GameWindow("hanoi", "hanoi"), piece(*this, 1, n), design_(towersrules::design(n)) {
    table.n = n;
    Caption = "Towers of Hanoi";
    BackColor = vbBlack;
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;
    // The client area holds below the menu bar.
    setClientSize(design_.client.width, design_.client.height);
    for (int p = 1; p <= towersrules::kPegs; ++p)
        Image1[p].Move(towersrules::pegLeft(p), towersrules::kPegTop, towersrules::kPegWidth, towersrules::kPegHeight);
    for (int d = 1; d <= n; ++d) {
        piece[d].Stretch = true;
        // Disc d starts on peg 1 at slot n + 1 - d: with n = 3, disc 1 goes to slot 3 and disc 3
        // to slot 1.
        piece[d].Move(design_.left[d][1], design_.top[n + 1 - d], design_.disc[d].width, design_.disc[d].height);
    }
    on(Image1.DragDrop, &towers::Image1_DragDrop);
    on(newgame1.Click, &towers::newgame1_Click);
}

void towers::Form_Load() {
    // The owner is locked at load as well as on each activation.
    common::lockowner(*this);
    const core::ScaleChoice choice =
        common::setscale(*this, {kSmallScale, 1.0f, {kSmallExtraWidth, kSmallExtraHeight}});
    scale = choice.scale;
    common::scaleit(*this, scale);
    // The extra size is added after the window has been scaled, so it is not scaled itself.
    Height = Height + choice.added.height;
    Width = Width + choice.added.width;
    // One peg picture serves every peg, while each disc gets its own picture by its number.
    const platform::Picture peg(art::hanoiPeg());
    for (auto& [p, image] : Image1) {
        image->Stretch = true;
        image->Picture = peg;
        common::scaleit(*image, scale);
    }
    for (auto& [d, disc] : piece) {
        disc->Picture = platform::Picture(art::hanoiDisc(d));
        common::scaleit(*disc, scale);
    }
    // The first game starts after scaling, so the discs are placed with the scale in force.
    newgame();
}

void towers::Form_Activate() { common::lockowner(*this); }

void towers::Form_Unload(int&) { common::releaseowner(*this); }

void towers::newgame() {
    towersrules::newgame(table);
    for (auto& [d, disc] : piece) {
        disc->Left = towersrules::discLeft(design_, d, 1, scale);
        disc->Top = towersrules::discTop(design_, table.n + 1 - d, scale);
    }
    // The drag modes follow the new game's stacks.
    showdrag();
}

// Only the top disc of each peg can be picked up.
void towers::showdrag() {
    for (auto& [d, disc] : piece) disc->DragMode = towersrules::draggable(table, d) ? vbAutomatic : vbManual;
}

// The dropped disc is the one dragged. The win question follows every drop on a peg, refused or
// not, so after a No it comes again.
void towers::Image1_DragDrop(int Index, Control& Source, double, double) {
    const int d = Source.Index();
    // A control from another array may share the index, so the source must be the very disc at
    // that index.
    const bool disc = piece.exists(d) && &piece[d] == &Source;
    // drop is given the disc's current peg and the target peg and refuses any move the rules
    // forbid; a refused drop leaves the disc where it was.
    if (disc && towersrules::drop(table, d, table.piecepeg[d], Index)) {
        playsound("flick.wav");
        // The drag modes are redone because the tops of two pegs have changed.
        showdrag();
        piece[d].Left = towersrules::discLeft(design_, d, Index, scale);
        // After the drop, the peg's disc count is the moved disc's slot on it.
        piece[d].Top = towersrules::discTop(design_, table.pegcount[Index], scale);
    }
    if (towersrules::won(table) && common::playagain("You Win! Play again?")) newgame();
}

void towers::newgame1_Click() { newgame(); }

std::vector<const Control*> towers::watched() const {
    // Both the pegs and the discs are watched.
    return controlsOf({}, Image1, piece);
}
