// The looks that can be bought for a bike: paints, decals and tire sets.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace brakmoor {

struct GarageItem {
    /// "color", "decal" or "tire"; part of the stored key of what the player owns.
    std::string_view type;
    /// In coins.
    int price = 0;
    /// The place in its bike's list.
    int index = 0;

protected:
    explicit GarageItem(std::string_view kind) : type(kind) {}
};

/// What paints and tire sets have in common.
struct CarFinish : GarageItem {
    Color mainColor = kBlack;
    Color specColor = kWhite;
    float reflection = 1.f;

    void fields(auto& field) {
        field("price", price);
        field("mainColor", mainColor);
        field("specColor", specColor);
        field("reflection", reflection);
    }

protected:
    explicit CarFinish(std::string_view kind) : GarageItem(kind) {}
};

struct CarColor : CarFinish {
    CarColor() : CarFinish("color") {}
};

struct CarTire : CarFinish {
    CarTire() : CarFinish("tire") {}
};

struct CarDecal : GarageItem {
    CarDecal() : GarageItem("decal") {}

    /// Under "Decals/"; "0" is no decal.
    std::string folder = "0";
    Color color = kWhite;

    void fields(auto& field) {
        field("price", price);
        field("folder", folder);
        field("color", color);
    }
};

}  // namespace brakmoor
