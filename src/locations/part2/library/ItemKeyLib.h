#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "platform/scene/Handle.h"

namespace game {

// The key caught in the web: until the goal frees it a touch only shakes the web.
class ItemKeyLib : public ItemDefDrag_2 {
public:
    static constexpr float SHAKE_DUR = 1.5f;
    static constexpr float SHAKE_STRENGTH = 0.03f;

    plat::Handle<plat::GameObject> web;

    bool isDraggable() const { return isDraggable_; }

    void Initialize(Location* loc) override;
    using ItemDefDrag_2::touchDown;
    void touchDown() override;
    void dragged(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    // Bound in the scene.
    void activateKey() { isDraggable_ = true; }

private:
    bool isDraggable_ = false;
};

} // namespace game
