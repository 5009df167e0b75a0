/*
 * Drives a seated man through two reactions that share one animation track, and ties a hidden item
 * to the time he stands. A touch replays a short clip, while a swipe runs a chain of getting up,
 * sitting down and idling, each clip started when the one before it ends. _swiped is up for the
 * whole chain and keeps touches from breaking into it. Taking the magnet lowers _canSwipe, which
 * refuses later swipes.
 */
#include "locations/part3/death_square/SittingManControl_deatSquare.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "locations/kit/SceneRefs.h"
#include "platform/scene/GameObject.h"

namespace game {

void SittingManControl_deatSquare::onStarted() {
    plat::SkeletonAnimation* man = _sittingMan.get();
    _manSwipe = man ? man->gameObject().getComponent<ItemDefSwipe_2>() : nullptr;
    plat::Handle<SittingManControl_deatSquare> self(this);
    if (ItemDefSwipe_2* swipe = _manSwipe.get()) {
        swipe->onTouchedDown.add([self] {
            if (self) {
                self->RegisterOnManClicked();
            }
        });
        swipe->actionFinishedCallback.add([self] {
            if (self) {
                self->RegisterManSwipe();
            }
        });
    }
    if (ItemDefClick* magnet = FF_Magnet.get()) {
        magnet->actionFinishedCallback.add([self] {
            if (self) {
                self->_magnetCollected = true;
                self->_canSwipe = false;
            }
        });
    }
    setSpriteShown(FF_Magnet, false); // it starts switched off
}

// Under him while he sits: seen, and touched, only while he stands.
void SittingManControl_deatSquare::showMagnet(bool shown) {
    // Once the magnet is collected this does nothing, so the call made as he sits down again
    // leaves the taken item alone.
    if (ItemDefClick* magnet = FF_Magnet.get(); magnet && !_magnetCollected) {
        magnet->enableInteraction(shown);
        setSpriteShown(FF_Magnet, shown);
    }
}

void SittingManControl_deatSquare::RegisterOnManClicked() {
    plat::SkeletonAnimation* man = _sittingMan.get();
    if (_swiped || !man) {
        return;
    }
    plat::Handle<SittingManControl_deatSquare> self(this);
    // The idle2 loop is skipped if a swipe came during the fidget, as it would cut off the
    // getting-up clip.
    clips_.once(*man, ManAnimationNames::idle, [self] {
        if (self && !self->_swiped) {
            playClip(self->_sittingMan, ManAnimationNames::idle2, true);
        }
    });
    man->clearTrack(0);
    man->addAnimation(0, ManAnimationNames::idle, false, TOUCH_DELAY);
    startRoutine(react());
}

plat::Routine SittingManControl_deatSquare::react() {
    co_await plat::WaitForSeconds{TOUCH_DELAY};
    // The swipe may arrive within the 0.2 s wait; the fidget's sound is then dropped.
    if (!_swiped) {
        SoundManager::PlaySound(_reactSound, 1.0f);
    }
}

void SittingManControl_deatSquare::RegisterManSwipe() {
    plat::SkeletonAnimation* man = _sittingMan.get();
    if (!_canSwipe || !man) {
        return;
    }
    SoundManager::PlaySound(_standUpSound, 1.0f);
    showMagnet(true);
    _swiped = true;
    plat::Handle<SittingManControl_deatSquare> self(this);
    clips_.once(*man, ManAnimationNames::get_up, [self] {
        SittingManControl_deatSquare* c = self.get();
        plat::SkeletonAnimation* m = c ? c->_sittingMan.get() : nullptr;
        if (!m) {
            return;
        }
        c->showMagnet(false);
        // Taken while he stood: sit_down2 plays. Not taken: the magnet has just been hidden again
        // and sit_down plays, so another swipe can offer it once more.
        const char* sit = c->_magnetCollected ? ManAnimationNames::sit_down2 : ManAnimationNames::sit_down;
        c->clips_.once(*m, sit, [self] {
            if (self) {
                // Lowered only when the sitting clip has ended, so touches are ignored through
                // both clips.
                self->_swiped = false;
                playClip(self->_sittingMan, ManAnimationNames::idle2, true);
            }
        });
        m->setAnimation(0, sit, false);
    });
    man->setAnimation(0, ManAnimationNames::get_up, false);
}

} // namespace game
