#pragma once

#include "locations/kit/ClipReactions.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class ItemDefClick;
class ItemDefDrag_2;

// The shed roof and the wheel: clicks knock the boards off the flat wheel, which goes on its
// place; the pump goes on it and, clicked, pumps it up into the wheel to find.
class WheelControl : public plat::Component {
public:
    static constexpr const char* IDLE = "idle";
    static constexpr const char* POMP_IDLE = "pump";
    static constexpr const char* PUMPING = "pump_it_up";
    static constexpr float BOARD_DUR = 0.7f;
    static constexpr float BOARD_JUMP = 0.5f;

    plat::Handle<ItemDefClick> wheelToFind;
    plat::Handle<ItemDefDrag_2> wheelDrag;
    plat::Handle<ItemDefDrag_2> pomp;
    std::vector<plat::Handle<plat::GameObject>> roofBoards;
    std::vector<glm::vec2> roofBoardsPos;
    plat::Handle<plat::SkeletonAnimation> pompAnim;
    plat::Handle<plat::GameObject> roofBoardClicker;
    plat::Handle<plat::GameObject> pompClicker;
    plat::AudioClipRef _pompSound;
    plat::AudioClipRef _roofSound;

    int roofIndex() const { return roofIndex_; }
    bool isFlatWheelPlaced() const { return isFlatWheelPlaced_; }

    void onStarted() override;
    // Bound in the scene.
    void roofBoardClicked();
    void flatWheelPlaced();
    void pompPlaced();
    void pumpClicked();

private:
    void animEnded(const plat::TrackEntry& entry);

    ClipReactions clips_;
    int roofIndex_ = 0;
    bool isFlatWheelPlaced_ = false;
};

} // namespace game
