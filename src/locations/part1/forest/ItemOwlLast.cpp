/*
 * Plays the final scene. Before activate, a click only makes the owl protest; afterwards it
 * circles on a random looped path, and a click drops the ticket. The fall leads to ticketLanded,
 * which moves the camera in and then invokes the completion callback that reports the end.
 */
#include "locations/part1/forest/ItemOwlLast.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kFallDuration = 2.3f;
constexpr float kSwayAngle = 15.0f;
constexpr float kSwayDuration = 0.5f;
constexpr float kZoomSize = 1.5f;
constexpr float kZoomDuration = 2.0f;
constexpr float kZoomDelay = 0.3f;
} // namespace

void ItemOwlLast::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        clips_.onEvery(*sk, [this](const plat::TrackEntry& e) { animCompleted(e); });
        sk->setAnimation(0, IDLE, true);
    }
    isMoving = false;
    if (plat::GameObject* t = ticket.get()) {
        t->setActive(false);
    }
}

// The protest clip plays once, so the idle loop has to be restarted when it ends.
void ItemOwlLast::animCompleted(const plat::TrackEntry& entry) {
    if (entry.animationName() == WRONG) {
        if (plat::SkeletonAnimation* sk = skAnim.get()) {
            sk->setAnimation(0, IDLE, true);
        }
    }
}

void ItemOwlLast::clicked() {
    if (isMoving) {
        dropTicket();
        return;
    }
    if (plat::AudioSource* a = audioSource_.get()) {
        SoundManager::shared().PlaySound(a, owlSound, false, 0.0f);
    }
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, WRONG, false);
    }
}

void ItemOwlLast::activate() {
    isMoving = true;
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, FLY_TICKET, true);
        // From here on no clip end may bring back IDLE, which would replace the flight animation.
        clips_.clear();
    }
    enableInteraction(true);
    fly();
}

// Picks a horizontal or a vertical edge with about even odds, then a random place along it. With
// corners (0,0) and (4,2), a horizontal pick gives y of 0 or 2 and x between 0 and 4.
glm::vec3 ItemOwlLast::borderPoint(plat::Random& rnd, glm::vec2 leftDown, glm::vec2 rightTop) {
    const int a = rnd.range(0, 2);
    const int b = rnd.range(0, 2);
    if (rnd.range(0.0f, 1.0f) > 0.5f) {
        return {rnd.range(leftDown.x, rightTop.x), a == 1 ? leftDown.y : rightTop.y, 0.0f};
    }
    return {b == 1 ? leftDown.x : rightTop.x, rnd.range(leftDown.y, rightTop.y), 0.0f};
}

void ItemOwlLast::fly() {
    std::vector<glm::vec3> points;
    for (int i = 0; i < PATH_POINTS; ++i) {
        points.push_back(borderPoint(engine().random(), leftDownBound, rightTopBound));
    }
    // Being speed based, the 1.0f is a speed and not a duration, so a longer random path takes
    // longer. The yoyo loop flies the path back and forth without end, and the owl keeps flying
    // after the ticket has gone.
    engine()
        .tweens()
        .pathLocal(gameObject(), points, 1.0f, plat::PathType::CatmullRom, 10)
        .setSpeedBased(true)
        .setLoops(-1, plat::LoopType::Yoyo)
        .setEase(plat::Ease::Linear);
}

void ItemOwlLast::dropTicket() {
    // One tap is enough: a second would restart the fall.
    enableInteraction(false);
    if (plat::SkeletonAnimation* sk = skAnim.get()) {
        sk->setAnimation(0, FLY_NO_TICKET, true);
    }
    plat::GameObject* t = ticket.get();
    plat::GameObject* target = ticketTargetPosTr.get();
    if (t && target) {
        t->setActive(true);
        // The ticket leaves the owl, which would otherwise carry it along. Sharing the target's
        // parent also puts both in the same local space, which the moveLocal below relies on.
        t->transform().setParent(target->transform().parent(), true);
        auto& tw = engine().tweens();
        plat::Handle<ItemOwlLast> self(this);
        tw.moveLocal(*t, target->transform().localPosition(), kFallDuration)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                if (self) {
                    self->ticketLanded();
                }
            });
        // Starts at one extreme so that the yoyo swings evenly between -15 and 15 degrees, half a
        // second each way. This loop has no end of its own; ticketLanded kills it.
        t->transform().setLocalEulerAngles({0.0f, 0.0f, -kSwayAngle});
        tw.rotateLocal(*t, {0.0f, 0.0f, kSwayAngle}, kSwayDuration)
            .setEase(plat::Ease::Linear)
            .setLoops(-1, plat::LoopType::Yoyo);
    }
    if (plat::AudioSource* a = audioSource_.get()) {
        SoundManager::shared().PlaySound(a, ticketSound, false, 0.0f);
    }
}

void ItemOwlLast::ticketLanded() {
    if (plat::GameObject* t = ticket.get()) {
        engine().tweens().killTweensOf(*t);
    }
    plat::Camera* camera = cam();
    plat::GameObject* target = ticketTargetPosTr.get();
    if (!camera || !target) {
        // With no camera or target there is nothing to zoom to, so completion is reported at once
        // and the location can still end.
        lastActionCompletedCallback.invoke(true);
        return;
    }
    auto& tw = engine().tweens();
    tw.orthoSize(*camera, kZoomSize, kZoomDuration).setDelay(kZoomDelay);
    const glm::vec3 to = target->transform().position();
    // The camera keeps its own depth and moves only in x and y.
    const float z = camera->transform().position().z;
    plat::Handle<ItemOwlLast> self(this);
    // Zoom and move share delay and duration, so the callback comes as both finish, 2.3 seconds
    // after landing.
    tw.move(camera->gameObject(), {to.x, to.y, z}, kZoomDuration).setDelay(kZoomDelay).onComplete([self] {
        if (self) {
            self->lastActionCompletedCallback.invoke(true);
        }
    });
}

} // namespace game
