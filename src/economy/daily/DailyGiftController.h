// The daily gifts: a row that is taken one by one for videos, and free coins that come due again and again.
// Both start afresh with the device's date.
#pragma once

#include "economy/Countdown.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

class Text;

enum class DailyGiftTypes { Coin, Ticket, SilverBox, GoldenBox, WheelOfFortune };

struct DailyGiftItem {
    DailyGiftTypes giftType = DailyGiftTypes::Coin;
    int giftAmount = 1;
    Handle<Object> alreadyTakenGO;
    Handle<Object> takeGO;
    Handle<Object> notTakeableYetGO;

    void bind(Bindings& scene);
};

class DailyGiftController : public Overlay {
public:
    DailyGiftController() : Overlay(OverlayKind::DailyGifts) {}

    void display() override;

private:
    void bind(Bindings& scene) override;
    void update() override;

    void UpdateButtons();
    void OnTakeRewardClicked();
    void videoFinished(bool completed);
    void GiveFreeCoins();
    int giftsTaken() const;
    int nextFreeCoins() const;
    LocalTime freeCoinsDueAt() const;

    std::vector<DailyGiftItem> items;
    /// Of a day's first, second, … take; the last goes on.
    std::vector<int> freeCoinAmounts;
    /// Seconds.
    int freeCoinInterval = 0;
    Handle<Text> remainingTxt;
    Handle<Text> freeCoinsAmount;
    Handle<Object> freeCoinsTakeGO;
    Handle<Text> remainingTxtForFreeCoins;
    EverySecond refresh_;
};

}  // namespace brakmoor
