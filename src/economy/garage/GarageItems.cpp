/*
 * Fills the garage's color, decal and tire lists with buttons, and dresses the bike from the
 * stored look of each kind, with a previewed look laid over its own kind. buildList needs both
 * bind, for the containers and prefabs, and setBike, for the record. A click on a button just
 * calls the function given to buildList. What changes the look, from setBike to keepPreviewed,
 * ends in refresh, which dresses the bike again and moves the markers.
 */
#include "economy/garage/GarageItems.h"

#include "core/player/DataController.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/widgets/Button.h"
#include "widgets/bikes/BikeLooks.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

// The heights of a button's picture: alone, and above a price.
constexpr float kOwnedHeight = 92.f;
constexpr float kForSaleHeight = 56.f;

}  // namespace

void GarageItems::bind(Bindings& scene) {
    for (const LookKind kind : enumValues<LookKind>()) {
        // The scene's names are built from the enumerator's name, so renaming a LookKind also
        // changes what the scene must provide.
        const std::string name(enumName(kind));
        scene.reference("car" + name + "List", lists_[static_cast<int>(kind)].content);
        scene.reference("car" + name + "Prefab", lists_[static_cast<int>(kind)].prefab);
    }
}

// The record is kept by address, so it must outlive its use here.
void GarageItems::setBike(const CarData& record, BikeLooks& looks) {
    record_ = &record;
    looks_ = &looks;
    for (List& list : lists_) {
        // buildList counts on from the number of buttons, so the lists must be empty for it to
        // start the new bike at 0.
        for (const Handle<Object>& button : std::exchange(list.buttons, {})) {
            button->destroy();
        }
    }
    // This also runs refresh, which by now sees the new looks_ and no buttons.
    endPreview();
}

const GarageItem& GarageItems::itemOf(Look look) const {
    if (look.kind == LookKind::Color) return record_->availableColors.at(look.index);
    if (look.kind == LookKind::Decal) return record_->availableDecals.at(look.index);
    return record_->availableTires.at(look.index);
}

int GarageItems::countOf(LookKind kind) const {
    // The order must match LookKind, whose value picks the entry.
    const std::array counts{record_->availableColors.size(), record_->availableDecals.size(),
                            record_->availableTires.size()};
    return static_cast<int>(counts[static_cast<int>(kind)]);
}

// The index field of the selected item is used as a position in the kind's list, so the two have
// to agree.
int GarageItems::storedIndex(LookKind kind) const {
    if (kind == LookKind::Color) return record_->lastSelectedColor().index;
    return kind == LookKind::Decal ? record_->lastSelectedDecal().index : record_->lastSelectedTire().index;
}

bool GarageItems::isOwned(Look look) const {
    // An item priced 0 or less is owned without the purchases being asked.
    return itemOf(look).price <= 0 || DataController::isGarageItemPurchased(record_->model, itemOf(look));
}

void GarageItems::buildList(LookKind kind, const std::function<void(Look)>& clicked) {
    List& list = lists_[static_cast<int>(kind)];
    // With 12 colors and no buttons this runs from 0 to 11; a second call starts at 12, adds
    // nothing and just refreshes.
    for (int index = static_cast<int>(list.buttons.size()); index < countOf(kind); ++index) {
        const Look look{kind, index};
        Object& button = Utilities::AddChild(*list.content, *list.prefab);
        button.name = std::string(itemOf(look).type) + std::to_string(index);
        button.setActive(true);
        // Both are captured by copy, because the click comes long after this call has returned.
        button.get<Button>()->addClickHandler([clicked, look] { clicked(look); });
        paintButton(button, look);
        showPrice(button, look);
        list.buttons.emplace_back(&button);
    }
    refresh();
}

void GarageItems::paintButton(Object& button, Look look) const {
    if (look.kind == LookKind::Decal) {
        const CarDecal& decal = record_->availableDecals[look.index];
        Image& picture = *GetChild::RawImage(button, "image", "decal");
        picture.setTexture(loadTexture("Decals/" + decal.folder + "/icon"));
        picture.setColor(decal.color);
        return;
    }
    // The cast relies on colors and tires both being CarFinish entries; decals have returned
    // above.
    const auto& finish = static_cast<const CarFinish&>(itemOf(look));
    GetChild::Image(button, "image")->setColor(finish.mainColor);
    GetChild::Image(button, "image", "specular")->setColor(finish.specColor);
    GetChild::Image(button, "image", "reflection")->setColor(kWhite.withAlpha(finish.reflection));
}

void GarageItems::showPrice(Object& button, Look look) const {
    const bool owned = isOwned(look);
    GetChild::RectTransform(button, "image")->setHeight(owned ? kOwnedHeight : kForSaleHeight);
    GetChild::Text(button, "price")->setText(owned ? "" : groupDigits(itemOf(look).price) + "©");
    GetChild::Object(button, "purchase")->setActive(!owned);
}

void GarageItems::preview(Look look) {
    previewed_ = look;
    refresh();
}

// Before the first setBike there is no bike to dress, so only the preview is dropped.
void GarageItems::endPreview() {
    previewed_.reset();
    if (looks_) refresh();
}

// Ownership is not checked here. The selection is stored before endPreview, whose refresh reads it
// back through storedIndex.
void GarageItems::wear(Look look) {
    if (look.kind == LookKind::Color) record_->select(record_->availableColors[look.index]);
    if (look.kind == LookKind::Decal) record_->select(record_->availableDecals[look.index]);
    if (look.kind == LookKind::Tire) record_->select(record_->availableTires[look.index]);
    endPreview();
}

void GarageItems::keepPreviewed() {
    // A copy, as wear clears previewed_. With nothing previewed, value() throws.
    const Look look = previewed_.value();
    DataController::setGarageItemPurchased(record_->model, itemOf(look));
    // This follows the recording of the purchase, since showPrice asks isOwned to choose between
    // price and full picture.
    showPrice(*lists_[static_cast<int>(look.kind)].buttons.at(look.index), look);
    wear(look);
}

void GarageItems::refresh() {
    // Trying on decal 4 over stored color 2, decal 0 and tire 1 gives 2, 4 and 1.
    const auto worn = [&](LookKind kind) {
        return previewed_ && previewed_->kind == kind ? previewed_->index : storedIndex(kind);
    };
    looks_->dress(*record_, worn(LookKind::Color), worn(LookKind::Decal), worn(LookKind::Tire));
    for (const LookKind kind : enumValues<LookKind>()) {
        const auto& buttons = lists_[static_cast<int>(kind)].buttons;
        for (int index = 0; index < std::ssize(buttons); ++index) {
            GetChild::Object(*buttons[index], "selected")->setActive(index == worn(kind));
        }
    }
}

}  // namespace brakmoor
