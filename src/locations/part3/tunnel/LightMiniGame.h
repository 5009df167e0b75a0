#pragma once

#include "locations/part3/tunnel/MiniGameElement.h"
#include "locations/part3/tunnel/TunnelLightRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/GameRun.h"
#include "playroom/common/IGameplayProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class MiniGameUI;

// The tunnel's light puzzle, hosted by the tunnel's goal: the player turns the chain's pieces until
// the light runs from the first to the top crystal, which flickers on and lights the fire. The
// board is TunnelLightRules; this drives it from the pieces' clicks and the overlay's skip. The end
// show starts once per run: the rules report one winning move, and the skip is taken off the
// overlay and hidden as it starts.
class LightMiniGame : public plat::Component, public PlayRoom::IGameplayProvider {
public:
    static constexpr const char* FIRE_ANIMATION = "animation";
    static constexpr int FLICKERS = 8;
    static constexpr float FLICKER_MIN = 0.08f;
    static constexpr float FLICKER_MAX = 0.15f;
    static constexpr float AFTER_FIRE = 0.7f;

    std::vector<plat::Handle<MiniGameElement>> items; // in the order the light travels
    plat::Handle<plat::SpriteRenderer> topCrystal;
    plat::Handle<plat::SpriteRenderer> topCrystalPassive;
    plat::Handle<MiniGameUI> miniGameUI;
    plat::Handle<plat::SkeletonAnimation> fireAnim;
    plat::Handle<plat::GameObject> fireAnimPlaceholder;
    plat::AudioClipRef shortCircuitSound;

    void StartGame(PlayRoom::IGameplayListener& gameplayListener,
                   PlayRoom::GameFinishedCallback OnGameFinished) override;
    // A run happens once per visit: nothing restarts it.
    void RestartGame() override;
    PlayRoom::MiniGameType GetGameType() override { return PlayRoom::MiniGameType::FloppyBall; }
    void StopGame() {}
    std::string GetGameName() const { return "Light name"; }

    // Starts from given states (a replay or a test); false when the board refuses them.
    bool StartAt(PlayRoom::IGameplayListener& gameplayListener, const std::vector<ElementState>& states);

    const TunnelLightRules* rules() const { return _rules.get(); }
    int gameState() const { return _rules ? _rules->gameState() : 0; }
    int WIN_STATE_MASK() const { return _rules ? _rules->winStateMask() : 0; }
    int endShowsStarted() const { return _endShows; }

    void UpdateState();
    void OnItemClicked(MiniGameElement& item);
    void OnSkipClicked();
    plat::Routine GameOverActions();

private:
    bool begin(PlayRoom::IGameplayListener& listener);
    bool ready(bool started);
    void apply(const TunnelLightRules::Move& move);
    void dropSkip();

    std::unique_ptr<TunnelLightRules> _rules;
    PlayRoom::GameRun _run;
    plat::ListenerToken _skipToken = 0;
    bool _itemsSubscribed = false;
    int _endShows = 0;
};

} // namespace game
