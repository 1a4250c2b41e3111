// The case screen: a case opens, its strip races past the pin, and the prize it stops on is paid.
#pragma once

#include "core/catalogue/CarData.h"
#include "economy/Countdown.h"
#include "economy/cases/CaseStrip.h"
#include "platform/base/Curve.h"
#include "platform/scene/Scene.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Animator;
class Image;
class Text;

enum class CaseKind { Standard, Premium };

class MiniGameController : public Overlay, public Singleton<MiniGameController> {
public:
    MiniGameController() : Overlay(OverlayKind::CaseOpening) {}

    /// Shows the screen and opens a case free of charge, as a reward.
    static void openFreeCase(CaseKind kind);
    /// The first bike that the player lacks, or the last of all.
    static const CarData& getNextLockedCar();

    /// Also finishes a case that was paid for when the app was closed.
    void display() override;
    /// Does nothing while it is busy.
    void hide() override;
    bool isBusy() const { return isBusy_; }

private:
    void bind(Bindings& scene) override;
    void update() override;

    void updateButtons();
    void close();
    void buttonStandartCaseClicked();
    void buttonPremiumCaseClicked();
    void buttonWatchAndOpenClicked();
    void videoFinished(bool completed);
    void buttonViewCarClicked();

    const CaseContents& contentsOf(CaseKind kind) const { return cases_[static_cast<int>(kind)]; }
    void openCase(CaseKind kind);
    Routine run(CaseKind kind, int piece);
    Routine spin(int piece);
    void pay(const MiniGamePieceData& prize);
    Routine present(const MiniGamePieceData& prize);
    Routine presentBike();
    Routine closeCase(CaseKind kind);

    /// In the order of CaseKind.
    std::vector<CaseContents> cases_;
    CaseStrip strip_;
    Handle<Animator> wheelAnimator;
    /// The share of the way over the share of the time.
    Curve wheelAnimation;
    Handle<Object> buttons_;
    Handle<Object> premiumCaseFreeButton;
    Handle<Object> premiumCaseLock;
    Handle<Text> premiumCaseTimeLabel;
    Handle<Object> fremiumCaseBuyButton;
    Handle<Object> fremiumCaseFreeButton;
    Handle<Text> fremiumCaseTimeLabel;
    Handle<Object> fadeSprite;
    Handle<Object> wonPiece;
    Handle<Object> wonBike;
    Handle<Image> carTexture;
    Handle<Text> wonBikeName;
    /// In the order of WinEffect, without its first.
    std::vector<Handle<Object>> effects_;

    EverySecond refresh_;
    const CarData* unlockedCarModel = nullptr;
    bool isBusy_ = false;
    bool bikeDismissed_ = false;
};

}  // namespace brakmoor
