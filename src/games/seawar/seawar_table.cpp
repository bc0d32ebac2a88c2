/*
 * Reads the first-move and game-type option texts into their enums, gives each ship's length,
 * tests a ship's cell list, converts between user-grid cells and rows and columns, and resets a
 * table for a new game.
 */
#include "games/seawar/seawar_table.h"

#include "core/numbers.h"

namespace seawarrules {

FirstMove firstmoveof(std::string_view text) {
    switch (core::toInt(text, 0)) {
    case 1: return FirstMove::Random;
    case 2: return FirstMove::User;
    default: return FirstMove::Computer;
    }
}

GameType gametypeof(std::string_view text) {
    if (text == "Salvo") return GameType::Salvo;
    if (text == "Volley") return GameType::Volley;
    return GameType::Classic;
}

int shipsize(int ship) {
    // Indexed by ship number with slot 0 unused: cruiser 2, destroyer 3, submarine 3, battleship
    // 4, carrier 5.
    static constexpr PerShip sizes{0, 2, 3, 3, 4, 5};
    return isship(ship) ? sizes[ship] : 0;
}

bool isship(int ship) { return ship >= 1 && ship <= kShips; }

bool holds(const ShipCells& cells, int ship, int cell) {
    for (int k = 1; k <= shipsize(ship); ++k)
        if (cells[k] == cell) return true;
    return false;
}

// Counted from cell 101, ten cells a row: cell 123 is 22 past it, so row 22 / 10 + 1 = 3 and
// column 22 % 10 + 1 = 3, and usercell(3, 3) gives 100 + 20 + 3 = 123 back.
int rowof(int cell) { return (cell - kFirstUserCell) / 10 + 1; }

int columnof(int cell) { return (cell - kFirstUserCell) % 10 + 1; }

int usercell(int row, int column) { return 100 + 10 * (row - 1) + column; }

void newgamestate(SeaWarTable& t) {
    t.playercells = {};
    // Every ship starts lying along a row.
    t.shipway.fill(kSide);
    t.shipplaced = {};
    t.probed = {};
    t.playerfired = {};
    t.compfired = {};
    t.targetmode = 0;
    t.targetway = 0;
    t.enemyhits = {};
    t.playerhits = {};
    t.enemyafloat = kShips;
    t.playerafloat = kShips;
    t.placing = true;
    t.compturn = false;
    t.droppedship = 0;
}

}  // namespace seawarrules
