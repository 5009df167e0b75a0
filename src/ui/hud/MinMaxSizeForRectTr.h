#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace game {

// Keeps an interface rectangle between a minimum and a maximum width as the canvas changes size;
// between the two it takes the canvas's width.
class MinMaxSizeForRectTr : public plat::Component {
public:
    plat::Handle<plat::RectTransform> canvas;
    float maxWidth = 0.0f;
    float minWidth = 0.0f;

    void onStarted() override;
    void onFrame() override;
    void Recalculate();
    void UpdateSize(const std::string& from);
    float curWidth() const { return curWidth_; }

private:
    void setWidth(float width);

    plat::Handle<plat::RectTransform> tr;
    float curWidth_ = 0.0f;
};

} // namespace game
