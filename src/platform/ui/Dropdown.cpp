/*
 * Keeps a chosen index into a list of options and builds the popup for choosing another. A click
 * toggles show and hide; show creates a blocker and a list on the root canvas, whose rows and
 * blocker report back through handles to the dropdown. A row click goes through setValue and so
 * through apply, where the index is clamped, the caption refreshed and listeners told. The popup
 * is built anew each time it opens, from the options and item height of that moment.
 */
#include "platform/ui/Dropdown.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace plat {

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Keeps the index valid when the list shrinks, without notifying: index 4 with three new
    // options becomes 2.
    value_ = std::clamp(value_, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    refreshCaption();
}

void Dropdown::setValue(int v) {
    apply(v, true);
}

void Dropdown::setValueWithoutNotify(int v) {
    apply(v, false);
}

void Dropdown::apply(int v, bool notify) {
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs its low bound
    // not above its high one.
    v = std::clamp(v, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
    const bool changed = v != value_;
    // Stored before the listeners run, so they read the new value from value() too.
    value_ = v;
    refreshCaption();
    if (changed && notify) {
        onValueChanged.invoke(value_);
        valueChanged.invoke(value_);
    }
}

void Dropdown::setCaptionText(Text* caption) {
    caption_ = caption;
    refreshCaption();
}

void Dropdown::setItemHeight(float pixels) {
    if (!std::isfinite(pixels) || pixels <= 0.0f) {
        Log::warn("UI", "dropdown item height {} turned away", pixels);
        return;
    }
    itemHeight_ = pixels;
}

void Dropdown::refreshCaption() {
    if (Text* t = caption_.get()) {
        // With no options the index is still 0, so this check avoids reading past the end and the
        // caption is blank.
        t->setText(value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)]
                                                              : "");
    }
}

bool Dropdown::isExpanded() const {
    GameObject* l = list_.get();
    // A list already marked for destruction counts as closed even while its handle still resolves.
    return l && !l->isDestroyRequested();
}

void Dropdown::onPointerClick(const PointerEventData&) {
    if (!interactable_ || !CanvasGroup::interactableAt(gameObject())) {
        return;
    }
    if (isExpanded()) {
        hide();
    } else {
        show();
    }
}

void Dropdown::show() {
    if (isExpanded()) {
        return;
    }
    RectTransform& self = RectTransform::of(gameObject());
    Canvas* canvas = self.rootCanvas();
    if (!canvas) {
        Log::warn("UI", "dropdown {} has no canvas to open its list on", gameObject().name());
        return;
    }
    Engine& e = engine();
    GameObject& root = canvas->gameObject();
    Engine::Batch batch(e);

    // Created before the list, so that the list comes after it among the root's children and lies
    // on top. The anchors stretch it over the whole canvas, and its clear image still takes the
    // pointer.
    GameObject& blocker = e.createObject("Blocker", &root);
    auto& br = blocker.addComponent<RectTransform>();
    br.setAnchors({0, 0}, {1, 1});
    br.setSizeDelta({0, 0});
    br.setAnchoredPosition({0, 0});
    blocker.addComponent<Image>().setColor(Color::clear());
    blocker.addComponent<Blocker>(*this);
    blocker_ = blocker;

    const auto corners = self.canvasCorners();
    const float width = glm::length(corners[1] - corners[0]);
    GameObject& list = e.createObject("Dropdown List", &root);
    auto& lr = list.addComponent<RectTransform>();
    // With the pivot at its top left, the list hangs down from the dropdown's first corner; three
    // options at height 40 make it 120 high.
    lr.setPivot({0, 1});
    lr.setSizeDelta({width, itemHeight_ * static_cast<float>(options_.size())});
    lr.setAnchoredPosition(corners[0]);
    list.addComponent<Image>().setColor(Color::white());
    list_ = list;

    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = e.createObject("Item " + std::to_string(i) + ": " + options_[i], &list);
        auto& ir = item.addComponent<RectTransform>();
        // Rows span the list's width and are stacked from its top edge: at height 40, row 2 starts
        // at -80.
        ir.setAnchors({0, 1}, {1, 1});
        ir.setPivot({0.5f, 1.0f});
        ir.setSizeDelta({0, itemHeight_});
        ir.setAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        const bool chosen = static_cast<int>(i) == value_;
        item.addComponent<Image>().setColor(chosen ? Color{0.8f, 0.9f, 1.0f, 1.0f} : Color::white());
        item.addComponent<Item>(*this, static_cast<int>(i));
        GameObject& label = e.createObject("Label", &item);
        auto& tr = label.addComponent<RectTransform>();
        tr.setAnchors({0, 0}, {1, 1});
        // Relative to the stretched anchors, so the label is 20 units narrower than its row.
        tr.setSizeDelta({-20, 0});
        tr.setAnchoredPosition({0, 0});
        auto& text = label.addComponent<Text>();
        text.setText(options_[i]);
        text.setColor(Color::black());
        text.setFontSize(itemHeight_ * 0.5f);
        text.setWrap(false);
        text.setAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        // Otherwise the label would take the click meant for the Item on its row.
        text.setRaycastTarget(false);
    }
}

// May be called when nothing is open, as onDisabled does; handles that resolve to nothing are
// skipped.
void Dropdown::hide() {
    if (GameObject* l = list_.get()) {
        engine().destroy(*l);
    }
    if (GameObject* b = blocker_.get()) {
        engine().destroy(*b);
    }
    list_.reset();
    blocker_.reset();
}

void Dropdown::Item::onPointerClick(const PointerEventData&) {
    if (Dropdown* d = owner_.get()) {
        // Listeners run while the list is still open. Choosing the current option notifies nobody
        // but still closes the list.
        d->setValue(index_);
        d->hide();
    }
}

void Dropdown::Blocker::onPointerClick(const PointerEventData&) {
    if (Dropdown* d = owner_.get()) {
        d->hide();
    }
}

} // namespace plat
