// Saves numbered pictures of the screen: one for each press of R, or one a frame until the next press.
#pragma once

#include "platform/scene/Component.h"

namespace brakmoor {

class CaptureScreen : public Component {
private:
    void bind(Bindings& scene) override;
    void start() override;
    void update() override;

    void fixFrameRate() const;
    Routine capture(std::string file);

    /// It is capturing.
    bool startOnPlay_ = true;
    bool captureOneShot_ = true;
    std::string savePath_;
    std::string fileName_;
    int number_ = 0;
};

}  // namespace brakmoor
