#pragma once

#include "data/Sound.h"
#include "locations/kit/LocationWithoutClosingLine.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace game {

class NarrativeCloud;

// The way home by the waterfall: the sheriff and Tolvan talk in place of the opening monologue,
// the waterfall is its background sound, and the portal has the last word.
class LocGoingHome : public LocationWithoutClosingLine {
public:
    plat::Handle<NarrativeCloud> TolvanNarrativeCloud;
    SoundLocation _waterfall;

    // The opening talk while it runs.
    const plat::RoutineHandle& openingTalk() const { return _openingTalk; }

    LocName locName() const override { return LocName::GoingHome; }
    const SoundLocation* GetBgMusicSound() const override { return &_waterfall; }
    // The talk runs on the location itself, so it stops with it when the player leaves.
    void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;

private:
    plat::RoutineHandle _openingTalk;
};

} // namespace game
