#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemInter;

// The tree by the tap: the valve fitted and turned lets the water flow, and a branch grows.
class TreeWaterControl : public plat::Component {
public:
    plat::Handle<ItemInter> valveDrag;
    plat::Handle<ItemInter> valveClick;
    plat::Handle<ItemInter> branch;
    plat::Handle<plat::SpriteRenderer> water;
    float branchDestScale = 1.0f;

    void onStarted() override;
    void valvePlaced();
    void valveClicked();

private:
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
