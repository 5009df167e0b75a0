#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace game {

// A cell of a pooled scroll view: shows the item at Index and is placed at a position in the view's
// unit range. Hidden cells stay in the pool.
template <class TItemData, class TContext>
class PooledCell : public plat::Component {
public:
    int Index = -1;

    bool IsVisible() const { return gameObject().activeSelf(); }
    void SetContext(std::shared_ptr<TContext> context) { context_ = std::move(context); }
    TContext* Context() const { return context_.get(); }

    virtual void Initialize() {}
    virtual void SetVisible(bool visible) { gameObject().setActive(visible); }
    virtual void UpdateContent(const TItemData& item) = 0;
    virtual void UpdatePosition(float position) = 0;

private:
    std::shared_ptr<TContext> context_;
};

} // namespace game
