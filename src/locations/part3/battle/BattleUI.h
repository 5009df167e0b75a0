#pragma once

#include "locations/part3/battle/BattleData.h"
#include "platform/locale/LocalizedString.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>

namespace plat {
class TextMesh;
}

namespace game {

class BattleRules;
class HitButtonForBattle;
class MiniGameUI;
class PlayerSheriff;

// The fight's interface: the punch and block buttons with their refills, the shake and red flash
// of a blow on the sheriff, the restart screen after a loss (with the overlay's skip from the
// second loss on) and the panels that slide away at the end.
class BattleUI : public plat::Component {
public:
    static constexpr float HIDE_SHIFT = 5.0f;
    static constexpr float HIDE_TIME = 0.7f;
    static constexpr float SHAKE_TIME = 0.8f;
    static constexpr float RED_ALPHA = 0.4f;
    static constexpr float RED_FADE = 0.65f;

    plat::Handle<plat::GameObject> locBg;
    plat::Handle<plat::GameObject> topPanel;
    plat::Handle<plat::GameObject> bottomPanel;
    plat::Handle<plat::SpriteRenderer> sheriffRedScreen;
    plat::Handle<PlayerSheriff> sheriff;
    plat::Handle<HitButtonForBattle> punchButton;
    plat::Handle<HitButtonForBattle> blockButton;
    plat::Handle<MiniGameUI> miniGameUI;
    plat::Handle<plat::GameObject> restartGameScreen;
    // Written as the screen shows, in the language of the moment.
    plat::Handle<plat::TextMesh> restartNote;
    plat::LocalizedString restartText;
    plat::Action<> OnRestartGameClicked;
    plat::Action<> OnSkipGameClicked;
    bool isFirstTimeLose = true;

    void Init(const BattleData& data, std::shared_ptr<BattleRules> rules);

    // Bound in the scene.
    void OnPunchClicked();
    void OnBlockClicked();
    void RestartClicked();
    // The overlay's skip.
    void SkipClicked();

    void OnSheriffGetsPunch(bool isBlocked);
    void SheriffLost();
    // Both buttons off for good (the fight is decided).
    void LockButtons();
    // The overlay goes, so its skip cannot be spent on a fight that is over.
    void HideOverlay();
    void HideRestartScreen();
    void HideUI(std::function<void()> done);

private:
    void showButtons(bool shown);

    BattleData _data;
    std::shared_ptr<BattleRules> _rules;
    bool _isInit = false;
};

} // namespace game
