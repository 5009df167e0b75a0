#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// A drag item with a shadow object that shows only while it rests.
class ItemDefDragWithShadow : public ItemDefDrag_2 {
public:
    plat::Handle<plat::GameObject> shadow;

    void showShadow(bool show);

    void Initialize(Location* loc) override;
    void touchDown() override;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void actionFinished() override;
};

} // namespace game
