// One gauge of a bike: a needle, a line of figures or a bar that shows its speed, revs, gear or distance.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class CarController;
class TextMesh;

enum class DashboardType { Speed, Rpm, Gear, Distance };
enum class IndicatorType { Analog, Digital, Bar };

/// It must stand below a bike. Figures show only while their gauge runs.
class Dashboard : public Component {
private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    /// After the bike.
    int order() const override { return 1; }

    void speedUnitChanged(bool newUnit) { speedUnitKMH_ = newUnit; }
    float reading() const;
    void showFigures();

    DashboardType dashboardType_ = DashboardType::Speed;
    IndicatorType indicatorType_ = IndicatorType::Analog;
    Handle<Object> indicatorObj_;
    Handle<TextMesh> digital_;
    /// A needle's degrees, or a bar's length, at 0 and at `maxValue_`.
    float minAngle_ = 0.f;
    float maxAngle_ = 180.f;
    float maxValue_ = 100.f;

    Handle<CarController> carController_;
    bool speedUnitKMH_ = true;
    float nextUIUpdate_ = 0.f;
};

}  // namespace brakmoor
