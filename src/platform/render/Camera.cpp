#include "platform/render/Camera.h"

#include <array>
#include <utility>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/Process.h"
#include "platform/graphics/Gl.h"
#include "platform/render/Frame.h"
#include "platform/render/Lighting.h"
#include "platform/render/Stage.h"
#include "platform/scene/Bindings.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

constexpr int kLayerCount = 32;

Size2 sizeOf(const RenderTarget* surface) {
    return glm::max(surface ? surface->size() : screen().size, 1);
}

}  // namespace

bool parseValue(std::string_view text, LayerMask& mask) {
    const bool inverted = text.starts_with("all");
    if (inverted) text.remove_prefix(std::min(text.size(), std::string_view("all but").size()));
    std::vector<int> layers;
    if (!parseValue(text, layers)) return false;
    mask.bits = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= kLayerCount) return false;
        mask.bits |= 1u << layer;
    }
    if (inverted) mask.bits = ~mask.bits;
    return true;
}

bool Ray::hits(const Bounds& box) const {
    const Vec3 toMin = (box.min - origin) / direction;
    const Vec3 toMax = (box.max - origin) / direction;
    const Vec3 entry = glm::min(toMin, toMax);
    const Vec3 exit = glm::max(toMin, toMax);
    return !box.empty() && std::max({entry.x, entry.y, entry.z, 0.f}) <= std::min({exit.x, exit.y, exit.z});
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : stage().camerasInOrder()) {
        if (camera->object().tag == "MainCamera") return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

void Camera::bind(Bindings& scene) {
    scene.value("fieldOfView", fieldOfView);
    scene.value("nearClip", nearClip);
    scene.value("farClip", farClip);
    orthographic = scene.value("orthographicSize", orthographicSize);
    scene.value("fixedAspect", fixedAspect);
    scene.value("clear", clear);
    scene.value("background", background);
    scene.value("layers", layers);
    scene.value("depth", depth);
    scene.value("overInterface", overInterface);
    scene.value("detailBias", detailBias);
    scene.value("plainModels", plainModels);
    if (Vec4 area; scene.value("viewport", area)) viewport = {{area.x, area.y}, {area.z, area.w}};
    if (Vec4 area; scene.value("scissor", area)) scissor = {{area.x, area.y}, {area.z, area.w}};
    scene.value("depthRange", depthRange);
    lighting = object().get<Lighting>();
    if (scene.node().has("lighting")) scene.reference("lighting", lighting);
}

void Camera::onEnable() {
    stage().cameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(stage().cameras, this);
}

float Camera::aspect() const {
    const Vec2 size = Vec2(sizeOf(target.get())) * viewport.size;
    return fixedAspect > 0.f ? fixedAspect : size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
    if (customView) return *customView;
    return glm::inverse(composeMatrix(object().position(), object().rotation(), Vec3(1.f)));
}

Mat4 Camera::projectionMatrix() const {
    if (customProjection) return *customProjection;
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect(), nearClip, farClip);
    const Vec2 half(orthographicSize * aspect(), orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec4 seen = viewMatrix() * Vec4(point, 1.f);
    const Vec4 clip = projectionMatrix() * seen;
    return {(clip.w == 0.f ? Vec2(0.f) : Vec2(clip) / clip.w) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Mat4 projection = projectionMatrix();
    const Vec2 half = (orthographic ? 1.f : point.z) / Vec2(projection[0][0], projection[1][1]);
    return transformPoint(glm::inverse(viewMatrix()), {(Vec2(point) * 2.f - 1.f) * half, point.z});
}

Ray Camera::viewportRay(Vec2 point) const {
    const Vec3 origin = viewportToWorld({point, nearClip});
    return {origin, directionOf(viewportToWorld({point, farClip}) - origin)};
}

bool Camera::paintsEveryPixel() const {
    const Rect whole{Vec2(0.f), Vec2(1.f)};
    return clear == ClearMode::Color && viewport == whole && scissor == whole;
}

Animatable::Setter Camera::animatedProperty(std::string_view name) {
    if (name != "fov") return {};
    return [this](Vec4 value) { fieldOfView = value.x; };
}

void Camera::render() {
    renderInto(target.get());
    bindWindow();
}

Bitmap Camera::capture(Size2 size, bool smoothEdges) {
    const RenderTarget* smoothWindow = smoothEdges ? smoothScreen() : nullptr;
    if (RenderTargetPtr picture = smoothWindow ? RenderTarget::inCornerOf(*smoothWindow, size) : nullptr) {
        // The window's cameras draw into samples of their own now, and this picture is drawn into a corner of
        // theirs before the next frame draws over it: with their code, which the scene has already, and at
        // the cost of the picture alone.
        const RenderTargetPtr before = std::exchange(target, picture);
        render();
        target = before;
        picture->resolve();
        return picture->read();
    }
    const auto picture = std::make_shared<RenderTarget>(size);
    const RenderTargetPtr before = std::exchange(target, picture);
    if (!smoothEdges) {
        render();
        target = before;
        return picture->read();
    }
    // Drawn at twice the size, a quarter at a time into a target of the picture's own size, and four pixels
    // made one. The target holds a quarter of what four samples to a pixel would, and is laid out as the
    // window is, so that the driver draws into it with the window's code.
    const std::optional<Mat4> ownProjection = customProjection;
    const Mat4 whole = projectionMatrix();
    // Colours weighted by opacity, then opacity, for each pixel of the picture.
    std::vector<std::array<std::uint32_t, 4>> sums(picture->size().x * picture->size().y);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            // Takes that quarter of what the camera sees to the whole of the target; the top row first.
            Mat4 quarter(1.f);
            quarter[0][0] = quarter[1][1] = 2.f;
            quarter[3][0] = column == 0 ? 1.f : -1.f;
            quarter[3][1] = row == 0 ? -1.f : 1.f;
            customProjection = quarter * whole;
            render();
            const Bitmap drawn = picture->read();
            for (int y = 0; y < drawn.size.y; ++y) {
                for (int x = 0; x < drawn.size.x; ++x) {
                    const Size2 at = (Size2(column, row) * drawn.size + Size2(x, y)) / 2;
                    const Pixel pixel = drawn.at(x, y);
                    std::array<std::uint32_t, 4>& sum = sums[at.y * drawn.size.x + at.x];
                    sum[0] += std::uint32_t{pixel.r} * pixel.a;
                    sum[1] += std::uint32_t{pixel.g} * pixel.a;
                    sum[2] += std::uint32_t{pixel.b} * pixel.a;
                    sum[3] += pixel.a;
                }
            }
        }
    }
    customProjection = ownProjection;
    target = before;
    Bitmap smooth(picture->size());
    for (std::size_t index = 0; index < sums.size(); ++index) {
        const std::array<std::uint32_t, 4>& sum = sums[index];
        const auto colour = [&](int channel) {
            return static_cast<std::uint8_t>(sum[3] == 0 ? 0 : (sum[channel] + sum[3] / 2) / sum[3]);
        };
        smooth.pixels[index] = {colour(0), colour(1), colour(2), static_cast<std::uint8_t>((sum[3] + 2) / 4)};
    }
    return smooth;
}

void Camera::renderInto(const RenderTarget* surface, std::span<const Rect> hidden) {
    // A mirror that its own camera can see would otherwise never finish.
    if (!screen().hasGraphics || rendering_) return;
    rendering_ = true;
    const Pass pass = beginPass(surface, true);
    const LightingPass lit(lighting.get(), pass.eye[3]);
    prepareSurface(surface, hidden);
    noteFirstPicture(pass);
    if (!target) stage().warmUp();
    drawList_.draw(pass.eye, pass.mirrored, plainModels && graphicsSettings().plainModels());
    glDisable(GL_SCISSOR_TEST);
    glDepthRangef(0.f, 1.f);
    rendering_ = false;
    rendered.raise();
}

void Camera::compileAhead(const RenderTarget* surface) {
    if (!screen().hasGraphics || rendering_ || compiledAhead_) return;
    rendering_ = true;
    const Pass pass = beginPass(surface, false);
    const LightingPass lit(lighting.get(), pass.eye[3]);
    surface ? surface->bind() : bindWindow();
    noteFirstPicture(pass);
    if (!target) stage().warmUp();
    rendering_ = false;
}

Camera::Pass Camera::beginPass(const RenderTarget* surface, bool announce) {
    const Mat4 view = viewMatrix();
    const Mat4 projection = projectionMatrix();
    Mat4 viewProjection = projection * view;
    const Mat4 eye = glm::inverse(view);
    const float qualityBias = graphicsSettings().detailBias();
    drawList_.gather(*this, viewProjection, eye[3], qualityBias);
    if (announce) drawList_.announce(*this);

    // Textures start at their top row, so they are drawn upside down.
    const bool upsideDown = surface && !surface->upright();
    if (upsideDown) viewProjection = composeMatrix(Vec3(0.f), kNoRotation, {1.f, -1.f, 1.f}) * viewProjection;
    Properties& globals = shaderGlobals();
    globals.set("_ViewProjection", viewProjection);
    globals.set("_CameraPosition", Vec3(eye[3]));
    globals.set("_CameraRight", Vec3(eye[0]));
    globals.set("_CameraUp", Vec3(eye[1]));
    globals.set("_CameraFar", farClip);
    const float lines = static_cast<float>(sizeOf(surface).y) * viewport.size.y;
    globals.set("_PixelSpan", orthographic ? 0.f : 2.f / (projection[1][1] * lines));
    globals.set("_DetailBias", detailBias * qualityBias);
    globals.set("_Mirrored", invertCulling ? 1.f : 0.f);
    globals.set("_UpsideDown", upsideDown ? 1.f : 0.f);
    globals.set("_Time", frameTime().sinceSceneLoad);
    return {eye, upsideDown != invertCulling};
}

void Camera::noteFirstPicture(const Pass& pass) {
    if (compiledAhead_) {
        // At its second picture, so that no first picture waits for them, and while the scene runs.
        if (target && compilesExpected && !compiledExpected_) {
            compiledExpected_ = true;
            stage().noteSceneExpected(pass.mirrored);
            shaderWarmer().flush(false);
        }
        return;
    }
    // The shaders of a camera's first picture are compiled together, with those its scene expects.
    compiledAhead_ = true;
    drawList_.noteStates(pass.mirrored);
    if (!target) stage().noteExpected();
    shaderWarmer().flush();
}

void Camera::prepareSurface(const RenderTarget* surface, std::span<const Rect> hidden) const {
    surface ? surface->bind() : bindWindow();
    const Vec2 pixels(sizeOf(surface));
    const bool upsideDown = surface && !surface->upright();
    const Size2 corner(Vec2(viewport.min.x, upsideDown ? 1.f - viewport.max().y : viewport.min.y) * pixels);
    const Size2 size(viewport.size * pixels);
    glViewport(corner.x, corner.y, size.x, size.y);
    // What lies outside the scissor is neither cleared nor drawn.
    const Vec2 from(scissor.min.x, upsideDown ? 1.f - scissor.max().y : scissor.min.y);
    const Size2 boxCorner = corner + Size2(from * Vec2(size));
    const Size2 boxSize(scissor.size * Vec2(size));
    const auto scissorBox = [&] {
        glScissor(boxCorner.x, boxCorner.y, boxSize.x, boxSize.y);
        boxSize == sizeOf(surface) ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
    };
    scissorBox();
    glDepthRangef(depthRange.x, depthRange.y);
    if (clear == ClearMode::Nothing) return;
    glDepthMask(GL_TRUE);
    const Vec3 ground = background.rgb() * (target ? background.a : 1.f);
    glClearColor(ground.r, ground.g, ground.b, target ? background.a : 1.f);
    // The stencil bits, which nothing uses, go with the depth, so that the driver fills whole words.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (clear == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
    if (hidden.empty()) return;

    // Nearer than anything can be, so that every fragment there fails the depth test before it is shaded.
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0.f);
    for (const Rect& rect : hidden) {
        const Size2 low = glm::max(Size2(rect.min), boxCorner);
        const Size2 high = glm::min(Size2(rect.max()), boxCorner + boxSize);
        if (glm::any(glm::lessThanEqual(high, low))) continue;
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glClearDepthf(1.f);
    scissorBox();
}

}  // namespace brakmoor
