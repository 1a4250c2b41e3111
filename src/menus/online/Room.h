// A card with all there is to know about one online room.
#pragma once

#include "core/settings/SyncedData.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class Room : public Component {
public:
    void Setup(const MultiPlayerGameType& gameType);

private:
    void bind(Bindings& scene) override;
    void InfoClickableClicked();

    MultiPlayerGameType gameType_;
};

}  // namespace brakmoor
