#pragma once

#include "locations/part3/battle/BattleData.h"
#include "locations/part3/battle/BattleRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/IGameplayListener.h"
#include "playroom/common/IGameplayProvider.h"

#include <memory>
#include <string>

namespace game {

class BattleUI;
class PlayerSheriff;
class PlayerWaldo;

// The fist fight as a hosted game: bouts until Waldo is beaten or the fight is skipped, then the
// interface slides away and the host is told once.
class BattleGame : public plat::Component, public PlayRoom::IGameplayProvider {
public:
    static constexpr float MUSIC_FADE = 1.0f;

    plat::Handle<PlayerSheriff> sheriff;
    plat::Handle<PlayerWaldo> waldo;
    BattleData data;
    plat::Handle<BattleUI> battleUI;
    plat::Handle<plat::AudioSource> bgMusicSource;
    bool isInit = false;

    void StartGame(PlayRoom::IGameplayListener& gameplayListener,
                   PlayRoom::GameFinishedCallback OnGameFinished) override;
    // Not supported: a new bout comes from the restart screen.
    void RestartGame() override;
    PlayRoom::MiniGameType GetGameType() override { return PlayRoom::MiniGameType::Battle; }
    void StopGame() {}
    std::string GetGameName() const { return "MortalCombat"; }

    const BattleRules* rules() const { return _rules.get(); }
    bool isGameOver() const { return _gameOver; }

private:
    void setUp();
    void newBout();
    void sheriffLost();
    void waldoLost();
    void skip();
    void GameOver();
    void stopMusic(bool fade, std::function<void()> then);

    std::shared_ptr<BattleRules> _rules;
    plat::Handle<PlayRoom::IGameplayListener> _gameplayListener;
    bool _gameOver = false;
};

} // namespace game
