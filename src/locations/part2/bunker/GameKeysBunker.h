#pragma once

#include "locations/part2/bunker/KeyPanelLogic.h"
#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <vector>

namespace game {

class BunkerKey;
class BunkerLamp;

// The five-key panel as the player sees it: its rules are KeyPanelLogic's; after each flip the key
// base slides aside and the lamps show for a second which keys match the wanted pattern; the
// matching pattern solves it, once.
class GameKeysBunker : public plat::Component {
public:
    static constexpr int WIN_STATE = 12;
    static constexpr float SLIDE_OUT_DELAY = 0.3f;
    static constexpr float SLIDE_OUT_DURATION = 1.0f;
    static constexpr float SLIDE_BACK_DELAY = 1.0f;
    static constexpr float SLIDE_BACK_DURATION = 0.5f;

    plat::Handle<plat::GameObject> keyBase;
    std::vector<plat::Handle<BunkerKey>> keys;
    std::vector<plat::Handle<BunkerLamp>> lamps;
    plat::Handle<plat::GameObject> lampsPanel;
    float keyBaseRightPos = 0.0f;
    plat::AudioClipRef keyTurnSound;
    plat::Action<> onGameCompleted;

    float keyBaseOriginPosX = 0.0f;
    bool isInitialized = false;

    // Bit i set: key i up.
    int curState() const { return logic_ ? logic_->state() : 0; }
    bool isGameOver() const { return logic_ && logic_->isSolved(); }

    void startGame();
    void init();
    void turnOnLamps(bool on);
    void updateLamps();
    void keyClicked(BunkerKey* key, bool isOn);
    plat::Routine onGameOver();

private:
    void enableKeys(bool enable);
    void slidOut();

    std::optional<KeyPanelLogic> logic_;
};

} // namespace game
