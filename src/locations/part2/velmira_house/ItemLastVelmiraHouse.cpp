/*
 * Moves the punk through two phases. Until activate is called, an endless tween sequence walks him
 * between two points, and the callbacks in it choose his clip and facing; activate ends that
 * patrol and walks him to the broom. From there skeleton callbacks carry the story: the end of the
 * take-broom clip lets the photo frame be placed, photoFrameGivenToPunk starts the cleaning clip,
 * and its end starts the conversation, which leads to the last action's callback. The handlers
 * tell the current state by clip name.
 */
#include "locations/part2/velmira_house/ItemLastVelmiraHouse.h"

#include "core/hub/GameManager.h"
#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/LocationSpecificText.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/kit/SceneRefs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "ui/narrative/NarrativeCloud.h"

#include <cmath>
#include <string>

namespace game {

void ItemLastVelmiraHouse::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    plat::SkeletonAnimation* sk = punkAnim.get();
    if (sk) {
        punkTr_ = &sk->gameObject();
        punkClicker_ = sk->gameObject().getComponent<ClickCatcher>();
    }
    plat::Handle<ItemLastVelmiraHouse> self(this);
    // Guards against a repeated Initialize, which would otherwise add the listeners again and run
    // each handler twice per event.
    if (sk && !subscribed_) {
        subscribed_ = true;
        sk->onEvent.add([self](plat::TrackEntry& e, const plat::SkeletonEvent& ev) {
            if (self) {
                self->StateOnEvent(e, ev);
            }
        });
        sk->onComplete.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animEnded(e);
            }
        });
        sk->onStart.add([self](plat::TrackEntry& e) {
            if (self) {
                self->animStarted(e);
            }
        });
        if (ItemDefDrag_2* frame = photoFrame.get()) {
            frame->additionalConditionForPlacing.add([self] { return self && self->isPunkTakenBroom_; });
        }
    }
    setShown(doorClosed, true);
    setShown(doorOpened, false);
    startPatrol();
}

void ItemLastVelmiraHouse::play(const char* clip, bool loop) {
    playClip(punkAnim, clip, loop);
}

void ItemLastVelmiraHouse::face(bool right) {
    if (plat::GameObject* p = punkTr_.get()) {
        glm::vec3 s = p->transform().localScale();
        // The sign is set from the absolute value, so repeated calls for the same side don't flip
        // him back.
        s.x = right ? std::abs(s.x) : -std::abs(s.x);
        p->transform().setLocalScale(s);
    }
}

void ItemLastVelmiraHouse::enableClicker(bool enable) {
    if (ClickCatcher* c = punkClicker_.get()) {
        c->enableInteraction(enable);
    }
}

void ItemLastVelmiraHouse::startPatrol() {
    plat::GameObject* punk = punkTr_.get();
    if (!punk) {
        return;
    }
    play(WALK_ANIM, true);
    const glm::vec3 p = punk->transform().localPosition();
    punk->transform().setLocalPosition({punkRightX, p.y, p.z});
    auto& tweens = engine().tweens();
    plat::Handle<ItemLastVelmiraHouse> self(this);
    // Builds the sequence callbacks: facing 1 or -1 sets the sign of the x scale, 0 leaves it as
    // it is.
    const auto step = [self](const char* clip, bool loop, int facing) {
        return [self, clip, loop, facing] {
            if (!self) {
                return;
            }
            self->play(clip, loop);
            if (facing != 0) {
                self->face(facing > 0);
            }
        };
    };
    movingSequence_ = tweens.sequence(*punk);
    // With punkDur at 1.75 one cycle lasts 0.5 + 1 + 1.75 + 5 + 1.75 + 10 = 20 s. It ends at
    // punkRightX, where it began, so the loop has no jump; the last idle clip runs on through the
    // first 1.5 s of the next cycle.
    movingSequence_.appendInterval(0.5f)
        .appendInterval(1.0f)
        .appendCallback(step(WALK_ANIM, true, 1))
        .append(tweens.moveLocalX(*punk, punkLeftX, punkDur).setEase(plat::Ease::Linear))
        .appendCallback(step(IDLE_NO_BROOM_ANIM, true, 0))
        .appendInterval(5.0f)
        .appendCallback(step(WALK_ANIM, true, -1))
        .append(tweens.moveLocalX(*punk, punkRightX, punkDur).setEase(plat::Ease::Linear))
        .appendCallback(step(IDLE_BROOM_NO_PIC_ANIM, true, 0))
        .appendInterval(10.0f);
    movingSequence_.setLoops(-1);
}

void ItemLastVelmiraHouse::animStarted(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    // Only the two idle clips of the patrol take clicks; another clip that starts, such as a walk
    // or a question, switches them off.
    enableClicker(name == IDLE_NO_BROOM_ANIM || name == IDLE_BROOM_NO_PIC_ANIM);
}

void ItemLastVelmiraHouse::punkClicked() {
    const plat::SkeletonAnimation* sk = punkAnim.get();
    const bool withBroom = sk && sk->currentAnimationName() == IDLE_BROOM_NO_PIC_ANIM;
    play(withBroom ? QUESTION_BROOM_ANIM : QUESTION_NO_BROOM_ANIM, false);
}

void ItemLastVelmiraHouse::activate() {
    plat::GameObject* punk = punkTr_.get();
    if (!punk) {
        return;
    }
    auto& tweens = engine().tweens();
    // The patrol has to end first, or its callbacks would go on changing clip and facing and its
    // moves would pull against the walk to the broom.
    movingSequence_.kill();
    tweens.killTweensOf(*punk);
    // Far off screen he first steps to its edge, so the walk to the broom is seen.
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        const plat::Camera& cam = *gm->mainCamera;
        // Half the visible width plus a fifth: size 5 and aspect 1.6 give 1.2 * 8 = 9.6, and only
        // a position beyond that on the right is pulled in.
        const float edge = VISIBLE_MARGIN * cam.orthographicSize() * cam.aspect();
        glm::vec3 p = punk->transform().position();
        if (p.x > edge) {
            punk->transform().setPosition({edge, p.y, 0.0f});
        }
    }
    play(WALK_ANIM, true);
    face(true);
    // Patrol speed in units per second, so the pace stays the same over any distance: 7 units in
    // 1.75 s make 4. With setSpeedBased the tween reads this argument as a speed, not a duration.
    const float speed = std::abs(punkRightX - punkLeftX) / punkDur;
    plat::Handle<ItemLastVelmiraHouse> self(this);
    tweens.moveLocalX(*punk, punkBroomX, speed)
        .setSpeedBased()
        .setEase(plat::Ease::Linear)
        .onComplete([self] {
            if (self) {
                self->face(true);
                self->play(TAKE_BROOM_ANIM, false);
            }
        });
}

void ItemLastVelmiraHouse::StateOnEvent(const plat::TrackEntry& entry, const plat::SkeletonEvent&) {
    // An event inside the clip removes the closed door; the opened one is shown only when the clip
    // ends.
    if (entry.animationName() == TAKE_BROOM_ANIM) {
        setShown(doorClosed, false);
    }
}

void ItemLastVelmiraHouse::animEnded(const plat::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == QUESTION_BROOM_ANIM) {
        play(IDLE_BROOM_NO_PIC_ANIM, true);
    } else if (name == QUESTION_NO_BROOM_ANIM) {
        play(IDLE_NO_BROOM_ANIM, true);
    } else if (name == TAKE_BROOM_ANIM) {
        play(IDLE_BROOM_NO_PIC_ANIM, true);
        enableClicker(true);
        setShown(doorOpened, true);
        isPunkTakenBroom_ = true;
    } else if (name == CLEAN_PIC_ANIM) {
        play(IDLE_BROOM_PIC_ANIM, true);
        conversation();
    }
}

void ItemLastVelmiraHouse::photoFrameGivenToPunk() {
    enableClicker(false);
    play(CLEAN_PIC_ANIM, false);
    SoundManager::PlaySound(surpriseVoice, 1.0f);
}

void ItemLastVelmiraHouse::conversation() {
    plat::Handle<ItemLastVelmiraHouse> self(this);
    // Without texts or a location this is called directly, so the last action still gets reported.
    const auto done = [self] {
        if (self) {
            self->lastActionCompletedCallback.invoke(true);
        }
    };
    const LocationSpecificText* texts = locSpecTexts;
    Location* loc = location();
    if (!texts || !loc) {
        done();
        return;
    }
    startRoutine(
        loc->MakeConversation(narrativeCloud.get(), true, done,
                              {texts->sheriffSaysToPunk_1, texts->punkSays_1, texts->sheriffSaysToPunk_2,
                               texts->punkSays_2, texts->sheriffSaysToPunk_3, texts->punkSays_3}));
}

void ItemLastVelmiraHouse::onDestroyed() {
    movingSequence_.kill();
    ItemLastElementToFind::onDestroyed();
}

} // namespace game
