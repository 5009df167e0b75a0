#pragma once

#include "platform/scene/EngineSystem.h"
#include "platform/sdk/ServiceJournal.h"

#include <functional>

namespace plat {

class Engine;
class Settings;

// The social-network SDK stand-in: initialisation answers on a later frame (scripted by the
// setting services.socialSdk.initialises, true by default), app activations are recorded, and its
// own screen can be shown over the game (which then hears that it is hidden). Every call goes to
// socialsdk.jsonl.
class SocialSdk : public EngineSystem {
public:
    SocialSdk(Engine& engine, const Settings* settings);

    bool isInitialized() const { return initialized_; }
    // onInitialized runs once the answer comes; onHideGame(isGameShown) whenever its screen shows
    // or leaves.
    void init(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame);
    void activateApp();
    int activations() const { return activations_; }

    // Its screen over the game (shown) or gone again.
    void showOwnScreen(bool shown);
    void setInitialises(bool ok) { initialises_ = ok; }

private:
    Engine& engine_;
    ServiceJournal journal_;
    bool initialises_ = true;
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideGame_;
};

} // namespace plat
