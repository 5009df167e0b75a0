/*
 * Runs the scale puzzle from the rocking table scale to the closing of the overlay. onStarted
 * builds the balance from the fruits' weights and hooks up the callbacks; each drop or lift then
 * hands it a fruit's index and turns the beam to the angle it returns. That index is shared by
 * _fruits, _balance and _fruitsInScale, so _fruits must be filled before onStarted and keep its
 * order afterwards. The skip and a background click after a win both lead to close, which tells
 * the listeners.
 */
#include "locations/part3/mercado/MarketScaleControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/mercado/MarketScaleDragSlot.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void MarketScaleControl::onStarted() {
    std::vector<float> weights;
    for (const auto& f : _fruits) {
        weights.push_back(f.Weight);
    }
    _balance.emplace(std::move(weights));
    plat::Handle<MarketScaleControl> self(this);
    if (ItemDefClick* table = _tableScale.get()) {
        table->actionFinishedCallback.add([self] {
            if (self) {
                self->OpenMiniGame();
            }
        });
    }
    if (ClickCatcher* bg = _miniGamebackground.get()) {
        bg->OnClicked.addListener([self] {
            if (self) {
                self->RegisterOnBackgroundClicked();
            }
        });
    }
    for (std::size_t i = 0; i < _fruits.size(); ++i) {
        ItemDragToSlots* drag = _fruits[i].FruitDrag.get();
        if (!drag) {
            continue;
        }
        drag->disableInteractionAtFinish = false; // taken off a pan again
        drag->actionFinishedCallback.add([self, i] {
            if (self) {
                self->RegisterFruitPlacement(i);
            }
        });
        drag->onTouchedDown.add([self, i] {
            if (self) {
                self->RegisterFruitRemoval(i);
            }
        });
    }
}

void MarketScaleControl::onFrame() {
    // Only the position is copied, so a pan moves with its beam end without taking on the tilt.
    // The pans go before the fruits, so that slots hanging from a pan have already moved when the
    // fruits read them.
    if (plat::GameObject* pan = _rightScale.get(); pan && _rightScaleTarget) {
        pan->transform().setPosition(_rightScaleTarget->transform().position());
    }
    if (plat::GameObject* pan = _leftScale.get(); pan && _leftScaleTarget) {
        pan->transform().setPosition(_leftScaleTarget->transform().position());
    }
    for (std::size_t i : _fruitsInScale) {
        ItemDragToSlots* drag = _fruits[i].FruitDrag.get();
        if (DragSlot* slot = drag ? drag->curSlot() : nullptr) {
            drag->transform().setPosition(slot->transform().position());
        }
    }
}

void MarketScaleControl::EnableMiniGame() {
    ItemDefClick* table = _tableScale.get();
    if (!table) {
        return;
    }
    table->enableInteraction(true);
    plat::Handle<MarketScaleControl> self(this);
    // Runs on the click that opens the overlay. The endless swing has to be killed before the
    // angle is reset, or it would tilt the scale again.
    table->actionFinishedCallback.add([self] {
        if (plat::GameObject* rocking = self ? self->_animScale.get() : nullptr) {
            rocking->engine().tweens().killTweensOf(*rocking);
            rocking->transform().setEulerAngles({0.0f, 0.0f, 0.0f});
        }
    });
    plat::GameObject* rocking = _animScale.get();
    if (!rocking) {
        return;
    }
    plat::Handle<plat::GameObject> r(rocking);
    // The first turn goes from rest to 15 degrees in 0.45 s; the swing then covers the 30 degrees
    // from 15 to -15 in 0.9 s, the same mean speed, and goes back and forth without end.
    engine().tweens().rotate(*rocking, {0.0f, 0.0f, ROCK_ANGLE}, ROCK_IN).onComplete([r] {
        if (plat::GameObject* go = r.get()) {
            go->engine()
                .tweens()
                .rotate(*go, {0.0f, 0.0f, -ROCK_ANGLE}, ROCK_SWING)
                .setEase(plat::Ease::Linear)
                .setLoops(-1, plat::LoopType::Yoyo);
        }
    });
}

void MarketScaleControl::OpenMiniGame() {
    if (ClickCatcher* bg = _miniGamebackground.get()) {
        if (auto* sr = bg->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setColor(plat::Color{0.0f, 0.0f, 0.0f, 0.0f});
            fade(*sr, DIM_ALPHA, DIM_TIME);
        }
    }
    if (plat::GameObject* overlay = _scaleMiniGame.get()) {
        overlay->setActive(true);
    }
}

bool MarketScaleControl::isRightSlot(std::size_t fruit) const {
    const ItemDragToSlots* drag = _fruits[fruit].FruitDrag.get();
    // A missing drag, no current slot and a slot of another type all give null here, and so count
    // as the left pan.
    const auto* slot = drag ? dynamic_cast<const MarketScaleDragSlot*>(drag->curSlot()) : nullptr;
    return slot && slot->IsRightSlot();
}

void MarketScaleControl::turnBeam(float angle) {
    _currentZAngle = angle;
    plat::GameObject* beam = _centerScale.get();
    if (!beam) {
        return;
    }
    // A second fruit dropped within the 0.2 s of a turn would otherwise leave two tweens pulling
    // the beam to different angles.
    engine().tweens().killTweensOf(*beam);
    engine().tweens().rotate(*beam, {0.0f, 0.0f, angle}, BEAM_TURN);
}

void MarketScaleControl::RegisterFruitPlacement(std::size_t fruit) {
    if (!_canTouch || !_balance) {
        return;
    }
    SoundManager::PlaySound(_scaleSound, 1.0f);
    // With weights 10, 15 and 5, laying the 10 left gives angle 10, the 15 right gives -5 and the
    // 5 left gives 0, which wins as all three are laid.
    turnBeam(_balance->place(fruit, isRightSlot(fruit)));
    // A fruit laid again with no lift in between must stay listed once, since the list's size is
    // compared with the fruit count below.
    if (std::find(_fruitsInScale.begin(), _fruitsInScale.end(), fruit) == _fruitsInScale.end()) {
        _fruitsInScale.push_back(fruit);
    }
    if (_fruitsInScale.size() == _fruits.size() && _balance->isBalanced()) {
        Win();
    }
}

void MarketScaleControl::RegisterFruitRemoval(std::size_t fruit) {
    // A touch on a fruit that lies on no pan finds no entry here and leaves the beam alone.
    auto it = std::find(_fruitsInScale.begin(), _fruitsInScale.end(), fruit);
    if (!_canTouch || !_balance || it == _fruitsInScale.end()) {
        return;
    }
    turnBeam(_balance->lift(fruit));
    _fruitsInScale.erase(it);
}

void MarketScaleControl::Win() {
    _canTouch = false;
    _won = true;
    plat::Log::line("WIN!!");
    for (std::size_t i : _fruitsInScale) {
        if (ItemDragToSlots* drag = _fruits[i].FruitDrag.get()) {
            drag->disableInteractionAtFinish = true;
            drag->enableInteraction(false);
        }
    }
    for (auto& h : _scalesGlow) {
        if (plat::SpriteRenderer* glow = h.get()) {
            glow->setColor(plat::Color{1.0f, 1.0f, 1.0f, 0.0f});
            glow->gameObject().setActive(true);
            fade(*glow, 1.0f, GLOW_TIME);
        }
    }
}

void MarketScaleControl::close() {
    // Closed once, whatever the background and the skip are pressed after.
    if (_closed) {
        return;
    }
    // Set before the invoke, so a listener that leads back here returns at once.
    _closed = true;
    if (plat::GameObject* overlay = _scaleMiniGame.get()) {
        overlay->setActive(false);
    }
    OnMiniGameComplete.invoke();
}

void MarketScaleControl::RegisterOnBackgroundClicked() {
    if (_won) {
        close();
    }
}

void MarketScaleControl::OnSkipButtonKlicked() {
    // A skip makes isWon true as well, though the pans may be uneven, and it closes without the
    // glow.
    _won = true;
    _canTouch = false;
    close();
}

} // namespace game
