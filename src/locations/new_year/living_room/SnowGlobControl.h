#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <glm/glm.hpp>

namespace plat {
class ParticleSystem;
}

namespace game {

class Findable;
class ItemDefShake;

// The snow globe on the table: shaken long enough it snows and, once the shaking stops, the
// globe to find takes its place; stopped too early it settles back and starts over.
class SnowGlobControl : public plat::Component {
public:
    static constexpr float LIFT = 1.0f;
    static constexpr float TILT = 20.0f;
    static constexpr float REVEAL_DELAY = 0.6f;

    plat::Handle<ItemDefShake> _globe;
    plat::Handle<plat::ParticleSystem> _snowParticle;
    plat::Handle<Findable> FF_Globe;
    plat::AudioClipRef _snowGlobe;

    void onStarted() override;

    bool actionFinished() const { return _actionFinished; }

private:
    void shakeStarted();
    void shakeStopped();

    bool _actionFinished = false;
    plat::TweenRef _globeTween;
    glm::vec3 _originLocPos{0.0f};
    glm::vec3 _originLocEuler{0.0f};
};

} // namespace game
