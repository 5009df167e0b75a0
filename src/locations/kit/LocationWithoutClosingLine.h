#pragma once

#include "core/run/Location.h"

#include <functional>

namespace game {

// A location whose own goal scene has the last word: the sheriff's closing monologue is left out
// and the end goes on at once.
class LocationWithoutClosingLine : public Location {
public:
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) override {
        if (dialogProcessFinished) {
            dialogProcessFinished();
        }
    }
};

} // namespace game
