#include "platform/screen_fit.h"

#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {
namespace {

// The edge that keeps a span of `size` within the `room` that starts at `from`, moved as little as
// it must.
double keptWithin(double start, double size, double from, double room) {
    return from + std::max(0.0, std::min(start - from, room - size));
}

// How much of the parts a footprint covers.
double covered(const ScreenRect& footprint, const std::vector<ScreenRect>& parts) {
    double area = 0;
    for (const ScreenRect& part : parts) {
        const double w = std::min(footprint.left + footprint.width, part.left + part.width) - std::max(footprint.left, part.left);
        const double h = std::min(footprint.top + footprint.height, part.top + part.height) - std::max(footprint.top, part.top);
        if (w > 0 && h > 0) area += w * h;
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

ScreenRect besideOf(double width, double height, const std::vector<ScreenRect>& keepVisible, const ScreenRect& area) {
    // The box's whole footprint, its frame included by the caller.
    const double tall = height;
    const double centreLeft = keptWithin(area.left + (area.width - width) / 2, width, area.left, area.width);
    const double centreTop = keptWithin(area.top + (area.height - tall) / 2, tall, area.top, area.height);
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
    const std::vector<double> lefts =
        places(centreLeft, width, area.left, area.width, &ScreenRect::left, &ScreenRect::width);
    const std::vector<double> tops =
        places(centreTop, tall, area.top, area.height, &ScreenRect::top, &ScreenRect::height);
    // Of the places that cover least, the one nearest the centre: the middle of the table.
    ScreenRect best{centreLeft, centreTop, width, height};
    double bestCovered = covered({centreLeft, centreTop, width, tall}, keepVisible);
    double bestDistance = 0;
    for (const double left : lefts) {
        for (const double top : tops) {
            const double hidden = covered({left, top, width, tall}, keepVisible);
            const double distance = std::hypot(left - centreLeft, top - centreTop);
            if (hidden > bestCovered || (hidden == bestCovered && distance >= bestDistance)) continue;
            best = {left, top, width, height};
            bestCovered = hidden;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace platform
