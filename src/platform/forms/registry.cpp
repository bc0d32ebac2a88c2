#include "platform/forms/registry.h"
#include "platform/forms/when_shown.h"

#include "platform/forms/activation.h"
#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/x11/window_system.h"

#include <QApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

namespace platform {

// The registry's view of a window: loading and forced unloading.
class Registry {
public:
    static void forceUnload(Form& form) { form.unload(false); }
};

namespace {

struct Entry {
    std::type_index type;
    std::unique_ptr<Form> form;
};

struct State {
    std::vector<Entry> forms;             // loading order
    std::vector<Form*> recent;            // most recently active first
    Form* active = nullptr;
    Form* pending = nullptr;              // to become active after the current handler
    std::vector<Form*> inCharge;          // windows whose handlers run, innermost last
    // A disabled window and the windows that hold it so, in the order they took it.
    std::unordered_map<const Form*, std::vector<Form*>> holders;
    std::vector<std::shared_ptr<void>> graveyard;
    // Windows unloaded, hidden already, taken down once no shown window waits for its first paint.
    std::vector<std::shared_ptr<void>> closed;
    QPointer<QWidget> awaited;  // the window whose first paint they wait for
    std::deque<std::function<void()>> calls;  // run after the current handler, before activation
    int depth = 0;
    std::uint64_t actions = 0;            // outermost handlers entered so far
    bool posted = false;
    bool checkEnd = false;
    bool followUser = true;
    bool ending = false;
    std::function<void()> quitHook;
};

// Never destroyed: a run ended by exit() from within the event loop (Qt's, as the X server drops
// its connection) would destroy the windows still loaded after Qt's own statics, and crash.
State& state() {
    static State& s = *new State;
    return s;
}

void forgetRecent(Form* form) {
    auto& r = state().recent;
    r.erase(std::remove(r.begin(), r.end(), form), r.end());
}

Form* mostRecentVisible() {
    for (Form* f : state().recent)
        if (f->isLoaded() && f->Visible) return f;
    return nullptr;
}

bool anyVisible() {
    return std::any_of(state().forms.begin(), state().forms.end(),
                       [](const Entry& e) { return e.form->Visible.get(); });
}

// The windows met following a relation from `first`, `next` giving the window after each (null
// ends it). The one loop guard of every chain of windows: a chain ends before a window it has met,
// so a relation that comes back on itself ends there.
template <class Next>
std::vector<Form*> chainFrom(Form* first, Next next) {
    std::vector<Form*> chain;
    for (Form* at = first; at && std::ranges::find(chain, at) == chain.end(); at = next(*at)) chain.push_back(at);
    return chain;
}

Form* declaredOwner(const Form& form) {
    Form* owner = form.belongsTo();
    return owner && owner->isLoaded() ? owner : nullptr;
}

Form* windowInCharge() { return state().inCharge.empty() ? nullptr : state().inCharge.back(); }

void hold(const Form& owner, Form* holder) {
    if (!holder || holder == &owner) return;
    auto& list = state().holders[&owner];
    std::erase(list, holder);
    list.push_back(holder);
}

// The last window that took hold of `form` and shows.
Form* lastShownHolder(const Form& form) {
    const auto found = state().holders.find(&form);
    if (found == state().holders.end()) return nullptr;
    Form* holder = nullptr;
    for (Form* h : found->second)
        if (h->isLoaded() && h->Visible) holder = h;
    return holder;
}

void activateNow() {
    State& s = state();
    Form* target = s.pending;
    s.pending = nullptr;
    if (!target || !target->isLoaded() || !target->Visible) return;
    detail::bringToFront(*target);
    if (target == s.active) return;
    s.active = target;
    forgetRecent(target);
    s.recent.insert(s.recent.begin(), target);
    detail::HandlerGuard guard(target);
    target->Form_Activate();
}

void disposeGraveyard() {
    auto dead = std::move(state().graveyard);
    state().graveyard.clear();
    dead.clear();
}

void disposeClosed() {
    State& s = state();
    s.awaited = nullptr;
    auto dead = std::move(s.closed);
    s.closed.clear();
    dead.clear();
}

// A window shown that has yet to paint for the first time; not one minimized, which paints only
// once the user brings it back, and would keep the windows closed meanwhile.
Form* firstPaintAwaited() {
    for (const Entry& e : state().forms) {
        const QWidget* top = e.form->topLevel();
        if (e.form->Visible && top->isVisible() && !top->testAttribute(Qt::WA_Mapped) && !minimized(*top))
            return e.form.get();
    }
    return nullptr;
}

// Lets the windows closed go once the awaited window has painted, or has gone first: a window
// unloaded as another shows (the chooser as it opens a game) is hidden at once, and its teardown
// (the chooser's took half a millisecond) comes after the new window's first sight instead of
// before it.
class ClosedAfterPaint : public QObject {
public:
    explicit ClosedAfterPaint(QWidget& canvas) : QObject(&canvas) { canvas.installEventFilter(this); }
    ~ClosedAfterPaint() override {
        if (!released_) detail::schedulePosted();
    }
    ClosedAfterPaint(const ClosedAfterPaint&) = delete;
    ClosedAfterPaint& operator=(const ClosedAfterPaint&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's widgets paint and the window is flushed before the next event is handled.
        if (event->type() == QEvent::Paint && !released_) {
            released_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] { detail::schedulePosted(); });
            deleteLater();
        }
        return false;
    }

private:
    bool released_ = false;
};

// Whether the windows closed wait for a shown window's first paint: the one awaited, until it has
// painted or is hidden or gone, else one found now.
bool closedWait() {
    State& s = state();
    if (s.awaited && s.awaited->isVisible()) return !s.awaited->testAttribute(Qt::WA_Mapped);
    s.awaited = nullptr;
    Form* shown = firstPaintAwaited();
    if (!shown) return false;
    s.awaited = shown->topLevel();
    new ClosedAfterPaint(*shown->canvas());
    return true;
}

void endIfNoneVisible() {
    State& s = state();
    s.checkEnd = false;
    if (anyVisible()) return;
    if (s.quitHook) {
        s.quitHook();
        return;
    }
    QCoreApplication::quit();
}

void choosePendingAfterLeaving(Form& form) {
    State& s = state();
    if (s.pending == &form) s.pending = nullptr;
    if (s.active == &form) s.active = nullptr;
    if (!s.active && !s.pending) s.pending = mostRecentVisible();
    s.checkEnd = true;
    detail::schedulePosted();
}

}  // namespace

namespace detail {

HandlerGuard::HandlerGuard(Form* inCharge) : charged_(inCharge != nullptr) {
    enterHandler();
    takeCharge(inCharge);
}

HandlerGuard::~HandlerGuard() {
    if (charged_) state().inCharge.pop_back();
    leaveHandler();
}

void enterHandler() {
    if (state().depth++ == 0) ++state().actions;
}

std::uint64_t currentAction() { return state().actions; }

void leaveHandler() {
    State& s = state();
    if (--s.depth == 0 && (!s.graveyard.empty() || !s.calls.empty() || s.pending || s.checkEnd))
        schedulePosted();
}

bool inHandler() { return state().depth > 0; }

void schedulePosted() {
    State& s = state();
    if (s.posted || !QCoreApplication::instance()) return;
    s.posted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            state().posted = false;
            runPosted();
        },
        Qt::QueuedConnection);
}

void disposeLater(std::unique_ptr<Control> control) {
    if (!inHandler()) return;  // destroyed here and now
    state().graveyard.push_back(std::shared_ptr<Control>(std::move(control)));
    schedulePosted();
}

void disposeFormLater(std::unique_ptr<Form> form) {
    if (!inHandler()) return;
    state().closed.push_back(std::shared_ptr<Form>(std::move(form)));
    schedulePosted();
}

void requestActivation(Form& form) {
    state().pending = &form;
    schedulePosted();
}

void formHidden(Form& form) { choosePendingAfterLeaving(form); }

void takeCharge(Form* form) {
    if (form) state().inCharge.push_back(form);
}

void leaveCharge(Form* form) {
    if (form) state().inCharge.pop_back();
}

Form* windowSpokenFor() {
    Form* inCharge = windowInCharge();
    if (inCharge && inCharge->isLoaded() && inCharge->Visible) return inCharge;
    // A window that watches nothing, such as the rules viewer the user turned to while a score
    // window showed, is not the one a box handed over to the game speaks of.
    for (Form* f : state().recent)
        if (f->isLoaded() && f->Visible && !f->watched().empty()) return f;
    return mostRecentVisible();
}

std::vector<Form*> ownersOf(const Form& form) { return chainFrom(declaredOwner(form), declaredOwner); }

std::vector<Form*> holdersOf(Form& form) {
    std::vector<Form*> chain =
        chainFrom(&form, [](const Form& f) { return f.Enabled ? nullptr : lastShownHolder(f); });
    chain.erase(chain.begin());
    if (chain.empty() || !chain.back()->Enabled) return {};
    return chain;
}

Form* formOf(const QWidget* top) {
    for (const Entry& e : state().forms)
        if (e.form->topLevel() == top) return e.form.get();
    return nullptr;
}

void systemActivated(Form& form) {
    State& s = state();
    if (!form.isLoaded() || !form.Visible || !form.Enabled || s.pending || &form == s.active || inHandler()) return;
    s.active = &form;
    forgetRecent(&form);
    s.recent.insert(s.recent.begin(), &form);
    HandlerGuard guard(&form);
    form.Form_Activate();
}

Form* ownerOf(const Form& form) {
    const std::vector<Form*> owners = ownersOf(form);
    if (owners.empty() || std::ranges::find(owners, &form) != owners.end()) return nullptr;
    return owners.front();
}

Form* boxOwner() {
    // The newest of the windows that belong to it and show, then the newest that belongs to that
    // one, and so on.
    const auto newestShownDependent = [](const Form& owner) -> Form* {
        const auto above = std::find_if(state().forms.rbegin(), state().forms.rend(), [&owner](const Entry& e) {
            return e.form->isLoaded() && e.form->Visible && ownerOf(*e.form) == &owner;
        });
        return above == state().forms.rend() ? nullptr : above->form.get();
    };
    const std::vector<Form*> chain = chainFrom(windowSpokenFor(), newestShownDependent);
    return chain.empty() ? nullptr : chain.back();
}

void formEnabled(Form& form, bool enabled) {
    if (enabled)
        state().holders.erase(&form);
    else
        hold(form, windowInCharge());
}

void formUnloaded(Form& form) {
    State& s = state();
    input::forget(&form);
    s.holders.erase(&form);
    for (auto& [owner, list] : s.holders) std::erase(list, &form);
    forgetRecent(&form);
    choosePendingAfterLeaving(form);
    auto it = std::find_if(s.forms.begin(), s.forms.end(), [&](const Entry& e) { return e.form.get() == &form; });
    if (it == s.forms.end()) return;
    std::unique_ptr<Form> owned = std::move(it->form);
    s.forms.erase(it);
    disposeFormLater(std::move(owned));
    // Qt's style keeps pictures of buttons and icons keyed by each widget's own palette, which no
    // later window shares: without this the cache would grow with every window opened, to its limit.
    QPixmapCache::clear();
}

// A click on a window that another window of the program has disabled brings that other window to
// the front, as a window waiting on its dialog does on the desktop.
void userActivated(Form& form) {
    if (!form.isLoaded() || !form.Visible) return;
    // What is still due from before the click (calls posted, then an activation: a game that locks
    // the main window as it becomes active) comes first, in its order, as the click was made after it.
    if (state().pending && !inHandler()) runPosted();
    if (!form.Enabled) {
        const std::vector<Form*> holders = holdersOf(form);
        bringForward(holders);
        if (!holders.empty()) requestActivation(*holders.back());
        return;
    }
    // The active window turned to again may have come back alone, from minimized with the window
    // it belongs to: that one comes back with it.
    const auto minimizedOwner = [](const Form* f) { return minimized(*f->topLevel()); };
    if (&form != state().active || std::ranges::any_of(ownersOf(form), minimizedOwner)) requestActivation(form);
}

void windowDestroyed(QWidget& top) {
    if (Form* form = formOf(&top)) {
        HandlerGuard guard(form);
        Registry::forceUnload(*form);
        return;
    }
    top.close();
}

bool followsUserActivation() { return state().followUser; }

Form& touch(std::type_index type, std::unique_ptr<Form> (*make)()) {
    if (Form* found = find(type)) return *found;
    watchWindowSystem();
    std::unique_ptr<Form> made = make();
    Form& form = *made;
    state().forms.push_back({type, std::move(made)});
    form.markLoaded();
    HandlerGuard guard(&form);
    form.Form_Load();
    return form;
}

Form* find(std::type_index type) {
    for (const Entry& e : state().forms)
        if (e.type == type) return e.form.get();
    return nullptr;
}

}  // namespace detail

std::vector<Form*> loadedForms() {
    std::vector<Form*> forms;
    for (const Entry& e : state().forms) forms.push_back(e.form.get());
    return forms;
}

Form* activeForm() { return state().active; }

void unloadAll() {
    State& s = state();
    s.ending = true;
    while (!s.forms.empty()) Registry::forceUnload(*s.forms.back().form);
    s.ending = false;
    s.active = s.pending = nullptr;
    s.recent.clear();
    s.holders.clear();
    s.calls.clear();
    s.checkEnd = false;
    if (!detail::inHandler()) {
        disposeGraveyard();
        disposeClosed();
    }
}

void runPosted() {
    State& s = state();
    if (s.depth > 0) return;
    for (int round = 0; round < 1000; ++round) {
        if (!s.calls.empty()) {
            const std::function<void()> call = std::move(s.calls.front());
            s.calls.pop_front();
            detail::HandlerGuard guard;
            call();
            continue;
        }
        if (s.pending) {
            activateNow();
            continue;
        }
        if (!s.graveyard.empty()) {
            disposeGraveyard();
            continue;
        }
        if (!s.closed.empty() && !closedWait()) {
            disposeClosed();
            continue;
        }
        if (!s.checkEnd) return;
        endIfNoneVisible();
    }
}

bool runEnding() { return state().ending; }

void afterHandler(std::function<void()> call) {
    if (!detail::inHandler()) {
        detail::HandlerGuard guard;
        call();
        return;
    }
    state().calls.push_back(std::move(call));
    detail::schedulePosted();
}

namespace {

int& waitingShownWork() {
    static int waiting = 0;
    return waiting;
}

// Starts the timer once the watched widget has painted: until the window is mapped and painted, a
// zero-interval timer could time out ahead of the window system's answer and delay both.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* watched, QTimer* timer) : QObject(timer), timer_(timer) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !timer_->isActive()) {
            watched->removeEventFilter(this);
            timer_->start(0);
        }
        return false;
    }

private:
    QTimer* timer_;
};

}  // namespace

bool shownWorkWaits() { return waitingShownWork() > 0; }

namespace {

// The timer lives in the window's widget, so it goes with the window; an unloaded window waiting for
// its disposal is gone too.
QTimer* workTimer(Form& form, std::function<void()> call) {
    auto* timer = new QTimer(form.topLevel());
    ++waitingShownWork();
    const auto waits = std::make_shared<bool>(true);
    const auto done = [waits] {
        if (!*waits) return;
        *waits = false;
        --waitingShownWork();
    };
    QObject::connect(timer, &QObject::destroyed, done);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [&form, timer, done, call = std::move(call)] {
        done();
        timer->deleteLater();
        if (!form.isLoaded()) return;
        detail::HandlerGuard guard;
        call();
    });
    return timer;
}

}  // namespace

void whenShown(Form& form, std::function<void()> call) {
    // A zero-interval timer times out only after the window system's events already waiting.
    workTimer(form, std::move(call))->start(0);
}

void whenPainted(Form& form, std::function<void()> call) {
    QTimer* timer = workTimer(form, std::move(call));
    if (form.topLevel()->testAttribute(Qt::WA_Mapped))
        timer->start(0);
    else
        new AfterFirstPaint(form.canvas(), timer);
}

void setQuitHook(std::function<void()> hook) { state().quitHook = std::move(hook); }

void setFollowUserActivation(bool on) { state().followUser = on; }

void lockWindow(Form& owner) {
    hold(owner, windowInCharge());
    owner.Enabled = false;
}

void releaseWindow(Form& owner) {
    State& s = state();
    if (Form* releasing = windowInCharge(); releasing && s.holders.contains(&owner)) {
        std::erase(s.holders[&owner], releasing);
        if (!s.holders[&owner].empty()) return;
    }
    owner.Enabled = true;
}

namespace {

// On the window's behalf whatever handler runs: the window holds its owner.
void onOwnerOf(Form& window, void (*act)(Form& owner)) {
    Form* owner = detail::ownerOf(window);
    if (!owner) return;
    detail::takeCharge(&window);
    act(*owner);
    detail::leaveCharge(&window);
}

}  // namespace

void lockOwner(Form& window) { onOwnerOf(window, lockWindow); }

void releaseOwner(Form& window) { onOwnerOf(window, releaseWindow); }

void userActivate(Form& form) {
    detail::userActivated(form);
    detail::schedulePosted();
}

}  // namespace platform
