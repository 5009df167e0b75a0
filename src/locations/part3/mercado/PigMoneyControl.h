#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemMovedAfterSwiped;

// The piggy bank: every swipe knocks it and it springs back more cracked, until one swipe more
// than it has cracks breaks it and its coins lie there to be found.
class PigMoneyControl : public plat::Component {
public:
    static constexpr float SPRING_BACK = 0.15f;

    plat::Handle<ItemMovedAfterSwiped> _pig;
    std::vector<plat::Sprite> _pigSprites;
    plat::Handle<plat::GameObject> FF_CoinsParent;
    plat::AudioClipRef _pigSwipe, _pigCrash;

    int swipes() const { return _swipeIndex; }

    void onStarted() override;

private:
    void RegisterPigSwipeComplete();

    glm::vec3 _initialPigLocalPos{0.0f};
    plat::Handle<plat::SpriteRenderer> _pigSpriteRenderer;
    int _swipeIndex = 0;
};

} // namespace game
