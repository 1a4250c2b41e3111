/*
 * Turns the JSON of a push message into gifts: tickets, coins and a car lent for a time.
 * grantPushPayload parses the text and calls one helper for each gift it finds. A helper changes
 * the player's data first and then raises a dialog event, so the gift stands even if no screen is
 * there to show it.
 */
#include "services/application/PushPayload.h"

#include "core/catalogue/CarData.h"
#include "core/player/DataController.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/text/Localization.h"
#include "services/application/Dialogs.h"

namespace brakmoor {
namespace {

constexpr float kSecondsPerHour = 3600.f;

// A JsonError from a missing or unfit value is not handled here; it passes up to the catch in
// grantPushPayload.
template <class T>
T valueOf(const Json& payload, const char* key) {
    T value{};
    fromJson(payload.at(key), value);
    return value;
}

void grantTickets(int count) {
    DataController::tickets.add(count);
    const DialogButton decline{translate("no"), PopupButtonColor::GRAY};
    const DialogButton openCase{translate("yes"), PopupButtonColor::YELLOW,
                                [] { dialogs().caseOpeningRequested.raise(); }};
    const std::string message = replaceAll(translate("pushfreeticket"), "%1", std::to_string(count));
    dialogs().popupRequested.raise({translate("congratulations"), message, {decline, openCase}});
}

void grantCoins(int count) {
    DataController::addCoins(count, CoinTransactionType::PUSH);
    dialogs().popupRequested.raise(
        {translate("congratulations"), translate("coinsadded"), {{translate("ok")}}});
}

void lendCar(const std::string& model, int durationSeconds) {
    // The catalogue's answer is compared with the name asked for, so an unknown model lends
    // nothing and opens no popup.
    if (getCarWithModel(model).model != model) return;
    // The sum is formed in long long, so that a long duration does not overflow an int before
    // saturated narrows it.
    DataController::setCarFreeUntil(
        model, saturated(static_cast<long long>(trustedUtcTimestamp()) + durationSeconds));
    // The popup gets whole hours: 6000 seconds are about 1.67 hours and are shown as 2.
    dialogs().freeCarGranted.raise(model, roundToInt(static_cast<float>(durationSeconds) / kSecondsPerHour));
}

}  // namespace

void grantPushPayload(std::string_view json) {
    const std::optional<Json> payload = parseJson(json);
    if (!payload || !payload->is_object()) return logWarning("A push payload is not a JSON object.");
    // Gifts granted before an unfit value are kept: with good tickets and unfit coins, the tickets
    // stay and the car is not reached.
    try {
        if (payload->contains("freeTicket")) grantTickets(valueOf<int>(*payload, "freeTicket"));
        if (payload->contains("freeCoin")) grantCoins(valueOf<int>(*payload, "freeCoin"));
        if (payload->contains("freeCar") && payload->contains("freeDuration")) {
            // Both values are read before lendCar runs, so an unfit duration lends nothing.
            lendCar(valueOf<std::string>(*payload, "freeCar"), valueOf<int>(*payload, "freeDuration"));
        }
    } catch (const JsonError& error) {
        logWarning("A push payload has an unfit value{}.", error.what());
    }
}

}  // namespace brakmoor
