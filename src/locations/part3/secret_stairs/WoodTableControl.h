#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class StarirsWoodMiniGame;

// The wood-working table on the stairs: armed by the goal, its saw carriage slides to draw the
// eye; a click opens the wood cutting, and the puzzle solved leaves a finished piece beside it,
// its guide line blinking until the piece is picked up.
class WoodTableControl : public plat::Component {
public:
    static constexpr float ARM_TIME = 1.0f;
    static constexpr float SPRING_ARMED = 0.45f;
    static constexpr float ARROW_ARMED = 0.8f;
    static constexpr float SWING_TIME = 2.0f;
    static constexpr float SPRING_SWING = 1.4f;
    static constexpr float ARROW_SWING = -0.572f;
    static constexpr float LINE_BLINK = 1.0f;

    plat::Handle<StarirsWoodMiniGame> _miniGame;
    plat::Handle<ItemDefClick> _clickCatcherToStartMiniGame;
    plat::Handle<ItemDefDrag_2> _woodAfterMiniGame;
    plat::Handle<plat::SpriteRenderer> _woodLine;
    plat::Handle<plat::GameObject> _spring;
    plat::Handle<plat::GameObject> _arrow;
    plat::AudioClipRef _clueActivation;

    void onStarted() override;
    void EnableMiniGame();

private:
    void OpenMiniGame();
    void ShowWood();
    void StopMechanism();
};

} // namespace game
