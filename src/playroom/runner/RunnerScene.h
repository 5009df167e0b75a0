#pragma once

#include <filesystem>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {
class LocationLayout;
}

namespace game::PlayRoom {

class RunnerGame;

// Which host the runner is built for: a location (a finite run of obstacles, restarts after a
// crash) or the play-room TV (endless, scored, a crash ends the run).
enum class RunnerForm { Location, PlayRoom };

std::filesystem::path runnerLayoutPath();

// The runner's objects under parent (the scene root when none), hidden until its host starts it;
// placed by its layout file, or by the given layout.
RunnerGame& buildRunnerGame(plat::Engine& engine, RunnerForm form, plat::GameObject* parent = nullptr);
RunnerGame& buildRunnerGame(plat::Engine& engine, const game::LocationLayout& layout, RunnerForm form,
                            plat::GameObject* parent = nullptr);

} // namespace game::PlayRoom
