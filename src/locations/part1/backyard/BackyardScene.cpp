/*
 * Builds the backyard's object tree from a layout and returns its root. The named operations are
 * registered first, then the location and its sounds are made, and the items follow in groups,
 * each trigger wired to what it releases. The wiring takes two forms: handles set from one item to
 * another, and events bound by object name and operation name. Several findables start disabled or
 * inactive and wait for their partner item. Within a group the order matters, because later lines
 * use references returned by earlier ones.
 */
#include "locations/part1/backyard/BackyardScene.h"

#include "core/run/Findable.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/backyard/ItemBone.h"
#include "locations/part1/backyard/ItemBoyInWindow.h"
#include "locations/part1/backyard/ItemBranch.h"
#include "locations/part1/backyard/ItemChair.h"
#include "locations/part1/backyard/ItemDogAndBone.h"
#include "locations/part1/backyard/ItemDoor.h"
#include "locations/part1/backyard/ItemDwarf.h"
#include "locations/part1/backyard/ItemGoose.h"
#include "locations/part1/backyard/ItemMailBox.h"
#include "locations/part1/backyard/ItemNecklace.h"
#include "locations/part1/backyard/ItemSquirell.h"
#include "locations/part1/backyard/ItemWheatBag.h"
#include "locations/part1/backyard/LocBackyard.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

void registerOperations() {
    // The initialiser of a function's static runs once per process, so building the scene again
    // does not add the operations a second time.
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        // FeedMe and OnEggCollected are repeated as strings in the b.bind calls of buildBackyard,
        // so a rename has to change both places.
        ops.add<ItemGoose>("FeedMe", &ItemGoose::FeedMe);
        ops.add<ItemGoose>("OnEggCollected", &ItemGoose::OnEggCollected);
        ops.add<ItemBone>("boneIsFreeeeee", &ItemBone::boneIsFreeeeee);
        return true;
    }();
    (void)done;
}

} // namespace

std::filesystem::path backyardLayoutPath() {
    return locationLayoutDir() / "part1" / "backyard" / "backyard.json";
}

plat::GameObject& buildBackyard(plat::Engine& engine) {
    // This layout ends with the call, so nothing in the built scene may keep a reference to it.
    const LocationLayout layout = LocationLayout::fromFile(backyardLayoutPath());
    return buildBackyard(engine, layout);
}

plat::GameObject& buildBackyard(plat::Engine& engine, const LocationLayout& layout) {
    // Comes before any binding is made, so the names are known whenever a binding looks them up.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Backyard");
    auto& loc = root.addComponent<LocBackyard>();
    LocationKit kit(b, loc);
    loc.bgMusic = b.sound("backyardMusic");
    loc.sounds.gooseVoice = b.sound("gooseVoice");
    loc.sounds.gooseWrongClick = b.sound("gooseWrongClick");
    loc.sounds.layingEgg = b.sound("layingEgg");
    loc.sounds.wheatScattered = b.sound("wheatScattered");
    loc.sounds.dogAngry = b.sound("dogAngry");
    loc.sounds.dogHappy = b.sound("dogHappy");
    loc.sounds.squirrelLoughs = b.sound("squirrelLoughs");
    loc.sounds.chairSound = b.sound("chairSound");

    // Wheat, goose and egg.
    b.object("WheatBag");
    auto& bag = b.item<ItemWheatBag>("WheatBag");
    // The sprite is dereferenced next without a check, so WheatBag must have its picture by this
    // point.
    bag.bag = &b.sprite("WheatBag");
    // Full, then emptied: the same picture, faded once the wheat is scattered.
    bag.spriteBefore = *bag.bag->sprite();
    bag.spriteBefore.name = "WheatBag_before";
    bag.spriteAfter = bag.spriteBefore;
    bag.spriteAfter.name = "WheatBag_after";
    // Alpha is set, not multiplied: a picture with an alpha of 0.8 also ends at 0.45, and its
    // other colour channels stay as they were.
    bag.spriteAfter.color.a = 0.45f;

    b.object("Goose");
    auto& goose = b.item<ItemGoose>("Goose");
    goose.skAnim = &b.skeleton("Goose", {ItemGoose::IDLE, ItemGoose::BRING_EGG, ItemGoose::FALSE_CLICK});
    // The findables are numbered 0 to 6 in order of creation, each number used once.
    auto& egg = kit.findable("Egg", 0);
    egg.gameObject().setActive(false); // laid by the goose
    goose.egg = &egg;
    // Two links of one chain: finishing the bag runs FeedMe on the goose, and finishing the egg
    // runs OnEggCollected on it.
    b.bind(bag.actionFinishedEvent, "Goose", "FeedMe");
    b.bind(egg.actionFinishedEvent, "Goose", "OnEggCollected");

    // Dog and bone.
    b.object("Dog");
    auto& dog = b.item<ItemDogAndBone>("Dog");
    dog.skAnim = &b.skeleton("Dog", {ItemDogAndBone::ANGRY_DOG, ItemDogAndBone::IDLE_NO_BONE,
                                     ItemDogAndBone::HAPPY, ItemDogAndBone::IDLE_EATING});
    auto& bone = kit.findable<ItemBone>("Bone", 1, {.startsDisabled = true});
    // ItemBone::actionFinished uses this handle to change the dog's animation once the bone is
    // taken.
    bone.dog = &dog;
    dog.bone = &bone;

    // Chair and necklace.
    b.object("Chair");
    auto& chair = b.item<ItemChair>("Chair");
    chair.skAnim = &b.skeleton("Chair", {ItemChair::STATE_1, ItemChair::STATE_2, ItemChair::STATE_3});
    // No startsDisabled here, unlike the bone: ItemChair::doubleClicked brings the necklace in by
    // activating its object, not by enabling its interaction.
    auto& necklace = kit.findable<ItemNecklace>("Necklace", 2);
    necklace.chair = &chair;
    chair.necklace = &necklace;

    // Branch and squirrel.
    b.object("Branch");
    auto& branch = b.item<ItemBranch>("Branch");
    branch.skAnim = &b.skeleton("Branch", {ItemBranch::BRANCH_ANIM});
    branch.swipeDirection = b.swipeTunable("branchSwipe");
    // Starts disabled because ItemBranch::actionFinished enables it after the swipe, through the
    // handle set below.
    auto& squirrel = kit.findable<ItemSquirell>("Squirrel", 3, {.startsDisabled = true});
    b.object("SquirrelMoving");
    // The animation sits on its own object, SquirrelMoving, while the findable is on Squirrel;
    // this handle joins the two.
    squirrel.skAnim = &b.skeleton("SquirrelMoving", {ItemSquirell::IDLE});
    branch.squirrel = &squirrel;

    // Door and shoe.
    kit.picture("Door");
    auto& door = b.item<ItemDoor>("Door");
    auto& shoe = kit.findable("Shoe", 4, {.startsDisabled = true});
    door.shoe = &shoe;

    // Dwarf and flower.
    kit.picture("Dwarf");
    auto& dwarf = b.item<ItemDwarf>("Dwarf");
    // The swipe direction and click position come from the layout, so they can be tuned there
    // without touching the code.
    dwarf.swipeDirection = b.swipeTunable("dwarfSwipe");
    dwarf.flowerClickPos = layout.tunable("flowerClickPos");
    dwarf.flower = &kit.findable("Flower", 5, {.startsDisabled = true});

    // Mailbox and letter.
    kit.picture("MailBox");
    auto& mailBox = b.item<ItemMailBox>("MailBox");
    mailBox.swipeDirection = b.swipeTunable("mailBoxSwipe");
    mailBox.letterDestScale = layout.tunable("letterDestScale");
    mailBox.destPos = layout.tunableVec2("destPos");
    auto& letter = kit.findable("Letter", 6, {.startsDisabled = true});
    // One number fills all three axes, so 0.5 gives (0.5, 0.5, 0.5) and replaces the scale the
    // findable was built with.
    letter.transform().setLocalScale(glm::vec3(layout.tunable("letterStartScale")));
    mailBox.letter = &letter;

    // The goal.
    b.object("BoyInWindow");
    auto& boy = kit.goal(b.item<ItemBoyInWindow>("BoyInWindow"));
    // The names listed are the four that ItemBoyInWindow plays; an animation added there belongs
    // in this list too.
    boy.skAnim = &b.skeleton("BoyInWindow",
                             {ItemBoyInWindow::PASSIVE_ANIM, ItemBoyInWindow::READY_FOR_INTERACTION_ANIM,
                              ItemBoyInWindow::AFTER_INTERACTION_ANIM, ItemBoyInWindow::IDLE_ANIM});
    boy.audioSource = &b.add<plat::AudioSource>("BoyInWindow");
    // The goal stays closed at first because ItemBoyInWindow::showBoy enables interaction itself
    // when the boy is ready.
    boy.disableInteractionAtStart = true;
    return root;
}

} // namespace game
