#pragma once

#include "platform/forms/form.h"

namespace shell {

// Draws, while the main window waits for the user, the pictures that windows would otherwise draw on
// their first opening (card faces, the Golf deck, the Towers wood, the Backgammon cube and dice, the
// chooser's icons, the Color Memorization pads). One picture set per turn of the event loop, so the
// main window answers meanwhile.
void drawAhead(platform::Form& main);

// Reads, while the game chooser waits for the user's pick, the picture files the games would
// otherwise read on their first opening (the card faces and backs, the Backgammon board of this
// screen), one set per turn of the event loop. Read here rather than at start-up, the 4 MB they
// take are spent only once the user heads for a game (the board alone would put start-up's memory
// past its goal). What a missing or damaged file has to say waits for the game that loads it.
void readAhead(platform::Form& chooser);

}  // namespace shell
