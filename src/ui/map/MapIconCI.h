/*
 * Supplies four other clip names to the base icon's state logic, which fetches them through
 * virtual calls, and keeps the base name for the locked state.
 */
#pragma once

#include "ui/map/MapIcon.h"

namespace game {

// A code-item location's icon: purple frames and the collected code-item mark.
class MapIconCI : public MapIcon {
public:
    plat::Handle<plat::GameObject> codeItemIcon;

    std::string ACTIVE_IDLE() const override { return "active_purple_idle_code"; }
    std::string ACTIVATING() const override { return "unlock_purple_code"; }
    std::string COMPLETED_IDLE() const override { return "done_idle_code2"; }
    std::string COMPLETING() const override { return "done_code"; }

    void UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                    float& animDuration) override {
        MapIcon::UpdateItem(isLocCompleted, isActiveIcon, isJustCompleted, isJustActivated, animDuration);
        if (auto* mark = codeItemIcon.get()) {
            // Unlike the base completed mark, this one stays on when the completed location is
            // also the active icon.
            mark->setActive(isLocCompleted);
        }
    }
};

} // namespace game
