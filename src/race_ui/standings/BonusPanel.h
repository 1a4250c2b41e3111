// The race's extra goal as it shows during the race: what it asks, its count-down, and whether it is lost.
#pragma once

#include "core/racing/RaceCatalogue.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Text;

class BonusPanel : public Component {
public:
    /// Hides the panel for a race without a bonus.
    void reset(const RaceData& race);
    /// Runs the count-down of a bonus for time.
    void advance(float step);
    void setRaceBonus(bool isSuccess);
    /// The race has a bonus, and nothing has spoiled it yet.
    bool isAlive() const { return alive_; }

private:
    void bind(Bindings& scene) override;
    void showIcon(std::string_view name);

    Handle<Text> comment_;
    Handle<Text> time_;
    Handle<Object> icons_;
    RaceBonusType type_ = RaceBonusType::None;
    float bonusTimer_ = 0.f;
    bool alive_ = false;
};

}  // namespace brakmoor
