#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDragToSlots;
class ShadowCupHook;

// The cup hung from hook to hook: each hook shows the cup's shadow on the wall, and one of those
// shadows is a find; once it is found that hook casts no shadow any more.
class ShadowCupControl : public plat::Component {
public:
    plat::Handle<ItemDragToSlots> _cup;
    plat::Handle<ShadowCupHook> FF_ParentHook;
    plat::Handle<ItemDefClick> FF_Shadow;

    bool isCollected() const { return FF_collected; }

    void onStarted() override;

private:
    void cupHung();
    void cupTaken();

    plat::Handle<ShadowCupHook> _currentHook;
    bool FF_collected = false;
};

} // namespace game
