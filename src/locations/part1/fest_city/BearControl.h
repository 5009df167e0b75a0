#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace game {

class DuckGame;
class ItemDefClick;

// The stall's prize: hidden behind the stall until the ducks are won, then it swings out to its
// place, to be found.
class BearControl : public plat::Component {
public:
    static constexpr float APPEAR_DELAY = 0.7f;
    static constexpr float APPEAR_DURATION = 1.0f;

    plat::Handle<DuckGame> duckGame;
    plat::Handle<ItemDefClick> bear;
    glm::vec2 originalPos{0.0f}; // local, in place
    glm::vec2 hiddenPos{0.0f};   // local, behind the stall
    plat::AudioClipRef bearAppearSound;

    void onStarted() override;
    void OnGameFinished();
};

} // namespace game
