/*
 * Places a scroll view's active children in a horizontal row and keeps the view and a scroll bar
 * in step. layout runs at start and on every frame, but touches the content size and the scroll
 * position only when the total width changes. Bar changes go to the view through applyBarValue,
 * and view changes go back to the bar; applying_ stops the first from echoing into the second.
 */
#include "ui/hud/UIItemsRow.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/ScrollView.h"

namespace game {

void UIItemsRow::onCreated() {
    plat::Handle<UIItemsRow> self(this);
    if (plat::Scrollbar* b = scrollbar.get()) {
        b->setVertical(false);
        b->onValueChanged.add([self](float) {
            if (UIItemsRow* row = self.get()) {
                row->applyBarValue();
            }
        });
    }
    if (plat::ScrollView* sv = scrollView.get()) {
        sv->onValueChanged.add([self](glm::vec2 p) {
            UIItemsRow* row = self.get();
            if (!row || row->applying_) {
                return;
            }
            if (plat::Scrollbar* b = row->scrollbar.get()) {
                // Set without notifying, or the bar's listener would push the value back into the
                // view being dragged.
                b->setValueWithoutNotify(p.x);
            }
        });
    }
    layout();
}

void UIItemsRow::layout() {
    plat::ScrollView* sv = scrollView.get();
    plat::RectTransform* content = sv ? sv->content() : nullptr;
    if (!content) {
        return;
    }
    // With the default spacing and padding, two active icons sit at x 90 and 250 and the width
    // comes to 340.
    float x = padding;
    for (plat::Transform* child : content->transform().children()) {
        plat::GameObject& go = child->gameObject();
        if (!go.activeSelf()) {
            continue;
        }
        plat::RectTransform& r = plat::RectTransform::of(go);
        r.setAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        r.setAnchoredPosition({x + spacing * 0.5f, 0.0f});
        x += spacing;
    }
    const float width = x + padding;
    // width_ starts at -1, so the first layout counts as a change and applies the bar's value.
    if (width != width_) {
        width_ = width;
        content->setSizeDelta({width, content->sizeDelta().y});
        applyBarValue();
    }
}

void UIItemsRow::applyBarValue() {
    plat::ScrollView* sv = scrollView.get();
    plat::Scrollbar* b = scrollbar.get();
    if (!sv || !b || applying_) {
        return;
    }
    applying_ = true;
    sv->setNormalizedPosition({b->value(), sv->normalizedPosition().y});
    applying_ = false;
}

} // namespace game
