/*
 * Runs the tile puzzle from opening to reward. Each tile's end-of-turn callback leads to a check
 * of the whole set, and a skip turns the tiles to their right angles and reaches the win through
 * that same check. Winning sets a flag that stops later checks, then chains the backdrop's fade,
 * the tiles' flight to the stone and the enabling of the symbol there.
 */
#include "locations/part3/stone_house/SymbolsController.h"

#include "interaction/anim/Fade.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/part3/stone_house/Symbol.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

// Callbacks hold a handle, not a raw pointer, and look the controller up when they fire, so one
// that outlives it does nothing.
void SymbolsController::onStarted() {
    plat::Handle<SymbolsController> self(this);
    for (auto& h : _symbols) {
        if (Symbol* s = h.get()) {
            s->OnClickAnimationComplete.add([self] {
                if (SymbolsController* c = self.get()) {
                    c->RegisterSymbolClick();
                }
            });
        }
    }
    if (MiniGameUI* ui = _miniGameUi.get()) {
        ui->onSkipClicked.add([self] {
            if (SymbolsController* c = self.get()) {
                c->SolveMiniGame();
            }
        });
    }
}

void SymbolsController::OpenMiniGame() {
    // The current alpha is read before it is zeroed, because it is the value the fade must climb
    // back to.
    plat::SpriteRenderer* black = _blackBacground.get();
    const float alpha = black ? black->color().a : 1.0f;
    if (black) {
        black->setColor(black->color().withAlpha(0.0f));
    }
    if (plat::GameObject* parent = _symbolsParent.get()) {
        parent->setActive(true);
    }
    if (black) {
        fade(*black, alpha, FADE);
    }
}

// Runs when a tile's turn ends. Tiles store their angle when a turn starts, so one that is still
// moving already counts at its final angle.
void SymbolsController::RegisterSymbolClick() {
    if (_won) {
        return;
    }
    for (auto& h : _symbols) {
        if (Symbol* s = h.get()) {
            s->EnableInteraction(false);
        }
    }
    bool solved = true;
    for (auto& h : _symbols) {
        if (Symbol* s = h.get(); s && !s->IsRightPlaced()) {
            solved = false;
            break;
        }
    }
    if (solved) {
        Win();
        return;
    }
    // A tile still turning gets its touch back when its own turn ends.
    for (auto& h : _symbols) {
        if (Symbol* s = h.get(); s && !s->isTurning()) {
            s->EnableInteraction(true);
        }
    }
}

// Does not call Win itself: the first tile to finish its long turn triggers the check, which finds
// every stored angle right. The callbacks of the other tiles then stop at the _won test.
void SymbolsController::SolveMiniGame() {
    for (auto& h : _symbols) {
        if (Symbol* s = h.get()) {
            s->Solve();
        }
    }
}

void SymbolsController::Win() {
    if (_won) {
        return;
    }
    _won = true;
    if (MiniGameUI* ui = _miniGameUi.get()) {
        ui->gameObject().setActive(false);
    }
    if (ItemDefClick* stone = _symbolStone.get()) {
        stone->enableInteraction(false);
    }
    plat::SpriteRenderer* black = _blackBacground.get();
    if (black) {
        if (auto* catcher = black->gameObject().getComponent<ClickCatcher>()) {
            catcher->enableInteraction(false);
        }
    }
    for (auto& h : _symbols) {
        if (Symbol* s = h.get()) {
            s->EnableInteraction(false);
        }
    }
    // The solved sprite is set before the backdrop starts to fade, so the stone already shows the
    // symbol when the tiles fly to it.
    if (ItemDefClick* target = _stoneSymbol.get()) {
        if (plat::SpriteRenderer* sr =
                target->sr() ? target->sr() : target->gameObject().getComponent<plat::SpriteRenderer>()) {
            sr->setSprite(_solvedSymbol);
        }
    }
    plat::Handle<SymbolsController> self(this);
    // Runs after the fade, so the controller, parent and stone are looked up again instead of
    // being kept from the time of the win.
    auto flyIn = [self] {
        SymbolsController* c = self.get();
        plat::GameObject* parent = c ? c->_symbolsParent.get() : nullptr;
        ItemDefClick* stone = c ? c->_symbolStone.get() : nullptr;
        if (!parent || !stone) {
            return;
        }
        auto& tweens = c->engine().tweens();
        tweens.killTweensOf(*parent);
        tweens.scale(*parent, FLY_SCALE, FLY).setDelay(FLY_DELAY).setEase(plat::Ease::Linear);
        // Shares its delay and length with the scale tween: both start at 0.2 and end at 1.2, so
        // the tiles reach full shrink as they arrive.
        tweens.move(*parent, stone->transform().position(), FLY)
            .setDelay(FLY_DELAY)
            .setEase(plat::Ease::Linear)
            .onComplete([self] {
                SymbolsController* s = self.get();
                if (!s) {
                    return;
                }
                if (ItemDefClick* found = s->_stoneSymbol.get()) {
                    found->enableInteraction(true);
                }
                if (plat::GameObject* p = s->_symbolsParent.get()) {
                    p->setActive(false);
                }
            });
    };
    // With no backdrop there is no fade to wait for, so the flight starts directly.
    if (black) {
        fade(*black, 0.0f, FADE).setEase(plat::Ease::Linear).onComplete(flyIn);
    } else {
        flyIn();
    }
}

} // namespace game
