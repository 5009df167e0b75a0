#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace plat {
class AudioSource;
}

namespace game {

class CamFocusData;
class ClueControl_GoingHome;
class ItemDefClick;
class RadadControl_GoingHome;

// The portal home: it opens when the diamond shines, hums while Radad says goodbye, and once he
// has, a click on it takes the camera inside.
class PortalControl_GoingHome : public plat::Component {
public:
    static constexpr float LOOP_VOLUME = 0.6f;

    struct PortalAnimNames {
        static constexpr const char* open_cyti = "open_cyti";
        static constexpr const char* idle_cyti = "idle_cyti";
    };

    plat::Handle<plat::SkeletonAnimation> _portal;
    plat::Handle<CamFocusData> _camFocusData;
    plat::Handle<ClueControl_GoingHome> _clue;
    plat::Handle<RadadControl_GoingHome> _radad;
    plat::AudioClipRef _portalOpen;
    plat::AudioClipRef _portalLoop;
    plat::AudioClipRef _portalExit;
    plat::Handle<plat::AudioSource> _source;
    plat::Action<> OnPortalEnter;

    void onStarted() override;
    void OpenPortal();
    void OnPortalClicked();

private:
    ItemDefClick* clickTarget() const;

    ClipReactions clips_;
};

} // namespace game
