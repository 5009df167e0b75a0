#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

#include <array>
#include <glm/glm.hpp>

namespace plat {

class RenderContext;
class RectTransform;

// Base of what a canvas draws (images, texts). A raycast target takes the pointer inside its
// rectangle, also when fully transparent (that is how blockers work). The tint is a second colour
// that buttons set on press; it multiplies the colour.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c);
    float alpha() const { return color_.a; }
    void setAlpha(float a) { setColor(color_.withAlpha(a)); }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    void onCreated() override; // gives the object its RectTransform
    RectTransform& rectTransform() const;
    virtual bool hitTest(glm::vec2 screen) const;
    // groupAlpha: the product of the canvas groups above.
    virtual void drawGraphic(RenderContext& ctx, float groupAlpha) = 0;

protected:
    Color drawColor(float groupAlpha) const;
    static std::array<glm::vec3, 4> toScreen3(const std::array<glm::vec2, 4>& p);

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace plat
