#pragma once

#include "locations/kit/LocationWithoutClosingLine.h"
#include "platform/scene/Handle.h"

namespace game {

class GirlControl_NYLivingroom;

// The New Year living room: Laura's talk in place of the opening monologue, no closing one.
class LocNY_Livingroom : public LocationWithoutClosingLine {
public:
    plat::Handle<GirlControl_NYLivingroom> _girl;

    LocName locName() const override { return LocName::NY_Livingroom; }
    void ShowInitialSheriffDialog(std::function<void()> dialogProcessFinished, bool isMonolog) override;
};

} // namespace game
