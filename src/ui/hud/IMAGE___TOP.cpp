/*
 * Hands a press on to the other interface objects under the pointer, one handler per object. It
 * goes on after an object has taken the press, and clickBehaviour keeps the last component
 * reached.
 */
#include "ui/hud/IMAGE___TOP.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEventSystem.h"

namespace game {

void IMAGE___TOP::onPointerPressed(const plat::PointerEventData& e) {
    if (e.dragging) {
        return;
    }
    for (plat::Graphic* hit : plat::UiEventSystem::of(engine()).raycastAll(e.position)) {
        plat::GameObject& go = hit->gameObject();
        // The ray hits this image too; without the skip it would call its own handler without end.
        if (&go == &gameObject()) {
            continue;
        }
        clickHandlers.clear();
        for (const auto& c : go.components()) {
            // PointerHandler is a separate base from Component, so a cast at run time finds which
            // components have it.
            auto* h = dynamic_cast<plat::PointerHandler*>(c.get());
            if (h && (h->handledPointerEvents() & plat::PointerEvents::Press)) {
                clickHandlers.push_back(c.get());
            }
        }
        for (plat::Component* c : clickHandlers) {
            if (c->isActiveAndEnabled()) {
                clickBehaviour = c;
                c->onPointerPressed(e);
                break;
            }
        }
    }
    clickHandlers.clear();
}

} // namespace game
