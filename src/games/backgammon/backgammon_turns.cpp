/*
 * Turn-level steps of a backgammon game on a BackgammonTable: who opens, refreshing both pip
 * counts before a doubling decision, moving the cube on a doubling, and scoring a win at the cube
 * value.
 */
#include "games/backgammon/backgammon_turns.h"

namespace bgrules {

Side openGame(BackgammonTable& t, const Draw& draw) {
    newGame(t);
    // A firstRoller result of 1 gives the user the opening; any other value gives it to the
    // computer.
    return firstRoller(t.firstroll, draw) == 1 ? Side::User : Side::Computer;
}

bool computerTurnStarts(BackgammonTable& t, bool cubeInUse) {
    t.playerdoubles = false;
    t.playerpips = userpips(t);
    t.comppips = computerpips(t);
    return computerOffers(t, cubeInUse);
}

void answerOffer(BackgammonTable& t, bool accepted) {
    // compoffered is set whether or not the offer is taken; only acceptance clears compownscube
    // and doubles the stake.
    t.compoffered = 1;
    if (!accepted) return;
    t.compownscube = 0;
    doubleStake(t);
}

bool userDoubles(BackgammonTable& t) {
    t.playerpips = userpips(t);
    t.comppips = computerpips(t);
    t.compoffered = 0;
    if (computerRefuses(t)) return false;
    t.compownscube = 1;
    doubleStake(t);
    return true;
}

std::int64_t winGame(BackgammonTable& t, Side winner, bool borneOff) {
    // Bearing off scales the cube value by multiplier; otherwise the win is worth the cube value
    // once, so a cube of 4 scores 4.
    const std::int64_t points = t.cubevalue * (borneOff ? multiplier(t, winner) : 1);
    t.firstroll = winner == Side::User ? FirstRoll::User : FirstRoll::Computer;
    scoreGame(t, winner, points);
    return points;
}

}  // namespace bgrules
