/*
 * Runs the Tic-Tac-Toe window against the computer. newgame2_Click starts a match with zeroed wins
 * and a new opponent name. newgame deals the marks and, when the computer holds X, starts Timer1
 * so the computer opens. A user click places a mark through usermove and disables the board. The
 * timer then makes the computer's reply through compturn, which enables the empty cells again. A
 * finished game goes to checks, which counts it toward the match target, may ask to play again and
 * deals the next game. Settings are reread from their files on activation and before each deal.
 */
#include "games/tictactoe-hangman/tictactoe.h"

#include "games/tictactoe-hangman/tictacsettings.h"

#include "art/tictactoe.h"
#include "common/locks.h"
#include "common/names.h"
#include "common/playername.h"
#include "common/question.h"
#include "common/scaling.h"
#include "common/settings.h"
#include "core/chance.h"
#include "core/rndnum.h"
#include "platform/forms/boxes.h"

#include <string>

using namespace platform;
using namespace tictactoerules;

namespace {

constexpr std::string_view kPlayAsFile = "\\tictacwhat.dat";
constexpr std::string_view kPlayToFile = "\\tictacto.dat";
constexpr std::string_view kFlick = "flick.wav";
constexpr double kUserArrowTop = 1440;
constexpr double kComputerArrowTop = 3600;

// The board in design twips: columns and rows 1440 and 1320 apart, the grid on the cells' edges.
constexpr double kBoardLeft = 480;
constexpr double kBoardTop = 600;
constexpr double kColumnStep = 1440;
constexpr double kRowStep = 1320;

// kX and kO have their own pictures; any other value shows the blank cell.
std::string_view cellfile(int mark) {
    if (mark == kX) return "\\Images\\greenx.bmp";
    if (mark == kO) return "\\Images\\greeno.bmp";
    return "\\Images\\greenblank.bmp";
}

std::string marksuffix(int mark) { return mark == kX ? ": X's" : ": O's"; }

// The text is both the message and the box's title.
void notice(std::string_view text) { MsgBox(text, vbOKOnly + vbInformation, text); }

void designLabel(Label& label, double top, bool bold) {
    label.Move(5760, top, 3375, 375);
    label.BackStyle = vbTransparent;
    label.ForeColor = vbWhite;
    label.Font.Name = "Verdana";
    label.Font.Size = 8.25;
    label.Font.Bold = bold;
}

}  // namespace

// draw wraps rndnum and is handed to the rules for every random choice: the dealt marks and the
// computer's moves.
tictactoe::tictactoe() : GameWindow("tictactoe", "tictactoe"), draw([](int n) { return core::rndnum(n); }) {
    design();
    tictacsettings::connect({
        [] { return static_cast<Form*>(loaded<tictactoe>()); },
        [] {
            tictactoe* game = loaded<tictactoe>();
            return game ? &game->table : nullptr;
        },
    });
    on(Picture1.Click, &tictactoe::Picture1_Click);
    on(Timer1.Tick, &tictactoe::Timer1_Timer);
    on(newgame2.Click, &tictactoe::newgame2_Click);
    on(pref.Click, &tictactoe::pref_Click);
}

void tictactoe::design() {
    Caption = "Tic-Tac-Toe";
    setClientSize(9000, 5550);
    BackColor = RGB(64, 64, 64);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;

    for (auto& [cell, picture] : Picture1) {
        // Cell n sits at column (n - 1) % 3 and row (n - 1) / 3: cell 5 is column 1, row 1, at
        // 1920, 1920.
        const int column = (cell - 1) % 3;
        const int row = (cell - 1) / 3;
        picture->Move(kBoardLeft + kColumnStep * column, kBoardTop + kRowStep * row, 1455, 1335);
        picture->Stretch = true;
    }
    for (auto& [k, line] : Line1) {
        const int n = (k - 1) % 4;
        if (k <= 4) {
            line->X1 = kBoardLeft, line->X2 = kBoardLeft + 3 * kColumnStep;
            line->Y1 = line->Y2 = kBoardTop + kRowStep * n;
        } else {
            line->X1 = line->X2 = kBoardLeft + kColumnStep * n;
            line->Y1 = kBoardTop, line->Y2 = kBoardTop + 3 * kRowStep;
        }
        line->BorderColor = vbWhite;
        line->BorderWidth = 3;
    }
    designLabel(Label1, 1560, true);
    designLabel(Label3, 1920, false);
    designLabel(Label2, 3720, true);
    designLabel(Label4, 4080, false);
    Image1.Move(5280, kUserArrowTop, 450, 420);
    Image1.Stretch = true;
}

void tictactoe::Form_Load() {
    core::Randomize();
    Image1.Picture = platform::Picture(art::turnArrow());
    // setscale stores the scale that scalewindow and pointarrow use, so it has to come first.
    setscale();
    scalewindow();
    table.playerwins = 0;
    table.compwins = 0;
    playername = common::playername();
    common::lockowner(*this);
    // Starts the first match only after the window is sized and locked as owner.
    newgame2_Click();
}

void tictactoe::setscale() {
    const core::ScaleChoice choice = common::setscale(*this, {0.78f, 1.0f});
    scale = choice.scale;
    if (!core::smallscreen(choice)) return;
    // Small screens get 7-point labels before the window is scaled.
    for (Label* label : {&Label1, &Label2, &Label3, &Label4}) label->Font.Size = 7;
}

void tictactoe::scalewindow() {
    common::scaleit(*this, scale);
    for (auto& [cell, picture] : Picture1) common::scaleit(*picture, scale);
    for (auto& [k, line] : Line1) common::scaleline(*line, scale);
    common::scaleit(Image1, scale);
    for (Label* label : {&Label1, &Label2, &Label3, &Label4}) common::scaleit(*label, scale);
}

// The settings dialog writes its files as it closes, just before this window becomes active again.
void tictactoe::Form_Activate() {
    // Rereads the files first, so choices from a dialog that has just closed are in the table
    // before play goes on.
    readsettings();
    common::lockowner(*this);
    readsoundswitch();
}

void tictactoe::Form_Unload(int&) { common::releaseowner(*this); }

void tictactoe::readsettings() {
    common::readsetting(table.playas, kPlayAsFile);
    common::readsetting(table.playto, kPlayToFile);
}

void tictactoe::showcell(int cell) {
    // table.tag is indexed by cell number, 1 to kCells, like the picture array.
    Picture1[cell].Picture = LoadPicture(cellfile(table.tag[cell]));
}

void tictactoe::clearboard() {
    table.tag.fill(kEmpty);
    for (int cell = 1; cell <= kCells; ++cell) showcell(cell);
}

void tictactoe::pointarrow(bool atUser) {
    // The window has been scaled, so the design top of either arrow is scaled too.
    Image1.Top = core::scaled(atUser ? kUserArrowTop : kComputerArrowTop, scale);
}

void tictactoe::newgame2_Click() {
    table.playerwins = 0;
    table.compwins = 0;
    // Each match faces a newly picked opponent name.
    oppname = std::string(common::pickname());
    clearboard();
    newgame();
}

void tictactoe::newgame() {
    // The timer is stopped first, so a pending computer move cannot land on the new board.
    Timer1.Enabled = false;
    newgamestate(table);
    for (auto& [cell, picture] : Picture1) picture->Enabled = true;
    clearboard();
    Label3.Caption = "Wins: " + std::to_string(table.playerwins);
    Label4.Caption = "Wins: " + std::to_string(table.compwins);
    // The files are reread just before dealing, so the stored "Play As" choice decides the marks.
    readsettings();
    dealmarks(table, playasof(table.playas), draw);
    Label1.Caption = playername + marksuffix(table.playermark);
    Label2.Caption = oppname + marksuffix(table.compmark);
    pointarrow(table.playermark == kX);
    // When the user is O, the board stays off and the timer lets the computer, holding X, open.
    if (table.playermark == kO)
        for (auto& [cell, picture] : Picture1) picture->Enabled = false;
    Timer1.Enabled = table.compmark == kX;
}

void tictactoe::Picture1_Click(int Index) {
    // The clicked cell is switched off at once, and then the whole board while the computer is to
    // move.
    Picture1[Index].Enabled = false;
    playsound(kFlick);
    // usermove records the mark in the table and reports whether it won or filled the board.
    const Ending ending = usermove(table, Index);
    showcell(Index);
    for (auto& [cell, picture] : Picture1) picture->Enabled = false;
    pointarrow(false);
    if (ending == Ending::Win) {
        notice("You Win");
        checks(false);
    } else if (ending == Ending::Cat) {
        notice("Cat");
        checks(false);
    }
    // After a finished game the counts are the next game's, so the computer opens it: the side
    // that did not make the last move. A click in the wait before that keeps the wait's rhythm.
    Timer1.Enabled = marksplaced(table) < kCells;
}

void tictactoe::Timer1_Timer() {
    // Each tick makes one computer turn, then stops the timer until the user moves again.
    compturn();
    playsound(kFlick);
    Timer1.Enabled = false;
}

void tictactoe::compturn() {
    // The rules make the computer's turn, and compmove then shows and judges its mark.
    tictactoerules::compturn(table, draw);
    compmove();
    // After a game that the computer's mark ended this is the next game's board: the user opens
    // it, whichever mark was dealt.
    if (marksplaced(table) < kCells) {
        // Only empty cells take clicks, so the user cannot play on a marked cell.
        for (auto& [cell, picture] : Picture1) picture->Enabled = table.tag[cell] == kEmpty;
        pointarrow(true);
    }
    Timer1.Enabled = false;
}

void tictactoe::compmove() {
    const Ending ending = tictactoerules::compmove(table, draw);
    // table.compcell is the cell the computer has just marked.
    showcell(table.compcell);
    if (ending == Ending::Win) {
        notice("Computer Wins");
        checks(true);
    } else if (ending == Ending::Cat) {
        notice("Cat");
        checks(true);
    }
    Timer1.Enabled = false;
}

void tictactoe::checks(bool computerMovedLast) {
    // playto(table.playto) turns the stored text into the match target, and countgame reports
    // whether this game decided the match.
    const MatchQuestion question = countgame(table, computerMovedLast, playto(table.playto));
    if (question == MatchQuestion::UserWon) {
        // Either answer to the match question goes on to the board reset below.
        if (common::playagain("You win the match! Play again?")) newgame2_Click();
    } else if (question == MatchQuestion::ComputerWon) {
        if (common::playagain("You Lost the match! Play again?")) newgame2_Click();
    }
    // The cat flag is cleared before the next deal.
    table.catgame = false;
    for (auto& [cell, picture] : Picture1) picture->Enabled = false;
    clearboard();
    Timer1.Enabled = false;
    newgame();
}

std::vector<const Control*> tictactoe::watched() const {
    // The names, the win counts and the board cells.
    return controlsOf({&Label1, &Label3, &Label2, &Label4}, Picture1);
}

// Opens the settings dialog, which stays above this window.
void tictactoe::pref_Click() { platform::window<tictacsettings>().Show(); }
