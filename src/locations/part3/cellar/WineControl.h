#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The wine press: four flowers in the barrel, then the press goes on, presses the wine into the
// bottle, and the bottle can be taken.
class WineControl : public plat::Component {
public:
    static constexpr int TOTAL_FLOWERS_COUNT = 4;
    static constexpr float PRESS_DURATION = 1.5f;
    static constexpr float SLOT_POP = 0.7f;
    static constexpr float SLOT_POP_SCALE = 0.8f;
    static constexpr float SLOT_OVERSHOOT = 1.3f;

    plat::Handle<ItemDefClick> wineBottle;
    plat::Handle<ItemDefDrag_2> press;
    plat::Handle<plat::GameObject> pressMoving;
    plat::Handle<plat::GameObject> wine;
    plat::Handle<plat::GameObject> stream;
    std::vector<plat::Handle<plat::SpriteRenderer>> slots;
    std::optional<plat::Sprite> fullSlot;
    float pressTopPos = 0.0f;
    float pressDownPos = 0.0f;
    float winTopPos = 0.0f;
    float streamTopScale = 1.0f;
    plat::AudioClipRef waterSound;

    int flowers() const { return flowersCounter; }
    bool barrelFilled() const { return isBarrelFilled; }

    void onStarted() override;
    // Bound to each flower's and to the press's finish.
    void OnFlowerPlaced();
    void OnPresPlaced();

private:
    int flowersCounter = 0;
    bool isBarrelFilled = false;
};

} // namespace game
