/*
 * Logs every press it receives, whatever the pointer data.
 */
#include "ui/hud/IMAGE___UNDER.h"

#include "platform/log/Log.h"

namespace game {

void IMAGE___UNDER::onPointerPressed(const plat::PointerEventData&) {
    plat::Log::line("CC__ UNDER OnMouseDown");
}

} // namespace game
