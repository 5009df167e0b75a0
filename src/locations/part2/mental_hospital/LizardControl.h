#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace plat {
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
struct SkeletonEvent;
} // namespace plat

namespace game {

class ClickCatcher;
class HospitalFly;
class ItemDefClick;
class ItemDefDrag_2;

// The lizard on the wall snaps at the flies that come within its reach, growing fuller with each;
// a snap at nothing once they are all eaten makes it fall, which frees the sleeping pills. The
// patient beside it sleeps once given them, and the sign of his sleep can be found.
class LizardControl : public plat::Component {
public:
    static constexpr const char* IDLE = "_idle";
    static constexpr const char* CATCH = "_attack";
    static constexpr const char* LOSE = "_middle_lose";
    static constexpr const char* FALL = "fall";
    static constexpr const char* FALL_IDLE = "fall_idle";
    static constexpr const char* PAT_IDLE = "idle";
    static constexpr const char* PAT_CRY = "cry";
    static constexpr const char* PAT_SLEEP_SIGN = "sleep_1";
    static constexpr const char* PAT_SLEEP_NO_SIGN = "sleep_2";
    static constexpr int STATES_COUNT = 4;
    static constexpr float EVENT_VOLUME = 0.6f;
    const std::array<std::string, 3> CATCH_POS_PREF{"_top", "_middle", "_bottom"};

    plat::Handle<ItemDefClick> zzFind;
    plat::Handle<ItemDefDrag_2> medicineRight;
    std::vector<plat::Handle<HospitalFly>> flies;
    std::array<plat::Handle<plat::GameObject>, 3> fliesCatchPoints;
    plat::Handle<plat::SkeletonAnimation> lizardAnim;
    plat::Handle<plat::SkeletonAnimation> patientAnim;
    plat::Handle<plat::SpriteRenderer> detectFlyArea;
    plat::AudioClipRef lickSound;
    plat::AudioClipRef gulpSound;
    plat::AudioClipRef lizardFallSound;
    plat::AudioClipRef manYawning;
    plat::AudioClipRef manCrying;

    // Every clip the lizard plays: each fullness with its idle, snaps and miss, and the fall.
    static std::vector<std::string> lizardClips();

    int curStateIndex() const { return curStateIndex_; }
    bool isAllFliesCaught() const { return flies.empty(); }

    void onStarted() override;
    // Bound in the scene.
    void lizardClicked();
    void medicineGiven();
    void wrongMedicineGiven();
    void zzCollected();

private:
    void lizardAnimEnded(const plat::TrackEntry& entry);
    void patientAnimEnded(const plat::TrackEntry& entry);
    void OnLizardEvent(const plat::TrackEntry& entry, const plat::SkeletonEvent& event);
    void eatFly(int flyInd, int posInd);
    void enableClicker(bool enable);
    bool inCatchArea(glm::vec3 p) const;

    plat::Handle<ClickCatcher> lizardClicker_;
    glm::vec2 topRight_{0.0f};
    glm::vec2 bottomLeft_{0.0f};
    int curStateIndex_ = 1;
    bool isZZEnabled_ = false;
    bool fallen_ = false;
    ClipReactions lizardClips_;
    ClipReactions patientClips_;
};

} // namespace game
