// Small helpers that all parts of the game use.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "platform/Process.h"
#include "platform/system/Dates.h"

namespace brakmoor {

class Component;
class Object;
class Texture;
struct DeviceFacts;

namespace Utilities {

/// Tilting for a device without keys, otherwise the joystick mode, which the keyboard drives.
ControlMode defaultControlMode();
/// From 0 to 3.
int qualityLevelFor(const DeviceFacts& facts);
int calculateDeviceQualityLevel();

/// A copy of the prototype at the parent's origin, on the parent's layer.
Object& AddChild(Object& parent, const Object& prototype);

/// Downloads a picture in a routine of the owner and calls back once, with null on any failure. An address
/// that begins with "/" is on the game server. Nothing is cached.
void loadImageWithCache(const std::string& url, Component& owner,
                        std::function<void(std::shared_ptr<Texture>)> callback);

}  // namespace Utilities

namespace Extensions {

/// The same time of day on the first such weekday strictly after `date`.
inline LocalTime Next(LocalTime date, std::chrono::weekday day) {
    return date + (day == weekdayOf(date) ? std::chrono::days(7) : day - weekdayOf(date));
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[rng().range(0, count)], list[count - 1]);
    }
}

}  // namespace Extensions
}  // namespace brakmoor
