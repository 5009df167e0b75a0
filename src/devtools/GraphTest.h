#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace game {

// Developer shader test: a window of random values slides along, handed to the shader with the
// place of its largest value.
class GraphTest : public plat::Component {
public:
    static constexpr int VALUES_COUNT = 100;
    static constexpr int WINDOW = 15;
    static constexpr float INTERVAL = 2.0f;
    static constexpr const char* POINTS_PARAM = "points";
    static constexpr const char* MAX_INDEX_PARAM = "maxInd";

    const std::vector<float>& values() const { return values_; }
    int windowStart() const { return start_; }
    // The first index of the largest value (0 when empty).
    static int FirstLargest(const std::vector<float>& window);

    void onStarted() override;

private:
    plat::Routine run();
    void show();

    std::vector<float> values_;
    int start_ = 0;
};

} // namespace game
