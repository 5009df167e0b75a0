#pragma once

#include "interaction/puzzles/wires/WiresBoard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <vector>

namespace plat {
class GameObject;
}

namespace game {

class Wire;

// The wires puzzle: each wire's loose end is dragged onto one of the targets; solved when every
// wire sits on the target its host declared as its answer. A host skips it from its overlay.
class WiresGame : public plat::Component {
public:
    std::vector<plat::Handle<Wire>> wires;
    std::vector<plat::Handle<plat::GameObject>> targetWires;
    std::vector<glm::vec3> targetPos;
    float radius = 0.5f;
    float shiftUp = 0.0f;
    plat::SceneEvent<> OnGameFinished;
    std::vector<int> trueConnectPositions;
    std::vector<int> wiresState;

    const WiresBoard& board() const { return board_; }
    bool isSkipped() const { return isSkipped_; }

    void init(std::vector<int> winConnectIndices);
    void activate();
    void visTargetArea();
    void touchedDown(Wire* wire);
    bool touchedUp(Wire* wire, int targetIndex);
    void checkGameFinish();
    void skip();

private:
    // The answer fits these wires and targets; else says why in the log, once per answer.
    bool answerFits();
    void recordTargets();

    WiresBoard board_;
    bool isSkipped_ = false;
    bool answerLogged_ = false;
};

} // namespace game
