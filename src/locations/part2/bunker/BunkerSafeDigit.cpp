/*
 * Rewrites the drawn digit after the base class has updated the button, so both show the same
 * number.
 */
#include "locations/part2/bunker/BunkerSafeDigit.h"

#include "platform/ui/TextMesh.h"

#include <string>

namespace game {

void BunkerSafeDigit::UpdateState() {
    ItemSafeNumBtn::UpdateState();
    if (plat::TextMesh* t = digitText.get()) {
        t->setText(std::to_string(CurrentNumber()));
    }
}

} // namespace game
