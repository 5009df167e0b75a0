#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDoubleClicked;

// The thunder cloud: a double click on it strikes a flickering bolt that can be caught for a
// moment before it fades; missed, the cloud can be double-clicked again.
class LightningControl : public plat::Component {
public:
    static constexpr float FLICKER = 0.1f;
    static constexpr int FLICKERS = 6;
    static constexpr float CATCH_TIME = 1.0f;
    static constexpr float FADE_TIME = 0.5f;

    plat::Handle<ItemDefClick> lightningBolt;
    plat::Handle<ItemDefDoubleClicked> cloud;

    bool isCollected() const { return _collected; }

    void onStarted() override;
    // Bound to the cloud's double click and the bolt's collection.
    void OnCloudClicked();
    void OnLightningCollected();

private:
    plat::Routine strike();

    plat::RoutineHandle _strike;
    bool _collected = false;
};

} // namespace game
