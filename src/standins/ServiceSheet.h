// A screen of a stand-in service. It lies over the game, takes the back key, and removes itself when closed.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class ServiceSheet : public Component {
public:
    /// Builds assets/templates/Services/`name`.xml.
    static ServiceSheet& open(const std::string& name);

    virtual void close() { object().destroy(); }

    /// The object at the path below the sheet. Throws LoadError.
    Object& part(const std::string& path) const;
    void write(const std::string& path, std::string_view text) const;

protected:
    void bind(Bindings& scene) override;
    void update() override;
    /// Before the game's screens ask for the back key.
    int order() const override { return -2000; }
};

}  // namespace brakmoor
