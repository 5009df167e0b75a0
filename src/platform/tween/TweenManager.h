#pragma once

namespace plat {

class Engine;

// Runs every tween once per frame, oldest first.
class TweenManager {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}
    void update() {}

private:
    Engine& engine_;
};

} // namespace plat
