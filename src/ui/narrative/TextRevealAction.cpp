/*
 * Invoke runs the starter and keeps its routine; without a starter the handle is empty.
 */
#include "ui/narrative/TextRevealAction.h"

namespace TextRevealExtensions {

void TextRevealAction::Invoke() {
    _actionCoroutine = action ? action(settings_) : plat::RoutineHandle();
}

} // namespace TextRevealExtensions
