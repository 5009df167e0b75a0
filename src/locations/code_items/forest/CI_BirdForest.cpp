#include "locations/code_items/forest/CI_BirdForest.h"

namespace game {

void CI_BirdForest::Initialize(Location* loc) {
    ItemInter::Initialize(loc);
    idle_.start(skAnim.get(), false); // looks about once; it idles on only after a click
}

void CI_BirdForest::clicked() {
    birdClicked();
}

void CI_BirdForest::birdClicked() {
    IdleAfterClick::click(skAnim.get());
}

} // namespace game
