#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace game {

class ClickCatcher;
class INarrativeCloud;
class LocMercado;
class MarketScaleControl;

// Waldo's mother at her stall: she talks with the sheriff, and once her scale is balanced she
// hands over the map; the next click on her takes it.
class MarketPersonControl : public plat::Component {
public:
    // Her clips, by their names in the skeleton.
    struct PersonAnimationNames {
        static constexpr const char* click = "click";
        static constexpr const char* give_map = "give_map";
        static constexpr const char* idle = "idle";
        static constexpr const char* idle_map = "idle_map";
    };

    plat::Handle<plat::SkeletonAnimation> _person;
    plat::Handle<ClickCatcher> _personCatcher;
    plat::AudioClipRef _clickSound, _giveMapSound;
    plat::Handle<MarketScaleControl> _marketScaleControl;
    plat::Handle<INarrativeCloud> _narrativeCloud;
    plat::Handle<plat::GameObject> _maskForPerson, _maskForpersonGiveMap;
    plat::Handle<LocMercado> _location;
    plat::Action<> OnMapCollected;

    bool mapGiven() const { return _mapGiven; }

    void onStarted() override;
    void StartConversationWithSherif(std::function<void()> finished);
    void GiveMap();
    void RegisterOnPersonClick();
    // Bound to the map in her hand.
    void RegisterOnMapClick();

private:
    plat::Routine conversation(std::function<void()> finished);
    plat::Routine giveMap();
    void play(const char* clip, bool loop);

    ClipReactions clips_;
    bool _mapGiven = false;
};

} // namespace game
