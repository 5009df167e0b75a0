#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

#include <functional>

namespace game {

// Ads. Stand-in until the ads step: the rewarded-show callback the play-time tracker hooks and the
// interstitial the map screen asks for (none is ever loaded; a show calls back at once).
class AdsManager : public plat::Component {
public:
    plat::Action<> rewardedShowCallback;

    virtual bool IsInterstitialLoaded() const { return false; }
    virtual void showInterstitial(std::function<void()> onDone) {
        if (onDone) {
            onDone();
        }
    }
};

} // namespace game
