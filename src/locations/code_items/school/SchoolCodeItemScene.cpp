/*
 * Builds the school puzzle from a layout and wires its three independent parts: the teacher, the
 * notebook and the shelf pieces. Giving her the glasses calls glassesPut, after which a click on
 * her activates the code item. Dragging the pencil and the eraser away frees the notebook. The
 * components get their handles and starting flags here, and their own start-up code then works
 * from those values.
 */
#include "locations/code_items/school/SchoolCodeItemScene.h"

#include "interaction/codeitems/CI_Collectable.h"
#include "interaction/codeitems/CI_ItemLastElementToFind.h"
#include "interaction/drag/ItemDefDrag.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/code_items/school/CI_FlasksControl.h"
#include "locations/code_items/school/CI_NotebookControl.h"
#include "locations/code_items/school/CI_SchoolControl.h"
#include "locations/code_items/school/CI_Skeleton.h"
#include "locations/code_items/school/LocSchool_CI.h"
#include "locations/kit/CodeItemBuilder.h"
#include "locations/kit/LocationKit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/OperationRegistry.h"

namespace game {

namespace {

// Stored by CodeItemBuilder as the location's codeItemIndex.
constexpr int kCodeItemIndex = 1;

// Makes the four handlers reachable by the names used in clickTarget and bind below. The static
// keeps a second build from registering them again.
void registerOperations() {
    static const bool done = [] {
        auto& ops = plat::OperationRegistry::instance();
        ops.add<CI_SchoolControl>("glassesPut", &CI_SchoolControl::glassesPut);
        ops.add<CI_SchoolControl>("teacherClicked", &CI_SchoolControl::teacherClicked);
        ops.add<CI_NotebookControl>("pencilDroppedOutside", &CI_NotebookControl::pencilDroppedOutside);
        ops.add<CI_NotebookControl>("eraserDroppedOutside", &CI_NotebookControl::eraserDroppedOutside);
        return true;
    }();
    (void)done;
}

// A drag piece with its places, each an object of the layout, and the layout's drop radius.
ItemDragReusable& reusable(LocationKit& kit, const std::string& name,
                           const std::vector<std::string>& places) {
    LocationBuilder& b = kit.builder();
    kit.picture(name);
    auto& item = b.item<ItemDragReusable>(name);
    // Places and radii grow together, one radius for each place. The order of the names matters,
    // because the index reported on placement is compared with 0 in CI_NotebookControl.
    for (const auto& p : places) {
        // The place is looked up, not created, so it must already be in the scene when this runs.
        item.destPlaces.emplace_back(&b.find(p));
        item.areasRadii.push_back(b.layout().tunable("dropRadius"));
    }
    item.placingAreaRadius = b.layout().tunable("dropRadius");
    item.disableInteractionAtFinish = false; // picked up again from any place
    return item;
}

} // namespace

std::filesystem::path schoolCodeItemLayoutPath() {
    return locationLayoutDir() / "code_items" / "school" / "school_code_item.json";
}

// Loads the layout into a local that lasts only for this call, then builds from it.
plat::GameObject& buildSchoolCodeItem(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(schoolCodeItemLayoutPath());
    return buildSchoolCodeItem(engine, layout);
}

plat::GameObject& buildSchoolCodeItem(plat::Engine& engine, const LocationLayout& layout) {
    registerOperations();
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("CI_School");
    auto& loc = root.addComponent<LocSchool_CI>();
    LocationKit kit(b, loc);

    // The teacher, her glasses and the code item she holds.
    b.object("SchoolControl");
    auto& control = b.add<CI_SchoolControl>("SchoolControl");
    b.object("Teacher");
    control.teacherAnim = &b.skeleton("Teacher", {CI_SchoolControl::IDLE, CI_SchoolControl::CLICK,
                                                  CI_SchoolControl::GLASS_PUT, CI_SchoolControl::GLASS_IDLE});
    // The same object is both click target and drop target: clicks go to teacherClicked, while the
    // glasses dropped on it lead to glassesPut.
    kit.clickTarget("Teacher", "SchoolControl", "teacherClicked");
    control.womenVoice = b.sound("womenVoice").clip;
    auto& glasses = kit.dragItem<ItemDefDrag>("Glasses", "Teacher", {.usedUp = true});
    b.bind(glasses.actionFinishedEvent, "SchoolControl", "glassesPut");
    CI_Collectable& codeItem = CodeItemBuilder::build(b, loc, "CodeItem", kCodeItemIndex);
    // The control keeps a handle to the inactive object, and teacherClicked activates it once the
    // glasses are on.
    codeItem.gameObject().setActive(false); // in the teacher's hand once she can see
    control.codeItemPaper = &codeItem.gameObject();

    // The notebook under the pencil and the eraser.
    b.object("NotebookPlace");
    kit.picture("DeskSpot");
    b.collider("DeskSpot"); // a tray on the desk
    auto& notebook = kit.dragItem("Notebook", "NotebookPlace");
    // Matches the eraser flag set below; CI_NotebookControl switches the interaction on when both
    // flags are false.
    notebook.disableInteractionAtStart = true; // under the eraser
    // A child of the notebook, so this place moves along when the notebook is dragged.
    b.object("NotebookSpot", "Notebook");
    b.object("NotebookControl");
    auto& notes = b.add<CI_NotebookControl>("NotebookControl");
    notes.notebook = &notebook;
    auto& pencil = reusable(kit, "Pencil", {"NotebookSpot"});
    // NotebookSpot has to stay first: index 0 means on the notebook, while DeskSpot at index 1
    // counts as off it.
    auto& eraser = reusable(kit, "Eraser", {"NotebookSpot", "DeskSpot"});
    notes.pencil = &pencil;
    notes.eraser = &eraser;
    // Both flags default to true in the class, so the pencil's must be cleared here or the
    // notebook would stay fixed until the pencil had been picked up and dropped outside.
    notes.isPencilPlacedOnNoteBook = false; // it starts in its cup
    notes.isEraserPlacedOnNoteBook = true;
    // Placements are reported through OnPlacedAsItem, which the control subscribes to itself;
    // drops outside every place come only through these two bindings.
    b.bind(pencil.OnTouchUpOutsideArea, "NotebookControl", "pencilDroppedOutside");
    b.bind(eraser.OnTouchUpOutsideArea, "NotebookControl", "eraserDroppedOutside");

    // Flasks and skeleton.
    kit.picture("Flasks");
    auto& flasks = b.item<CI_FlasksControl>("Flasks");
    flasks.upShift = layout.tunable("flaskUpShift");
    // The order of the numbers in the layout is the order in which clicks lift the flasks.
    for (int i = 0; i < layout.numbered("Flask"); ++i) {
        flasks.flasks.emplace_back(&kit.picture("Flask" + std::to_string(i), "Flasks").gameObject());
    }
    b.object("Skeleton");
    auto& skeleton = b.item<CI_Skeleton>("Skeleton");
    skeleton.skAnim = &b.skeleton("Skeleton", {CI_Skeleton::IDLE, CI_Skeleton::HOP_HOP});

    kit.picture("CodeItemGoal");
    // The goal item takes no touch at the start.
    kit.goal(b.item<CI_ItemLastElementToFind>("CodeItemGoal")).disableInteractionAtStart = true;
    return root;
}

} // namespace game
