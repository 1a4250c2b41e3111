#include "race/traffic/TrafficPaint.h"

#include "platform/render/Model.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

void TrafficPaint::bind(Bindings& scene) {
    scene.required("paints", paints_);
    if (paints_.empty()) scene.node().fail("needs a paint");
}

void TrafficPaint::awake() {
    // Copies are made one after another. A random paint would disturb the seeded traffic of online races.
    const Color paint = paints_[object().siblingIndex() % paints_.size()];
    if (const MaterialPtr material = object().get<Model>()->ownMaterial("traffic"))
        material->set("_Color", paint);
}

}  // namespace brakmoor
