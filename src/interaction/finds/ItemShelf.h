#pragma once

#include "interaction/items/ItemDefTouch.h"
#include "platform/scene/Handle.h"

namespace plat {
class Collider2D;
class GameObject;
} // namespace plat

namespace game {

// A shelf or drawer that opens and closes on every touch.
class ItemShelf : public ItemDefTouch {
public:
    plat::Handle<plat::Collider2D> colliderClosed;
    plat::Handle<plat::Collider2D> colliderOpened;
    plat::Handle<plat::GameObject> closedState;
    plat::Handle<plat::GameObject> openedState;

    bool isOpened() const { return isOpened_; }
    void setIsOpened(bool opened) { isOpened_ = opened; }

    void onStarted() override;
    using ItemDefTouch::touchDown;
    void touchDown() override;
    void openShelf(bool open);

private:
    bool isOpened_ = false;
};

} // namespace game
