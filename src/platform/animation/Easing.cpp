/*
 * Turns a share of time into a share of movement. `eased` settles both ends itself, then picks a
 * curve and, where needed, passes it to `out` or `inOut`, which call it with a converted share, so
 * the curves only deal with shares from 0 to 1.
 */
#include "platform/animation/Easing.h"

#include "platform/base/Math.h"

namespace brakmoor {
namespace {

// Each shape is written as it eases in; the other two forms are made by turning it round.
using Shape = float (*)(float);

float sine(float share) {
    return 1.f - std::cos(share * kPi * 0.5f);
}

float quad(float share) {
    return share * share;
}

float cubic(float share) {
    return share * share * share;
}

float circle(float share) {
    // Past a share of 1 the root would be of a negative number.
    return 1.f - std::sqrt(1.f - share * share);
}

float back(float share) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Negative until the share reaches 1.70158 / 2.70158, about 0.63, so the movement first backs
    // away.
    return share * share * ((kTenPercentOvershoot + 1.f) * share - kTenPercentOvershoot);
}

float elastic(float share) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10.f * (share - 1.f)) * std::cos((share - 1.f) * 2.f * kPi / kPeriod);
}

float out(Shape shape, float share) {
    // With `quad`, a share of 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.f - shape(1.f - share);
}

float inOut(Shape shape, float share) {
    // With `quad`, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return share < 0.5f ? shape(2.f * share) * 0.5f : 0.5f + out(shape, 2.f * share - 1.f) * 0.5f;
}

}  // namespace

float eased(Ease ease, float share) {
    // Makes the ends exact: `elastic` is about -0.0005 at 0, so OutElastic would otherwise finish
    // slightly past 1.
    if (share <= 0.f || share >= 1.f) return clamp01(share);
    // clang-format off
    switch (ease) {
        case Ease::Linear: return share;
        case Ease::InSine: return sine(share);
        case Ease::OutSine: return out(sine, share);
        case Ease::InOutSine: return inOut(sine, share);
        case Ease::InQuad: return quad(share);
        case Ease::OutQuad: return out(quad, share);
        case Ease::InOutQuad: return inOut(quad, share);
        case Ease::InCubic: return cubic(share);
        case Ease::OutCubic: return out(cubic, share);
        case Ease::InOutCubic: return inOut(cubic, share);
        case Ease::InCirc: return circle(share);
        case Ease::OutCirc: return out(circle, share);
        case Ease::InOutCirc: return inOut(circle, share);
        case Ease::InBack: return back(share);
        case Ease::OutBack: return out(back, share);
        case Ease::OutElastic: return out(elastic, share);
    }
    // clang-format on
    return share;
}

}  // namespace brakmoor
