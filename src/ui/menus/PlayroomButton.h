#pragma once

#include "data/LocName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>

namespace plat {
class Image;
}

namespace game {

// The play-room button's badge: shown while a location that unlocked a new play-room game is
// completed and the player has not pressed the button since.
class PlayroomButton : public plat::Component {
public:
    static constexpr const char* IS_GAME_UNLOCKED_IMAGE_SHOWN = "IS_GAME_UNLOCKED_IMAGE_SHOWN_AFTER_LOC_";
    static constexpr std::array<LocName, 4> UNLOCK_LOCATIONS{LocName::BedRoom, LocName::FestCity,
                                                             LocName::FBIStorage, LocName::Radad};

    plat::Handle<plat::Image> _newGameUnlockedImage;

    static std::string badgeKey(LocName loc);

    void onEnabled() override;
    void OnPlayroomButtonClicked();
};

} // namespace game
