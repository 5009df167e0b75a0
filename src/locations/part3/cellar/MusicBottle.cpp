/*
 * Drives one bottle's lit and unlit look and the note sign that rises from it. SetUp() gives the
 * bottle its index and records its unlit sprite, which needs the base class to be initialized
 * first. A click selects the bottle, plays its sound and then passes the bottle to the listeners
 * of OnBottleClicked. Select() changes the state, sprite, shine and scale, while look() changes
 * only the sprite and shine, so blinking leaves the selection alone.
 */
#include "locations/part3/cellar/MusicBottle.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Random.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MusicBottle::Initialize(Location* loc) {
    ItemDefClick::Initialize(loc);
    audioSource = gameObject().getComponent<plat::AudioSource>();
    if (plat::SpriteRenderer* n = note.get()) {
        n->gameObject().setActive(false);
    }
}

void MusicBottle::SetUp(int bottleIndex) {
    index = bottleIndex;
    auto takeLook = [h = plat::Handle<MusicBottle>(this)] {
        MusicBottle* b = h.get();
        if (!b) {
            return;
        }
        // The sprite must be recorded before ResetItem(), which ends in look(false) and puts
        // defaultSprite on the renderer.
        if (plat::SpriteRenderer* r = b->sr()) {
            b->defaultSprite = r->sprite();
        }
        b->ResetItem();
    };
    if (isInitialized()) {
        takeLook();
    } else if (!_setUpPending) {
        // Another SetUp() before initialization only changes the index; the flag keeps the
        // callback from being added twice.
        _setUpPending = true;
        onInitialized.add(takeLook);
    }
}

void MusicBottle::ResetItem() {
    ItemDefClick::ResetItem();
    enableInteraction(true);
    Select(false);
}

void MusicBottle::clicked() {
    ItemDefClick::clicked();
    Select(true);
    PlaySound();
    OnBottleClicked.invoke(this);
}

void MusicBottle::look(bool lit) {
    if (plat::SpriteRenderer* r = sr()) {
        r->setSprite(lit ? selected : defaultSprite);
    }
    if (plat::SpriteRenderer* s = shine.get()) {
        s->gameObject().setActive(lit);
    }
}

void MusicBottle::Select(bool select) {
    _selected = select;
    look(select);
    // Scaled from the original size, not the current one, so selecting twice does not enlarge the
    // bottle twice.
    const float f = select ? scaleFactor : 1.0f;
    transform().setLocalScale({originScale().x * f, originScale().y * f, 0.0f});
}

void MusicBottle::PlaySound() {
    SoundManager::shared().PlaySound(audioSource.get(), clip, false, 0.0f);
    plat::SpriteRenderer* n = note.get();
    if (!n) {
        return;
    }
    plat::GameObject& go = n->gameObject();
    go.setActive(true);
    n->setColor(n->color().withAlpha(0.0f));
    const glm::vec3 p = go.transform().localPosition();
    go.transform().setLocalPosition({p.x, noteOriginPos, p.z});
    const int tilt = engine().random().range(-10, 10);
    go.transform().setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(tilt)});
    auto& tweens = engine().tweens();
    // A quick second click may find the last sign still moving. The fades run on the renderer and
    // the rise on its object, so both are cleared before the new ones start.
    tweens.killTweensOf(*n);
    tweens.killTweensOf(go);
    auto getter = [n] { return n->color(); };
    auto setter = [n](const plat::Color& c) { n->setColor(c); };
    tweens.alpha(*n, getter, setter, 1.0f, NOTE_IN);
    tweens.moveLocalY(go, noteTopPos, NOTE_RISE).setEase(plat::Ease::OutCubic);
    tweens.alpha(*n, getter, setter, 0.0f, NOTE_OUT).setDelay(NOTE_OUT_DELAY);
}

plat::Routine MusicBottle::BlinkBottle(float duration) {
    const float frame = duration / BLINK_FRAMES;
    // A duration of 1 s gives ten frames of 0.1 s. Even frames are unlit and odd ones lit, so it
    // starts dark and the last frame, i = 9, leaves the bottle lit until something calls look() or
    // Select() again.
    for (int i = 0; i < BLINK_FRAMES; ++i) {
        look(i % 2 == 1);
        co_await plat::WaitForSeconds{frame};
    }
}

} // namespace game
