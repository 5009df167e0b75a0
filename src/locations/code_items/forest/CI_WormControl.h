#pragma once

#include "interaction/items/ItemInter.h"
#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

// A worm in its hole: held and pulled to the left it stretches out of the ground, longer and
// thinner; let go after a long enough pull it crawls back in, and meanwhile it cannot be taken.
class CI_WormControl : public ItemInter {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* NO_WORM_IDLE = "idle_collect";
    static constexpr const char* GETTING_BACK = "crowl in";

    plat::Handle<plat::SkeletonAnimation> skAnim; // the hole's
    plat::Handle<plat::GameObject> worm;          // the stretchable worm, pivot at the hole
    plat::AudioClipRef wormStretchedSound;
    plat::AudioClipRef wormPulledOut;

    glm::vec2 wormSize{0.0f};
    float stretchPullOutLength = 0.0f;
    float stretchMaxLength = 0.0f;
    glm::vec2 wormOriginScale{1.0f};
    bool shouldPulOut = false;
    bool isStretched = false;

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;

private:
    void animCompleted(const plat::TrackEntry& e);
    void loop(const char* anim);
    plat::Transform* wormTransform() const;

    ClipReactions clips_;
};

} // namespace game
