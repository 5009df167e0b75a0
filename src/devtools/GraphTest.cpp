/*
 * Fills a list with random values once, then a looping routine hands a window of them to the
 * sprite's material every INTERVAL seconds, moving one value further each time and starting over
 * near the end.
 */
#include "devtools/GraphTest.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

int GraphTest::FirstLargest(const std::vector<float>& window) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(window.size()); ++i) {
        if (window[static_cast<std::size_t>(i)] > window[static_cast<std::size_t>(best)]) {
            best = i;
        }
    }
    return best;
}

void GraphTest::onStarted() {
    values_.clear();
    for (int i = 0; i < VALUES_COUNT; ++i) {
        values_.push_back(engine().random().value());
    }
    startRoutine(run());
}

plat::Routine GraphTest::run() {
    for (;;) {
        show();
        co_await plat::WaitForSeconds{INTERVAL};
    }
}

void GraphTest::show() {
    const auto first = values_.begin() + start_;
    std::vector<float> window(first, first + WINDOW);
    if (auto* r = gameObject().getComponent<plat::SpriteRenderer>()) {
        // The index is worked out before the window is moved into the material; after the move the
        // vector must not be read.
        r->material().setInt(MAX_INDEX_PARAM, FirstLargest(window));
        r->material().setFloatArray(POINTS_PARAM, std::move(window));
    }
    ++start_;
    if (start_ + WINDOW >= VALUES_COUNT) {
        start_ = 0;
    }
}

} // namespace game
