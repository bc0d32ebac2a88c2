/*
 * Checks what a form actually paints. Felt lays out a list box and five images in pixel units, and
 * shown() settles the form and then grabs the top-level window from the screen. The first test
 * samples pixel colours where pictures meet the list, the felt and each other. The second drags an
 * image and checks that the drag outline is drawn at its new place and erased from its old one.
 */
#include "support/window_test.h"

#include "platform/forms/input.h"

#include <QImage>
#include <QScreen>
#include <QWidget>

namespace gp {
namespace {

using platform::kTwipsPerPixel;

// Matches the RGB(0, 128, 0) back colour set in Felt.
const QColor kFelt(0, 128, 0);

// Builds an ARGB32 image filled with one colour and wraps it in a Picture.
platform::Picture solid(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return platform::Picture(image);
}

// Pixel geometry, as the tests read the painted window.
void place(platform::Control& c, int x, int y, int width, int height) {
    // Converts pixels to twips. For example, place(list, 100, 100, 60, 40) puts the list's corner
    // at pixel 100, 100.
    c.Move(x * kTwipsPerPixel, y * kTwipsPerPixel, width * kTwipsPerPixel, height * kTwipsPerPixel);
}

// A felt with a list box in front, which cuts a hole into the region the window paints, and
// pictures beside it, across its edges, overlapping, clipped and stretched.
class Felt : public platform::Form {
public:
    Felt() {
        Move(0, 0, 6000, 4800);
        BackColor = platform::RGB(0, 128, 0);
        // The list covers pixels 100 to 160 across and 100 to 140 down. The across image at 170,
        // 80 lies above and beside it.
        place(list, 100, 100, 60, 40);
        list.BackColor = platform::RGB(255, 255, 255);
        across.Picture = solid(40, 40, Qt::red);
        place(across, 170, 80, 40, 40);
        clipped.Picture = solid(40, 40, Qt::blue);
        // A 40-pixel picture in a 20-pixel control. Pixel 45, 25 falls outside the control and
        // must show felt.
        place(clipped, 20, 20, 20, 20);
        stretched.Stretch = true;
        stretched.Picture = solid(10, 10, Qt::yellow);
        // A 10 by 10 picture stretched over 50 by 30 pixels, so pixel 68, 178 near the far corner
        // is still yellow.
        place(stretched, 20, 150, 50, 30);
        back.Picture = solid(40, 40, Qt::red);
        place(back, 250, 20, 40, 40);
        front.Picture = solid(40, 40, Qt::blue);
        // The front image covers x 270 to 310 and the back one covers x 250 to 290. Only x 250 to
        // 270 shows the back.
        place(front, 270, 20, 40, 40);
    }
    platform::ListBox list{*this};
    platform::Image across{*this}, clipped{*this}, stretched{*this}, back{*this}, front{*this};
};

class Painting : public WindowTest {
protected:
    // What the window shows now, as it was painted for the screen.
    QImage shown(platform::Form& form) {
        // Settling first lets pending paints finish before the grab.
        settle();
        QWidget* top = form.topLevel();
        // Grabbing from the screen captures what was painted there, not a fresh render of the
        // widget.
        return top->screen()->grabWindow(top->winId()).toImage();
    }
};

TEST_F(Painting, PicturesShowWholeAcrossTheHolesWindowedControlsCut) {
    Felt& f = open<Felt>();
    const QImage image = shown(f);
    struct Case {
        int x, y;
        QColor color;
        const char* what;
    };
    for (const Case c : {Case{171, 81, Qt::red, "above the list's top edge"},
                         Case{208, 118, Qt::red, "beside the list"},
                         Case{21, 21, Qt::blue, "an unstretched picture from its corner"},
                         Case{45, 25, kFelt, "beyond the control that holds a larger picture"},
                         Case{68, 178, Qt::yellow, "a stretched picture to the control's corner"},
                         Case{255, 30, Qt::red, "the back card where the front one leaves it"},
                         Case{280, 30, Qt::blue, "the front card over the back one"},
                         Case{220, 130, kFelt, "the felt beside everything"}}) {
        SCOPED_TRACE(c.what);
        // name() compares only the #rrggbb form, so alpha and colour spec don't affect the match.
        EXPECT_EQ(image.pixelColor(c.x, c.y).name(), c.color.name());
    }
}

// A row of the outline's top edge, in client pixels: whether any of it is drawn in black.
bool outlineAt(const QImage& image, const platform::input::Outline& o) {
    // Scans the row one pixel below the outline's top edge. It stays two pixels inside each end,
    // so corners and neighbouring edges don't count. With left at 150 px and width 40 px, x runs
    // from 152 to 187.
    const int y = int(o.top / kTwipsPerPixel) + 1;
    for (int x = int(o.left / kTwipsPerPixel) + 2; x < int((o.left + o.width) / kTwipsPerPixel) - 2; ++x)
        if (image.pixelColor(x, y) == Qt::black) return true;
    return false;
}

TEST_F(Painting, TheDragOutlineLeavesNoTraceWhereItWas) {
    Felt& f = open<Felt>();
    // Automatic drag mode makes the press below start a drag of the back image.
    f.back.DragMode = platform::vbAutomatic;
    // The point 260, 30 lies on the back image where the front one doesn't reach.
    platform::input::press(f, 260 * kTwipsPerPixel, 30 * kTwipsPerPixel, platform::vbLeftButton);
    platform::input::move(f, 150 * kTwipsPerPixel, 220 * kTwipsPerPixel, platform::vbLeftButton);
    // The first outline is kept to check later that its row has been repainted without black.
    const platform::input::Outline first = platform::input::dragOutline();
    EXPECT_TRUE(outlineAt(shown(f), first));
    platform::input::move(f, 330 * kTwipsPerPixel, 230 * kTwipsPerPixel, platform::vbLeftButton);
    const QImage image = shown(f);
    EXPECT_TRUE(outlineAt(image, platform::input::dragOutline()));
    EXPECT_FALSE(outlineAt(image, first));
    // Releasing ends the drag so none is left running after the test.
    platform::input::release(f, 330 * kTwipsPerPixel, 230 * kTwipsPerPixel, platform::vbLeftButton);
}

}  // namespace
}  // namespace gp
