/*
 * Runs the rounds of the TV jump game: it scrolls the floor, plays the sounds and shows the loss
 * effect, while run_ decides whether a start, loss or win may happen. A joystick touch goes to the
 * player's jump, which asks run_ and calls startGame on the first press. A loss enters through
 * gameOver, whose routine puts floor and figure back after a second. A win, by finish or skip,
 * passes through the player and returns as its OnGameFinished event.
 */
#include "interaction/puzzles/tvjump/MiniGame.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/tvjump/ItemJoyStick.h"
#include "interaction/puzzles/tvjump/MiniPlayer.h"
#include "interaction/puzzles/tvjump/TvJumpSounds.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "services/AnalyticsHelper.h"

namespace game {

void MiniGame::onStarted() {
    plat::Handle<MiniGame> self(this);
    if (MiniPlayer* p = player.get()) {
        p->OnGameFinished.add([self] {
            if (MiniGame* g = self.get()) {
                g->OnGameFinished();
            }
        });
    }
    if (ItemJoyStick* j = joyStick.get()) {
        j->OnJumpToPlayablePos.add([self](bool onTop) {
            if (MiniGame* g = self.get()) {
                g->OnJumpToPlayablePos(onTop);
            }
        });
    }
    sounds = hostSounds();
    if (MiniGameUI* overlay = ui.get()) {
        overlay->onSkipClicked.add([self] {
            if (MiniGame* g = self.get()) {
                g->OnSkipClicked();
            }
        });
        overlay->onRestartClicked.add([self] {
            if (MiniGame* g = self.get()) {
                g->resetGame();
            }
        });
        // Hidden until the joystick reports its arrival in play.
        overlay->gameObject().setActive(false);
    }
}

void MiniGame::onEnabled() {
    ItemJoyStick* j = joyStick.get();
    if (!j) {
        return;
    }
    plat::Handle<MiniGame> self(this);
    touchedToken_ = j->OnTouched.add([self] {
        if (MiniGame* g = self.get()) {
            g->OnJoystickTouched();
        }
    });
    // The token belongs to this joystick, so it is remembered apart from the public joyStick
    // handle, which may point elsewhere by the time onDisabled removes the listener.
    touchedSource_ = j;
}

void MiniGame::onDisabled() {
    if (ItemJoyStick* j = touchedSource_.get()) {
        j->OnTouched.remove(touchedToken_);
    }
    touchedSource_.reset();
}

TvJumpSounds* MiniGame::hostSounds() {
    ItemJoyStick* j = joyStick.get();
    Location* loc = j ? j->location() : nullptr;
    return loc ? loc->GetLocationSounds<TvJumpSounds>() : nullptr;
}

// Takes a pointer to member, so a caller can name a sound before the sound set itself has been
// found.
void MiniGame::play(SoundLocation TvJumpSounds::*sound) {
    if (!sounds) {
        sounds = hostSounds(); // the host may bind its items after this started
    }
    if (sounds) {
        SoundManager::shared().playLocationSound(sounds->*sound, 0.0f);
    }
}

void MiniGame::startGame() {
    if (plat::GameObject* f = floor.get()) {
        // Speed-based, so the third argument is units per second, not a duration: at the default
        // 4, a floor 40 units from endPos arrives in 10 seconds.
        floorTween_ =
            engine().tweens().moveLocalX(*f, endPos, speed).setSpeedBased().setEase(plat::Ease::Linear);
    }
    play(&TvJumpSounds::miniGameStart);
    AnalyticsHelper::logMiniGameStarted();
}

void MiniGame::OnGameFinished() {
    // A skip can win during the loss effect; left running, its routine would later move the floor
    // back to startPos.
    stopRound();
    play(&TvJumpSounds::miniGameWin);
    AnalyticsHelper::logMiniGameFinished();
    if (plat::GameObject* f = floor.get()) {
        // After a skip the floor may be anywhere on its way, so it is set to where a full run
        // ends.
        glm::vec3 p = f->transform().localPosition();
        p.x = endPos;
        f->transform().setLocalPosition(p);
    }
}

void MiniGame::stopRound() {
    floorTween_.kill();
    fadeTween_.kill();
    if (effect_) {
        stopRoutine(effect_);
    }
    effect_ = {};
    // A stopped routine never reaches its own hiding of the red screen, so that is done here.
    if (plat::Animator* red = redScreen.get()) {
        red->gameObject().setActive(false);
    }
}

void MiniGame::resetGame() {
    gameOver();
}

// The result tells MiniPlayer whether its touch really caused a loss, and so whether to freeze the
// figure.
bool MiniGame::gameOver() {
    if (!run_.lose()) {
        return false;
    }
    effect_ = startRoutine(gameOverEffect());
    return true;
}

plat::Routine MiniGame::gameOverEffect() {
    if (plat::Animator* red = redScreen.get()) {
        red->gameObject().setActive(true);
        red->play(RED_ANIM);
    }
    // Only halts the floor; it goes back after the wait, so the loss is seen where it happened.
    floorTween_.kill();
    MiniPlayer* p = player.get();
    plat::SpriteRenderer* figure = p ? p->sr.get() : nullptr;
    if (figure) {
        fadeTween_ = engine().tweens().to<plat::Color>(
            *figure, [figure] { return figure->color(); },
            [figure](const plat::Color& c) { figure->setColor(c); }, LOST_COLOR, GAME_OVER_SECONDS);
    }
    play(&TvJumpSounds::miniGameLose);

    co_await plat::WaitForSeconds{GAME_OVER_SECONDS};

    fadeTween_.kill();
    if (plat::Animator* red = redScreen.get()) {
        red->gameObject().setActive(false);
    }
    if (plat::GameObject* f = floor.get()) {
        const glm::vec3 at = f->transform().localPosition();
        f->transform().setLocalPosition({startPos, at.y, 0.0f});
    }
    // Looked up again, because the player may have gone during the wait.
    if (MiniPlayer* pl = player.get()) {
        if (plat::SpriteRenderer* s = pl->sr.get()) {
            s->setColor(plat::Color::white());
        }
        pl->transform().setLocalPosition({pl->initPos.x, pl->initPos.y, 0.0f});
    }
    effect_ = {};
    // Comes last: until then run_ ignores presses, so no new run can start before floor and figure
    // are back.
    run_.gameOverDone();
}

void MiniGame::OnSkipClicked() {
    // Goes through the player so that run_.finish() can turn away a skip after the win.
    if (MiniPlayer* p = player.get()) {
        p->finishGame();
    }
}

void MiniGame::OnJumpToPlayablePos(bool isOnTop) {
    if (MiniGameUI* overlay = ui.get()) {
        overlay->gameObject().setActive(isOnTop);
    }
}

void MiniGame::OnJoystickTouched() {
    if (MiniPlayer* p = player.get()) {
        p->jump();
    }
}

} // namespace game
