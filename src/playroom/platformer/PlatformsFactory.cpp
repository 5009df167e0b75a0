/*
 * Keeps a row of platforms going out of a pool. Init comes first: it readies the pool and gives
 * each pooled platform a callback that asks for one more platform when that one disappears.
 * CreatePlatform places each new platform from the slot of the one held in last, so the row grows
 * from its newest end.
 */
#include "playroom/platformer/PlatformsFactory.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "playroom/common/ObjectsPool.h"
#include "playroom/platformer/Platform.h"
#include "playroom/platformer/PlatformRow.h"

#include <fmt/format.h>

namespace game::PlayRoom::Games::Platformer {

void PlatformsFactory::Init() {
    ObjectsPool* pool = platformsPool.get();
    plat::GameObject* disappear = disappearPos.get();
    if (!pool || !disappear) {
        plat::Log::error("PlatformsFactory", "no pool or disappear position");
        return;
    }
    pool->Init();
    // The callbacks hold a handle, so one that fires after the factory is gone does nothing.
    plat::Handle<PlatformsFactory> self(this);
    for (const auto& h : pool->pooledObjects) {
        Platform* platform = h ? h->getComponent<Platform>() : nullptr;
        if (!platform) {
            continue;
        }
        platform->Init(*disappear);
        platform->OnPlatformDisappeared = [self] {
            if (self) {
                self->CreatePlatform(1);
            }
        };
    }
}

void PlatformsFactory::CreatePlatform(int count) {
    ObjectsPool* pool = platformsPool.get();
    if (!pool) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        plat::GameObject* go = pool->GetPooledObject();
        Platform* platform = go ? go->getComponent<Platform>() : nullptr;
        if (!platform) {
            // Running out ends the call early; platforms already placed in this loop stay.
            plat::Log::warn("PlatformsFactory", "the pool has no free platform");
            return;
        }
        go->setActive(true);
        go->setName(fmt::format("Platform: {}", i));
        PlatformRow::Slot slot;
        if (const Platform* previous = last.get()) {
            const float extra = engine().random().range(PlatformRow::MIN_EXTRA_AREA, PlatformRow::MAX_EXTRA_AREA);
            slot = PlatformRow::Next(previous->Slot(), platform->platformWidth, extra, movingSpeed);
        } else {
            // The marker's world x is turned into the parent's space, because slots are local:
            // with an unscaled parent at x 3 and the marker at 5, startX is 2.
            float startX = 0.0f;
            if (const plat::GameObject* start = platformStartPos.get()) {
                glm::vec3 at = go->transform().position();
                at.x = start->transform().position().x;
                const plat::Transform* parent = go->transform().parent();
                startX = parent ? parent->inverseTransformPoint(at).x : at.x;
            }
            slot = PlatformRow::First(startX, platform->platformWidth);
        }
        platform->SetupPlatform(slot.area, slot.start, slot.speed);
        last = platform;
    }
}

void PlatformsFactory::ResetAllPlatforms() {
    // With last empty, the next CreatePlatform starts a new row through PlatformRow::First.
    last.reset();
    if (ObjectsPool* pool = platformsPool.get()) {
        pool->ResetPool();
    }
}

} // namespace game::PlayRoom::Games::Platformer
