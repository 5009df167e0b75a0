#pragma once

#include "interaction/goals/DigitLockRules.h"
#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class CamFocuser;
class ItemSafeNumBtn;
class NarrativeCloud;

// Simon's computer: once everything is found it turns on; zoomed in, its four digit buttons take
// the code, and the accepted code ends the lock for good and starts the talk with Simon.
class ItemLast_PowerPlant : public ItemLastElementToFind {
public:
    static constexpr const char* MAN_IDLE = "animation2";
    static constexpr const char* MAN_CLICKED = "animation";
    static constexpr float CAM_DUR = 1.0f;
    static constexpr int MAX_DIGIT = 9;
    const std::array<int, 4> PASSWORD{7, 1, 8, 6};

    plat::Handle<plat::SkeletonAnimation> man;
    plat::Handle<plat::GameObject> safeDoorOpen;
    plat::Handle<plat::GameObject> safeDoorClose;
    plat::Handle<plat::GameObject> passwordField;
    std::vector<plat::Handle<ItemSafeNumBtn>> safeBtns;
    plat::AudioClipRef compTurnOnSound;
    plat::Handle<plat::GameObject> compOpener;
    plat::Handle<plat::GameObject> compCloser;
    plat::Handle<plat::GameObject> compCloserBlock;
    glm::vec2 camPos{0.0f};
    float camSize = 2.0f;
    plat::Handle<NarrativeCloud> simonNarrative;

    bool isCodeAccepted() const { return lock_.isOpen(); }

    void Initialize(Location* loc) override;
    void onStarted() override;
    void activate() override;
    // Bound in the scene.
    void compOpen();
    void compClosed();
    void manClicked();

private:
    void codeBtnClicked(int index);
    void manAnimEnded(const plat::TrackEntry& entry);
    void enableButtons(bool enable);
    void showDialogBetweenSheriffAndSimon();

    plat::Handle<CamFocuser> camFocuser_;
    bool subscribed_ = false;
    DigitLockRules lock_{{PASSWORD.begin(), PASSWORD.end()}, MAX_DIGIT};
};

} // namespace game
