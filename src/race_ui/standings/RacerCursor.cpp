/*
 * Builds one rider's row, bar point and floating marker by copying hidden templates, then changes
 * them as the race goes on. The constructor fills in what stays fixed, such as name, photo and
 * colour; reset() must run before a race to clear the marks of the last one. The row's place among
 * its siblings doubles as the displayed position, so nothing else should reorder that list.
 */
#include "race_ui/standings/RacerCursor.h"

#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

/// Kilometres.
constexpr float kMarkerRange = 0.15f;
// Metres: the marker's height over the bike, and the depth up to which it is fully opaque.
constexpr float kMarkerHeight = 2.f;
constexpr float kMarkerFullDepth = 15.f;
constexpr float kLargestMarkerScale = 0.9f;
constexpr float kOwnRowWidening = 1.08f;

// The copy joins its prototype's parent and has to be switched on, since the prototype is kept
// hidden.
Object& shownCopy(const Object& prototype) {
    Object& copy = instantiate(prototype, prototype.parent());
    copy.setActive(true);
    return copy;
}

}  // namespace

void CursorTemplates::bind(Bindings& scene) {
    scene.reference("listItem", listItem);
    scene.reference("progressPoint", progressPoint);
    scene.reference("racerCursor", racerCursor);
}

RacerCursor::RacerCursor(const CursorTemplates& templates, const AvatarData& avatar, bool isPlayer)
    : name_(avatar.name),
      isPlayer_(isPlayer),
      row_(shownCopy(*templates.listItem)),
      point_(shownCopy(*templates.progressPoint).get<RectTransform>()),
      marker_(shownCopy(*templates.racerCursor).get<RectTransform>()),
      listPos_(GetChild::Text(*row_, "position")),
      racerPos_(GetChild::Text(marker_->object(), "rank")) {
    GetChild::Text(*row_, "name")->setText(name_);
    GetChild::Image(*row_, "photo")->setSprite(avatar.photo);
    GetChild::Image(*row_, "photoGround")->setColor(avatar.color);
    GetChild::Image(point_->object(), "rival")->setColor(avatar.color);
    // The player's own row stands out by its width: 300 becomes 324.
    if (isPlayer)
        row_->get<RectTransform>()->setWidth(row_->get<RectTransform>()->rules().size.x * kOwnRowWidening);
    point_->object().find("rival")->setActive(!isPlayer);
    point_->object().find("player")->setActive(isPlayer);
    // The hidden template goes behind, so that a row's place among its siblings is its position.
    templates.listItem->moveToLastSibling();
    // With the template moved last, the first row built has sibling index 0 and shows 1, the next
    // shows 2.
    showPosition(row_->siblingIndex() + 1);
}

void RacerCursor::reset() {
    marker_->opacity = 0.f;
    point_->object().setActive(true);
    row_->find("flag")->setActive(false);
    row_->find("cross")->setActive(false);
    tintRow(isPlayer_ ? GameColors::racePlayerColor : kWhite);
}

void RacerCursor::showPosition(int position) {
    // Checked on each call, even for an unchanged position, because moving another row can shift
    // this one.
    if (row_->siblingIndex() != position - 1) row_->setSiblingIndex(position - 1);
    // The texts are rewritten only when the number changes; position_ starts at 0, so the first
    // call writes them.
    if (std::exchange(position_, position) == position) return;
    listPos_->setText(std::to_string(position));
    racerPos_->setText(std::to_string(position));
}

void RacerCursor::showProgress(float share) {
    // The share equals its clamped value only from 0 to 1, so 1.2 hides the point while 0.25 on a
    // bar 400 wide puts it at 100.
    point_->object().setActive(share == clamp01(share));
    const float barLength = point_->object().parent()->get<RectTransform>()->size().x;
    point_->setAnchoredPosition({clamp01(share) * barLength, point_->anchoredPosition().y});
}

void RacerCursor::showMarker(Vec3 place, float gap) {
    // Hidden first, so that each early return below leaves no marker on screen.
    marker_->opacity = 0.f;
    const Camera* camera = Camera::main();
    if (!camera || gap < 0.f || gap > kMarkerRange) return;
    const Vec3 seen = camera->worldToViewport(place + kUp * kMarkerHeight);
    // A place at or behind the camera has no usable screen position, and the depth is a divisor
    // below.
    if (seen.z <= 0.f) return;
    // At a depth of 30 m both opacity and scale are 0.5; at 10 m the opacity is 1 and the scale
    // stops at 0.9.
    marker_->opacity = clamp01(kMarkerFullDepth / seen.z);
    marker_->object().setLocalScale(Vec3(std::min(marker_->opacity, kLargestMarkerScale)));
    // Only the horizontal place is clamped, so a bike off to the side keeps its marker at the
    // screen's edge.
    marker_->setAnchoredPosition(Vec2(clamp01(seen.x), seen.y) * interfaceSize());
}

void RacerCursor::showFinished() {
    marker_->opacity = 0.f;
    row_->find("flag")->setActive(true);
}

void RacerCursor::showEliminated() {
    marker_->opacity = 0.f;
    // A later showProgress() could switch the point on again, so the rider must get no more
    // updates until reset().
    point_->object().setActive(false);
    row_->find("cross")->setActive(true);
    tintRow(GameColors::raceEliminatedColor);
}

void RacerCursor::tintRow(Color color) {
    for (const char* part : {"name", "position", "edge"}) {
        row_->find(part)->get<Graphic>()->setColor(color);
    }
}

}  // namespace brakmoor
