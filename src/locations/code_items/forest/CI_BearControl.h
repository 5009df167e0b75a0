#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace plat {
class AudioSource;
}

namespace game {

class ItemClickPlayAnim;

// Bears come out of the forest one after another and go away when clicked; none comes out while
// the puzzle board is open.
class CI_BearControl : public plat::Component {
public:
    static constexpr const char* APPEAR = "appear";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* CLICK = "click";
    static constexpr const char* DISAPPEAR = "disappear";
    static constexpr float INTERVAL = 4.0f;

    std::vector<plat::Handle<plat::SkeletonAnimation>> bears; // each with a ClickCatcher
    plat::Handle<ItemClickPlayAnim> birdForest;
    plat::AudioClipRef bearSound;
    int index = 0;
    bool isAnimating = false;
    bool isPaused = false;

    void onStarted() override;
    void clicked(int i);
    void pauseBear(bool paused) { isPaused = paused; }

private:
    plat::Routine appearing();
    void showBear(int i);
    void bearAnimEnded(int i, const plat::TrackEntry& e);

    plat::Handle<plat::AudioSource> audio_;
    ClipReactions clips_;
};

} // namespace game
