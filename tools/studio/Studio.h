// Turntables for icons: the right arrow shows the next of `cars`, Space saves a picture of it.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class Turntable : public Component {
protected:
    virtual Object& create(const std::string& name, Object& stand) = 0;
    virtual std::string fileFor(const std::string& name) const = 0;
    virtual void saved() const {}

private:
    void bind(Bindings& scene) override;
    void start() override;
    void lateUpdate() override;

    void show();
    void capture();

    std::vector<std::string> cars_;
    int current_ = 0;
    Handle<Object> carPos_;
    Handle<Object> carGO_;
    /// Set in the scene, it takes one picture without a key.
    bool takeScreen_ = false;
};

/// `cars` are model ids.
class Studio final : public Turntable {
    Object& create(const std::string& name, Object& stand) override;
    std::string fileFor(const std::string&) const override { return "ScreenShot.png"; }
    void saved() const override;
};

/// `cars` are folders of templates/Tires/.
class TireStudio final : public Turntable {
    Object& create(const std::string& name, Object& stand) override;
    std::string fileFor(const std::string& name) const override {
        return "Assets/Resources/Tires/" + name + "/icon.png";
    }
};

}  // namespace brakmoor
