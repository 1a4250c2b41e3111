#include "menus/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerMenuComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
