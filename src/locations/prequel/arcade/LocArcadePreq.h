#pragma once

#include "core/run/Location.h"

namespace game {

// The street in front of the arcade hall; no music, and no closing line: the talk at the door
// says all.
class LocArcadePreq : public Location {
public:
    LocName locName() const override { return LocName::Preq_Arcade; }
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) override {
        if (dialogProcessFinished) {
            dialogProcessFinished();
        }
    }
};

} // namespace game
