/*
 * Finds the skeleton on its object at start and applies the configured colour; later changes go
 * through SetColor.
 */
#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace game {

// Tints the skeletal animation on its object with color at start.
class SpineColorChanger : public plat::Component {
public:
    plat::Color color = plat::Color::white();

    // Has no effect before onStarted has found the skeleton, and does not store c in color.
    void SetColor(plat::Color c) {
        if (plat::SkeletonAnimation* a = anim_.get()) {
            a->setColor(c);
        }
    }

    void onStarted() override {
        anim_ = gameObject().getComponent<plat::SkeletonAnimation>();
        SetColor(color);
    }

private:
    plat::Handle<plat::SkeletonAnimation> anim_;
};

} // namespace game
