// The picture of a reward: a heap of coins or tickets that grows with the amount (the style "pile").
#pragma once

#include "platform/ui/graphics/Image.h"

namespace brakmoor {

/// Shows `count` of the sprite, or a single large one for a count of 0.
inline void showPile(Object& pile, std::string_view sprite, int count) {
    for (int index = 0; index < pile.childCount(); ++index) {
        pile.child(index).setActive(index == 0 ? count == 0 : index <= count);
        pile.child(index).get<Image>()->setSprite(sprite);
    }
}

}  // namespace brakmoor
