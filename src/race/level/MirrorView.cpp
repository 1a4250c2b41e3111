#include "race/level/MirrorView.h"

#include "platform/render/Camera.h"
#include "platform/render/Frame.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

void MirrorView::bind(Bindings& scene) {
    scene.value("textureSize", m_TextureSize);
    scene.value("liveWithin", liveWithin);
    scene.reference("cam", cam);
    if (!object().getInParents<Renderer>())
        scene.node().fail("a MirrorView needs a renderer on or above its object");
}

// The picture is made at every enabling, since a change of quality hides the mirrors and shows them again.
void MirrorView::onEnable() {
    pictures_.emplace(Size2(m_TextureSize), graphicsSettings().smoothEdges());
    cam->setEnabled(false);
    cam->compilesExpected = true;
    listen(object().getInParents<Renderer>()->willBeDrawn, &MirrorView::render);
}

void MirrorView::onDisable() {
    if (cam) cam->target = nullptr;
    if (Renderer* glass = object().getInParents<Renderer>()) glass->material().set("_MainTex", TexturePtr());
    pictures_.reset();
}

void MirrorView::render(Camera& viewer) {
    Renderer& glass = *object().getInParents<Renderer>();
    // Seen in another mirror, too, the last picture will do.
    const bool oldWillDo =
        viewer.target || glm::distance(viewer.object().position(), glass.bounds().center()) > liveWithin;
    if (oldWillDo && pictures_->latest()) return;
    const RenderTargetPtr& shown = pictures_->drawNext([&](const RenderTargetPtr& into) {
        cam->target = into;
        cam->render();
    });
    glass.material().set("_MainTex", shown->texture());
}

RenderTargetPtr MirrorView::picture() const {
    return pictures_ ? pictures_->latest() : nullptr;
}

}  // namespace brakmoor
