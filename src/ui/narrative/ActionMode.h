#pragma once

namespace TextRevealExtensions {

// Recorded with a reveal; the reveals behave the same whatever it is.
enum class ActionMode { Linear = 0 };

} // namespace TextRevealExtensions
