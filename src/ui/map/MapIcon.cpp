/*
 * Turns progress flags into what a map icon shows: its skeleton clip, picture, marks and whether
 * it can be clicked. init subscribes to the clip-completion event, UpdateItem starts the clip that
 * fits the flags, and animEnded follows a finished one-shot clip with its looping idle. Clip names
 * are fetched through virtual methods, so a subclass can change the look without touching this
 * flow.
 */
#include "ui/map/MapIcon.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

namespace {
// Share of the activation clip that plays before the picture starts to fade in: a 2 s clip gives a
// delay of 0.55 * 2 = 1.1 s.
constexpr float kPictureFadeShare = 0.55f;
constexpr float kPictureFadeDuration = 0.1f;
} // namespace

void MapIcon::init(glm::vec2 perPos) {
    // The flag keeps a repeated init from adding a second listener; the sprite and the position
    // are still refreshed on such a call.
    if (auto* sk = skAnim.get(); sk && !subscribed_) {
        subscribed_ = true;
        plat::Handle<MapIcon> self(this);
        animToken_ = sk->onComplete.add([self](plat::TrackEntry& entry) {
            if (MapIcon* icon = self.get()) {
                icon->animEnded(entry);
            }
        });
    }
    if (auto* image = iconImage.get()) {
        image->setSprite(iconSprite);
    }
    percentPosOnMap = perPos;
}

void MapIcon::onDestroyed() {
    if (auto* sk = skAnim.get(); sk && subscribed_) {
        sk->onComplete.remove(animToken_);
    }
}

void MapIcon::UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                         float& animDuration) {
    plat::Image* image = iconImage.get();
    plat::SkeletonAnimation* sk = skAnim.get();
    if (image) {
        image->setEnabled(true);
    }
    if (auto* b = btn.get()) {
        b->setInteractable(true);
    }
    const bool locked = !(isLocCompleted || isActiveIcon || isJustCompleted || isJustActivated);
    if (plat::GameObject* mark = lockedMark.get()) {
        mark->setActive(locked);
    }
    if (plat::GameObject* mark = completedMark.get()) {
        // A completed location that is also the active icon goes without this mark.
        mark->setActive(isLocCompleted && !isActiveIcon);
    }
    animDuration = 0.0f;
    // The branch order is the priority when several flags are set: just activated, just completed,
    // active, completed, locked. animDuration stays 0 unless one of the first two starts a clip.
    if (isJustActivated) {
        if (sk) {
            sk->setAnimation(0, ACTIVATING(), false);
            animDuration = sk->animationDuration(ACTIVATING());
        }
        if (image) {
            image->setColor({1.0f, 1.0f, 1.0f, 0.0f});
            // Read after setAnimation, so that the track is the activation clip just started.
            // Without a skeleton the duration is 0 and the fade starts with no delay.
            plat::TrackEntryRef current = sk ? sk->current(0) : plat::TrackEntryRef{};
            const float currentDuration = current ? current->animationEnd() : 0.0f;
            plat::Handle<plat::Image> ref(image);
            engine()
                .tweens()
                .alpha(
                    image->gameObject(), [ref] { return ref ? ref->color() : plat::Color{}; },
                    [ref](const plat::Color& c) {
                        if (auto* i = ref.get()) {
                            i->setColor(c);
                        }
                    },
                    1.0f, kPictureFadeDuration)
                .setDelay(kPictureFadeShare * currentDuration);
        }
    } else if (isJustCompleted) {
        if (sk) {
            sk->setAnimation(0, COMPLETING(), false);
            animDuration = sk->animationDuration(COMPLETING());
        }
    } else if (isActiveIcon) {
        if (sk) {
            sk->setAnimation(0, ACTIVE_IDLE(), true);
        }
    } else if (isLocCompleted) {
        if (sk) {
            sk->setAnimation(0, COMPLETED_IDLE(), true);
        }
    } else {
        if (sk) {
            sk->setAnimation(0, LOCKED(), false);
        }
        if (image) {
            image->setEnabled(false);
        }
        if (auto* b = btn.get()) {
            b->setInteractable(false);
        }
    }
}

void MapIcon::clicked() {
    if (clickedCallback) {
        clickedCallback(locName);
    }
}

void MapIcon::animEnded(plat::TrackEntry& entry) {
    plat::SkeletonAnimation* sk = skAnim.get();
    if (!sk) {
        return;
    }
    // Completion of other clips, such as a looping idle, matches neither name and leaves the track
    // as it is.
    if (entry.animationName() == ACTIVATING()) {
        sk->setAnimation(0, ACTIVE_IDLE(), true);
    } else if (entry.animationName() == COMPLETING()) {
        sk->setAnimation(0, COMPLETED_IDLE(), true);
    }
}

} // namespace game
