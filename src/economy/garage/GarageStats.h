// The garage's bars for a bike's five statistics, and the buttons that upgrade them.
#pragma once

#include <array>

#include "core/catalogue/CarData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace brakmoor {

/// By the name that layouts and analytics use; an unknown one is nitro.
UpgradeKind upgradeKindNamed(std::string_view name);

class GarageStats {
public:
    void bind(Bindings& scene);
    void show(const CarData& bike) const;
    RectPart* upgradeButton(UpgradeKind kind) const { return rows_[static_cast<int>(kind)].button.get(); }

private:
    struct Row {
        Handle<Object> stat;
        Handle<Image> bar;
        Handle<Image> upgradedBar;
        Handle<Text> value;
        Handle<Image> button;
        Handle<Text> coinLabel;
        Handle<Text> percent;
    };

    std::array<Row, 5> rows_;
    Handle<Text> carPRValue;
};

}  // namespace brakmoor
