#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"
#include "platform/scene/Handle.h"

namespace game {

class INarrativeCloud;
class LastItem_Tunnel;

// The tunnel under the town: the sheriff and Tolvan talk in place of the opening monologue, and
// the blast that opens the way out has the last word.
class LocTunnel : public LocationWithoutClosingLine {
public:
    plat::Handle<INarrativeCloud> tolvanNarrative;

    LastItem_Tunnel* lastItem() const { return _lastItem.get(); }

    LocName locName() const override { return LocName::Tunnel; }
    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
    void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;

private:
    plat::Routine openingTalk(std::function<void()> finished);

    plat::Handle<LastItem_Tunnel> _lastItem;
};

} // namespace game
