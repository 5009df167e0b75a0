#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/SequenceRef.h"
#include "platform/tween/TweenRef.h"

namespace plat {
class SkeletonAnimation;
}

namespace game {

class ClickCatcher;
class ItemDefClick;

// The patient who walks up and down the ward, in socks on every third walk; stopped then, he
// offers his socks, and once they are taken he walks on without them for good.
class PatientSocksControl : public plat::Component {
public:
    static constexpr const char* IDLE_NO_SOCKS = "idle_1";
    static constexpr const char* IDLE_SOCKS = "idle_2";
    static constexpr const char* WALK_NO_SOCKS = "walk_1";
    static constexpr const char* WALK_SOCKS = "walk_2";
    static constexpr float START_WAIT = 1.0f;
    static constexpr float END_WAIT = 3.0f;
    static constexpr float RESUME_DELAY = 1.0f;
    static constexpr float MIN_DURATION = 0.01f; // a tween of no length is turned away

    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::Handle<ItemDefClick> socks;
    plat::Handle<ClickCatcher> patientClicker;
    float rightX = 0.0f;
    float leftX = 0.0f;
    float moveDuration = 1.0f; // seconds of one whole walk

    bool hasSocks() const { return hasSocks_; }
    bool isSocksCollected() const { return isSocksCollected_; }
    int socksMoveCounter() const { return socksMoveCounter_; }

    void onStarted() override;
    void onDestroyed() override;
    // Bound in the scene.
    void patientClicked();
    void socksCollected();

private:
    void startMoving();
    void startFromLeft();
    void endOnRight();
    void startFromRight();
    void endOnLeft();
    void startWalk(bool towardsRight);
    void play(const char* clip);

    plat::Handle<plat::GameObject> animTr_;
    plat::SequenceRef movingSeq_;
    plat::TweenRef resume_;
    plat::TweenRef walkAgain_;
    int socksMoveCounter_ = 0;
    bool hasSocks_ = false;
    bool isSocksCollected_ = false;
};

} // namespace game
