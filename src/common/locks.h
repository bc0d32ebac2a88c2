#pragma once

namespace platform {
class Form;
}

// `lockowner`: a window that must be finished first disables its owner, the window it declares it
// belongs to (platform::Form::belongsTo: the main window for a game, the game for its dialog), and
// enables it once when it unloads. The owner is enabled again once no loaded window that locked it
// still holds it: the log-in window closing beside an open game leaves the main window to the game
// (platform::lockWindow). A window that belongs to none (Backgammon) locks nothing.
namespace common {

void lockowner(platform::Form& window);
void releaseowner(platform::Form& window);

// The game chooser, which belongs to no window and locks nothing, releases the main window as it
// unloads all the same.
void releasemain();

}  // namespace common
