/*
 * Shows one model at a time on a stand and saves pictures of it. The base class keeps the list,
 * the index and the keys; the derived classes decide how a model is created and where its picture
 * goes. Both show() and capture() use current_, so it must stay a valid index.
 */
#include "Studio.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scene.h"
#include "race/bike/CarController.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {

void Turntable::bind(Bindings& scene) {
    scene.required("cars", cars_);
    scene.value("current", current_);
    scene.value("takeScreen", takeScreen_);
    scene.reference("carPos", carPos_);
    // This also catches an empty list, where index 0 is already past the end.
    if (current_ < 0 || current_ >= std::ssize(cars_)) scene.node().fail("has nothing to show");
}

void Turntable::start() {
    show();
}

void Turntable::show() {
    if (carGO_) carGO_->destroy();
    carGO_ = &create(cars_[current_], *carPos_);
}

void Turntable::lateUpdate() {
    // The flag is cleared as it is read, so it fires once. Capturing comes before the arrow key,
    // so pressing both saves the model that was on show.
    if (std::exchange(takeScreen_, false) || input().wentUp(Key::Space)) capture();
    if (input().wentUp(Key::Right)) {
        // Wraps around: with three names, 2 is followed by 0.
        current_ = (current_ + 1) % static_cast<int>(cars_.size());
        show();
    }
}

void Turntable::capture() {
    const std::string file = fileFor(cars_[current_]);
    if (!writeFile(file, encodePng(Camera::main()->capture(screen().size * 2))))
        return logWarning("Cannot write {}", file);
    saved();
}

Object& Studio::create(const std::string& name, Object& stand) {
    Object& object = instantiate("Cars/" + name, &stand);
    const CarController& bike = *object.get<CarController>();
    BikeLooks& looks = *object.get<BikeLooks>();
    looks.setColor(bike.carData().availableColors.front());
    looks.setDecal({});
    looks.setTires({});
    bike.shadowGameTransform->setActive(false);
    return object;
}

void Studio::saved() const {
    logInfo("ScreenShot saved to Project folder (ScreenShot.png)");
}

Object& TireStudio::create(const std::string& name, Object& stand) {
    return instantiate("Tires/" + name + "/model", &stand);
}

}  // namespace brakmoor
