#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

namespace game {

// Ads. Stand-in until the ads step: only the rewarded-show callback the play-time tracker hooks.
class AdsManager : public plat::Component {
public:
    plat::Action<> rewardedShowCallback;
};

} // namespace game
