/*
 * Keeps timers in a map under ever-increasing ids, each with a period, a rhythm anchor, a due time
 * and a start number. The scheduler supplies the time: start sets the first due one period ahead,
 * next and nextDue choose among running timers whose handlers are not on the stack, and tick moves
 * the due time along the anchor's grid before calling the handler. A hold count blocks next and
 * nextDue, and the release that ends the last hold brings overdue timers up to the release time.
 */
#include "platform/services/timer_queue.h"

#include <algorithm>
#include <utility>

namespace platform::scheduler {

TimerId TimerQueue::create(std::function<void()> onTick) {
    const TimerId id = ++lastId_;
    timers_[id].onTick = std::make_shared<std::function<void()>>(std::move(onTick));
    return id;
}

void TimerQueue::start(TimerId id, int intervalMs, std::int64_t now) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    Timer& t = it->second;
    t.running = true;
    // Short periods are raised, e.g. 1 ms started at 1000 falls due at 1015.
    t.period = std::max(intervalMs, kMinimumPeriodMs);
    t.anchor = now;
    t.due = now + t.period;
    // Each restart takes a fresh, larger start number, so it ties after every timer started
    // earlier.
    t.startOrder = ++lastStart_;
}

void TimerQueue::stop(TimerId id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) it->second.running = false;
}

bool TimerQueue::running(TimerId id) const {
    auto it = timers_.find(id);
    return it != timers_.end() && it->second.running;
}

void TimerQueue::destroy(TimerId id) { timers_.erase(id); }

void TimerQueue::hold() { ++holds_; }

void TimerQueue::release(std::int64_t now) {
    // A release with no hold does nothing; only the release that ends the outermost hold moves due
    // times.
    if (holds_ == 0 || --holds_ > 0) return;
    // Every timer that fell due while held is due now, once; equal times then tick in start order.
    for (auto& [id, t] : timers_)
        if (t.running && t.due < now) t.due = now;
}

std::optional<TimerId> TimerQueue::next(std::int64_t upTo) const {
    if (held()) return std::nullopt;
    std::optional<TimerId> best;
    const Timer* bestTimer = nullptr;
    for (const auto& [id, t] : timers_) {
        if (!mayTick(t) || t.due > upTo) continue;
        // Best changes only when strictly earlier by (due, start number), so among equal due times
        // the lowest start number wins.
        if (bestTimer && std::pair(bestTimer->due, bestTimer->startOrder) <= std::pair(t.due, t.startOrder))
            continue;
        best = id;
        bestTimer = &t;
    }
    return best;
}

bool TimerQueue::anyRunning() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const auto& entry) { return entry.second.running; });
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
    if (held()) return std::nullopt;
    std::optional<std::int64_t> earliest;
    for (const auto& [id, t] : timers_)
        if (mayTick(t) && (!earliest || t.due < *earliest)) earliest = t.due;
    return earliest;
}

std::int64_t TimerQueue::dueAt(TimerId id) const {
    auto it = timers_.find(id);
    // An unknown id answers 0.
    return it == timers_.end() ? 0 : it->second.due;
}

void TimerQueue::tick(TimerId id, std::int64_t now) {
    auto it = timers_.find(id);
    if (it == timers_.end() || !mayTick(it->second)) return;
    Timer& t = it->second;
    // The next tick keeps the rhythm of the start; ticks missed meanwhile are not repeated.
    t.due = t.anchor + t.period * ((now - t.anchor) / t.period + 1);
    t.ticking = true;
    // The handler may destroy its own timer: keep the function alive until it returns.
    const auto onTick = t.onTick;
    if (*onTick) (*onTick)();
    // Looked up again because the handler may have destroyed the timer and invalidated the
    // iterator.
    it = timers_.find(id);
    if (it != timers_.end()) it->second.ticking = false;
}

void TimerQueue::shift(std::int64_t delta) {
    for (auto& [id, t] : timers_) {
        t.anchor += delta;
        t.due += delta;
    }
}

}  // namespace platform::scheduler
