#pragma once

#include "core/run/Location.h"
#include "platform/scene/Action.h"
#include "platform/scene/Handle.h"

namespace game {

class CI_Collectable;

// Base of the code-item variants of earlier locations: one collectible code item, no music,
// and no end through the goal item. Collecting the code item ends the location once, with its
// clue found; codeItemIndex is its bit in the stored code items.
class LocationCI : public Location {
public:
    plat::Handle<CI_Collectable> codeItem;
    int codeItemIndex = 0;
    plat::Action<CI_Collectable*> OnCICollected;

    void Init(const SFXData* sfxData, const LocationSpecificText* dialogs,
              INarrativesProvider* narrativesProvider) override;
    void setLocEndedCallback() override {}
    const SoundLocation* GetBgMusicSound() const override { return nullptr; }

    void OnItemCollected(CI_Collectable* collected);
    bool isCollected() const { return isCollected_; }

private:
    bool isCollected_ = false;
};

} // namespace game
