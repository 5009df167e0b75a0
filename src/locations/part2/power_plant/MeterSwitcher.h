#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

// One lever of the switch panel: a click throws it up (on) or down (off).
class MeterSwitcher : public plat::Component {
public:
    static constexpr float ON_ANGLE = 0.0f;
    static constexpr float OFF_ANGLE = 180.0f;

    plat::Handle<plat::GameObject> switcher;
    plat::Action<> switchClicked;

    bool value() const { return value_; }

    void onStarted() override;
    // Bound in the scene.
    void clicked();
    void turn(bool isOn);
    void enableInteraction(bool enable);

private:
    bool value_ = false;
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
