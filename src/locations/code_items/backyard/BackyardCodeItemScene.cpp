/*
 * Assembles the code-item yard in code, taking positions, scales and flight limits from the
 * layout. The root and its location component come first, because the kit that adds pictures and
 * the goal works on them. Then each figure is made by name and given its item component, skeleton
 * and sounds, and the mailbox is handed pointers to the letter, envelope and code item it works
 * with. The names used here must match those in the layout file.
 */
#include "locations/code_items/backyard/BackyardCodeItemScene.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/code_items/backyard/CI_Bird.h"
#include "locations/code_items/backyard/CI_ItemBranch.h"
#include "locations/code_items/backyard/CI_ItemChair.h"
#include "locations/code_items/backyard/CI_ItemGoose.h"
#include "locations/code_items/backyard/CI_ItemLast_Backyard.h"
#include "locations/code_items/backyard/CI_ItemMailBox.h"
#include "locations/code_items/backyard/LocBackyardCodeItem.h"
#include "locations/kit/CodeItemBuilder.h"
#include "locations/kit/LocationKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
// Passed to CodeItemBuilder as this yard's code item index.
constexpr int kCodeItemIndex = 0;
} // namespace

std::filesystem::path backyardCodeItemLayoutPath() {
    return locationLayoutDir() / "code_items" / "backyard" / "backyard_code_item.json";
}

// Reads the layout file on every call and hands it to the overload below, which a caller with a
// layout already loaded can use directly.
plat::GameObject& buildBackyardCodeItem(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(backyardCodeItemLayoutPath());
    return buildBackyardCodeItem(engine, layout);
}

plat::GameObject& buildBackyardCodeItem(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("CI_Backyard");
    auto& loc = root.addComponent<LocBackyardCodeItem>();
    LocationKit kit(b, loc);

    // The mailbox, its letter and the envelope that holds the code item.
    kit.picture("MailBox");
    // The mailbox gets its targets and pointers here, before the scene is returned, so its own
    // code can count on them being set.
    auto& mailBox = b.item<CI_ItemMailBox>("MailBox");
    mailBox.letterDestScale = layout.tunable("letterDestScale");
    mailBox.destPos = layout.tunableVec2("letterDestPos");
    mailBox.envelopeDstPos = layout.tunableVec2("envelopeDstPos");
    mailBox.letter = &kit.picture("MailLetter", "MailBox").gameObject();
    mailBox.codeItemEnvelope = &kit.picture("Envelope", "MailBox").gameObject();
    CI_Collectable& codeItem = CodeItemBuilder::build(b, loc, "CodeItem", kCodeItemIndex);
    // The code item becomes a child of the envelope and so travels with it. The envelope picture
    // has to exist by now, as it is looked up by name.
    codeItem.transform().setParent(&b.find("Envelope").transform(), false);
    // The click component is already on the object after CodeItemBuilder::build, so it is fetched
    // here, not added.
    auto& codeItemClick = b.get<ItemDefClick>("CodeItem");
    codeItemClick.disableInteractionAtStart = true; // in the envelope until it is out
    mailBox.codeItem = &codeItemClick;

    // The object is made first, because the item, skeleton and audio source that follow are
    // attached to it by name.
    b.object("Goose");
    auto& goose = b.item<CI_ItemGoose>("Goose");
    goose.skAnim = &b.skeleton("Goose", {CI_ItemGoose::IDLE, CI_ItemGoose::CLICK, CI_ItemGoose::WALK});
    goose.gooseQuak = b.sound("gooseQuak").clip;
    b.add<plat::AudioSource>("Goose");

    b.object("Chair");
    auto& chair = b.item<CI_ItemChair>("Chair");
    chair.skAnim = &b.skeleton("Chair", {CI_ItemChair::WOBBLE});
    chair.chairSound = b.sound("chairSound");

    b.object("Branch");
    auto& branch = b.item<CI_ItemBranch>("Branch");
    branch.skAnim = &b.skeleton("Branch", {CI_ItemBranch::BRANCH_ANIM});
    // Up is not in the list.
    branch.swipeDirection = {SwipeDirection::down, SwipeDirection::left, SwipeDirection::right};
    branch.disableInteractionAtFinish = false; // the sloth answers every swipe
    branch.slothSound = b.sound("slothSound").clip;
    b.add<plat::AudioSource>("Branch");

    // Both birds fly between the same left and right ends but have their own height range, found
    // by name: BirdHigh reads BirdHighBottom and BirdHighTop.
    for (const char* name : {"BirdHigh", "BirdLow"}) {
        b.object(name);
        auto& bird = b.add<CI_Bird>(name);
        bird.skAnim = &b.skeleton(name, {"idle"});
        bird.leftPos = layout.tunable("birdLeftPos");
        bird.rightPos = layout.tunable("birdRightPos");
        const std::string n(name);
        bird.mostBottomPos = layout.tunable(n + "Bottom");
        bird.mostTopPos = layout.tunable(n + "Top");
    }

    // The goal stands for the code item on the bar's goal card; it is not drawn in the yard and
    // takes no touch.
    kit.picture("CodeItemGoal").setEnabled(false);
    kit.goal(b.item<CI_ItemLast_Backyard>("CodeItemGoal")).disableInteractionAtStart = true;
    return root;
}

} // namespace game
