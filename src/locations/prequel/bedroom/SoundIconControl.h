#pragma once

#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenRef.h"

#include <vector>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemDefClick;
class ItemDefDrag_2;
class ItemShelf_2;

// The pile of things over a cassette: each swipe throws the next thing off; the cassette under the
// last goes into the open player, which plays a song with a pulsing note until the note is taken.
class SoundIconControl : public ItemDefSwipe_2 {
public:
    static constexpr float MOVE_TIME = 1.3f;

    plat::Handle<ItemDefClick> soundIcon;
    plat::Handle<ItemDefDrag_2> cassette;
    plat::Handle<ItemShelf_2> cassetteSlot;
    std::vector<plat::Handle<plat::GameObject>> movingItems;
    std::vector<plat::Handle<plat::GameObject>> movingItemsTargets;
    plat::AudioClipRef songClip;
    int index = 0;
    plat::TweenRef scalingTween;

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void cassetteDroppedInPLayer();
    void onSoundCollected();
    void onDestroyed() override;

private:
    void landed(int item);

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
