#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/screen_fit.h"

// Where a box goes by the plain search, which tries every place worth trying against every part:
// what the tests hold the program's quick search and the boxes' places to.
namespace gp {

inline double keptWithin(double start, double size, double from, double room) {
    return from + std::max(0.0, std::min(start - from, room - size));
}

inline double covered(const platform::ScreenRect& footprint, const std::vector<platform::ScreenRect>& parts) {
    double area = 0;
    for (const platform::ScreenRect& part : parts) {
        const double w =
            std::min(footprint.left + footprint.width, part.left + part.width) - std::max(footprint.left, part.left);
        const double h =
            std::min(footprint.top + footprint.height, part.top + part.height) - std::max(footprint.top, part.top);
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

// The plain search: the centre, both ends of the area and flush with or just clear of each part's
// edges along each axis, every left with every top, each summed over every part; the least covered,
// then the nearest the centre, then the first tried.
inline platform::ScreenRect plainSearch(double width, double height, const std::vector<platform::ScreenRect>& parts,
                                        const platform::ScreenRect& area) {
    const double centreLeft = keptWithin(area.left + (area.width - width) / 2, width, area.left, area.width);
    const double centreTop = keptWithin(area.top + (area.height - height) / 2, height, area.top, area.height);
    const auto places = [&parts](double centre, double size, double from, double room,
                                 double platform::ScreenRect::*start, double platform::ScreenRect::*extent) {
        std::vector<double> at{centre, from, from + room - size};
        for (const platform::ScreenRect& part : parts) {
            const double begin = part.*start, end = begin + part.*extent;
            at.insert(at.end(), {begin - size, begin, end - size, end});
        }
        for (double& place : at) place = keptWithin(place, size, from, room);
        return at;
    };
    const std::vector<double> lefts =
        places(centreLeft, width, area.left, area.width, &platform::ScreenRect::left, &platform::ScreenRect::width);
    const std::vector<double> tops =
        places(centreTop, height, area.top, area.height, &platform::ScreenRect::top, &platform::ScreenRect::height);
    platform::ScreenRect best{centreLeft, centreTop, width, height};
    double bestCovered = covered({centreLeft, centreTop, width, height}, parts);
    double bestDistance = 0;
    for (const double left : lefts) {
        for (const double top : tops) {
            const double hidden = covered({left, top, width, height}, parts);
            const double distance = std::hypot(left - centreLeft, top - centreTop);
            if (hidden > bestCovered || (hidden == bestCovered && distance >= bestDistance)) continue;
            best = {left, top, width, height};
            bestCovered = hidden;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace gp
