#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "ui/menus/CarouselContext.h"
#include "ui/menus/PooledCell.h"

#include <algorithm>

namespace game {

// A carousel cell: the unit range maps to twice the carousel's size along its axis, so 0.5 is the
// centre. Derived cells show their item in Refresh and shape themselves in OnPositionUpdated.
template <class TData>
class CarouselCell : public PooledCell<TData, CarouselContext> {
public:
    virtual void Refresh(const TData& item) = 0;
    virtual void OnPositionUpdated(float position) { (void)position; }

    void Initialize() override {
        if (CarouselContext* c = this->Context()) {
            c->CarouselCellInstantiated.invoke(this);
        }
    }
    void SetVisible(bool visible) override {
        const bool was = this->IsVisible();
        PooledCell<TData, CarouselContext>::SetVisible(visible);
        if (CarouselContext* c = this->Context(); c && was != visible) {
            c->CarouselCellVisibilityChanged.invoke(this, visible);
        }
    }
    void UpdateContent(const TData& item) override {
        Refresh(item);
        if (CarouselContext* c = this->Context()) {
            c->CarouselCellRefreshed.invoke(this);
        }
    }
    // Binds this copy's button to op: the pool makes cells by copying a template, whose button
    // would otherwise still call the template.
    template <class Self>
    void bindClick(plat::Button* button, void (Self::*op)()) {
        if (!button) {
            return;
        }
        plat::Handle<Self> self(static_cast<Self*>(this));
        button->onClick.clear();
        button->onClick.add([self, op] {
            if (Self* s = self.get()) {
                (s->*op)();
            }
        });
    }

    void UpdatePosition(float position) override {
        const float p = std::clamp(position, 0.0f, 1.0f);
        const CarouselContext* c = this->Context();
        const float size = c ? c->CarouselSize : 0.0f;
        glm::vec3 local = this->transform().localPosition();
        if (!c || c->ScrollDirection == plat::DragScroll::Direction::Horizontal) {
            local.x = (2.0f * p - 1.0f) * size;
        } else {
            local.y = (1.0f - 2.0f * p) * size;
        }
        this->transform().setLocalPosition(local);
        OnPositionUpdated(p);
    }
};

} // namespace game
