#pragma once

#include "core/run/Location.h"

namespace game {

// Where Radad sleeps in the open and dreams of his run home; it ends in his talk with the
// sheriff, with no closing line.
class LocRadad : public Location {
public:
    LocName locName() const override { return LocName::Radad; }
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) override {
        if (dialogProcessFinished) {
            dialogProcessFinished();
        }
    }
};

} // namespace game
