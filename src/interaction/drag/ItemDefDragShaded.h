#pragma once

#include "interaction/drag/ItemDefDrag_2.h"

namespace game {

// A drag item that shows a substitute picture while it rests.
class ItemDefDragShaded : public ItemDefDrag_2 {
public:
    plat::Handle<plat::SpriteRenderer> shaded;

    void showShaded(bool show);

    void Initialize(Location* loc) override;
    void touchDown() override;
    void touchDown(glm::vec3 mouseWorldPos) override;
    void touchUp(bool isDragged) override;
    void actionFinished() override;
};

} // namespace game
