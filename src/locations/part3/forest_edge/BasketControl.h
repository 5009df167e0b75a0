#pragma once

#include "locations/part3/forest_edge/SoundDefaults.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemMovedAfterSwiped;

// The mushroom basket, filled once its cover is swiped away, and the tree whose top the axe cuts
// off in a few hits.
class BasketControl : public plat::Component {
public:
    static constexpr float COVER_MOVE = 0.3f;
    static constexpr float AXE_SWING = 0.15f;

    plat::Handle<ItemDefClick> _basket;
    std::vector<plat::Handle<ItemDefDrag_2>> _mushrooms;
    plat::Handle<ItemMovedAfterSwiped> _bascketCover;
    std::vector<plat::Handle<plat::GameObject>> _bascketCoverMovePath; // world positions
    plat::Handle<ItemDefDrag_2> _ax;
    plat::Handle<plat::SpriteRenderer> _treeHead;
    std::vector<SoundDefaults> _axeHitSounds;
    int _axHitTime = 3;
    glm::vec2 _treeFinalPos{0.0f}; // local
    plat::SceneEvent<> OnTreeAnimationComplete;

    bool basketCoverOpened() const { return _basketCoverOpened; }
    int hitsDone() const { return _hits; }

    void onStarted() override;
    void RegisterMushroomPlaced();
    // Bound to the cover's swipe and to the axe placed at the tree.
    void BascketCoverAnimation();
    void PlayTreeCutAxAnimation();

private:
    void hit(glm::vec3 step);

    bool _basketCoverOpened = false;
    int _hits = 0;
};

} // namespace game
