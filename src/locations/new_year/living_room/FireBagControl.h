#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>

namespace plat {
class ParticleSystem;
class SkeletonAnimation;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The fire in the fireplace: stirred with the poker it smokes and dies down, and a box it hid
// slides out; the knife cuts only a bag that is there.
class FireBagControl : public plat::Component {
public:
    static constexpr float ROD_STEP = 0.6f;
    static constexpr float ROD_LEG = 0.2f;
    static constexpr int ROD_LEGS = 6;
    static constexpr float FIRE_FADE = 1.0f;
    static constexpr float BOX_SLIDE = 0.3f;

    plat::Handle<plat::SkeletonAnimation> _fire;
    plat::Handle<ItemDefDrag_2> _rod;
    plat::Handle<plat::ParticleSystem> _smoke;
    plat::Handle<ItemDefClick> _handBox;
    plat::Handle<ItemDefDrag_2> _kinfe;
    plat::Handle<plat::GameObject> _redBag;
    glm::vec2 _handBoxTargetPos{0.0f};

    void onStarted() override;

private:
    void putOutFire();
};

} // namespace game
