/*
 * Paints a bike by setting values and shaders on two materials that bind takes from its Model. The
 * setters use those materials unchecked, so bind must have succeeded first. dress and
 * dressAsChosen differ in how they pick the color, decal and tires from the record, and then go
 * through the same three setters. For an opponent, SetOpponentShaders comes last and SetOpacity
 * then fades the result.
 */
#include "widgets/bikes/BikeLooks.h"

#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr std::string_view kNoDecal = "0";

void applyFinish(Material& material, const CarFinish& finish) {
    material.set("_Color", finish.mainColor);
    material.set("_SpecColor", finish.specColor);
    material.set("_Reflection", finish.reflection);
    // Gloss covers the upper half of the range: a reflection of 0 gives 0.5, and 1 gives 1.
    material.set("_Gloss", finish.reflection * 0.5f + 0.5f);
}

}  // namespace

void BikeLooks::bind(Bindings& scene) {
    scene.required("bodyShader", bodyShader_);
    scene.required("bodyWithDecalShader", bodyWithDecalShader_);
    // Without a Model both pointers stay null and end in the same failure as a missing material.
    if (Model* model = object().get<Model>()) {
        bodyColorMat = model->ownMaterial("color");
        tireColorMat = model->ownMaterial("tire");
    }
    if (!bodyColorMat || !tireColorMat) scene.node().fail("needs a model with the materials color and tire");
}

void BikeLooks::setColor(const CarColor& color) {
    applyFinish(*bodyColorMat, color);
}

void BikeLooks::setTires(const CarTire& tire) {
    applyFinish(*tireColorMat, tire);
}

void BikeLooks::setDecal(const CarDecal& decal) {
    // The folder "0" stands for no decal and loads nothing, whereas a folder "7" would load
    // "Decals/7/decal".
    if (decal.folder == kNoDecal) return bodyColorMat->setShader(bodyShader_);
    bodyColorMat->setShader(bodyWithDecalShader_);
    bodyColorMat->set("_DecalTex", loadTexture("Decals/" + decal.folder + "/decal"));
    bodyColorMat->set("_DecalColor", decal.color);
}

void BikeLooks::dress(const CarData& record, int colorID, int decalID, int tireID) {
    setColor(itemOrFirst(record.availableColors, colorID));
    setDecal(itemOrFirst(record.availableDecals, decalID));
    setTires(itemOrFirst(record.availableTires, tireID));
}

void BikeLooks::dressAsChosen(const CarData& record) {
    setColor(record.lastSelectedColor());
    setDecal(record.lastSelectedDecal());
    setTires(record.lastSelectedTire());
}

// Shaders are matched by name: one called "Car/Body" would become "Opponent/Body". A later
// setDecal would put one of the two ordinary body shaders back, which is why dressing comes first.
void BikeLooks::SetOpponentShaders() {
    // Lights, flames and the shadow have no twins.
    for (Renderer* renderer : object().getAllInChildren<Renderer>()) {
        for (int index = 0; index < renderer->materialCount(); ++index) {
            const std::string shader = renderer->sharedMaterial(index)->shaderName();
            if (contains(shader, "Car"))
                renderer->material(index).setShader(replaceAll(shader, "Car", "Opponent"));
        }
    }
    // The opacity is global and keeps its last value, so a fade from before would otherwise show
    // on this bike.
    SetOpacity(1.f);
}

void BikeLooks::SetOpacity(float opacity) {
    shaderGlobals().set("_OpponentOpacity", opacity);
}

}  // namespace brakmoor
