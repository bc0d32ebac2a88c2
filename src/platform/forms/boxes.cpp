#include "platform/forms/boxes.h"

#include "platform/files/files.h"
#include "platform/forms/form.h"
#include "platform/forms/registry.h"
#include "platform/services/scheduler.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QShowEvent>
#include <QSpacerItem>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr int kButtonsMask = 7;
constexpr int kIconMask = 0x70;

std::function<BoxReply(const BoxRequest&)>& boxHook() {
    static std::function<BoxReply(const BoxRequest&)> hook;
    return hook;
}

// No timer ticks while a box waits for the user, whoever answers it.
class TimersHeld {
public:
    TimersHeld() { scheduler::hold(); }
    ~TimersHeld() { scheduler::release(); }
    TimersHeld(const TimersHeld&) = delete;
    TimersHeld& operator=(const TimersHeld&) = delete;
};

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string shownTitle(std::string_view title) { return title.empty() ? kProgramTitle : std::string(title); }

bool isYesNo(int style) { return (style & kButtonsMask) == vbYesNo; }

// Whether a box's footprint lies over a part of the screen; a part cut to nothing is none.
bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return b.width > 0 && b.height > 0 && a.left < b.left + b.width && b.left < a.left + a.width &&
           a.top < b.top + b.height && b.top < a.top + a.height;
}

// The part of the room that lies in an area of the screen; the room itself where none of it does.
ScreenRect within(const ScreenRect& room, const PixelRect& area) {
    const auto twips = [](int px) { return double(px) * kTwipsPerPixel; };
    const double left = std::max(room.left, twips(area.left));
    const double top = std::max(room.top, twips(area.top));
    const double right = std::min(room.left + room.width, twips(area.left + area.width));
    const double bottom = std::min(room.top + room.height, twips(area.top + area.height));
    if (right <= left || bottom <= top) return room;
    return {left, top, right - left, bottom - top};
}

// A key held down from before the box opened (the key that closed the box before it, say) goes on
// repeating into it, and Return, Enter, Escape and a button's letter act on a press: the box takes
// no repeat of a key it has not seen pressed, so that such a key never answers it.
class HeldKeysIgnored : public QObject {
public:
    explicit HeldKeysIgnored(QDialog& box) : box_(box) { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldKeysIgnored() override { QCoreApplication::instance()->removeEventFilter(this); }
    HeldKeysIgnored(const HeldKeysIgnored&) = delete;
    HeldKeysIgnored& operator=(const HeldKeysIgnored&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &box_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyRelease) {
            lastRelease_ = Stroke{key->key(), key->timestamp()};
            return false;
        }
        // The press of the key released just before may be seen several times (its shortcut
        // override, its passing from widget to widget); any other press ends the pairing.
        const bool unmarkedRepeat = pairsWithRelease(*key);
        if (!unmarkedRepeat) lastRelease_.reset();
        if (!key->isAutoRepeat() && !unmarkedRepeat) {
            if (type == QEvent::KeyPress) pressed_.insert(key->key());
            return false;
        }
        if (pressed_.contains(key->key())) return false;
        key->accept();  // a shortcut override taken here keeps the key from any shortcut too
        return true;
    }

private:
    // The window system marks most repeats; one whose release was handled before its press had
    // come reaches the box unmarked, as a release and a press at the very same moment, with no other
    // key between them. Synthetic input may stamp several keys with one moment: a press after
    // another key is pressed again.
    bool pairsWithRelease(const QKeyEvent& key) const {
        return key.timestamp() != 0 && lastRelease_ == Stroke{key.key(), key.timestamp()};
    }

    struct Stroke {
        int key;
        quint64 moment;
        bool operator==(const Stroke&) const = default;
    };
    QDialog& box_;
    QSet<int> pressed_;
    std::optional<Stroke> lastRelease_;
};

// Where a window lies on the screen now, its frame included: as the window system has framed it,
// else framed as a box is taken to be round where its frame will be (it was shown in the handler
// that opens the box).
ScreenRect framedArea(const Form& form) {
    const QWidget& widget = *form.topLevel();
    const WindowPlace place = windowPlace(widget);
    const QMargins drawn = place.framed ? widget.windowHandle()->frameMargins() : QMargins();
    const FrameMargins frame =
        place.framed ? FrameMargins{drawn.left(), drawn.top(), drawn.right(), drawn.bottom()} : boxFrame();
    const QPoint corner = place.framed ? QPoint(place.inside.left - frame.left, place.inside.top - frame.top)
                                       : QPoint(place.inside.left, place.inside.top);
    const auto twips = [](int px) { return double(px) * kTwipsPerPixel; };
    return {twips(corner.x()), twips(corner.y()), twips(place.inside.width + frame.left + frame.right),
            twips(place.inside.height + frame.top + frame.bottom)};
}

// Whether all a window names as watched lies in other windows (a suit choice names the table's
// cards).
bool namesOthersParts(const Form& form) {
    const std::vector<const Control*> watched = form.watched();
    return !watched.empty() && std::ranges::none_of(watched, [&](const Control* c) { return &c->form() == &form; });
}

// What the box leaves in sight: what the player watches in the window it speaks for, and the window
// it belongs to where that one shows above the window of those parts: a score window, whose title
// says what its figures are, or a suit choice, whose ace just picked is the suit its notice names.
std::vector<ScreenRect> keptInSight(const Form* owner) {
    const Form* speaker = detail::windowSpokenFor();
    std::vector<ScreenRect> parts = speaker ? speaker->watchedAreas() : std::vector<ScreenRect>{};
    if (owner && owner->Visible && (owner != speaker || namesOthersParts(*owner)))
        parts.push_back(framedArea(*owner));
    return parts;
}

// A box takes its place as it shows, once it has taken its size and before the window system maps
// it, so that it shows there from its first frame: where it lies wholly within the room windows
// may cover and, when asked, clear of what it must leave in sight. Its footprint is its inside and the
// frame the window system foresees for it (`frameForeseen`: none where no window manager runs, the
// frame a manager that answers says it will draw, else the one it drew round the last box of this
// kind or round the program's window most like it), else the frame it is taken to get; where the
// manager tells it has drawn another, it moves once to where that frame puts it. Once the manager
// has had its turn on it, where what it keeps in sight has moved under it meanwhile (a window the
// manager was still placing as the box was asked), it takes its place once more. It belongs to the
// window it was opened for, which the window system is told of as it maps the box.
template <class Dialog>
class PlacedBox : public Dialog {
public:
    explicit PlacedBox(const BoxRequest& request)
        : keepVisible_(request.keepVisible), owner_(request.owner),
          ownerWindow_(request.owner ? request.owner->topLevel() : nullptr) {}

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        QWindow* window = this->windowHandle();
        if (event->spontaneous() || !window) return;
        // Fixed at the size it shows at, before it is mapped: a manager gives a window that lets
        // itself be sized a maximize button (kwin cut an input box's title to "E...e" for it), and a
        // tiling manager tiles it. The input box's layout would let it grow again as it next
        // lays itself out.
        if (QLayout* layout = this->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
        this->setFixedSize(this->size());
        const QWidget* owner = owner_ && owner_->isLoaded() ? owner_->topLevel() : nullptr;
        if (owner) setTransientFor(*this, owner);
        frame_ = frameForeseen(*window, owner ? owner->windowHandle() : nullptr, drawnFrames_).value_or(boxFrame());
        room_ = screenRoom().area;
        size_ = this->size();
        place();
        window->installEventFilter(this);
        // Once Qt has asked for the box's mapping, the manager's turn on it: the frame it drew is
        // then taken as soon as it is told. The request that tells the turn also wakes a manager that
        // sleeps on a map request it has read (pekwm 0.1.18), which would keep the box from showing
        // until the user's next input reached the manager.
        QTimer::singleShot(0, this, [this] {
            afterManagersTurn([this, alive = QPointer<QWidget>(this)] {
                if (!alive || !this->isVisible()) return;
                turnTaken_ = true;
                if (!frameTaken_) takeFrameDrawn();
                lookAgainSoon();
            });
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* window = this->windowHandle();
        if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            // A manager may tell the frame it drew only after the box is first exposed.
            if (!takeFrameDrawn()) frameTold_.emplace(*window, [this] { return !takeFrameDrawn(); });
        }
        return Dialog::eventFilter(watched, event);
    }

private:
    // The frame drawn, once the window system tells it: the box moves once to the place that frame
    // gives where it was placed by another, or where the manager put it elsewhere than asked (xfwm4
    // centres a dialog asked at the screen's very corner). False while it tells none.
    bool takeFrameDrawn() {
        const std::optional<FrameMargins> drawn = frameDrawn(*this->windowHandle());
        if (!drawn) return false;
        frameTaken_ = true;
        drawnFrames_.remember(*drawn);
        const PixelRect inside = windowPlace(*this).inside;
        const bool whereAsked = QPoint(inside.left - drawn->left, inside.top - drawn->top) == asked_;
        if (*drawn != frame_ || !whereAsked) {
            frame_ = *drawn;
            place();
        }
        lookAgainSoon();
        return true;
    }

    // Once its frame is drawn and the manager has had its turn, once: the frame drawn, where the
    // box lies now, and what it keeps in sight as that lies now. Asked while the window it speaks
    // for was still being placed (awesome frames a window, moves its inside below the title bar,
    // places the whole elsewhere, each in a step of its own, and the program then puts it back
    // where it asked), it was placed beside where that window lay then. Where its frame is not the
    // one it was placed by, it lies over what it speaks of, or it does not lie where it was last
    // asked (fvwm3 may take the first move asked of a window it has just framed as its inside's,
    // and the next at the same corner as its frame's), it takes its place anew. What the program
    // asks of its windows as the manager's turn ends is carried out in the turn after it: the box
    // looks in that one. Only once: a manager that moves it again is left to it.
    void lookAgainSoon() {
        if (!frameTaken_ || !turnTaken_ || lookedAgain_) return;
        lookedAgain_ = true;
        QTimer::singleShot(0, this, [this] {
            afterManagersTurn([this, alive = QPointer<QWidget>(this)] {
                if (alive && this->isVisible()) lookAgain();
            });
        });
    }

    void lookAgain() {
        // The frame as the manager tells it once done with the box: it may tell one as it takes the
        // box and another once it has decorated it (awesome told a frame of nothing first, then its
        // title bar's, and the box placed by the first lay a title bar over Sea War's grid).
        bool reframed = false;
        if (const std::optional<FrameMargins> drawn = frameDrawn(*this->windowHandle())) {
            drawnFrames_.remember(*drawn);
            reframed = *drawn != frame_;
            frame_ = *drawn;
        }
        const Form* owner = ownerWindow_ ? detail::formOf(ownerWindow_) : nullptr;
        std::vector<ScreenRect> inSight = keptInSight(owner);
        // Where it lies now: all the program asked of it before has been carried out.
        const PixelRect inside = windowPlace(*this).inside;
        const auto twips = [](int px) { return double(px) * kTwipsPerPixel; };
        const ScreenRect footprint{twips(inside.left - frame_.left), twips(inside.top - frame_.top),
                                   twips(inside.width + frame_.left + frame_.right),
                                   twips(inside.height + frame_.top + frame_.bottom)};
        const auto covers = [&](const ScreenRect& part) { return overlaps(footprint, part); };
        const bool whereAsked = QPoint(inside.left - frame_.left, inside.top - frame_.top) == asked_;
        if (!reframed && whereAsked && std::ranges::none_of(inSight, covers)) return;
        keepVisible_ = std::move(inSight);
        // A manager may hold the box within a window of its own beside its owner (a tiling
        // manager's frame that holds the game and its boxes), where X shows it only: its place is
        // then taken within that, clear of what it speaks of where that leaves room.
        if (ownerWindow_ && ownerWindow_->windowHandle())
            if (const std::optional<PixelRect> held = heldWith(*this->windowHandle(), *ownerWindow_->windowHandle()))
                room_ = within(room_, *held);
        // Where no place leaves all of it clear, it may lie already where it covers least.
        if (cornerToAsk() == QPoint(inside.left - frame_.left, inside.top - frame_.top)) return;
        place();
        QTimer::singleShot(0, this, [this] {
            afterManagersTurn([this, alive = QPointer<QWidget>(this)] {
                if (alive && this->isVisible()) takenAsInside();
            });
        });
    }

    // A manager may take the corner asked of a window it has framed as its inside's (fvwm3 does,
    // whatever the window's gravity): the box then lies a frame's width and a title bar away from
    // its place, and is asked once more, by where its inside must go.
    void takenAsInside() {
        const PixelRect inside = windowPlace(*this).inside;
        if (inside.left != asked_.x() || inside.top != asked_.y()) return;
        if (frame_.left == 0 && frame_.top == 0) return;
        moveFrame(*this->windowHandle(), asked_.x() + frame_.left, asked_.y() + frame_.top);
    }

    // By its frame's corner, as the program's windows are placed, which every window manager puts
    // where asked (north-west gravity). A box placed by its inside asks the manager to leave the
    // inside where it lies and draw the frame round it (static gravity), which wmaker does not do:
    // it drew the frame where the inside was asked, and the box went a title bar lower, over what it
    // speaks of. Qt takes a place given to a widget whose window it has made as its inside's, so the
    // window is given the place, at the widget's size, as its frame's: Qt then maps it so. Once
    // mapped, the corner alone is asked of X (through Qt the request names the size too, and wmaker
    // then moves the box by its border).
    void place() {
        asked_ = cornerToAsk();
        const QPoint corner = asked_;
        QWindow* window = this->windowHandle();
        if (window->isVisible() && onX()) {
            moveFrame(*window, corner.x(), corner.y());
            return;
        }
        this->move(corner);
        if (window->isVisible()) return;
        window->resize(size_);
        window->setFramePosition(corner);
    }

    // Its frame's corner where it leaves in sight what it keeps so, framed as it is taken to be.
    QPoint cornerToAsk() const {
        const ScreenRect at = boxPlace(keepVisible_, size_.width(), size_.height(), frame_, room_);
        return {int(at.left / kTwipsPerPixel), int(at.top / kTwipsPerPixel)};
    }

    // One for each kind of box: a message box and an input box may be framed otherwise.
    static inline DrawnFrames drawnFrames_;
    std::vector<ScreenRect> keepVisible_;
    const Form* owner_;
    QPointer<QWidget> ownerWindow_;  // the owner's window, by which it is found again while it lives
    FrameMargins frame_;
    // The room as the box first took its place: it moves for its frame alone, and within the window
    // a manager holds it in beside its owner once it is seen there.
    ScreenRect room_;
    // Its size as it showed: until the window system has handled every request Qt made for the
    // window, it may report a size the window had before (Qt makes it at a size of its own first).
    QSize size_;
    QPoint asked_;  // its frame's corner, as last asked
    bool frameTaken_ = false;  // the frame drawn has been taken: the box has moved for it once
    bool turnTaken_ = false;   // the manager has had its turn since the box was mapped
    bool lookedAgain_ = false;  // what it keeps in sight has been looked at again
    std::optional<FrameTold> frameTold_;
};

// A box sizes itself to its text and buttons when it shows; a spacer across its whole layout,
// added once the box is made up, makes it as wide as its title too: a box narrower than that shows
// its title cut short.
void widenForTitle(QDialog& box) {
    QLayout* layout = box.layout();
    if (!layout) return;
    const QMargins margins = layout->contentsMargins();
    const int width = titleWidth(box.windowTitle().toStdString()) - margins.left() - margins.right();
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

// The box's title, text, icon and buttons, and its width for the title.
void makeUp(QMessageBox& box, const BoxRequest& request) {
    box.setWindowTitle(qs(request.title));
    box.setText(qs(request.prompt));
    const int icon = request.style & kIconMask;
    box.setIcon(icon == vbInformation    ? QMessageBox::Information
                : icon == vbExclamation ? QMessageBox::Warning
                                        : QMessageBox::NoIcon);
    if (isYesNo(request.style)) {
        // The close box and Escape answer No: the box has no Cancel.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    widenForTitle(box);
}

int showMessage(const BoxRequest& request) {
    PlacedBox<QMessageBox> box(request);
    const HeldKeysIgnored heldKeys(box);
    makeUp(box, request);
    box.exec();
    if (!isYesNo(request.style)) return vbOK;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? vbYes : vbNo;
}

std::string showInput(const BoxRequest& request) {
    PlacedBox<QInputDialog> dialog(request);
    const HeldKeysIgnored heldKeys(dialog);
    dialog.setWindowTitle(qs(request.title));
    dialog.setLabelText(qs(request.prompt));
    dialog.setTextValue(qs(request.defaultText));
    dialog.minimumSizeHint();  // makes up the dialog's layout, which the spacer joins
    widenForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

int showOrAnswer(const BoxRequest& request) {
    TimersHeld held;
    // A copy, so that a hook may replace itself while it answers.
    if (const auto hook = boxHook()) return hook(request).button;
    return showMessage(request);
}

}  // namespace

int MsgBox(std::string_view prompt, int style, std::string_view title) {
    const Form* owner = detail::boxOwner();
    return showOrAnswer(
        {BoxRequest::Kind::Message, std::string(prompt), shownTitle(title), style, {}, keptInSight(owner), owner});
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    const Form* owner = detail::boxOwner();
    const BoxRequest request{BoxRequest::Kind::Input, std::string(prompt), shownTitle(title), 0,
                             std::string(defaultText), keptInSight(owner), owner};
    TimersHeld held;
    if (const auto hook = boxHook()) return hook(request).text;
    return showInput(request);
}

FrameMargins boxFrame() {
    return frameToCome().value_or(FrameMargins{0, int(kTitleAllowanceTwips / kTwipsPerPixel), 0, 0});
}

ScreenRect boxPlace(const std::vector<ScreenRect>& keepVisible, int widthPx, int heightPx, const FrameMargins& frame,
                    const ScreenRect& room) {
    return besideOf((widthPx + frame.left + frame.right) * kTwipsPerPixel,
                    (heightPx + frame.top + frame.bottom) * kTwipsPerPixel, keepVisible, room);
}

void setBoxHook(std::function<BoxReply(const BoxRequest&)> hook) { boxHook() = std::move(hook); }

BoxPixels messageBoxSize(const BoxRequest& request) {
    QMessageBox box;
    makeUp(box, request);
    // A message box takes its size as it shows; this one shows nowhere.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    return {box.width(), box.height()};
}

bool boxesAvailable() { return boxHook() || qobject_cast<QApplication*>(QCoreApplication::instance()); }

namespace {

// Once per action: a save that fails on several files, or the rollback after it, is one failure to
// the user. Outside any handler each failure is its own.
void tellWriteFailure(const std::filesystem::path& path, int error) {
    static std::optional<std::uint64_t> told;
    if (detail::inHandler()) {
        if (told == detail::currentAction()) return;
        told = detail::currentAction();
    }
    if (!boxesAvailable()) return;
    MsgBox(writeFailureText(path, error), vbOKOnly + vbExclamation, kWriteFailureTitle);
}

[[maybe_unused]] const bool writeFailuresTold = (setWriteFailureTeller(tellWriteFailure), true);

}  // namespace

}  // namespace platform
