#pragma once

#include "platform/forms/control.h"
#include "platform/forms/controls.h"
#include "platform/forms/screen_fit.h"
#include "platform/services/services.h"

#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

class QWidget;

// Windows. Every window is a class derived from Form; the registry holds at most one of each.
//
//   class golf : public platform::Form {
//   public:
//       golf() { on(deck.Click, &golf::deck_Click); }
//   private:
//       platform::Image deck{*this};
//       void Form_Load() override;
//       void deck_Click();
//   };
//
//   platform::window<golf>().Show();   // creates and loads it when it is not loaded
namespace platform {

class FormWidget;
class FrameTold;

class Form : public Container, public PropertyOwner, public Movable<Form> {
public:
    Form();
    virtual ~Form();

    Property<std::string> Caption{this};
    // The outer rectangle in twips; the client area is smaller by a fixed frame allowance. Left and
    // Top also follow the window where the window system moves it (the user drags its title bar).
    Property<double> Left{this, 0.0};
    Property<double> Top{this, 0.0};
    Property<double> Width{this, 4800.0};
    Property<double> Height{this, 3600.0};
    Property<bool> Enabled{this, true};
    Property<bool> Visible{this, false};  // setting it shows or hides the window
    Property<Color> BackColor{this, vbButtonFace};
    Property<platform::Picture> Picture{this};  // drawn unstretched from the top-left corner
    Property<platform::Picture> Icon{this};     // empty: the program's icon
    Property<int> MousePointer{this, vbDefault};
    Property<int> WindowState{this, vbNormal};
    Property<int> StartUpPosition{this, vbStartUpManual};
    Property<bool> MinButton{this, false};
    Property<bool> MaxButton{this, false};
    Property<bool> Sizable{this, false};
    // Whether a window that belongs to another keeps an entry of its own in the task bar and the
    // window switcher, as a game kept above the main window does; otherwise it shows as a dialog of
    // its owner. A window that belongs to none has its entry whatever this says. Read as it shows.
    Property<bool> ShowInTaskbar{this, false};

    // Shows the window (loading it first is the registry's job) and makes it the active window
    // once the current handler has returned.
    void Show();
    void Hide();
    // Runs Form_Unload, which may refuse (then false). An unloaded window is destroyed once the
    // handler that unloaded it has returned; the next window<T>() makes a fresh one.
    bool Unload();
    void ZOrder(int position = 0);

    // The client area below the menu bar, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Sizes the window from the client area it must hold, for designs that give that area.
    void setClientSize(double width, double height);
    // Where on the screen a control of this window shows: its place in the client area, which lies
    // within the frame the window system draws and below the menu bar, less what its frames or the
    // client area's edges cut off.
    ScreenRect screenArea(const Control& control) const;
    // The window may grow downward while it shows until its client area reaches `bottom` (client
    // twips): its first place leaves it that much room below where the screen has it, so that
    // growing never has to move it.
    void leaveRoomBelow(double bottom);
    // The controls the player watches in this window now: its board or the cards in play, and the
    // names, remarks and figures its boxes speak of. Every box opened on the window's behalf leaves
    // those that show in sight where the screen has room, and covers the least of them where it has
    // not. A dialog that acts for its game may name the game's.
    virtual std::vector<const Control*> watched() const { return {}; }
    // The controls whose place the player watches whether or not they show now: where a picture
    // appears once the box is answered (Euchre's trump picture, shown as its message is closed).
    virtual std::vector<const Control*> watchedPlaces() const { return {}; }
    // Where on the screen the watched controls that show now lie, and the watched places, as
    // screenArea gives them: those in a showing container and at least partly within their
    // window's client area.
    std::vector<ScreenRect> watchedAreas() const;
    // The window this one belongs to while that one is loaded, null for a window of its own: a
    // game's score window, top three, suit choice or settings belong to the game; the log-in
    // window, the deck chooser and every game that locks it, to the main window. The one declaration
    // of the relation: the window locks this owner (lockOwner), the window system is told, so that
    // every window manager keeps the window above its owner, and activating the owner brings the
    // window forward. The program places it all the same.
    virtual Form* belongsTo() const { return nullptr; }
    bool isLoaded() const { return loaded_; }
    // Whether it last showed as a dialog of the window it belongs to, with no entry of its own.
    bool isDialog() const { return dialog_; }
    // Whether Escape closes the window as its close box does (a window that stays until it is
    // answered refuses both alike): a dialog does, as on any desktop. A game and the main window do
    // not, so that a stray key never ends what is in progress.
    virtual bool closesOnEscape() const { return isDialog(); }
    // Whether the window has taken its place on the screen, when it was first shown.
    bool isPlaced() const { return placed_; }

    // Events. Form_Activate runs when the window becomes the active program window.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_Click() {}
    virtual void Form_MouseMove(int Button, int Shift, double X, double Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_DragDrop(Control& Source, double X, double Y) { (void)Source, (void)X, (void)Y; }
    // After every drag, wherever it ended.
    virtual void Form_DragEnded(Control& Source) { (void)Source; }

    // Container.
    double originX() const override { return 0; }
    double originY() const override { return 0; }
    bool showing() const override { return Visible; }
    bool enabledChain() const override { return Enabled; }
    void paintBackground(QPainter& painter) const override;

    // The top-level Qt widget (menu bar and client area).
    QWidget* topLevel() const;
    // Used by the platform: menus, timers and the registry.
    QWidget* menuBar();
    void registerTimer(Timer* timer);
    void unregisterTimer(Timer* timer);
    void registerMenu(Menu* menu);
    void unregisterMenu(Menu* menu);
    // Its timers and menus (bar menus and their items), in declaration order.
    const std::vector<Timer*>& timers() const { return timers_; }
    const std::vector<Menu*>& menus() const { return menus_; }
    void markLoaded() { loaded_ = true; }
    void closeBox();
    // The window system reported the window's frame at `at` (screen pixels): the user dragged it, a
    // window manager put it elsewhere than asked, or it confirms a move the program asked for.
    void movedByWindowSystem(QPoint at);
    // Its window is about to be mapped: it is made transient for its owner, and the windows that
    // belong to it and show for it, whose native window may be new.
    void windowShown();
    // Its window has been mapped and shows: the windows that belong to it and show are told so again,
    // and it is fitted to the room once its frame is known.
    void windowExposed();
    // The window system gave its window a size.
    void sizeTaken();

protected:
    // Connects an event to one of the window's handlers: on(deck.Click, &golf::deck_Click).
    template <class Event, class W, class... Args>
    void on(Event& event, void (W::*handler)(Args...)) {
        W* self = static_cast<W*>(this);
        event = [self, handler](auto&&... args) { (self->*handler)(std::forward<decltype(args)>(args)...); };
    }

    void propertyChanged(const void* property) override;

private:
    friend class Registry;
    bool unload(bool mayRefuse);
    void applyGeometry();
    void setWidgetGeometry();
    bool fixedSize() const;
    void sizeWidget(int width, int height);
    void moveWidget();
    void forgetOverdueReports();
    void applyFrameButtons();
    void takeOwnersKind();
    void showWidget();
    void placeAtFirstShow();
    void coverRoom(const PixelRect& area, const FrameMargins& frame);
    void fitToFrame();
    void fitAfterManagersTurn();
    void fitWhereUnsized(const FrameMargins& frame);
    void roomChanged();
    void askCornerAgain(QPoint asked, QPoint from, const FrameMargins& frame);
    PixelRect ownSize(const PixelRect& inside) const;
    void floatWhereHeld(const FrameMargins& frame);
    static PixelRect footprintOf(const PixelRect& inside, const FrameMargins& frame);
    static bool sizedTo(const PixelRect& area, const PixelRect& inside, const PixelRect& footprint);
    void takeFootprint(const PixelRect& fitted, const PixelRect& footprint, const FrameMargins& frame);
    void expectReport(QPoint place);
    QPoint clientOnScreen() const;
    ScreenRect areaOnScreen(const Control& control, QPoint client) const;
    void tellDependents(bool shown);
    void showNow();
    void hideNow();
    void killTimers();

    std::unique_ptr<FormWidget> widget_;
    std::vector<Timer*> timers_;
    std::vector<Menu*> menus_;
    // Places (frame, pixels) asked of the window system while the window shows that it has not
    // reported yet, oldest first, with when they were asked (the platform's clock): its reports of
    // them come after the program may have moved the window on.
    struct Asked {
        QPoint place;
        std::int64_t at;
    };
    std::vector<Asked> asked_;
    // The place the program last gave, exactly, in twips.
    double givenLeft_ = 0;
    double givenTop_ = 0;
    double roomBelow_ = 0;
    // The size of the inside the program last gave, in pixels: a window of fixed size keeps it
    // whatever size a manager gives it.
    QSize givenSize_;
    // Heard while the window shows: the frames the window system tells for it.
    std::unique_ptr<FrameTold> frameTold_;
    // The frame it was last fitted to the room for, while it shows.
    std::optional<FrameMargins> fittedFor_;
    // Put in another frame, or back on the root, since it was last fitted: fitted again though the
    // frame told is alike.
    bool reframed_ = false;
    bool exposed_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    bool placed_ = false;
    // A dialog at the window system's level: the window belonged to a loaded window when it last
    // showed, and keeps no entry of its own.
    bool dialog_ = false;
};

namespace detail {
Form& touch(std::type_index type, std::unique_ptr<Form> (*make)());
Form* find(std::type_index type);
}  // namespace detail

// The window of class T, created and loaded (Form_Load) first when it is not loaded.
template <class T>
T& window() {
    return static_cast<T&>(detail::touch(typeid(T), []() -> std::unique_ptr<Form> { return std::make_unique<T>(); }));
}
// The window of class T when it is loaded, else null; never creates it.
template <class T>
T* loaded() {
    return static_cast<T*>(detail::find(typeid(T)));
}
// Unloads the window of class T; a window that is not loaded stays so.
template <class T>
void unload() {
    if (T* w = loaded<T>()) w->Unload();
}

// Every loaded window, in loading order.
std::vector<Form*> loadedForms();
// The active program window, or null.
Form* activeForm();
// Unloads every window (their Form_Unload runs; refusals are overruled), at the end of a run.
void unloadAll();
// Whether unloadAll is at work: a window unloaded then must start nothing (a deal, a question).
bool runEnding();

// The program's look: its icon and its custom mouse cursor (vbCustom).
void setProgramIcon(const Picture& icon);
void setProgramCursor(const Picture& cursor, int hotX, int hotY);

// Test seams. The program ends when no window is visible: by default the application quits.
void setQuitHook(std::function<void()> hook);
// Whether the user's own clicks and window switches activate windows (off in tests).
void setFollowUserActivation(bool on);
// Owner locking. A window disables its owner on behalf of the window whose handler runs (its load,
// activation, unload or an event of it): that window holds the owner. Releasing drops the releasing
// window's hold and enables the owner once no loaded window holds it any more, so a window that
// released the main window early (the log-in window closing beside an open game) leaves it disabled
// for the game. Setting Enabled directly enables it whoever held it.
void lockWindow(Form& owner);
void releaseWindow(Form& owner);
// The same for the window `window` belongs to (Form::belongsTo), held by `window` itself; nothing
// while it belongs to none.
void lockOwner(Form& window);
void releaseOwner(Form& window);

// What the user's click into a window does, or the window system's switching to it: the window
// becomes active; while another window of the program holds it disabled (the window that disabled
// it at its load or activation, or that one's own dialog), that window comes to the front instead.
// Tests that play as a user call it before each gesture.
void userActivate(Form& form);
// Runs what is posted for "after the current handler": calls, activations and the disposal of
// unloaded windows and controls.
void runPosted();

// Runs the call once the current handler has returned, in the order given and before the window
// that the handler showed, or left active, becomes active; outside any handler it runs at once.
// A window that must not act inside its own unload hands the rest of its work over this way.
void afterHandler(std::function<void()> call);

}  // namespace platform
