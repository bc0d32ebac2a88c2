#include "platform/x11/stacking_rules.h"

#include <algorithm>
#include <ranges>

namespace platform::stacking {
namespace {

const Window* find(const Seen& seen, std::optional<WindowId> id) {
    if (!id) return nullptr;
    const auto found = std::ranges::find(seen.windows, *id, &Window::id);
    return found == seen.windows.end() ? nullptr : &*found;
}

const Window* openBox(const Seen& seen) {
    const auto box = std::ranges::find_if(seen.windows, &Window::box);
    return box == seen.windows.end() ? nullptr : &*box;
}

bool contains(const std::vector<WindowId>& ids, WindowId id) { return std::ranges::find(ids, id) != ids.end(); }

// Whether `upper` must lie above `lower`: above the window it belongs to, above a window it holds
// disabled and above the windows holding that one before it, or a box above any other.
bool mustBeAbove(const Window& upper, const Window& lower) {
    if (upper.id == lower.id) return false;
    if (upper.box) return true;
    return upper.owner == lower.id || contains(lower.holders, upper.id);
}

// The holders of a window lie above it and above the holders before them: the game over the main
// window, its dialog over the game.
bool heldBefore(const Seen& seen, const Window& upper, const Window& lower) {
    return std::ranges::any_of(seen.windows, [&](const Window& held) {
        const auto u = std::ranges::find(held.holders, upper.id), l = std::ranges::find(held.holders, lower.id);
        return u != held.holders.end() && l != held.holders.end() && l < u;
    });
}

bool above(const Seen& seen, const Window& upper, const Window& lower) {
    return mustBeAbove(upper, lower) || heldBefore(seen, upper, lower);
}

// The windows a box speaks over, the farthest first: the window it belongs to, the one that one
// belongs to, and so on.
std::vector<const Window*> spokenOver(const Seen& seen, const Window& box) {
    std::vector<const Window*> chain;
    for (const Window* at = find(seen, box.owner); at && std::ranges::find(chain, at) == chain.end();
         at = find(seen, at->owner))
        chain.insert(chain.begin(), at);
    return chain;
}

// What comes back from minimized while the program has the focus: an open box and the windows it
// speaks over, or the windows holding the focused one.
std::vector<WindowId> toRestore(const Seen& seen, const Window& focused) {
    std::vector<const Window*> back;
    if (const Window* box = openBox(seen)) {
        back = spokenOver(seen, *box);
        back.push_back(box);
    } else {
        for (const WindowId holder : focused.holders)
            if (const Window* w = find(seen, holder)) back.push_back(w);
    }
    std::vector<WindowId> restore;
    for (const Window* w : back)
        if (w->minimized) restore.push_back(w->id);
    return restore;
}

}  // namespace

// The window the rules take to have the focus: the program's focused window; where nothing has the
// focus, the window the user was in.
const Window* turnedTo(const Seen& seen) {
    if (const Window* focused = find(seen, seen.focus)) return focused;
    if (seen.focusElsewhere) return nullptr;
    return find(seen, seen.wasIn);
}

Correction correction(const Seen& seen) {
    Correction c;
    const Window* focused = turnedTo(seen);
    // The stacking of another program's moment is that program's: nothing is raised over it.
    if (!focused) return c;
    c.restore = toRestore(seen, *focused);

    // Where each window lies, or will once back: the windows restored come up over the rest.
    std::vector<const Window*> placed;
    for (const Window& w : seen.windows)
        if (w.shown && !contains(c.restore, w.id)) placed.push_back(&w);
    for (const WindowId id : c.restore) placed.push_back(find(seen, id));
    const auto at = [&](const Window* w) { return std::ranges::find(placed, w) - placed.begin(); };

    // Raised: every window below one it must lie above, every window restored, and, over each of
    // them, the windows that must lie above it.
    std::vector<const Window*> raised;
    for (const Window* w : placed) {
        const bool misplaced =
            std::ranges::any_of(placed, [&](const Window* lower) { return above(seen, *w, *lower) && at(w) < at(lower); });
        if (misplaced || contains(c.restore, w->id)) raised.push_back(w);
    }
    if (const Window* box = openBox(seen); box && std::ranges::find(raised, box) != raised.end())
        for (const WindowId id : comingUpWithBox(seen)) {
            const Window* with = find(seen, id);
            if (std::ranges::find(raised, with) == raised.end()) raised.push_back(with);
        }
    for (bool grew = true; grew;) {
        grew = false;
        for (const Window* w : placed) {
            if (std::ranges::find(raised, w) != raised.end()) continue;
            if (std::ranges::none_of(raised, [&](const Window* r) { return above(seen, *w, *r); })) continue;
            raised.push_back(w);
            grew = true;
        }
    }
    // In an order that leaves each above those it must lie above, else as they lie now.
    std::ranges::sort(raised, {}, at);
    while (!raised.empty()) {
        const auto next = std::ranges::find_if(raised, [&](const Window* w) {
            return std::ranges::none_of(raised, [&](const Window* r) { return r != w && above(seen, *w, *r); });
        });
        // A declaration that comes back on itself leaves the rest as they lie.
        const auto take = next == raised.end() ? raised.begin() : next;
        c.raise.push_back((*take)->id);
        raised.erase(take);
    }

    // The box, else the last window holding the focused one, else, where nothing has the focus, the
    // window the user was in.
    const Window* box = openBox(seen);
    const Window* target = box                        ? box
                           : !focused->holders.empty() ? find(seen, focused->holders.back())
                           : !seen.focus              ? focused
                                                      : nullptr;
    // Given the focus also where it has it, once raised or restored: the manager then draws it active.
    // Not yet where it has yet to show (a window the manager has still to map takes no focus).
    const bool moved = !c.raise.empty() || !c.restore.empty();
    const bool takes = target && (target->shown || contains(c.restore, target->id));
    if (takes && (seen.focus != target->id || moved || (seen.drawnActive && *seen.drawnActive != target->id)))
        c.focus = target->id;
    return c;
}

// A box comes up with the windows it speaks over, each above the one it belongs to: a manager that
// raises a window's whole family in an order of its own (fluxbox) puts the box above the family's
// other windows (a dialog of the main window's) only so. The family's head stays: it would cover
// the family's other windows where no manager keeps them above it.
std::vector<WindowId> comingUpWithBox(const Seen& seen) {
    const Window* box = openBox(seen);
    if (!box) return {};
    std::vector<WindowId> up;
    for (const Window* over : spokenOver(seen, *box))
        if (over->owner && over->shown) up.push_back(over->id);
    up.push_back(box->id);
    return up;
}

std::optional<WindowId> followed(const Seen& seen) {
    const Window* focused = find(seen, seen.focus);
    if (!focused || openBox(seen) || !focused->enabled || !focused->shown) return std::nullopt;
    return focused->id;
}

}  // namespace platform::stacking
