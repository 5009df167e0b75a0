/*
 * Defers a function by registering a poll that compares the engine's frame count with a due frame
 * fixed at the call.
 */
#include "platform/sdk/LaterFrame.h"

#include "platform/routine/TaskQueue.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace plat {

void runOnLaterFrame(Engine& engine, std::function<void()> fn, int delayFrames) {
    const std::uint64_t due =
        engine.time().frameCount() + static_cast<std::uint64_t>(std::max(1, delayFrames));
    Engine* e = &engine;
    engine.tasks().addPoll([e, due, fn = std::move(fn)] {
        if (e->time().frameCount() < due) {
            return false;
        }
        if (fn) {
            fn();
        }
        return true;
    });
}

} // namespace plat
