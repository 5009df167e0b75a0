#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace game {

class ItemDefClick;
class ItemMovedAfterSwiped;

// The bear asleep under the mango tree: the falling mango wakes it, a click sends it off into
// the distance, and the clue it lay on can then be taken.
class ForestEdgeBearControl : public plat::Component {
public:
    // Member names are the bear's clip names.
    enum class BearAnimationNames { idle, sleep, wake_up, wake_up_idle, walk };
    static std::string_view nameOf(BearAnimationNames n);

    static constexpr float MANGO_FALL = 0.5f;
    static constexpr float WALK_AWAY_SCALE = 0.553f;

    plat::Handle<plat::SkeletonAnimation> _bear;
    plat::Handle<ItemMovedAfterSwiped> _clue;
    plat::Handle<plat::GameObject> _mango;
    std::vector<glm::vec3> _mangoDropPath; // local
    plat::AudioClipRef _clueActivation;
    plat::Action<> OnActionCompleted;

    void onStarted() override;
    // Called by the goal.
    void DropMango();
    void WakeUp();
    // Bound to the bear's click and the clue's finish.
    void OnBearClicked();
    void OnClueCollected();

private:
    ItemDefClick* bearClick() const;
};

} // namespace game
