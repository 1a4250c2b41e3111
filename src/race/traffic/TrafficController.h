// Owns every vehicle of a race scene, and puts them on the road and back into their pools.
#pragma once

#include <array>

#include "platform/scene/Scene.h"
#include "race/traffic/AIController.h"
#include "race/traffic/TrafficPlan.h"

namespace brakmoor {

/// One row of the traffic list: `count` copies of the template "Traffic/" + `name`.
struct TrafficCar {
    std::string name;
    int count = 1;
    AIType type = AIType::NORMAL;

    void bind(Bindings& scene);
};

struct PolicePresence {
    /// Metres to the nearest police car behind the bike; 100 when none is nearer.
    float distance = 100.f;
    /// How many of the classes 1, 2 and 3 are on the road.
    std::array<int, 3> counts{};
};

class TrafficController : public Component, public Singleton<TrafficController> {
public:
    /// Traffic lives between these distances from the bike, in metres.
    static constexpr float backSpawnDistance = -100.f;
    static constexpr float frontSpawnDistance = 300.f;

    /// The vehicles on the road, in the order they were placed.
    const std::vector<Handle<AIController>>& activeAI() const { return activeAI_; }
    const TrafficPlan& plan() const { return plan_; }
    PolicePresence getPoliceDistance() const;
    /// Valid until the next call.
    const Road& roadSeenBy(const AIController* self);

    /// For a new run.
    void resetTraffic();
    /// Takes everything out of sight until the next reset.
    static void hideTraffic();
    /// Takes the police off the road without counting them as eliminated.
    void resetAllPoliceAIs();

    /// The road wraps: keeps every vehicle where it is as seen from the bike.
    virtual void moveToStart();
    virtual void makeReusable(AIController& ai);

protected:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;
    /// After the bike and before its vehicles.
    int order() const override { return 4; }

    AIController& createVehicle(const std::string& name, AIType type);

    std::vector<TrafficCar> trafficCars_;
    std::vector<Handle<AIController>> activeAI_;

private:
    using Pool = std::vector<Handle<AIController>>;

    Pool& poolOf(AIType type);
    int countOnRoad(AIType type) const;
    void putInPool(AIController& ai);
    Routine every(float interval, std::function<void()> act);

    void fillRoad();
    void setRacers(const RaceData& race);
    void spawnTraffic();
    void spawnSportCar();
    void spawnPolice();
    /// `distance` is from the bike.
    bool isPositionSuitable(const AIController& ai, int lane, float distance);
    void placeCar(AIController& ai, int lane, float distance);

    TrafficPlan plan_;
    Road road_;
    Pool usableTrafficAI_;
    Pool usableSportAI_;
    Pool usablePoliceAI_;
    Pool usableRacerAI_;
    // On the game clock. No police car comes while its time is unset; the rising pressure sets it again.
    float nextAISpawnTime_ = 0.f;
    float nextSportAISpawnTime_ = 0.f;
    std::optional<float> nextPoliceSpawnTime_;
};

}  // namespace brakmoor
