#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {
class ItemDefClick;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The birdhouse knocked off the tree breaks on the ground; its four parts put together again
// go back up the tree, where the finished house can be taken.
class BirdhouseControl : public plat::Component {
public:
    static constexpr int itemsCount = 4;

    plat::Handle<plat::GameObject> miniGameObj;
    plat::Handle<plat::GameObject> birdhouseOnTree;
    plat::Handle<plat::GameObject> birdhouseOnGround;
    plat::Handle<plat::GameObject> assembledHouse;
    plat::Handle<ItemDefClick> houseCollectable;
    plat::Handle<plat::GameObject> assembledTreePos;
    glm::vec2 birdhouseGroundPos{0.0f};
    plat::AudioClipRef woodCrackSound;
    int itemsCounter = 0;

    // Bound to the birdhouse's click on the tree and to each part's finished event.
    void OnBirdhouseClicked();
    void OnElementPlaced();

private:
    void houseBackOnTheTree();

    bool _knockedDown = false;
};

} // namespace game::Part_3::_13_Reunion
