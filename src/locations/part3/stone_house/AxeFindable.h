#pragma once

#include "locations/part3/stone_house/IFindableFromWell.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace game {

class ItemDefDrag_2;

// The axe stuck in a log, brought up by the well: once up, the axe can be pulled out and used.
class AxeFindable : public plat::Component, public IFindableFromWell {
public:
    plat::Handle<plat::GameObject> _bucket;
    plat::Handle<ItemDefDrag_2> _axeWood;
    plat::SceneEvent<> OnActionComplete;
    plat::SceneEvent<> _onItemFound;

    bool IsItemFound() const override { return _isFound; }
    bool IsItemUsed() const override { return _isUsed; }
    bool IsItemInited() const { return _isInited; }
    void InitItem() override;
    void OnItemFound() override;
    void EnableInteraction(bool enable) override;

private:
    bool _isFound = false;
    bool _isInited = false;
    bool _isUsed = false;
    bool _subscribed = false;
};

} // namespace game
