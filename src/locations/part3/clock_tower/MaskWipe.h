#pragma once

#include "platform/render/SpriteMask.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

// A tool rubbed over a figure: it is put at its start and follows its path (local, Catmull-Rom,
// 1 s, linear); at waypoint i below the number of masks, mask i opens to reach (even i) or -reach
// (odd i) on x over the path's time shared among the masks. atMask runs at each of those waypoints
// with i, done when the path ends. Shared by the eagle's rag and the bell's brush.
struct MaskWipe {
    static constexpr float PATH_TIME = 1.0f;
    static constexpr int PATH_RESOLUTION = 10;

    glm::vec3 start{0.0f};
    std::vector<glm::vec3> path;
    std::vector<plat::Handle<plat::SpriteMask>> masks;
    float reach = 1.0f;

    void run(plat::GameObject& tool, std::function<void(int)> atMask, std::function<void()> done) const;
};

} // namespace game
