/*
 * Makes a new crumpled paper from a sample on each accepted double click. The counter names the
 * copy and gives it its index in the bin. The base class handles the click last, so whatever it
 * sets off already finds the new copy through paperCrumpled().
 */
#include "locations/part1/policeroom/ItemPaperTop.h"

#include "core/sound/SoundManager.h"
#include "locations/part1/policeroom/ItemPaperCrumpled.h"
#include "locations/part1/policeroom/ItemRecycleBin.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game {

void ItemPaperTop::Initialize(Location* loc) {
    ItemDefDoubleClicked::Initialize(loc);
    crumpledPaperCounter = 0;
}

void ItemPaperTop::doubleClicked() {
    if (isPlaced()) {
        return;
    }
    if (PoliceRoomSounds* sounds = policeRoomSoundsOf(location())) {
        SoundManager::shared().playLocationSound(sounds->paperCrumbled, 0.0f);
    }
    if (ItemPaperCrumpled* sample = paperCrumpledSample.get()) {
        plat::GameObject& copy = engine().clone(sample->gameObject(), &gameObject());
        copy.setName("PaperCrumpled" + std::to_string(crumpledPaperCounter));
        // The sample's local position is applied while the copy is still under this object; set
        // after the move to the bin, the same numbers would be measured from the bin.
        copy.transform().setLocalPosition(sample->transform().localPosition());
        auto* paper = copy.getComponent<ItemPaperCrumpled>();
        paperCrumpled_ = paper;
        if (recycleBin) {
            copy.transform().setParent(&recycleBin->transform(), true);
        }
        copy.setActive(true);
        if (paper) {
            // The index is passed before the increment, so the first copy gets 0 and the first
            // resting point.
            paper->setPaperIndex(crumpledPaperCounter);
            paper->InitializeItem(location());
        }
        ++crumpledPaperCounter;
    }
    ItemDefDoubleClicked::doubleClicked();
}

} // namespace game
