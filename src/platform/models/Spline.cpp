/*
 * Reads a recipe's points and draws a denser curve through or around them. readKnots makes the
 * knots and gives each the same count of numbers; shapeCurve hands them to roundCorners or
 * smoothCurve. All numbers of a knot are blended alike, so a radius or width flows along with the
 * place, but only the first `lengths` of them are measured as distance. A closed curve does not
 * repeat its first point, so callers that need it add it.
 */
#include "platform/models/Spline.h"

#include <fmt/core.h>

namespace brakmoor {
namespace {

using Values = std::valarray<float>;

constexpr int kCornerSteps = 3;
constexpr float kTiny = 1e-6f;

float lengthOf(const Values& vector, CurveForm form) {
    const Values part = vector[std::slice(0, form.lengths, 1)];
    // The floor spares callers a division by zero where two knots coincide.
    return std::max(std::sqrt((part * part).sum()), kTiny);
}

Values directionBetween(const Knot& from, const Knot& to, CurveForm form) {
    const Values difference = to.values - from.values;
    return difference / lengthOf(difference, form);
}

/// The mean of two directions, flattened in every number that peaks here or is about to level out.
Values tangentBetween(const Values& before, const Values& after, CurveForm form) {
    Values tangent(0.f, before.size());
    for (std::size_t index = 0; index < tangent.size(); ++index) {
        // A number that turns round or stands still here gets no slope, so it levels out at the
        // knot instead of running past it. Slopes of 0.1 and 0.9 average 0.5 but are held to 0.2.
        if (before[index] * after[index] <= 0.f) continue;
        const float limit = 2.f * std::min(std::abs(before[index]), std::abs(after[index]));
        tangent[index] = std::clamp((before[index] + after[index]) * 0.5f, -limit, limit);
    }
    // Dividing by at least 0.6 leaves a tangent that was flattened to 0.3 at 0.5, rather than
    // stretching it back to full length.
    return tangent / std::max(lengthOf(tangent, form), 0.6f);
}

Knots roundCorners(const Knots& knots, float radius, int steps, CurveForm form) {
    const std::size_t count = knots.size();
    Knots curve;
    for (std::size_t index = 0; index < count; ++index) {
        const Knot& knot = knots[index];
        if (knot.corner || (!form.closed && (index == 0 || index + 1 == count))) {
            curve.push_back(knot);
            continue;
        }
        const auto towards = [&](const Knot& neighbour) -> Values {
            const Values edge = neighbour.values - knot.values;
            // Under half the edge, so that the roundings at its two ends cannot meet: a radius of
            // 0.2 takes 0.2 of an edge of 1, but 0.144 of one of 0.3.
            return knot.values + edge * std::min(radius / lengthOf(edge, form), 0.48f);
        };
        const Values from = towards(knots[(index + count - 1) % count]);
        const Values to = towards(knots[(index + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back({from * ((1 - t) * (1 - t)) + knot.values * (2 * t * (1 - t)) + to * (t * t)});
        }
    }
    return curve;
}

}  // namespace

Knots readKnots(const Node& node, std::string_view attribute, std::size_t needed,
                const std::vector<float>& defaults) {
    const std::string text = node.get(attribute);
    Knots knots;
    for (std::string_view point : split(text, ',')) {
        point = trimmed(point);
        const bool corner = point.ends_with('!');
        if (corner) point.remove_suffix(1);
        std::vector<float> numbers;
        if (!parseValue(point, numbers) || numbers.size() < needed ||
            numbers.size() > needed + defaults.size()) {
            node.fail(fmt::format("'{}' in {} is not a point of {} numbers", point, attribute, needed));
        }
        // Only the missing tail is filled in: with 4 needed and 3 defaults, a point of 5 numbers
        // gets the last 2 defaults.
        const auto given = static_cast<std::ptrdiff_t>(numbers.size() - needed);
        numbers.insert(numbers.end(), defaults.begin() + given, defaults.end());
        knots.push_back({Values(numbers.data(), numbers.size()), corner});
    }
    if (knots.size() < 2) node.fail(fmt::format("{} needs two points or more", attribute));
    return knots;
}

Knots smoothCurve(const Knots& knots, int steps, CurveForm form) {
    const std::size_t count = knots.size();
    const auto isFree = [&](std::size_t index) {
        return knots[index].corner || (!form.closed && (index == 0 || index + 1 == count));
    };
    const auto tangentAt = [&](std::size_t index) {
        return tangentBetween(directionBetween(knots[(index + count - 1) % count], knots[index], form),
                              directionBetween(knots[index], knots[(index + 1) % count], form), form);
    };

    Knots curve;
    for (std::size_t from = 0; from < (form.closed ? count : count - 1); ++from) {
        const std::size_t to = (from + 1) % count;
        curve.push_back(knots[from]);
        // The way between two free knots is straight and gets no points, so the size of the result
        // depends on where the corners are.
        if (isFree(from) && isFree(to)) continue;

        const Values chord = knots[to].values - knots[from].values;
        const float length = lengthOf(chord, form);
        Values leaving = isFree(from) ? chord : Values(tangentAt(from) * length);
        Values arriving = isFree(to) ? chord : Values(tangentAt(to) * length);
        // A free end does not bend.
        if (isFree(from)) leaving = chord * 1.5f - arriving * 0.5f;
        if (isFree(to)) arriving = chord * 1.5f - leaving * 0.5f;
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back({knots[from].values + chord * (t * t * (3 - 2 * t)) +
                             leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t))});
        }
    }
    if (!form.closed) curve.push_back(knots.back());
    return curve;
}

Knots shapeCurve(const Node& node, const Knots& knots, float detail, CurveForm form, int defaultSmooth) {
    if (node.has("round"))
        return roundCorners(knots, node.get<float>("round"), detailed(kCornerSteps, detail), form);
    // A default of 1 step means straight lines, and it is left unscaled so that a higher detail
    // does not bend them.
    return smoothCurve(
        knots,
        detailed(node.get("smooth", defaultSmooth), node.has("smooth") || defaultSmooth > 1 ? detail : 1.f),
        form);
}

int detailed(int segments, float detail, int least) {
    // `least` holds only as far as the recipe asked for that many: 12 segments at detail 0.25 with
    // a least of 5 give 5, but 3 written ones stay 3.
    return std::max(roundToInt(static_cast<float>(segments) * detail),
                    std::min(least, std::max(segments, 1)));
}

}  // namespace brakmoor
