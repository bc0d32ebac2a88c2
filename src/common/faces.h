#pragma once

#include "core/scaling.h"
#include "platform/forms/picture.h"

#include <array>

namespace platform {
class Control;
}

// The 52 faces that Golf and Accordion keep inside their windows, in window order (spades, hearts,
// diamonds, clubs; ace to king). A card is put on an image by giving it one of these very pictures,
// and recovered from an image by the identity of its picture, never by its pixels.
namespace common {

class FaceSet {
public:
    // Every set holds 52 pictures of its own: a face of one set never matches another set.
    FaceSet();

    // The face of a code, 1 to 52; the empty picture otherwise.
    platform::Picture face(int code) const;
    // `picturematch`: the code whose face is this very picture, compared in code order; 0 when
    // none is (an empty picture, a picture loaded from a file).
    int match(const platform::Picture& picture) const;

private:
    std::array<platform::Picture, 52> faces_;
};

// `cardface`: the image shows the face of the code as the same shared picture. A code outside
// 1 to 52 changes nothing; nothing of the image but its picture changes.
void cardface(platform::Control& image, int code, const FaceSet& faces);
// `picturematch` on an image: the code of the face it shows, 0 when it shows none.
int picturematch(const platform::Control& image, const FaceSet& faces);

// The code, in file order, of the face these pixels are when they are one of the art's faces pixel
// for pixel (a face file as built, a FaceSet's picture); 0 for any other picture, a face file the
// user has changed among them.
int facecode(const QImage& pixels);

// From now on a face shown at another size than its own is shown as the art makes it for that size
// (smaller, its corner index kept at full size, so that rank and suit read on the smallest card);
// any other picture is scaled as it is. The program sets this at start-up.
void keepindicesreadable();

// The strip of a face shown `width` x `height` twips that holds its whole corner index, in twips: a
// card fanned over it this far to the right, or this far below, leaves its rank and suit in sight.
core::Extent indexstrip(double width, double height);

}  // namespace common
