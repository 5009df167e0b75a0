/*
 * Hosts the colour Tetris and its boxes: clearing tiles lights the boxes of their colours, and all
 * boxes lit means a win. OpenTetris() runs the start screen and then the game, and the board
 * reports cleared tiles through a callback that leads to OnTilesDestroyed(). A full set of lit
 * boxes and the skip button both go through startWin() and end in ProcessWinAction(), where the
 * game closes, the boxes fly to the target and the findable becomes clickable. _rules is the
 * shared record of lit boxes and of the win.
 */
#include "locations/new_year/living_room/TetrisController.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/new_year/living_room/TetrisStartScreen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/tetris/TetrisBoard.h"
#include "playroom/tetris/TetrisGame.h"

#include <stdexcept>

namespace game {

namespace {

// The board runs this on the game; the host may be gone by then.
plat::Routine forwardRemoval(plat::Handle<TetrisController> host, TetrisAreas areas) {
    // areas is taken by value, so the copy lives in this routine's frame and the reference passed
    // on stays valid while OnTilesDestroyed() waits.
    if (TetrisController* c = host.get()) {
        co_await c->OnTilesDestroyed(areas);
    }
}

} // namespace

void TetrisController::onStarted() {
    if (plat::SpriteRenderer* red = boxRed.get()) {
        // Read before any box is lit; OnGameFinished() puts this one material back on the boxes.
        defaultMaterial = red->material();
    }
    plat::Handle<TetrisController> self(this);
    if (TetrisBoard* board = tetrisBoard.get()) {
        board->OnTilesDestroyed = [self](const TetrisAreas& areas) { return forwardRemoval(self, areas); };
    }
    boxes = {{TetrisTileType::red, boxRed},
             {TetrisTileType::green, boxGreen},
             {TetrisTileType::blue, boxBlue},
             {TetrisTileType::purple, boxPurple}};
    showBoxes(false);
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->onSkipClicked.add([self] {
            if (self) {
                self->OnGameSkip();
            }
        });
    }
    // An activated clue or the location's start closes the game if it is shown; an inactive game
    // is left alone.
    auto closeWhenOpen = [self] {
        if (self && self->isGameShown()) {
            self->CloseGame();
        }
    };
    if (Location* l = loc.get()) {
        l->OnClueActivated.add([closeWhenOpen](Location*) { closeWhenOpen(); });
        l->locStartedCallback.add(closeWhenOpen);
    }
    if (TetrisStartScreen* screen = startScreen.get()) {
        if (TetrisGame* game = tetrisGame.get()) {
            screen->Init(game->tetrisData);
        }
    }
}

bool TetrisController::isGameShown() const {
    const TetrisGame* game = tetrisGame.get();
    return game && game->gameObject().activeSelf();
}

plat::SpriteRenderer* TetrisController::boxOf(TetrisTileType colour) const {
    auto it = boxes.find(colour);
    return it == boxes.end() ? nullptr : it->second.get();
}

void TetrisController::showBoxes(bool shown) {
    for (TetrisTileType colour : _rules.boxes()) {
        if (plat::SpriteRenderer* box = boxOf(colour)) {
            box->gameObject().setActive(shown);
        }
    }
}

void TetrisController::OpenTetris() {
    if (_rules.isWon()) {
        return;
    }
    // Drops an earlier run still waiting at the start screen, so that two of them don't both start
    // the game.
    stopRoutine(_opening);
    _opening = startRoutine(Opening());
}

plat::Routine TetrisController::Opening() {
    if (TetrisGame* game = tetrisGame.get()) {
        game->gameObject().setActive(true);
    }
    showBoxes(false);
    if (TetrisStartScreen* screen = startScreen.get()) {
        screen->ShowStartScreen();
        plat::Handle<TetrisStartScreen> ref(screen);
        // Waits until the screen goes inactive or is gone; with no screen at all the game starts
        // right away.
        co_await plat::WaitWhile{[ref] { return ref && ref->gameObject().activeSelf(); }};
    }
    showBoxes(true);
    if (TetrisGame* game = tetrisGame.get()) {
        game->StartGame(*this, {});
    }
}

plat::Routine TetrisController::OnTilesDestroyed(const TetrisAreas& areas) {
    std::vector<TetrisTileType> removed;
    for (const auto& [colour, tiles] : areas) {
        if (!tiles.empty()) {
            removed.push_back(colour);
        }
    }
    for (TetrisTileType colour : _rules.light(removed)) {
        if (plat::SpriteRenderer* box = boxOf(colour)) {
            box->setMaterial(lightMaterialForBox);
            engine().tweens().punchScale(box->gameObject(), {0.1f, 0.1f, 0.1f}, 1.2f, 6, 1.0f);
        }
    }
    if (_rules.allLit() && !_rules.isWon()) {
        // The win runs as a routine of its own; this one waits the same WIN_DELAY, so its caller
        // is held until about when the win begins.
        startWin(true);
        co_await plat::WaitForSeconds{WIN_DELAY};
    }
    co_await plat::NextFrame{};
}

bool TetrisController::startWin(bool delayed) {
    if (!_rules.beginWin()) {
        return false;
    }
    // Nothing may skip a win that is already on its way.
    if (MiniGameUI* ui = miniGameUI.get()) {
        ui->gameObject().setActive(false);
    }
    // A skip at the start screen leaves Opening() waiting, and it would start the game later if it
    // weren't stopped.
    stopRoutine(_opening);
    startRoutine(delayed ? DelayedWin() : ProcessWinAction());
    return true;
}

plat::Routine TetrisController::DelayedWin() {
    co_await plat::WaitForSeconds{WIN_DELAY};
    co_await ProcessWinAction();
}

void TetrisController::OnGameSkip() {
    if (_rules.isWon()) {
        return;
    }
    if (TetrisGame* game = tetrisGame.get()) {
        game->StopGame();
    }
    startWin(false);
}

void TetrisController::CloseGame() {
    // Stopped before the screen closes, since Opening() takes an inactive screen as the sign to
    // start the game.
    stopRoutine(_opening);
    if (TetrisStartScreen* screen = startScreen.get()) {
        if (screen->gameObject().activeSelf()) {
            screen->Close();
        }
    }
    if (TetrisGame* game = tetrisGame.get()) {
        game->StopGame();
        game->gameObject().setActive(false);
    }
}

plat::Routine TetrisController::ProcessWinAction() {
    SoundManager::PlaySound(winSound, 1.0f);
    co_await plat::WaitForSeconds{WIN_SOUND_WAIT};
    if (ItemDefClick* found = tetrisFindable.get()) {
        // Shown now, but its interaction is enabled only after the wait for the boxes at the end.
        found->gameObject().setActive(true);
    }
    if (ClickCatcher* opener = tetrisOpenerClicker.get()) {
        opener->gameObject().setActive(false);
    }
    CloseGame();
    const plat::GameObject* target = boxTarget.get();
    int a = 0;
    for (TetrisTileType colour : _rules.boxes()) {
        plat::SpriteRenderer* box = boxOf(colour);
        if (!box || !target) {
            // A missing box still uses up its slot, so the other boxes' delays stay the same.
            ++a;
            continue;
        }
        plat::GameObject& go = box->gameObject();
        // Under the target's own parent, the target's local scale fits the box as well.
        go.transform().setParent(target->transform().parent(), true);
        const float delay = BOX_STAGGER * static_cast<float>(a);
        auto& tweens = engine().tweens();
        // The 1.2 s punch from lighting the box may still be running and would fight the scale
        // tween below.
        tweens.killTweensOf(go);
        tweens.jump(go, target->transform().position(), 0.5f, 1, BOX_JUMP).setDelay(delay);
        plat::Handle<plat::GameObject> ref(&go);
        tweens.scale(go, target->transform().localScale(), BOX_JUMP).setDelay(delay).onComplete([ref] {
            if (ref) {
                ref->setActive(false);
            }
        });
        ++a;
    }
    CloseGame();
    // With four boxes the last one starts at 3 * BOX_STAGGER and this wait ends at 4 * BOX_STAGGER
    // + 1 s, which leaves that box BOX_STAGGER + 1 s to land.
    co_await plat::WaitForSeconds{BOX_STAGGER * static_cast<float>(_rules.boxes().size()) + 1.0f};
    if (ItemDefClick* found = tetrisFindable.get()) {
        found->enableInteraction(true);
    }
}

void TetrisController::OnGameFinished() {
    _rules.clear();
    // After a win the boxes keep the material they have, so their look doesn't change on the way
    // to the target.
    if (_rules.isWon()) {
        return;
    }
    for (TetrisTileType colour : _rules.boxes()) {
        if (plat::SpriteRenderer* box = boxOf(colour)) {
            box->setMaterial(defaultMaterial);
        }
    }
}

int TetrisController::GetScore() {
    // Colour Tetris never asks its host for a score.
    throw std::logic_error("TetrisController::GetScore is not implemented");
}

int TetrisController::GetHighScore() {
    throw std::logic_error("TetrisController::GetHighScore is not implemented");
}

} // namespace game
