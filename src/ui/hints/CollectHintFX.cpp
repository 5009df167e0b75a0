#include "ui/hints/CollectHintFX.h"

namespace game {

void CollectHintFX::ShowFX(int /*addedHintsCount*/, std::function<void()> onFxFinished) {
    if (onFxFinished) {
        onFxFinished();
    }
}

} // namespace game
