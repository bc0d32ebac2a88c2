#include "platform/forms/activation.h"

#include "platform/forms/form.h"
#include "platform/forms/registry.h"
#include "platform/x11/window_system.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform::detail {
namespace {

void raise(QWidget* w) {
    if (windowSystemStacks()) w->raise();
}

// A window comes back where the user minimized it, and comes above the others.
void comeForward(QWidget* w) {
    bringBack(*w);
    raise(w);
}

bool belongsUnder(const Form& form, const Form& owner) {
    const std::vector<Form*> owners = ownersOf(form);
    return &form != &owner && std::ranges::find(owners, &owner) != owners.end();
}

// The program's windows that show, and an open box, as the stacking rules see them: each window's
// owner, the windows holding it disabled, and the box's owner, the window it is transient for. What
// shows is the window system's to tell; here every window shown counts.
ProgramWindows programWindows() {
    ProgramWindows program;
    std::vector<Form*> forms;
    for (Form* form : loadedForms())
        if (form->Visible && form->topLevel()->windowHandle()) forms.push_back(form);
    const auto idOf = [&](const Form* form) -> std::optional<stacking::WindowId> {
        const auto at = std::ranges::find(forms, form);
        if (at == forms.end()) return std::nullopt;
        return int(at - forms.begin());
    };
    for (Form* form : forms) {
        stacking::Window w;
        w.id = int(program.tops.size());
        w.owner = idOf(ownerOf(*form));
        w.enabled = form->Enabled;
        w.shown = true;
        for (Form* holder : holdersOf(*form))
            if (const auto id = idOf(holder)) w.holders.push_back(*id);
        program.windows.push_back(std::move(w));
        program.tops.push_back(form->topLevel());
    }
    QWidget* box = QApplication::activeModalWidget();
    if (box && box->windowHandle() && !formOf(box)) {
        stacking::Window w;
        w.id = int(program.tops.size());
        const QWindow* over = box->windowHandle()->transientParent();
        const auto spokenOver = std::ranges::find_if(forms, [over](const Form* f) {
            return f->topLevel()->windowHandle() == over;
        });
        if (over && spokenOver != forms.end()) w.owner = idOf(*spokenOver);
        w.box = true;
        w.shown = true;
        program.windows.push_back(std::move(w));
        program.tops.push_back(box);
    }
    return program;
}

// The open box comes forward with the windows it speaks over, and takes the focus itself: the
// window system may never give it to a window the box blocks.
void boxComesForward(QWidget& box) {
    const ProgramWindows program = programWindows();
    stacking::Seen seen;
    seen.windows = program.windows;
    for (const stacking::WindowId id : stacking::comingUpWithBox(seen))
        comeForward(program.tops[id]);
    askToActivate(box);
}

// The user's clicks into the program's windows. What the window system does beyond them (Alt+Tab,
// the task bar, its own focus) is read from the window system itself.
class ClickActivation : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !followsUserActivation() || !watched->isWidgetType())
            return false;
        if (Form* form = formOf(static_cast<QWidget*>(watched)->window())) userActivated(*form);
        return false;
    }
};

}  // namespace

bool windowSystemStacks() { return followsUserActivation() && onX(); }

void watchWindowSystem() {
    static ClickActivation* clicks = nullptr;
    if (clicks || !qApp) return;
    clicks = new ClickActivation;
    clicks->setParent(qApp);
    qApp->installEventFilter(clicks);
    watchStacking({[]() -> std::optional<ProgramWindows> {
                       if (!followsUserActivation()) return std::nullopt;
                       return programWindows();
                   },
                   [](QWidget& top) {
                       if (Form* form = formOf(&top)) systemActivated(*form);
                   }});
    followDestroyed(windowDestroyed);
}

// Only when the window system's own activation is followed: tests run without one. The windows
// that belong to it and an open box stay above it, also where no window manager keeps them there,
// each back where minimized. The windows it belongs to come back beneath it where minimized: a
// manager stacks a window with the one it is transient for, and with that one minimized it may
// leave the window, and a box mapped over it, beneath everything (fluxbox).
void bringToFront(Form& form) {
    if (!followsUserActivation()) return;
    for (Form* owner : ownersOf(form)) bringBack(*owner->topLevel());
    QWidget* w = form.topLevel();
    raise(w);
    for (Form* other : loadedForms())
        if (other->Visible && belongsUnder(*other, form)) comeForward(other->topLevel());
    if (QWidget* box = QApplication::activeModalWidget()) {
        boxComesForward(*box);
        return;
    }
    askToActivate(*w);
    activationAsked(*w);
}

void bringForward(const std::vector<Form*>& windows) {
    if (!followsUserActivation()) return;
    for (Form* form : windows) comeForward(form->topLevel());
}

}  // namespace platform::detail
