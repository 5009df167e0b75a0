#include "locations/part1/fest_city/FestCityScene.h"

#include "core/run/Findable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/FerrisWheelBuilder.h"
#include "locations/kit/SceneParts.h"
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
#include <sstream>

namespace game {

namespace {

// Findable indices are bits of the stored progress: they never change.
constexpr int kRabbit = 0;
constexpr int kDonut = 1;
constexpr int kHeart = 2;
constexpr int kWorm = 3;
constexpr int kHotDog = 4;
constexpr int kBear = 5;

void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<DuckGame>("startGame", &DuckGame::startGame);
        ops.add<DuckGame>("hideDucksGame", &DuckGame::hideDucksGame);
        return true;
    }();
    (void)done;
}

plat::SpriteRenderer& picture(LocationBuilder& b, const std::string& name, const std::string& parent = {}) {
    b.object(name, parent);
    return b.sprite(name);
}

// A sprite drawn as a layout entry's picture, for objects the builder makes several of.
plat::Sprite spriteOf(const LocationLayout& layout, const std::string& name) {
    const auto& l = layout.object(name);
    plat::Sprite s = plat::Sprite::placeholder(name, l.size * 100.0f, 100.0f);
    s.color = l.color;
    s.picture = l.picture;
    s.pivot = l.pivot;
    return s;
}

plat::SpriteRenderer& copyOf(LocationBuilder& b, const std::string& templ, plat::GameObject& parent,
                             const std::string& name, glm::vec2 at) {
    auto& go = b.engine().createObject(name, &parent);
    go.transform().setLocalPosition({at, 0.0f});
    auto& sr = go.addComponent<plat::SpriteRenderer>(spriteOf(b.layout(), templ));
    sr.setSortingLayerName(b.layout().object(templ).layer);
    sr.setSortingOrder(b.layout().object(templ).order);
    return sr;
}

template <class T>
T& findableItem(LocationBuilder& b, Location& loc, const std::string& name, int index,
                const std::string& parent = {}) {
    picture(b, name, parent);
    T& item = b.item<T>(name);
    b.findable(loc, name, index);
    return item;
}

// An older drag item dropped on the target's spot within the layout's drop radius.
template <class T>
T& dropOn(LocationBuilder& b, const std::string& name, const std::string& target, ItemInter& wakes) {
    T& item = dragItem<T>(b, name, target, &wakes);
    item.hideAfterInteraction = true;
    return item;
}

ItemDefDrag_2& carried(LocationBuilder& b, const std::string& name, const std::string& target,
                       ItemInter& wakes, const std::string& parent = {}) {
    picture(b, name, parent);
    auto& item = b.item<ItemDefDrag_2>(name);
    item.destPosTransform = &b.find(target);
    item.placingAreaRadius = b.layout().tunable("dropRadius");
    item.itemToActivate = &wakes;
    item.hideAfterInteraction = true;
    return item;
}

plat::AnimationCurve curveOf(const LocationLayout& layout, const std::string& tunable) {
    std::vector<plat::AnimationCurve::Key> keys;
    std::stringstream all(layout.tunableText(tunable));
    std::string item;
    while (std::getline(all, item, ',')) {
        std::stringstream one(item);
        plat::AnimationCurve::Key k;
        if (!(one >> k.time >> k.value)) {
            throw std::runtime_error(
                fmt::format("layout {}: tunable '{}' is not a curve", layout.source(), tunable));
        }
        keys.push_back(k);
    }
    return plat::AnimationCurve(keys);
}

// The wheel and the balloons tied to it.
void buildWheel(LocationBuilder& b, BoyWithBalls& boy) {
    FerrisWheelBuilder::build(b);
    for (int i = 0;; ++i) {
        const std::string name = "Balloon" + std::to_string(i);
        if (!b.layout().hasObject(name)) {
            break;
        }
        picture(b, name, "Wheel");
        auto& balloon = b.item<ItemBalloonOnWheel>(name);
        balloon.destPosTransform = &b.find("BoyWithBalls");
        balloon.placingAreaRadius = b.layout().tunable("dropRadius");
        balloon.itemToActivate = &boy;
        balloon.hideAfterInteraction = true;
    }
}

void buildBoyAndHat(LocationBuilder& b, Location& loc, BoyWithBalls& boy) {
    const LocationLayout& layout = b.layout();
    b.add<plat::AudioSource>("BoyWithBalls");
    boy.disableInteractionAtStart = true; // he only takes balloons
    boy.skAnim =
        &b.skeleton("BoyWithBalls", {BoyWithBalls::IDLE, BoyWithBalls::MOVING_UP, BoyWithBalls::IDLING_UP});
    boy.boyFlySound = b.sound("boyFly").clip;
    boy.flyHeight = layout.tunable("boyFlyHeight");
    picture(b, "BallParent", "BoyWithBalls");
    boy.ballParent = &b.find("BallParent");
    picture(b, "FlyingBalloons", "BoyWithBalls").setEnabled(false); // drawn by his flying clips

    picture(b, "RabbitHat");
    auto& hat = b.item<ItemRabbitHat>("RabbitHat");
    b.add<plat::AudioSource>("RabbitHat");
    picture(b, "Ears", "RabbitHat");
    hat.ears = &b.find("Ears");
    auto& rabbit = findableItem<ItemDefClick>(b, loc, "Rabbit", kRabbit, "RabbitHat");
    rabbit.transform().setLocalScale(glm::vec3(layout.tunable("rabbitStartScale")));
    hat.rabbit = &rabbit;
    hat.earsOriginScale = layout.tunable("earsOriginScale");
    hat.earsMaxScale = layout.tunable("earsMaxScale");
    hat.rabbitDestPos = layout.tunable("rabbitDestPos");
    hat.rabbitDestScale = layout.tunable("rabbitDestScale");
    hat.stretchSound = b.sound("rabbitStretch").clip;
    hat.popOutSound = b.sound("rabbitPopOut").clip;
    boy.rabbitHat = &hat;
}

void buildBin(LocationBuilder& b, Location& loc, BoyWithBalls& boy) {
    const LocationLayout& layout = b.layout();
    picture(b, "RecycleBin");
    auto& bin = b.item<ItemFestRecycle>("RecycleBin");
    b.add<plat::AudioSource>("RecycleBin");
    picture(b, "BinCap", "RecycleBin");
    bin.cap = &b.find("BinCap");
    bin.capDestPos = layout.tunableVec2("capDestPos");
    bin.balloonInitPos = layout.tunable("balloonInitPos");
    bin.destRotation = layout.tunable("binDestRotation");
    bin.metalCapSound = b.sound("metalCapSound").clip;
    bin.yellowBalloon = &carried(b, "YellowBalloon", "BoyWithBalls", boy);
    bin.donut = &findableItem<ItemDefClick>(b, loc, "Donut", kDonut);
}

void buildFlowersForTheCouple(LocationBuilder& b, Location& loc) {
    const LocationLayout& layout = b.layout();
    b.object("SweetCouple");
    auto& couple = b.item<ItemSweetCouple>("SweetCouple");
    b.add<plat::AudioSource>("SweetCouple");
    couple.skAnim =
        &b.skeleton("SweetCouple", {ItemSweetCouple::IDLE, ItemSweetCouple::ANGRY,
                                    ItemSweetCouple::HAPPY_HEARTS, ItemSweetCouple::HAPPY_NO_HEARTS});
    couple.angrySound = b.sound("coupleAngry").clip;
    couple.happySound = b.sound("coupleHappy").clip;
    auto& heart = findableItem<ItemDefClick>(b, loc, "Heart", kHeart, "SweetCouple");
    b.get<plat::SpriteRenderer>("Heart").setEnabled(false); // the couple's happy clip draws it till found
    couple.heart = &heart;

    picture(b, "Vase");
    auto& bouquet = dropOn<ItemBouquet>(b, "Bouquet", "SweetCouple", couple);
    bouquet.flowerDestParent = &b.find("Vase");
    for (int i = 0;; ++i) {
        const std::string name = "Flower" + std::to_string(i);
        if (!layout.hasObject(name)) {
            break;
        }
        picture(b, name);
        auto& flower = b.item<ItemFlower>(name);
        b.add<plat::AudioSource>(name);
        flower.destPos = layout.tunableVec2("flowerDestPos" + std::to_string(i));
        flower.destRot = layout.tunable("flowerDestRot" + std::to_string(i));
        flower.destParent = &b.find("Vase");
        flower.bouquet = &bouquet;
        flower.flowerPopSound = b.sound("flowerPop").clip;
    }

    picture(b, "RibbonTied");
    auto& ribbon = dragItem<ItemRibbon>(b, "Ribbon", "Vase");
    ribbon.hideAfterInteraction = true; // tied round the flowers, it is part of the bouquet
    b.add<plat::AudioSource>("Ribbon");
    ribbon.bouquet = &bouquet;
    ribbon.ribbonNotCut = &b.find("RibbonTied");
    ribbon.scissorsSound = b.sound("scissorsCut").clip;
    carried(b, "Scissors", "RibbonTied", ribbon);
}

void buildWoodpecker(LocationBuilder& b, Location& loc) {
    b.object("Woodpecker");
    auto& bird = b.item<ItemWoodpeaker>("Woodpecker");
    b.add<plat::AudioSource>("Woodpecker");
    bird.woodKnockSound = b.sound("woodKnock").clip;
    auto& worm = findableItem<ItemWormInWood>(b, loc, "WormInWood", kWorm);
    worm.woodpeaker = &bird;
    bird.worm = &worm;
    bird.skAnim = &b.skeleton("Woodpecker", {ItemWoodpeaker::IDLE, ItemWoodpeaker::DIG,
                                             ItemWoodpeaker::WORM_OUT, ItemWoodpeaker::NO_WORM});
}

void buildHotDogSeller(LocationBuilder& b, Location& loc) {
    const LocationLayout& layout = b.layout();
    picture(b, "Tubzik");
    auto& seller = b.item<ItemHotDogTubzik>("Tubzik");
    picture(b, "Hand", "Tubzik");
    b.object("Palm", "Hand");
    picture(b, "SellerMoney");
    seller.hand = &b.find("Hand");
    seller.palm = &b.find("Palm");
    seller.money = &b.find("SellerMoney");
    b.find("SellerMoney").setActive(false);
    auto& hotDog = findableItem<ItemDefClick>(b, loc, "HotDog", kHotDog, "Tubzik");
    hotDog.disableInteractionAtStart = true; // taken once the hand has let go of it
    seller.hotDot = &hotDog;
    seller.curve = curveOf(layout, "handCurve");
    seller.duration = layout.tunable("handDuration");
    seller.moneyPos = layout.tunableVec2("handMoneyPos");
    seller.hotDogPos = layout.tunableVec2("handHotDogPos");
    carried(b, "Money", "Tubzik", seller);
}

// The light strings: bulbs along each string, their glows blinking in turn.
std::vector<plat::Handle<LightsController>> buildLights(LocationBuilder& b) {
    const LocationLayout& layout = b.layout();
    const int bulbs = static_cast<int>(std::lround(layout.tunable("bulbsPerString")));
    const glm::vec2 step = layout.tunableVec2("bulbStep");
    std::vector<plat::Handle<LightsController>> strings;
    for (int s = 0;; ++s) {
        const std::string name = "Lights" + std::to_string(s);
        if (!layout.hasObject(name)) {
            break;
        }
        plat::GameObject& string = b.object(name);
        auto& lights = string.addComponent<LightsController>();
        for (int i = 0; i < bulbs; ++i) {
            const std::string bulbName = name + "Bulb" + std::to_string(i);
            auto& bulbGo = b.engine().createObject(bulbName, &string);
            bulbGo.transform().setLocalPosition({step * static_cast<float>(i), 0.0f});
            auto& bulb = bulbGo.addComponent<Lightbulb>();
            bulb.lightFromBulb = &copyOf(b, "BulbGlow", bulbGo, bulbName + "Glow", {0.0f, 0.0f});
            bulb.lampOn = &copyOf(b, "BulbOn", bulbGo, bulbName + "On", {0.0f, 0.0f});
            bulb.lampOff = &copyOf(b, "BulbOff", bulbGo, bulbName + "Off", {0.0f, 0.0f});
            bulb.lampOff->gameObject().setActive(false);
            lights.lamps.emplace_back(&bulb);
        }
        strings.emplace_back(&lights);
    }
    return strings;
}

void buildGunPanel(LocationBuilder& b, GunControll& gun) {
    const LocationLayout& layout = b.layout();
    b.add<plat::AudioSource>("GunPanel");
    // Keeps a touch on the panel from closing the stall while the gun takes none (recoil, reload).
    picture(b, "GunPanelBlock", "GunPanel");
    b.collider("GunPanelBlock");
    picture(b, "Gun", "GunPanel")
        .transform()
        .setLocalEulerAngles({0.0f, 0.0f, layout.tunable("gunRotation")});
    picture(b, "Aim", "GunPanel");
    gun.gun = &b.find("Gun");
    gun.aim = &b.find("Aim");
    for (int i = 0;; ++i) {
        const std::string name = "DuckIcon" + std::to_string(i);
        if (!layout.hasObject(name)) {
            break;
        }
        gun.ducks.emplace_back(&picture(b, name, "GunPanel"));
    }
    gun.duckActive = spriteOf(layout, "DuckIconActive");
    gun.duckPassive = spriteOf(layout, "DuckIconPassive");
    b.object("BulletInfo", "GunPanel");
    auto& info = b.add<plat::TextMesh>("BulletInfo");
    info.setFontSize(layout.tunable("bulletInfoSize"));
    info.setSortingLayerName("Foreground");
    info.setSortingOrder(22);
    gun.bulletInfoText = &info;
    b.object("MissedText", "GunPanel");
    auto& missed = b.add<plat::TextMesh>("MissedText");
    missed.setFontSize(layout.tunable("bulletInfoSize"));
    missed.setSortingLayerName("Foreground");
    missed.setSortingOrder(24);
    gun.missedText = &missed;
    gun.gunLeftPos = layout.tunable("gunLeftPos");
    gun.gunRightPos = layout.tunable("gunRightPos");
    gun.aimLeftPos = layout.tunable("aimLeftPos");
    gun.aimRightPos = layout.tunable("aimRightPos");
    gun.panelUpPos = layout.tunable("panelUpPos");
    gun.panelLowPos = layout.tunable("panelLowPos");
    gun.playableWidth = layout.tunable("gunPlayableWidth");
    gun.recoilPosDelta = layout.tunableVec2("recoilPosDelta");
    gun.recoilRotDelta = {0.0f, 0.0f, layout.tunable("recoilRotDelta")};
    gun.reloadSound = b.sound("gunReload").clip;
    gun.shotSound = b.sound("gunShot").clip;
}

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

void buildDuckStall(LocationBuilder& b, Location& loc) {
    const LocationLayout& layout = b.layout();
    b.object("DuckGame");
    auto& game = b.add<DuckGame>("DuckGame");
    b.add<plat::AudioSource>("DuckGame");
    game.shootSound = b.sound("duckShot").clip;
    game.missSound = b.sound("duckMissed").clip;

    // While the stall is open a touch anywhere off it closes it; the stall itself takes the
    // touches on it.
    picture(b, "StallVeil");
    b.collider("StallVeil");
    b.bind(b.add<ClickCatcher>("StallVeil").OnClicked, "DuckGame", "hideDucksGame");
    game.outsideClickCollider = b.find("StallVeil").getComponent<plat::Collider2D>();
    picture(b, "StallBack");
    b.collider("StallBack");
    picture(b, "StallRoof");
    picture(b, "StallSign");
    picture(b, "StallSignDuck");
    picture(b, "Counter");

    const int layer = static_cast<int>(std::lround(layout.tunable("duckLayer")));
    const auto burst = burstController(layout);
    for (int i = 0;; ++i) {
        const std::string name = "Duck" + std::to_string(i);
        if (!layout.hasObject(name)) {
            break;
        }
        plat::GameObject& go = b.object(name);
        go.setLayer(layer);
        b.collider(name);
        auto& duck = b.add<Duck>(name);
        duck.sr = &copyOf(b, "DuckSprite", go, name + "Sprite", layout.object("DuckSprite").pos);
        auto& fx = copyOf(b, "DuckBurst", go, name + "Burst", layout.object("DuckBurst").pos);
        duck.explodeAnimator = &fx.gameObject().addComponent<plat::Animator>(burst);
        game.ducks.emplace_back(&duck);
    }

    picture(b, "StallKeeper");
    b.collider("StallKeeper");
    b.bind(b.add<ClickCatcher>("StallKeeper").OnClicked, "DuckGame", "startGame");
    game.tubzikClickCollider = b.find("StallKeeper").getComponent<plat::Collider2D>();

    picture(b, "GunPanel");
    b.collider("GunPanel");
    auto& gun = b.add<GunControll>("GunPanel");
    buildGunPanel(b, gun);
    game.gun = &gun;

    b.object("BearControl");
    auto& bears = b.add<BearControl>("BearControl");
    bears.duckGame = &game;
    auto& bear = findableItem<ItemDefClick>(b, loc, "Bear", kBear);
    b.add<plat::AudioSource>("Bear");
    bears.bear = &bear;
    bears.hiddenPos = layout.tunableVec2("bearHiddenPos");
    bears.originalPos = layout.tunableVec2("bearOriginalPos");
    bears.bearAppearSound = b.sound("bearAppear").clip;
}

} // namespace

std::filesystem::path festCityLayoutPath() {
    return locationLayoutDir() / "part1" / "fest_city" / "fest_city.json";
}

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
    setSheriffSpeeches(loc);

    b.object("BoyWithBalls");
    auto& boy = b.item<BoyWithBalls>("BoyWithBalls");
    buildWheel(b, boy);
    buildBoyAndHat(b, loc, boy);
    buildBin(b, loc, boy);
    buildFlowersForTheCouple(b, loc);
    buildWoodpecker(b, loc);
    buildHotDogSeller(b, loc);
    buildDuckStall(b, loc);
    const auto strings = buildLights(b);

    // The boy who wants a lollipop, and the goal: the big tent.
    b.object("LollipopBoy");
    auto& chups = b.item<ItemBoyChups>("LollipopBoy");
    chups.skAnim =
        &b.skeleton("LollipopBoy", {ItemBoyChups::no_anim, ItemBoyChups::chups, ItemBoyChups::no_chups_idle});
    picture(b, "LollipopHeld", "LollipopBoy").setEnabled(false);
    auto& lollipop = dropOn<ItemDefDrag>(b, "Lollipop", "LollipopBoy", chups);

    picture(b, "BigTent");
    auto& goal = b.item<ItemLastFestCity>("BigTent");
    goal.disableInteractionAtStart = true; // the boy and the storm end it, not a touch
    picture(b, "FlapClosed", "BigTent");
    picture(b, "FlapOpen", "BigTent");
    goal.flapClose = &b.find("FlapClosed");
    goal.flapOpen = &b.find("FlapOpen");
    b.object("Portal", "BigTent");
    goal.portalAnim = &b.skeleton("Portal", {ItemLastFestCity::PORTAL_OPEN, ItemLastFestCity::PORTAL_IDLE});
    b.object("Lightning");
    goal.lightningAnim = &b.skeleton("Lightning", {ItemLastFestCity::LIGHTNING});
    goal.flashingFX = &picture(b, "FlashFX");
    b.find("FlashFX").setActive(false);
    goal._thunderSound = b.sound("thunder").clip;
    goal.chupaChups = &lollipop;
    b.object("BoyCloud");
    goal.narrative = &b.add<NarrativeCloud>("BoyCloud");
    goal.lightsControl = strings;
    for (const char* lamp : {"LargeLight0", "LargeLight1"}) {
        picture(b, lamp);
        goal.largeLights.emplace_back(&b.find(lamp));
    }
    loc.lastElementToFindItem = &goal;

    for (const char* name : {"Rabbit", "Donut", "Heart", "WormInWood", "HotDog", "Bear", "BigTent"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
