#include "race/level/MirrorView.h"

#include "platform/render/Camera.h"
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
    m_ReflectionTexture = std::make_shared<RenderTarget>(Size2(m_TextureSize));
    hasPicture_ = false;
    cam->setEnabled(false);
    cam->target = m_ReflectionTexture;
    Renderer& glass = *object().getInParents<Renderer>();
    glass.material().set("_MainTex", m_ReflectionTexture->texture());
    listen(glass.willBeDrawn, &MirrorView::render);
}

void MirrorView::onDisable() {
    if (cam) cam->target = nullptr;
    if (Renderer* glass = object().getInParents<Renderer>()) glass->material().set("_MainTex", TexturePtr());
    m_ReflectionTexture = nullptr;
}

void MirrorView::render(Camera& viewer) {
    const Vec3 glass = object().getInParents<Renderer>()->bounds().center();
    // Seen in another mirror, too, the last picture will do.
    const bool oldWillDo = viewer.target || glm::distance(viewer.object().position(), glass) > liveWithin;
    if (oldWillDo && hasPicture_) return;
    hasPicture_ = true;
    cam->render();
}

}  // namespace brakmoor
