#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <optional>

namespace plat {
class AudioSource;
}

namespace game {

// The cockroach that scuttles to and fro once disturbed, until it is caught with a click.
class ItemCockroach : public ItemDefClick {
public:
    static constexpr float RUN_DUR = 0.85f;
    static constexpr float LEG_FRAME = 0.05f;

    float leftX = 0.0f;
    float rightX = 0.0f;
    std::optional<plat::Sprite> state_1;
    std::optional<plat::Sprite> state_2;
    plat::AudioClipRef walkSound;
    plat::Handle<plat::AudioSource> audioSource;

    bool isRunning() const { return static_cast<bool>(movingTween_); }

    void Initialize(Location* loc) override;
    void actionFinished() override;
    void onFrame() override;
    // Bound in the scene.
    void startRunning();

private:
    plat::TweenRef movingTween_;
    double lastSwitch_ = 0.0;
    bool legs_ = false;
};

} // namespace game
