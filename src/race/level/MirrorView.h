// A surface that shows what a camera of its own sees, such as the glass of a rear-view mirror.
#pragma once

#include <optional>

#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Camera;

/// Stands on or below an object with a renderer, whose own material gets the picture as "_MainTex".
class MirrorView : public Component {
public:
    int m_TextureSize = 256;
    Handle<Camera> cam;
    /// From farther off, in metres, the glass is too small to tell, and keeps the picture it has.
    float liveWithin = INFINITY;

    /// The last picture drawn; it shows from the next frame on. Empty while disabled.
    RenderTargetPtr picture() const;

protected:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    void render(Camera& viewer);

    std::optional<PicturePair> pictures_;
};

}  // namespace brakmoor
