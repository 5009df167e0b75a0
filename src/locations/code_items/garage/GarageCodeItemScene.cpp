/*
 * Builds the garage puzzle from a layout: named objects are created first, then tied together by
 * handles, callbacks and operations looked up by name. Progress runs through two keys. Billy's
 * key, dropped on the cabinet lock, opens the shelf, and the toolbox key, dropped on the
 * typewriter lock, makes the typewriter clickable. That click calls the view that has the code
 * item as its child. The builders pass references along, so the cabinet and the typewriter's click
 * target must exist before the steps that take them.
 */
#include "locations/code_items/garage/GarageCodeItemScene.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/drag/ItemDraggedFromAnim.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/code_items/garage/BillyControl.h"
#include "locations/code_items/garage/CI_ControlGarage.h"
#include "locations/code_items/garage/CI_ItemLast_Garage.h"
#include "locations/code_items/garage/CI_SpiderGarage.h"
#include "locations/code_items/garage/CI_ToolboxControlGarage.h"
#include "locations/code_items/garage/CI_Typewriter.h"
#include "locations/code_items/garage/CI_TypewriterBtn.h"
#include "locations/code_items/garage/CI_WheelGarage.h"
#include "locations/code_items/garage/LocGarage_CI.h"
#include "locations/kit/CodeItemBuilder.h"
#include "locations/kit/LocationKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/OperationRegistry.h"
#include "platform/ui/TextMesh.h"

namespace game {

namespace {

// Handed to CodeItemBuilder::build, which stores it as the location's codeItemIndex.
constexpr int kCodeItemIndex = 4;

// The strings are the operation names that clickTarget and bind use below, so renaming one means
// changing both places. The function-local static runs the registration once, however many times
// the scene is built.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<CI_ToolboxControlGarage>("pullLast", &CI_ToolboxControlGarage::pullLast);
        ops.add<BillyControl>("clicked", &BillyControl::clicked);
        ops.add<BillyControl>("onBraGiven", &BillyControl::onBraGiven);
        ops.add<BillyControl>("onBraPulled", &BillyControl::onBraPulled);
        ops.add<CI_Typewriter>("show", &CI_Typewriter::show);
        ops.add<CI_Typewriter>("hide", &CI_Typewriter::hide);
        return true;
    }();
    (void)done;
}

// The cabinet Billy's key opens, with the typewriter inside.
ItemShelf_2& buildCabinet(LocationKit& kit) {
    LocationBuilder& b = kit.builder();
    b.object("Cabinet");
    auto& cabinet = b.add<ItemShelf_2>("Cabinet");
    kit.picture("CabinetOpen", "Cabinet");
    kit.picture("CabinetClosed", "Cabinet");
    // The shelf gets both pictures as its two states; openShelf is called on it when Billy's key
    // is used.
    cabinet.closedState = &b.find("CabinetClosed");
    cabinet.openedState = &b.find("CabinetOpen");
    // The typewriter and its lock are children of the open picture, so they go with that state and
    // not with the closed one.
    kit.picture("Typewriter", "CabinetOpen");
    b.object("TypewriterLock", "CabinetOpen");
    return cabinet;
}

// Fills in a CI_Typewriter with its parts, sounds and layout numbers. Each part is created before
// the view takes its address, and the whole view is switched off at the end.
void buildTypewriterView(LocationKit& kit, LocGarage_CI& loc) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    b.object("TypewriterView");
    auto& view = b.add<CI_Typewriter>("TypewriterView");
    kit.picture("DarkBg", "TypewriterView");
    // A click on the dark background calls hide on the view; the view also keeps this catcher as
    // its closer.
    view.darkBgCloser = &kit.clickTarget("DarkBg", "TypewriterView", "hide");
    kit.picture("TypewriterBody", "TypewriterView");
    view.buttonsArea = &kit.picture("ButtonsArea", "TypewriterView");
    kit.picture("Paper", "TypewriterView");
    view.paper = &b.find("Paper");
    view.paperText = &kit.text("PaperText", "Paper", layout.tunable("paperFontSize"));
    kit.picture("BtnSample", "TypewriterView");
    // No operation is named for the sample key, unlike for the background.
    kit.clickTarget("BtnSample");
    auto& sample = b.add<CI_TypewriterBtn>("BtnSample");
    sample.letterText = &kit.text("LetterText", "BtnSample", layout.tunable("keyFontSize"));
    b.find("BtnSample").setActive(false); // the keys are its copies
    view.btnSample = &sample;
    b.object("Hand", "TypewriterView");
    view.handAnim = &b.skeleton("Hand", {CI_Typewriter::HAND_ANIM});
    view.paperShowSignPos = layout.tunable("paperShowSignPos");
    view.paperTypingPos = layout.tunable("paperTypingPos");
    view.paperHiddenPos = layout.tunable("paperHiddenPos");
    view.btnsSpace = layout.tunable("btnsSpace");
    view.btnSizeFactor = layout.tunable("btnSizeFactor");
    view.paperCrumpleSound = b.sound("typewriterPaperCrumple").clip;
    view.keyClicked = b.sound("typewriterKey").clip;
    view.pullOutPaper = b.sound("typewriterPullOut").clip;
    // The shared builder creates the code item on its own; it is then moved under the view so that
    // it goes inactive together with it. Its effect objects stay under the location.
    CI_Collectable& codeItem = CodeItemBuilder::build(b, loc, "CodeItem", kCodeItemIndex);
    codeItem.transform().setParent(&b.find("TypewriterView").transform(), false);
    view.codeItem = &codeItem;
    // The view starts inactive; the Typewriter click target calls its show operation.
    b.find("TypewriterView").setActive(false);
}

// Fills originTools and destTools side by side, so entry i of one belongs to entry i of the other.
// With three tools, entries 0 to 2 are Tool0 to Tool2 and entry 3 is the bra with ToolDest3. The
// layout therefore needs one more ToolDest than tools, and at least one tool, because the strap
// hangs on the last one.
void buildToolbox(LocationKit& kit, ItemShelf_2& cabinet, ClickCatcher& typewriter) {
    LocationBuilder& b = kit.builder();
    const LocationLayout& layout = kit.layout();
    kit.picture("Toolbox");
    auto& box = b.item<CI_ToolboxControlGarage>("Toolbox");
    box.swipeDirection = {SwipeDirection::up};
    box.disableInteractionAtFinish = false; // every swipe up pulls the next tool
    box.shelf = &cabinet;
    box.wrenchSound = b.sound("wrenchSound").clip;
    const int tools = layout.numbered("Tool");
    for (int i = 0; i < tools; ++i) {
        const std::string name = "Tool" + std::to_string(i);
        kit.picture(name);
        b.item<ItemDefClick>(name).disableInteractionAtStart = true; // out of the box first
        box.originTools.emplace_back(&b.get<ItemDefClick>(name));
        box.destTools.emplace_back(&b.object("ToolDest" + std::to_string(i)));
    }
    // Last out of the box: the bra, pulled by its strap once the tools are out.
    auto& bra = kit.dragItem("Bra", "Billy", {.usedUp = true});
    bra.disableInteractionAtStart = true;
    // Added after the loop so that the bra is the last entry, behind all the tools.
    box.originTools.emplace_back(&bra);
    box.destTools.emplace_back(&b.object("ToolDest" + std::to_string(tools)));
    kit.picture("BraStrap");
    // Clicking the strap calls pullLast on the toolbox; the strap stays hidden until the last tool
    // reports in below.
    auto& strap = kit.clickTarget("BraStrap", "Toolbox", "pullLast");
    b.find("BraStrap").setActive(false);
    // The callbacks outlive this function, so they hold handles and test them before use instead
    // of keeping references to its locals.
    plat::Handle<plat::GameObject> strapRef(&b.find("BraStrap"));
    // With three tools this is Tool2: its onInitialized event brings the strap out.
    b.get<ItemDefClick>("Tool" + std::to_string(tools - 1)).onInitialized.add([strapRef] {
        if (strapRef) {
            strapRef->setActive(true);
        }
    });
    // Runs on the same click as pullLast and hides the strap.
    strap.OnClicked.addListener([strapRef] {
        if (strapRef) {
            strapRef->setActive(false);
        }
    });
    // Billy hears about the bra twice: when it is pulled from the box, and when the drag that
    // gives it to him finishes.
    b.bind(box.onBraPulled, "Billy", "onBraPulled");
    b.bind(bra.actionFinishedEvent, "Billy", "onBraGiven");

    // Its target sits inside the open cabinet, so the two key chains meet here: Billy's key has to
    // open the shelf before this one can reach the lock.
    auto& key = kit.dragItem("ToolboxKey", "TypewriterLock", {.usedUp = true});
    key.disableInteractionAtStart = true; // given once the box is empty
    box.key = &key;
    // The key unlocks the typewriter.
    plat::Handle<ClickCatcher> typewriterRef(&typewriter);
    // Undoes the enableInteraction(false) that buildGarageCodeItem sets on the typewriter.
    key.actionFinishedCallback.add([typewriterRef] {
        if (typewriterRef) {
            typewriterRef->enableInteraction(true);
        }
    });
}

// Builds Billy with his clips, voices and click target, then the key that hangs from him as a
// child object. The cabinet is taken by reference only to make the handle that the key's callback
// opens.
void buildBilly(LocationKit& kit, ItemShelf_2& cabinet) {
    LocationBuilder& b = kit.builder();
    b.object("Billy");
    auto& billy = b.add<BillyControl>("Billy");
    b.add<plat::AudioSource>("Billy");
    billy.anim =
        &b.skeleton("Billy", {BillyControl::IDLE, BillyControl::CLICK_NO_BRA, BillyControl::BRA_LOOK,
                              BillyControl::BRA_ASK_IDLE, BillyControl::BRA_TAKE, BillyControl::KEY_PULL,
                              BillyControl::KEY_IDLE, BillyControl::KEY_TAKEN, BillyControl::BRA_IDLE,
                              BillyControl::CLICK_BRA});
    kit.clickTarget("Billy", "Billy", "clicked");
    billy.noSound = b.sound("billyNo").clip;
    billy.angrySound = b.sound("billyAngry").clip;
    // A bare object without a picture, which serves as the drop target of Billy's key.
    b.object("CabinetLock");
    auto& key =
        kit.dragItem<ItemDraggedFromAnim>("BillyKey", "CabinetLock", {.parent = "Billy", .usedUp = true});
    key.disableInteractionAtStart = true; // held out once he has his bra back
    billy.key = &key;
    plat::Handle<ItemShelf_2> cabinetRef(&cabinet);
    key.actionFinishedCallback.add([cabinetRef] {
        if (cabinetRef) {
            cabinetRef->openShelf(true);
        }
    });
}

} // namespace

std::filesystem::path garageCodeItemLayoutPath() {
    return locationLayoutDir() / "code_items" / "garage" / "ci_garage.json";
}

// Reads the layout from its file and hands it to the other overload. The layout is a local and
// ends with this call, so nothing built from it may keep a reference to it.
plat::GameObject& buildGarageCodeItem(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(garageCodeItemLayoutPath());
    return buildGarageCodeItem(engine, layout);
}

plat::GameObject& buildGarageCodeItem(plat::Engine& engine, const LocationLayout& layout) {
    // Comes first, so the operations are registered before any click target or event names them.
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("CI_Garage");
    auto& loc = root.addComponent<LocGarage_CI>();
    LocationKit kit(b, loc);
    b.object("Control");
    b.add<CI_ControlGarage>("Control");

    // Both later builders need this cabinet, and it also creates the Typewriter picture that gets
    // its click target below.
    ItemShelf_2& cabinet = buildCabinet(kit);
    buildTypewriterView(kit, loc);
    auto& typewriter = kit.clickTarget("Typewriter", "TypewriterView", "show");
    typewriter.enableInteraction(false); // locked until the toolbox's key opens it
    buildBilly(kit, cabinet);
    buildToolbox(kit, cabinet, typewriter);

    kit.picture("Wheel");
    b.item<CI_WheelGarage>("Wheel");

    b.object("Spider");
    auto& spider = b.item<CI_SpiderGarage>("Spider");
    spider.skAnim = &b.skeleton(
        "Spider", {ItemSpider::IDLE_ANIM, ItemSpider::DISTURBED_ANIM, ItemSpider::MOVE_DOWN_ANIM});
    spider.swipeDirection = SwipeDirection::down;
    kit.picture("CodeNote");
    // The spider gets the note it covers, so the note is created before this link is made.
    spider.itemDefUnderSpider = &b.item<ItemDefClick>("CodeNote");
    // The note takes its text from the typewriter's own constant, so changing the word there
    // changes the clue as well.
    kit.text("CodeNoteText", "CodeNote", layout.tunable("noteFontSize")).setText(CI_Typewriter::KEY_WORD);

    // The goal stands for the code item on the bar's goal card; it is not drawn and takes no touch.
    kit.picture("CodeItemGoal").setEnabled(false);
    kit.goal(b.item<CI_ItemLast_Garage>("CodeItemGoal")).disableInteractionAtStart = true;
    return root;
}

} // namespace game
