#pragma once

#include "locations/part2/power_plant/MeterLogic.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <vector>

namespace plat {
class SpriteRenderer;
}

namespace game {

class CamFocusData;
class CamFocuser;
class ItemDefClick;
class MeterSwitcher;
class MiniGameUI;

// The panel of four switches and their lamps behind a screwed door: opened, the camera comes
// close; switches 0 and 3 on and 1 and 2 off show the meter, and collecting it closes the panel.
class MeterControl : public plat::Component {
public:
    static constexpr float CLOSE_DUR = 1.0f;
    static constexpr float COLLECTED_WAIT = 0.7f;
    static constexpr float COLLECTED_CLOSE_DUR = 0.6f;

    plat::Handle<ItemDefClick> meterToCollect;
    plat::Handle<MiniGameUI> skipButton;
    std::vector<plat::Handle<MeterSwitcher>> switchers;
    plat::Handle<CamFocusData> camFocusData;
    plat::Handle<plat::GameObject> gameOpener;
    plat::Handle<plat::GameObject> gameCloser;
    plat::Handle<plat::GameObject> gameCloserBlocker;
    plat::AudioClipRef metalDoorSound;
    std::vector<plat::Handle<plat::SpriteRenderer>> lamps;
    const int winStateMask = 9;

    int curSwitchState() const { return curSwitchState_; }

    void onStarted() override;
    // Bound in the scene.
    void screwDrivePlaced();
    void openGame();
    void closeGame();
    void skipClicked();
    void meterCollected();
    void switchClicked();
    void updateMeters();
    void updateSwitches() {}

private:
    void enableSwitches(bool enable);
    void showPanelControls(bool opener, bool open);

    plat::Handle<CamFocuser> camFocuser_;
    int curSwitchState_ = 0;
    std::unique_ptr<MeterLogic> logic_;
};

} // namespace game
