#pragma once

#include "core/run/Game.h"

namespace game {

class CI_Collectable;
class LocationCI;

// The run of a code-item location: the goal is active from the start and the collected code item
// is saved instead of found objects.
class GameCodeItem : public Game {
public:
    plat::LocalizedString findClueText() const override;
    void initGame(Location* loadedLocation) override;
    void SaveItemFound(Findable* item) override;
    void ActivateLastItem() override;
    void onCodeItemCollected(CI_Collectable* codeItem);

private:
    plat::Handle<LocationCI> loc_;
};

} // namespace game
