#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class AudioSource;
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

class BeeArcadePrec;
class FrameAnimation;
class ItemDefClick;
class ItemInter;

// The bees round the honey: a touch on the honey drives them wild for 2 s; once the tap waters
// their flower they settle on it and leave the honey free.
class HoneyControl : public plat::Component {
public:
    static constexpr const char* IDLE = "animation";
    static constexpr const char* CRAZY = "animation2";
    static constexpr float CRAZY_SECONDS = 2.0f;

    std::vector<plat::Handle<BeeArcadePrec>> bees;
    plat::Handle<ItemDefClick> honey;
    plat::Handle<ItemInter> honeyProtectedClicker;
    float crazySpeed = 0.5f;
    float calmSpeed = 0.1f;
    plat::Handle<FrameAnimation> craneAnim;
    plat::Handle<plat::GameObject> waterFromCrane;
    plat::Handle<plat::SpriteRenderer> waterOnGround;
    plat::Handle<plat::SpriteRenderer> flowerOn;
    plat::Handle<plat::SpriteRenderer> flowerOff;
    plat::AudioClipRef beesAngrySound;
    plat::AudioClipRef beesFlySound;
    plat::AudioClipRef waterSound;
    bool areBeesCrazy = false;

    void onStarted() override;
    void honeyTouched();
    void craneOpened();

private:
    plat::Routine calmDown();
    plat::Routine water();
    void setBees(float speed, const char* clip);

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
