/*
 * Builds a centred row of dots and moves the highlight along it. Setup creates the dots once, and
 * SetActiveIndex switches the old one off and the new one on. The chosen index is stored even
 * while there are no dots, so the two calls may come in either order. Sizes, pictures and
 * clickable must be set before Setup, which is where the dots take them.
 */
#include "ui/menus/DotCarouselProgressPacksMenu.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/DotCarouselPackMenu.h"

namespace game {

void DotCarouselProgressPacksMenu::Setup(int elementCount) {
    if (isSetUp) {
        return;
    }
    isSetUp = true;
    const float step = dotSize + spacing;
    // Half the span to the left of the centre: with a dot of 36 and spacing of 18 the step is 54,
    // so four dots stand at -81, -27, 27 and 81.
    const float first = -0.5f * step * static_cast<float>(elementCount - 1);
    for (int i = 0; i < elementCount; ++i) {
        auto& go = engine().createObject("Dot" + std::to_string(i), &gameObject());
        auto& image = go.addComponent<plat::Image>();
        image.setPicture(passiveSprite);
        image.setRaycastTarget(clickable);
        auto& rt = plat::RectTransform::of(go);
        rt.setSizeDelta({dotSize, dotSize});
        rt.setAnchoredPosition({first + step * static_cast<float>(i), 0.0f});
        auto& dot = go.addComponent<DotCarouselPackMenu>();
        dot.activeSprite = activeSprite;
        dot.passiveSprite = passiveSprite;
        dot.SetActive(false);
        if (clickable) {
            plat::Handle<DotCarouselProgressPacksMenu> self(this);
            // The index is captured by value, so each dot reports its own place in the row.
            go.addComponent<plat::Button>().onClick.add([self, i] {
                if (self) {
                    self->onElementClicked.invoke(i);
                }
            });
        }
        dots_.emplace_back(&dot);
    }
    // Lights the dot of an index that was chosen before the dots existed.
    if (active_ >= 0) {
        SetActiveIndex(active_);
    }
}

void DotCarouselProgressPacksMenu::SetActiveIndex(int index) {
    // Switching off comes first, so choosing the same index again leaves its dot lit. An index
    // outside the row, such as -1, leaves no dot lit.
    if (DotCarouselPackMenu* before = dot(active_)) {
        before->SetActive(false);
    }
    active_ = index;
    if (DotCarouselPackMenu* now = dot(index)) {
        now->SetActive(true);
    }
}

DotCarouselPackMenu* DotCarouselProgressPacksMenu::dot(int index) const {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return dots_[static_cast<std::size_t>(index)].get();
}

} // namespace game
