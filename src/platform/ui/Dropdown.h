#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace plat {

// A choice among options: a click opens a list under the element (on top of its canvas, behind
// it a transparent blocker that closes the list when touched); a click on an item chooses it.
class Dropdown : public Component, public PointerHandler {
public:
    Action<int> onValueChanged;
    SceneEvent<int> valueChanged;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);
    int value() const { return value_; }
    void setValue(int v); // clamped to the options; notifies on change
    void setValueWithoutNotify(int v);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // The caption shows the chosen option's text.
    void setCaptionText(Text* caption);
    void setItemHeight(float pixels);

    bool isExpanded() const;
    void show();
    void hide();
    GameObject* listObject() const { return list_.get(); }
    GameObject* blockerObject() const { return blocker_.get(); }

    unsigned handledPointerEvents() const override { return PointerEvents::Click; }
    void onPointerClick(const PointerEventData&) override;
    void onDisabled() override { hide(); }

    // One row of the open list.
    class Item : public Component, public PointerHandler {
    public:
        Item(Dropdown& owner, int index) : owner_(owner), index_(index) {}
        int index() const { return index_; }
        unsigned handledPointerEvents() const override { return PointerEvents::Click; }
        void onPointerClick(const PointerEventData&) override;

    private:
        Handle<Dropdown> owner_;
        int index_;
    };
    // The full-canvas catcher behind the open list.
    class Blocker : public Component, public PointerHandler {
    public:
        explicit Blocker(Dropdown& owner) : owner_(owner) {}
        unsigned handledPointerEvents() const override { return PointerEvents::Click | PointerEvents::Press; }
        void onPointerClick(const PointerEventData&) override;

    private:
        Handle<Dropdown> owner_;
    };

private:
    void apply(int v, bool notify);
    void refreshCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    bool interactable_ = true;
    float itemHeight_ = 40.0f;
    Handle<Text> caption_;
    Handle<GameObject> list_;
    Handle<GameObject> blocker_;
};

} // namespace plat
