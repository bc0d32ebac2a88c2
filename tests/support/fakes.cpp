/*
 * Implements the test fakes and the box geometry checks. Each fake's constructor remembers the
 * current fake of its kind, makes itself current and installs a hook that forwards to whichever
 * fake is current; its destructor restores the outer fake and removes the hook when none is left,
 * so fakes nest and must end in reverse order. ScriptedBoxes::answer records every box and replies
 * from an installed answerer, the script's front entry, or a standing answer, otherwise failing
 * the test and replying with the cautious button. The geometry helpers place a box as
 * platform::boxPlace does and measure where controls show, in twips, so tests can see which parts
 * a box covers and whether another place would cover less.
 */
#include "support/fakes.h"

#include "platform/forms/form.h"
#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <QWidget>

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

namespace gp {
namespace {

using platform::BoxReply;
using platform::BoxRequest;

// The innermost fake of each kind answers; an outer one takes over again when it ends.
ScriptedBoxes* currentBoxes = nullptr;
RecordingSound* currentSound = nullptr;
RecordingBrowser* currentBrowser = nullptr;

// The low three bits of a style hold its set of buttons.
bool isYesNo(int style) { return (style & 7) == platform::vbYesNo; }

std::string describe(const BoxRequest& request) {
    const char* kind = request.kind == BoxRequest::Kind::Input ? "input box" : "message box";
    return std::string(kind) + " \"" + request.prompt + "\" titled \"" + request.title + "\"";
}

// What the user would most safely answer: OK, No, or Cancel.
BoxReply fallback(const BoxRequest& request) {
    if (request.kind == BoxRequest::Kind::Input) return {platform::vbCancel, {}};
    return {isYesNo(request.style) ? platform::vbNo : platform::vbOK, {}};
}

std::string fallbackWord(const BoxRequest& request) {
    if (request.kind == BoxRequest::Kind::Input) return "Cancel";
    return isYesNo(request.style) ? "No" : "OK";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An input box takes any reply; a yes/no box takes only vbYes or vbNo; any other box takes only
// vbOK.
bool fitsButtons(int answer, const BoxRequest& request) {
    if (request.kind == BoxRequest::Kind::Input) return true;
    if (isYesNo(request.style)) return answer == platform::vbYes || answer == platform::vbNo;
    return answer == platform::vbOK;
}

}  // namespace

// The hook reads currentBoxes when a box comes, not when it is installed, so the innermost living
// fake always answers.
ScriptedBoxes::ScriptedBoxes() : outer_(currentBoxes) {
    currentBoxes = this;
    platform::setBoxHook([](const BoxRequest& request) { return currentBoxes->answer(request); });
}

// Unused answers fail the test before the outer fake takes over again.
ScriptedBoxes::~ScriptedBoxes() {
    verifyAllUsed();
    currentBoxes = outer_;
    if (!currentBoxes) platform::setBoxHook({});
}

void ScriptedBoxes::expect(std::string match, int answer) {
    script_.push_back({BoxRequest::Kind::Message, std::move(match), {answer, {}}, {}});
}

void ScriptedBoxes::expect(std::string match, int answer, std::function<void()> whileOpen) {
    script_.push_back({BoxRequest::Kind::Message, std::move(match), {answer, {}}, std::move(whileOpen)});
}

void ScriptedBoxes::expectInput(std::string text, std::string match) {
    // An input entry replies OK together with its text.
    script_.push_back({BoxRequest::Kind::Input, std::move(match), {platform::vbOK, std::move(text)}, {}});
}

void ScriptedBoxes::allow(std::string match, int answer) {
    standing_.push_back({BoxRequest::Kind::Message, std::move(match), {answer, {}}, {}});
}

void ScriptedBoxes::verifyAllUsed() {
    for (const Answer& unused : script_)
        ADD_FAILURE() << "A scripted " << (unused.kind == BoxRequest::Kind::Input ? "input" : "message")
                      << " box answer for \"" << unused.match << "\" was never used";
    script_.clear();
}

void ScriptedBoxes::answerWith(std::function<BoxReply(const BoxRequest&)> answer) { answerer_ = std::move(answer); }

BoxReply ScriptedBoxes::answer(const BoxRequest& request) {
    shown_.push_back(request);
    // An installed answerer bypasses both the script and the standing answers, but the box is
    // still recorded in shown_.
    if (answerer_) return answerer_(request);
    const std::string answered = "; answered " + fallbackWord(request);
    const auto fits = [&](const Answer& a) {
        return a.kind == request.kind && (contains(request.title, a.match) || contains(request.prompt, a.match));
    };
    // Standing answers are tried only when the script's front entry does not fit this box, so a
    // fitting scripted answer always goes first; a standing answer must also be one of the box's
    // buttons.
    if (script_.empty() || !fits(script_.front()))
        for (const Answer& standing : standing_)
            if (fits(standing) && fitsButtons(standing.reply.button, request)) return standing.reply;
    if (script_.empty()) {
        ADD_FAILURE() << "Unexpected " << describe(request) << ": nobody scripted an answer" << answered;
        return fallback(request);
    }
    const Answer next = script_.front();
    // A front entry that does not fit stays in the script, so it also fails later in
    // verifyAllUsed.
    if (!fits(next)) {
        ADD_FAILURE() << "Unexpected " << describe(request) << ": the next scripted answer is for \""
                      << next.match << "\"" << answered;
        return fallback(request);
    }
    // The entry is removed before its button is checked, so a reply with the wrong button still
    // uses up its entry.
    script_.pop_front();
    if (!fitsButtons(next.reply.button, request)) {
        ADD_FAILURE() << "The scripted answer " << next.reply.button << " is not a button of the "
                      << describe(request) << answered;
        return fallback(request);
    }
    // whileOpen runs inside the box's call, after the entry is taken and before the reply goes
    // back to the code that opened the box.
    if (next.whileOpen) next.whileOpen();
    return next.reply;
}

platform::ScreenRect placedBox(const BoxRequest& box, int widthPx, int heightPx) {
    return platform::boxPlace(box.keepVisible, widthPx, heightPx, platform::boxFrame());
}

platform::ScreenRect shownArea(const platform::Control& control) {
    const platform::Form& form = control.form();
    // The client area in screen pixels: the canvas's position within the top-level window, shifted
    // by that window's position on the screen.
    const QRectF client = form.canvas()->geometry().translated(form.topLevel()->geometry().topLeft());
    const double px = platform::kTwipsPerPixel;
    // The control's position and size are converted from twips to pixels by kTwipsPerPixel.
    QRectF shown(client.x() + control.windowX() / px, client.y() + control.windowY() / px, control.Width / px,
                 control.Height / px);
    // Nothing of a control shows beyond the widget of any container holding it, the frames' and
    // the client area's, where Qt has them.
    const QPoint window = form.topLevel()->geometry().topLeft();
    // Walks from the container's canvas up through parent widgets to the form's canvas, clipping
    // to each; a control without a container is clipped by the client area alone.
    for (const QWidget* canvas = control.container() ? control.container()->canvas() : nullptr; canvas;
         canvas = canvas == form.canvas() ? nullptr : canvas->parentWidget())
        shown = shown.intersected(
            QRectF(canvas->mapTo(form.topLevel(), QPoint(0, 0)) + window, QSizeF(canvas->size())));
    shown = shown.intersected(client);
    // Back to twips, the unit that parts and placed boxes share.
    return {shown.x() * px, shown.y() * px, shown.width() * px, shown.height() * px};
}

std::vector<platform::ScreenRect> shownAreas(std::initializer_list<const platform::Control*> controls) {
    std::vector<platform::ScreenRect> areas;
    for (const platform::Control* control : controls) areas.push_back(shownArea(*control));
    return areas;
}

std::vector<std::size_t> coveredParts(const BoxRequest& box, int widthPx, int heightPx,
                                      const std::vector<platform::ScreenRect>& parts) {
    const platform::ScreenRect at = placedBox(box, widthPx, heightPx);
    std::vector<std::size_t> covered;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const platform::ScreenRect& part = parts[k];
        // Rectangles that only share an edge count as clear; the box must reach inside a part to
        // cover it.
        const bool clear = at.left + at.width <= part.left || part.left + part.width <= at.left ||
                           at.top + at.height <= part.top || part.top + part.height <= at.top;
        if (!clear) covered.push_back(k);
    }
    return covered;
}

std::vector<std::size_t> coveredParts(const BoxRequest& box, const std::vector<platform::ScreenRect>& parts) {
    const platform::BoxPixels size = platform::messageBoxSize(box);
    return coveredParts(box, size.width, size.height, parts);
}

namespace {

// For example, a part from left 0 with width 10 and a box from left 5 with width 10 overlap by 5
// across; disjoint rectangles give 0.
double overlap(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    const double across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const double down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

// Overlaps are summed per part, so an area where two parts overlap is counted once for each of
// them.
double covered(const platform::ScreenRect& box, const std::vector<platform::ScreenRect>& parts) {
    double area = 0;
    for (const platform::ScreenRect& part : parts) area += overlap(box, part);
    return area;
}

// The least any place of the available area covers: a footprint of the box's size within the frame
// it is taken to get.
double leastCovered(const platform::BoxPixels& box, const std::vector<platform::ScreenRect>& parts) {
    // Places are tried every 4 pixels, so the true least may lie between two of them.
    constexpr int kStep = 4;
    const platform::PixelRect room = platform::availableArea();
    const platform::FrameMargins frame = platform::boxFrame();
    const int wide = box.width + frame.left + frame.right, tall = box.height + frame.top + frame.bottom;
    // A value of -1 means no place was tried, and it is also what returns when the framed box fits
    // nowhere in the area.
    double least = -1;
    for (int left = room.left; left + wide <= room.left + room.width; left += kStep)
        for (int top = room.top; top + tall <= room.top + room.height; top += kStep) {
            // Pixels times 15 give twips, the same scale as the 225 square twips per square pixel
            // used below.
            const platform::ScreenRect at{left * 15.0, top * 15.0, wide * 15.0, tall * 15.0};
            const double area = covered(at, parts);
            if (least < 0 || area < least) least = area;
        }
    return least;
}

// A box made up once for each text, title and style: random play opens the same ones many times.
platform::BoxPixels sizeOf(const BoxRequest& box) {
    // The cache is static, so it lasts for the whole test program and spans tests.
    static std::map<std::tuple<std::string, std::string, int>, platform::BoxPixels> sizes;
    const auto key = std::tuple(box.prompt, box.title, box.style);
    if (const auto known = sizes.find(key); known != sizes.end()) return known->second;
    return sizes[key] = platform::messageBoxSize(box);
}

}  // namespace

std::string needlessCover(const BoxRequest& box, const std::vector<platform::ScreenRect>& parts) {
    const platform::BoxPixels size = sizeOf(box);
    const platform::ScreenRect at = placedBox(box, size.width, size.height);
    const double area = covered(at, parts);
    // A box that covers nothing is fine as it is, and the costly search is skipped.
    if (area == 0) return {};
    const double least = leastCovered(size, parts);
    // A square pixel is 225 square twips; the places tried every few pixels may miss the very least.
    if (area <= least + 1) return {};
    std::ostringstream what;
    // Positions are reported in pixels and areas in square pixels, converted back from twips.
    what << '"' << box.prompt << "\" (" << size.width << " x " << size.height << " pixels) at " << at.left / 15 << ", "
         << at.top / 15 << " covers " << area / 225 << " square pixels of what it speaks of, where a place covers "
         << least / 225;
    return what.str();
}

RecordingSound::RecordingSound() : outer_(currentSound) {
    currentSound = this;
    // Only the file name is kept, not the folder the sound was played from.
    platform::setSoundHook(
        [](const std::filesystem::path& file) { currentSound->played_.push_back(file.filename().string()); });
}

RecordingSound::~RecordingSound() {
    currentSound = outer_;
    if (!currentSound) platform::setSoundHook({});
}

RecordingBrowser::RecordingBrowser() : outer_(currentBrowser) {
    currentBrowser = this;
    platform::setBrowserHook([](const std::string& address) {
        currentBrowser->opened_.push_back(address);
        // While fail() is set, the hook reports that no browser started, but still records the
        // address.
        return !currentBrowser->failing_;
    });
}

RecordingBrowser::~RecordingBrowser() {
    currentBrowser = outer_;
    if (!currentBrowser) platform::setBrowserHook({});
}

}  // namespace gp
