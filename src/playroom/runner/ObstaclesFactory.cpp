/*
 * Lays obstacles out in a chain along x, each a random gap beyond the one before, drawing them
 * from two pools. Init must come first: it records the starting gaps and subscribes to the pooled
 * obstacles' disappearance, which in continuous mode lays one more. The handle `last` links the
 * calls, since each new position is measured from it, and ResetObstacles breaks that chain. Speed
 * changes act on the gap range alone, so obstacles already laid keep their places.
 */
#include "playroom/runner/ObstaclesFactory.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "playroom/runner/ObstacleGaps.h"

namespace game::PlayRoom {

// The mode is taken at every call, but the rest runs once; a second subscription would lay two
// obstacles for each one that leaves.
void ObstaclesFactory::Init(bool createContinuously, int requiredPoolSize) {
    _createNewObstacleContinuously = createContinuously;
    if (_isInit) {
        return;
    }
    _isInit = true;
    _initialMinDistance = minObstaclesDist;
    _initialMaxDistance = maxObstaclesDist;
    for (ObjectsPool* pool : {rocksPool.get(), cactusPool.get()}) {
        if (!pool) {
            plat::Log::error("ObstaclesFactory", "an obstacle pool is missing");
            continue;
        }
        pool->Init();
        if (static_cast<int>(pool->pooledObjects.size()) < requiredPoolSize) {
            plat::Log::error("ObstaclesFactory", "pool {} holds {} obstacles, a run needs {}",
                             pool->gameObject().name(), pool->pooledObjects.size(), requiredPoolSize);
        }
        for (const auto& h : pool->pooledObjects) {
            plat::GameObject* go = h.get();
            auto* obstacle = go ? go->getComponent<RunnerObstacle>() : nullptr;
            if (!obstacle) {
                continue;
            }
            obstacle->Init(obstacleDisappearPos.get());
            obstacle->OnDisappeared.add([self = plat::Handle<ObstaclesFactory>(this)] {
                if (auto* f = self.get()) {
                    f->OnObstacleDisappeared();
                }
            });
        }
    }
}

void ObstaclesFactory::OnObstacleDisappeared() {
    if (_createNewObstacleContinuously) {
        CreateObstacle(1);
    }
}

void ObstaclesFactory::CreateObstacle(int count) {
    const plat::GameObject* first = firstObstaclePos.get();
    if (!first) {
        plat::Log::error("ObstaclesFactory", "no first obstacle position");
        return;
    }
    auto& random = engine().random();
    for (int i = 0; i < count; ++i) {
        ObjectsPool* pool = random.value() > 0.5f ? rocksPool.get() : cactusPool.get();
        plat::GameObject* go = pool ? pool->GetPooledObject() : nullptr;
        // An empty pool costs this obstacle its turn: the other pool is not tried, so fewer than
        // `count` may be laid.
        if (!go) {
            plat::Log::warn("ObstaclesFactory", "no free obstacle in {}; none laid out",
                            pool ? pool->gameObject().name() : std::string("a missing pool"));
            continue;
        }
        go->setActive(true);
        const float d = random.range(minObstaclesDist, maxObstaclesDist);
        // With the previous obstacle at x 10 and a gap of 4.5 the new one stands at 14.5; the
        // first of a chain ignores the gap and takes the marker's x.
        const RunnerObstacle* previous = last.get();
        const float x = previous ? previous->transform().position().x + d : first->transform().position().x;
        go->transform().setPosition({x, first->transform().position().y, 0.0f});
        last = go->getComponent<RunnerObstacle>();
    }
}

void ObstaclesFactory::ResetObstacles() {
    last.reset();
    for (ObjectsPool* pool : {rocksPool.get(), cactusPool.get()}) {
        if (pool) {
            pool->ResetPool();
        }
    }
}

plat::GameObject* ObstaclesFactory::GetLastObstacle() const {
    RunnerObstacle* l = last.get();
    return l ? &l->gameObject() : nullptr;
}

// Scales the current range, so calls compound: a factor of 1/1.05 turns 3 to 6 into about 2.86 to
// 5.71, and the next call starts from there.
void ObstaclesFactory::SetMinMaxDistance(float factor) {
    const ObstacleGaps g = ObstacleGaps{minObstaclesDist, maxObstaclesDist}.Scaled(factor);
    minObstaclesDist = g.min;
    maxObstaclesDist = g.max;
}

void ObstaclesFactory::ResetMinMaxDistancesToDefault() {
    minObstaclesDist = _initialMinDistance;
    maxObstaclesDist = _initialMaxDistance;
}

} // namespace game::PlayRoom
