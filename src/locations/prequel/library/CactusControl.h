#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

namespace plat {
class AudioSource;
class GameObject;
} // namespace plat

namespace game {

class ItemDefDrag_2;
class ItemInter;

// The seed grows a cactus in its pot; only then can the carafe water it, and the cactus flowers.
class CactusControl : public plat::Component {
public:
    plat::Handle<ItemDefDrag_2> carafe;
    plat::Handle<plat::GameObject> waterLine;
    plat::Handle<plat::GameObject> cactus;
    plat::Handle<ItemInter> flower;
    glm::vec2 spillWaterCarafePos{0.0f};
    plat::AudioClipRef waterSound;
    plat::AudioClipRef flowerAppearSound;
    bool isSeedPlaced = false;

    void onStarted() override;
    void seedPlaced();
    void carafeDropped();

private:
    plat::Routine pour();

    glm::vec2 carafeOriginPos_{0.0f};
    plat::Handle<plat::AudioSource> audioSource_;
};

} // namespace game
