#pragma once

#include <QImage>
#include <QSize>

#include <QColor>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

class QPixmap;

// A picture is a shared, immutable handle. Copies share one picture; two pictures are equal only
// when they are the same picture, never because their pixels agree. An empty picture is falsy.
namespace platform {

class Picture {
public:
    Picture() = default;
    Picture(const QImage& image);
    Picture(const QPixmap& pixmap);

    explicit operator bool() const { return image_ != nullptr; }
    friend bool operator==(const Picture& a, const Picture& b) { return a.image_ == b.image_; }
    friend std::ostream& operator<<(std::ostream& out, const Picture& p);

    // The pixels (a null image for the empty picture), in 32-bit form: premultiplied where the
    // picture has an alpha channel.
    const QImage& image() const;
    int widthPx() const { return image_ ? image_->width() : 0; }
    int heightPx() const { return image_ ? image_->height() : 0; }

private:
    std::shared_ptr<const QImage> image_;
};

// Loads a picture file, recognised by its content whatever its extension. Names such as
// "\Images\bikecard.gif" lie in the program folder. Every call makes a new picture. A missing or
// undecodable file gives the empty picture and a line on standard error; an empty name gives the
// empty picture quietly.
Picture LoadPicture(std::string_view file = {});

// Reads and decodes a picture file while nothing waits for it, so that loading it later, unchanged,
// costs no reading or decoding. It says nothing: what a missing or damaged file has to say is said
// by the first LoadPicture of it, as if the file were read then. With sizes, its copies stretched
// to them are made too (below), as a window that shows it at those sizes would make them.
void readAheadPicture(std::string_view file, std::initializer_list<QSize> shownAt = {});

// The picture's pixels drawn smoothly at another size, in the form pictures hold (the pixels
// themselves at their own size), or the program's own picture for those pixels at that size where it
// has one (below). Cards stretch the same few pictures to the same size by the dozen, so a
// card-sized copy is made once for all the controls that show it.
QImage stretched(const Picture& picture, QSize size);

// The colour of a picture all of one colour, which it shows at any size; none for any other (its
// second pixel or one soon after tells, so asking costs little) or for no picture.
std::optional<QColor> oneColour(const Picture& picture);

// What the program shows for some pixels at some size in place of their smooth scaling (a card face
// whose corner must still read when small): the picture, or a null image where it has none.
using PictureAtSize = std::function<QImage(const QImage& pixels, QSize size)>;
// Sets it for the copies stretched from now on (those made before are dropped); empty for none.
void setPictureAtSize(PictureAtSize pictureAtSize);

// A new picture of the same size in pale greys: the look of a button that does nothing now.
Picture greyed(const Picture& picture);

// Saves a picture as a BMP file, through a temporary file and a rename. False (and a line on
// standard error) when the picture is empty or the file cannot be written.
bool SavePicture(const Picture& picture, std::string_view file);

}  // namespace platform
