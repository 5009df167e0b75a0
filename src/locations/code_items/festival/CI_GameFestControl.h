#pragma once

#include "core/util/EventSubscription.h"
#include "locations/code_items/festival/CI_LevelDescriptorFest.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace game {

class CI_Collectable;
class CI_GameFest;
class CI_SnakeTile;
class ClickCatcher;
class ItemClickPlayAnim;
class ItemDefDrag_2;
class ItemInter;
class MiniGameUI;

// The festival code-item scene's chain: the squirrel shaken by a double click drops its coin; the
// coin in the game booth's slot opens the two-level snake puzzle under its overlay; the first board
// solved (or skipped) slides away for the second, the second solved shows half a ticket, and the
// ticket leads to the code item.
class CI_GameFestControl : public plat::Component {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* IDLE_COIN = "idle_1";
    static constexpr const char* IDLE_NO_COIN = "idle_2";
    static constexpr const char* SHAKE = "shake";
    static constexpr int LEVEL_1_ID = 111;
    static constexpr int LEVEL_2_ID = 222;
    static constexpr float COIN_SOUND_SHARE = 0.65f; // of the coin's fall
    static constexpr float OUT_OF_SCREEN_MARGIN = 0.5f;
    static constexpr float SWAP_CLOSE_DURATION = 0.8f;
    static constexpr float SWAP_AWAY_DURATION = 1.3f;
    static constexpr float SWAP_IN_DURATION = 1.5f;

    plat::Handle<plat::GameObject> snakeGameParent;
    plat::Handle<CI_GameFest> game1;
    plat::Handle<CI_GameFest> game2;
    plat::Handle<CI_SnakeTile> tileSample;
    plat::Handle<ItemClickPlayAnim> wizzard;
    plat::Handle<ClickCatcher> ticketHalf;
    plat::Handle<MiniGameUI> miniUI;
    plat::Handle<plat::SkeletonAnimation> squirrelAnim;
    plat::Handle<plat::SkeletonAnimation> coinAnim;
    plat::Handle<ItemDefDrag_2> coin;
    plat::Handle<CI_Collectable> codeItem;
    plat::AudioClipRef snakeMoveClip;
    plat::AudioClipRef gameWinSound;
    plat::AudioClipRef ticketSound;
    plat::AudioClipRef coinSound;
    CI_LevelDescriptorFest::Text level1;
    CI_LevelDescriptorFest::Text level2;

    float outOfScreenPos = 0.0f;
    plat::Handle<CI_GameFest> curGame;
    bool isFirstClickedOnSquirrel = true;

    void onStarted() override;

    void OnSnakeMoved(CI_GameFest* board);
    void onGameLevelCompleted(CI_GameFest* board);
    void squirrelAnimEnded(plat::TrackEntry& entry);
    void squirrelStateOnEvent(plat::TrackEntry& entry, const plat::SkeletonEvent& e);
    void skipClicked();
    void restartClicked();
    plat::Routine CoinsSound(float duration);

    // Bound in the scene.
    void squirrelDoubleClicked();
    void coinPlaced();
    void ticketHalfClicked();
    void codeItemCollected();

private:
    void initBoard(CI_GameFest& board, int id, const CI_LevelDescriptorFest::Text& level);
    // The overlay's skip and restart, off while a board completes and until the next is in play.
    void enableOverlayButtons(bool on);
    void coinFallEnded(plat::TrackEntry& entry);
    void boardArrived();

    plat::Handle<plat::AudioSource> _audio;
    plat::Handle<ItemInter> squirrelInter;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> squirrelDone_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&, const plat::SkeletonEvent&> squirrelEvent_;
    EventSubscription<plat::SkeletonAnimation, plat::TrackEntry&> coinDone_;
};

} // namespace game
