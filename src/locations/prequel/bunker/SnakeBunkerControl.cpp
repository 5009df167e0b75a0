/*
 * Turns what happens to the mouse into looping clips on the snake, and named events in those clips
 * into sounds and into the hearts' clickability. onStarted() subscribes to both sources. The clip
 * that is playing is the state: no separate flag records whether the mouse has been brought.
 */
#include "locations/prequel/bunker/SnakeBunkerControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/kit/SceneRefs.h"
#include "locations/prequel/bunker/MouseBunkerPreq.h"
#include "platform/anim/SkeletonEvent.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace game {

void SnakeBunkerControl::onStarted() {
    audio_ = gameObject().getComponent<plat::AudioSource>();
    // The listeners hold a handle and test it, because the mouse's two subscriptions stay in place
    // when this component is destroyed.
    plat::Handle<SnakeBunkerControl> self(this);
    if (MouseBunkerPreq* m = mouse.get()) {
        m->onTouchedDown.add([self] {
            if (self) {
                self->OnMouseTouchedDown();
            }
        });
        m->onMovedBackAfterOutsidePlaced.add([self] {
            if (self) {
                self->OnMouseMovedBackAfterOutsidePlaced();
            }
        });
    }
    loop(IDLE_SAD);
    if (plat::SkeletonAnimation* sk = snakeAnim.get()) {
        // The token is kept so that onDestroyed() can take this listener off the skeleton again.
        eventToken_ = sk->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent& ev) {
            if (self) {
                self->onSnakeEventTriggered(ev.name);
            }
        });
    }
}

void SnakeBunkerControl::onDestroyed() {
    if (plat::SkeletonAnimation* sk = snakeAnim.get()) {
        sk->onEvent.remove(eventToken_);
    }
}

void SnakeBunkerControl::loop(const char* clip) {
    playClip(snakeAnim, clip, true);
}

void SnakeBunkerControl::OnMouseTouchedDown() {
    loop(IDLE_HAPPY);
    SoundManager::shared().PlaySound(audio_.get(), snakeSound, false, 0.0f);
}

void SnakeBunkerControl::OnMouseMovedBackAfterOutsidePlaced() {
    loop(IDLE_SAD);
}

void SnakeBunkerControl::mousePlaced() {
    loop(IDLE_HEARTS);
}

void SnakeBunkerControl::onSnakeEventTriggered(const std::string& name) {
    // The clip's own events open and close the time in which the hearts take clicks, so retiming
    // the animation moves that window too. Other event names are ignored.
    if (name == "start") {
        if (ItemDefClick* h = hearts.get()) {
            h->enableInteraction(true);
        }
    } else if (name == "end") {
        if (ItemDefClick* h = hearts.get()) {
            h->enableInteraction(false);
        }
    } else if (name == "sound") {
        SoundManager::shared().PlaySound(audio_.get(), hugsSound, false, 0.0f);
    }
}

void SnakeBunkerControl::heartsCollected() {
    loop(IDLE_NO_HEARTS);
}

} // namespace game
