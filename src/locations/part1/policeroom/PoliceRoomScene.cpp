/*
 * Builds the police room from its layout: the location and tutorial components on the root, then
 * each group of objects with the links between them. Most items are also handed to the tutorial
 * component, which LocPoliceRoom reads as well to decide when the phone rings. Objects are created
 * before the links that point to them, and looks, sounds and tunable values come from the layout
 * by name.
 */
#include "locations/part1/policeroom/PoliceRoomScene.h"

#include "core/run/Findable.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/finds/ItemWhoHidesFindable.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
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
    // The static initialiser runs once per process, so building the room again doesn't register
    // the operations twice.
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
    // Registration comes first because the handset's event is bound below to an operation by its
    // name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("PoliceRoom");
    auto& loc = root.addComponent<LocPoliceRoom>();
    LocationKit kit(b, loc);
    auto& tut = root.addComponent<LocationForTutorial>();
    loc.sounds.phoneRings = b.sound("phoneRings");
    loc.sounds.paperCrumbled = b.sound("paperCrumbled");
    loc.sounds.paperThrown = b.sound("paperThrown");
    loc.phoneRingDelay = layout.tunable("phoneRingDelay");

    // The badge on the desk.
    tut.itemSheriffBadge = &kit.findable("SheriffBadge", 0);

    // The shelf and the gun inside it.
    kit.picture("ShelfClosed");
    kit.picture("ShelfOpened");
    b.collider("ShelfOpened");
    auto& shelf = b.add<ItemShelf_2>("ShelfClosed");
    shelf.closedState = &b.find("ShelfClosed");
    shelf.openedState = &b.find("ShelfOpened");
    auto& opener = kit.clickTarget("ShelfClosed");
    plat::Handle<ItemShelf_2> shelfRef(&shelf);
    // The listener may outlive the shelf, so it captures a handle and not a reference.
    opener.OnClicked.addListener([shelfRef] {
        if (shelfRef) {
            shelfRef->openShelf(true);
        }
    });
    tut.shelfBox = &shelf;
    // As a child of ShelfOpened, the gun goes with the open state of the shelf and not with the
    // closed one.
    tut.itemGun = &kit.findable("Gun", 1, {.parent = "ShelfOpened"});

    // The paper, its crumpled copies and the bin; full, the bin shows its full look.
    auto& bin = kit.findable<ItemRecycleBin>("RecycleBin", 2);
    bin.finalSprite = b.look("RecycleBinFull");
    // The number of BinSpot entries in the layout sets how many papers stay in the bin. With 3
    // entries, BinSpot0 to BinSpot2 are added in order, and the fourth paper is the first to fade
    // away.
    for (int i = 0; i < layout.numbered("BinSpot"); ++i) {
        bin.crumplePaperPos.emplace_back(&b.object("BinSpot" + std::to_string(i), "RecycleBin"));
    }
    tut.paperDragTarget = &b.object("BinDrop", "RecycleBin");
    tut.recycleBin = &bin;

    kit.picture("PaperTop");
    auto& paperTop = b.item<ItemPaperTop>("PaperTop");
    paperTop.disableInteractionAtFinish = false; // a thrown paper lets it crumple another
    paperTop.recycleBin = &bin;
    // The two need each other: the paper puts its copies under the bin, and the bin turns off the
    // paper's collider when collected.
    bin.paperTop = &paperTop;
    tut.paperTopForDrag = &paperTop;

    kit.picture("PaperCrumpledSample", "PaperTop");
    auto& sample = b.item<ItemPaperCrumpled>("PaperCrumpledSample");
    // ItemPaperTop gives a copy only its name, place and index. The swipe directions, the bin and
    // the top paper have to be set on the sample for the copies to have them.
    sample.swipeDirection = {b.swipeTunable("crumpledSwipe"), b.swipeTunable("crumpledSwipeAlso")};
    sample.recycleBin = &bin;
    sample.paperTop = &paperTop;
    sample.gameObject().setActive(false); // the template of every crumpled paper
    paperTop.paperCrumpledSample = &sample;
    // The tutorial's throw step points at the paper crumpled last.
    plat::Handle<ItemPaperTop> topRef(&paperTop);
    plat::Handle<LocationForTutorial> tutRef(&tut);
    // Each double click makes another copy, so this reference can't be set once at build time; it
    // is renewed whenever the top paper's action finishes.
    paperTop.actionFinishedCallback.add([topRef, tutRef] {
        if (topRef && tutRef && topRef->paperCrumpled()) {
            tutRef->paperCrumpledDrag = topRef->paperCrumpled();
        }
    });

    // The hat over the handcuffs.
    kit.picture("Hat");
    auto& hat = b.item<ItemWhoHidesFindable>("Hat");
    hat.swipeDirection = b.swipeTunable("hatSwipe");
    hat.destPos = layout.tunableVec2("hatDestPos");
    // The handcuffs start disabled because the hat lies over them; the hat is given a link to them
    // as the item it hides.
    auto& cuffs = kit.findable("Handcuffs", 3, {.startsDisabled = true});
    hat.hiddenItemDef = &cuffs;
    tut.itemHat = &hat;
    tut.handCuffs = &cuffs;

    // The flower on the window sill.
    kit.findable("Flower", 4);
    // The tutorial holds the Findable component here, not the item that kit.findable returns, so
    // it is fetched from the object by name.
    tut.flower = b.find("Flower").getComponent<Findable>();

    // The phone, its voice and the handset it shows.
    b.object("Phone");
    auto& phone = b.item<ItemPhonePolice>("Phone");
    // ItemPhonePolice plays the three ringing clips by these same names, so a renamed clip has to
    // be changed in both places.
    phone.skAnim = &b.skeleton("Phone", {"idle", "ringing", "ringing2", "ringing3"});
    phone.skAnim->setStartingAnimation("idle", true);
    phone.disableInteractionAtStart = true; // silent until it rings
    // It must sit on the phone's own object, where ItemPhonePolice::Initialize looks for it.
    b.add<plat::AudioSource>("Phone");
    b.object("PhoneCloud");
    phone.phoneNarrative = &b.add<NarrativeCloud>("PhoneCloud");
    auto& handset = kit.findable("PhoneHandset", 5);
    // Hidden until the call is over, when the phone makes it active.
    handset.gameObject().setActive(false);
    phone.phoneHandSet = &handset;
    // Collecting the handset calls OnHandsetCollected on the phone. The name must match the one in
    // registerOperations.
    b.bind(handset.actionFinishedEvent, "Phone", "OnHandsetCollected");
    // LocPoliceRoom casts this reference to ITutorialPhone, so whatever is set here must implement
    // it for the room to ring it.
    tut.phone = &phone;
    tut.phoneHeadset = handset.gameObject().getComponent<Findable>();

    // The boy's photo on the wall.
    kit.findable("Tolvan", 6);
    tut.tolvan = b.find("Tolvan").getComponent<Findable>();

    // The goal.
    b.object("Folder");
    auto& folder = kit.goal(b.item<ItemLastPolice>("Folder"));
    // The names come from the constants that ItemLastPolice plays, so the skeleton and the item
    // can't drift apart.
    folder.skAnim = &b.skeleton("Folder", {ItemLastPolice::IDLE_BEFORE, ItemLastPolice::OPEN_PART,
                                           ItemLastPolice::OPEN_FULL, ItemLastPolice::IDLE_AFTER});
    // ItemLastPolice loops its flapping sound on this source and stops it at the touch.
    b.add<plat::AudioSource>("Folder");
    folder.paperFlapping = b.sound("paperFlapping").clip;
    // The folder can't be touched until activate enables it.
    folder.disableInteractionAtStart = true;
    return root;
}

} // namespace game
