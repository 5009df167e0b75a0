#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// A component's reactions to the ends of its skeletons' clips, held by the component as a member:
// they go with it, so a reaction never runs for a component that is gone, and each set again
// replaces the one before, so a component initialised twice still reacts once.
//
//   ClipReactions clips_;                                       // a member of the component
//   clips_.onEvery(*skAnim, [this](const plat::TrackEntry& e) { // every end of any of its clips
//       if (e.animationName() == WRONG) { ... }
//   });
//   clips_.once(*skAnim, OPEN_FULL, [this] { ... });            // the next end of that clip only
class ClipReactions {
public:
    using Reaction = std::function<void(const plat::TrackEntry&)>;

    ClipReactions() = default;
    ClipReactions(const ClipReactions&) = delete;
    ClipReactions& operator=(const ClipReactions&) = delete;
    ~ClipReactions();

    // Runs react at the end of every pass of every clip of the skeleton (a looping clip ends
    // every pass; a clip replaced before its end does not end).
    void onEvery(plat::SkeletonAnimation& skeleton, Reaction react);
    // Runs react once, at the next end of that clip, then lets go.
    void once(plat::SkeletonAnimation& skeleton, const std::string& clip, std::function<void()> react);
    // Lets go of every reaction.
    void clear();

private:
    struct Listener {
        plat::Handle<plat::SkeletonAnimation> skeleton;
        std::string clip; // empty: every end
        plat::ListenerToken token = 0;
    };
    void drop(const plat::SkeletonAnimation& skeleton, const std::string& clip);

    std::vector<Listener> listeners_;
};

} // namespace game
