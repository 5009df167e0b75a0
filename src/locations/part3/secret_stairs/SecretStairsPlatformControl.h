#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ClickCatcher;
class ItemDefClick;
class ItemDefSpin;

// The turning platform: the wheel turns the shape round; a click on it once it lies over its
// collecting place collects it, and the wheel stops taking turns.
class SecretStairsPlatformControl : public plat::Component {
public:
    plat::Handle<ItemDefClick> FF_Shape;
    plat::Handle<ClickCatcher> _clickCatcher;
    plat::Handle<plat::Collider2D> _collectingShapeCollider;
    plat::Handle<plat::Collider2D> _rotatingShapeCollider;
    plat::Handle<ItemDefSpin> _wheel;

    // The two shapes' bounds meet in every axis, edges included.
    bool shapesOverlap() const;

    void onStarted() override;

private:
    void OnPlatformClicked();
};

} // namespace game
