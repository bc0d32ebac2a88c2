#include "platform/registry.h"
#include "platform/when_shown.h"

#include "platform/form.h"
#include "platform/input.h"
#include "platform/scheduler.h"
#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <ranges>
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
    Form* expectedBySystem = nullptr;     // the window we last asked Qt to activate
    std::int64_t expectedSince = 0;       // when we asked, on the platform's clock
    std::vector<Form*> inCharge;          // windows whose handlers run, innermost last
    // A disabled window and the windows that hold it so, in the order they took it.
    std::unordered_map<const Form*, std::vector<Form*>> holders;
    std::vector<std::shared_ptr<void>> graveyard;
    std::deque<std::function<void()>> calls;  // run after the current handler, before activation
    int depth = 0;
    std::uint64_t actions = 0;            // outermost handlers entered so far
    bool posted = false;
    bool checkEnd = false;
    bool followUser = true;
    bool ending = false;
    std::function<void()> quitHook;
};

State& state() {
    static State s;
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

// The windows `form` belongs to, the nearest first: its owner, the window that one belongs to, and so on.
std::vector<Form*> ownersOf(const Form& form) { return chainFrom(declaredOwner(form), declaredOwner); }

bool belongsUnder(const Form& form, const Form& owner) {
    const std::vector<Form*> owners = ownersOf(form);
    return &form != &owner && std::ranges::find(owners, &owner) != owners.end();
}

bool minimized(const Form* form) { return form->topLevel()->isMinimized(); }

void comeBack(QWidget* w) {
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

// A window comes back where the user minimized it, and comes above the others.
void comeForward(QWidget* w) {
    comeBack(w);
    w->raise();
}

// The window a box speaks over: the one it is transient for.
Form* spokenOverBy(const QWidget& box) {
    const QWindow* over = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
    if (!over) return nullptr;
    for (const Entry& e : state().forms)
        if (e.form->topLevel()->windowHandle() == over) return e.form.get();
    return nullptr;
}

// The open box comes forward, and takes the focus itself: the window system may never give it to
// a window the box blocks. The windows it speaks over come up with it, each above the one it
// belongs to: a manager that raises a window's whole family in an order of its own (fluxbox) puts
// the box above the family's other windows (a dialog of the main window's beside the game) only so.
// The family's head (the main window) stays where it is: raised, it would cover its other windows
// where no manager keeps them above it.
void boxComesForward(QWidget& box) {
    if (Form* over = spokenOverBy(box)) {
        std::vector<Form*> chain = ownersOf(*over);
        chain.insert(chain.begin(), over);
        for (Form* f : chain | std::views::reverse)
            if (declaredOwner(*f)) comeForward(f->topLevel());
    }
    comeForward(&box);
    box.activateWindow();
}

// Only when the window system's own activation is followed: tests run without one. The windows
// that belong to it and an open box stay above it, also where no window manager keeps them there,
// each back where minimized. The windows it belongs to come back beneath it where minimized: a
// manager stacks a window with the one it is transient for, and with that one minimized it may
// leave the window, and a box mapped over it, beneath everything (fluxbox).
void bringToFront(Form& form) {
    if (!state().followUser) return;
    for (Form* owner : ownersOf(form)) comeBack(owner->topLevel());
    QWidget* w = form.topLevel();
    w->raise();
    for (const Entry& e : state().forms)
        if (e.form->Visible && belongsUnder(*e.form, form)) comeForward(e.form->topLevel());
    if (QWidget* box = QApplication::activeModalWidget()) {
        boxComesForward(*box);
        return;
    }
    state().expectedBySystem = &form;
    state().expectedSince = scheduler::now();
    w->activateWindow();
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

// The windows to bring forward, in order, for a disabled one: the last window that took hold of it
// and shows, and, while that one is held in turn, the window holding it (a game, then its dialog
// over the main window). Empty when no window that shows holds it.
std::vector<Form*> holdersOf(Form& form) {
    std::vector<Form*> chain =
        chainFrom(&form, [](const Form& f) { return f.Enabled ? nullptr : lastShownHolder(f); });
    chain.erase(chain.begin());
    if (chain.empty() || !chain.back()->Enabled) return {};
    return chain;
}

// Above the window the window system has just raised, those the user minimized back first; the
// last of them then becomes active.
void raiseAll(const std::vector<Form*>& windows) {
    if (!state().followUser) return;
    for (Form* form : windows) comeForward(form->topLevel());
}

void activateNow() {
    State& s = state();
    Form* target = s.pending;
    s.pending = nullptr;
    if (!target || !target->isLoaded() || !target->Visible) return;
    bringToFront(*target);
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

Form* formOf(const QWidget* top) {
    for (const Entry& e : state().forms)
        if (e.form->topLevel() == top) return e.form.get();
    return nullptr;
}

// Until the window asked for becomes active, the system's activations are its own steps on the way
// (the window it had active, a window it focused as another went). A window system answers at once
// or never (a window manager may keep the focus where it is): one that has not answered within a
// second has refused, and what it activates from then on is the user's choice.
bool stepOnTheWay(const Form& form) {
    State& s = state();
    constexpr std::int64_t kAnswerDueMs = 1000;
    if (s.expectedBySystem == &form) {
        s.expectedBySystem = nullptr;
        return true;
    }
    if (s.expectedBySystem && scheduler::now() - s.expectedSince <= kAnswerDueMs) return true;
    s.expectedBySystem = nullptr;
    return false;
}

// The box turned to while the window it speaks over, or one that window belongs to, stays
// minimized: a window manager may bring back a game and its box alone from the task bar, and hand
// the focus straight to the box. They come back beneath it.
void boxActivated(const QWidget& box) {
    Form* over = spokenOverBy(box);
    if (!over || !(minimized(over) || std::ranges::any_of(ownersOf(*over), minimized))) return;
    comeBack(over->topLevel());
    bringToFront(*over);
}

// The user's own switching between the program's windows: a click into another window, or the
// system activating one we did not ask for.
class UserActivation : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!state().followUser || !watched->isWidgetType()) return false;
        QWidget* top = static_cast<QWidget*>(watched)->window();
        Form* form = formOf(top);
        if (!form) return false;
        if (event->type() == QEvent::MouseButtonPress) detail::userActivated(*form);
        if (event->type() == QEvent::WindowActivate && watched == top && !stepOnTheWay(*form) && !state().pending)
            detail::userActivated(*form);
        return false;
    }
};

// The user turned to a window an open box blocks: it comes forward with the box over it, or, while
// it is held disabled, the windows holding it do (the game over the main window, then its box),
// each back where minimized; the last of those becomes active once the box is answered.
void blockedActivated(Form& form) {
    if (!form.isLoaded() || !form.Visible) return;
    if (form.Enabled) {
        bringToFront(form);
        return;
    }
    detail::userActivated(form);
    if (const std::vector<Form*> holders = holdersOf(form); !holders.empty()) bringToFront(*holders.back());
}

// Qt hears nothing of the user's turning to a window a box blocks (a click, which the window
// manager answers with the focus, Alt+Tab, the task bar): it hands the focus on to the box, and
// does nothing where the box is minimized with its game. So a click on the locked main window
// would leave the game and its question minimized and the program looking frozen. The focus the
// window system gives is read here instead. An activation waiting for the box's answer does not
// make it a step on the way: the user may turn to the window again meanwhile.
class BlockedActivation : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !state().followUser) return false;
        if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_FOCUS_IN) return false;
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        // As Qt does: focus that only follows the pointer is no activation.
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
        const QWidget* found = QWidget::find(focus->event);
        const QWidget* box = QApplication::activeModalWidget();
        if (!found || !box) return false;
        if (found->window() == box) {
            // Qt tells no activation of the window already active, as the box is when it comes back.
            QMetaObject::invokeMethod(
                qApp, [box = QPointer<const QWidget>(box)] { if (box) boxActivated(*box); }, Qt::QueuedConnection);
            return false;
        }
        Form* form = formOf(found->window());
        if (!form || stepOnTheWay(*form)) return false;
        // After Qt has done with the event, which goes on to hand the focus to the box.
        QMetaObject::invokeMethod(
            qApp,
            [top = QPointer<const QWidget>(found->window())] {
                if (Form* f = top ? formOf(top) : nullptr) blockedActivated(*f);
            },
            Qt::QueuedConnection);
        return false;
    }
};

void watchUserActivation() {
    static UserActivation* filter = nullptr;
    if (filter || !qApp) return;
    filter = new UserActivation;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    // Never destroyed, so that it outlives the event dispatcher.
    static BlockedActivation* blocked = nullptr;
    if (!blocked && xConnection()) {
        blocked = new BlockedActivation;
        qApp->installNativeEventFilter(blocked);
    }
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
    state().graveyard.push_back(std::shared_ptr<Form>(std::move(form)));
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
    if (s.expectedBySystem == &form) s.expectedBySystem = nullptr;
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
    if (!form.Enabled) {
        const std::vector<Form*> holders = holdersOf(form);
        raiseAll(holders);
        if (!holders.empty()) requestActivation(*holders.back());
        return;
    }
    // The active window turned to again may have come back alone, from minimized with the window
    // it belongs to: that one comes back with it.
    if (&form != state().active || std::ranges::any_of(ownersOf(form), minimized)) requestActivation(form);
}

bool followsUserActivation() { return state().followUser; }

Form& touch(std::type_index type, std::unique_ptr<Form> (*make)()) {
    if (Form* found = find(type)) return *found;
    watchUserActivation();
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
    s.active = s.pending = s.expectedBySystem = nullptr;
    s.recent.clear();
    s.holders.clear();
    s.calls.clear();
    s.checkEnd = false;
    if (!detail::inHandler()) disposeGraveyard();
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
