#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <string_view>
#include <vector>

namespace game {

class ItemDefDrag_2;

// The cow that crosses the bridge once its bricks are laid and grazes on the far side.
class CowControl : public plat::Component {
public:
    // Member names are the cow's clip names.
    enum class CowAnimationNames { idle, walk, eat };
    static std::string_view nameOf(CowAnimationNames n);

    static constexpr float WALK = 3.0f;

    plat::Handle<plat::SkeletonAnimation> _cow;
    std::vector<plat::Handle<plat::GameObject>> _cowPath; // world positions
    std::vector<plat::Handle<ItemDefDrag_2>> _bricks;
    plat::SceneEvent<> OnActionComplete;
    plat::SceneEvent<> OnCowCollectComplete;

    bool actionCompleted() const { return _actionCompleted; }

    void onStarted() override;
    void RegisterBridgeBrickInstallation();
    // Bound to the cow's click.
    void OnCowClicked();

private:
    bool _actionCompleted = false;
    bool _walking = false;
};

} // namespace game
