/*
 * Ties a Timer's Interval and Enabled properties to a scheduler entry created at construction. The
 * owning form registers the timer, and a tick reaches Tick only while the form is loaded and the
 * timer is alive.
 */
#include "platform/forms/timer.h"

#include "platform/forms/form.h"
#include "platform/forms/registry.h"

namespace platform {

Timer::Timer(Container& parent, int interval, bool enabled)
    : Interval(this, interval), Enabled(this, enabled), form_(parent.form()),
      id_(scheduler::create([this] { tick(); })) {
    form_.registerTimer(this);
    apply(false);
}

Timer::~Timer() {
    // The timer is killed before it leaves the form, so no tick comes after destruction.
    kill();
    form_.unregisterTimer(this);
}

void Timer::kill() {
    if (dead_) return;
    dead_ = true;
    scheduler::destroy(id_);
}

bool Timer::running() const { return !dead_ && scheduler::running(id_); }

// Only a new Interval restarts the countdown; toggling Enabled keeps a running timer's rhythm.
void Timer::propertyChanged(const void* p) { apply(p == &Interval); }

void Timer::apply(bool restart) {
    if (dead_) return;
    if (!Enabled || Interval <= 0) {
        scheduler::stop(id_);
        return;
    }
    if (restart || !scheduler::running(id_)) scheduler::start(id_, Interval);
}

void Timer::tick() {
    if (dead_ || !form_.isLoaded() || !Tick) return;
    // The handler is copied so that it may reassign Tick while it runs.
    auto handler = Tick;
    detail::HandlerGuard guard(&form_);
    handler();
}

}  // namespace platform
