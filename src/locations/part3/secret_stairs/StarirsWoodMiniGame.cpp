/*
 * Runs the cutting puzzle as a chain of callbacks. A form dropped in the slot starts a cut, the
 * saw's carriage follows that form's path, and the end of the path asks the rules what the plank
 * now looks like. A plank that matches a wanted figure is laid on the paper and a new one brought
 * in; the last figure leads to WinRoutine() instead. Forms are locked while something moves and
 * freed at the end of the chain. Skipping cuts every chain short and goes straight to
 * WinRoutine(), with _over keeping the ending from running twice.
 */
#include "locations/part3/secret_stairs/StarirsWoodMiniGame.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ItemDefClick.h"
#include "locations/part3/secret_stairs/IronFormDragToSlots.h"
#include "locations/part3/secret_stairs/WoodMetalForm.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void StarirsWoodMiniGame::onStarted() {
    if (plat::SpriteRenderer* prefab = _woodPrefab.get()) {
        plat::GameObject& wood = engine().clone(prefab->gameObject(), &gameObject());
        wood.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        // The pattern is hidden, so its clone has to be switched on. The sprite and position saved
        // below are what each later plank is reset to.
        wood.setActive(true);
        _currentWood = wood.getComponent<plat::SpriteRenderer>();
        _woodInitialSprite = _currentWood ? _currentWood->sprite() : std::nullopt;
        _woodInitialLocalPos = wood.transform().localPosition();
    }
    if (plat::GameObject* carriage = _arrowMechanism.get()) {
        _arrowInitialLocalPos = carriage->transform().localPosition();
    }
    if (plat::GameObject* fastening = _fastening_midle.get()) {
        _topFasteningPos = fastening->transform().localPosition().y;
    }
    for (std::size_t i = 0; i < _metalForms.size(); ++i) {
        if (WoodMetalForm* form = _metalForms[i].get()) {
            // Forms 0, 1 and 2 get bits 1, 2 and 4, so a set of cuts fits in one number: forms 0
            // and 2 together are 5.
            form->SetBitIndex(1 << i);
        }
    }
    // Mask 0, the plank with no cuts, is left out; two forms would give masks 1 to 3.
    for (int mask = 1; mask < (1 << WoodCutRules::FORMS); ++mask) {
        _shapesPairs[mask] = static_cast<std::size_t>(WoodCutRules::lookOf(mask));
    }
    std::vector<int> targets;
    for (const WoodWinShape& figure : _winShapes) {
        // The rules work with indexes, so each wanted sprite is turned into its place in _shapes;
        // a sprite not listed there becomes UNCUT.
        targets.push_back(lookIndexOf(figure.WoodSprite));
    }
    _rules.emplace(std::move(targets));

    plat::Handle<StarirsWoodMiniGame> self(this);
    for (std::size_t i = 0; i < _metalForms.size(); ++i) {
        WoodMetalForm* form = _metalForms[i].get();
        IronFormDragToSlots* drag = form ? form->GetMetalDragComponent() : nullptr;
        if (!drag) {
            continue;
        }
        // Its drop switches it off for the cut; the cut's end frees every form again.
        drag->disableInteractionAtFinish = true;
        // The callback keeps the form's index, not a pointer, and the handle covers the puzzle
        // being destroyed first.
        drag->actionFinishedCallback.add([self, i] {
            if (self) {
                self->StartCut(i);
            }
        });
    }
    if (ItemDefClick* restart = _restartButton.get()) {
        // Restart has to stay clickable after each use.
        restart->disableInteractionAtFinish = false;
        restart->actionFinishedCallback.add([self] {
            if (self) {
                self->OnRestartButtonClicked();
            }
        });
    }
}

int StarirsWoodMiniGame::lookIndexOf(const plat::Sprite& sprite) const {
    const auto it = std::find(_shapes.begin(), _shapes.end(), sprite);
    return it == _shapes.end() ? WoodCutRules::UNCUT : static_cast<int>(it - _shapes.begin());
}

void StarirsWoodMiniGame::onFrame() {
    plat::GameObject* fastening = _fastening_midle.get();
    plat::Animator* saw = _cutSaw.get();
    if (!fastening || !saw) {
        return;
    }
    const glm::vec3 p = fastening->transform().position();
    fastening->transform().setPosition({p.x, saw->transform().position().y, 0.0f});
    // With the top at 2 and the bottom at -2 the travel is 4; a fastening at 1 gives the spring a
    // y scale of 1 - 1/4 = 0.75, and at the bottom it is 0. The check on travel below avoids
    // dividing by zero.
    const float travel = _topFasteningPos - BOTTOM_FASTENING_POS;
    if (plat::GameObject* spring = _spring.get(); spring && travel > 0.0f) {
        const float y = fastening->transform().localPosition().y;
        const glm::vec3 s = spring->transform().localScale();
        spring->transform().setLocalScale({s.x, 1.0f - std::abs(y - _topFasteningPos) / travel, 0.0f});
    }
}

void StarirsWoodMiniGame::SetFormsInteractive(bool interactive) {
    for (const auto& h : _metalForms) {
        if (IronFormDragToSlots* drag = h ? h->GetMetalDragComponent() : nullptr) {
            drag->enableInteraction(interactive);
        }
    }
}

void StarirsWoodMiniGame::StopSmoke() {
    if (plat::ParticleSystem* smoke = _smokeParticle.get()) {
        smoke->stop();
        smoke->gameObject().setActive(false);
    }
}

void StarirsWoodMiniGame::StartCut(std::size_t form) {
    WoodMetalForm* f = _metalForms[form].get();
    if (!f || !_rules || _over) {
        return;
    }
    // The slot takes a form even when another lies in it, so the others are sent home here and
    // only the cutting form remains.
    for (std::size_t i = 0; i < _metalForms.size(); ++i) {
        if (WoodMetalForm* other = _metalForms[i].get(); other && i != form) {
            other->ReturnToInitialPos();
        }
    }
    plat::GameObject* carriage = _arrowMechanism.get();
    const std::vector<glm::vec3>& path = f->GetCutMoveingPath();
    if (carriage && !path.empty()) {
        // The carriage jumps to the path's start so that the tween does not begin with a stroke
        // from wherever it stood.
        carriage->transform().setLocalPosition(path.front());
    }
    // Locked until EndCut() frees the forms or, after a finished figure, until the next plank is
    // in place; a second drop would start a cut over this one.
    SetFormsInteractive(false);
    if (plat::SpriteRenderer* outline = _formBlackShape.get()) {
        outline->setSprite(f->GetBlackFormSprite());
        outline->gameObject().setActive(true);
    }
    if (plat::Animator* saw = _cutSaw.get()) {
        saw->setEnabled(true);
    }
    SoundManager::shared().PlaySound(_source.get(), _sawCutSound, false, 0.0f);
    // The form's own place in the list, found by its bit as the table reads it.
    std::size_t i = 0;
    while (i < _metalForms.size() && !(_metalForms[i] && _metalForms[i]->BitIndex() == f->BitIndex())) {
        ++i;
    }
    // The mask is still that of the earlier cuts, since this form is passed to the rules only in
    // EndCut().
    if (WoodCutRules::smokes(_rules->mask(), static_cast<int>(i))) {
        if (plat::ParticleSystem* smoke = _smokeParticle.get()) {
            smoke->gameObject().setActive(true);
            smoke->play();
        }
    }
    _cutting = true;
    plat::Handle<StarirsWoodMiniGame> self(this);
    // With nothing to move, the cut still counts and ends at once, or the forms would stay locked.
    if (!carriage || path.empty()) {
        EndCut(form);
        return;
    }
    engine()
        .tweens()
        .pathLocal(*carriage, path, CUT_TIME, plat::PathType::Linear, CUT_PATH_RESOLUTION)
        .setEase(plat::Ease::Linear)
        .onComplete([self, form] {
            if (self) {
                self->EndCut(form);
            }
        });
}

void StarirsWoodMiniGame::EndCut(std::size_t form) {
    _cutting = false;
    const WoodCutRules::Cut cut = _rules->cut(static_cast<int>(form));
    plat::SpriteRenderer* wood = _currentWood.get();
    // A look outside the sprite list leaves the plank's picture as it was.
    if (wood && cut.look >= 0 && static_cast<std::size_t>(cut.look) < _shapes.size()) {
        wood->setSprite(_shapes[static_cast<std::size_t>(cut.look)]);
    }
    StopSmoke();
    if (plat::Animator* saw = _cutSaw.get()) {
        saw->setEnabled(false);
    }
    if (plat::SpriteRenderer* outline = _formBlackShape.get()) {
        outline->gameObject().setActive(false);
    }
    const auto figure = std::find_if(_winShapes.begin(), _winShapes.end(), [&](const WoodWinShape& s) {
        return lookIndexOf(s.WoodSprite) == cut.look;
    });
    // An ordinary cut ends here: the plank keeps its new look and the forms are free for the next
    // one.
    if (!cut.figureMade || figure == _winShapes.end()) {
        SetFormsInteractive(true);
        return;
    }
    plat::Log::line("Shape completed");
    _shapesCompleted.push_back(figure->WoodSprite);
    // Prepares the rules for the next plank and locks the forms again before the piece is laid.
    // isWon() is asked after this, so it relies on finished figures being remembered across
    // planks.
    Restart();
    if (_rules->isWon()) {
        _won = true;
        plat::Log::line("Win!!!");
    }
    LayFigure(*figure);
}

void StarirsWoodMiniGame::LayFigure(const WoodWinShape& figure) {
    plat::SpriteRenderer* wood = _currentWood.get();
    // From here a restart press finds no current plank and cannot throw the finished piece out,
    // and BringNewPlank() will clone a fresh one.
    _currentWood.reset(); // it stays on the paper
    plat::Handle<StarirsWoodMiniGame> self(this);
    auto laid = [self] {
        // After a skip the ending is already under way, so no new plank is brought; a real win
        // goes on to start the ending.
        if (!self || (self->_over && !self->_won)) {
            return;
        }
        if (self->_won) {
            self->startRoutine(self->WinRoutine());
            return;
        }
        plat::Handle<StarirsWoodMiniGame> me = self;
        self->BringNewPlank([me] {
            if (me && !me->_over) {
                me->SetFormsInteractive(true);
            }
        });
    };
    if (!wood) {
        laid();
        return;
    }
    // Kept so that a skip can still stop the piece while it moves.
    _laidWood.emplace_back(&wood->gameObject());
    plat::TweenManager& tweens = engine().tweens();
    tweens.scale(wood->gameObject(), figure.ShapeScaleInBottomPaper, LAY_TIME).setEase(plat::Ease::Linear);
    // Scaling and moving take the same LAY_TIME, so the callback on the move alone marks the end
    // of both.
    tweens.moveLocal(wood->gameObject(), figure.ShapePosInBottomPaper, LAY_TIME)
        .setEase(plat::Ease::Linear)
        .onComplete(laid);
}

// Stops a cut in progress and gives the rules a new plank. The forms are left locked: each caller
// frees them when its own movement is done.
void StarirsWoodMiniGame::Restart() {
    if (plat::GameObject* carriage = _arrowMechanism.get()) {
        // Ends the path tween before its callback, so an interrupted cut is not counted.
        engine().tweens().killTweensOf(*carriage);
    }
    _cutting = false;
    SetFormsInteractive(false);
    StopSmoke();
    if (plat::Animator* saw = _cutSaw.get()) {
        saw->setEnabled(false);
    }
    if (plat::SpriteRenderer* outline = _formBlackShape.get()) {
        outline->gameObject().setActive(false);
    }
    if (_rules) {
        _rules->newPlank();
    }
}

void StarirsWoodMiniGame::OnRestartButtonClicked() {
    if (_won || _over) {
        return;
    }
    plat::TweenManager& tweens = engine().tweens();
    if (ItemDefClick* button = _restartButton.get()) {
        plat::GameObject& go = button->gameObject();
        // Quick presses would otherwise pile up tweens on the button.
        tweens.killTweensOf(go);
        plat::Handle<plat::GameObject> b(&go);
        tweens.moveLocalY(go, BUTTON_DOWN_Y, BUTTON_PRESS).setEase(plat::Ease::Linear).onComplete([b] {
            if (plat::GameObject* g = b.get()) {
                g->engine().tweens().moveLocalY(*g, BUTTON_UP_Y, BUTTON_PRESS).setEase(plat::Ease::Linear);
            }
        });
    }
    Restart();
    plat::Handle<StarirsWoodMiniGame> self(this);
    auto done = [self] {
        if (self && !self->_over) {
            self->SetFormsInteractive(true);
        }
    };
    plat::SpriteRenderer* wood = _currentWood.get();
    if (!wood) {
        return; // a finished piece is being laid: the laying brings the next plank
    }
    // A second press while the plank moves replaces the first one's chain.
    tweens.killTweensOf(wood->gameObject());
    // The old plank leaves, the new one enters, the carriage goes back, and only then does done
    // free the forms.
    tweens.moveLocal(wood->gameObject(), {PLANK_OUT_X, PLANK_OUT_Y, 0.0f}, THROW_OUT_TIME)
        .onComplete([self, done] {
            if (self) {
                self->BringNewPlank(done);
            }
        });
}

void StarirsWoodMiniGame::BringNewPlank(std::function<void()> done) {
    // A restart reuses the plank just thrown out; a clone is needed only after a finished piece
    // was left on the paper.
    if (!_currentWood) {
        if (plat::SpriteRenderer* prefab = _woodPrefab.get()) {
            plat::GameObject& wood = engine().clone(prefab->gameObject(), &gameObject());
            wood.transform().setLocalScale({1.0f, 1.0f, 1.0f});
            wood.setActive(true);
            _currentWood = wood.getComponent<plat::SpriteRenderer>();
        }
    }
    plat::SpriteRenderer* wood = _currentWood.get();
    if (!wood) {
        return;
    }
    // Back to the uncut look while the plank is at its outside position, before it moves in.
    wood->setSprite(_woodInitialSprite);
    wood->transform().setLocalPosition({PLANK_OUT_X, PLANK_IN_Y, 0.0f});
    plat::Handle<StarirsWoodMiniGame> self(this);
    engine()
        .tweens()
        .moveLocal(wood->gameObject(), _woodInitialLocalPos, BRING_IN_TIME)
        .onComplete([self, done = std::move(done)] {
            plat::GameObject* carriage = self ? self->_arrowMechanism.get() : nullptr;
            if (!carriage) {
                return;
            }
            // The carriage returns only after the plank has arrived, so done runs with both in
            // place.
            self->engine()
                .tweens()
                .moveLocal(*carriage, self->_arrowInitialLocalPos, CARRIAGE_BACK_TIME)
                .onComplete(done);
        });
}

void StarirsWoodMiniGame::KillRoundTweens() {
    plat::TweenManager& tweens = engine().tweens();
    if (plat::GameObject* carriage = _arrowMechanism.get()) {
        tweens.killTweensOf(*carriage);
    }
    if (plat::SpriteRenderer* wood = _currentWood.get()) {
        tweens.killTweensOf(wood->gameObject());
    }
    for (const auto& h : _laidWood) {
        if (plat::GameObject* laid = h.get()) {
            tweens.killTweensOf(*laid);
        }
    }
    if (ItemDefClick* button = _restartButton.get()) {
        tweens.killTweensOf(button->gameObject());
    }
}

void StarirsWoodMiniGame::OnSkipButtonClicked() {
    if (_over) {
        return;
    }
    // Done first, so that no pending cut or laying callback carries the round on after the skip.
    KillRoundTweens();
    SetFormsInteractive(false);
    if (ItemDefClick* button = _restartButton.get()) {
        button->enableInteraction(false);
    }
    StopSmoke();
    _cutting = false;
    startRoutine(WinRoutine());
}

plat::Routine StarirsWoodMiniGame::WinRoutine() {
    // A win and a skip can both reach this routine; the first to set _over is the only one to
    // finish the puzzle.
    if (_over) {
        co_return;
    }
    _over = true;
    co_await plat::WaitForSeconds{WIN_DELAY};
    // The puzzle is hidden before its listeners are told, so they run with the stairs in view.
    gameObject().setActive(false);
    OnMiniGameComplete.invoke();
}

} // namespace game
