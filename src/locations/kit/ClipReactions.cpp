/*
 * Keeps a list of the listeners it has added to skeletons, so that each can be removed again when
 * replaced, used up or cleared. A listener is identified by its skeleton and clip name, with an
 * empty name standing for every clip.
 */
#include "locations/kit/ClipReactions.h"

#include <algorithm>
#include <memory>

namespace game {

ClipReactions::~ClipReactions() {
    clear();
}

void ClipReactions::drop(const plat::SkeletonAnimation& skeleton, const std::string& clip) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Listener& l) {
                                        // The predicate also unsubscribes the match, so the
                                        // skeleton and the list stay in step.
                                        if (l.skeleton.get() != &skeleton || l.clip != clip) {
                                            return false;
                                        }
                                        l.skeleton->onComplete.remove(l.token);
                                        return true;
                                    }),
                     listeners_.end());
}

void ClipReactions::onEvery(plat::SkeletonAnimation& skeleton, Reaction react) {
    // Removes only the earlier catch-all; reactions set with once have a clip name and stay.
    drop(skeleton, {});
    const plat::ListenerToken token =
        skeleton.onComplete.add([react = std::move(react)](plat::TrackEntry& e) { react(e); });
    listeners_.push_back({&skeleton, {}, token});
}

void ClipReactions::once(plat::SkeletonAnimation& skeleton, const std::string& clip,
                         std::function<void()> react) {
    drop(skeleton, clip);
    // The token is known only once the listener is added; the listener reads it from here.
    auto token = std::make_shared<plat::ListenerToken>(0);
    plat::Handle<plat::SkeletonAnimation> sk(&skeleton);
    *token = skeleton.onComplete.add([this, sk, clip, token, react = std::move(react)](plat::TrackEntry& e) {
        if (e.animationName() != clip) {
            return;
        }
        const std::function<void()> run = react; // the listener goes below, the copy stays
        // Dropped before run is called, so a reaction that calls once for the same clip again does
        // not lose its new listener.
        if (plat::SkeletonAnimation* s = sk.get()) {
            drop(*s, clip);
        }
        run();
    });
    listeners_.push_back({&skeleton, clip, *token});
}

void ClipReactions::clear() {
    for (const Listener& l : listeners_) {
        // A skeleton that is already gone has nothing left to remove.
        if (plat::SkeletonAnimation* s = l.skeleton.get()) {
            s->onComplete.remove(l.token);
        }
    }
    listeners_.clear();
}

} // namespace game
