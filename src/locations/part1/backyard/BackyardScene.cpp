#include "locations/part1/backyard/BackyardScene.h"

#include "core/run/Findable.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/SceneParts.h"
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
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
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
    const LocationLayout layout = LocationLayout::fromFile(backyardLayoutPath());
    return buildBackyard(engine, layout);
}

plat::GameObject& buildBackyard(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("Backyard");
    auto& loc = root.addComponent<LocBackyard>();
    loc.bgMusic = b.sound("backyardMusic");
    loc.sounds.gooseVoice = b.sound("gooseVoice");
    loc.sounds.gooseWrongClick = b.sound("gooseWrongClick");
    loc.sounds.layingEgg = b.sound("layingEgg");
    loc.sounds.wheatScattered = b.sound("wheatScattered");
    loc.sounds.dogAngry = b.sound("dogAngry");
    loc.sounds.dogHappy = b.sound("dogHappy");
    loc.sounds.squirrelLoughs = b.sound("squirrelLoughs");
    loc.sounds.chairSound = b.sound("chairSound");
    setSheriffSpeeches(loc);

    // Wheat, goose and egg.
    b.object("WheatBag");
    auto& bag = b.item<ItemWheatBag>("WheatBag");
    bag.bag = &b.sprite("WheatBag");
    // Full, then emptied: the same picture, faded once the wheat is scattered.
    bag.spriteBefore = *bag.bag->sprite();
    bag.spriteBefore.name = "WheatBag_before";
    bag.spriteAfter = bag.spriteBefore;
    bag.spriteAfter.name = "WheatBag_after";
    bag.spriteAfter.color.a = 0.45f;

    b.object("Goose");
    auto& goose = b.item<ItemGoose>("Goose");
    goose.skAnim = &b.skeleton("Goose", {ItemGoose::IDLE, ItemGoose::BRING_EGG, ItemGoose::FALSE_CLICK});
    auto& egg = b.findableItem<ItemDefClick>(loc, "Egg", 0, false);
    egg.gameObject().setActive(false); // laid by the goose
    goose.egg = &egg;
    b.bind(bag.actionFinishedEvent, "Goose", "FeedMe");
    b.bind(egg.actionFinishedEvent, "Goose", "OnEggCollected");

    // Dog and bone.
    b.object("Dog");
    auto& dog = b.item<ItemDogAndBone>("Dog");
    dog.skAnim = &b.skeleton("Dog", {ItemDogAndBone::ANGRY_DOG, ItemDogAndBone::IDLE_NO_BONE,
                                     ItemDogAndBone::HAPPY, ItemDogAndBone::IDLE_EATING});
    auto& bone = b.findableItem<ItemBone>(loc, "Bone", 1, true);
    bone.dog = &dog;
    dog.bone = &bone;

    // Chair and necklace.
    b.object("Chair");
    auto& chair = b.item<ItemChair>("Chair");
    chair.skAnim = &b.skeleton("Chair", {ItemChair::STATE_1, ItemChair::STATE_2, ItemChair::STATE_3});
    auto& necklace = b.findableItem<ItemNecklace>(loc, "Necklace", 2, false);
    necklace.chair = &chair;
    chair.necklace = &necklace;

    // Branch and squirrel.
    b.object("Branch");
    auto& branch = b.item<ItemBranch>("Branch");
    branch.skAnim = &b.skeleton("Branch", {ItemBranch::BRANCH_ANIM});
    branch.swipeDirection = b.swipeTunable("branchSwipe");
    auto& squirrel = b.findableItem<ItemSquirell>(loc, "Squirrel", 3, true);
    b.object("SquirrelMoving");
    squirrel.skAnim = &b.skeleton("SquirrelMoving", {ItemSquirell::IDLE});
    branch.squirrel = &squirrel;

    // Door and shoe.
    b.object("Door");
    b.sprite("Door");
    auto& door = b.item<ItemDoor>("Door");
    auto& shoe = b.findableItem<ItemDefClick>(loc, "Shoe", 4, true);
    door.shoe = &shoe;

    // Dwarf and flower.
    b.object("Dwarf");
    b.sprite("Dwarf");
    auto& dwarf = b.item<ItemDwarf>("Dwarf");
    dwarf.swipeDirection = b.swipeTunable("dwarfSwipe");
    dwarf.flowerClickPos = layout.tunable("flowerClickPos");
    dwarf.flower = &b.findableItem<ItemDefClick>(loc, "Flower", 5, true);

    // Mailbox and letter.
    b.object("MailBox");
    b.sprite("MailBox");
    auto& mailBox = b.item<ItemMailBox>("MailBox");
    mailBox.swipeDirection = b.swipeTunable("mailBoxSwipe");
    mailBox.letterDestScale = layout.tunable("letterDestScale");
    mailBox.destPos = layout.tunableVec2("destPos");
    auto& letter = b.findableItem<ItemDefClick>(loc, "Letter", 6, true);
    letter.transform().setLocalScale(glm::vec3(layout.tunable("letterStartScale")));
    mailBox.letter = &letter;

    // The goal.
    b.object("BoyInWindow");
    auto& boy = b.item<ItemBoyInWindow>("BoyInWindow");
    boy.skAnim = &b.skeleton("BoyInWindow",
                             {ItemBoyInWindow::PASSIVE_ANIM, ItemBoyInWindow::READY_FOR_INTERACTION_ANIM,
                              ItemBoyInWindow::AFTER_INTERACTION_ANIM, ItemBoyInWindow::IDLE_ANIM});
    boy.audioSource = &b.add<plat::AudioSource>("BoyInWindow");
    boy.disableInteractionAtStart = true;
    loc.lastElementToFindItem = &boy;

    // One hint per findable in index order, then the goal icon's.
    for (const char* name :
         {"Egg", "Bone", "Necklace", "Squirrel", "Shoe", "Flower", "Letter", "BoyInWindow"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
