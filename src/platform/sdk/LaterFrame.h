#pragma once

#include <functional>

namespace plat {

class Engine;

// Runs fn on the main thread in the update phase of a later frame (never inside the call that
// asked), the way the service stand-ins answer. delayFrames counts from the current frame.
void runOnLaterFrame(Engine& engine, std::function<void()> fn, int delayFrames = 1);

} // namespace plat
