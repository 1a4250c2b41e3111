// The store as the other screens see it.
#pragma once

#include "core/settings/SyncedData.h"
#include "platform/scene/Scene.h"
#include "widgets/navigation/Overlay.h"

namespace brakmoor {

enum class StoreTypes { Coin, Ticket, Free, Vip };

class Storefront : public Overlay {
public:
    /// Null in a scene without a store.
    static Storefront* find() { return findComponent<Storefront>(); }

    virtual void display(StoreTypes tab) = 0;
    /// Unless forced, it may ask about free coins instead of closing.
    virtual void hide(bool force) = 0;
    void display() final { display(StoreTypes::Coin); }
    void hide() final { hide(false); }

    /// Null when no such offer is open.
    virtual const FreeOfferData* getOfferWithType(FreeOfferType type) = 0;
    virtual void buttonOfferClicked(FreeOfferData offer) = 0;
    virtual void displayFacebookPage() = 0;
    Event<> offersChanged;

protected:
    Storefront() : Overlay(OverlayKind::Store) {}
};

inline void openStore(StoreTypes tab) {
    if (Storefront* store = Storefront::find()) store->display(tab);
}

}  // namespace brakmoor
