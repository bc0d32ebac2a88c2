#include "platform/x11/focus_decision.h"

#include <algorithm>
#include <ranges>

namespace platform::focus {

bool elsewhere(Holder holder, Named active) {
    if (holder == Holder::Program) return false;
    return holder == Holder::AnotherProgram || active == Named::AnotherProgram;
}

bool namedByTheUser(WindowId named, const std::vector<stacking::Window>& windows,
                    const std::vector<stacking::Seen>& putRight) {
    const auto window = std::ranges::find(windows, named, &stacking::Window::id);
    if (window == windows.end()) return false;
    const bool underABox = !window->box && std::ranges::any_of(windows, &stacking::Window::box);
    if (window->enabled && !underABox) return false;
    return std::ranges::all_of(putRight, [](const stacking::Seen& s) {
        const stacking::Correction c = stacking::correction(s);
        return !s.focus && !s.drawnActive && c.raise.empty() && c.restore.empty();
    });
}

Decision decide(const Moment& moment) {
    Decision d;
    d.trail = moment.trail;
    // A window the user turned to is one the user was in, though no manager gave it the keys (one a
    // manager that went left on the root, which the manager started after it never took).
    if (moment.turnedTo) {
        std::erase(d.trail, *moment.turnedTo);
        d.trail.push_back(*moment.turnedTo);
    }
    // The program's, on one of the windows the rules hold, else on one of its own it leaves alone.
    if (moment.holder == Holder::Program) {
        if (moment.focus) {
            std::erase(d.trail, *moment.focus);
            d.trail.push_back(*moment.focus);
        }
        return d;
    }
    // A window named active before the user turned to the program is no sign of where the user is:
    // a manager may still name another program's window that has closed.
    const Named active = !moment.turnedTo || moment.activeNamedSince ? moment.active : Named::Nothing;
    if (elsewhere(moment.holder, active)) {
        d.elsewhere = true;
        d.trail.clear();
        return d;
    }
    const auto window = [&](WindowId id) -> const stacking::Window* {
        const auto at = std::ranges::find(moment.windows, id, &stacking::Window::id);
        return at == moment.windows.end() ? nullptr : &*at;
    };
    if (active == Named::Program && moment.activeWindow) {
        d.wasIn = moment.activeWindow;
        return d;
    }
    if (moment.askedByTaskbar && window(*moment.askedByTaskbar)) {
        d.wasIn = moment.askedByTaskbar;
        return d;
    }
    const auto box = std::ranges::find_if(moment.windows, &stacking::Window::box);
    if (box != moment.windows.end() && box->shown && std::ranges::find(d.trail, box->id) == d.trail.end()) {
        d.wasIn = box->id;
        return d;
    }
    if (d.trail.empty()) return d;
    const stacking::Window* last = window(d.trail.back());
    if (last && last->minimized && !moment.managerChanged) return d;
    for (auto at = d.trail.rbegin(); at != d.trail.rend(); ++at)
        if (const stacking::Window* w = window(*at); w && w->shown) {
            d.wasIn = *at;
            return d;
        }
    return d;
}

}  // namespace platform::focus
