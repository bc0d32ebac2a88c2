#include "platform/forms/picture.h"

#include "platform/files/file_reader.h"
#include "platform/files/files.h"
#include "platform/forms/bmp.h"
#include "platform/forms/registry.h"

#include <QBuffer>
#include <QPixmap>
#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iostream>
#include <list>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
namespace {

// The formats Qt paints straight from, so no drawing converts a picture again; for an image in one
// of them already this is no copy at all.
QImage::Format paintableFormat(const QImage& image) {
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

QImage paintable(const QImage& image) { return image.convertToFormat(paintableFormat(image)); }

// A picture file as it was last read: windows that lay out many cards load the same few files over
// and over, and a file is read and decoded again only once it has changed. A file that cannot be
// loaded is remembered too, so it is reported once, not at every card. Read ahead, before any window
// loads it, what the reading had to say waits in `untold` for the first window that does.
struct Decoded {
    detail::FileReader::Status status;
    detail::FileIdentity identity;
    std::uint64_t writtenBefore;
    QImage image;
    std::string untold;
};

// The files most recently read, the oldest forgotten first.
struct DecodedFiles {
    std::unordered_map<std::string, Decoded> byPath;
    std::deque<std::string> order;
};

DecodedFiles& decodedFiles() {
    static DecodedFiles files;
    return files;
}

constexpr std::size_t kRememberedFiles = 256;

QImage decode(detail::FileReader& reader, const std::filesystem::path& path, std::ostream& say) {
    const auto bytes = reader.readAll();
    if (!bytes) {
        reader.report("load picture", say);
        return {};
    }
    QImage image = detail::decodePlainBmp(*bytes);
    // No format given: Qt recognises the picture by its content, whatever the extension says.
    if (image.isNull())
        image = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    if (image.isNull()) say << "gamepack: cannot load picture " << path << '\n';
    // Kept in the form pictures hold, so loading a remembered file converts nothing.
    return paintable(image);
}

// Whether the path still holds what the reading was made of: the program has not written it since,
// and the file system tells the same file. A file that was read is asked without opening it (a card
// game loads its few files for every card it lays out, dozens at each deal); one that could not be
// read is tried again, and stands while it fails the same way.
bool stillCurrent(const Decoded& reading, const std::filesystem::path& path) {
    if (reading.writtenBefore != detail::timesWritten(path)) return false;
    if (reading.status == detail::FileReader::Status::Open) return detail::regularFileIdentity(path) == reading.identity;
    const detail::FileReader again(path, FileKind::Picture);
    return again.status() == reading.status && again.identity() == reading.identity;
}

// The file as it is now: the remembered reading while the file is the one it was, else a new one.
Decoded& current(std::string_view file) {
    const std::filesystem::path path = detail::filePath(file);
    DecodedFiles& files = decodedFiles();
    const std::string key = path.string();
    const auto known = files.byPath.find(key);
    if (known != files.byPath.end() && stillCurrent(known->second, path)) return known->second;
    detail::FileReader reader(path, FileKind::Picture);
    std::ostringstream said;
    Decoded now{reader.status(), reader.identity(), detail::timesWritten(path), decode(reader, path, said), said.str()};
    if (known == files.byPath.end()) {
        files.order.push_back(key);
        if (files.order.size() > kRememberedFiles) {
            files.byPath.erase(files.order.front());
            files.order.pop_front();
        }
    }
    return files.byPath.insert_or_assign(key, std::move(now)).first->second;
}

}  // namespace

namespace {
// Defined with the shared copies below.
QImage paintableOnce(const QImage& image);
}  // namespace

Picture::Picture(const QImage& image) {
    if (!image.isNull()) image_ = std::make_shared<const QImage>(paintableOnce(image));
}

Picture::Picture(const QPixmap& pixmap) : Picture(pixmap.toImage()) {}

const QImage& Picture::image() const {
    static const QImage none;
    return image_ ? *image_ : none;
}

std::ostream& operator<<(std::ostream& out, const Picture& p) {
    if (!p) return out << "(no picture)";
    return out << "picture " << p.image_.get() << " (" << p.widthPx() << " x " << p.heightPx() << ')';
}

Picture LoadPicture(std::string_view file) {
    if (file.empty()) return {};
    Decoded& decoded = current(file);
    std::cerr << decoded.untold;
    decoded.untold.clear();
    return Picture(decoded.image);
}

void readAheadPicture(std::string_view file, std::initializer_list<QSize> shownAt) {
    if (file.empty()) return;
    const Decoded& decoded = current(file);
    if (decoded.image.isNull()) return;
    // The picture LoadPicture would give, so the copies are the ones its Image asks for.
    const Picture picture(decoded.image);
    for (const QSize size : shownAt) stretched(picture, size);
}

bool SavePicture(const Picture& picture, std::string_view file) {
    const std::filesystem::path path = detail::filePath(file);
    if (!picture) {
        std::cerr << "gamepack: no picture to save as " << path << '\n';
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.image().save(&buffer, "BMP")) {
        std::cerr << "gamepack: cannot encode picture for " << path << '\n';
        return false;
    }
    return writeFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

namespace {

constexpr int kLargestSharedSide = 256;
constexpr qsizetype kSharedBytes = qsizetype{8} << 20;

// The stretched copies of card-sized pictures that controls share, and the copies of small pictures
// in the form pictures hold, the least recently asked for first, within a budget. A picture's pixels
// never change, so their key names them; a copy is kept only while it can be asked for again. With
// the pixels of each picture it has copies of, the cache keeps a reference to them (not a copy): once
// that reference is the last, no picture shows those pixels any more, and their copies go at the
// next copy made.
class SharedCopies {
public:
    std::optional<QImage> find(const QImage& from, QSize size) {
        const auto found = std::ranges::find_if(
            copies_, [&](const Copy& c) { return c.from == from.cacheKey() && c.image.size() == size; });
        if (found == copies_.end()) return std::nullopt;
        copies_.splice(copies_.end(), copies_, found);
        return copies_.back().image;
    }

    QImage add(const QImage& from, QImage copy) {
        dropUnreachable();
        sources_.try_emplace(from.cacheKey(), from);
        bytes_ += copy.sizeInBytes();
        copies_.push_back({from.cacheKey(), std::move(copy)});
        while (bytes_ > kSharedBytes) dropLeastRecent();
        return copies_.back().image;
    }

    void clear() {
        copies_.clear();
        sources_.clear();
        bytes_ = 0;
    }

private:
    struct Copy {
        qint64 from;
        QImage image;
    };

    void dropUnreachable() {
        std::unordered_set<qint64> gone;
        std::erase_if(sources_, [&gone](const auto& source) {
            if (!source.second.isDetached()) return false;
            gone.insert(source.first);
            return true;
        });
        if (gone.empty()) return;
        std::erase_if(copies_, [&](const Copy& c) {
            if (!gone.contains(c.from)) return false;
            bytes_ -= c.image.sizeInBytes();
            return true;
        });
    }

    void dropLeastRecent() {
        const qint64 from = copies_.front().from;
        bytes_ -= copies_.front().image.sizeInBytes();
        copies_.pop_front();
        if (std::ranges::none_of(copies_, [from](const Copy& c) { return c.from == from; })) sources_.erase(from);
    }

    std::list<Copy> copies_;
    std::unordered_map<qint64, QImage> sources_;
    qsizetype bytes_ = 0;
};

SharedCopies& sharedCopies() {
    static SharedCopies copies;
    return copies;
}

PictureAtSize& pictureAtSize() {
    static PictureAtSize own;
    return own;
}

QImage stretchOnce(const QImage& image, QSize size) {
    if (pictureAtSize())
        if (const QImage own = pictureAtSize()(image, size); !own.isNull()) return paintable(own);
    return paintable(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The art's pictures drawn in another form are made into pictures again at every opening of their
// window: the copy in the form pictures hold is made once and shared like a stretched one (Color
// Memorization's eight pads took 0.8 million instructions of each of its first openings).
QImage paintableOnce(const QImage& image) {
    if (image.format() == paintableFormat(image)) return image;
    if (std::max(image.width(), image.height()) > kLargestSharedSide) return paintable(image);
    SharedCopies& shared = sharedCopies();
    if (std::optional<QImage> kept = shared.find(image, image.size())) return *kept;
    return shared.add(image, paintable(image));
}

}  // namespace

QImage stretched(const Picture& picture, QSize size) {
    const QImage& image = picture.image();
    if (image.isNull() || image.size() == size) return image;
    if (std::max({size.width(), size.height(), image.width(), image.height()}) > kLargestSharedSide)
        return stretchOnce(image, size);
    SharedCopies& shared = sharedCopies();
    if (std::optional<QImage> kept = shared.find(image, size)) return *kept;
    return shared.add(image, stretchOnce(image, size));
}

std::optional<QColor> oneColour(const Picture& picture) {
    const QImage& image = picture.image();
    // Pictures hold 32-bit pixels (paintable): the first is compared with every other as it is held.
    if (image.isNull() || image.depth() != 32) return std::nullopt;
    const auto first = *reinterpret_cast<const std::uint32_t*>(image.constScanLine(0));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [first](std::uint32_t pixel) { return pixel != first; }))
            return std::nullopt;
    }
    return image.pixelColor(0, 0);
}

void setPictureAtSize(PictureAtSize own) {
    pictureAtSize() = std::move(own);
    sharedCopies().clear();
}

namespace {

// The pixels of a picture's plain ground: where its four corners share one colour (an opaque picture
// painted on its window's colour, as a rounded button saved without transparency is), those of that
// colour joined to the corners; none otherwise, nor in a picture of one colour.
std::vector<bool> plainGround(const QImage& image) {
    const int width = image.width(), height = image.height();
    std::vector<bool> ground(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    const QRgb colour = image.pixel(0, 0);
    const QPoint corners[] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
    if (std::ranges::any_of(corners, [&](QPoint p) { return image.pixel(p) != colour; })) return ground;
    std::vector<QPoint> next(std::begin(corners), std::end(corners));
    while (!next.empty()) {
        const QPoint p = next.back();
        next.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height) continue;
        const std::size_t at = static_cast<std::size_t>(p.y()) * static_cast<std::size_t>(width) + static_cast<std::size_t>(p.x());
        if (ground[at] || image.pixel(p) != colour) continue;
        ground[at] = true;
        next.insert(next.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    // A picture of one colour is all picture.
    if (std::ranges::all_of(ground, [](bool g) { return g; })) ground.assign(ground.size(), false);
    return ground;
}

}  // namespace

// Only the picture itself greys: a plain ground it was painted on keeps its colour, the window's,
// as it does around the picture in colour. Greyed too, it showed as pale square corners behind a
// rounded button.
Picture greyed(const Picture& picture) {
    if (!picture || picture.image().isNull()) return {};
    QImage image = picture.image().convertToFormat(QImage::Format_ARGB32);
    const std::vector<bool> ground = plainGround(image);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (ground[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) + static_cast<std::size_t>(x)]) continue;
            const int pale = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(pale, pale, pale, qAlpha(line[x]));
        }
    }
    return Picture(image);
}

}  // namespace platform
