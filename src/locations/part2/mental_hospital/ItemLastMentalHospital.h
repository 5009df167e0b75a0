#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace plat {
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ClickCatcher;
class DominoGame;
class NarrativeCloud;

// Velmira: once everything is found she and the sheriff talk, she invites him to dominoes, and the
// board waits until he has beaten her; then they talk again and the visit ends with the clue.
class ItemLastMentalHospital : public ItemLastElementToFind {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICKED = "click";
    static constexpr const char* OPEN_GAME = "wanna_play";
    static constexpr const char* WAITING = "waiting";
    static constexpr const char* AFTER_GAME = "angry";
    static constexpr float DIALOG_DELAY = 0.5f;

    plat::Handle<DominoGame> game;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<ClickCatcher> gameClicker;
    plat::Handle<ClickCatcher> velmiraClicker;
    plat::AudioClipRef squeakyWheelsSound;
    plat::AudioClipRef woodHitSound;
    plat::Handle<NarrativeCloud> lirriCloud;

    void Initialize(Location* loc) override;
    void activate() override;
    // Bound in the scene.
    void velmiraClicked();
    void gameClicked();

private:
    void animEnded(const plat::TrackEntry& entry);
    void gameClosed(bool sheriffWins);
    plat::Routine showDialogBeforeGame(std::function<void()> onCompleted);
    plat::Routine showDialogAfterGame(std::function<void()> onCompleted);
    plat::Routine dialog(bool afterGame, std::function<void()> onCompleted);
    void enable(const plat::Handle<ClickCatcher>& clicker, bool on);

    ClipReactions clips_;
    plat::ListenerToken closedToken_ = 0;
    bool subscribed_ = false;
    bool invited_ = false;
};

} // namespace game
