#include "widgets/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerWidgetComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace brakmoor
