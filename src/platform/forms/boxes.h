#pragma once

#include "platform/forms/screen_fit.h"
#include "platform/forms/title_bar.h"
#include "platform/services/services.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The message box and the input box: the only things in the program that wait.
namespace platform {

class Form;

// Style numbers and answers as the classic platform numbers them.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Shows a box and returns vbOK, vbYes or vbNo. An untitled box shows the program's title.
// Timers are held while it is open. Every box, this one and the input box, goes where it leaves in
// sight what the player watches in the window it speaks for (`Form::watched`): a box must not hide
// what it speaks of, nor what the player needs to answer it. It belongs to that window, or to the
// window shown above it that belongs to it (a score window), which it then leaves in sight too, and
// every window manager keeps it above that one.
int MsgBox(std::string_view prompt, int style = vbOKOnly, std::string_view title = {});
// Returns the text typed, or empty text on Cancel.
std::string InputBox(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});

// Test seam: while set, boxes are not shown; the hook answers them.
struct BoxRequest {
    enum class Kind { Message, Input } kind;
    std::string prompt;
    std::string title;   // as shown (the program's title when none was given)
    int style = 0;       // message boxes
    std::string defaultText;  // input boxes
    std::vector<ScreenRect> keepVisible;  // the parts of the screen the box must leave in sight
    const Form* owner = nullptr;          // the window it belongs to and stays above, if any
};
struct BoxReply {
    int button = vbOK;   // message boxes
    std::string text;    // input boxes (empty = Cancel)
};
void setBoxHook(std::function<BoxReply(const BoxRequest&)> hook);  // empty function: real boxes
// The size in pixels, frame aside, of the message box a request shows, made up as a real one is:
// for tests that check where boxes go.
struct BoxPixels {
    int width = 0, height = 0;
};
BoxPixels messageBoxSize(const BoxRequest& request);
// The frame a box is taken to get before the window system has framed it: the one it reports
// around the program's windows (`frameToCome`), else a title bar of kTitleAllowanceTwips.
FrameMargins boxFrame();
// Where a box whose inside is widthPx x heightPx pixels goes, framed so, to leave the parts in
// sight within the room windows may cover (by default the room as the screen has it now): its
// whole footprint on the screen, frame included, in twips.
ScreenRect boxPlace(const std::vector<ScreenRect>& keepVisible, int widthPx, int heightPx, const FrameMargins& frame,
                    const ScreenRect& room = screenRoom().area);
// Whether a box can be shown: a test hook answers, or the program has its windows (a tool or a
// test without them has no one to ask).
bool boxesAvailable();

inline constexpr const char* kProgramTitle = "Tolvane Game Pack v 1.0";

}  // namespace platform
