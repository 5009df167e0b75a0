/*
 * Keeps a row of columns going from a fixed pool: a column that disappears calls back to have
 * another placed at the right end. The handle to the last column links the steps, since each
 * position and pair of scales is worked out from the column before. Init must run before the first
 * column is made, because it gives the pooled columns their checkpoint, width and callback.
 */
#include "playroom/floppy/ObstacleCreator.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/floppy/Obstacle.h"

namespace game::PlayRoom::Scripts::FloppyGame {

void ObstacleCreator::Init() {
    ObjectsPool* pool = obstaclesPool.get();
    plat::GameObject* checkpoint = leftCheckPoint.get();
    if (!pool || !checkpoint) {
        plat::Log::error("ObstacleCreator", "no pool or left checkpoint");
        return;
    }
    pool->Init();
    // The columns hold the callback, so it captures a handle and tests it: a call after the
    // creator is gone does nothing.
    plat::Handle<ObstacleCreator> self(this);
    for (const auto& h : pool->pooledObjects) {
        if (Obstacle* o = h ? h->getComponent<Obstacle>() : nullptr) {
            o->Init(*checkpoint, [self] {
                if (self) {
                    self->CreateObstacles();
                }
            });
        }
    }
}

void ObstacleCreator::CreateObstacles() {
    ObjectsPool* pool = obstaclesPool.get();
    const plat::GameObject* ground = obstacleGroundPos.get();
    plat::GameObject* go = pool ? pool->GetPooledObject() : nullptr;
    Obstacle* column = go ? go->getComponent<Obstacle>() : nullptr;
    if (!column || !ground) {
        return; // an exhausted pool makes no column
    }
    go->setActive(true);
    std::optional<ColumnGenerator::Column> previous;
    if (const Obstacle* l = last.get()) {
        // The position is read now rather than remembered from creation, because the column has
        // scrolled since and the new one must join it where it stands.
        previous = ColumnGenerator::Column{l->bottomScale, l->topScale, l->transform().position().x, l->Width()};
    }
    plat::Random& random = engine().random();
    const glm::vec3 groundPos = ground->transform().position();
    const ColumnGenerator::Column c =
        ColumnGenerator::Next(previous, groundPos.x, column->Width(),
                              [&random](float min, float max) { return random.range(min, max); });
    column->transform().setPosition({c.x, groundPos.y, 1.0f});
    column->UpdateScale(c.bottomScale, c.topScale);
    last = column;
}

void ObstacleCreator::CreateInitialObstacles(int count) {
    for (int i = 0; i < count; ++i) {
        CreateObstacles();
    }
}

void ObstacleCreator::ResetObstacles() {
    if (ObjectsPool* pool = obstaclesPool.get()) {
        pool->ResetPool();
    }
    // With no last column, the next one is worked out from the ground mark instead of from a
    // column of the finished run.
    last.reset();
}

} // namespace game::PlayRoom::Scripts::FloppyGame
