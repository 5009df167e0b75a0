#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

namespace plat {
class Routine;
}

namespace game {

// Watches whether the internet can be reached, for the whole run, and announces each change. One
// instance, kept across scenes; a second one removes itself. Probes run one after the other with
// a pause of game time between them, so a time scale of 0 holds the next probe back.
class InternetConnectivityManager : public plat::Component {
public:
    static InternetConnectivityManager* shared() { return shared_; }

    // The new state; it is already readable through IsConnected when this fires.
    plat::Action<bool> OnConnectedToInternet;
    int waitInterval = 6000; // milliseconds between two probes

    bool IsConnected() const { return isConnected_; }

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

private:
    plat::Routine watch();
    void setState(bool connected);

    static inline InternetConnectivityManager* shared_ = nullptr;
    bool isConnected_ = false;
};

} // namespace game
