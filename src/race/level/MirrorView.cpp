#include "race/level/MirrorView.h"

#include "platform/Process.h"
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
    pictures_.emplace(Size2(m_TextureSize));
    drawnIn_.reset();
    cam->setEnabled(false);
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
    if (oldWillDo && drawnIn_) return;
    // Each picture is shown in the frame after the one that drew it, but one after a pause is shown at once.
    const bool fresh = drawnIn_ && frameTime().frame <= *drawnIn_ + 1;
    if (!fresh) drawNext();
    glass.material().set("_MainTex", pictures_->shown()->texture());
    if (fresh) drawNext();
}

void MirrorView::drawNext() {
    cam->target = pictures_->next();
    cam->render();
    pictures_->turn();
    drawnIn_ = frameTime().frame;
}

RenderTargetPtr MirrorView::picture() const {
    return pictures_ ? pictures_->shown() : nullptr;
}

}  // namespace brakmoor
