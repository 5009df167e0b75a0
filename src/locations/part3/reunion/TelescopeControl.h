#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {
class ItemDefClick;
class ItemDefDrag_2;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The telescope boarded up: each time the hammer is laid on it, its claw pulls the next plank
// off and the plank drops onto the pile; with the last one off, the telescope can be taken.
class TelescopeControl : public plat::Component {
public:
    static constexpr float PULL_DELAY = 0.4f;
    static constexpr float PLANK_DROP_TIME = 0.5f;

    plat::Handle<ItemDefClick> telescope;
    plat::Handle<ItemDefDrag_2> hammerDrag;
    plat::Handle<plat::GameObject> hammer;
    std::vector<plat::Handle<plat::SpriteRenderer>> planks;
    std::vector<plat::Handle<plat::GameObject>> planksTargets;
    std::vector<plat::Handle<plat::GameObject>> hammerStartMovePos;
    std::vector<plat::Handle<plat::GameObject>> hammerEndMovePos;
    plat::AudioClipRef plankSlideSound;
    plat::AudioClipRef plankSound;
    plat::Handle<plat::SpriteRenderer> hammerSr;
    glm::vec2 hammerOriginPos{0.0f};
    int plankIndex = 0;

    void onStarted() override;
    // Bound to the hammer's drop on the boards.
    void OnHammerPlaced();

private:
    void pulled(int i);
    void hammerDragShown(bool shown);
};

} // namespace game::Part_3::_13_Reunion
