#pragma once

#include "core/hub/IBackClosable.h"
#include "core/util/EventSubscription.h"
#include "data/LocName.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"
#include "services/AdsManager.h"

#include <string>

namespace plat {
class GameObject;
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class ClickCatcher;

// The hint, skip and restart strip over an embedded puzzle. It spends the player's hints and
// skips (the puzzle never does), offers a rewarded ad when none is left, and calls the puzzle back.
//
// A puzzle controller adds its handlers in its onStarted:
//   onHintClicked    show the puzzle's hint (a hint has been paid for, or it is already shown);
//                    a puzzle that adds none has no hint, and its hint button charges nothing
//   onSkipClicked    leave the puzzle solved; runs before the skip count drops
//   onRestartClicked put the puzzle back to its start (free)
//   IsHintUsed       optional: true while the puzzle's hint is on screen, so it is not paid twice
// It may switch skipBtn and restartHint off once its puzzle is solved.
class MiniGameUI : public plat::Component, public IBackClosable {
public:
    plat::Handle<ClickCatcher> skipBtn;
    plat::Handle<ClickCatcher> restartHint;
    plat::Handle<plat::SpriteRenderer> adSignHint; // shown with no hint left
    plat::Handle<plat::SpriteRenderer> adSignSkip;
    plat::Handle<plat::TextMesh> hintCountTxt; // the price "1", shown with a hint left
    std::string miniGameName = "unknown";
    LocName locationName = LocName::PoliceRoom;

    plat::Action<> onHintClicked;
    plat::Action<> onSkipClicked;
    plat::Action<> onRestartClicked;
    plat::Predicate<> IsHintUsed;
    plat::SceneEvent<> onSkipClickedEvent;

    plat::Handle<plat::GameObject> skipOfferPanel;
    plat::Handle<plat::GameObject> topSkipPanelPos;
    plat::Handle<plat::GameObject> bottomSkipPanelPos;
    plat::Handle<plat::TextMesh> valueRewarded;
    plat::Handle<ClickCatcher> rewardedBtn;

    static constexpr float SHOW_OFFER_DUR = 0.5f;
    static constexpr float HIDE_OFFER_DUR = 0.3f;

    // Wired to the strip's buttons.
    void hintClicked();
    void skipClicked();
    void restartClicked();
    void RewardedForSkipClicked();

    void UpdateHintState();
    void UpdateSkipState();
    void UpdateRewardedReadyState();
    void OnRewardedAdLoaded();
    void ShowSkipOfferPanel();
    void HideSkipOfferPanel();

    // IBackClosable: the skip offer while it is up.
    bool IsOpenForBack() const override;
    int BackLayer() const override { return SCENE_OFFER; }
    void CloseForBack() override { HideSkipOfferPanel(); }

    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    EventSubscription<AdsManager> adLoaded_;
};

} // namespace game
