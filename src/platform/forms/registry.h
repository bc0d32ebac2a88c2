#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <filesystem>
#include <vector>

// The platform's own bookkeeping behind windows and controls: the handler guard, work posted for
// after the current handler, deferred disposal and the activation model.
class QWidget;

namespace platform {
class Control;
class Form;
}  // namespace platform

namespace platform::detail {

// Marks "inside a handler": what is unloaded meanwhile is destroyed only after the outermost
// handler has returned, and posted work runs then.
// A guard given a window also makes it the window in charge: a window it disables is held by it.
class HandlerGuard {
public:
    explicit HandlerGuard(Form* inCharge = nullptr);
    ~HandlerGuard();
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

private:
    bool charged_;
};
bool inHandler();
// Counts the outermost handlers: one user action, its handlers nested inside, has one number.
std::uint64_t currentAction();
void enterHandler();
void leaveHandler();
void takeCharge(Form* form);  // null leaves the window in charge as it is
void leaveCharge(Form* form);
// The window a box opened now speaks for: the window in charge while it shows; else (none in
// charge, or a dialog that hid itself to hand over to its game) the most recently active window
// that shows and watches something, passing over one that watches nothing (the rules viewer).
Form* windowSpokenFor();
// The window a window belongs to now: the one it declares (Form::belongsTo) while that one is
// loaded; none where following the declarations up would come back to the window itself.
Form* ownerOf(const Form& form);
// The windows a window belongs to, the nearest first: its owner, the window that one belongs to,
// and so on, ending before any window met already.
std::vector<Form*> ownersOf(const Form& form);
// The windows to bring forward, in order, for a disabled window: the last window that took hold of
// it and shows, and, while that one is held in turn, the window holding it (a game, then its dialog
// over the main window). Empty when no window that shows holds it.
std::vector<Form*> holdersOf(Form& form);
// The loaded window whose top-level widget this is; null for any other (a box).
Form* formOf(const QWidget* top);
// The window a box opened now belongs to, which it stays above: the window it speaks for, or,
// while a window that belongs to that one shows (a game's score window), that window, and so on.
Form* boxOwner();

// Runs the posted work (activation, disposal, the end of the program) from the event loop.
void schedulePosted();

void disposeFormLater(std::unique_ptr<Form> form);

// The activation model.
void requestActivation(Form& form);  // becomes active after the current handler
void formHidden(Form& form);
void formUnloaded(Form& form);       // takes it out of the registry and disposes of it
void userActivated(Form& form);      // the user clicked into it
// Another client destroyed the window: a window of the program's is unloaded, its refusal overruled
// as at the end of a run (it is gone from the screen whatever it says), and a box is closed as its
// close box closes it.
void windowDestroyed(QWidget& top);
// The window system settled its focus on the window: it becomes the active window as it is, unless
// the program's own activation is on its way, a handler runs or the window is held disabled.
void systemActivated(Form& form);
void formEnabled(Form& form, bool enabled);
bool followsUserActivation();

}  // namespace platform::detail
