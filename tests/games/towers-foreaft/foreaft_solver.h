#pragma once

#include "games/towers-foreaft/foreaft_rules.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

// The shortest way from the start to the exchanged board without backward moves, as the pieces to
// click in order; found by a search over the rules' own moves.
namespace foreafttest {
namespace detail {

using foreaftrules::ForeAftBoard;

// The colour on each cell, two bits a cell (0 for the empty one): the pieces of one colour are
// interchangeable. A number rather than text, as the search keeps every board it meets.
inline std::uint64_t key(const ForeAftBoard& b) {
    static_assert(2 * foreaftrules::kCells <= 64, "two bits a cell");
    std::uint64_t cells = 0;
    for (int p = 1; p <= foreaftrules::kPieces; ++p)
        cells |= std::uint64_t{foreaftrules::green(p) ? 1u : 2u} << (2 * (b.piecepos[p] - 1));
    return cells;
}

inline std::vector<int> search() {
    ForeAftBoard start;
    foreaftrules::startup(start);
    struct Seen {
        std::uint64_t from;
        int piece;
    };
    std::unordered_map<std::uint64_t, Seen> seen{{key(start), {key(start), 0}}};
    std::queue<ForeAftBoard> open;
    open.push(start);
    while (!open.empty()) {
        const ForeAftBoard b = open.front();
        open.pop();
        if (foreaftrules::won(b)) {
            std::vector<int> clicks;
            for (std::uint64_t k = key(b); seen.at(k).piece != 0; k = seen.at(k).from) clicks.push_back(seen.at(k).piece);
            std::ranges::reverse(clicks);
            return clicks;
        }
        for (int p = 1; p <= foreaftrules::kPieces; ++p) {
            if (foreaftrules::clickmove(b, false, p) == foreaftrules::MoveKind::None) continue;
            ForeAftBoard next = b;
            foreaftrules::finishmove(next, p);
            if (seen.try_emplace(key(next), Seen{key(b), p}).second) open.push(next);
        }
    }
    return {};
}

}  // namespace detail

inline std::vector<int> solution() {
    // The rules do not change while a test program runs, and the search is its costliest step.
    static const std::vector<int> found = detail::search();
    return found;
}

}  // namespace foreafttest
