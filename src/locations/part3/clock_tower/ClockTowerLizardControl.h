#pragma once

#include "locations/part3/clock_tower/ClockTowerLizardTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/SequenceRef.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class Findable;
class ItemDefClick;

// Lizards of every kind peek out of the wall in turn, each for a while; only a collectable kind can
// be clicked while it is out.
class ClockTowerLizardControl : public plat::Component {
public:
    static constexpr float START_DELAY = 2.0f;
    static constexpr float PEEK_MOVE = 0.3f;
    static constexpr float PEEK_STAY = 8.0f;
    static constexpr float SOUND_VOLUME = 0.3f;

    plat::Handle<Findable> FF_Lizard;
    std::vector<ClockTowerLizardTypes> _lizardSprites;
    glm::vec3 _lizardTargetPosition{0.0f}; // local, out of the wall
    plat::AudioClipRef _lizzardSound;

    // The kind peeking now (or last); -1 before the first.
    int currentKind() const { return _lizardSpriteIndex - 1; }
    bool collected() const { return _lizzardCollected; }

    void onStarted() override;

private:
    void InitLizard();
    void peek(float startDelay);

    plat::Handle<plat::SpriteRenderer> _lizardSpriteRenderer;
    plat::Handle<ItemDefClick> _lizardDefClick;
    plat::SequenceRef _peek;
    int _lizardSpriteIndex = 0;
    glm::vec3 _lizardInitialPosition{0.0f};
    ClockTowerLizardTypes _currentLizard;
    bool _lizzardCollected = false;
};

} // namespace game
