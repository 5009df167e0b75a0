#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "playroom/floppy/ColumnGenerator.h"

namespace game::PlayRoom {
class ObjectsPool;
}

namespace game::PlayRoom::Scripts::FloppyGame {

class Obstacle;

// Lays out the flying dot's row of touching columns from a pool, each new one at the right end.
class ObstacleCreator : public plat::Component {
public:
    static constexpr float TOTAL_SPACE = ColumnGenerator::TOTAL_SPACE;
    static constexpr float MIN_GAP = ColumnGenerator::MIN_GAP;
    static constexpr float MAX_GAP = ColumnGenerator::MAX_GAP;
    static constexpr float MAX_SUM_SCALE = ColumnGenerator::MAX_SUM_SCALE;
    static constexpr float SCALE_STEP = ColumnGenerator::SCALE_STEP;

    plat::Handle<ObjectsPool> obstaclesPool;
    plat::Handle<plat::GameObject> obstacleGroundPos;
    plat::Handle<plat::GameObject> leftCheckPoint;
    plat::Handle<Obstacle> last;

    void Init();
    void CreateObstacles();
    void CreateInitialObstacles(int count);
    void ResetObstacles();
};

} // namespace game::PlayRoom::Scripts::FloppyGame
