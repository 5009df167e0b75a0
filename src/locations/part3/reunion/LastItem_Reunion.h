#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace game {
class CamFocusData;
class CamFocuser;
class ClickCatcher;
class INarrativeCloud;
} // namespace game

namespace game::Part_3::_13_Reunion {

// The end of the story: the mother comes out of the house, a click on her brings Tolvan running,
// they talk with the sheriff over the final music, a row of portals opens in lightning, the
// sheriff has the last word, and a click on the game-over view ends the location with its clue.
// The scene runs once per visit, whatever is touched while it plays.
class LastItem_Reunion : public ItemLastElementToFind {
public:
    static constexpr const char* MOM_IDLE = "idle";
    static constexpr const char* MOM_WALK = "walking";
    static constexpr const char* MOM_SPEAKING = "idle_look_at_us";
    static constexpr const char* MOM_AND_TOLVAN = "idle_look_at_us2";
    static constexpr const char* PORTAL_OPEN = "open_cyti";
    static constexpr const char* PORTAL_IDLE = "idle_cyti";
    static constexpr const char* LIGHTNING = "animation";
    static constexpr float MOM_WALK_TIME = 2.3f;
    static constexpr float TOLVAN_RUN_TIME = 3.5f;
    static constexpr float TOLVAN_TIME_SCALE = 2.5f;
    static constexpr float MUSIC_VOLUME = 0.5f;
    static constexpr float MUSIC_LOW_VOLUME = 0.2f;
    static constexpr float MUSIC_FADE_TIME = 3.0f;
    static constexpr float BEFORE_GAME_OVER_VIEW = 0.5f;

    std::string TOLVAN_WALK = "animation2";
    plat::Handle<plat::SkeletonAnimation> momAnim;
    plat::Handle<plat::SkeletonAnimation> tolvanAnim;
    plat::Handle<plat::GameObject> tolvanAnimAtMomPos;
    plat::Handle<INarrativeCloud> tolvanNarrative;
    plat::Handle<INarrativeCloud> momNarrative;
    glm::vec2 momOutsidePos{0.0f};
    glm::vec2 momOutsideScale{1.0f};
    plat::Handle<CamFocusData> camOnMomData;
    plat::Handle<CamFocusData> camGameOverData;
    plat::Handle<ClickCatcher> gameOverClick;
    std::vector<plat::Handle<plat::SkeletonAnimation>> portals;
    std::vector<plat::Handle<plat::SkeletonAnimation>> lightnings;
    plat::AudioClipRef thunderClip;
    float portalDuration = 1.0f;
    plat::Handle<plat::AudioSource> finalBgMusicAudioSource;
    plat::AudioClipRef finalBgMusic;
    plat::Ease tolvanMoveEase = plat::Ease::InOutSine;
    bool isMomClicked = false;
    bool isSheriffTalkedAtStart = false;
    bool isGameOverClicked = false;
    plat::Handle<CamFocuser> camFocuser;

    void Initialize(Location* loc) override;
    void activate() override;
    // Bound to the mother's click catcher and to the game-over view's.
    void OnMomClicked();
    void OsGameOverClicked();

    plat::Routine StartCluePipeline();
    plat::Routine MoveTolvan();
    plat::Routine ShowPortal(int index);

    bool isPipelineStarted() const { return _pipelineStarted; }

private:
    void fadeMusic(float volume, bool thenStop);

    bool _pipelineStarted = false;
};

} // namespace game::Part_3::_13_Reunion
