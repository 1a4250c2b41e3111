// An offer of free coins: how far the player has come with it, and its tile in the store.
#pragma once

#include "core/settings/SyncedData.h"

namespace brakmoor {

class Component;
class Object;

/// Lasts until the app is closed; an app's offer is stored.
bool isOfferStarted(const FreeOfferData& offer);
void setOfferStarted(const FreeOfferData& offer, bool started);
bool isOfferCompleted(const FreeOfferData& offer);
/// Pays it, once and for all.
void completeOffer(const FreeOfferData& offer);
/// Of a kind that the store lists, and not yet completed.
bool isOfferOpen(const FreeOfferData& offer);

/// Dresses a copy of the store's tile; `owner` downloads an app's icon.
void prepareOfferTile(Object& tile, const FreeOfferData& offer, Component& owner);

}  // namespace brakmoor
