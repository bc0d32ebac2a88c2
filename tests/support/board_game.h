#pragma once

#include "platform/forms/form.h"

#include <vector>

namespace gp {

// A game window whose board, the left part of its table down to its foot, its boxes leave in sight
// as far as they can: too wide for a box beside it, it sends boxes to the screen's right edge. The
// window-manager tests and the benchmark of a box's mapping open it.
class BoardGame : public platform::Form {
public:
    BoardGame() {
        Caption = "Game";
        Move(0, 0, 600 * 15, 400 * 15);
        board.Move(0, 0, 470 * 15, ScaleHeight());
        board.Click = [this] { ++clicks; };
    }
    std::vector<const platform::Control*> watched() const override { return {&board}; }

    platform::Label board{*this};
    int clicks = 0;
};

}  // namespace gp
