#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/runner/RunnerObstacle.h"

namespace game::PlayRoom {

// Lays out rocks and cacti from two fixed pools, each a random gap after the farthest one.
class ObstaclesFactory : public plat::Component {
public:
    plat::Handle<ObjectsPool> rocksPool;
    plat::Handle<ObjectsPool> cactusPool;
    plat::Handle<plat::GameObject> firstObstaclePos;
    plat::Handle<plat::GameObject> obstacleDisappearPos;
    float minObstaclesDist = 3.0f;
    float maxObstaclesDist = 6.0f;

    plat::Handle<RunnerObstacle> last;
    bool _createNewObstacleContinuously = false;
    float _initialMinDistance = 0.0f;
    float _initialMaxDistance = 0.0f;

    // requiredPoolSize: the obstacles a run may hold from one pool at once; a smaller pool is
    // reported here, and an empty one is skipped with a log line when an obstacle is due.
    void Init(bool createContinuously, int requiredPoolSize);
    void CreateObstacle(int count);
    void ResetObstacles();
    plat::GameObject* GetLastObstacle() const;
    void SetMinMaxDistance(float factor);
    void ResetMinMaxDistancesToDefault();

private:
    void OnObstacleDisappeared();
    bool _isInit = false;
};

} // namespace game::PlayRoom
