#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The clothes line flapping in the wind: it rustles until it settles, and then the underwear on it
// and the keys it shook down can be taken.
class ClothesControl : public plat::Component {
public:
    static constexpr float SOUND_GAP = 0.4f;

    plat::Handle<plat::Animator> _animator;
    plat::Handle<ItemDefClick> _underware;
    plat::Handle<ItemDefDrag_2> _keys;
    plat::AudioClipRef _clothesSound;

    bool animationFinished() const { return _animationFinished; }

    // Bound to the events of the clothes line's animation.
    void PlayClothesSound();
    void AnimationFinished();

private:
    plat::Routine rustle();

    bool _animationFinished = false;
    bool _rustling = false;
};

} // namespace game
