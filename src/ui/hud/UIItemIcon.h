#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/hud/IUIItemClickable.h"

#include <glm/glm.hpp>
#include <string>

namespace plat {
class Animator;
class GameObject;
class Image;
class RectTransform;
} // namespace plat

namespace game {

class Findable;

// One findable's icon in the gameplay bar: its sprite, a red or green pin, the found mark, the
// stamping hand and the pop up when it is selected.
class UIItemIcon : public plat::Component, public IUIItemClickable {
public:
    plat::Handle<plat::RectTransform> container; // the moving part
    plat::Handle<plat::RectTransform> hand;
    plat::Handle<plat::Image> itemImage;
    plat::Handle<plat::Image> pinImage;
    plat::Handle<plat::Image> markImage;
    std::string pinRed;
    std::string pinGreen;
    std::string markActive;
    std::string markPassive;
    plat::Handle<plat::GameObject> darkOverlay;
    plat::Handle<plat::Animator> animator;
    bool isPopping = false;
    plat::Action<IUIItemClickable*> onIconSelected;
    glm::vec2 originPos{0.0f};
    float originAnchoredY = 0.0f;

    int index() const { return index_; }
    Findable* findable() const { return findable_.get(); }
    bool isPopped() const { return isPopped_; }

    void onCreated() override;

    void SetUp(Findable* f);
    void reset();
    void updateItem();
    void clicked();
    void unselect();
    void showDarkOverlay(bool show);
    void showHand();
    // Events of the "HandAnim" clip.
    void handStamped();
    void handAnimFinished();

    int getItemIndex() const override { return index_; }
    void itemClicked() override { clicked(); }
    bool IsLastElement() const override { return false; }

private:
    void setContainerAt(glm::vec2 anchored);

    int index_ = 0;
    plat::Handle<Findable> findable_;
    bool isPopped_ = false;
};

} // namespace game
