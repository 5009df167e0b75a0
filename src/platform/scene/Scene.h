#pragma once

#include <string>

namespace plat {

// A loaded scene. Objects belong to the scene that was active when they were created; objects kept
// across scenes belong to the persistent scene.
class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    std::string name_;
    int handle_;
    bool loaded_ = true;
};

} // namespace plat
