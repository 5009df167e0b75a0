#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

namespace plat {

// Sizes a texture was asked for and not made at: a size is made once it is asked for in two
// frames running, so something whose size changes every frame (a zoom, a growing effect) is drawn
// scaled from a texture already made rather than rasterised anew each frame. Near a size made
// (within a tenth), a new size waits until it has rested for RESTING_FRAMES: a slow pulse, whose
// size holds a frame or two at each step, is drawn scaled too.
class SizeRequests {
public:
    using Size = std::pair<int, int>;
    static constexpr int RESTING_FRAMES = 15;

    // True when the size, asked for in this frame, has been asked for in `frames` frames running.
    bool steady(Size size, std::uint64_t frame, int frames = 2) {
        auto [it, first] = asked_.try_emplace(size, Run{frame, 1});
        Run& r = it->second;
        if (!first && r.last != frame) {
            r.count = r.last + 1 == frame ? r.count + 1 : 1;
            r.last = frame;
        }
        if (r.count < frames) {
            return false;
        }
        asked_.erase(it);
        return true;
    }
    // How many frames running a width must be asked for before it is made, with madeWidth the
    // nearest width made.
    static int framesBeforeMaking(int madeWidth, int width) {
        return std::abs(madeWidth - width) * 10 <= std::abs(width) ? RESTING_FRAMES : 2;
    }
    // Forgets the sizes not asked for since the frame before this one.
    void endFrame(std::uint64_t frame) {
        std::erase_if(asked_, [frame](const auto& kv) { return kv.second.last + 1 < frame; });
    }
    bool empty() const { return asked_.empty(); }

    // The entry of a map by size whose width is nearest (the map not empty).
    template <class Map>
    static auto nearest(Map& bySize, int width) {
        auto best = bySize.begin();
        for (auto it = bySize.begin(); it != bySize.end(); ++it) {
            if (std::abs(it->first.first - width) < std::abs(best->first.first - width)) {
                best = it;
            }
        }
        return best;
    }

private:
    struct Run {
        std::uint64_t last = 0; // the frame it was last asked for in
        int count = 0;          // frames running, up to that one
    };
    std::map<Size, Run> asked_;
};

} // namespace plat
