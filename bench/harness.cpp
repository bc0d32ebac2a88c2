#include "bench/harness.h"


#include "core/chance.h"
#include "platform/forms/boxes.h"
#include "platform/forms/form.h"
#include "platform/forms/when_shown.h"
#include "platform/services/scheduler.h"
#include "platform/services/services.h"
#include "shell/catalog.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/form6.h"
#include "shell/hooks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>

namespace bench {
namespace {

// The safest answer, as the user in a hurry would give it: OK, No, Cancel.
platform::BoxReply dismiss(const platform::BoxRequest& request) {
    if (request.kind == platform::BoxRequest::Kind::Input) return {platform::vbCancel, {}};
    return {(request.style & 7) == platform::vbYesNo ? platform::vbNo : platform::vbOK, {}};
}

using Steady = std::chrono::steady_clock;

// Remembers which widgets painted while it is installed, and when each first paint was done. A
// window's widgets paint one after another and the window is then flushed to the screen, all before
// the next event is delivered: the first event after them that is not a paint marks that moment,
// and what the program does after it (a chooser going away behind the game) is not the window's.
class PaintWatch : public QObject {
public:
    PaintWatch() {
        painted_.reserve(64);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool painted(const QObject* widget) const { return find(widget) != painted_.end(); }
    // When the widget's first paint and the flush after it were done (now, if nothing came after yet).
    Steady::time_point paintedAt(const QObject* widget) const {
        const auto found = find(widget);
        return found != painted_.end() && found->done ? *found->done : Steady::now();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (!painted(watched)) painted_.push_back({watched, std::nullopt});
            return false;
        }
        const auto now = Steady::now();
        for (Painted& p : painted_)
            if (!p.done) p.done = now;
        return false;
    }

private:
    struct Painted {
        const QObject* widget;
        std::optional<Steady::time_point> done;
    };
    std::vector<Painted>::const_iterator find(const QObject* widget) const {
        return std::ranges::find(painted_, widget, &Painted::widget);
    }
    std::vector<Painted> painted_;
};

platform::Form* newVisibleForm(const std::vector<platform::Form*>& before) {
    platform::Form* active = platform::activeForm();
    if (active && std::ranges::find(before, active) == before.end()) return active;
    for (platform::Form* form : platform::loadedForms())
        if (form->Visible && std::ranges::find(before, form) == before.end()) return form;
    return nullptr;
}

}  // namespace

ProgramRun::ProgramRun(Clock clock) {
    platform::setScreenSize(platform::ScreenSize{1024, 768});
    core::setFixedSeed(20240611u);
    platform::scheduler::useVirtualClock(clock == Clock::Virtual);
    // Offscreen there is no window system whose activation to follow (as in the window tests).
    platform::setFollowUserActivation(clock == Clock::Real);
    platform::setBoxHook(dismiss);
    platform::setSoundHook([](const std::filesystem::path&) {});
    platform::setBrowserHook([](const std::string&) { return true; });
    // The measuring program decides when it ends, not its last window.
    platform::setQuitHook([] {});
    shell::connect();
}

ProgramRun::~ProgramRun() {
    platform::unloadAll();
    settle();
    platform::setQuitHook({});
    platform::setBrowserHook({});
    platform::setSoundHook({});
    platform::setBoxHook({});
    platform::scheduler::useVirtualClock(false);
    platform::setFollowUserActivation(true);
    core::setFixedSeed(std::nullopt);
    platform::setScreenSize(std::nullopt);
}

void settle() {
    QCoreApplication::processEvents();
    platform::runPosted();
}

Opener chooser() {
    return {"chooser", [] { platform::window<Form1>().selectgame.userChoose(); }};
}

// Delivers events until the work left for after the windows' first sight is done.
void settleShownWork() {
    const QDeadlineTimer deadline(10000);
    do settle();
    while (platform::shownWorkWaits() && !deadline.hasExpired());
}

Opener game(std::string_view entry) {
    const shell::GameEntry* found = shell::gameByText(entry);
    Opener opener{std::string(entry), {}};
    if (!found || !found->open) return opener;
    opener.before = [] {
        if (platform::loaded<Form2>()) return;
        platform::window<Form1>().selectgame.userChoose();
        settleShownWork();
    };
    opener.open = [found] {
        if (Form2* chooser = platform::loaded<Form2>())
            chooser->picture(*found).userClick();
        else
            found->open();
    };
    return opener;
}

std::vector<Opener> everyWindow() {
    std::vector<Opener> openers{chooser()};
    // Every game the chooser opens, so a new game is measured as soon as it has a window.
    for (const shell::GameEntry& entry : shell::games())
        if (entry.open) openers.push_back(game(entry.text));
    return openers;
}

// As the program starts (Form6), and, as the user's first click would come after it, once the work
// the main window leaves for after its first sight is done.
void showMainWindow() {
    platform::window<Form6>();
    settleShownWork();
}

platform::Form* openAndPaint(const Opener& opener, double* seconds) {
    if (opener.before) opener.before();
    const std::vector<platform::Form*> before = platform::loadedForms();
    PaintWatch watch;
    // Under callgrind (--instr-atstart=no) a timed opening is counted alone, in a dump named for its
    // window; elsewhere these do nothing.
    if (seconds) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
    }
    const Steady::time_point start = Steady::now();
    opener.open();
    settle();
    platform::Form* opened = newVisibleForm(before);
    const QDeadlineTimer deadline(5000);
    while (opened && !watch.painted(opened->canvas()) && !deadline.hasExpired()) settle();
    if (seconds) {
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(opener.name.c_str());
    }
    if (!opened) {
        std::cerr << "bench: opening the " << opener.name << " showed no new window\n";
        return nullptr;
    }
    if (!watch.painted(opened->canvas())) {
        std::cerr << "bench: the " << opener.name << " window never painted\n";
        return nullptr;
    }
    if (seconds) *seconds = std::chrono::duration<double>(watch.paintedAt(opened->canvas()) - start).count();
    return opened;
}

bool closeWindow(platform::Form& form) {
    const std::string caption = form.Caption;
    form.closeBox();
    settle();
    const std::vector<platform::Form*> forms = platform::loadedForms();
    if (std::ranges::find(forms, &form) == forms.end()) return true;
    std::cerr << "bench: the window \"" << caption << "\" stayed open\n";
    return false;
}

}  // namespace bench
