#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>

namespace plat {
class SpriteRenderer;
}

namespace game {

class ItemDefClick;

// The bath tap: its handle turned, the water runs and lifts the rubber duck within reach.
class DuckControl : public plat::Component {
public:
    static constexpr float HANDLE_TURN_DUR = 1.0f;
    static constexpr float HANDLE_FRAME = 0.08f;
    static constexpr float POUR_LENGTHS = 1.2f;

    plat::Handle<ItemDefClick> duck;
    plat::Handle<plat::SpriteRenderer> handle;
    std::optional<plat::Sprite> handle_1;
    std::optional<plat::Sprite> handle_2;
    plat::Handle<plat::GameObject> stream;
    plat::Handle<plat::GameObject> water;
    float waterStartY = 0.0f;
    plat::AudioClipRef waterPourSound;

    void onStarted() override;
    // Bound in the scene.
    void handleClicked();

private:
    plat::Routine turnHandle();
    void pour();

    float originY_ = 0.0f;
};

} // namespace game
