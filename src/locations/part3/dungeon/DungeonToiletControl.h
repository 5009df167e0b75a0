#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemDefSwipe_2;

// The cell's toilet: its handle flushes it as often as the player likes, until the plunger is
// pushed in; the plunger clears the dirty water and pulls the rope up out of the bowl.
class DungeonToiletControl : public plat::Component {
public:
    static constexpr float FLUSH_TIME = 1.0f;
    static constexpr float STEP_TIME = 0.3f;
    static constexpr int PLUNGE_STEPS = 5;
    static constexpr float WATER_RISE = 0.05f;
    static constexpr float PULL_TIME = 0.3f;
    static constexpr float PUT_AWAY_TIME = 0.5f;

    plat::Handle<plat::SpriteRenderer> _toiletHandlePulled;
    plat::Handle<ItemDefSwipe_2> _toiletHandle;
    plat::Handle<ItemDefDrag_2> _toiletPlumber;
    plat::Handle<plat::SpriteRenderer> _dirtyWater, _dirtyWaterOut;
    plat::Handle<ItemDefClick> FF_Rope;
    glm::vec2 _toiletPlungerAnimCompletePos{0.0f}; // local
    plat::AudioClipRef _toiletFlush, _plunger;

    int flushes() const { return _flushes; }

    void onStarted() override;

private:
    void flush();
    void plunge();
    void pullTheRope(float startY);

    int _flushes = 0;
};

} // namespace game
