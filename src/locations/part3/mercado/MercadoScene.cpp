/*
 * Builds the market as a tree of objects under one root, taking positions, times, weights and
 * counts from the layout. buildMercado registers the methods that events call by name, makes the
 * root and the shared Controls object, then runs one build function per group of props. Each of
 * these creates its pictures and items, gives its controller handles to them and links their
 * events. The order matters where a later step looks up objects of an earlier one, and the scale's
 * controller is passed on to the mother and to the goal item.
 */
#include "locations/part3/mercado/MercadoScene.h"

#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDragToSlots.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "interaction/puzzles/MiniGameUIBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/kit/SceneSwitches.h"
#include "locations/part3/mercado/BottleBoxControl.h"
#include "locations/part3/mercado/CageControl.h"
#include "locations/part3/mercado/ClothesControl.h"
#include "locations/part3/mercado/KeysControl.h"
#include "locations/part3/mercado/LastItem_Mercado.h"
#include "locations/part3/mercado/LocMercado.h"
#include "locations/part3/mercado/MarketBirdControl.h"
#include "locations/part3/mercado/MarketChickenCustomDrag.h"
#include "locations/part3/mercado/MarketPersonControl.h"
#include "locations/part3/mercado/MarketScaleControl.h"
#include "locations/part3/mercado/MarketScaleDragSlot.h"
#include "locations/part3/mercado/PigMoneyControl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

// Each word is used as it stands for an animator state and its trigger, and as part of the names
// of a key, a lock and a KeysControl method: Blue gives BlueKey, BlueLock and
// EnableInteractionForBlueKey. A changed spelling has to be changed in all of these.
constexpr const char* KEY_COLOURS[] = {"Blue", "Purple", "Green"};

void registerOperations() {
    // The static initialiser runs the lambda on the first call only, so building the scene again
    // does not register the methods twice. The strings must match the ones given to bind and
    // addEvent below; the three EnableInteractionFor names are put together from KEY_COLOURS
    // there, so a search for the full name will not find that use.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<CageControl>("RegisterKeyPlacement", &CageControl::RegisterKeyPlacement);
        ops.add<ClothesControl>("PlayClothesSound", &ClothesControl::PlayClothesSound);
        ops.add<ClothesControl>("AnimationFinished", &ClothesControl::AnimationFinished);
        ops.add<KeysControl>("RegisterSwipe", &KeysControl::RegisterSwipe);
        ops.add<KeysControl>("EnableInteractionForBlueKey", &KeysControl::EnableInteractionForBlueKey);
        ops.add<KeysControl>("EnableInteractionForGreenKey", &KeysControl::EnableInteractionForGreenKey);
        ops.add<KeysControl>("EnableInteractionForPurpleKey", &KeysControl::EnableInteractionForPurpleKey);
        ops.add<MarketScaleControl>("OnSkipButtonKlicked", &MarketScaleControl::OnSkipButtonKlicked);
        return true;
    }();
    (void)done;
}

// The clothes line flaps in the wind as the market opens; it drops the cage key as it settles.
void buildClothes(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("ClothesLine");
    auto& clothes = b.add<ClothesControl>("ClothesLine");
    auto flap = std::make_shared<plat::AnimatorController>();
    flap->addState("Flap", layout.tunable("clothesFlapTime"), false);
    // Both events reach ClothesControl by registered name, which is why the animator is put on the
    // same object as the control.
    flap->addEvent("Flap", {0.01f, "PlayClothesSound", {}});
    flap->addEvent("Flap", {1.0f, "AnimationFinished", {}});
    clothes._animator = &b.add<plat::Animator>("ClothesLine", flap);
    clothes._clothesSound = b.sound("clothesFlap").clip;
    // The findables are numbered 0 to 4 without a repeat, but not in build order: the Coins, built
    // last in buildPig, have number 1.
    clothes._underware = &kit.findable<ItemDefClick>("Underwear", 0, {.startsDisabled = true});
    kit.picture("CageLock");
    auto& keys =
        kit.dragItem("LineKeys", "CageLock", {.usedUp = true, .area = LocationKit::Area::targetRadius});
    // The key cannot be dragged at first; ClothesControl gets a handle to it.
    keys.disableInteractionAtStart = true;
    clothes._keys = &keys;
}

// The chicks go back to the nest, one of them out of the cage; then the bird leaves the telescope.
void buildBirdAndCage(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& cage = b.add<CageControl>("Controls");
    kit.picture("CageBars");
    // CageLock and LineKeys are looked up here, not created, so buildClothes has to run before
    // this function.
    cage._doorClosed = &b.get<plat::SpriteRenderer>("CageLock");
    cage._doorOpened = &kit.picture("CageOpened");
    // The closed and the open door are two separate pictures, and the scene starts with the closed
    // one showing.
    cage._doorOpened->gameObject().setActive(false);
    b.bind(b.get<ItemDefDrag_2>("LineKeys").actionFinishedEvent, "Controls", "RegisterKeyPlacement");

    auto& bird = b.add<MarketBirdControl>("Controls");
    kit.picture("Nest");
    auto& egg = kit.findable<ItemDefClick>("GoldenEgg", 2);
    // Hidden until the telescope's swipe has finished; the showOn call below links the two.
    egg.gameObject().setActive(false);
    kit.picture("Telescope");
    auto& telescope = b.item<ItemMovedAfterSwiped>("Telescope");
    telescope.disableInteractionAtStart = true;
    telescope.swipeDirection = {b.swipeTunable("telescopeSwipe")};
    telescope.destPoint = layout.tunableVec2("telescopeOut");
    showOn(telescope.actionFinishedEvent, egg.gameObject());
    bird._telescope = &telescope;
    b.object("MotherBird");
    bird._bird = &b.skeleton("MotherBird", {MarketBirdControl::BirdAnimationNames::idle,
                                            MarketBirdControl::BirdAnimationNames::flying});
    bird._flyTargetPos = glm::vec3(layout.tunableVec2("birdFliesTo"), 0.0f);
    bird._birdSound = b.sound("birdFliesOff").clip;
    for (int i = 0; i < layout.numbered("Chick"); ++i) {
        auto& chick = kit.dragItem<MarketChickenCustomDrag>(numbered("Chick", i), "Nest",
                                                            {.area = LocationKit::Area::targetRadius});
        bird._birdChildren.emplace_back(&chick);
    }
    // The caged chick is the one with the highest index: with three chicks in the layout the loop
    // makes 0, 1 and 2, and number 2 is caged. It stays in _birdChildren along with the others.
    // The layout must hold at least one chick, or the index here would be -1.
    auto& caged = b.get<MarketChickenCustomDrag>(numbered("Chick", layout.numbered("Chick") - 1));
    caged.disableInteractionAtStart = true; // the last one sits in the cage
    cage._chick = &caged;
}

void buildCrate(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& crate = b.add<BottleBoxControl>("Controls");
    auto& compass = kit.findable<ItemDefClick>("Compass", 3);
    compass.gameObject().setActive(false);
    const int bottles = layout.numbered("Bottle");
    for (int i = 0; i < bottles; ++i) {
        const std::string name = numbered("Bottle", i);
        kit.picture(name);
        // The reference is used only within this pass, because the next emplace_back may move the
        // vector's storage.
        BottleBox_Bottle& bottle = crate._bottles.emplace_back();
        bottle._bottle = &b.find(name);
        bottle.AfterSwipePosition = layoutPoint(layout, numbered("BottleOut", i));
        bottle.AfterSwipeRotation = {0.0f, 0.0f, layout.tunable(numbered("bottleOutAngle", i))};
    }
    // This has to wait for the end of the loop, when back() is the last bottle and the vector no
    // longer grows. It is that bottle's swipe that reveals the compass, so the layout needs at
    // least one bottle.
    showOn(crate._bottles.back().OnSwipeComplete, compass.gameObject());
    kit.picture("Crate");
    auto& swipe = b.item<ItemDefSwipe_2>("Crate");
    // The crate itself takes no swipe at first; BottleBoxControl gets the detector, the cover and
    // the crowbar.
    swipe.disableInteractionAtStart = true;
    swipe.swipeDirection = {b.swipeTunable("crateSwipe")};
    crate._swipeDetector = &swipe;
    kit.picture("CrateCover");
    crate._boxCover = &b.find("CrateCover");
    crate._boxCoverOpenedPos = layoutPoint(layout, "CrateCoverOpened");
    crate._crowbar = &kit.dragItem("Crowbar", "CrateLip", {.area = LocationKit::Area::targetRadius});
    crate._chestOpen = b.sound("crateOpen").clip;
}

// Each turn of the ring brings a key to the front; the three keys open the chest's padlocks.
void buildKeyRing(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("KeyRing");
    auto& ring = b.item<ItemDefSwipe_2>("KeyRing");
    ring.disableInteractionAtFinish = false; // turned again and again
    ring.swipeDirection = {b.swipeTunable("keyRingSwipe")};
    auto& keys = b.add<KeysControl>("KeyRing");
    // The ring's swipe item, its KeysControl and the animator below share the KeyRing object, so
    // both this binding and the animation events find their methods there.
    b.bind(ring.actionFinishedEvent, "KeyRing", "RegisterSwipe");
    auto turns = std::make_shared<plat::AnimatorController>();
    turns->addState("Idle", 1.0f, true);
    for (const char* colour : KEY_COLOURS) {
        turns->addState(colour, layout.tunable("keyTurnTime"), false);
        turns->addEvent(colour, {1.0f, std::string("EnableInteractionFor") + colour + "Key", {}});
        // The transition sets no source state, only the target and a trigger of the same name.
        turns->addTransition({.to = colour, .trigger = colour});
    }
    keys._keysAnimator = &b.add<plat::Animator>("KeyRing", turns);
    keys._keySwipeSound = b.sound("keyRingTurn").clip;
    kit.picture("Chest");
    auto& necklace = kit.findable<ItemDefClick>("Necklace", 4);
    necklace.gameObject().setActive(false);
    // Holds the addresses of events that live inside the key items, so the items must stay where
    // they are while showWhenAll uses the list. The necklace waits for all three keys, whereas
    // each lock is hidden by its own key alone.
    std::vector<plat::SceneEvent<>*> opened;
    for (const char* colour : KEY_COLOURS) {
        const std::string lock = std::string(colour) + "Lock";
        kit.picture(lock);
        auto& key = kit.dragItem(std::string(colour) + "Key", lock,
                                 {.usedUp = true, .area = LocationKit::Area::targetRadius});
        key.disableInteractionAtStart = true;
        hideOn(key.actionFinishedEvent, b.find(lock));
        opened.push_back(&key.actionFinishedEvent);
    }
    // The lookups come after the loop because that is where these items are created.
    keys._blueKey = &b.get<ItemDefDrag_2>("BlueKey");
    keys._purpleKey = &b.get<ItemDefDrag_2>("PurpleKey");
    keys._greenKey = &b.get<ItemDefDrag_2>("GreenKey");
    showWhenAll(opened, necklace.gameObject());
}

void buildPig(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& control = b.add<PigMoneyControl>("Controls");
    b.object("CoinsParent");
    kit.findable<ItemDefClick>("Coins", 1, {.parent = "CoinsParent"});
    // The parent is switched off rather than the coins, and PigMoneyControl switches the same
    // parent on when the pig breaks.
    b.find("CoinsParent").setActive(false);
    control.FF_CoinsParent = &b.find("CoinsParent");
    kit.picture("Pig");
    auto& pig = b.item<ItemMovedAfterSwiped>("Pig");
    pig.swipeDirection = {b.swipeTunable("pigSwipe")};
    // The knocked position is only a brief stop, as PigMoneyControl moves the pig back after every
    // swipe.
    pig.destPoint = layout.tunableVec2("pigKnocked");
    pig.dur = layout.tunable("pigKnockTime");
    control._pig = &pig;
    // The sprites are shown in index order, one per swipe, so their number also sets how many
    // knocks the pig takes.
    for (int i = 0; i < layout.numbered("PigCracked"); ++i) {
        control._pigSprites.push_back(kit.spriteOf(numbered("PigCracked", i)));
    }
    control._pigSwipe = b.sound("pigKnock").clip;
    control._pigCrash = b.sound("pigBreaks").clip;
}

MarketScaleControl& buildScale(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    auto& scale = b.add<MarketScaleControl>("Controls");
    kit.picture("TableScale");
    auto& table = b.item<ItemDefClick>("TableScale");
    // MarketScaleControl::EnableMiniGame turns the table scale on; until then it can be neither
    // clicked nor seen rocking.
    table.disableInteractionAtStart = true;
    scale._tableScale = &table;
    scale._animScale = &table.gameObject();

    // The stand, beam, pans, basket and fruits all hang below this object, so switching it on or
    // off opens or closes the whole puzzle.
    plat::GameObject& overlay = b.object("ScaleMiniGame");
    kit.picture("ScaleBg", "ScaleMiniGame");
    scale._miniGamebackground = &kit.clickTarget("ScaleBg");
    kit.picture("ScaleStand", "ScaleMiniGame");
    kit.picture("ScaleBeam", "ScaleMiniGame");
    scale._centerScale = &b.find("ScaleBeam");
    // As children of the beam, the two end points swing with it when it turns.
    scale._leftScaleTarget = &b.object("BeamLeftEnd", "ScaleBeam");
    scale._rightScaleTarget = &b.object("BeamRightEnd", "ScaleBeam");
    std::vector<plat::Handle<DragSlot>> slots;
    for (const char* side : {"Left", "Right"}) {
        const std::string pan = std::string("Pan") + side;
        kit.picture(pan, "ScaleMiniGame");
        plat::SpriteRenderer& glow = kit.picture(pan + "Glow", pan);
        glow.gameObject().setActive(false);
        scale._scalesGlow.emplace_back(&glow);
        const std::string slot = std::string("Slot") + side;
        for (int i = 0; i < layout.numbered(slot); ++i) {
            b.object(numbered(slot, i), pan);
            auto& s = b.add<MarketScaleDragSlot>(numbered(slot, i));
            // The size is read before the slot is added, so each ID equals the slot's index in the
            // list and the count runs on from left to right. With three slots a side, the left pan
            // has 0 to 2 and the right pan 3 to 5.
            s.slotID = static_cast<int>(slots.size());
            // side is a plain character pointer, so it is wrapped in a string to compare the text
            // and not the addresses.
            s._isRightSlot = std::string(side) == "Right";
            slots.emplace_back(&s);
        }
    }
    kit.picture("Basket", "ScaleMiniGame");
    scale._basket = &b.find("Basket");
    for (int i = 0; i < layout.numbered("Fruit"); ++i) {
        const std::string name = numbered("Fruit", i);
        kit.picture(name, "ScaleMiniGame");
        auto& fruit = b.item<ItemDragToSlots>(name);
        fruit.itemID = i;
        // Every fruit gets its own copy of the full list, so any fruit may go on either pan; both
        // pans must be finished before this loop.
        fruit.slots = slots;
        fruit.placingAreaRadius = layout.tunable("slotRadius");
        // The weight is read from a layout value named after the fruit with _weight added. The
        // weights must split into two equal sums or the puzzle can only be skipped: 5, 10 and 15
        // work as 5 + 10 against 15, while 5, 10 and 20 never balance.
        scale._fruits.push_back({&fruit, &b.find("Basket"), layout.tunable(name + "_weight")});
    }
    scale._scaleSound = b.sound("scaleDrop").clip;
    MiniGameUI& ui = MiniGameUIBuilder::build(b.engine(), overlay, "mercado_scale", LocName::Mercado,
                                              layout.tunableVec2("puzzleUiPos"));
    ui.gameObject().setActive(true); // shown with its puzzle
    // The skip reaches MarketScaleControl through the name registered in registerOperations.
    b.bind(ui.onSkipClickedEvent, "Controls", "OnSkipButtonKlicked");
    scale._scaleMiniGame = &overlay;
    overlay.setActive(false);
    return scale;
}

} // namespace

std::filesystem::path mercadoLayoutPath() {
    return locationLayoutDir() / "part3" / "mercado" / "mercado.json";
}

plat::GameObject& buildMercado(plat::Engine& engine) {
    // The layout lives only until this call returns, so nothing that outlasts the build may keep a
    // reference to it.
    const LocationLayout layout = LocationLayout::fromFile(mercadoLayoutPath());
    return buildMercado(engine, layout);
}

plat::GameObject& buildMercado(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Mercado");
    auto& loc = root.addComponent<LocMercado>();
    loc.bgMusic = b.sound("mercadoMusic");
    LocationKit kit(b, loc);

    // Must come before the build functions, which put the cage, bird, crate, pig and scale
    // controllers on it; the mother's controller joins them below. The clothes line and the key
    // ring carry their own.
    b.object("Controls");
    buildClothes(kit);
    buildBirdAndCage(kit);
    buildCrate(kit);
    buildKeyRing(kit);
    buildPig(kit);
    MarketScaleControl& scale = buildScale(kit);

    // Waldo's mother at her stall, and the map she hands over.
    b.object("WaldosMother");
    using Clips = MarketPersonControl::PersonAnimationNames;
    auto& person = b.add<MarketPersonControl>("Controls");
    // The clips are passed by the same constants that MarketPersonControl declares, so the names
    // are spelled in one place.
    person._person =
        &b.skeleton("WaldosMother", {Clips::click, Clips::give_map, Clips::idle, Clips::idle_map});
    person._personCatcher = &kit.clickTarget("WaldosMother");
    person._clickSound = b.sound("motherClicked").clip;
    person._giveMapSound = b.sound("motherGivesMap").clip;
    person._marketScaleControl = &scale;
    person._location = &loc;
    person._narrativeCloud = &kit.touchCloud("MotherCloud");
    person._maskForPerson = &b.object("MaskForPerson", "WaldosMother");
    person._maskForpersonGiveMap = &kit.picture("MapInHand").gameObject();
    // The map in her hand is a separate picture and stays hidden at the start.
    person._maskForpersonGiveMap->setActive(false);

    kit.picture("MercadoMap");
    auto& goal = b.item<LastItem_Mercado>("MercadoMap");
    goal.disableInteractionAtStart = true; // the card's picture: the map she will give
    // The goal item is tied to both the scale and the mother, so it is built after them.
    goal._scaleControl = &scale;
    goal._personControl = &person;
    kit.goal(goal);
    return root;
}

} // namespace game
