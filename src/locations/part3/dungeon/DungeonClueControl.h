#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class DungeonDogControl;
class DungeonFleytaControl;
class DungeonMiniGameCntrol;
class ItemDefClick;

// The goal's chain: the small door in the wall opens and a box slides out; its puzzle opens the
// box, the flute flies out and plays the dog to sleep, and the key the dog drops lets Waldo out.
class DungeonClueControl : public plat::Component {
public:
    static constexpr float BOX_SLIDE_TIME = 0.5f;

    plat::Handle<DungeonMiniGameCntrol> _miniGame;
    plat::Handle<ItemDefClick> _boxInsideTheWall;
    glm::vec3 _wallBoxPosOutsideTheWall{0.0f}; // local
    plat::Handle<DungeonFleytaControl> _fleyta;
    plat::Handle<DungeonDogControl> _dogControl;
    plat::Handle<plat::GameObject> _closedBox, _openedBox;
    plat::AudioClipRef _clueAppearSound, _chestOpenSound;
    plat::Handle<plat::SpriteRenderer> _doorClosed, _doorOpened;
    plat::Action<> OnClueCompleted;

    void onStarted() override;
    void EnableClue();
    // Bound to the key's use on the cell door.
    void RegisterEscape();

private:
    void RegisterMiniGameComplete();
};

} // namespace game
