#include "platform/forms/screen_fit.h"

#include "platform/services/services.h"
#include "platform/x11/window_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

namespace platform {
namespace {

// The edge that keeps a span of `size` within the `room` that starts at `from`, moved as little as
// it must.
double keptWithin(double start, double size, double from, double room) {
    return from + std::max(0.0, std::min(start - from, room - size));
}

// The length two spans along one axis share; none where it is not above zero.
double shared(double start, double size, double partStart, double partSize) {
    return std::min(start + size, partStart + partSize) - std::max(start, partStart);
}

// How much of the parts a footprint covers.
double covered(const ScreenRect& footprint, const std::vector<ScreenRect>& parts) {
    double area = 0;
    for (const ScreenRect& part : parts) {
        const double w = shared(footprint.left, footprint.width, part.left, part.width);
        const double h = shared(footprint.top, footprint.height, part.top, part.height);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

// The places in the order they come, each once: a place that comes again covers as much at the
// same distance from the centre, so it could never be preferred to its first coming.
std::vector<double> firstOfEach(const std::vector<double>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&places](std::size_t k) { return places[k]; });
    std::vector<bool> again(places.size());
    for (std::size_t k = 1; k < order.size(); ++k) again[order[k]] = places[order[k]] == places[order[k - 1]];
    std::vector<double> first;
    for (std::size_t k = 0; k < places.size(); ++k)
        if (!again[k]) first.push_back(places[k]);
    return first;
}

// For each place of a box along one axis, the parts its span there overlaps, one bit a part: a
// footprint covers only the parts both its spans overlap, so only those are summed.
class Overlapping {
public:
    Overlapping(const std::vector<double>& places, double size, const std::vector<ScreenRect>& parts,
                double ScreenRect::*start, double ScreenRect::*extent)
        : words_((parts.size() + 63) / 64), bits_(places.size() * words_) {
        for (std::size_t p = 0; p < places.size(); ++p)
            for (std::size_t k = 0; k < parts.size(); ++k)
                if (shared(places[p], size, parts[k].*start, parts[k].*extent) > 0)
                    bits_[p * words_ + k / 64] |= std::uint64_t{1} << (k % 64);
    }
    std::size_t words() const { return words_; }
    const std::uint64_t* at(std::size_t place) const { return bits_.data() + place * words_; }

private:
    std::size_t words_;
    std::vector<std::uint64_t> bits_;
};

// What a footprint covers of the parts both its spans overlap, summed in the parts' order as
// `covered` sums them, so to the same amount; none once past `most`, where it cannot be chosen.
std::optional<double> coveredUpTo(const ScreenRect& footprint, const std::vector<ScreenRect>& parts,
                                  const std::uint64_t* across, const std::uint64_t* down, std::size_t words,
                                  double most) {
    double area = 0;
    for (std::size_t word = 0; word < words; ++word) {
        for (std::uint64_t both = across[word] & down[word]; both != 0; both &= both - 1) {
            const ScreenRect& part = parts[word * 64 + std::size_t(std::countr_zero(both))];
            area += shared(footprint.left, footprint.width, part.left, part.width) *
                    shared(footprint.top, footprint.height, part.top, part.height);
            if (area > most) return std::nullopt;
        }
    }
    return area;
}

// The smallest outer size a side may take at a factor: its table's within the frame where it names
// one, else its whole design.
double leastSize(const FitSpan& span, float scale) {
    return span.table > 0 ? span.table * double(scale) + span.frame : span.design * double(scale);
}

// Whole hundredths, rounded down, as the windows' own factors are written: their design steps stay
// whole twips, and single precision cannot carry the window back over the edge.
float largestFitting(const FitSpan& span, double room) {
    const double factor = span.table > 0 ? (room - span.frame) / span.table : room / span.design;
    return float(std::floor(factor * 100) / 100);
}

// A side's addition at the factor chosen: its own amount, or none once the factor has shrunk, cut
// to the room left, yet never less than its table needs; a table within the design gives up margin.
double addedTo(const FitSpan& span, float scale, bool ownFactor, double room) {
    const double left = room - span.design * double(scale);
    const double needed = span.table > 0 ? leastSize(span, scale) - span.design * double(scale) : 0.0;
    return std::max(needed, std::min(ownFactor ? span.added : 0.0, left));
}

}  // namespace

ScreenRoom screenRoom() {
    const PixelRect area = availableArea();
    const auto twips = [](int px) { return double(px) * kTwipsPerPixel; };
    ScreenRoom room{{twips(area.left), twips(area.top), twips(area.width), twips(area.height)}};
    if (const std::optional<FrameMargins> frame = windowFrame()) {
        room.beyondWidth = twips(frame->left + frame->right) - kFrameWidthTwips;
        room.beyondHeight = twips(frame->top + frame->bottom) - kFrameHeightTwips;
    }
    return room;
}

bool fitsOnScreen(const ScreenRect& window, const ScreenRoom& room) {
    const ScreenRect& area = room.area;
    return window.left >= area.left && window.top >= area.top &&
           window.left + window.width + room.beyondWidth <= area.left + area.width &&
           window.top + window.height + room.beyondHeight <= area.top + area.height;
}

ScreenRect movedOnScreen(ScreenRect window, const ScreenRoom& room) {
    const ScreenRect& area = room.area;
    window.left = keptWithin(window.left, window.width + room.beyondWidth, area.left, area.width);
    window.top = keptWithin(window.top, window.height + room.beyondHeight, area.top, area.height);
    return window;
}

Fitted fitToScreen(float scale, const FitSpan& across, const FitSpan& down, const ScreenRoom& room) {
    const double roomAcross = room.area.width - room.beyondWidth, roomDown = room.area.height - room.beyondHeight;
    float fitted = scale;
    for (const auto& [span, room] : {std::pair{&across, roomAcross}, std::pair{&down, roomDown}})
        if (span->design > 0 && leastSize(*span, fitted) > room) fitted = std::min(fitted, largestFitting(*span, room));
    fitted = std::max(fitted, 0.1f);
    const bool own = fitted == scale;
    return {fitted, addedTo(across, fitted, own, roomAcross), addedTo(down, fitted, own, roomDown)};
}

PixelRect fittedInto(const PixelRect& footprint, const PixelRect& area, bool coversRoom) {
    const ScreenRect window{double(footprint.left), double(footprint.top), double(footprint.width),
                            double(footprint.height)};
    const ScreenRoom room{{double(area.left), double(area.top), double(area.width), double(area.height)}, 0, 0};
    if (coversRoom) return area;
    if (fitsOnScreen(window, room)) return footprint;
    const ScreenRect moved = movedOnScreen(window, room);
    return {int(moved.left), int(moved.top), footprint.width, footprint.height};
}

ScreenRect besideOf(double width, double height, const std::vector<ScreenRect>& keepVisible, const ScreenRect& area) {
    // The box's whole footprint: its frame is the caller's to count.
    const double centreLeft = keptWithin(area.left + (area.width - width) / 2, width, area.left, area.width);
    const double centreTop = keptWithin(area.top + (area.height - height) / 2, height, area.top, area.height);
    // The places worth trying along one axis: the centre, both ends of the area, and flush with
    // or just clear of each part's edges. The place that covers least is always among them: along
    // either axis, what a box covers changes its slope only where one of its edges meets an edge
    // of a part.
    const auto places = [&keepVisible](double centre, double size, double from, double room,
                                       double ScreenRect::*start, double ScreenRect::*extent) {
        std::vector<double> at{centre, from, from + room - size};
        for (const ScreenRect& part : keepVisible) {
            const double begin = part.*start, end = begin + part.*extent;
            at.insert(at.end(), {begin - size, begin, end - size, end});
        }
        for (double& place : at) place = keptWithin(place, size, from, room);
        return at;
    };
    // Fanned cards share their edges, so many places come more than once: each is tried once.
    const std::vector<double> lefts =
        firstOfEach(places(centreLeft, width, area.left, area.width, &ScreenRect::left, &ScreenRect::width));
    const std::vector<double> tops =
        firstOfEach(places(centreTop, height, area.top, area.height, &ScreenRect::top, &ScreenRect::height));
    const Overlapping columns(lefts, width, keepVisible, &ScreenRect::left, &ScreenRect::width);
    const Overlapping rows(tops, height, keepVisible, &ScreenRect::top, &ScreenRect::height);
    // Of the places that cover least, the one nearest the centre: the middle of the table. Of
    // places alike in both, the first tried.
    ScreenRect best{centreLeft, centreTop, width, height};
    double bestCovered = covered({centreLeft, centreTop, width, height}, keepVisible);
    double bestDistance = 0;
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        for (std::size_t j = 0; j < tops.size(); ++j) {
            const ScreenRect footprint{lefts[i], tops[j], width, height};
            const std::optional<double> hidden =
                coveredUpTo(footprint, keepVisible, columns.at(i), rows.at(j), columns.words(), bestCovered);
            if (!hidden) continue;
            const double distance = std::hypot(lefts[i] - centreLeft, tops[j] - centreTop);
            if (*hidden == bestCovered && distance >= bestDistance) continue;
            best = {lefts[i], tops[j], width, height};
            bestCovered = *hidden;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace platform
