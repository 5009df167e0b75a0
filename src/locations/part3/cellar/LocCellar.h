#pragma once

#include "core/run/Location.h"

namespace game {

// Radad's wine cellar: no music, and it ends in the exchange with Radad, with no closing line.
class LocCellar : public Location {
public:
    LocName locName() const override { return LocName::Cellar; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool) override {
        if (dialogProcessFinished) {
            dialogProcessFinished();
        }
    }
};

} // namespace game
