/*
 * Clears a pile one swipe at a time: a swipe sends the next item jumping to its own target, and
 * index counts how many have gone. When the last one lands, the cassette is initialised and can be
 * dragged. cassetteDroppedInPLayer then starts the song and the pulsing icon, and onSoundCollected
 * ends both.
 */
#include "locations/prequel/bedroom/SoundIconControl.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

namespace {
constexpr float kLayerSwitchAfter = 0.65f;
} // namespace

void SoundIconControl::Initialize(Location* loc) {
    ItemDefSwipe_2::Initialize(loc);
    if (ItemDefClick* icon = soundIcon.get()) {
        icon->gameObject().setActive(false);
    }
    if (ItemDefDrag_2* c = cassette.get()) {
        plat::Handle<ItemShelf_2> slot = cassetteSlot;
        // The shelf is asked when the condition is checked, not now, so opening or closing it
        // later counts; a slot that is gone refuses the cassette.
        c->additionalConditionForPlacing.add([slot] { return slot && slot->isOpened(); });
    }
    audioSource_ = gameObject().getComponent<plat::AudioSource>();
}

void SoundIconControl::swiped(SwipeDirection dir) {
    ItemDefSwipe_2::swiped(dir);
    const auto i = static_cast<std::size_t>(index);
    // A swipe with no item or no target for it moves nothing and leaves index alone.
    if (i >= movingItems.size() || i >= movingItemsTargets.size()) {
        return;
    }
    plat::GameObject* item = movingItems[i].get();
    plat::GameObject* target = movingItemsTargets[i].get();
    if (!item || !target) {
        return;
    }
    // Half way up it goes over what it was under.
    auto timer = std::make_shared<float>(0.0f);
    // Held by shared pointers, since the update callback runs after this call has returned and
    // needs both values kept between frames.
    auto switched = std::make_shared<bool>(false);
    plat::Handle<plat::GameObject> ref(item);
    plat::Handle<SoundIconControl> self(this);
    const int at = index;
    plat::Engine* e = &engine();
    engine()
        .tweens()
        .jump(*item, target->transform().position(), 0.9f, 1, MOVE_TIME)
        .setEase(plat::Ease::InOutSine)
        .onUpdate([ref, timer, switched, at, e] {
            if (!*switched && *timer > kLayerSwitchAfter && ref) {
                *switched = true;
                if (auto* sr = ref->getComponent<plat::SpriteRenderer>()) {
                    sr->setSortingOrder(at + 1);
                }
            }
            *timer += e->time().deltaTime();
        })
        .onComplete([self, at] {
            if (self) {
                self->landed(at);
            }
        });
    // The callbacks use at, because index moves on while the item is still in the air; three
    // swipes land as 0, 1 and 2.
    ++index;
    disableInteractionAtFinish = index >= static_cast<int>(movingItems.size());
    if (disableInteractionAtFinish) {
        enableInteraction(false);
    }
}

// With 3 items only landing 2 gets through (2 + 1 == 3), so the cassette waits for the end of the
// last jump, not for the last swipe.
void SoundIconControl::landed(int item) {
    if (item + 1 != static_cast<int>(movingItems.size())) {
        return;
    }
    if (ItemDefDrag_2* c = cassette.get()) {
        c->InitializeItem(location());
        c->enableInteraction(true);
    }
}

void SoundIconControl::cassetteDroppedInPLayer() {
    ItemDefClick* icon = soundIcon.get();
    if (icon) {
        icon->gameObject().setActive(true);
        const glm::vec3 s = icon->transform().localScale();
        scalingTween = engine()
                           .tweens()
                           .scale(icon->gameObject(), s * 0.85f, 0.3f)
                           .setEase(plat::Ease::Linear)
                           .setLoops(-1, plat::LoopType::Yoyo);
    }
    SoundManager::shared().PlaySound(audioSource_.get(), songClip, true, 0.0f);
}

void SoundIconControl::onSoundCollected() {
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
    scalingTween.kill();
}

void SoundIconControl::onDestroyed() {
    if (plat::AudioSource* a = audioSource_.get()) {
        a->stop();
    }
}

} // namespace game
