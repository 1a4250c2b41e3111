// A double flash of lightning with thunder, every few seconds.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class AudioSource;
struct AudioClip;

class LightningController : public Component {
public:
    /// Starts one flash sequence, which schedules the next.
    void Show() { startRoutine(flash()); }

    std::vector<Handle<Object>> lightnings;
    std::vector<const AudioClip*> lightningSounds;

protected:
    void bind(Bindings& scene) override;
    void start() override { scheduleFlash(); }

private:
    void scheduleFlash();
    Routine flash();
    void setLit(bool lit);

    Handle<AudioSource> myAudio;
};

}  // namespace brakmoor
