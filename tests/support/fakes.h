#pragma once

#include "platform/forms/boxes.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {
class Control;
}

// Stand-ins for the things a test cannot watch or click: message and input boxes, sound and the
// system browser. Each takes over its service while it lives.
namespace gp {

// Answers boxes from a script. Each box takes the next scripted answer, which must match it (the
// title or the prompt contains the given text; empty text matches any box of that kind). A box
// nobody scripted fails the test, naming its prompt, and is answered OK, No or Cancel. An answer
// still unused when the script ends fails the test too.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    void expect(std::string match, int answer);                  // a message box: vbOK, vbYes or vbNo
    // The same, running whileOpen while the box waits for its answer (the clock moving on, say).
    void expect(std::string match, int answer, std::function<void()> whileOpen);
    void expectInput(std::string text, std::string match = {});  // an input box; empty text is Cancel
    // A standing answer for message boxes that match (title or prompt), however many come, none
    // included; for play whose notices cannot be foreseen. The script's next answer goes first.
    void allow(std::string match, int answer);
    // Fails the test for each answer not yet used, and forgets them.
    void verifyAllUsed();
    // While set, every box is answered by the function instead of the script, as a run that plays
    // at random answers whatever box comes; an empty function goes back to the script.
    void answerWith(std::function<platform::BoxReply(const platform::BoxRequest&)> answer);

    const std::vector<platform::BoxRequest>& shown() const { return shown_; }  // every box, in order

private:
    struct Answer {
        platform::BoxRequest::Kind kind;
        std::string match;
        platform::BoxReply reply;
        std::function<void()> whileOpen;
    };
    platform::BoxReply answer(const platform::BoxRequest& request);

    std::deque<Answer> script_;
    std::function<platform::BoxReply(const platform::BoxRequest&)> answerer_;
    std::vector<Answer> standing_;
    std::vector<platform::BoxRequest> shown_;
    ScriptedBoxes* outer_;
};

// Where a box of the given size in pixels goes, placed as a real box places itself for the request
// on the screen the test set: its footprint, the frame it is taken to get included, in twips.
platform::ScreenRect placedBox(const platform::BoxRequest& box, int widthPx, int heightPx);
// Where a control shows on the screen (twips), measured from the widgets of its window as the window
// system has placed them, within the window's client area: what a box must leave in sight.
platform::ScreenRect shownArea(const platform::Control& control);
// The same for several controls, in order.
std::vector<platform::ScreenRect> shownAreas(std::initializer_list<const platform::Control*> controls);
// The parts (by index) that a box of the given size in pixels covers, its frame included,
// placed as a real box places itself for the request on the screen the test set.
std::vector<std::size_t> coveredParts(const platform::BoxRequest& box, int widthPx, int heightPx,
                                      const std::vector<platform::ScreenRect>& parts);
// The same for the box at its real size.
std::vector<std::size_t> coveredParts(const platform::BoxRequest& box, const std::vector<platform::ScreenRect>& parts);
// What is wrong where the box, at its real size and placed as it places itself, covers more of the
// parts than the place of the screen's available area that covers least of them (tried every few
// pixels): the box, its place and both amounts. Empty text where it covers no more.
std::string needlessCover(const platform::BoxRequest& box, const std::vector<platform::ScreenRect>& parts);

// Records the sound files played, by file name ("flick.wav").
class RecordingSound {
public:
    RecordingSound();
    ~RecordingSound();
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    const std::vector<std::string>& played() const { return played_; }
    void clear() { played_.clear(); }

private:
    std::vector<std::string> played_;
    RecordingSound* outer_;
};

// Records the addresses given to the system browser.
class RecordingBrowser {
public:
    RecordingBrowser();
    ~RecordingBrowser();
    RecordingBrowser(const RecordingBrowser&) = delete;
    RecordingBrowser& operator=(const RecordingBrowser&) = delete;

    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }
    // From now on no browser starts: as on a machine without one.
    void fail() { failing_ = true; }

private:
    std::vector<std::string> opened_;
    bool failing_ = false;
    RecordingBrowser* outer_;
};

}  // namespace gp
