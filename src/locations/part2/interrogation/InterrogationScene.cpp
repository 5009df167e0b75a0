/*
 * Assembles the interrogation room from its layout: objects are created by name, given their
 * components and joined by pointers and by events bound to named operations. The operations are
 * registered before anything is built, and each builder function then sets up one corner of the
 * room. The old man comes before the detector, which borrows his skeleton, audio source and speech
 * cloud. Findables get their number from one fixed list, and the detector's item is set as the
 * room's goal at the end.
 */
#include "locations/part2/interrogation/InterrogationScene.h"

#include "core/texts/LocalExtension.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "interaction/swipe/ItemMovedAfterSwiped.h"
#include "locations/kit/LocationKit.h"
#include "locations/kit/ScenePieces.h"
#include "locations/part2/interrogation/ClockControl.h"
#include "locations/part2/interrogation/ItemBoardControl.h"
#include "locations/part2/interrogation/ItemCamera.h"
#include "locations/part2/interrogation/ItemClickIncrementor.h"
#include "locations/part2/interrogation/ItemFlyControl.h"
#include "locations/part2/interrogation/ItemLastInterrogation.h"
#include "locations/part2/interrogation/ItemPhotoBoard.h"
#include "locations/part2/interrogation/ItemRecorder.h"
#include "locations/part2/interrogation/LocInterrogation.h"
#include "locations/part2/interrogation/ManCap.h"
#include "locations/part2/interrogation/ManCapControl.h"
#include "locations/part2/interrogation/OldManControl.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

#include <string>

namespace game {

namespace {

// Gives the member functions the names that the bind calls below use; a handler bound by name
// needs its entry here.
void registerOperations() {
    // The static initialiser runs once per process, so building the scene again does not add the
    // operations twice.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<ItemLastInterrogation>("tonometerMoved", &ItemLastInterrogation::tonometerMoved);
        ops.add<ItemBoardControl>("photoOnBoardBecameVisible", &ItemBoardControl::photoOnBoardBecameVisible);
        ops.add<ItemBoardControl>("itemPutInDossier", &ItemBoardControl::itemPutInDossier);
        ops.add<ItemFlyControl>("flyCollected", &ItemFlyControl::flyCollected);
        ops.add<ManCap>("curtainIsOpened", &ManCap::curtainIsOpened);
        ops.add<ManCap>("capCollected", &ManCap::capCollected);
        ops.add<OldManControl>("mugMoved", &OldManControl::mugMoved);
        ops.add<OldManControl>("documentMoved", &OldManControl::documentMoved);
        ops.add<OldManControl>("featherMoved", &OldManControl::featherMoved);
        ops.add<OldManControl>("surpriseCollected", &OldManControl::surpriseCollected);
        ops.add<OldManControl>("loughCollected", &OldManControl::loughCollected);
        return true;
    }();
    (void)done;
}

constexpr const char* kTexts = "LocationTexts";
// The findables in the order of their stored bits.
constexpr const char* kFindables[] = {"DossierClosed", "Film", "Cassette", "Fly",  "ClockCollect",
                                      "Cap",           "Mug",  "Glasses",  "Teeth"};

// The position in the list becomes the findable's index, "Film" being 1 and "Teeth" 8, so
// reordering the names would change which findable a stored bit means.
int indexOf(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kFindables)); ++i) {
        if (name == kFindables[i]) {
            return i;
        }
    }
    // A name not on the list stops the build rather than getting a wrong index.
    throw std::runtime_error("'" + name + "' is no findable of the interrogation room");
}

// Creates a findable under its listed index. Those built with startDisabled, the cassette and the
// cap, cannot be taken when the scene starts.
ItemDefClick& findableItem(LocationKit& kit, const std::string& name, bool startDisabled,
                           const std::string& parent = {}) {
    auto& item = kit.findable(name, indexOf(name), {.parent = parent});
    item.disableInteractionAtStart = startDisabled;
    return item;
}

// A picture that is swiped left and then moves to a point named in the layout. The callers bind
// the end of the action to the old man's reaction.
ItemMovedAfterSwiped& slidToHim(LocationKit& kit, const std::string& name, const std::string& dest) {
    LocationBuilder& b = kit.builder();
    kit.picture(name);
    auto& item = b.item<ItemMovedAfterSwiped>(name);
    item.swipeDirection = {SwipeDirection::left};
    item.destPoint = b.layout().tunableVec2(dest);
    // The mug and the document share this one duration, so a change in the layout affects both.
    item.dur = b.layout().tunable("moveDur");
    return item;
}

// Each clip is looked up under the same name as the field it fills.
void buildSounds(const LocationBuilder& b, InterrogationSounds& s) {
    s.cassetteOpen = clip(b, "cassetteOpen");
    s.walkingManSound = clip(b, "walkingManSound");
    s.oldManLaughingSound = clip(b, "oldManLaughingSound");
    s.oldManDrinkingSound = clip(b, "oldManDrinkingSound");
    s.oldManSurprisingSound = clip(b, "oldManSurprisingSound");
    s.oldManSayingNoSound = clip(b, "oldManSayingNoSound");
    s.oldManSayingYesSound = clip(b, "oldManSayingYesSound");
    s.detectorSwitchOn = clip(b, "detectorSwitchOn");
    s.detectorTrue = clip(b, "detectorTrue");
    s.detectorFalse = clip(b, "detectorFalse");
}

// The old man, what is slid or dragged to him and what each reaction leaves behind.
OldManControl& buildOldMan(LocationKit& kit, LocInterrogation& loc) {
    LocationBuilder& b = kit.builder();
    b.object("OldMan");
    // The clip list also covers those of ItemLastInterrogation, because the detector plays its
    // answers on this same skeleton.
    plat::SkeletonAnimation& sk =
        b.skeleton("OldMan", {OldManControl::IDLE, OldManControl::DRINK, OldManControl::SURPRISE,
                              OldManControl::SMILE, ItemLastInterrogation::idle_ton,
                              ItemLastInterrogation::yeap, ItemLastInterrogation::nope});
    auto& man = b.item<OldManControl>("OldMan");
    man.disableInteractionAtStart = true; // what reaches him is judged by its own item
    // buildDetector fetches this source from the old man's object, so it has to be added here.
    b.add<plat::AudioSource>("OldMan");
    man.oldAnim = &sk;
    b.object("OldManCloud");
    // Kept on the location so that buildDetector can hand the same cloud to the goal.
    loc.oldManCloud = &b.add<NarrativeCloud>("OldManCloud");

    man.mugMoving = &slidToHim(kit, "MugMoving", "mugDest");
    b.bind(man.mugMoving->actionFinishedEvent, "OldMan", "mugMoved");
    man.document = &slidToHim(kit, "Document", "documentDest");
    b.bind(man.document->actionFinishedEvent, "OldMan", "documentMoved");
    auto& feather = kit.dragItem("Feather", "OldManNeck", {.area = LocationKit::Area::targetRadius});
    feather.hideAfterInteraction = true;
    man.feather = &feather;
    b.bind(feather.actionFinishedEvent, "OldMan", "featherMoved");

    // This is the findable mug, a separate object from the "MugMoving" that is slid to him.
    man.mug = &findableItem(kit, "Mug", false);
    // The surprise field holds the glasses and the lough field the teeth; collecting either one
    // calls back into the old man's control.
    man.surprise = &findableItem(kit, "Glasses", false);
    b.bind(man.surprise->actionFinishedEvent, "OldMan", "surpriseCollected");
    man.lough = &findableItem(kit, "Teeth", false);
    b.bind(man.lough->actionFinishedEvent, "OldMan", "loughCollected");
    return man;
}

// The board with the falling paper, the photo behind it and the ID card, and the dossier.
void buildBoard(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Dossier");
    auto& dossier = b.item<ItemBoardControl>("Dossier");
    // The control sits on the open dossier itself, while the closed one is a findable of its own.
    dossier.dossierOpened = &dossier.gameObject();
    dossier.dossierClosed = &findableItem(kit, "DossierClosed", false);

    kit.picture("WantedPaper");
    auto& paper = b.item<ItemPhotoBoard>("WantedPaper");
    // The paper's finished action tells the dossier that the photo behind it can now be seen.
    b.bind(paper.actionFinishedEvent, "Dossier", "photoOnBoardBecameVisible");
    // Both items report through the same operation, so the dossier's control is called once for
    // each of them.
    for (const char* name : {"Photo", "IdCard"}) {
        auto& put = kit.dragItem(name, "Dossier", {.area = LocationKit::Area::targetRadius});
        put.hideAfterInteraction = true;
        b.bind(put.actionFinishedEvent, "Dossier", "itemPutInDossier");
    }
    auto& photo = b.get<ItemDefDrag_2>("Photo");
    // The photo starts out of reach behind the paper, unlike the ID card; the dossier's control
    // gets a pointer to it.
    photo.disableInteractionAtStart = true;
    dossier.photo = &photo;

    kit.picture("AlibiPaper");
    // The note's text comes from the localised table, and its size from the layout.
    kit.text("AlibiNote", "AlibiPaper", b.layout().tunable("alibiFontSize"))
        .setText(LocalExtension::value({kTexts, "Interrogation_alibiNote"}));
}

void buildRecorderAndCamera(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("Recorder");
    auto& recorder = b.item<ItemRecorder>("Recorder");
    b.add<plat::AudioSource>("Recorder");
    // Both flaps are children of the recorder, which is handed the two objects as its closed and
    // opened looks.
    kit.picture("FlapClosed", "Recorder");
    kit.picture("FlapOpened", "Recorder");
    recorder.flapClosed = &b.find("FlapClosed");
    recorder.flapOpened = &b.find("FlapOpened");
    // Starts disabled, and the recorder gets the pointer to it.
    recorder.cassette = &findableItem(kit, "Cassette", true);

    b.object("CameraTripod");
    plat::SkeletonAnimation& working = b.skeleton("CameraTripod", {"rec"});
    working.setStartingAnimation("rec", true);
    auto& camera = b.item<ItemCamera>("CameraTripod");
    // The swipe direction is read from the layout, not fixed in code as it is for the items slid
    // to the old man.
    camera.swipeDirection = b.swipeTunable("cameraSwipe");
    camera.skAnim = &working;
    kit.picture("CameraBroken");
    camera.cameraBroken = &b.find("CameraBroken");
    // The film is a child of the broken camera, not of the working one on the tripod.
    findableItem(kit, "Film", false, "CameraBroken");

    b.object("FlyAnim");
    plat::SkeletonAnimation& buzzing = b.skeleton("FlyAnim", {"fly"});
    buzzing.setStartingAnimation("fly", true);
    auto& fly = findableItem(kit, "Fly", false);
    b.find("Fly").getComponent<plat::SpriteRenderer>()->setEnabled(false); // the buzzing fly shows it
    // The control shares the object with the findable, so the fly's finished action is bound to
    // its own name.
    auto& catcher = b.add<ItemFlyControl>("Fly");
    catcher.fly = &fly;
    catcher.flyAnim = &buzzing;
    b.bind(fly.actionFinishedEvent, "Fly", "flyCollected");
}

void buildClock(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    kit.picture("ClockPuzzle");
    auto& clock = b.add<ClockControl>("ClockPuzzle");
    // ClockControl looks for an audio source on its own object when it starts; without this one it
    // would have none for the click sound.
    b.add<plat::AudioSource>("ClockPuzzle");
    const float digits = b.layout().tunable("clockDigitSize");
    clock.textHour = &kit.text("ClockHour", "ClockPuzzle", digits);
    clock.textMinutes = &kit.text("ClockMinutes", "ClockPuzzle", digits);
    kit.picture("ClockDotUp", "ClockPuzzle");
    kit.picture("ClockDotDown", "ClockPuzzle");
    for (const char* name : {"HourButton", "MinuteButton"}) {
        kit.picture(name, "ClockPuzzle");
        // The buttons are created in the loop and fetched by name below, once both exist.
        b.item<ItemClickIncrementor>(name);
    }
    clock.incrementHours = &b.get<ItemClickIncrementor>("HourButton");
    clock.incrementMinutes = &b.get<ItemClickIncrementor>("MinuteButton");
    // Built without the puzzle as its parent, since ClockControl switches the puzzle's object off
    // when the time is right and this clock has to remain.
    clock.clockCollect = &findableItem(kit, "ClockCollect", false);
}

void buildCurtain(LocationKit& kit, LocInterrogation& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Man");
    auto& man = b.add<ManCap>("Man");
    b.add<plat::AudioSource>("Man");
    man.interLocation = &loc;
    // The ends of the walk, its duration and its delay all come from the layout, so the man's pace
    // can be tuned without touching code.
    man.leftPos = layout.tunable("manLeftPos");
    man.rightPos = layout.tunable("manRightPos");
    man.dur = layout.tunable("manWalkDur");
    man.delay = layout.tunable("manWalkDelay");
    // The cap is a child of the man, so it moves along with him, and it starts disabled.
    auto& cap = findableItem(kit, "Cap", true, "Man");
    man.cap = &cap.gameObject();
    b.bind(cap.actionFinishedEvent, "Man", "capCollected");

    kit.picture("Curtain");
    auto& curtain = b.item<ManCapControl>("Curtain");
    curtain.cap = &cap;
    curtain.curtain = &curtain.gameObject();
    curtain.curtainTopPos = layout.tunable("curtainTopPos");
    // The curtain's item reports to the man, whose ManCap handles both the opening and the cap's
    // collecting.
    b.bind(curtain.actionFinishedEvent, "Man", "curtainIsOpened");
}

// Builds the lie detector and the goal of the room. It needs the old man finished first, as it
// takes his audio source, skeleton and cloud.
void buildDetector(LocationKit& kit, LocInterrogation& loc, OldManControl& oldMan) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = b.layout();
    kit.picture("Detector");
    auto& goal = b.item<ItemLastInterrogation>("Detector");
    goal.disableInteractionAtStart = true; // it is worked through its tonometer
    goal.detectorAudioSource = &b.add<plat::AudioSource>("Detector");
    goal.oldManAudioSource = oldMan.gameObject().getComponent<plat::AudioSource>();
    goal.skAnim = oldMan.oldAnim;
    kit.picture("DetectorClosed", "Detector");
    goal.detectorClosed = &b.find("DetectorClosed");
    // A bare object that groups the monitor, the switch effect and the labels, so they can be
    // shown or hidden together.
    goal.detectorOpened = &b.object("DetectorOpened", "Detector");

    plat::SpriteRenderer& monitor = kit.picture("CardioMonitor", "DetectorOpened");
    // Writes one monitor colour per mode, both ends included. For a mode numbered 2, the layout
    // colour "cardioMode2" goes to the material property named ModeID followed by 2, so a mode
    // added to this range also needs a colour in the layout.
    for (int mode = ItemLastInterrogation::noneSt; mode <= ItemLastInterrogation::falseAnsSt; ++mode) {
        monitor.material().setColor(std::string(ItemLastInterrogation::ModeID) + std::to_string(mode),
                                    layout.tunableColor("cardioMode" + std::to_string(mode)));
    }
    goal.cardioMonitor = &monitor;
    goal.switchFX = &kit.picture("SwitchFX", "DetectorOpened");
    kit.picture("TrueLabel", "DetectorOpened");
    goal.trueLabel = &b.find("TrueLabel");
    // Each light is a child of its label, and the goal gets it as a renderer while the label is
    // passed as an object.
    goal.trueLabelLight = &kit.picture("TrueLabelLight", "TrueLabel");
    kit.picture("FalseLabel", "DetectorOpened");
    goal.falseLabel = &b.find("FalseLabel");
    goal.falseLabelLight = &kit.picture("FalseLabelLight", "FalseLabel");

    auto& tonometer = kit.dragItem("Tonometer", "OldManArm", {.area = LocationKit::Area::targetRadius});
    // Placing the tonometer on the old man's arm is what calls into the goal, whose own
    // interaction is disabled above.
    b.bind(tonometer.actionFinishedEvent, "Detector", "tonometerMoved");
    goal.tonometer = &tonometer.gameObject();
    // Only the height is taken from the tonometer's place in the layout, to pair with the lowered
    // height below.
    goal.tonometerOriginPos = layout.object("Tonometer").pos.y;
    goal.tonometerDownPos = layout.tunable("tonometerDownPos");

    b.object("QuestionCloud");
    goal.questionNarrative = &b.add<NarrativeCloud>("QuestionCloud");
    goal.oldManNarrative = loc.oldManCloud;
    loc.lastElementToFindItem = &goal;
}

} // namespace

std::filesystem::path interrogationLayoutPath() {
    return locationLayoutDir() / "part2" / "interrogation" / "interrogation.json";
}

// Reads the layout from its default file and hands it to the overload below, which takes a layout
// that is already loaded.
plat::GameObject& buildInterrogation(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(interrogationLayoutPath());
    return buildInterrogation(engine, layout);
}

plat::GameObject& buildInterrogation(plat::Engine& engine, const LocationLayout& layout) {
    // Done first, because the builders below bind events to these operations by name.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Interrogation");
    auto& loc = root.addComponent<LocInterrogation>();
    // The kit works on both the builder and the location, so the root and its component are made
    // before it.
    LocationKit kit(b, loc);
    buildSounds(b, loc.sounds);

    // The returned control is passed on to buildDetector, which must therefore run after this.
    OldManControl& oldMan = buildOldMan(kit, loc);
    buildBoard(kit);
    buildRecorderAndCamera(kit);
    buildClock(kit);
    buildCurtain(kit, loc);
    buildDetector(kit, loc, oldMan);

    // Fetched by name, so it can only follow buildDetector, which creates the item.
    kit.goal(b.get<ItemLastInterrogation>("Detector"));
    return root;
}

} // namespace game
