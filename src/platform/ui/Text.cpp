/*
 * Lays out interface text lazily and draws it. The setters only store settings; layout() compares
 * them with those of the kept layout and builds a new one when they differ. Queries and drawing go
 * through layout(), so they see the latest settings. Layout coordinates run down from the box's
 * top left, and are turned into local or screen space on the way out.
 */
#include "platform/ui/Text.h"

#include "platform/log/Log.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Engine.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/TextSystem.h"
#include "platform/text/Utf16.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace plat {

void Text::onCreated() {
    Graphic::onCreated();
    TextSystem::of(engine());
}

void Text::setText(std::string text) {
    settings_.text = std::move(text);
}

void Text::setFont(std::string name) {
    settings_.font = std::move(name);
}

void Text::setFontSize(float size) {
    if (!std::isfinite(size) || size <= 0.0f) {
        Log::warn("UI", "font size {} of {} turned away", size, gameObject().name());
        return;
    }
    settings_.fontSize = size;
}

void Text::setAlignment(HorizontalAlignment h, VerticalAlignment v) {
    settings_.horizontal = h;
    settings_.vertical = v;
}

void Text::setLineSpacing(float s) {
    if (!std::isfinite(s)) {
        Log::warn("UI", "line spacing {} of {} turned away", s, gameObject().name());
        return;
    }
    settings_.lineSpacing = s;
}

void Text::setBestFit(bool on, float minSize, float maxSize) {
    // The sizes are checked even when best fit is being switched off, so bad ones leave the switch
    // as it was.
    if (!std::isfinite(minSize) || !std::isfinite(maxSize) || minSize <= 0.0f || maxSize < minSize) {
        Log::warn("UI", "best fit sizes {} to {} of {} turned away", minSize, maxSize, gameObject().name());
        return;
    }
    settings_.bestFit = on;
    settings_.minSize = minSize;
    settings_.maxSize = maxSize;
}

// The settings a layout is really made with: the stored ones plus colour, box size and language
// direction. As layout() compares this result, a resized rectangle or a new colour also leads to a
// new layout.
TextSettings Text::current() const {
    TextSettings s = settings_;
    // Laid out opaque: a fading text keeps its layout and texture, its alpha drawn as a tint.
    s.color = color().withAlpha(1.0f);
    s.box = rectTransform().size();
    return TextSystem::of(engine()).inLanguage(std::move(s), followsLanguageDirection_);
}

// The reference points into the cache, so it holds only until the text is laid out again or
// forceUpdate() drops the layout.
const TextLayout& Text::layout() {
    if (autoSize_) {
        // Auto size measures first, with no box and no best fit. The rectangle must have its new
        // size before current() is read below, since the box comes from it.
        TextSettings loose = current();
        loose.box = glm::vec2(0.0f);
        loose.bestFit = false;
        const TextLayout natural = TextSystem::of(engine()).layout(loose);
        const glm::vec2 size(natural.renderedWidth(), natural.renderedHeight());
        if (size != rectTransform().size()) {
            rectTransform().setSize(size);
        }
    }
    const TextSettings s = current();
    if (!cached_ || !(cached_->settings() == s)) {
        if (cached_) {
            // Must come before the assignment, while the old layout is still there to name what is
            // released.
            TextSystem::of(engine()).renderer().release(*cached_); // the old text shows no more
        }
        cached_ = TextSystem::of(engine()).layout(s);
    }
    return *cached_;
}

TextLayout::CharacterInfo Text::character(int unit) {
    const auto& l = layout();
    TextLayout::CharacterInfo c = l.character(unit);
    const auto r = rectTransform().rect();
    c.left += r.min.x;
    c.right += r.min.x;
    // Layout y grows downwards from the top edge and local y upwards: in a rectangle reaching up
    // to 20, a top of 5 becomes 15.
    c.top = r.max.y - c.top;
    c.bottom = r.max.y - c.bottom;
    c.baseline = r.max.y - c.baseline;
    return c;
}

// The function keeps a copy of the rectangle but plain pointers to the canvas and transform, so
// use it at once and don't store it.
std::function<glm::vec3(glm::vec2)> Text::layoutToScreen() const {
    const auto r = rectTransform().rect();
    Canvas* canvas = rectTransform().rootCanvas();
    const Transform* t = &transform();
    // Layout pixels (from the box's top left, y down) to screen pixels.
    return [r, canvas, t](glm::vec2 lp) {
        const glm::vec3 w = t->transformPoint({r.min.x + lp.x, r.max.y - lp.y, 0});
        return canvas ? glm::vec3(canvas->canvasToScreen(canvas->worldToCanvas(w)), 0) : w;
    };
}

RectTransform::Rect Text::inkScreenRect() {
    const auto& l = layout();
    const auto toScreen = layoutToScreen();
    RectTransform::Rect out;
    bool any = false;
    for (const auto& line : l.lines()) {
        // Lines without width, such as blank ones, would stretch the box without showing ink.
        if (line.width <= 0.0f) {
            continue;
        }
        for (glm::vec2 c :
             {glm::vec2{line.left, line.top}, glm::vec2{line.left + line.width, line.top + line.height}}) {
            const glm::vec2 p(toScreen(c));
            // The first point replaces the starting zeros, which would otherwise pull the screen's
            // origin into the box.
            out.min = any ? glm::min(out.min, p) : p;
            out.max = any ? glm::max(out.max, p) : p;
            any = true;
        }
    }
    return out;
}

void Text::drawGraphic(RenderContext& ctx, float groupAlpha) {
    Color tintColor = tint();
    tintColor.a *= groupAlpha;
    // Leaves before layout(), so hidden text costs no layout work.
    if (tintColor.a <= 0.0f || maxVisible_ == 0) {
        return;
    }
    const auto& l = layout();
    const auto toScreen = layoutToScreen();
    const Color labelColor = color() * tintColor;
    // The order matters: labelColor has already taken in the text's own alpha, and doing this
    // first would count it twice there.
    tintColor.a *= color().a;
    if (tintColor.a <= 0.0f) {
        return;
    }
    drawTextLayout(ctx, engine(), l, maxVisible_, toScreen, 1.0f, labelColor, tintColor);
}

void Text::onDisabled() {
    // Asks for an existing text system without installing one. The layout itself stays cached, so
    // unchanged text isn't laid out again when enabled.
    if (auto* texts = engine().findSystem<TextSystem>(); texts && cached_) {
        texts->renderer().release(*cached_);
    }
}

} // namespace plat
