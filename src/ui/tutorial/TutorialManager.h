/*
 * Holds the overlay parts, instruction strings and step objects of a guided sequence, and offers
 * one shared set of show and hide calls for the darkening, lights, text, hand and touch blockers.
 * Texts go from the localized entries through prepareTexts into plain strings, which are empty
 * until then. A button press is passed on through one flag that stays set until it is cleared, so
 * clear it before each new wait. Three of the step objects are also handed out, so that one step
 * can run within another.
 */
#pragma once

#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {
class Button;
class Image;
class RectTransform;
class SkeletonAnimation;
class Text;
} // namespace plat

namespace game {

class Findable;
class GameManager;
class ItemInter;
class LocationForTutorial;
// The step classes stay incomplete here although unique_ptr members own them below. That works
// because the constructor and destructor are only declared in the class: defaulting either one
// inline would need the full types wherever this header is included.
class TutClickToCollectItem;
class TutDragItem;
class TutGun;
class TutHint;
class TutRecycleBin;
class TutSwipe;
class UIItemIcon;

// The guided tutorial of the first location, run once. Each step darkens the screen, lights the
// thing to touch, shows its instruction and a pointing hand and waits for the player; then the
// last two objects are found freely and the completion is stored.
class TutorialManager : public plat::Component {
public:
    // The exact spelling of the value matters: a flag saved under this string is not found again
    // under another one.
    static constexpr const char* IS_TUT_SHOWN_KEY = "is_tut_sjown_key";
    static constexpr const char* COLOR_PART_1 = "<color=#9A1C00>";
    static constexpr const char* COLOR_PART_2 = "</color>";
    // A separate literal, not built from the two parts above, so a new colour has to be entered
    // here and in COLOR_PART_1, or highlighted words will differ.
    static constexpr const char* COLOR_INFIX = "<color=#9A1C00>{0}</color>";
    static constexpr const char* HAND_CLICK_NAME = "click";
    static constexpr const char* HAND_DOUBLE_CLICK_NAME = "double click";
    // The numbered values do not tell their direction: swipe is right, swipe_2 down and swipe_3
    // left. showHand and playHandAnim take plain strings, so a mistyped name still compiles; pass
    // these constants.
    static constexpr const char* HAND_DRAG_RIGHT_NAME = "swipe";
    static constexpr const char* HAND_DRAG_DOWN_NAME = "swipe_2";
    static constexpr const char* HAND_DRAG_LEFT_NAME = "swipe_3";
    static constexpr const char* HAND_SWIPE_UP_NAME = "swipe_up";
    // A ring round an interface element is this much larger than the element.
    static constexpr float RING_OVER_ELEMENT = 1.5f;

    // Starts as null, so a caller that may run before the manager exists has to check the result.
    static TutorialManager* shared() { return shared_; }

    std::string TUT_SHERIFF_TEXT;
    std::string TUT_COLLECT_ITEM_TEXT;
    std::string TUT_OPEN_SHELF_TEXT;
    std::string TUT_HINT_ITEM_CLICK_TEXT;
    std::string TUT_MOVE_HAT_TEXT;
    std::string CRUMPLE_PAPER_MSG;
    std::string THROW_PAPER_MSG;
    std::string TUT_COLLECT_OTHER_TEXT;

    plat::Handle<plat::RectTransform> hintButtonOnHintPanel;
    plat::Handle<plat::RectTransform> handTr;
    plat::Handle<plat::SkeletonAnimation> handSkAnim;
    plat::Handle<plat::RectTransform> itemLightCircle;
    plat::Handle<plat::RectTransform> itemLightCircleForUIElements;
    plat::Handle<plat::RectTransform> itemLightArea;
    plat::Handle<plat::Button> itemLightAreaBtn;
    plat::Handle<plat::RectTransform> itemLightUITr;
    plat::Handle<plat::RectTransform> raycastBlocker;
    plat::Handle<plat::RectTransform> raycastBlockerTop;
    plat::Handle<plat::RectTransform> hintPanelBlocker;
    plat::Handle<plat::Text> tutText;
    plat::Handle<plat::RectTransform> tutTextRt;
    plat::Handle<plat::Image> darkPanel;

    // One entry for each instruction string above, in the same order. A new instruction needs a
    // member in both groups.
    plat::LocalizedString sheriffBadgeText;
    plat::LocalizedString itemCollectText;
    plat::LocalizedString openShelfText;
    plat::LocalizedString useHintsText;
    plat::LocalizedString hatSwipeText;
    plat::LocalizedString crumplePaperText;
    plat::LocalizedString dragToBinText;
    plat::LocalizedString collectRemainingText;

    plat::Action<> onTutorialInitFinished;

    TutorialManager();
    ~TutorialManager() override;

    plat::RectTransform* canvasRT() const { return canvasRT_.get(); }
    LocationForTutorial* tutLoc() const { return tutLoc_.get(); }
    GameManager* gm() const { return gm_; }
    bool isButtonClicked() const { return isButtonClicked_; }
    void setButtonClicked(bool clicked) { isButtonClicked_ = clicked; }

    // The steps that run inside others.
    TutClickToCollectItem& clickStep() const { return *tutClickToCollectItem_; }
    // Like clickStep, this dereferences its pointer without a check, so the step object must exist
    // before the call. The reference is to a mutable step even though the accessor is const.
    TutDragItem& dragStep() const { return *tutDragItem_; }
    TutSwipe& swipeStep() const { return *tutSwipe_; }

    // Static, so it can be asked without a manager instance.
    static bool isTutShown();

    void onCreated() override;
    void onDestroyed() override;

    // Fills the eight instruction texts from their entries, the bracketed words coloured.
    void prepareTexts();
    void startTutorial(LocationForTutorial* tutLoc);
    void tutUIButtonClicked() { isButtonClicked_ = true; }
    void resetHintButtonState() { isButtonClicked_ = false; }

    void showDarkPanel();
    void hideDarkPanel();
    void showLightCircle(const plat::GameObject& target, float radius);
    void showLightCircleUI(const UIItemIcon& icon, float radius);
    void showLightCircleUI(const plat::RectTransform& target, float radius);
    void showLightCircleUI(float x, float y, float radius);
    void showLightCircleForUIElements(const plat::RectTransform& target, float radius);
    void hideLightCircle();
    void hideLightCircleUI();
    void showLightArea(float height, float yPos);
    void showLightAreaAbsPos(float height, float yPos);
    void hideLightArea();
    // With only a message and yPos, the box is 760 wide and 230 high. The overload below takes its
    // place from a light and a shift and has no size parameters.
    void showText(const std::string& message, float yPos, float widthInPixel = 760.0f, float height = 230.0f);
    void showText(const std::string& message, const plat::RectTransform& light, float shift);
    void hideText();
    void showHand(const plat::GameObject& target, const std::string& animName);
    void showHand(const UIItemIcon& icon, const std::string& animName);
    void showHand(const plat::RectTransform& target, const std::string& animName);
    void playHandAnim(const std::string& animName);
    void hideHand();
    void hideAllElements();
    void enableRaycastBlocker();
    void disableRaycastBlocker();
    static void changeItemInteraction(bool interactionOn, const std::vector<ItemInter*>& items);

    // Canvas position (from the canvas centre) of a scene object or an interface element.
    glm::vec2 canvasPositionOf(const plat::GameObject& sceneObject,
                               glm::vec2 worldOffset = glm::vec2(0.0f)) const;
    // Coordinates are signed because the origin is the centre: on a canvas 1000 wide, the left
    // edge is at x = -500.
    glm::vec2 canvasPositionOf(const plat::RectTransform& element) const;

private:
    plat::Routine starting();
    plat::Routine waitForRestItemsCollected();
    plat::Routine waitForFlower();
    // Expects a diameter in canvas units, not the radius given to the public show calls. That one
    // is a share of the canvas width: 0.2 on a canvas 1000 wide makes 200.
    void placeCircle(plat::RectTransform& circle, glm::vec2 at, float diameter);
    // Canvas width x radius; round an interface element, a ring just larger than the element,
    // never larger than that.
    float circleSize(float radius) const;
    float ringAround(const plat::RectTransform& element, float radius) const;
    void relayoutDark();
    void placeTextBottomAt(float y);
    static void setActive(plat::RectTransform* rt, bool on);

    static inline TutorialManager* shared_ = nullptr;
    plat::Handle<plat::RectTransform> canvasRT_;
    plat::Handle<LocationForTutorial> tutLoc_;
    GameManager* gm_ = nullptr;
    bool isButtonClicked_ = false;
    // Members are destroyed in reverse order, so the steps go before the handles declared above
    // them.
    std::unique_ptr<TutClickToCollectItem> tutClickToCollectItem_;
    std::unique_ptr<TutDragItem> tutDragItem_;
    std::unique_ptr<TutGun> tutGun_;
    std::unique_ptr<TutHint> tutHint_;
    std::unique_ptr<TutRecycleBin> tutRecycleBin_;
    std::unique_ptr<TutSwipe> tutSwipe_;
};

} // namespace game
