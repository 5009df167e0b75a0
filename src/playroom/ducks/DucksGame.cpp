/*
 * Plays the shooting gallery for the play-room host. A shot comes in from the gun, is tested
 * against the ducks the controller reports as shootable, is priced by _run and goes out through
 * _game. A reached target starts LevelPassedRoutine, which moves to the next level and ends in
 * RestartGame; the timer running out, or passing the last level, ends in GameOver. StartGame has
 * to come first, since it gives _game the listener that Host reads and hooks up the callbacks.
 */
#include "playroom/ducks/DucksGame.h"

#include "core/sound/SoundManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"
#include "playroom/common/DucksInputInfo.h"
#include "playroom/common/GunshotInputController.h"
#include "playroom/common/IGamePlayListener_Playroom.h"
#include "playroom/ducks/Duck.h"
#include "playroom/ducks/DucksController.h"

#include <algorithm>
#include <fmt/format.h>

namespace game::PlayRoom::Games::DuckGame {

IGamePlayListener_Playroom* DucksGame::Host() const {
    return dynamic_cast<IGamePlayListener_Playroom*>(_game.Listener());
}

void DucksGame::Initialize() {
    _isInitialized = true;
    // The callbacks hold a handle and test it, so one that fires after the game is gone does
    // nothing.
    plat::Handle<DucksGame> self(this);
    if (DucksController* ducks = ducksController.get()) {
        ducks->Initialize();
        ducks->OnDucksShowingAnimationRoundRestarted.add([self] {
            if (self) {
                // The combo and the hit sounds count from the start of a round, so the count goes
                // back to 0 here.
                self->_run.NewRound();
            }
        });
    }
    if (GunshotInputController* gun = inputController.get()) {
        gun->AddOnControlTriggered({this}, [self](const InputData::IInputInfo* info) {
            if (self) {
                self->OnOnControlTriggered(info);
            }
        });
    }
    if (IGamePlayListener_Playroom* host = Host()) {
        host->OnHighScoreChangedAddListener([self] {
            if (self) {
                self->Flash(self->_bestScore.get());
            }
        });
    }
}

void DucksGame::StartGame(IGameplayListener& gameplayListener, GameFinishedCallback OnGameFinished) {
    _game.Begin(gameplayListener);
    _onGameFinished = std::move(OnGameFinished);
    // Host reads the listener that Begin has just been given, so it cannot be asked earlier.
    IGamePlayListener_Playroom* host = Host();
    if (!host) {
        plat::Log::error("DucksGame", "the ducks game runs only on the play-room TV");
        return;
    }
    // Initialize adds listeners; run again on a second start, it would make one shot count twice.
    if (!_isInitialized) {
        Initialize();
    }
    _run.FirstLevel();
    UpdateScoreUI();
    StartGameInner();
    StartTimer();
    if (plat::GameObject* screen = _levelUI.get()) {
        plat::Handle<DucksGame> self(this);
        host->OverrideGameScoreScreen(*screen, [self] {
            if (!self) {
                return;
            }
            if (plat::TextMesh* best = self->_bestScore.get(); best && self->Host()) {
                best->setText(fmt::format("Best Score: {}", self->Host()->GetHighScore()));
            }
            self->UpdateScoreUI();
        });
    }
}

void DucksGame::StartGameInner() {
    _levelPassing = false;
    gameObject().setActive(true);
    if (DucksController* ducks = ducksController.get()) {
        ducks->StartShow();
    }
    if (plat::GameObject* screen = _levelUI.get()) {
        screen->setActive(true);
    }
    if (GunshotInputController* gun = inputController.get()) {
        gun->show();
        gun->EnableInput(true);
    }
    SetGunShown(true);
    _run.NewRound();
}

// Serves both as the host's restart and as the last step of LevelPassedRoutine. The level index is
// left alone, so NextLevel must run before this call for the new level's duration and target to
// apply.
void DucksGame::RestartGame() {
    _game.Restart();
    _levelPassing = false;
    _run.NewRound();
    if (GunshotInputController* gun = inputController.get()) {
        gun->EnableInput(true);
    }
    SetGunShown(true);
    if (plat::GameObject* screen = _levelUI.get()) {
        screen->setActive(true);
    }
    if (DucksController* ducks = ducksController.get()) {
        ducks->StartShow();
    }
    UpdateScoreUI();
    StartTimer();
}

void DucksGame::SetGunShown(bool shown) {
    if (GunshotInputController* gun = inputController.get()) {
        gun->gameObject().setActive(shown);
    }
}

void DucksGame::KillTimer() {
    if (_timerTween.isActive()) {
        _timerTween.kill();
    }
    _timerTween = {};
}

void DucksGame::WriteTimer() {
    if (plat::TextMesh* t = _timerText.get()) {
        // The cast drops the fraction, so 59.7 seconds left reads 59.
        t->setText(fmt::format("Time: {} ", static_cast<int>(_secondsLeft)));
    }
}

// A linear tween takes _secondsLeft from the level's duration to 0 in that same number of seconds,
// so the value is the time left: 10 s into a 40 s level it is 30. It has to be set before the
// tween is made, whose getter reads it as the start. The old timer is killed first, or two tweens
// would write the same field.
void DucksGame::StartTimer() {
    KillTimer();
    const float duration = static_cast<float>(_run.CurrentLevel().LevelDuration);
    _secondsLeft = duration;
    WriteTimer();
    plat::Handle<DucksGame> self(this);
    _timerTween = engine()
                      .tweens()
                      .to<float>(
                          *this, [self] { return self ? self->_secondsLeft : 0.0f; },
                          [self](const float& v) {
                              if (self) {
                                  self->_secondsLeft = v;
                              }
                          },
                          0.0f, duration)
                      .setEase(plat::Ease::Linear)
                      .onUpdate([self] {
                          if (self) {
                              self->WriteTimer();
                          }
                      })
                      .onComplete([self] {
                          if (!self) {
                              return;
                          }
                          SoundManager::PlaySound(self->_looseSound, 1.0f);
                          self->GameOver();
                      });
}

void DucksGame::OnOnControlTriggered(const InputData::IInputInfo* info) {
    const auto* shot = dynamic_cast<const InputData::DucksInputInfo*>(info);
    const plat::GameObject* aim = shot ? shot->currentAimPosition.get() : nullptr;
    if (!aim || _game.IsFinished()) {
        return;
    }
    std::vector<Duck*> hit;
    if (DucksController* ducks = ducksController.get()) {
        for (Duck* d : ducks->GetShootableDucks()) {
            if (d->IsUnderAttack(*aim)) {
                hit.push_back(d);
            }
        }
    }
    // The deltas come hits first. With two ducks already hit this round, one more gives 10 and 20:
    // the loop over the hits sends the 10, the last loop the 20. A miss has no hits, so its one
    // delta falls to the last loop as well.
    const DucksRun::Shot result = _run.Fire(static_cast<int>(hit.size()), _game.Score());
    for (std::size_t i = 0; i < hit.size(); ++i) {
        hit[i]->Shot();
        _game.SendScore(result.scoreDeltas[i], MiniGameType::Ducks);
        if (!_duckHitSound.empty()) {
            // A hit index beyond the list repeats the last clip; the test for an empty list keeps
            // size() - 1 from wrapping around.
            const auto index = std::min<std::size_t>(static_cast<std::size_t>(result.hitSoundIndices[i]),
                                                     _duckHitSound.size() - 1);
            SoundManager::PlaySound(_duckHitSound[index], 1.0f);
        }
    }
    if (result.missed) {
        SoundManager::PlaySound(_missSound, MISS_VOLUME);
    }
    for (std::size_t i = hit.size(); i < result.scoreDeltas.size(); ++i) {
        _game.SendScore(result.scoreDeltas[i], MiniGameType::Ducks);
    }
    // _levelPassing stays true until the level starts again, so a shot fired during the wait
    // cannot start a second routine.
    if (!_levelPassing && _run.IsLevelPassed(_game.Score())) {
        _levelPassing = true;
        startRoutine(LevelPassedRoutine());
    }
}

plat::Routine DucksGame::LevelPassedRoutine() {
    // Stopped first, so that the time cannot run out during the level-up wait.
    KillTimer();
    if (DucksController* ducks = ducksController.get()) {
        ducks->StopShow();
    }
    _run.NewRound();
    // Asked before NextLevel, or passing level 9 of 10 would already look like passing the last.
    if (_run.IsLastLevel()) {
        SoundManager::PlaySound(_winSound, 1.0f);
        GameOver();
        co_return;
    }
    SoundManager::PlaySound(_levelUpSound, 1.0f);
    _run.NextLevel();
    UpdateScoreUI();
    Flash(_currentAndTargetScoreText.get());
    if (plat::TextMesh* level = _levelText.get()) {
        engine().tweens().punchScale(level->gameObject(), {LEVEL_PUNCH, LEVEL_PUNCH, 0.0f}, LEVEL_PUNCH_DUR, 10, 1.0f);
    }
    co_await plat::WaitForSeconds{LEVEL_UP_WAIT};
    RestartGame();
}

void DucksGame::GameOver() {
    KillTimer();
    if (DucksController* ducks = ducksController.get()) {
        ducks->StopShow();
    }
    if (GunshotInputController* gun = inputController.get()) {
        gun->EnableInput(false);
    }
    SetGunShown(false);
    if (plat::GameObject* screen = _levelUI.get()) {
        screen->setActive(false);
    }
    if (!_game.Finish()) {
        return;
    }
    // Takes back the whole score: a run of 340 sends -340.
    _game.SendScore(-_game.Score(), MiniGameType::Ducks);
}

// Eight yoyo loops of 0.15 s make four trips there and back in 1.2 s. The even number matters: an
// odd one would leave the text in the flash colour.
void DucksGame::Flash(plat::TextMesh* text) {
    if (!text) {
        return;
    }
    engine()
        .tweens()
        .to<plat::Color>(
            *text, [text] { return text->color(); }, [text](const plat::Color& c) { text->setColor(c); },
            _targetScoreChangedColor, FLASH_DUR)
        .setEase(plat::Ease::Linear)
        .setLoops(FLASH_LOOPS, plat::LoopType::Yoyo);
}

void DucksGame::UpdateScoreUI() {
    if (plat::TextMesh* level = _levelText.get()) {
        level->setText(fmt::format("Level: {}/{}", _run.CurrentLevel().LevelNumber + 1, _run.LevelCount()));
    }
    if (plat::TextMesh* score = _currentAndTargetScoreText.get()) {
        score->setText(
            fmt::format("<color=#D488FF>Score:{}/</color>{}", _game.Score(), _run.CurrentLevel().TargetPoints));
    }
}

void DucksGame::StopGame() {
    gameObject().setActive(false);
}

void DucksGame::CloseGame() {
    KillTimer();
    gameObject().setActive(false);
}

void DucksGame::onDestroyed() {
    KillTimer();
}

} // namespace game::PlayRoom::Games::DuckGame
