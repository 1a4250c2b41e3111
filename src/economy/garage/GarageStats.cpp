/*
 * Shows a bike's statistics as a base bar, an upgraded bar and a text, with the level and price on
 * each upgrade button. The statistics table, the rows and UpgradeKind share one order, so a kind's
 * value serves as the index into both arrays. bind has to fill the rows before show writes to
 * them.
 */
#include "economy/garage/GarageStats.h"

#include <fmt/core.h>

#include "platform/scene/Bindings.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"

namespace brakmoor {
namespace {

struct Statistic {
    std::string_view name;
    /// The value of a full bar.
    float full;
};

/// In the order of UpgradeKind.
constexpr Statistic kStatistics[] = {
    {"maxSpeed", 450.f}, {"acceleration", 100.f}, {"handling", 250.f}, {"braking", 250.f}, {"nitro", 8.f}};

// Speed is a whole number and nitro keeps its decimals; the others are a share of the full bar, so
// handling of 150 out of 250 reads "%60".
std::string valueText(UpgradeKind kind, float value, float full) {
    if (kind == UpgradeKind::MaxSpeed) return std::to_string(roundToInt(value));
    if (kind == UpgradeKind::Nitro) return fmt::format("{}", value);
    return fmt::format("%{}", roundToInt(value / full * 100.f));
}

}  // namespace

UpgradeKind upgradeKindNamed(std::string_view name) {
    const Statistic* found = std::ranges::find(kStatistics, name, &Statistic::name);
    // The distance from the table's start is the enum value: "handling" is found at 2.
    return found == std::end(kStatistics) ? UpgradeKind::Nitro
                                          : static_cast<UpgradeKind>(found - kStatistics);
}

void GarageStats::bind(Bindings& scene) {
    scene.reference("carPRValue", carPRValue);
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        scene.reference(fmt::format("{}Stat", kStatistics[index].name), row.stat);
        scene.reference(fmt::format("{}Upgrade", kStatistics[index].name), row.button);
        // The parts are looked up inside stat and button, so those two references must be bound
        // first.
        row.bar = GetChild::Image(*row.stat, "bar");
        row.upgradedBar = GetChild::Image(*row.stat, "upgradedBar");
        row.value = GetChild::Text(*row.stat, "value");
        row.coinLabel = GetChild::Text(row.button->object(), "coinLabel");
        row.percent = GetChild::Text(row.button->object(), "percent");
    }
}

void GarageStats::show(const CarData& bike) const {
    carPRValue->setText(fmt::format("{}/{}", bike.currentPR(), bike.maxPR()));
    for (const UpgradeKind kind : enumValues<UpgradeKind>()) {
        const Row& row = rows_[static_cast<int>(kind)];
        const float full = kStatistics[static_cast<int>(kind)].full;
        // Both bars use the same scale: a base of 150 and an upgraded 200, out of 250, fill 0.6
        // and 0.8.
        row.bar->fillAmount = bike.baseValue(kind) / full;
        row.upgradedBar->fillAmount = bike.upgraded(kind) / full;
        row.value->setText(valueText(kind, bike.upgraded(kind), full));

        // A bike with no upgrades for a kind counts as complete too, 0 being at least 0.
        const bool complete = bike.upgradeLevel(kind) >= bike.maxUpgrades(kind);
        row.percent->setText(fmt::format("{}/{}", bike.upgradeLevel(kind), bike.maxUpgrades(kind)));
        complete ? row.coinLabel->setTerm("done")
                 : row.coinLabel->setText("©" + groupDigits(bike.upgradePrice(kind)));
        row.coinLabel->setColor(complete ? GameColors::grayColor : GameColors::coinColor);

        // Set both ways for each bike, because a row hidden for one without nitro must return for
        // the next.
        const bool offered = kind != UpgradeKind::Nitro || bike.nitro > 0.f;
        row.stat->setActive(offered);
        row.button->object().setActive(offered);
    }
}

}  // namespace brakmoor
