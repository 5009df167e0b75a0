#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class ItemDefClick;

// The hat with a rabbit inside: dragged upwards it stretches the rabbit's ears; pulled far enough
// the rabbit jumps out, to be found. Let go before that, the ears spring back.
class ItemRabbitHat : public ItemInter {
public:
    static constexpr float MAX_DRAG_SHARE = 0.23f; // of the visible height
    static constexpr float STRETCH_SOUND_SHARE = 0.1f;
    static constexpr float JUMP_POWER = 1.5f;
    static constexpr float JUMP_DURATION = 0.6f;

    plat::Handle<ItemDefClick> rabbit;
    plat::Handle<plat::GameObject> ears;
    float maxScaleDrag = 0.0f;
    float earsOriginScale = 1.0f;
    float earsMaxScale = 1.0f;
    float rabbitDestPos = 0.0f; // local height
    float rabbitDestScale = 1.0f;
    plat::AudioClipRef stretchSound;
    plat::AudioClipRef popOutSound;
    glm::vec2 touchPos{0.0f};
    bool isRabbitOut = false;
    bool isStretchedSoundPlayed = false;

    void Initialize(Location* loc) override;
    using ItemInter::touchDown;
    void touchDown(glm::vec3 worldPos) override;
    void dragged(glm::vec3 worldPos) override;
    void touchUp(bool isDragged) override;

private:
    void popOut();
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
