/*
 * Evaluates a curve as cubic pieces between neighbouring keys, with slopes worked out from the
 * keys on each call. Times must rise strictly, as parsing ensures, because they are divided by
 * their differences.
 */
#include "platform/base/Curve.h"

#include "platform/base/Strings.h"

namespace brakmoor {

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0.f;
    // Negated so that a time that is not a number also gets the first value. Past these checks
    // there are at least two keys, with `time` between them.
    if (!(time > keys_.front().x)) return keys_.front().y;
    if (time >= keys_.back().x) return keys_.back().y;

    const std::size_t next =
        std::ranges::upper_bound(keys_, time, {}, [](Vec2 key) { return key.x; }) - keys_.begin();
    const Vec2 from = keys_[next - 1];
    const Vec2 to = keys_[next];
    const float span = to.x - from.x;
    const float along = (time - from.x) / span;
    const float rest = 1.f - along;
    const float bend = span * along * rest * (slopeAt(next - 1) * rest - slopeAt(next) * along);
    return from.y + (to.y - from.y) * along * along * (3.f - 2.f * along) + bend;
}

float Curve::slopeAt(std::size_t index) const {
    const auto secant = [&](std::size_t first) {
        const Vec2 step = keys_[first + 1] - keys_[first];
        return step.y / step.x;
    };
    if (index == 0) return secant(0);
    if (index + 1 == keys_.size()) return secant(index - 1);
    const float before = secant(index - 1);
    const float after = secant(index);
    // The harmonic mean is what keeps the curve between its keys.
    return before * after <= 0.f ? 0.f : 2.f * before * after / (before + after);
}

bool parseValue(std::string_view text, Curve& curve) {
    std::vector<Vec2> keys;
    if (!parseValue(text, keys)) return false;
    if (std::ranges::adjacent_find(keys, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) != keys.end())
        return false;
    // Set only on success; a failed parse leaves `curve` as it was.
    curve = Curve(std::move(keys));
    return true;
}

}  // namespace brakmoor
