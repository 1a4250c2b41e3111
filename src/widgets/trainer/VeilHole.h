// The round hole in a veil (a panel with the shader "Veil") that closes in on a widget.
#pragma once

#include "platform/graphics/Material.h"
#include "platform/scene/Routine.h"

namespace brakmoor {

/// The units that a guide's box or touch area keeps beyond the hole's radius.
inline constexpr Vec2 kHoleClearance{110.f, 43.f};

/// Shrinks the hole around a point in pixels over that much game time, from covering the screen down to
/// `radius`, a share of the screen's width.
Routine closeVeilIn(MaterialPtr veil, Vec2 screenPoint, float radius, float duration);

}  // namespace brakmoor
