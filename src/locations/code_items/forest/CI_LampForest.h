#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Handle.h"

namespace plat {
class GameObject;
class SpriteRenderer;
} // namespace plat

namespace game {

// The lamp carried through the dark forest: lit while held; the darkness over the box is
// clearest when the lamp is at fadeOutRadius from darkFadePoint, and gone once the lamp is placed.
class CI_LampForest : public ItemDefDrag_2 {
public:
    plat::Handle<plat::GameObject> pointOnRadius;
    plat::Handle<plat::SpriteRenderer> lightOff;
    plat::Handle<plat::SpriteRenderer> lightOn;
    plat::Handle<plat::SpriteRenderer> boxDarkness;
    plat::Handle<plat::GameObject> darkFadePoint;
    float fadeOutRadius = 1.0f;
    bool isTouched = false;

    void Initialize(Location* loc) override;
    void touchDown() override;
    void touchUpInsideDestArea(plat::Transform* targetTr) override;
    void touchUpOutsideDestPlace() override;
    void onFrame() override;

    void updateLights(bool isOn);
    void updateDarkness();
};

} // namespace game
