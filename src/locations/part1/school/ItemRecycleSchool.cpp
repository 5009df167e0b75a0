/*
 * Finishes a double click by jumping the bin and its papers to preset local places, activating the
 * lens and playing the cap sound, with no animation between.
 */
#include "locations/part1/school/ItemRecycleSchool.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemRecycleSchool::Initialize(Location* loc) {
    ItemDefDoubleClicked::Initialize(loc);
    sr = gameObject().getComponent<plat::SpriteRenderer>();
}

void ItemRecycleSchool::actionFinished() {
    ItemDefDoubleClicked::actionFinished();
    transform().setLocalEulerAngles({0.0f, 0.0f, destRot});
    transform().setLocalPosition(destPos);
    if (ItemInter* l = lens.get()) {
        l->gameObject().setActive(true);
    }
    enableInteraction(false);
    // Stops at the shorter list: with three papers and two destinations, papers 0 and 1 move and
    // paper 2 stays.
    for (std::size_t i = 0; i < garbagePapers.size() && i < destPapersPos.size(); ++i) {
        if (plat::GameObject* p = garbagePapers[i].get()) {
            p->transform().setLocalPosition(destPapersPos[i]);
        }
    }
    SoundManager::shared().PlaySound(gameObject().getComponent<plat::AudioSource>(), metalCapSound, false,
                                     0.0f);
}

} // namespace game
