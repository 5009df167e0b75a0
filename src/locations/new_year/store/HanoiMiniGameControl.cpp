/*
 * Runs a tower puzzle in which _currentState holds the logical grid and the weights' objects
 * follow it. Touching a weight lifts it out of the grid; it then either lands on a stick through
 * RegisterWeightPlacement or returns through weightBack. Input is shut on release and opened again
 * by CalculateEnableInteraction once the weight has settled. A landing that completes the tower,
 * or a skip, leads to Win, which plays the closing animation and hands over the tower item.
 */
#include "locations/new_year/store/HanoiMiniGameControl.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/new_year/store/HanoiWeight.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <fmt/format.h>
#include <memory>

namespace game {

// Connects every weight to the grid. A slot's slotID is used directly as the stick index, so the
// two numberings have to agree.
void HanoiMiniGameControl::onStarted() {
    plat::Handle<HanoiMiniGameControl> self(this);
    for (const auto& h : _weights) {
        HanoiWeight* w = h.get();
        if (!w) {
            continue;
        }
        plat::Handle<HanoiWeight> ref(w);
        w->onTouchedDown.add([self, ref] {
            if (self && ref) {
                self->RegisterOnWeightTouchedDown(*ref);
            }
        });
        // Nothing may be picked up while the released weight is still travelling; landing or
        // moving back opens the input again.
        w->onTouchedUp.add([self] {
            if (self) {
                self->EnableInteraction(false);
            }
        });
        // Asks the grid whether the weight may rest on the stick of the slot under consideration.
        // With no slot the answer is false.
        w->additionalConditionForPlacing.add([self, ref] {
            DragSlot* slot = ref ? ref->CurrentSlotOverrided.get() : nullptr;
            return self && slot && self->_currentState.canStack(ref->Weight(), slot->slotID);
        });
        w->actionFinishedCallback.add([self, ref] {
            if (self && ref && ref->curSlot()) {
                self->RegisterWeightPlacement(*ref, ref->curSlot()->slotID);
            }
        });
        w->onMovedBackAfterOutsidePlaced.add([self, ref] {
            if (self && ref) {
                self->weightBack(*ref);
            }
        });
        SetWeightCordinates(*w);
    }
}

void HanoiMiniGameControl::SetWeightCordinates(HanoiWeight& weight) {
    const auto [i, j] = _currentState.find(weight.Weight());
    weight.I_Cordinate = i;
    weight.J_Cordinate = j;
    plat::Log::line(fmt::format("{}i:j{} {}", weight.Weight(), i, j));
}

// I_Cordinate and J_Cordinate are left as they are, so the weight's old cell is still known if the
// move fails.
void HanoiMiniGameControl::RegisterOnWeightTouchedDown(HanoiWeight& weight) {
    _currentState.lift(weight.Weight());
}

// Undoes the lift: the weight goes back under the parent it had at touch down and into its old
// cell. Its coordinates need no change.
void HanoiMiniGameControl::weightBack(HanoiWeight& weight) {
    if (plat::GameObject* parent = weight.TouchDownParent.get()) {
        weight.transform().setParent(&parent->transform(), true);
    }
    _currentState.set(weight.I_Cordinate, weight.J_Cordinate, weight.Weight());
    CalculateEnableInteraction();
}

// Maps a number from the grid to its weight object; null when no weight carries it.
HanoiWeight* HanoiMiniGameControl::weightOf(int number) const {
    for (const auto& h : _weights) {
        if (HanoiWeight* w = h.get(); w && w->Weight() == number) {
            return w;
        }
    }
    return nullptr;
}

// Updates the grid at once, then animates the weight to its place. Input stays shut until the move
// completes.
void HanoiMiniGameControl::RegisterWeightPlacement(HanoiWeight& weight, int stick) {
    EnableInteraction(false);
    const int row = _currentState.land(weight.Weight(), stick);
    weight.I_Cordinate = row;
    weight.J_Cordinate = stick;
    glm::vec3 target{0.0f};
    int weightOrder = _weightDefaultLayer;
    int layerOrder = _layerDefaultLayer;
    float finalZ = _weightDefaultZPos;
    // Rows count downwards, so row + 1 is the cell beneath. On the last row, ROWS - 1, there is
    // none, and the weight goes to the foot of the stick.
    HanoiWeight* below = weightOf(_currentState.at(row + 1, stick));
    if (row + 1 < HanoiTowerRules::ROWS && below) {
        if (plat::Transform* top = below->TopPositionForWeight()) {
            target = top->position();
        }
        if (plat::SpriteRenderer* sr = below->WeightSpriteRenderer()) {
            // One above the weight beneath, so that this one is drawn over it: 5 below gives 6
            // here. The layer sprite follows the same rule.
            weightOrder = sr->sortingOrder() + 1;
        }
        if (plat::SpriteRenderer* sr = below->LayerSpriteRenderer()) {
            layerOrder = sr->sortingOrder() + 1;
        }
        // Each weight sits one unit lower in z than the one it rests on: -2 below gives -3. The
        // value is applied after the move, whose target has a z of its own.
        finalZ = below->transform().position().z - 1.0f;
    } else {
        // The slot gives the x of the stick; without a slot the weight keeps its own x.
        const float x =
            weight.curSlot() ? weight.curSlot()->transform().position().x : weight.transform().position().x;
        const float y = _stickBottomPos ? _stickBottomPos->transform().position().y : 0.0f;
        target = {x, y, 0.0f};
    }
    weight.SetOrderInLayer(weightOrder, layerOrder);
    plat::Handle<HanoiMiniGameControl> self(this);
    plat::Handle<HanoiWeight> ref(&weight);
    engine().tweens().move(weight.gameObject(), target, 0.3f).onComplete([self, ref, finalZ, stick] {
        if (!self || !ref) {
            return;
        }
        const glm::vec3 p = ref->transform().position();
        ref->transform().setPosition({p.x, p.y, finalZ});
        // Parented only after the move, keeping the world position just reached.
        if (DragSlot* slot = ref->curSlot()) {
            ref->transform().setParent(&slot->transform(), true);
        }
        ref->Initialize(ref->location());
        // Must come before the win check: this opens the input, and Win shuts it again when the
        // tower is complete.
        self->CalculateEnableInteraction();
        self->CheckForWin(stick);
    });
}

// Switches the background together with the weights, so closing by a click on it is blocked too.
void HanoiMiniGameControl::EnableInteraction(bool enable) {
    if (ClickCatcher* bg = _blackBg.get()) {
        bg->enableInteraction(enable);
    }
    for (const auto& h : _weights) {
        if (HanoiWeight* w = h.get()) {
            w->enableInteraction(enable);
        }
    }
}

// Shuts everything, then opens only the top weight of each stick, as the ones beneath may not be
// moved.
void HanoiMiniGameControl::CalculateEnableInteraction() {
    EnableInteraction(false);
    // A weight that lands after a skip also comes through here; the input must then stay shut.
    if (won_) {
        return;
    }
    for (int stick = 0; stick < HanoiTowerRules::STICKS; ++stick) {
        const int row = _currentState.topRow(stick);
        // A negative row means that the stick is empty.
        if (HanoiWeight* w = row >= 0 ? weightOf(_currentState.at(row, stick)) : nullptr) {
            w->enableInteraction(true);
        }
    }
    if (ClickCatcher* bg = _blackBg.get()) {
        bg->enableInteraction(true);
    }
}

// Only the stick that has just received a weight is checked, since no other can have become
// complete.
void HanoiMiniGameControl::CheckForWin(int stick) {
    if (_currentState.isWin(stick)) {
        Win(stick);
    }
}

// Ends the game for the given stick. The zoom takes 0.6 seconds and the fade to the small picture
// 0.4, so the tower can be clicked about a second later.
void HanoiMiniGameControl::Win(int stick) {
    if (won_) {
        return; // a skip during the last weight's landing wins once
    }
    won_ = true;
    EnableInteraction(false);
    plat::Log::line("WIN!!!");
    if (ItemDefClick* tower = FF_Tower.get()) {
        // FF_Positions needs an entry for every stick that can win, and for stick 0, which a skip
        // uses. The tower is moved here but shown only at the end.
        if (plat::GameObject* at = FF_Positions.at(static_cast<std::size_t>(stick)).get()) {
            tower->transform().setPosition(at->transform().position());
        }
    }
    if (ItemDefClick* starter = _gameStarter.get()) {
        starter->enableInteraction(false);
    }
    if (ClickCatcher* bg = _blackBg.get()) {
        if (auto* sr = bg->gameObject().getComponent<plat::SpriteRenderer>()) {
            fade(*sr, 0.0f, 0.3f).setEase(plat::Ease::Linear);
        }
    }
    plat::GameObject* rect = _rectangle.get();
    if (!rect) {
        gameObject().setActive(false);
        return;
    }
    auto& tweens = engine().tweens();
    tweens.moveLocal(*rect, _targetPos, 0.6f).setEase(plat::Ease::Linear);
    plat::Handle<HanoiMiniGameControl> self(this);
    // Move and scale last equally long; the callback hangs on the scale alone, so the fades start
    // once.
    tweens.scale(*rect, _targetScale, 0.6f).setEase(plat::Ease::Linear).onComplete([self] {
        if (!self) {
            return;
        }
        std::vector<plat::SpriteRenderer*> sprites;
        if (plat::SpriteRenderer* g = self->_game.get()) {
            sprites.push_back(g);
        }
        if (plat::GameObject* r = self->_rectangle.get()) {
            for (plat::SpriteRenderer* sr : r->getComponentsInChildren<plat::SpriteRenderer>(true)) {
                sprites.push_back(sr);
            }
        }
        for (plat::SpriteRenderer* sr : sprites) {
            fade(*sr, 0.0f, 0.4f).setEase(plat::Ease::Linear);
        }
        plat::SpriteRenderer* small = self->_smallWoodGameFF.get();
        // The tower is switched on first and this object off last, when nothing more has to run on
        // it.
        auto done = [self] {
            if (!self) {
                return;
            }
            if (ItemDefClick* tower = self->FF_Tower.get()) {
                tower->gameObject().setActive(true);
                tower->enableInteraction(true);
            }
            self->gameObject().setActive(false);
        };
        // With no small picture there is no fade whose end could call done, so it is called here.
        if (!small) {
            done();
            return;
        }
        small->setColor(plat::Color::white().withAlpha(0.0f));
        small->gameObject().setActive(true);
        fade(*small, 1.0f, 0.4f).setEase(plat::Ease::Linear).onComplete(done);
    });
}

// Leaves the weights where they are; the tower item appears at the position of stick 0.
void HanoiMiniGameControl::OnSkipButtonClicked() {
    Win(0);
}

} // namespace game
