/*
 * Builds the main window, with its caption, size and colours, and a yellow status label. It wires
 * each File and Help item to a handler and each Rule Book item to the rules page the game list
 * gives it. Loading scales the label to the screen and clears it, and unloading unloads the other
 * shell windows. Select Game and Change Card Deck both finish the deferred deck check before
 * showing their window. The Help pages go to a browser or, failing that, to a message naming the
 * file.
 */
#include "shell/form1.h"


#include "common/rules.h"
#include "common/scaling.h"
#include "platform/files/files.h"
#include "platform/forms/boxes.h"
#include "platform/services/services.h"
#include "shell/deck_files.h"
#include "shell/form2.h"
#include "shell/form3.h"
#include "shell/form4.h"
#include "shell/form5.h"
#include "shell/form6.h"

#include <string_view>

namespace {

// One Rule Book item, as a pointer to its Form1 member, with the rules page it opens; kRulebook
// holds one of these per game, expanded from core/gamelist.def.
struct RulebookItem {
    platform::Menu Form1::*item;
    std::string_view page;
};

// Each game's item opens its page; games that share an item share their page too.
constexpr RulebookItem kRulebook[] = {
#define GP_GAME(key, group, text, picture, pictureWidth, pictureHeight, left, top, width, height, painter, window, \
                caption, page, rulebook)                                                                      \
    {&Form1::rulebook, page},
#include "core/gamelist.def"
};

// The program has no web site of its own: Help shows the pages that come with it.
constexpr std::string_view kAboutPage = "\\Data\\about.html";
constexpr std::string_view kContactPage = "\\Data\\contact.html";

}  // namespace

Form1::Form1() {
    Caption = "Tolvane Game Pack v 1.0";
    setClientSize(11010, 7575);
    BackColor = platform::RGB(0, 64, 64);
    MinButton = true;
    MaxButton = true;
    Sizable = true;
    WindowState = platform::vbMaximized;

    Label3.Move(4560, 4080, 6255, 1215);
    Label3.Caption = "Loading Game List...";
    Label3.Font.Name = "Verdana";
    Label3.Font.Size = 15.75;
    Label3.Alignment = platform::vbCenter;
    Label3.ForeColor = platform::RGB(255, 255, 0);
    Label3.BackColor = platform::RGB(0, 64, 64);

    on(selectgame.Click, &Form1::selectgame_Click);
    on(change.Click, &Form1::change_Click);
    on(changedeck.Click, &Form1::changedeck_Click);
    on(exit.Click, &Form1::exit_Click);
    on(website.Click, &Form1::website_Click);
    on(con.Click, &Form1::con_Click);
    // Setting Click replaces any earlier handler, so an item listed for several games ends with
    // the last entry's page. Items that no game names get no handler at all.
    for (const RulebookItem& entry : kRulebook)
        (this->*entry.item).Click = [page = entry.page] { common::showrules(page); };
}

void Form1::Form_Load() {
    // setscale picks this screen's scale from the given pair. On a small screen the label's font
    // drops one point, and only then is the label scaled, so the smaller size is what scaleit
    // works from.
    core::ScaleChoice choice = common::setscale(*this, {0.63f, 0.78f});
    scale = choice.scale;
    if (core::smallscreen(choice)) Label3.Font.Size = Label3.Font.Size - 1;
    Label3.Caption = "";
    common::scaleit(Label3, scale);
}

// Closing the main window unloads the chooser and the start-up, log-in, deck and rules windows, so
// none of them stays open without it.
void Form1::Form_Unload(int&) {
    platform::unload<Form2>();
    platform::unload<Form6>();
    platform::unload<Form3>();
    platform::unload<Form4>();
    platform::unload<Form5>();
}

void Form1::selectgame_Click() {
    // The caption shows while the chooser loads, and Form2's Form_Activate clears it. The deck
    // check is finished first, so the chooser and the games it opens meet checked deck files.
    Label3.Caption = "Loading Game List...";
    shell::finishdeckcheck();
    platform::window<Form2>().Show();
}

void Form1::change_Click() { platform::window<Form3>().Show(); }

void Form1::changedeck_Click() {
    shell::finishdeckcheck();
    platform::window<Form4>().Show();
}

// Unload runs Form_Unload, which takes the other shell windows down with this one.
void Form1::exit_Click() { Unload(); }

void Form1::website_Click() { showpage(kAboutPage); }

void Form1::con_Click() { showpage(kContactPage); }

// Without a browser the page is still on disk: the user is told where, to open it some other way.
void Form1::showpage(std::string_view page) {
    // The browser gets the page as written; only when it fails is the page resolved to a full
    // path, for the message.
    if (platform::openBrowser(page)) return;
    platform::MsgBox(shell::nobrowsertext(platform::resolve(page)), platform::vbOKOnly + platform::vbExclamation,
                     "No Browser");
}

namespace shell {

// For a page resolved to "C:\Pack\Data\about.html" the text quotes that whole path and asks the
// user to open the file in a browser.
std::string nobrowsertext(const std::filesystem::path& page) {
    return "No web browser could be started to show \"" + page.string() + "\".\nOpen that file in a browser to read it.";
}

}  // namespace shell
