#include "race/level/MirrorView.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {

void MirrorView::bind(Bindings& scene) {
    scene.value("textureSize", m_TextureSize);
    scene.reference("cam", cam);
    if (!object().getInParents<Renderer>())
        scene.node().fail("a MirrorView needs a renderer on or above its object");
}

// The picture is made at every enabling, since a change of quality hides the mirrors and shows them again.
void MirrorView::onEnable() {
    m_ReflectionTexture = std::make_shared<RenderTarget>(Size2(m_TextureSize));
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
    // Seen in another mirror, last frame's picture will do.
    if (!viewer.target) cam->render();
}

}  // namespace brakmoor
