#include "common/faces.h"

#include "core/cards.h"

#include "art/card_face.h"
#include "platform/forms/control.h"
#include "platform/services/services.h"

#include <QHashFunctions>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace common {
namespace {

constexpr std::array<art::Suit, 4> kWindowOrderSuits{
    art::Suit::Spades, art::Suit::Hearts, art::Suit::Diamonds, art::Suit::Clubs};

// A face's index corner tells it from every other face: its top rows, which hold the rank and the
// suit's sign, are hashed, a ninth of its pixels. Pixels alike there are told apart by comparing all.
std::size_t pixelHash(const QImage& image) {
    const int rows = std::min(image.height(), static_cast<int>(std::ceil(art::kIndexDepth)));
    return qHashBits(image.constBits(), static_cast<std::size_t>(image.bytesPerLine()) * static_cast<std::size_t>(rows));
}

art::Suit suitOf(int code) { return *core::suitofcode(code); }

// The art's faces by their pixels' hash, taken when a picture of a face's size is first asked about.
const std::unordered_multimap<std::size_t, int>& facesByPixels() {
    static const std::unordered_multimap<std::size_t, int> faces = [] {
        std::unordered_multimap<std::size_t, int> byHash;
        for (int code = 1; code <= core::kDeckSize; ++code)
            byHash.emplace(pixelHash(art::cardFace(suitOf(code), core::rankof(code))), code);
        return byHash;
    }();
    return faces;
}

QImage faceAtSize(const QImage& pixels, QSize size) {
    const int code = facecode(pixels);
    if (code == 0) return {};
    return art::cardFace(suitOf(code), core::rankof(code), size);
}

}  // namespace

// The pixels are drawn once per run and shared (by the art); each set wraps them in pictures of its own.
FaceSet::FaceSet() {
    for (int code = 1; code <= core::kDeckSize; ++code)
        faces_[static_cast<std::size_t>(code - 1)] = platform::Picture(
            art::cardFace(kWindowOrderSuits[static_cast<std::size_t>(core::suitblock(code))], core::rankof(code)));
}

platform::Picture FaceSet::face(int code) const {
    if (code < 1 || code > core::kDeckSize) return {};
    return faces_[static_cast<std::size_t>(code - 1)];
}

int FaceSet::match(const platform::Picture& picture) const {
    if (!picture) return 0;
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i] == picture) return static_cast<int>(i) + 1;
    return 0;
}

void cardface(platform::Control& image, int code, const FaceSet& faces) {
    if (code < 1 || code > core::kDeckSize) return;
    image.Picture = faces.face(code);
}

int picturematch(const platform::Control& image, const FaceSet& faces) {
    return faces.match(image.Picture.get());
}

int facecode(const QImage& pixels) {
    if (pixels.size() != art::kFaceSize) return 0;
    const auto [first, last] = facesByPixels().equal_range(pixelHash(pixels));
    for (auto found = first; found != last; ++found)
        if (pixels == art::cardFace(suitOf(found->second), core::rankof(found->second))) return found->second;
    return 0;
}

void keepindicesreadable() { platform::setPictureAtSize(faceAtSize); }

core::Extent indexstrip(double width, double height) {
    const QSize shown(qRound(width / platform::kTwipsPerPixel), qRound(height / platform::kTwipsPerPixel));
    const QSizeF extent = art::indexExtent(shown);
    return {extent.width() * platform::kTwipsPerPixel, extent.height() * platform::kTwipsPerPixel};
}

}  // namespace common
