#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemInter;

// The desk lamp's five brightness steps: at the brightest the mug's shadow on the wall is there to
// be found; one more click darkens the room again.
class MugShadowControl : public plat::Component {
public:
    static constexpr int IterationsCount = 5;
    static constexpr const char* BRIGHTNESS = "_B";

    plat::Handle<ItemInter> shadow;
    plat::Handle<plat::SpriteRenderer> light; // its material carries the brightness
    plat::AudioClipRef lampClickSound;
    plat::AudioClipRef shadowReadySound;
    int iterationCounter = 0;

    void onStarted() override;
    void lampClicked();

private:
    plat::Handle<plat::AudioSource> audioSource_;
    plat::Handle<plat::SpriteRenderer> shadowSr_;
};

} // namespace game
