/*
 * Runs the Hangman window. The constructor lays out the design and connects the high-score window;
 * Form_Load seeds chance, zeroes the score and sizes the window; newgame reads the word list and
 * sets up a puzzle in the rules' HangmanTable. Each letter click goes through guess, and a miss
 * goes to hanger, which counts wrong guesses on the gallows. The score lives in table.score and
 * runs on across solved puzzles. When the user stops or loses, isithigh offers it to highscores
 * and saves the table as soon as the score enters.
 */
#include "games/tictactoe-hangman/hangman.h"

#include "games/tictactoe-hangman/hangman_rules.h"
#include "games/tictactoe-hangman/hangmanhighs.h"

#include "art/hangman.h"
#include "common/locks.h"
#include "common/playername.h"
#include "common/question.h"
#include "common/scaling.h"
#include "common/settings.h"
#include "core/chance.h"
#include "core/rndnum.h"
#include "platform/forms/boxes.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
using namespace hangmanrules;

namespace {

constexpr std::string_view kGame = "hangman";  // the top-three table's name
constexpr std::string_view kWordList = "\\easywords.dat";
constexpr std::string_view kHitSound = "flick.wav";
constexpr std::string_view kMissSound = "squirt.wav";
constexpr Color kBorder = RGB(128, 128, 128);

// Letter button b stands for the b-th letter of the alphabet.
char letterof(int button) { return static_cast<char>('a' + button - 1); }

// A one-letter string, so "a" names both the button picture and, with "little" in front, the tile
// picture.
std::string lettername(char letter) { return std::string(1, letter); }

// For example, imagefile("stage1") gives "\\Images\\stage1.bmp"; every picture path the window
// loads is built here.
std::string imagefile(std::string_view name) { return "\\Images\\" + std::string(name) + ".bmp"; }

void verdana(Label& label, double size, bool bold = false) {
    label.Font.Name = "Verdana";
    label.Font.Size = size;
    label.Font.Bold = bold;
    label.ForeColor = vbWhite;
    label.BackStyle = vbTransparent;
}

void designLine(Line& line, double x1, double y1, double x2, double y2) {
    line.X1 = x1, line.Y1 = y1, line.X2 = x2, line.Y2 = y2;
    line.BorderColor = kBorder;
}

}  // namespace

hangman::hangman() : GameWindow("hangman", "hangman") {
    design();
    // Both functions look up the loaded hangman on each call, so after this window unloads the
    // high-score window sees a null owner and an empty TopThree.
    hangmanhighs::connect({
        [] { return static_cast<Form*>(loaded<hangman>()); },
        [] {
            const hangman* game = loaded<hangman>();
            // Returns the table by value, so the high-score window shows a snapshot taken as it
            // asks.
            return game ? game->highscores : common::TopThree{};
        },
    });
    on(Command1.Click, &hangman::Command1_Click);
    on(startnewgame.Click, &hangman::startnewgame_Click);
    on(highs.Click, &hangman::highs_Click);
}

void hangman::design() {
    Caption = "Hangman";
    setClientSize(12000, 6465);
    BackColor = RGB(192, 192, 255);
    MousePointer = vbCustom;
    StartUpPosition = vbStartUpScreen;

    Image2.Move(240, 240, 11415, 4215);
    Image2.Stretch = true;
    designLine(Line3, 240, 240, 11640, 240);
    designLine(Line2, 11640, 240, 11640, 4440);
    designLine(Line4, 240, 4440, 11640, 4440);
    designLine(Line1, 240, 240, 240, 4440);
    Label3.Move(480, 480, 4935, 375);
    Label3.Caption = "Your Name";
    verdana(Label3, 9.75);
    Label2.Move(480, 960, 4935, 375);
    Label2.Caption = "Score: 0";
    verdana(Label2, 9.75);
    // Tile i sits 480 twips right of tile i - 1: tile 1 at 600, tile 2 at 1080, each 495 wide.
    for (auto& [i, tile] : space) {
        tile->Move(600 + 480.0 * (i - 1), 2160, 495, 495);
        tile->Stretch = true;
    }
    Label1.Move(600, 3360, 4935, 615);
    verdana(Label1, 18, true);
    Image1.Move(7920, 360, 3495, 3840);
    Image1.Stretch = true;
    // Stretching from the design on: a button whose picture could not be loaded keeps its size.
    for (auto& [i, button] : Command1) {
        // Buttons 1 to 19 fill the top row from 240 in steps of 600 (button 19 at 11040); buttons
        // 20 to 26 fill the second row from 3840 (button 26 at 7440).
        const bool firstrow = i <= 19;
        button->Move(firstrow ? 240 + 600.0 * (i - 1) : 3840 + 600.0 * (i - 20), firstrow ? 4800 : 5520, 645, 585);
        button->Stretch = true;
    }
}

void hangman::Form_Load() {
    // Seeded before newgame, whose puzzle choice draws from rndnum.
    core::Randomize();
    Image2.Picture = platform::Picture(art::hangmanBackdrop());
    // newgame keeps the score, so a fresh window has to zero it here.
    table.score = 0;
    newgame();
    playername = common::playername();
    Label3.Caption = playername;
    // setscale must run first: it stores the scale member that scalewindow reads, and returns the
    // extra size to add.
    scalewindow(setscale());
    common::lockowner(*this);
}

core::Added hangman::setscale() {
    const core::ScaleChoice choice = common::setscale(*this, {0.78f, 0.95f, {1800, 200}});
    scale = choice.scale;
    // On a small screen the three labels get smaller fonts before everything is scaled.
    if (!core::smallscreen(choice)) return choice.added;
    Label1.Font.Size = 16;
    Label2.Font.Size = 8;
    Label3.Font.Size = 8;
    return choice.added;
}

void hangman::scalewindow(const core::Added& added) {
    common::scaleit(*this, scale);
    // The extra height and width are added after scaling, so they are not multiplied by the scale.
    Height = Height + added.height;
    Width = Width + added.width;
    for (auto& [i, button] : Command1) common::scaleit(*button, scale);
    for (auto& [i, tile] : space) common::scaleit(*tile, scale);
    for (Control* c : std::initializer_list<Control*>{&Label1, &Label2, &Label3, &Image1, &Image2})
        common::scaleit(*c, scale);
    for (Line* line : {&Line1, &Line2, &Line3, &Line4}) common::scaleline(*line, scale);
}

void hangman::Form_Activate() { common::lockowner(*this); }

void hangman::Form_Unload(int&) {
    common::releaseowner(*this);
    // The high-score window belongs to this one, so it goes when this one closes.
    platform::unload<hangmanhighs>();
}

void hangman::linesinfront() {
    // Loading a new picture can put the backdrop over the border, so the four lines are brought
    // back in front after each reload.
    for (Line* line : {&Line1, &Line2, &Line3, &Line4}) line->ZOrder(0);
}

// Letters that do nothing look it: switched off, each letter not guessed in this puzzle greys (a
// guessed one keeps its sunk blank); the next puzzle gives them their own pictures again.
void hangman::enableletters(bool on) {
    for (auto& [i, button] : Command1) {
        // A letter already guessed keeps its sunk picture; only unguessed letters get the greyed
        // copy of their own picture.
        if (!on && !table.used[static_cast<std::size_t>(i)])
            button->Picture = platform::greyed(LoadPicture(imagefile(lettername(letterof(i)))));
        button->Enabled = on;
    }
}

void hangman::showscore() { Label2.Caption = "Score: " + std::to_string(table.score); }

std::vector<std::string> hangman::picturesAtFirstSight() {
    // The tile picture, the first gallows stage, the blank tile, then the 26 letter pictures for a
    // to z.
    std::vector<std::string> files{imagefile("letter"), imagefile("stage1"), imagefile("blank")};
    for (int button = 1; button <= 26; ++button) files.push_back(imagefile(lettername(letterof(button))));
    return files;
}

void hangman::newgame() {
    // wrongcount starts at 1 to match the stage1 picture: the gallows picture number is always the
    // current wrongcount.
    table.lettersfound = 0;
    table.wrongcount = 1;
    table.letterstofind = 0;
    linesinfront();
    enableletters(true);
    // Every tile is reset and shown here; newpuzzle then hides those past the answer's length.
    for (auto& [i, tile] : space) {
        tile->Picture = LoadPicture(imagefile("letter"));
        tile->Visible = true;
    }
    std::string wordlist;
    // The list is read afresh each time, so after a failed read New Game tries the list again.
    common::readsetting(wordlist, kWordList);
    // Reloads the top three each game, so the table matches the files before the score is offered.
    setscores();
    Image1.Picture = LoadPicture(imagefile("stage1"));
    newpuzzle(wordlist);
}

void hangman::newpuzzle(const std::string& wordlist) {
    // Restores each button's own picture, undoing the greyed and sunk pictures left by the last
    // puzzle.
    setletters();
    linesinfront();
    // An entry is drawn at random; an empty result means the list gave no usable puzzle.
    const auto choice = choosepuzzle(wordlist, core::rndnum(kEntries, kFirstEntry));
    if (!choice) {
        nopuzzle();
        return;
    }
    newpuzzlestate(table, *choice);
    const int length = static_cast<int>(table.txtword.size());
    // For example, a 7-character answer hides tiles 8 to kTiles.
    for (int i = length + 1; i <= kTiles; ++i) space[i].Visible = false;
    for (int i = 1; i <= length; ++i)
        if (table.txtword[static_cast<std::size_t>(i - 1)] == ' ') space[i].Picture = LoadPicture(imagefile("blank"));
    Label1.Caption = categorycaption(table.txtcat);
}

// Without a puzzle to play nothing can be guessed until New Game reads the list again.
void hangman::nopuzzle() {
    table.txtword.clear();
    table.txtcat.clear();
    table.used.fill(false);
    for (auto& [i, tile] : space) tile->Visible = false;
    Label1.Caption = "";
    enableletters(false);
    MsgBox("The word list easywords.dat is missing or damaged.", vbOKOnly + vbInformation, "Hangman");
}

void hangman::setletters() {
    for (auto& [i, button] : Command1) button->Picture = LoadPicture(imagefile(lettername(letterof(i))));
}

void hangman::showletters() {
    // Used on a loss to show the whole answer; character k goes on tile k + 1.
    for (std::size_t k = 0; k < table.txtword.size(); ++k) {
        const char c = table.txtword[k];
        space[static_cast<int>(k) + 1].Picture = LoadPicture(imagefile(c == ' ' ? "blank" : "little" + lettername(c)));
    }
}

void hangman::Command1_Click(int Index) {
    // The button is switched off and sunk at once, so the same letter can never be guessed twice.
    Command1[Index].Enabled = false;
    Command1[Index].Picture = LoadPicture(imagefile("blankletteer"));
    const char letter = letterof(Index);
    // guess returns the tile numbers the letter revealed; an empty list is a miss.
    const std::vector<int> revealed = guess(table, letter);
    for (int i : revealed) space[i].Picture = LoadPicture(imagefile("little" + lettername(letter)));
    if (!revealed.empty()) {
        showscore();
        playsound(kHitSound);
    } else {
        playsound(kMissSound);
        // A true result means the loss question has already started the next puzzle or ended this
        // one, so nothing below may run.
        if (hanger()) return;
    }
    // A hit that leaves letters hidden just waits for the next click.
    if (!solved(table)) return;
    // Keeping on plays the next puzzle with the score carried over; stopping offers the score,
    // then freezes the solved puzzle.
    if (common::playagain("You Win, Keep Playing?", common::kKeepPlaying)) {
        newgame();
        return;
    }
    isithigh();
    endpuzzle();
}

// One wrong guess; true when it lost the puzzle, which the loss question has then settled.
bool hangman::hanger() {
    // wrongguess counts the miss and reports a loss; below the loss the next gallows stage is
    // shown.
    if (!wrongguess(table)) {
        if (table.wrongcount < kLostAt) Image1.Picture = LoadPicture(imagefile("stage" + std::to_string(table.wrongcount)));
        return false;
    }
    // The last stage and the full answer are shown before the question, so the user sees what was
    // missed.
    Image1.Picture = LoadPicture(imagefile("stage" + std::to_string(kLostAt)));
    showletters();
    const bool again = common::playagain("You Lost, Play Again?", common::kPlayAgain);
    // The score is offered whatever the answer, before it is zeroed.
    isithigh();
    if (again)
        newgame();
    else
        endpuzzle();
    // Zeroed after newgame, which keeps the score, so the next puzzle starts from 0.
    table.score = 0;
    showscore();
    return true;
}

std::vector<const Control*> hangman::watched() const {
    // The gallows, the score, the category and the answer's tiles.
    return controlsOf({&Image1, &Label2, &Label1}, space);
}

// A puzzle the user has stopped at stays on the table, but no letter can be guessed any more: the
// score has been offered and must not be rebuilt or offered again.
void hangman::endpuzzle() { enableletters(false); }

void hangman::startnewgame_Click() {
    // Unlike newgame, the menu's New Game starts the score from 0.
    table.score = 0;
    showscore();
    newgame();
    linesinfront();
}

void hangman::setscores() { highscores = common::loadtopthree(kGame); }

void hangman::isithigh() {
    // A zero result means the score did not enter, so there is nothing to save.
    if (common::entertopthree(highscores, playername, table.score, common::TopOrder::HigherBetter) == 0) return;
    justsomestuff();
}

// A table that could not be saved shows what the files hold.
void hangman::justsomestuff() {
    // When saving fails, highscores is reloaded so it does not show a score the files lack.
    if (!common::savetopthree(highscores, kGame)) setscores();
}

// Shows the high-score window, which fills its rows as it activates.
void hangman::highs_Click() { platform::window<hangmanhighs>().Show(); }
