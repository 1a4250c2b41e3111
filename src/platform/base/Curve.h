// A value that varies along one axis, given by keys.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace brakmoor {

/// Runs smoothly through its keys without overshooting them, and stays level beyond the first and last.
class Curve {
public:
    Curve() = default;
    /// The keys are (time, value), in rising order of time.
    explicit Curve(std::vector<Vec2> keys) : keys_(std::move(keys)) {}

    /// 0 for a curve without keys.
    float operator()(float time) const;

private:
    float slopeAt(std::size_t index) const;

    std::vector<Vec2> keys_;
};

/// "time value, time value, ...".
bool parseValue(std::string_view text, Curve& curve);

}  // namespace brakmoor
