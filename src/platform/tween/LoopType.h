#pragma once

namespace plat {

// How a looping tween starts its next loop: from the start again, back and forth (every other
// loop runs backwards), or from where the last loop ended (the change adds up).
enum class LoopType { Restart, Yoyo, Incremental };

} // namespace plat
