/*
 * Builds the festival location as a tree of game objects from a layout file. buildFestCity makes
 * the root and its location component, then hands a shared LocationKit to one builder function per
 * group of objects. Positions, counts and tuning values come from the layout, while the code here
 * decides which object refers to which. Order matters throughout: parents, drop targets and items
 * that others point to are created before the objects that name them or take their address.
 */
#include "locations/part1/fest_city/FestCityScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/FerrisWheelBuilder.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/fest_city/BearControl.h"
#include "locations/part1/fest_city/BoyWithBalls.h"
#include "locations/part1/fest_city/Duck.h"
#include "locations/part1/fest_city/DuckGame.h"
#include "locations/part1/fest_city/GunControll.h"
#include "locations/part1/fest_city/ItemBalloonOnWheel.h"
#include "locations/part1/fest_city/ItemBouquet.h"
#include "locations/part1/fest_city/ItemBoyChups.h"
#include "locations/part1/fest_city/ItemFestRecycle.h"
#include "locations/part1/fest_city/ItemFlower.h"
#include "locations/part1/fest_city/ItemHotDogTubzik.h"
#include "locations/part1/fest_city/ItemLastFestCity.h"
#include "locations/part1/fest_city/ItemRabbitHat.h"
#include "locations/part1/fest_city/ItemRibbon.h"
#include "locations/part1/fest_city/ItemSweetCouple.h"
#include "locations/part1/fest_city/ItemWoodpeaker.h"
#include "locations/part1/fest_city/ItemWormInWood.h"
#include "locations/part1/fest_city/Lightbulb.h"
#include "locations/part1/fest_city/LightsController.h"
#include "locations/part1/fest_city/LocFestCity.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

#include <cmath>

namespace game {

namespace {

// Findable indices are bits of the stored progress: they never change.
constexpr int kRabbit = 0;
// Each findable needs a bit of its own: rabbit and donut are bits 0 and 1, worth 1 and 2, so
// marking one leaves the other alone.
constexpr int kDonut = 1;
constexpr int kHeart = 2;
constexpr int kWorm = 3;
constexpr int kHotDog = 4;
constexpr int kBear = 5;

// Makes the two stall methods callable by name. The strings must match those given to clickTarget
// for the veil and the keeper in buildDuckStall. The static local runs its initialiser once per
// process, so building the scene again does not register them twice.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DuckGame>("startGame", &DuckGame::startGame);
        ops.add<DuckGame>("hideDucksGame", &DuckGame::hideDucksGame);
        return true;
    }();
    (void)done;
}

// Makes a new child that borrows the sprite, sorting layer and order of a layout entry, so one
// entry such as BulbGlow can serve many objects. The position comes from the caller, relative to
// the parent, not from the entry.
plat::SpriteRenderer& copyOf(LocationKit& kit, const std::string& templ, plat::GameObject& parent,
                             const std::string& name, glm::vec2 at) {
    auto& go = kit.builder().engine().createObject(name, &parent);
    go.transform().setLocalPosition({at, 0.0f});
    auto& sr = go.addComponent<plat::SpriteRenderer>(kit.spriteOf(templ));
    sr.setSortingLayerName(kit.layout().object(templ).layer);
    sr.setSortingOrder(kit.layout().object(templ).order);
    return sr;
}

// The wheel and the balloons tied to it.
void buildWheel(LocationKit& kit, BoyWithBalls& boy) {
    LocationBuilder& b = kit.builder();
    FerrisWheelBuilder::build(b);
    // The boy flies at his fourth balloon, and the bin's yellow one is the only other that
    // activates him, so the layout needs at least three here.
    for (int i = 0, n = b.layout().numbered("Balloon"); i < n; ++i) {
        const std::string name = "Balloon" + std::to_string(i);
        kit.dragItem<ItemBalloonOnWheel>(name, "BoyWithBalls",
                                         {.parent = "Wheel", .activates = &boy, .usedUp = true});
    }
}

void buildBoyAndHat(LocationKit& kit, BoyWithBalls& boy) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // BoyWithBalls::Initialize takes its audio source from this same object, so the source has to
    // sit here and not on a child.
    b.add<plat::AudioSource>("BoyWithBalls");
    boy.disableInteractionAtStart = true; // he only takes balloons
    boy.skAnim =
        &b.skeleton("BoyWithBalls", {BoyWithBalls::IDLE, BoyWithBalls::MOVING_UP, BoyWithBalls::IDLING_UP});
    boy.boyFlySound = b.sound("boyFly").clip;
    // Added to the boy's local height when he takes off, so it is a distance and not a target
    // position.
    boy.flyHeight = layout.tunable("boyFlyHeight");
    kit.picture("BallParent", "BoyWithBalls");
    boy.ballParent = &b.find("BallParent");
    kit.picture("FlyingBalloons", "BoyWithBalls").setEnabled(false); // drawn by his flying clips

    kit.picture("RabbitHat");
    auto& hat = b.item<ItemRabbitHat>("RabbitHat");
    b.add<plat::AudioSource>("RabbitHat");
    kit.picture("Ears", "RabbitHat");
    hat.ears = &b.find("Ears");
    auto& rabbit = kit.findable<ItemDefClick>("Rabbit", kRabbit, {.parent = "RabbitHat"});
    // The one value fills all three axes. The rabbit's final scale and position go to the hat
    // below, which holds the handle to it.
    rabbit.transform().setLocalScale(glm::vec3(layout.tunable("rabbitStartScale")));
    hat.rabbit = &rabbit;
    hat.earsOriginScale = layout.tunable("earsOriginScale");
    hat.earsMaxScale = layout.tunable("earsMaxScale");
    hat.rabbitDestPos = layout.tunable("rabbitDestPos");
    hat.rabbitDestScale = layout.tunable("rabbitDestScale");
    hat.stretchSound = b.sound("rabbitStretch").clip;
    hat.popOutSound = b.sound("rabbitPopOut").clip;
    // Through this handle the boy hides the hat when he is initialised and shows it once his lift
    // clip has ended. The ears and the rabbit are its children, so they come and go with it.
    boy.rabbitHat = &hat;
}

void buildBin(LocationKit& kit, BoyWithBalls& boy) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("RecycleBin");
    auto& bin = b.item<ItemFestRecycle>("RecycleBin");
    b.add<plat::AudioSource>("RecycleBin");
    kit.picture("BinCap", "RecycleBin");
    bin.cap = &b.find("BinCap");
    bin.capDestPos = layout.tunableVec2("capDestPos");
    bin.balloonInitPos = layout.tunable("balloonInitPos");
    bin.destRotation = layout.tunable("binDestRotation");
    bin.metalCapSound = b.sound("metalCapSound").clip;
    // The bin keeps a handle to this balloon, but its drop target is the boy, and it counts
    // towards his four like those on the wheel.
    bin.yellowBalloon = &kit.dragItem("YellowBalloon", "BoyWithBalls", {.activates = &boy, .usedUp = true});
    bin.donut = &kit.findable<ItemDefClick>("Donut", kDonut);
}

void buildFlowersForTheCouple(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("SweetCouple");
    auto& couple = b.item<ItemSweetCouple>("SweetCouple");
    b.add<plat::AudioSource>("SweetCouple");
    couple.skAnim =
        &b.skeleton("SweetCouple", {ItemSweetCouple::IDLE, ItemSweetCouple::ANGRY,
                                    ItemSweetCouple::HAPPY_HEARTS, ItemSweetCouple::HAPPY_NO_HEARTS});
    couple.angrySound = b.sound("coupleAngry").clip;
    couple.happySound = b.sound("coupleHappy").clip;
    auto& heart = kit.findable<ItemDefClick>("Heart", kHeart, {.parent = "SweetCouple"});
    b.get<plat::SpriteRenderer>("Heart").setEnabled(false); // the couple's happy clip draws it till found
    couple.heart = &heart;

    // Made before the flowers and the ribbon, since they use it as their destination or drop
    // target.
    kit.picture("Vase");
    auto& bouquet =
        kit.dragItem<ItemBouquet>("Bouquet", "SweetCouple", {.activates = &couple, .usedUp = true});
    bouquet.flowerDestParent = &b.find("Vase");
    // Each flower reads the tunables with its own number: Flower2 takes flowerDestPos2 and
    // flowerDestRot2. A flower added to the layout needs both.
    for (int i = 0, n = layout.numbered("Flower"); i < n; ++i) {
        const std::string name = "Flower" + std::to_string(i);
        kit.picture(name);
        auto& flower = b.item<ItemFlower>(name);
        b.add<plat::AudioSource>(name);
        flower.destPos = layout.tunableVec2("flowerDestPos" + std::to_string(i));
        flower.destRot = layout.tunable("flowerDestRot" + std::to_string(i));
        flower.destParent = &b.find("Vase");
        flower.bouquet = &bouquet;
        flower.flowerPopSound = b.sound("flowerPop").clip;
    }

    kit.picture("RibbonTied");
    // Tied round the flowers, the ribbon is part of the bouquet.
    auto& ribbon = kit.dragItem<ItemRibbon>("Ribbon", "Vase", {.usedUp = true});
    b.add<plat::AudioSource>("Ribbon");
    // The ribbon and all the flowers point to the same bouquet, which is itself told only of the
    // vase.
    ribbon.bouquet = &bouquet;
    ribbon.ribbonNotCut = &b.find("RibbonTied");
    ribbon.scissorsSound = b.sound("scissorsCut").clip;
    // The scissors are dropped on the tied picture but activate the separate ribbon item, so both
    // must exist by now.
    kit.dragItem("Scissors", "RibbonTied", {.activates = &ribbon, .usedUp = true});
}

void buildWoodpecker(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Woodpecker");
    auto& bird = b.item<ItemWoodpeaker>("Woodpecker");
    b.add<plat::AudioSource>("Woodpecker");
    bird.woodKnockSound = b.sound("woodKnock").clip;
    auto& worm = kit.findable<ItemWormInWood>("WormInWood", kWorm);
    // Bird and worm refer to each other, so the links are set once both have been created.
    worm.woodpeaker = &bird;
    bird.worm = &worm;
    bird.skAnim = &b.skeleton("Woodpecker", {ItemWoodpeaker::IDLE, ItemWoodpeaker::DIG,
                                             ItemWoodpeaker::WORM_OUT, ItemWoodpeaker::NO_WORM});
}

void buildHotDogSeller(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Tubzik");
    auto& seller = b.item<ItemHotDogTubzik>("Tubzik");
    kit.picture("Hand", "Tubzik");
    // The palm hangs under the hand, and the hand under the seller, so moving the hand carries the
    // palm along.
    b.object("Palm", "Hand");
    kit.picture("SellerMoney");
    seller.hand = &b.find("Hand");
    seller.palm = &b.find("Palm");
    seller.money = &b.find("SellerMoney");
    // This is the seller's own picture of the money, hidden at first; the one the player drags is
    // the separate Money item below.
    b.find("SellerMoney").setActive(false);
    // Taken once the hand has let go of it.
    auto& hotDog =
        kit.findable<ItemDefClick>("HotDog", kHotDog, {.parent = "Tubzik", .startsDisabled = true});
    seller.hotDot = &hotDog;
    seller.curve = layout.tunableCurve("handCurve");
    seller.duration = layout.tunable("handDuration");
    seller.moneyPos = layout.tunableVec2("handMoneyPos");
    seller.hotDogPos = layout.tunableVec2("handHotDogPos");
    kit.dragItem("Money", "Tubzik", {.activates = &seller, .usedUp = true});
}

// The light strings: bulbs along each string, their glows blinking in turn.
std::vector<plat::Handle<LightsController>> buildLights(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    // Tunables are read as floating-point numbers, so the count is rounded: 6.9999 gives 7, where
    // a plain cast would cut it to 6.
    const int bulbs = static_cast<int>(std::lround(layout.tunable("bulbsPerString")));
    const glm::vec2 step = layout.tunableVec2("bulbStep");
    std::vector<plat::Handle<LightsController>> strings;
    for (int s = 0, n = layout.numbered("Lights"); s < n; ++s) {
        const std::string name = "Lights" + std::to_string(s);
        plat::GameObject& string = b.object(name);
        auto& lights = string.addComponent<LightsController>();
        for (int i = 0; i < bulbs; ++i) {
            const std::string bulbName = name + "Bulb" + std::to_string(i);
            auto& bulbGo = b.engine().createObject(bulbName, &string);
            // Bulbs are spaced evenly from the string's origin: with a step of (0.5, -0.1) the
            // first sits at (0, 0) and the third at (1.0, -0.2).
            bulbGo.transform().setLocalPosition({step * static_cast<float>(i), 0.0f});
            auto& bulb = bulbGo.addComponent<Lightbulb>();
            bulb.lightFromBulb = &copyOf(kit, "BulbGlow", bulbGo, bulbName + "Glow", {0.0f, 0.0f});
            bulb.lampOn = &copyOf(kit, "BulbOn", bulbGo, bulbName + "On", {0.0f, 0.0f});
            bulb.lampOff = &copyOf(kit, "BulbOff", bulbGo, bulbName + "Off", {0.0f, 0.0f});
            // The glow, lit and unlit pictures lie on the same spot. With the unlit one switched
            // off, a bulb starts out lit.
            bulb.lampOff->gameObject().setActive(false);
            // Added in order along the string, so a lamp's index in the list is also its place on
            // the string.
            lights.lamps.emplace_back(&bulb);
        }
        strings.emplace_back(&lights);
    }
    return strings;
}

void buildGunPanel(LocationKit& kit, GunControll& gun) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.add<plat::AudioSource>("GunPanel");
    // Keeps a touch on the panel from closing the stall while the gun takes none (recoil, reload).
    kit.picture("GunPanelBlock", "GunPanel");
    b.collider("GunPanelBlock");
    kit.picture("Gun", "GunPanel")
        .transform()
        .setLocalEulerAngles({0.0f, 0.0f, layout.tunable("gunRotation")});
    kit.picture("Aim", "GunPanel");
    gun.gun = &b.find("Gun");
    gun.aim = &b.find("Aim");
    // The icons enter the gun's list in the order of their numbers, so the layout should number
    // them in the order the panel is to use them.
    for (int i = 0, n = layout.numbered("DuckIcon"); i < n; ++i) {
        const std::string name = "DuckIcon" + std::to_string(i);
        gun.ducks.emplace_back(&kit.picture(name, "GunPanel"));
    }
    gun.duckActive = kit.spriteOf("DuckIconActive");
    gun.duckPassive = kit.spriteOf("DuckIconPassive");
    gun.bulletInfoText = &kit.text("BulletInfo", "GunPanel", layout.tunable("bulletInfoSize"));
    // Both texts take their size from the same tunable, so changing it resizes the bullet count
    // and the miss message together.
    gun.missedText = &kit.text("MissedText", "GunPanel", layout.tunable("bulletInfoSize"));
    gun.missedLabel = {"LocationTexts", "FestCity_missed"};
    gun.gunLeftPos = layout.tunable("gunLeftPos");
    gun.gunRightPos = layout.tunable("gunRightPos");
    gun.aimLeftPos = layout.tunable("aimLeftPos");
    gun.aimRightPos = layout.tunable("aimRightPos");
    gun.panelUpPos = layout.tunable("panelUpPos");
    gun.panelLowPos = layout.tunable("panelLowPos");
    gun.playableWidth = layout.tunable("gunPlayableWidth");
    gun.recoilPosDelta = layout.tunableVec2("recoilPosDelta");
    // Turned about z alone, like the gun's resting angle above, so the recoil stays in the plane
    // of the picture.
    gun.recoilRotDelta = {0.0f, 0.0f, layout.tunable("recoilRotDelta")};
    gun.reloadSound = b.sound("gunReload").clip;
    gun.shotSound = b.sound("gunShot").clip;
}

// Builds the burst's two states: a looping idle, and an explosion entered by the trigger that
// Duck::showBurst sets. Duck hides the burst after its own EXPLODE_DURATION of 2 seconds, so a
// longer explodeDuration in the layout would be cut off there.
std::shared_ptr<plat::AnimatorController> burstController(const LocationLayout& layout) {
    auto c = std::make_shared<plat::AnimatorController>();
    c->addState("Idle", 1.0f, true);
    c->addState("Explode", layout.tunable("explodeDuration"), false);
    plat::AnimatorTransition t;
    t.to = "Explode";
    t.trigger = Duck::EXPLODE;
    c->addTransition(t);
    return c;
}

void buildDuckStall(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("DuckGame");
    auto& game = b.add<DuckGame>("DuckGame");
    b.add<plat::AudioSource>("DuckGame");
    game.shootSound = b.sound("duckShot").clip;
    game.missSound = b.sound("duckMissed").clip;

    // While the stall is open a touch anywhere off it closes it; the stall itself takes the
    // touches on it.
    kit.picture("StallVeil");
    // The click target is set up before the collider is looked up on the next line. DuckGame
    // enables that collider when the stall opens and disables it on closing, so the veil takes
    // clicks only during a run.
    kit.clickTarget("StallVeil", "DuckGame", "hideDucksGame");
    game.outsideClickCollider = b.find("StallVeil").getComponent<plat::Collider2D>();
    kit.picture("StallBack");
    b.collider("StallBack");
    kit.picture("StallRoof");
    kit.picture("StallSign");
    kit.picture("StallSignDuck");
    kit.picture("Counter");

    // Must equal DuckGame::DUCK_LAYER, which is 6: shotFired queries with the mask 1 << 6, or 64,
    // and a duck on another layer would never be found under a shot.
    const int layer = static_cast<int>(std::lround(layout.tunable("duckLayer")));
    // One controller serves all the ducks, while each burst gets an Animator of its own on which
    // its trigger is set.
    const auto burst = burstController(layout);
    for (int i = 0, n = layout.numbered("Duck"); i < n; ++i) {
        const std::string name = "Duck" + std::to_string(i);
        plat::GameObject& go = b.object(name);
        go.setLayer(layer);
        // The collider belongs on the object that carries the Duck, because shotFired looks for a
        // Duck on the object of the collider it hit. The picture is a child, so flipping it does
        // not scale this object.
        b.collider(name);
        auto& duck = b.add<Duck>(name);
        duck.sr = &copyOf(kit, "DuckSprite", go, name + "Sprite", layout.object("DuckSprite").pos);
        // The burst is a sibling of the duck's picture, not its child; Duck switches the picture
        // off while the burst plays, which would hide a child too.
        auto& fx = copyOf(kit, "DuckBurst", go, name + "Burst", layout.object("DuckBurst").pos);
        duck.explodeAnimator = &fx.gameObject().addComponent<plat::Animator>(burst);
        game.ducks.emplace_back(&duck);
    }

    kit.picture("StallKeeper");
    kit.clickTarget("StallKeeper", "DuckGame", "startGame");
    // startGame switches this collider's object off while the stall is open, and the keeper's
    // picture, being on the same object, goes with it.
    game.tubzikClickCollider = b.find("StallKeeper").getComponent<plat::Collider2D>();

    kit.picture("GunPanel");
    b.collider("GunPanel");
    auto& gun = b.add<GunControll>("GunPanel");
    buildGunPanel(kit, gun);
    game.gun = &gun;

    // The controller has an object of its own, since it switches the bear's object off at the
    // start and has to bring it back after the win.
    b.object("BearControl");
    auto& bears = b.add<BearControl>("BearControl");
    bears.duckGame = &game;
    // The bear needs its own audio source because BearControl plays the appearing sound through
    // the one it finds on the bear's object.
    auto& bear = kit.findable<ItemDefClick>("Bear", kBear, {.ownAudioSource = true});
    bears.bear = &bear;
    bears.hiddenPos = layout.tunableVec2("bearHiddenPos");
    bears.originalPos = layout.tunableVec2("bearOriginalPos");
    bears.bearAppearSound = b.sound("bearAppear").clip;
}

} // namespace

std::filesystem::path festCityLayoutPath() {
    return locationLayoutDir() / "part1" / "fest_city" / "fest_city.json";
}

// Loads the layout from its file and passes it on. The layout is a local that ends with this call,
// so nothing in the finished scene may keep a reference to it.
plat::GameObject& buildFestCity(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(festCityLayoutPath());
    return buildFestCity(engine, layout);
}

plat::GameObject& buildFestCity(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("FestCity");
    auto& loc = root.addComponent<LocFestCity>();
    loc.bgMusic = b.sound("festMusic");
    loc.locFestStartSound = b.sound("locFestStart").clip;
    LocationKit kit(b, loc);

    b.object("BoyWithBalls");
    // The boy comes first because the wheel, hat and bin builders all take a reference to him.
    auto& boy = b.item<BoyWithBalls>("BoyWithBalls");
    buildWheel(kit, boy);
    buildBoyAndHat(kit, boy);
    buildBin(kit, boy);
    buildFlowersForTheCouple(kit);
    buildWoodpecker(kit);
    buildHotDogSeller(kit);
    buildDuckStall(kit);
    // Held here until the goal exists, which is given the whole list of strings further down.
    const auto strings = buildLights(kit);

    // The boy who wants a lollipop, and the goal: the big tent.
    b.object("LollipopBoy");
    auto& chups = b.item<ItemBoyChups>("LollipopBoy");
    chups.skAnim =
        &b.skeleton("LollipopBoy", {ItemBoyChups::no_anim, ItemBoyChups::chups, ItemBoyChups::no_chups_idle});
    kit.picture("LollipopHeld", "LollipopBoy").setEnabled(false);
    // Giving the lollipop to the boy activates him; the goal also keeps a handle to it, so it has
    // to be created before the goal is wired.
    auto& lollipop =
        kit.dragItem<ItemDefDrag>("Lollipop", "LollipopBoy", {.activates = &chups, .usedUp = true});

    kit.picture("BigTent");
    auto& goal = b.item<ItemLastFestCity>("BigTent");
    goal.disableInteractionAtStart = true; // the boy and the storm end it, not a touch
    kit.picture("FlapClosed", "BigTent");
    kit.picture("FlapOpen", "BigTent");
    goal.flapClose = &b.find("FlapClosed");
    goal.flapOpen = &b.find("FlapOpen");
    b.object("Portal", "BigTent");
    goal.portalAnim = &b.skeleton("Portal", {ItemLastFestCity::PORTAL_OPEN, ItemLastFestCity::PORTAL_IDLE});
    b.object("Lightning");
    goal.lightningAnim = &b.skeleton("Lightning", {ItemLastFestCity::LIGHTNING});
    goal.flashingFX = &kit.picture("FlashFX");
    b.find("FlashFX").setActive(false);
    goal._thunderSound = b.sound("thunder").clip;
    goal.chupaChups = &lollipop;
    b.object("BoyCloud");
    goal.narrative = &b.add<NarrativeCloud>("BoyCloud");
    goal.lightsControl = strings;
    // Both names need an entry of their own in the layout; unlike the numbered objects, these are
    // not counted from it.
    for (const char* lamp : {"LargeLight0", "LargeLight1"}) {
        kit.picture(lamp);
        goal.largeLights.emplace_back(&b.find(lamp));
    }
    // Done last, when the flaps, skeletons, lights and lollipop have all been assigned to the
    // goal.
    kit.goal(goal);
    return root;
}

} // namespace game
