#pragma once

#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

// A bat asleep on its branch: a swipe down wakes it (its eyes blink open), then a click finds it.
class ItemBat : public ItemDefClick {
public:
    plat::Handle<plat::GameObject> eye1;
    plat::Handle<plat::GameObject> eye2;
    bool isWoken = false;
    plat::AudioClipRef batSound;

    void Initialize(Location* loc) override;
    void clicked() override;
    void swiped(SwipeDirection dir) override;
    void touchUp(bool isDragged) override;
    void makeWrongClickAnim();
    plat::Routine openEyes();

private:
    void showEyes(bool shown);
    void playBat();

    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
