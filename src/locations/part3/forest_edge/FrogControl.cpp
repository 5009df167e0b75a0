/*
 * Runs the frog on two facts: whether it is out of the water, and its colour. Bugs can be placed
 * only once a click has brought it out. A placed bug goes to RegisterBugPlacement, which changes
 * the colour at once and leaves the gulp, the new idle loop and the event to the end of the lick
 * clip. Clicks read the same colour and release the findable only at Purple.
 */
#include "locations/part3/forest_edge/FrogControl.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "locations/part3/forest_edge/ForestEdgeAudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void FrogControl::onStarted() {
    _currentStateName = FrogStateNames::Green;
    plat::Handle<FrogControl> self(this);
    for (std::size_t i = 0; i < _bugs.size(); ++i) {
        ItemDefDrag_2* drag = _bugs[i].BugDrag.get();
        if (!drag) {
            continue;
        }
        drag->additionalConditionForPlacing.add([self] { return self && self->_isFrogOutOfWater; });
        drag->actionFinishedCallback.add([self, i] {
            if (FrogControl* c = self.get()) {
                c->RegisterBugPlacement(c->_bugs[i]);
            }
        });
    }
}

void FrogControl::RegisterFrogClick() {
    if (!_isFrogOutOfWater) {
        GoOutOfWater();
        return;
    }
    ForestEdgeAudioManager::Play(ForestEdgeSoundNames::FrogClick);
    if (_currentStateName != FrogStateNames::Purple) {
        return;
    }
    Findable* frog = FF_Frog.get();
    plat::SkeletonAnimation* sk = _frog.get();
    if (frog && sk) {
        frog->transform().setParent(sk->transform().parent(), true);
    }
    OnPurpleFrogClicked.invoke();
}

void FrogControl::GoOutOfWater() {
    if (_isFrogOutOfWater) {
        return;
    }
    ForestEdgeAudioManager::Play(ForestEdgeSoundNames::FrogJump);
    // Set before the jump plays, so bugs can be placed while the frog is still in the air and a
    // second click can't restart the jump.
    _isFrogOutOfWater = true;
    plat::SkeletonAnimation* sk = _frog.get();
    if (!sk) {
        return;
    }
    sk->setSortingLayerName(GoOutLayerName);
    sk->setAnimation(0, toString(FrogAnimationNames::go_out), true);
    auto& tweens = engine().tweens();
    tweens.scale(sk->gameObject(), _goOutTargetScale, GO_OUT).setEase(plat::Ease::Linear);
    std::vector<glm::vec3> points;
    for (auto& h : _goOutPath) {
        if (plat::GameObject* p = h.get()) {
            points.push_back(p->transform().position());
        }
    }
    plat::Handle<plat::SkeletonAnimation> frog(sk);
    auto landed = [frog] {
        if (plat::SkeletonAnimation* f = frog.get()) {
            f->setAnimation(0, toString(FrogAnimationNames::green_idle), true);
        }
    };
    if (points.empty()) {
        landed();
        return;
    }
    tweens.path(sk->gameObject(), points, GO_OUT, plat::PathType::CatmullRom, 10)
        .setEase(plat::Ease::Linear)
        .onComplete(landed);
}

// A bug eaten while Green plays green_eat and brings its own idle and colour. A later one plays
// the eat clip of the bug before it and ends Purple: after a bug set to red_idle, red_eat and Red,
// the next gives red_eat, then purple_idle.
void FrogControl::RegisterBugPlacement(const FrogBug& bug) {
    FrogAnimationNames eat = FrogAnimationNames::green_eat;
    FrogAnimationNames idle = bug.IdleAnimationName;
    FrogStateNames next = bug.FrogStateName;
    if (_currentStateName != FrogStateNames::Green) {
        eat = _currentFrogBug.EatAnimationName;
        idle = FrogAnimationNames::purple_idle;
        next = FrogStateNames::Purple;
    }
    ForestEdgeAudioManager::Play(ForestEdgeSoundNames::FrogLick);
    // Must come after the old entry's eat clip is read above, or the lick would take the new bug's
    // colour.
    _currentFrogBug = bug;
    _currentStateName = next;
    plat::SkeletonAnimation* sk = _frog.get();
    if (!sk) {
        return;
    }
    plat::TrackEntryRef e = sk->setAnimation(0, toString(eat), false);
    if (!e || e->isEmpty()) {
        return;
    }
    plat::Handle<FrogControl> self(this);
    e->onComplete.add([self, idle](plat::TrackEntry&) {
        FrogControl* c = self.get();
        if (!c) {
            return;
        }
        ForestEdgeAudioManager::Play(ForestEdgeSoundNames::FrogGulp);
        if (plat::SkeletonAnimation* f = c->_frog.get()) {
            f->setAnimation(0, toString(idle), true);
        }
        // Passes for any colour but Green, so a first bug that sets Blue or Red fires the event
        // too.
        if (c->_currentStateName != FrogStateNames::Green) {
            c->OnPurpleFrogActivated.invoke();
        }
    });
}

} // namespace game
