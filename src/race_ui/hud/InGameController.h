// The heads-up display: count-down, readouts with their badges, near-miss popups and broken glass.
#pragma once

#include "platform/scene/Scene.h"

namespace brakmoor {

class Image;
class RectTransform;
class Text;

class InGameController : public Component, public Singleton<InGameController> {
public:
    /// Runs on real time, so it also counts while the game stands still.
    void startTimer();
    void displayUI() { container_->setActive(true); }
    void hideUI() { container_->setActive(false); }

    /// Beside the bike: `direction` is 1 for its right and -1 for its left.
    void playNearMissAnimation(float direction, int score) {
        showNearMiss(calculateNearPassPosition(direction), score);
    }
    /// Over a lane.
    void playNearMissAnimation(int laneIndex, int score) {
        showNearMiss(nearPassPositions_.at(laneIndex), score);
    }
    void displayBrokenGlass(bool isLeft);

private:
    /// A value that slides aside to show its badge.
    struct Readout {
        Handle<RectTransform> rect;
        Handle<Text> value;
        Handle<Text> unit;
        Handle<Image> badge;
        Handle<Text> badgeValue;
        bool badgeIsActive = false;

        void bind(Bindings& scene, const std::string& name);
        void showBadge(bool shown);
        void showDuration(float duration);
    };

    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override;
    void update() override;
    /// After the bike, whose numbers it shows.
    int order() const override { return 20; }

    Routine countDown();
    Routine showCount(std::string text, float hold, float fade);
    void speedUnitChanged(bool newUnit);
    void showDistance() const;
    Vec2 calculateNearPassPosition(float direction) const;
    void showNearMiss(Vec2 position, int score);
    Routine floatUp(Handle<Text> label, Vec2 from);
    Routine fadeGlass(Handle<Image> glass);

    Handle<Object> container_;
    Handle<Text> timerLabel_;
    Readout speed_;
    Readout score_;
    Readout distance_;
    Handle<Image> multiplierFG_;
    Handle<Image> brokenGlassLeft_;
    Handle<Image> brokenGlassRight_;
    Handle<RectTransform> nearPassContainer_;
    std::vector<Handle<Text>> nearPassTexts_;
    std::vector<Vec2> nearPassPositions_;

    RoutineId countDown_{};
    std::size_t currentNearPassIndex_ = 0;
    float nextUIUpdate_ = 0.f;
    bool isUIUpdatesLimited_ = false;
    bool speedUnitKMH_ = true;
};

}  // namespace brakmoor
