#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>

namespace plat {
class Animator;
class SpriteRenderer;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The bread from the basket: the knife cuts a slice, the jam jar spreads jam on it, and the jam
// can be found.
class BreadControl_Kitchen : public plat::Component {
public:
    static constexpr const char* BREAD_CUT = "BreadCut";

    plat::Handle<plat::Animator> animator;
    plat::Handle<ItemDefDrag_2> _basketBread;
    plat::Handle<ItemDefDrag_2> _knife;
    plat::Handle<ItemDefDrag_2> _jamBread;
    plat::Handle<ItemDefDrag_2> _jam;
    plat::Handle<plat::SpriteRenderer> _jamInsideForLayer;
    plat::Handle<plat::SpriteRenderer> _jamBottle;
    plat::Handle<plat::SpriteRenderer> _jamInside;
    plat::Handle<plat::SpriteRenderer> _jamOnBread;
    plat::Handle<plat::SpriteRenderer> _jamOnBread_1;
    plat::Handle<ItemDefClick> FF_Jam;
    glm::vec2 _posAfterAnim{0.0f};

    void onStarted() override;
    // The end of "BreadCut".
    void BreadCutCompleted();

private:
    void knifeDropped();
    void jamDropped();
};

} // namespace game
