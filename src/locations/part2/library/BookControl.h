#pragma once

#include "interaction/items/ItemInter.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Handle.h"

#include <array>

namespace plat {
class SkeletonAnimation;
class TrackEntry;
} // namespace plat

namespace game {

class ItemDefClick;

// A book on the table whose pages are turned by swipes down or right; the third page holds
// something to find.
class BookControl : public ItemInter {
public:
    static constexpr const char* START_ANIM_NAME = "1 idle";
    static constexpr const char* FINAL_ANIM_NAME = "4 idle";
    static constexpr std::array<const char*, 3> animNames{"animation", "animation2", "animation3"};

    plat::Handle<ItemDefClick> itemToCollect;
    plat::Handle<plat::SkeletonAnimation> skAnim;
    plat::AudioClipRef browseBookSound;

    int swipeCounter() const { return swipeCounter_; }

    void Initialize(Location* loc) override;
    void swiped(SwipeDirection dir) override;
    void animEnded(const plat::TrackEntry& entry);
    // Bound in the scene.
    void itemCollected();

private:
    int swipeCounter_ = 0;
    bool subscribed_ = false;
};

} // namespace game
