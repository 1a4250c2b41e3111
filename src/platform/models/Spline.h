// The curves of model recipes: lists of points that are smoothed or have their corners rounded.
#pragma once

#include <string_view>
#include <valarray>
#include <vector>

#include "platform/markup/Node.h"

namespace brakmoor {

/// A point of any dimension: a position, a position with a radius, a whole cross-section.
struct Knot {
    std::valarray<float> values;
    /// A spline keeps a sharp bend here.
    bool corner = false;

    float operator[](std::size_t index) const { return values[index]; }
};

using Knots = std::vector<Knot>;

/// Reads "1 2, 3 4!, …". A point has `needed` numbers; `defaults` stand in for further ones it leaves out.
Knots readKnots(const Node& node, std::string_view attribute, std::size_t needed,
                const std::vector<float>& defaults = {});

struct CurveForm {
    /// How many of a point's numbers are lengths; the others just follow along.
    std::size_t lengths = 2;
    bool closed = false;
};

/// A curve through the knots, `steps` pieces a span, that does not swing out beyond them.
Knots smoothCurve(const Knots& knots, int steps, CurveForm form);

/// Applies the element's `smooth` or `round`.
Knots shapeCurve(const Node& node, const Knots& knots, float detail, CurveForm form, int defaultSmooth = 1);

/// A count of segments at that level of detail.
int detailed(int segments, float detail, int least = 1);

}  // namespace brakmoor
