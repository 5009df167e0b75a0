/*
 * Runs a puzzle in which pipes trade places until their ids read 0, 1, 2 and so on from left to
 * right. The handles in _currentPipeOrder and the ids in _order describe the same row, so a swap
 * changes both. A finished drag reaches RegisterPipePlacement, which locks input, swaps the two
 * places and slides the other pipe over; the end of that slide calls CheckForWin, which either
 * unlocks input or calls Win. The skip goes to Win directly, and _won stops a second ending.
 */
#include "locations/part3/going_home/PanPipesMiniGame.h"

#include "interaction/anim/Fade.h"
#include "interaction/drag/DragSlot.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/going_home/PanPipeDrag.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <string>

namespace game {

// The ids are stored before the pipes get their callbacks, because a placement dereferences
// _order. An empty handle becomes -1, which equals no place number, so a row with a gap never
// counts as solved.
void PanPipesMiniGame::onStarted() {
    std::vector<int> ids;
    for (const auto& h : _currentPipeOrder) {
        ids.push_back(h ? h->ID() : -1);
    }
    _order.emplace(std::move(ids));
    logOrder();
    plat::Handle<PanPipesMiniGame> self(this);
    for (const auto& h : _pipes) {
        if (PanPipeDrag* pipe = h.get()) {
            plat::Handle<PanPipeDrag> which(pipe);
            pipe->actionFinishedCallback.add([self, which] {
                if (self && which) {
                    self->RegisterPipePlacement(*which);
                }
            });
        }
    }
}

// Dereferences _order without a test, so it may run only after onStarted has filled it.
void PanPipesMiniGame::logOrder() const {
    std::string line;
    for (int id : _order->ids()) {
        line += std::to_string(id) + " ";
    }
    plat::Log::line(line);
}

// A null pipe would match an empty handle in the row, so a caller must test for null itself and
// not rely on -1.
int PanPipesMiniGame::placeOf(const PanPipeDrag* pipe) const {
    for (std::size_t k = 0; k < _currentPipeOrder.size(); ++k) {
        if (_currentPipeOrder[k].get() == pipe) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

void PanPipesMiniGame::SetPipesInteractive(bool interactive) {
    for (const auto& h : _pipes) {
        if (PanPipeDrag* pipe = h.get()) {
            pipe->enableInteraction(interactive);
        }
    }
}

// The dropped pipe jumps to its new place while the other one slides. With ids 1 0 2, dropping the
// first pipe on the second gives 0 1 2, which CheckForWin finds solved once the slide ends.
void PanPipesMiniGame::RegisterPipePlacement(PanPipeDrag& a) {
    SetPipesInteractive(false);
    DragSlot* slot = a.curSlot();
    // A pipe's object is also the slot for other pipes, so the pipe underneath is found through
    // the slot's object.
    PanPipeDrag* b = slot ? slot->gameObject().getComponent<PanPipeDrag>() : nullptr;
    const int placeA = placeOf(&a);
    const int placeB = placeOf(b);
    if (_won || !b || placeA < 0 || placeB < 0) {
        return;
    }
    std::swap(_currentPipeOrder[static_cast<std::size_t>(placeA)],
              _currentPipeOrder[static_cast<std::size_t>(placeB)]);
    _order->swap(placeA, placeB);
    logOrder();
    _swapping = true;
    // Read before anything moves: the dropped pipe takes this x, and the other slides to the x the
    // dropped pipe started from.
    const glm::vec3 bAt = b->transform().position();
    a.transform().setPosition({bAt.x, a.originPos().y, bAt.z});
    if (plat::SpriteRenderer* sr = b->srs()) {
        sr->setSortingOrder(1);
    }
    plat::Handle<PanPipesMiniGame> self(this);
    plat::Handle<PanPipeDrag> ha(&a);
    plat::Handle<PanPipeDrag> hb(b);
    engine()
        .tweens()
        .move(b->gameObject(), {a.originPos().x, bAt.y, bAt.z}, SWAP_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self, ha, hb] {
            if (!self) {
                return;
            }
            self->_swapping = false;
            for (PanPipeDrag* pipe : {hb.get(), ha.get()}) {
                if (!pipe) {
                    continue;
                }
                if (pipe == hb.get()) {
                    if (plat::SpriteRenderer* sr = pipe->srs()) {
                        sr->setSortingOrder(0);
                    }
                }
                // Both pipes are set up again at their new places before CheckForWin can turn
                // input back on.
                pipe->InitializeItem(pipe->location());
            }
            // If the skip ended the game during the slide, this call returns at once and the pipes
            // stay locked.
            self->CheckForWin();
        });
}

void PanPipesMiniGame::CheckForWin() {
    if (_won) {
        return;
    }
    if (_order && _order->isSolved()) {
        Win(false);
        return;
    }
    SetPipesInteractive(true);
}

void PanPipesMiniGame::OnSkipButtonClicked() {
    if (_won) {
        return;
    }
    // The loose pipes give way to the solved picture first; Win(true) then fades _winstatePipes
    // instead of these.
    for (const auto& h : _pipes) {
        setShown(h, false);
    }
    setShown(_winState, true);
    Win(true);
}

void PanPipesMiniGame::Win(bool skipped) {
    if (_won) {
        return;
    }
    // Set before the tweens start, so another call during the ending cannot start them again or
    // fire OnMiniGameComplete twice.
    _won = true;
    plat::Log::line("Win!!");
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        if (auto* catcher = bg->gameObject().getComponent<ClickCatcher>()) {
            catcher->enableInteraction(false);
        }
    }
    setShown(_miniGameUi, false);
    SetPipesInteractive(false);
    plat::TweenManager& tweens = engine().tweens();
    if (plat::SpriteRenderer* bg = _blackBg.get()) {
        fade(*bg, 0.0f, SHRINK_TIME).setEase(plat::Ease::Linear);
    }
    plat::GameObject* parent = _pipesParent.get();
    if (!parent) {
        OnMiniGameComplete.invoke();
        return;
    }
    // Scale and move both last SHRINK_TIME, so the completion on the move alone marks the end of
    // both. With a flute set, the event comes 1.0 + 0.4 = 1.4 after the win.
    tweens.scale(*parent, {_targetScale.x, _targetScale.y, 0.0f}, SHRINK_TIME).setEase(plat::Ease::Linear);
    plat::Handle<PanPipesMiniGame> self(this);
    tweens.moveLocal(*parent, {_targetPos.x, _targetPos.y, 0.0f}, SHRINK_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete([self, skipped] {
            if (!self) {
                return;
            }
            if (skipped) {
                for (const auto& h : self->_winstatePipes) {
                    if (plat::SpriteRenderer* sr = h.get()) {
                        fade(*sr, 0.0f, FADE_TIME);
                    }
                }
            } else {
                for (const auto& h : self->_pipes) {
                    if (plat::SpriteRenderer* sr = h ? h->srs() : nullptr) {
                        fade(*sr, 0.0f, FADE_TIME);
                    }
                }
            }
            plat::SpriteRenderer* flute = self->FF_Pipes_SpriteRenderer.get();
            if (!flute) {
                self->OnMiniGameComplete.invoke();
                return;
            }
            fadeIn(*flute, FADE_TIME).onComplete([self] {
                if (self) {
                    self->OnMiniGameComplete.invoke();
                }
            });
        });
}

} // namespace game
