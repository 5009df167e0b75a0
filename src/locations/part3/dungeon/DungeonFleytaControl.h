#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

// The flute in the wall's box: it flies out, grows and plays until the dog is asleep, then
// shrinks away at the end of the note it is playing.
class DungeonFleytaControl : public plat::Component {
public:
    static constexpr float FLY_TIME = 1.5f;
    static constexpr float VANISH_TIME = 1.0f;

    float _targetAnimScale = 1.0f;
    glm::vec3 _animTargetposition{0.0f}; // local
    plat::Handle<plat::Animator> _fleytaAnimator;
    plat::AudioClipRef _floot;
    plat::Action<> OnFleytaStartsPlay;

    bool isPlaying() const { return _fleytaAnimator && _fleytaAnimator->enabled(); }

    void StartAniamation();
    void PlayStopAnimation();
    // An event at the end of each note of the playing animation.
    void NoteAnimationComplete();

private:
    bool _canSopAnimation = false;
};

} // namespace game
