#pragma once

#include "platform/scene/Component.h"

namespace game {

// Starts the social-network SDK and tells it of the app's activation; while the SDK's own screen
// covers the game, the game's time stands still.
class FacebookInitializer : public plat::Component {
public:
    void onCreated() override;

private:
    void InitCallback();
    void OnHideUnity(bool isGameShown);
};

} // namespace game
