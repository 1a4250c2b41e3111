/*
 * Opens a service sheet from its asset, finds and fills its parts by path, and closes it by
 * handler or Escape.
 */
#include "standins/ServiceSheet.h"

#include "platform/base/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

ServiceSheet& ServiceSheet::open(const std::string& name) {
    return *instantiate("Services/" + name).get<ServiceSheet>();
}

Object& ServiceSheet::part(const std::string& path) const {
    Object* found = object().find(path);
    // Names both the sheet and the path, so a mismatch between asset and code shows where it lies.
    if (!found) throw LoadError(object().name + " has no part " + path);
    return *found;
}

void ServiceSheet::write(const std::string& path, std::string_view text) const {
    part(path).get<Text>()->setText(text);
}

void ServiceSheet::bind(Bindings& scene) {
    scene.handler("closeSheet", &ServiceSheet::close);
}

void ServiceSheet::update() {
    if (!input().wentDown(Key::Escape)) return;
    // Consumed before closing, so that one press does not also act on what lies beneath.
    input().consume(Key::Escape);
    close();
}

}  // namespace brakmoor
