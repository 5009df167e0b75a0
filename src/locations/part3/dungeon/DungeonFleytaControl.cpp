/*
 * Two tweens of equal length move and scale the object, and the end of the move starts the sound,
 * the animator and the event. Stopping takes two steps: PlayStopAnimation only raises a flag, and
 * the next NoteAnimationComplete consumes it and shrinks the object.
 */
#include "locations/part3/dungeon/DungeonFleytaControl.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void DungeonFleytaControl::StartAniamation() {
    auto& tweens = engine().tweens();
    tweens.scale(gameObject(), _targetAnimScale, FLY_TIME).setEase(plat::Ease::Linear);
    // The tween outlives this call, so its callback holds a handle and checks it before touching
    // the component.
    plat::Handle<DungeonFleytaControl> self(this);
    tweens.moveLocal(gameObject(), _animTargetposition, FLY_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            DungeonFleytaControl* flute = self.get();
            if (!flute) {
                return;
            }
            SoundManager::PlaySound(flute->_floot, 1.0f);
            if (plat::Animator* anim = flute->_fleytaAnimator.get()) {
                anim->setEnabled(true);
            }
            flute->OnFleytaStartsPlay.invoke();
        });
}

void DungeonFleytaControl::PlayStopAnimation() {
    _canSopAnimation = true;
}

void DungeonFleytaControl::NoteAnimationComplete() {
    if (!_canSopAnimation) {
        return;
    }
    _canSopAnimation = false; // vanishes once
    if (plat::Animator* anim = _fleytaAnimator.get()) {
        anim->setEnabled(false);
    }
    engine().tweens().scale(gameObject(), 0.0f, VANISH_TIME).setEase(plat::Ease::InSine);
}

} // namespace game
