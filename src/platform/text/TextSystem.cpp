#include "platform/text/TextSystem.h"

#include "platform/scene/Engine.h"

namespace plat {

TextSystem& TextSystem::of(Engine& engine) {
    if (auto* s = engine.findSystem<TextSystem>()) {
        return *s;
    }
    return engine.addSystem<TextSystem>();
}

} // namespace plat
