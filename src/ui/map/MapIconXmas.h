#pragma once

#include "ui/map/MapIcon.h"

namespace game {

// A New Year location's icon, with its "done" mark that drops in when just completed.
class MapIconXmas : public MapIcon {
public:
    plat::Handle<plat::Image> markIcon;

    void UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                    float& animDuration) override;
};

} // namespace game
