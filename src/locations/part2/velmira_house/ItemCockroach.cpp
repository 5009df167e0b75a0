/*
 * Runs the insect back and forth with an endless yoyo tween that startRunning creates and
 * actionFinished kills. While it runs, onFrame swaps the two leg sprites on a timer of its own,
 * apart from the movement.
 */
#include "locations/part2/velmira_house/ItemCockroach.h"

#include "core/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace game {

void ItemCockroach::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    const glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({rightX, p.y, 0.0f});
}

void ItemCockroach::startRunning() {
    // A live tween means it already runs; a second one would fight over the same x and mirror the
    // sprite twice at each end.
    if (movingTween_) {
        return;
    }
    enableInteraction(true);
    plat::Handle<ItemCockroach> self(this);
    movingTween_ = engine()
                       .tweens()
                       .moveLocalX(gameObject(), leftX, RUN_DUR)
                       .setEase(plat::Ease::Linear)
                       .setLoops(-1, plat::LoopType::Yoyo)
                       .onStepComplete([self] {
                           // Each 0.85 s leg ends here, so flipping the sign of the x scale turns
                           // it round for the way back.
                           if (self) {
                               glm::vec3 s = self->transform().localScale();
                               s.x = -s.x;
                               self->transform().setLocalScale(s);
                           }
                       });
    lastSwitch_ = engine().time().time();
    SoundManager::shared().PlaySound(audioSource.get(), walkSound, true, 0.0f);
}

void ItemCockroach::onFrame() {
    if (!movingTween_) {
        return;
    }
    const double now = engine().time().time();
    // With frames 0.02 s apart the legs swap on every third one, as 0.04 isn't above 0.05 but 0.06
    // is.
    if (now - lastSwitch_ <= LEG_FRAME) {
        return;
    }
    lastSwitch_ = now;
    legs_ = !legs_;
    const std::optional<plat::Sprite>& look = legs_ ? state_2 : state_1;
    if (auto* sr = gameObject().getComponent<plat::SpriteRenderer>(); sr && look) {
        sr->setSprite(*look);
    }
}

void ItemCockroach::actionFinished() {
    movingTween_.kill();
    if (plat::AudioSource* a = audioSource.get()) {
        a->stop();
    }
    ItemDefClick::actionFinished();
}

} // namespace game
