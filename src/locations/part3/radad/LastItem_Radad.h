#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "playroom/common/LocationGameplayListener.h"

#include <glm/glm.hpp>
#include <vector>

namespace game {

class INarrativeCloud;
class MiniGameUI;

namespace PlayRoom {
class RunnerGame;
}

// Radad's dream: the bubble over the sleeping boy starts the runner; past the house he runs in,
// the flag goes up and he wakes to talk with the sheriff. A skip wakes him at once. The dream
// ends once, by the win or by a skip.
class LastItem_Radad : public ItemLastElementToFind, public PlayRoom::LocationGameplayListener {
public:
    static constexpr const char* SLEEP_IDLE = "radad_sleep";
    static constexpr const char* WAKE_UP_IDLE = "radad_wake_up";
    static constexpr float HOUSE_AFTER_LAST = 2.0f;
    static constexpr float RUN_IN_SPEED = 1.3f;
    static constexpr float FLAG_DELAY = 0.3f;
    static constexpr float FLAG_RAISE = 1.0f;
    static constexpr float FLAG_OVERSHOOT = 1.2f;
    static constexpr float WAKE_PAUSE = 0.3f;

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<PlayRoom::RunnerGame> runnerGame;
    plat::Handle<MiniGameUI> miniGameUI;
    plat::Handle<plat::GameObject> housePos;
    plat::Handle<plat::GameObject> houseInsidePos;
    plat::Handle<plat::GameObject> dreamBubble;
    plat::Handle<INarrativeCloud> radadCloud;
    plat::Handle<plat::GameObject> flag;
    glm::vec2 flagTargetPos{0.0f}; // local
    plat::AudioClipRef wakeUpSound;
    // The location's own view: the dream is drawn in the same world, so the view is put away
    // while it shows.
    std::vector<plat::Handle<plat::GameObject>> _locationView;

    bool isDreaming() const { return _dreaming; }
    bool isDreamOver() const { return _dreamOver; }

    void Initialize(Location* loc) override;
    void activate() override;
    // Bound to the dream bubble.
    void OnDreamBubbleClicked();
    void OnSkipSlicked();

    void OnGameFinished() override;
    virtual void OnGameStarted() {}
    virtual void OnShouldSaveData() {}

    plat::Routine StartFinalActions();
    plat::Routine FinishGameAndWakeupRadad();
    plat::Routine SheriffTalksToRadad();

protected:
    std::string ListenerName() const override { return "LastItem_Radad"; }

private:
    // The dream ends here once; false when it already has.
    bool endDream();
    void showLocationView(bool show);

    plat::Handle<plat::GameObject> radadTr;
    std::vector<plat::Handle<plat::GameObject>> _putAway;
    bool _skipSubscribed = false;
    bool _dreaming = false;
    bool _dreamOver = false;
};

} // namespace game
