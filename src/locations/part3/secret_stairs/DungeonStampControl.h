#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The letter on the desk: the spoon of hot wax pours its seal onto it, and only then does the
// stamp press it; the stamp lifted, the sealed letter can be taken.
class DungeonStampControl : public plat::Component {
public:
    static constexpr float WAX_POUR = 1.0f;
    static constexpr float SPOON_VANISH = 0.6f;
    static constexpr float STAMP_DELAY = 0.3f;
    static constexpr float STAMP_LIFT = 0.4f;
    static constexpr float STAMP_LIFTED_X = 3.465f;
    static constexpr float STAMP_LIFTED_Y = 5.565f;

    plat::Handle<ItemDefDrag_2> _stamp;
    plat::Handle<ItemDefDrag_2> _spoon;
    plat::Handle<plat::GameObject> _stampSwipable;
    plat::Handle<plat::SpriteRenderer> _swipedSpoon;
    plat::Handle<plat::SpriteRenderer> _waxInSpoon;
    plat::Handle<plat::SpriteRenderer> _waxOnLetter;
    plat::Handle<ItemDefClick> _letterClickCatcher;

    bool canStamp() const { return _canStamp; }

    void onStarted() override;

private:
    void PourWax();
    void PressStamp();

    bool _canStamp = false;
};

} // namespace game
