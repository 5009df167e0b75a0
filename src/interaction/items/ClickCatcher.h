#pragma once

#include "core/hub/IBackClosable.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

namespace game {

// The simplest click target: raises its event on the press, with an optional tint while disabled.
class ClickCatcher : public plat::Component, public IBackClosable {
public:
    bool changeDisableStateColor = false;
    // The close button of a puzzle board: the back key presses it while it can be touched.
    bool closesOnBack = false;
    plat::Color disableStateColor = plat::Color::white();
    plat::SceneEvent<> OnClicked;

    plat::Collider2D* col() const { return col_.get(); }
    plat::SpriteRenderer* sr() const { return sr_.get(); }
    bool isInit() const { return isInit_; }

    void Init();
    // Content overrides it and calls it first.
    void onStarted() override;
    void enableInteraction(bool enable);
    void onPointerDown() override;

    bool IsOpenForBack() const override;
    int BackLayer() const override { return SCENE_BOARD; }
    void CloseForBack() override { OnClicked.invoke(); }

private:
    plat::Handle<plat::Collider2D> col_;
    plat::Handle<plat::SpriteRenderer> sr_;
    plat::Color originColor_ = plat::Color::white();
    bool isInit_ = false;
    bool hasSpriteRenderer_ = false;
};

} // namespace game
