/*
 * Switches a bat between two looks, idle with closed wings and an opening clip started by a click.
 * Touch is off from the click until the reaction set in Initialize puts idle back. Meanwhile the
 * clip's own events let the hidden item be touched and shut it off again, and taking that item
 * swaps the rest of the clip for the one without it.
 */
#include "locations/part3/tunnel/TunnelBat.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void TunnelBat::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    plat::SkeletonAnimation* sk = gameObject().getComponent<plat::SkeletonAnimation>();
    anim = sk;
    if (!sk) {
        return;
    }
    // The callbacks hold a handle and check it, so one that outlives the bat does nothing.
    plat::Handle<TunnelBat> self(this);
    _clips.onEvery(*sk, [self](const plat::TrackEntry& entry) {
        TunnelBat* bat = self.get();
        plat::SkeletonAnimation* s = bat ? bat->anim.get() : nullptr;
        // Idle is skipped, or each report of it would start it again.
        if (!s || entry.animationName() == IDLE_CLOSE) {
            return;
        }
        s->setAnimation(0, IDLE_CLOSE, true);
        bat->enableInteraction(true);
    });
    // A second Initialize drops the old listener first, so one event is not handled twice.
    if (_eventToken != 0) {
        sk->onEvent.remove(_eventToken);
    }
    _eventToken = sk->onEvent.add([self](plat::TrackEntry&, const plat::SkeletonEvent& e) {
        if (TunnelBat* bat = self.get()) {
            bat->onEvent(e);
        }
    });
    sk->setAnimation(0, IDLE_CLOSE, true);
    if (ItemDefClick* item = hiddenItem.get(); item && _takenToken == 0) {
        _takenToken = item->actionFinishedCallback.add([self] {
            if (TunnelBat* bat = self.get()) {
                bat->OnItemInterDetached();
            }
        });
    }
}

void TunnelBat::clicked() {
    enableInteraction(false);
    if (plat::SkeletonAnimation* sk = anim.get()) {
        sk->setAnimation(0, hiddenItem ? OPEN_CLOSE : OPEN_CLOSE_NO_ITEM, true);
    }
    SoundManager::PlaySound(clickSound, 1.0f);
}

void TunnelBat::onEvent(const plat::SkeletonEvent& e) {
    ItemDefClick* item = hiddenItem.get();
    if (!item) {
        return;
    }
    if (e.name == OPEN_FINISH_EVENT) {
        item->enableInteraction(true);
    } else if (e.name == CLOSE_START_EVENT) {
        item->enableInteraction(false);
    }
}

void TunnelBat::OnItemInterDetached() {
    hiddenItem = nullptr;
    _takenToken = 0;
    plat::SkeletonAnimation* sk = anim.get();
    const plat::TrackEntryRef now = sk ? sk->current(0) : nullptr;
    // Only open wings change their look: the taken item is gone from under them mid-beat.
    if (!now || now->animationName() != OPEN_CLOSE) {
        return;
    }
    // Read before setAnimation replaces the entry: with the item taken 0.4 s in, the new clip goes
    // on from 0.4 s instead of opening the wings again.
    const float at = now->animationTime();
    const plat::TrackEntryRef next = sk->setAnimation(0, OPEN_CLOSE_NO_ITEM, now->loop());
    if (next && !next->isEmpty()) {
        next->setAnimationTime(at);
    }
}

} // namespace game
