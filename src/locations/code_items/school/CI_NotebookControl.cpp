/*
 * Lets the notebook be dragged only while neither tool is flagged as lying on it, checking again
 * after every placement or outside drop.
 */
#include "locations/code_items/school/CI_NotebookControl.h"

namespace game {

void CI_NotebookControl::onStarted() {
    plat::Handle<CI_NotebookControl> self(this);
    if (ItemDragReusable* p = pencil.get()) {
        // Any placement counts as on the notebook, since the scene gives the pencil that single
        // place.
        p->OnPlacedAsItem.add([self](plat::Transform*, int) {
            if (CI_NotebookControl* c = self.get()) {
                c->isPencilPlacedOnNoteBook = true;
                c->updateNotebook();
            }
        });
    }
    if (ItemDragReusable* e = eraser.get()) {
        e->OnPlacedAsItem.add([self](plat::Transform*, int index) {
            if (CI_NotebookControl* c = self.get()) {
                // Place 0 is the spot on the notebook; the desk spot is 1 and frees it.
                c->isEraserPlacedOnNoteBook = index == 0;
                c->updateNotebook();
            }
        });
    }
    // Applies the starting flags set by the scene.
    updateNotebook();
}

void CI_NotebookControl::pencilDroppedOutside() {
    isPencilPlacedOnNoteBook = false;
    updateNotebook();
}

void CI_NotebookControl::eraserDroppedOutside() {
    isEraserPlacedOnNoteBook = false;
    updateNotebook();
}

void CI_NotebookControl::updateNotebook() {
    if (ItemDefDrag_2* n = notebook.get()) {
        n->enableInteraction(!isPencilPlacedOnNoteBook && !isEraserPlacedOnNoteBook);
    }
}

} // namespace game
