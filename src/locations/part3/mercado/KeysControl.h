#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class ItemDefDrag_2;

// The key ring: each swipe turns the next key to the front (blue, purple, green, and round
// again), and that key can be taken once the ring has stopped turning.
class KeysControl : public plat::Component {
public:
    // The ring's states; the name is the animator's trigger.
    enum class KeysRotationAnimationTriggers { Idle, Blue, Purple, Green };
    static const char* triggerName(KeysRotationAnimationTriggers state);

    plat::Handle<plat::Animator> _keysAnimator;
    plat::Handle<ItemDefDrag_2> _blueKey, _greenKey, _purpleKey;
    plat::AudioClipRef _keySwipeSound;

    KeysRotationAnimationTriggers currentState() const { return _currentState; }

    // Bound to a swipe on the ring and to the ends of its animations.
    void RegisterSwipe();
    void EnableInteractionForBlueKey();
    void EnableInteractionForGreenKey();
    void EnableInteractionForPurpleKey();

private:
    void enableKey(ItemDefDrag_2* key);

    KeysRotationAnimationTriggers _currentState = KeysRotationAnimationTriggers::Idle;
};

} // namespace game
