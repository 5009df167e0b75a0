#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemDefSwipe_2;

// The key stuck in a hole under a rock: the rock swiped away, the magnet over the hole crackles
// and pulls the key out, and the key can be taken.
class KeyControl : public plat::Component {
public:
    static constexpr float BLINK = 0.085f;
    static constexpr float WOBBLE_ANGLE = 5.0f;
    static constexpr float PULL_TIME = 1.53f;
    static constexpr float FLY_TIME = 0.18f;
    static constexpr int FLY_ORDER = 10;

    plat::Handle<ItemDefClick> keyCollect;
    plat::Handle<ItemDefDrag_2> magnet;
    plat::Handle<ItemDefSwipe_2> rock;
    plat::Handle<plat::GameObject> keyInHole;
    plat::Handle<plat::GameObject> magnetElectricity_1;
    plat::Handle<plat::GameObject> magnetElectricity_2;
    glm::vec2 keyMoveFromHolePos{0.0f}; // local
    plat::AudioClipRef magnetKeyPick;
    bool isKeyMoving = false;

    void onStarted() override;
    // Bound to the magnet's finish.
    void OnMagnetPlaced();

private:
    plat::Routine pullKey();
    plat::Routine blink();
    bool _pulled = false;
};

} // namespace game
