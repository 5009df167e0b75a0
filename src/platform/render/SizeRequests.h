#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>

namespace plat {

// Sizes a texture was asked for and not made at: a size is made once it is asked for in two
// frames running, so something whose size changes every frame (a zoom, a growing effect) is drawn
// scaled from a texture already made rather than rasterised anew each frame.
class SizeRequests {
public:
    using Size = std::pair<int, int>;

    // True when the size, asked for in this frame, was asked for in the one before too.
    bool steady(Size size, std::uint64_t frame) {
        auto [it, first] = asked_.try_emplace(size, frame);
        const bool again = !first && it->second + 1 == frame;
        if (it->second != frame && !again) {
            it->second = frame;
        } else if (again) {
            asked_.erase(it);
        }
        return again;
    }
    // Forgets the sizes not asked for since the frame before this one.
    void endFrame(std::uint64_t frame) {
        std::erase_if(asked_, [frame](const auto& kv) { return kv.second + 1 < frame; });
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
    std::map<Size, std::uint64_t> asked_;
};

} // namespace plat
