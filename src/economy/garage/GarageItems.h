// The garage's three lists of looks, and what the bike on the stand wears: its stored looks, and perhaps one
// that is only being tried on.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/catalogue/CarData.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class BikeLooks;

enum class LookKind { Color, Decal, Tire };

/// One entry of one of a bike's lists.
struct Look {
    LookKind kind = LookKind::Color;
    int index = 0;

    bool operator==(const Look&) const = default;
};

class GarageItems {
public:
    void bind(Bindings& scene);
    /// Dresses a new bike as stored, and empties the lists.
    void setBike(const CarData& record, BikeLooks& looks);
    /// Does nothing when the list is there already.
    void buildList(LookKind kind, const std::function<void(Look)>& clicked);

    const GarageItem& itemOf(Look look) const;
    bool isOwned(Look look) const;
    bool isStored(Look look) const { return storedIndex(look.kind) == look.index; }
    const std::optional<Look>& previewed() const { return previewed_; }

    void preview(Look look);
    void endPreview();
    /// Makes it the stored look of its kind.
    void wear(Look look);
    /// Records the previewed look as bought, and wears it.
    void keepPreviewed();

private:
    struct List {
        Handle<Object> content;
        Handle<Object> prefab;
        std::vector<Handle<Object>> buttons;
    };

    int storedIndex(LookKind kind) const;
    int countOf(LookKind kind) const;
    void paintButton(Object& button, Look look) const;
    void showPrice(Object& button, Look look) const;
    /// Brings the bike and the markers up to date.
    void refresh();

    std::array<List, 3> lists_;
    const CarData* record_ = nullptr;
    Handle<BikeLooks> looks_;
    std::optional<Look> previewed_;
};

}  // namespace brakmoor
