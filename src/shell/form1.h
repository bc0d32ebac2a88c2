/*
 * Declares the main window's controls: the status label, the File menu, a Rule Book menu with one
 * item per game in groups, and the Help menu. Each item is a member built from its parent menu and
 * its caption, so member order is menu order. The constructor in form1.cpp wires the handlers and
 * gives each Rule Book item its page. Also declares nobrowsertext, the message for a Help page
 * that no browser could open.
 */
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <filesystem>
#include <string>
#include <string_view>

// The main window: the menus that lead everywhere, and the label the chooser clears.
class Form1 : public platform::Form {
public:
    Form1();

    platform::Label Label3{*this};  // "Loading Game List..." while the chooser loads

    platform::Menu file{*this, "File"};
    platform::Menu selectgame{file, "Select Game"};
    platform::Menu change{file, "Chage User"};
    platform::Menu changedeck{file, "Change Card Deck"};
    // Items captioned "-" are the dividers between a menu's parts.
    platform::Menu div1{file, "-"};
    platform::Menu exit{file, "Exit"};

    // The items below get their Click handlers from kRulebook in the constructor, by member
    // pointer, so their names must match the rulebook field of core/gamelist.def.
    platform::Menu Rulebook{*this, "Rule Book"};
    platform::Menu spades{Rulebook, "Spades"};
    platform::Menu hearts{Rulebook, "Hearts"};
    platform::Menu crazy8s{Rulebook, "Crazy 8s"};
    platform::Menu war{Rulebook, "War"};
    platform::Menu euchre{Rulebook, "Euchre"};
    platform::Menu gin{Rulebook, "Gin"};
    platform::Menu compmemory{Rulebook, "Card Memorization"};
    platform::Menu div5{Rulebook, "-"};
    platform::Menu backgammon{Rulebook, "Backgammon"};
    platform::Menu colormem{Rulebook, "Color Memorization"};
    platform::Menu foreaft{Rulebook, "Fore and Aft"};
    platform::Menu tictactoe{Rulebook, "Tic-Tac-Toe"};
    platform::Menu towers{Rulebook, "Towers of Hanoi"};
    platform::Menu seawar{Rulebook, "Sea War"};
    platform::Menu hangman{Rulebook, "Hangman"};
    platform::Menu div6{Rulebook, "-"};
    platform::Menu cardmemscore{Rulebook, "Card Memorization (Score)"};
    platform::Menu interlockpuzzle{Rulebook, "Interlock Puzzle"};
    platform::Menu nestor{Rulebook, "Nestor"};
    platform::Menu calculation{Rulebook, "Calculation"};
    platform::Menu golf{Rulebook, "Golf"};
    platform::Menu fortythieves{Rulebook, "Forty Thieves"};
    platform::Menu Accordian{Rulebook, "Accordion"};

    // Website and Contact open the program's own pages on disk through showpage, not a site on the
    // web.
    platform::Menu helpme{*this, "Help"};
    platform::Menu website{helpme, "Web Site"};
    platform::Menu div3{helpme, "-"};
    platform::Menu con{helpme, "Contact"};

private:
    // The factor Form_Load chose for this screen and applied to Label3; it stays 1 until then.
    float scale = 1;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void selectgame_Click();
    void change_Click();
    void changedeck_Click();
    void exit_Click();
    void website_Click();
    void con_Click();
    // Opens a page in the browser, or tells the user where the file lies when no browser starts.
    void showpage(std::string_view page);
};

namespace shell {
// What the main window says when no browser starts for one of the program's own pages.
std::string nobrowsertext(const std::filesystem::path& page);
}  // namespace shell
