/*
 * Runs a fight from its first start to the report to the host. StartGame wires the fighters, the
 * interface and the shared rules once, and a bout then begins in newBout, which the restart button
 * also reaches. When Waldo loses, GameOver waits for his death animation, while a skip goes there
 * directly. From there the interface hides, the music fades out and the listener is told, in that
 * order.
 */
#include "locations/part3/battle/BattleGame.h"

#include "core/sound/SoundManager.h"
#include "locations/part3/battle/BattleUI.h"
#include "locations/part3/battle/PlayerSheriff.h"
#include "locations/part3/battle/PlayerWaldo.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/common/NotImplemented.h"

namespace game {

namespace {

// A call on a component of the fight while it lives.
template <class T, class F>
auto guarded(plat::Handle<T> self, F f) {
    // The handle is copied into the callback, so an event that comes after the component is gone
    // is dropped.
    return [self, f](auto&&... args) {
        if (T* t = self.get()) {
            (t->*f)(std::forward<decltype(args)>(args)...);
        }
    };
}

// The source's volume to `to` over the music's fade; bound to the source's object.
plat::TweenRef fadeVolume(plat::AudioSource& music, float to) {
    plat::Handle<plat::AudioSource> m(&music);
    return music.engine().tweens().to<float>(
        music.gameObject(), [m] { return m ? m->volume() : 0.0f; },
        [m](const float& v) {
            if (m) {
                m->setVolume(v);
            }
        },
        to, BattleGame::MUSIC_FADE);
}

} // namespace

// Runs once, since a second run would add each callback again and one event would then be handled
// twice. Both fighters and the interface get the same rules object, so they agree on health and
// timing.
void BattleGame::setUp() {
    isInit = true;
    if (!bgMusicSource) {
        bgMusicSource = gameObject().getComponent<plat::AudioSource>();
    }
    _rules = std::make_shared<BattleRules>(data.rules());
    PlayerSheriff* s = sheriff.get();
    PlayerWaldo* w = waldo.get();
    if (s) {
        s->Init(w, data, _rules, BattleRules::Fighter::Sheriff);
    }
    if (w) {
        w->Init(s, data, _rules, BattleRules::Fighter::Waldo);
    }
    plat::Handle<BattleGame> self(this);
    if (s) {
        s->OnLostTheBattle.add(guarded(self, &BattleGame::sheriffLost));
    }
    if (w) {
        w->OnLostTheBattle.add(guarded(self, &BattleGame::waldoLost));
        w->OnDeadAnimFinished.add(guarded(self, &BattleGame::GameOver));
    }
    if (BattleUI* ui = battleUI.get()) {
        ui->OnRestartGameClicked.add(guarded(self, &BattleGame::newBout));
        ui->OnSkipGameClicked.add(guarded(self, &BattleGame::skip));
        ui->Init(data, _rules);
    }
}

void BattleGame::StartGame(PlayRoom::IGameplayListener& gameplayListener, PlayRoom::GameFinishedCallback) {
    if (!isInit) {
        setUp();
    }
    _gameplayListener = &gameplayListener;
    newBout();
}

void BattleGame::RestartGame() {
    PlayRoom::NotImplemented("BattleGame", "RestartGame");
}

void BattleGame::newBout() {
    // The rules decide first, so a start during a running bout leaves fighters and music
    // untouched.
    if (!_rules || !_rules->newBout(engine().time().time())) {
        return;
    }
    if (PlayerSheriff* s = sheriff.get()) {
        s->ResetState();
    }
    if (PlayerWaldo* w = waldo.get()) {
        w->ResetState();
        w->StartPlaying();
    }
    SoundManager::PlaySound(data.battleStart, 1.0f);
    if (plat::AudioSource* music = bgMusicSource.get()) {
        // An older fade would go on writing the volume, so it ends before the volume is set to 0
        // and the new fade takes it to 1.
        engine().tweens().killTweensOf(music->gameObject());
        music->setVolume(0.0f);
        SoundManager::shared().PlaySound(music, data.battleBgSound, true, 0.0f);
        fadeVolume(*music, 1.0f);
    }
}

void BattleGame::sheriffLost() {
    if (BattleUI* ui = battleUI.get()) {
        ui->SheriffLost();
    }
    if (PlayerWaldo* w = waldo.get()) {
        w->StopPlaying();
    }
    stopMusic(false, {});
}

// Only the interface and Waldo's play stop here; the music runs on until GameOver, which follows
// when his death animation ends.
void BattleGame::waldoLost() {
    if (BattleUI* ui = battleUI.get()) {
        ui->LockButtons();
        ui->HideOverlay();
    }
    if (PlayerWaldo* w = waldo.get()) {
        w->StopPlaying();
    }
}

void BattleGame::skip() {
    if (!_rules || !_rules->skip()) {
        plat::Log::line("LOC__ the fight is already decided; the skip is ignored");
        return;
    }
    if (BattleUI* ui = battleUI.get()) {
        ui->LockButtons();
        ui->HideOverlay();
    }
    if (PlayerWaldo* w = waldo.get()) {
        w->StopPlaying();
    }
    GameOver();
}

void BattleGame::GameOver() {
    // True once for a decided fight, so a skip and a finished animation can't both report to the
    // host.
    if (!_rules || !_rules->takeGameOver()) {
        return;
    }
    _gameOver = true;
    plat::Handle<BattleGame> self(this);
    auto finish = [self] {
        // Hiding the interface and fading the music both take time, so the handle is tested again
        // after each.
        if (!self) {
            return;
        }
        self->stopMusic(true, [self] {
            if (!self) {
                return;
            }
            SoundManager::PlaySound(self->data.battleWin, 1.0f);
            if (PlayRoom::IGameplayListener* listener = self->_gameplayListener.get()) {
                listener->OnGameFinished();
            }
        });
    };
    if (BattleUI* ui = battleUI.get()) {
        ui->HideUI(finish);
    } else {
        finish();
    }
}

// The callback runs in either case: at once when there is no music or no fade, otherwise when the
// fade to 0 has ended and the source is stopped.
void BattleGame::stopMusic(bool fade, std::function<void()> then) {
    plat::AudioSource* music = bgMusicSource.get();
    if (!music || !fade) {
        if (music) {
            engine().tweens().killTweensOf(music->gameObject());
            music->stop();
        }
        if (then) {
            then();
        }
        return;
    }
    engine().tweens().killTweensOf(music->gameObject());
    plat::Handle<plat::AudioSource> m(music);
    fadeVolume(*music, 0.0f).onComplete([m, then = std::move(then)] {
        if (m) {
            m->stop();
        }
        if (then) {
            then();
        }
    });
}

} // namespace game
