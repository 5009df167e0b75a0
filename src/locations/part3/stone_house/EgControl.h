#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <glm/glm.hpp>
#include <optional>

namespace game {

class ItemMovedAfterSwiped;

// The egg on the ledge: swiped down it cracks; a second time the chick hatches.
class EgControl : public plat::Component {
public:
    static constexpr float BACK = 0.15f;

    plat::Handle<ItemMovedAfterSwiped> _egg;
    plat::SceneEvent<> OnSwipeComplete;
    std::optional<plat::Sprite> _crackedEgSprite;
    plat::Handle<plat::AudioSource> chickSource;

    int swipeCounter() const { return _swipeCounter; }

    void onStarted() override;
    // Bound in the scene.
    void StopChickSource();

private:
    void eggFell();

    glm::vec3 _initialEggPosition{0.0f};
    int _swipeCounter = 0;
};

} // namespace game
