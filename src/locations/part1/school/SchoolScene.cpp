/*
 * Builds the whole classroom from its layout: objects, items, sounds and the links between them.
 * Operations are registered first, then the root with its location, and the kit built on them
 * creates each puzzle in turn, with the safe in a helper of its own. Items reach each other in two
 * ways: through handles filled in here, and through method names that bindings, click targets and
 * animator events refer to. Findables are numbered 0 to 6 across both functions, the last being
 * the trophy in the safe.
 */
#include "locations/part1/school/SchoolScene.h"

#include "core/run/Findable.h"
#include "core/texts/LocalExtension.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/school/ItemBirdInWindow.h"
#include "locations/part1/school/ItemCodePaper.h"
#include "locations/part1/school/ItemFlowerSchool.h"
#include "locations/part1/school/ItemGlobe.h"
#include "locations/part1/school/ItemLastSchool.h"
#include "locations/part1/school/ItemLens.h"
#include "locations/part1/school/ItemPaperThere.h"
#include "locations/part1/school/ItemRecycleSchool.h"
#include "locations/part1/school/ItemRemoteControl.h"
#include "locations/part1/school/ItemSafe.h"
#include "locations/part1/school/ItemSkeletonSchool.h"
#include "locations/part1/school/ItemTVSchool.h"
#include "locations/part1/school/ItemZZZZZZZ.h"
#include "locations/part1/school/LocSchool.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"

#include <memory>

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";

// Makes methods callable by name. The strings must match those passed to clickTarget, bind and
// addEvent below, letter for letter. The static initializer runs once per process, so building the
// scene again adds nothing twice.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemSafe>("safeClickedMinimized", &ItemSafe::safeClickedMinimized);
        ops.add<ItemSafe>("outsideClicked", &ItemSafe::outsideClicked);
        ops.add<ItemCodePaper>("paperEmptyClicked", &ItemCodePaper::paperEmptyClicked);
        ops.add<ItemCodePaper>("paperCodeClicked", &ItemCodePaper::paperCodeClicked);
        ops.add<ItemCodePaper>("safeUnlocked", &ItemCodePaper::safeUnlocked);
        ops.add<ItemTVSchool>("tieBowRemoved", &ItemTVSchool::tieBowRemoved);
        ops.add<ItemLastSchool>("playSpongeSound", &ItemLastSchool::playSpongeSound);
        ops.add<ItemLastSchool>("spongeAnimEnded", &ItemLastSchool::spongeAnimEnded);
        return true;
    }();
    (void)done;
}

// Three groups that depend on one another: the safe with its opened state, the panel of digit
// buttons, and the code paper. The paper comes last because it takes the safe's handle and listens
// to its event.
void buildSafe(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    plat::SpriteRenderer& safePicture = kit.picture("Safe");
    auto& safe = b.item<ItemSafe>("Safe");
    safe.disableInteractionAtStart = true; // touched through its click targets
    safe.selfSR = &safePicture;
    safe.safeCloseAudioSource = &b.add<plat::AudioSource>("Safe");
    safe.safeClick = &b.object("SafeClick", "Safe");
    kit.clickTarget("SafeClick", "Safe", "safeClickedMinimized");

    safe.openedState = &kit.picture("SafeOpened");
    // ItemSafe::openSafe switches this on; the trophy is its child, so it stays out of reach until
    // then.
    b.find("SafeOpened").setActive(false);
    kit.findable("Trophy", 6, {.parent = "SafeOpened"});

    safe.darkBg = &kit.picture("SafeDarkBg").gameObject();
    safe.outsideClick = safe.darkBg;
    kit.clickTarget("SafeDarkBg", "Safe", "outsideClicked");

    plat::GameObject& panel = b.object("SafePanel");
    safe.safePanel = &panel;
    // The small panel sits at the safe's position plus an offset: a safe at (2, 1) with offset
    // (0.5, 0) gives (2.5, 1, 0).
    safe.minPos = glm::vec3(layout.object("Safe").pos + layout.tunableVec2("safePanelMinOffset"), 0.0f);
    // One number fills all three axes; ItemSafe::Initialize puts z back to 1.
    safe.minScale = glm::vec3(layout.tunable("safePanelMinScale"));
    safe.maxPos = glm::vec3(layout.object("SafePanel").pos, 0.0f);
    safe.maxScale = glm::vec3(1.0f);
    // Starts in the closed pose, so the minimize call in ItemSafe::Initialize does not visibly
    // move it.
    panel.transform().setLocalPosition(safe.minPos);
    panel.transform().setLocalScale(safe.minScale);
    safe.outsideClickBlocker = &kit.picture("SafePanelBg", "SafePanel").gameObject();
    b.collider("SafePanelBg"); // takes the touches between the buttons
    // The index in the name is also the wheel's place in the code: for 6, 0, 7, SafeBtn0 must show
    // 6 and SafeBtn2 must show 7. The layout therefore needs one button per digit, numbered in
    // code order.
    for (int i = 0; i < layout.numbered("SafeBtn"); ++i) {
        const std::string name = "SafeBtn" + std::to_string(i);
        kit.picture(name, "SafePanel");
        auto& btn = b.item<ItemSafeNumBtn>(name);
        btn.disableInteractionAtStart = true;
        btn.numTextMesh = &kit.text(name + "Digit", name, layout.tunable("safeDigitSize"));
        safe.btns.emplace_back(&btn);
    }

    b.object("CodePaper");
    auto& paper = b.add<ItemCodePaper>("CodePaper");
    paper.safe = &safe;
    paper.paperEmpty = &kit.picture("PaperEmpty", "CodePaper").gameObject();
    kit.clickTarget("PaperEmpty", "CodePaper", "paperEmptyClicked");
    paper.paperCode = &kit.picture("PaperCode").gameObject();
    kit.clickTarget("PaperCode", "CodePaper", "paperCodeClicked");
    auto& riddle = kit.text("PaperCodeText", "PaperCode", layout.tunable("riddleFontSize"));
    riddle.setText(LocalExtension::value({kTable, "School_safeRiddle"}));
    // Links the safe to the paper by name, so ItemSafe needs to know nothing of ItemCodePaper.
    b.bind(safe.safeUnlocked, "CodePaper", "safeUnlocked");
}

} // namespace

std::filesystem::path schoolLayoutPath() {
    return locationLayoutDir() / "part1" / "school" / "school.json";
}

plat::GameObject& buildSchool(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(schoolLayoutPath());
    return buildSchool(engine, layout);
}

plat::GameObject& buildSchool(plat::Engine& engine, const LocationLayout& layout) {
    // Before any binding, since those refer to the names added here.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("School");
    auto& loc = root.addComponent<LocSchool>();
    LocationKit kit(b, loc);
    loc.sounds.birdClick = b.sound("birdClick").clip;
    loc.sounds.singingSinger = b.sound("singingSinger").clip;
    loc.sounds.spongeSound = b.sound("spongeSound").clip;
    loc.sounds.skeletonSound = b.sound("skeletonSound").clip;
    loc.sounds.schoolLocStart = b.sound("schoolLocStart").clip;

    // Bird and nest.
    b.object("Bird");
    auto& bird = b.item<ItemBirdInWindow>("Bird");
    // ItemBirdInWindow gets its skeleton and audio source from its own object in Initialize, so
    // both must sit on Bird; no handle is set here.
    b.skeleton("Bird", {ItemBirdInWindow::WRONG, ItemBirdInWindow::IDLE, ItemBirdInWindow::FLY});
    b.add<plat::AudioSource>("Bird");
    bird.swipeDirection = b.swipeTunable("birdSwipe");
    bird.nest = &kit.findable("Nest", 0, {.startsDisabled = true});

    // Globe and hand.
    b.object("Globe");
    auto& globe = b.item<ItemGlobe>("Globe");
    globe.skAnim = &b.skeleton("Globe", {ItemGlobe::PASSIVE, ItemGlobe::TURN});
    globe.swipeDirection = b.swipeTunable("globeSwipe");
    globe.hand = &kit.findable("Hand", 1);

    // Flower and watering can.
    b.object("FlowerStem");
    auto& flowerSkeleton =
        b.skeleton("FlowerStem", {ItemFlowerSchool::IDLE_START, ItemFlowerSchool::GROW_NO_FLOWER,
                                  ItemFlowerSchool::GROW_FLOWER});
    auto& flower = kit.findable<ItemFlowerSchool>("Flower", 2, {.startsDisabled = true});
    // The stem is a separate object, so it can animate while the flower's own sprite is off.
    flower.skAnim = &flowerSkeleton;
    kit.dragItem<ItemDefDrag>("WateringCan", "Flower", {.activates = &flower, .usedUp = true});

    // Recycle bin, lens and the hidden note.
    auto& note = kit.findable<ItemPaperThere>("PaperThere", 3, {.startsDisabled = true});
    // Drawn only where a sprite mask covers it; LensMask below is a child of the lens and moves
    // with it. ItemPaperThere::makeVisible lifts the restriction.
    b.get<plat::SpriteRenderer>("PaperThere").setMaskInteraction(plat::MaskInteraction::VisibleInsideMask);
    kit.picture("RecycleBin");
    auto& bin = b.item<ItemRecycleSchool>("RecycleBin");
    b.add<plat::AudioSource>("RecycleBin");
    bin.metalCapSound = b.sound("metalCapSound").clip;
    bin.destPos = glm::vec3(layout.tunableVec2("binDestPos"), 0.0f);
    bin.destRot = layout.tunable("binDestRot");
    for (int i = 0; i < layout.numbered("GarbagePaper"); ++i) {
        const std::string name = "GarbagePaper" + std::to_string(i);
        bin.garbagePapers.emplace_back(&kit.picture(name).gameObject());
        // Added in step with the paper, so index 1 in both lists belongs to GarbagePaper1 and its
        // GarbagePaper1Dest.
        bin.destPapersPos.emplace_back(layout.tunableVec2(name + "Dest"), 0.0f);
    }
    auto& lens = kit.dragItem<ItemLens>("Lens", "PaperThere");
    // The lens calls the note itself after the drop, so no activates option is given.
    lens.paper = &note;
    b.object("LensMask", "Lens");
    b.add<plat::SpriteMask>("LensMask").setSize(layout.object("LensMask").size);
    bin.lens = &lens;

    // Remote, TV and bow tie; the bow tie dresses the skeleton, which drops its skull.
    b.object("Skeleton");
    auto& skeleton = b.item<ItemSkeletonSchool>("Skeleton");
    // Takes the gesture's name from the item, so a different gesture must be set before this.
    skeleton.skAnim = &b.skeleton("Skeleton", {ItemSkeletonSchool::IDLE_HEAD,
                                               ItemSkeletonSchool::IDLE_NO_HEAD, skeleton.gestureAnimName});
    b.add<plat::AudioSource>("Skeleton");
    auto& skull = kit.findable("Skull", 4);
    skeleton.skull = &skull;
    b.object("SchoolTV");
    auto& tv = b.item<ItemTVSchool>("SchoolTV");
    tv.tvSkAnim =
        &b.skeleton("SchoolTV", {ItemTVSchool::TV_IDLE, ItemTVSchool::TV_TURN_ON, ItemTVSchool::TV_SINGING});
    b.add<plat::AudioSource>("SchoolTV");
    tv.tvSwitchON = b.sound("tvSwitchON").clip;
    tv.disableInteractionAtStart = true; // the remote's place
    auto& bowTie = kit.dragItem<ItemDefDrag>("BowTie", "Skeleton", {.activates = &skeleton, .usedUp = true});
    tv.bowTie = &bowTie;
    // Dropping the bow tie on the skeleton does two things: the activates option sets off the
    // skeleton, and this event silences the TV.
    b.bind(bowTie.actionFinishedEvent, "SchoolTV", "tieBowRemoved");
    kit.dragItem<ItemRemoteControl>("RemoteControl", "SchoolTV", {.activates = &tv, .usedUp = true});

    // The snoring pupil.
    auto& zzz = kit.findable<ItemZZZZZZZ>("ZZZ", 5);
    // A child of ZZZ, so it can be switched off without the item itself.
    b.object("Snore", "ZZZ");
    auto& snore = b.add<plat::ParticleSystem>("Snore");
    snore.setLoop(true);
    snore.setEmissionRate(layout.tunable("snoreRate"));
    snore.setStartLifetime(layout.tunable("snoreLifetime"));
    snore.setStartSpeed(layout.tunable("snoreSpeed"));
    snore.setStartSize(layout.tunable("snoreSize"));
    snore.setStartColor(layout.object("Snore").color);
    snore.play();
    zzz.particles = &snore;

    buildSafe(kit);

    // The goal: the blackboard and its sponge.
    b.object("Blackboard");
    auto& board = kit.goal(b.item<ItemLastSchool>("Blackboard"));
    board.disableInteractionAtStart = true;
    board.skAnim = &b.skeleton("Blackboard", {ItemLastSchool::IDLE, ItemLastSchool::READY});
    b.add<plat::AudioSource>("Blackboard");
    kit.text("BoardChalk", "Blackboard", layout.tunable("chalkFontSize"))
        .setText(layout.tunableText("chalk"));
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->addState("Idle", 1.0f, true);
    // The two event times must fall within moveSpongeDuration; without spongeAnimEnded the goal
    // would not report completion.
    controller->addState(ItemLastSchool::MOVE_SPONGE, layout.tunable("moveSpongeDuration"), false);
    controller->addEvent(ItemLastSchool::MOVE_SPONGE,
                         {layout.tunable("spongeSoundAt"), "playSpongeSound", {}});
    controller->addEvent(ItemLastSchool::MOVE_SPONGE, {layout.tunable("spongeEndAt"), "spongeAnimEnded", {}});
    // The animator shares the object with ItemLastSchool, whose methods its events name.
    // Initialize disables it, so the clip waits for the sponge.
    board.spongeAnimator = &b.add<plat::Animator>("Blackboard", controller);
    auto& sponge = kit.dragItem<ItemDefDrag>("Sponge", "Blackboard", {.activates = &board});
    // Enabled by ItemLastSchool::activate; dropping it then starts the clip through activates.
    sponge.disableInteractionAtStart = true;
    board.sponge = &sponge;
    return root;
}

} // namespace game
