/*
 * Builds a centred row of clickable dot objects and recolours them as the active index moves.
 * setup destroys the old dots and creates new ones from the current size, spacing and off colour,
 * with none active, so setActiveIndex has to follow it. Size and spacing set later wait for the
 * next setup, while setColors repaints at once.
 */
#include "platform/ui/DotProgressView.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace plat {

void DotProgressView::setDotSize(float pixels, float spacing) {
    if (!std::isfinite(pixels) || !std::isfinite(spacing) || pixels <= 0.0f || spacing < 0.0f) {
        Log::warn("UI", "dot size {} and spacing {} turned away", pixels, spacing);
        return;
    }
    size_ = pixels;
    spacing_ = spacing;
}

void DotProgressView::setColors(Color on, Color off) {
    on_ = on;
    off_ = off;
    for (int i = 0; i < count(); ++i) {
        paint(i, i == active_);
    }
}

void DotProgressView::setup(int count) {
    for (auto& h : dots_) {
        if (GameObject* d = h.get()) {
            engine().destroy(*d);
        }
    }
    dots_.clear();
    active_ = -1;
    RectTransform::of(gameObject());
    const float step = size_ + spacing_;
    // Centres the row on 0: three dots of size 20 and spacing 12 give a step of 32 and offsets
    // -32, 0 and 32.
    const float first = -step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        GameObject& d = engine().createObject("Dot " + std::to_string(i), &gameObject());
        auto& r = d.addComponent<RectTransform>();
        r.setSizeDelta({size_, size_});
        r.setAnchoredPosition({first + step * static_cast<float>(i), 0.0f});
        d.addComponent<Image>().setColor(off_);
        auto& b = d.addComponent<Button>();
        // The listener holds a handle instead of this and checks it on each click; clickable_ is
        // also read then, so it can change without a rebuild.
        b.onClick.add([self = Handle<DotProgressView>(this), i] {
            if (DotProgressView* v = self.get(); v && v->clickable_) {
                v->onElementClicked.invoke(i);
            }
        });
        dots_.emplace_back(d);
    }
}

GameObject* DotProgressView::dot(int index) const {
    return index >= 0 && index < count() ? dots_[static_cast<std::size_t>(index)].get() : nullptr;
}

void DotProgressView::paint(int index, bool on) {
    if (GameObject* d = dot(index)) {
        if (auto* img = d->getComponent<Image>()) {
            img->setColor(on ? on_ : off_);
        }
    }
}

void DotProgressView::setActiveIndex(int index) {
    // An index without a dot, such as -1, paints nothing, so passing it just turns the old dot
    // off.
    paint(active_, false);
    active_ = index;
    paint(active_, true);
}

} // namespace plat
