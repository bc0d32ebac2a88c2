#pragma once

#include "games/hearts/hearts.h"

// Hearts ends its game as a hand is scored with a player past the line (120): the score
// window shows the totals while the game asks to play again.
template <class Test>
void endHeartsGame(Test& t) {
    hearts& h = t.template game<hearts>();
    h.table.gamescore = {0, 120, 40, 30, 30};
    h.handplayed = true;
    h.scoreit();
    t.settle();
}
