// The bar of this season's online wins on the current map, with its three rewards. The lobby and the race map
// each hold one.
#pragma once

#include "online/client/Season.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Button;
class Image;
class Text;

enum class MultiPlayerRewardTypes { COIN, SILVER_CASE, GOLD_CASE };

struct MultiPlayerReward {
    MultiPlayerRewardTypes type = MultiPlayerRewardTypes::COIN;
    /// Of coins.
    int count = 0;

    void bind(Bindings& scene);
};

class MultiPlayerController : public Component {
public:
    void SetMultiplayerInformation();

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void update() override;

    /// Null on a map without rooms.
    const MultiPlayerReward* rewardOf(int reward) const;
    void CollectReward(int reward);
    void updateResetTimeLeft();

    Handle<Text> remainingTimeText_;
    Handle<Text> winsText_;
    Handle<Image> rewardLine_;
    std::vector<Handle<Button>> rewardButtons_;
    /// Three for each map, in the order of LevelType.
    std::vector<MultiPlayerReward> multiplayerRewards_;
    RewardThresholds thresholds_{10, 25, 50};
    float nextRefresh_ = 0.f;
};

}  // namespace brakmoor
