// A rewarded video from a screen's side: whether one can be offered, and playing it to a result.
#pragma once

#include <functional>
#include <string_view>

#include "core/Enums.h"

namespace brakmoor {

class Component;

/// One is loaded and the player is not ad-free.
bool isRewardedVideoAvailable();

/// Logs the two events of a video that was watched to its end.
void logRewardedVideoWatched(std::string_view source);

/// Logs how the video ended and calls `finished` once, unless the owner is gone by then. A video that is no
/// longer available counts as not completed.
void playRewardedVideo(AdRequestMenu placement, Component& owner,
                       std::function<void(bool completed)> finished);

}  // namespace brakmoor
