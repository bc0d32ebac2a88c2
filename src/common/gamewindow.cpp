/*
 * Gives every game window its shared menus and ties the Sound menu's two ticks to a SoundSwitch
 * backed by a settings file. The switch is constructed, and so reads its file, before the window's
 * constructor body ticks the menu and connects the click handlers. Each switch change or re-read
 * is followed by tick, so the ticks follow what the switch last read.
 */
#include "common/gamewindow.h"

#include "common/mainwindow.h"
#include "common/rules.h"
#include "common/settings.h"

namespace common {

SoundSwitch::SoundSwitch(std::string_view name) : file_(switchfile(name)) { read(); }

void SoundSwitch::read() { readsetting(value_, file_); }

bool SoundSwitch::on() const { return soundon(value_); }

// Returns writesetting's result; on() then reports whatever value_ holds afterwards.
bool SoundSwitch::set(bool on) { return writesetting(value_, on ? kSoundOn : kSoundOff, file_); }

GameWindow::GameWindow(std::string_view switchname, std::string_view rulespage)
    : soundswitch_(switchname), rulespage_(rulespage) {
    ShowInTaskbar = true;
    // The switch has already read its file in the initialiser list, so these ticks show the stored
    // setting.
    tick();
    exit.Click = [this] { exit_Click(); };
    onsound.Click = [this] { onsound_Click(); };
    off.Click = [this] { off_Click(); };
    rules.Click = [this] { rules_Click(); };
}

platform::Form* GameWindow::belongsTo() const { return mainwindow(); }

void GameWindow::playsound(std::string_view wave) {
    // With sound off, returns before the player's FileName is touched.
    if (!soundon()) return;
    player.FileName = "\\Sounds\\" + std::string(wave);
}

void GameWindow::readsoundswitch() {
    soundswitch_.read();
    tick();
}

void GameWindow::exit_Click() { Unload(); }

void GameWindow::onsound_Click() {
    // The write's result is ignored; tick shows whatever value the switch now holds.
    soundswitch_.set(true);
    tick();
}

void GameWindow::off_Click() {
    soundswitch_.set(false);
    tick();
}

void GameWindow::rules_Click() { showrules(rulespage_); }

void GameWindow::tick() {
    // Both ticks come from one soundon() call each, so exactly one item is checked.
    onsound.Checked = soundon();
    off.Checked = !soundon();
}

}  // namespace common
