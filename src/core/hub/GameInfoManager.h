#pragma once

#include "data/PartData.h"
#include "platform/scene/Component.h"

#include <vector>

namespace game {

// Holds the story parts' records; lives from the first main scene to the end of the app.
class GameInfoManager : public plat::Component {
public:
    static GameInfoManager* shared() { return shared_; }

    PartData dataPart_2;
    PartData dataPart_3;
    PartData comingSoonPart;
    PartData xmasPart;
    PartData dataPart_4_Lirri;

    // [part 2, part 3, coming soon], set when started.
    const std::vector<PartData>& GamePartsInfo() const { return gamePartsInfo_; }
    const PartData& Part_2_Info() const { return dataPart_2; }
    const PartData& Part_3_Info() const { return dataPart_3; }
    const PartData& XmasPartInfo() const { return xmasPart; }
    const PartData& Part_4_Lirri_Info() const { return dataPart_4_Lirri; }
    const PartData& Part_ComingSoon() const { return comingSoonPart; }

    // The records as the game ships them.
    void useDefaultParts();

    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

private:
    static inline GameInfoManager* shared_ = nullptr;
    std::vector<PartData> gamePartsInfo_;
};

} // namespace game
