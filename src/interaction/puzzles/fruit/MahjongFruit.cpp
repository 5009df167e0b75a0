/*
 * Runs one tappable fruit: a click flips its selected look and then tells the listeners, while
 * ResetClick and Collect change it from outside. Collect shuts off clicks, shrinks the fruit and
 * hides it before reporting, and Restore undoes this for another round. The start step stores the
 * scale and sorting layer that the later resets go back to.
 */
#include "interaction/puzzles/fruit/MahjongFruit.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemInter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void MahjongFruit::onStarted() {
    // A second pass would add a second click listener, so one tap would toggle twice and cancel
    // itself.
    if (isSetUp_) {
        return;
    }
    isSetUp_ = true;
    originScale_ = transform().localScale();
    if (ClickCatcher* c = _clickCatcher.get()) {
        plat::Handle<MahjongFruit> self(this);
        c->OnClicked.addListener([self] {
            if (MahjongFruit* f = self.get()) {
                f->RegisterOnFruitClick();
            }
        });
    }
    if (plat::SpriteRenderer* sr = _fruitSpriteRenderer.get()) {
        _initialSortingLayerName = sr->sortingLayerName();
    }
}

void MahjongFruit::setLayer(const std::string& layer) {
    for (plat::SpriteRenderer* sr : {_fruitSpriteRenderer.get(), _fruitGlow.get()}) {
        if (sr) {
            sr->setSortingLayerName(layer);
        }
    }
}

void MahjongFruit::showGlow(bool shown) {
    if (plat::SpriteRenderer* glow = _fruitGlow.get()) {
        glow->gameObject().setActive(shown);
    }
}

void MahjongFruit::RegisterOnFruitClick() {
    if (isCollecting_) {
        return; // its catcher is off; a press already on its way changes nothing
    }
    clicked_ = !clicked_;
    showGlow(clicked_);
    if (clicked_) {
        SoundManager::PlaySound(_mahjongSelectSound, 1.0f);
        setLayer(ItemInter::VERY_TOP_LAYER_NAME);
    } else {
        setLayer(_initialSortingLayerName);
    }
    // Invoked last, so a listener that calls ResetClick or Collect has the final word on the state
    // and layer.
    OnFruitClicked.invoke();
}

void MahjongFruit::ResetClick() {
    clicked_ = false;
    showGlow(false);
    setLayer(_initialSortingLayerName);
}

void MahjongFruit::Collect(float startDelay) {
    EnableInteraction(false);
    isCollecting_ = true;
    clicked_ = true;
    setLayer(ItemInter::VERY_TOP_LAYER_NAME);
    // The callback holds a handle, so it does nothing if the fruit is gone when the shrink ends.
    // With a start delay of 0.2, that is about 0.7 seconds after the call.
    plat::Handle<MahjongFruit> self(this);
    engine()
        .tweens()
        .scale(gameObject(), 0.0f, COLLECT_DURATION)
        .setEase(plat::Ease::InElastic)
        .setDelay(startDelay)
        .onComplete([self] {
            MahjongFruit* f = self.get();
            if (!f) {
                return;
            }
            SoundManager::PlaySound(f->_mahjongDisappearSound, 1.0f);
            f->gameObject().setActive(false);
            f->OnFruitCollected.invoke();
        });
}

void MahjongFruit::SetSounds(const plat::AudioClipRef& selectSound,
                             const plat::AudioClipRef& disappearSound) {
    // Fills only empty slots: a clip the fruit already has is kept.
    if (!_mahjongSelectSound) {
        _mahjongSelectSound = selectSound;
    }
    if (!_mahjongDisappearSound) {
        _mahjongDisappearSound = disappearSound;
    }
}

void MahjongFruit::EnableInteraction(bool enable) {
    if (ClickCatcher* c = _clickCatcher.get()) {
        c->enableInteraction(enable);
    }
}

void MahjongFruit::Restore() {
    // A shrink still under way would go on changing the scale and hide the fruit again at its end.
    engine().tweens().killTweensOf(gameObject());
    isCollecting_ = false;
    gameObject().setActive(true);
    // Before the start step originScale_ is just 1, 1, 1 and would overwrite the fruit's own
    // scale.
    if (isSetUp_) {
        transform().setLocalScale(originScale_);
    }
    ResetClick();
    EnableInteraction(true);
}

} // namespace game
