#pragma once

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragReusable.h"

namespace game {

// Keeps the notebook fixed while the pencil or the eraser lies on it.
class CI_NotebookControl : public plat::Component {
public:
    plat::Handle<ItemDragReusable> pencil;
    plat::Handle<ItemDragReusable> eraser;
    plat::Handle<ItemDefDrag_2> notebook;
    bool isPencilPlacedOnNoteBook = true;
    bool isEraserPlacedOnNoteBook = true;

    void onStarted() override;
    // Bound in the scene: a drop outside every place.
    void pencilDroppedOutside();
    void eraserDroppedOutside();

private:
    void updateNotebook();
};

} // namespace game
