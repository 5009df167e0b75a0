#include "locations/part1/policeroom/PoliceRoomScene.h"

#include "core/run/Findable.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/finds/ItemWhoHidesFindable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/SceneParts.h"
#include "locations/part1/policeroom/ItemLastPolice.h"
#include "locations/part1/policeroom/ItemPaperCrumpled.h"
#include "locations/part1/policeroom/ItemPaperTop.h"
#include "locations/part1/policeroom/ItemPhonePolice.h"
#include "locations/part1/policeroom/ItemRecycleBin.h"
#include "locations/part1/policeroom/LocPoliceRoom.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"
#include "ui/tutorial/LocationForTutorial.h"

namespace game {

namespace {

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemRecycleBin>("putPaperCrumpledIn", &ItemRecycleBin::putPaperCrumpledIn);
        ops.add<ItemPhonePolice>("OnHandsetCollected", &ItemPhonePolice::OnHandsetCollected);
        return true;
    }();
    (void)done;
}

} // namespace

std::filesystem::path policeRoomLayoutPath() {
    return locationLayoutDir() / "part1" / "policeroom" / "policeroom.json";
}

plat::GameObject& buildPoliceRoom(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(policeRoomLayoutPath());
    return buildPoliceRoom(engine, layout);
}

plat::GameObject& buildPoliceRoom(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("PoliceRoom");
    auto& loc = root.addComponent<LocPoliceRoom>();
    auto& tut = root.addComponent<LocationForTutorial>();
    loc.sounds.phoneRings = b.sound("phoneRings");
    loc.sounds.paperCrumbled = b.sound("paperCrumbled");
    loc.sounds.paperThrown = b.sound("paperThrown");
    loc.phoneRingDelay = layout.tunable("phoneRingDelay");
    setSheriffSpeeches(loc);

    // The badge on the desk.
    tut.itemSheriffBadge = &b.findableItem<ItemDefClick>(loc, "SheriffBadge", 0, false);

    // The shelf and the gun inside it.
    b.object("ShelfClosed");
    b.sprite("ShelfClosed");
    b.collider("ShelfClosed");
    b.object("ShelfOpened");
    b.sprite("ShelfOpened");
    b.collider("ShelfOpened");
    auto& shelf = b.add<ItemShelf_2>("ShelfClosed");
    shelf.closedState = &b.find("ShelfClosed");
    shelf.openedState = &b.find("ShelfOpened");
    auto& opener = b.add<ClickCatcher>("ShelfClosed");
    plat::Handle<ItemShelf_2> shelfRef(&shelf);
    opener.OnClicked.addListener([shelfRef] {
        if (shelfRef) {
            shelfRef->openShelf(true);
        }
    });
    tut.shelfBox = &shelf;
    tut.itemGun = &b.findableItem<ItemDefClick>(loc, "Gun", 1, false, "ShelfOpened");

    // The paper, its crumpled copies and the bin.
    b.object("RecycleBin");
    b.sprite("RecycleBin");
    auto& bin = b.item<ItemRecycleBin>("RecycleBin");
    b.findable(loc, "RecycleBin", 2);
    bin.finalSprite = *b.find("RecycleBin").getComponent<plat::SpriteRenderer>()->sprite();
    bin.finalSprite->name = "RecycleBin_full";
    bin.finalSprite->picture = "\u267B\uFE0F"; // recycled
    for (const char* spot : {"BinSpot0", "BinSpot1", "BinSpot2"}) {
        bin.crumplePaperPos.emplace_back(&b.object(spot, "RecycleBin"));
    }
    tut.paperDragTarget = &b.object("BinDrop", "RecycleBin");
    tut.recycleBin = &bin;

    b.object("PaperTop");
    b.sprite("PaperTop");
    auto& paperTop = b.item<ItemPaperTop>("PaperTop");
    paperTop.disableInteractionAtFinish = false; // a thrown paper lets it crumple another
    paperTop.recycleBin = &bin;
    bin.paperTop = &paperTop;
    tut.paperTopForDrag = &paperTop;

    b.object("PaperCrumpledSample", "PaperTop");
    b.sprite("PaperCrumpledSample");
    auto& sample = b.item<ItemPaperCrumpled>("PaperCrumpledSample");
    sample.swipeDirection = {b.swipeTunable("crumpledSwipe"), b.swipeTunable("crumpledSwipeAlso")};
    sample.recycleBin = &bin;
    sample.paperTop = &paperTop;
    sample.gameObject().setActive(false); // the template of every crumpled paper
    paperTop.paperCrumpledSample = &sample;
    // The tutorial's throw step points at the paper crumpled last.
    plat::Handle<ItemPaperTop> topRef(&paperTop);
    plat::Handle<LocationForTutorial> tutRef(&tut);
    paperTop.actionFinishedCallback.add([topRef, tutRef] {
        if (topRef && tutRef && topRef->paperCrumpled()) {
            tutRef->paperCrumpledDrag = topRef->paperCrumpled();
        }
    });

    // The hat over the handcuffs.
    b.object("Hat");
    b.sprite("Hat");
    auto& hat = b.item<ItemWhoHidesFindable>("Hat");
    hat.swipeDirection = b.swipeTunable("hatSwipe");
    hat.destPos = layout.tunableVec2("hatDestPos");
    auto& cuffs = b.findableItem<ItemDefClick>(loc, "Handcuffs", 3, true);
    hat.hiddenItemDef = &cuffs;
    tut.itemHat = &hat;
    tut.handCuffs = &cuffs;

    // The flower on the window sill.
    b.findableItem<ItemDefClick>(loc, "Flower", 4, false);
    tut.flower = b.find("Flower").getComponent<Findable>();

    // The phone, its voice and the handset it shows.
    b.object("Phone");
    auto& phone = b.item<ItemPhonePolice>("Phone");
    phone.skAnim = &b.skeleton("Phone", {"idle", "ringing", "ringing2", "ringing3"});
    phone.skAnim->setStartingAnimation("idle", true);
    phone.disableInteractionAtStart = true; // silent until it rings
    b.add<plat::AudioSource>("Phone");
    b.object("PhoneCloud");
    phone.phoneNarrative = &b.add<NarrativeCloud>("PhoneCloud");
    auto& handset = b.findableItem<ItemDefClick>(loc, "PhoneHandset", 5, false);
    handset.gameObject().setActive(false);
    phone.phoneHandSet = &handset;
    b.bind(handset.actionFinishedEvent, "Phone", "OnHandsetCollected");
    tut.phone = &phone;
    tut.phoneHeadset = handset.gameObject().getComponent<Findable>();

    // The boy's photo on the wall.
    b.findableItem<ItemDefClick>(loc, "Tolvan", 6, false);
    tut.tolvan = b.find("Tolvan").getComponent<Findable>();

    // The goal.
    b.object("Folder");
    auto& folder = b.item<ItemLastPolice>("Folder");
    folder.skAnim = &b.skeleton("Folder", {ItemLastPolice::IDLE_BEFORE, ItemLastPolice::OPEN_PART,
                                           ItemLastPolice::OPEN_FULL, ItemLastPolice::IDLE_AFTER});
    b.add<plat::AudioSource>("Folder");
    folder.paperFlapping = b.sound("paperFlapping").clip;
    folder.disableInteractionAtStart = true;
    loc.lastElementToFindItem = &folder;

    for (const char* name :
         {"SheriffBadge", "Gun", "RecycleBin", "Handcuffs", "Flower", "PhoneHandset", "Tolvan", "Folder"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
