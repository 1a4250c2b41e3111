// An A/B test. Each installation draws once for each test, and keeps the draw in the preference store.
#pragma once

#include <string>

namespace brakmoor {

struct ABTest {
    /// The share of players in the test, from 0 to 1.
    float Percent = 0.f;
    std::string Name;
    int GroupCount = 1;

    float RandomNumber() const;
    bool IsInTest() const { return RandomNumber() < Percent; }
    /// 0 outside the test, else from 1 to GroupCount.
    int GroupID() const;
};

}  // namespace brakmoor
