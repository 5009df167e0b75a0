#pragma once

#include "core/run/Location.h"

namespace game {

// The bunker under the laboratory, visited twice: before the code items are collected and after.
class LocBunker : public Location {
public:
    LocName locName() const override { return LocName::Bunker; }
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }
    // A monologue whatever is asked: the closing text once all code items are collected.
    void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;
    // No closing monologue.
    void ShowFinalSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;

    // A monologue in the sheriff's speech window; done runs when it closes.
    static void showMonolog(const plat::LocalizedString& text, std::function<void()> done);
};

} // namespace game
