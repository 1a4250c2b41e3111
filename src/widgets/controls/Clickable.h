// Draws nothing, but catches the pointer over its rectangle.
#pragma once

#include "platform/ui/RectTransform.h"

namespace brakmoor {

class Clickable : public RectPart {
protected:
    void awake() override { rectTransform().blocks = true; }
};

}  // namespace brakmoor
