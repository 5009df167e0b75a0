/*
 * Renders the scene once and judges the result from the recorded draw calls: whether each
 * touchable object is what is drawn at its touch point and is big enough, and whether texts
 * overlap, are cut, spill out of their box or lack contrast. A Frame takes the picture and links
 * each record to the component that drew it; the checks then compare boxes in output pixels.
 * Problems come back as readable strings, and an empty result means none was found. The
 * single-object checks share their helpers with the whole-screen one, so both judge by the same
 * rules.
 */
#include "support/ScreenChecks.h"

#include "core/run/Findable.h"
#include "interaction/gestures/GestureAdapter.h"
#include "interaction/gestures/GestureDetector.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"
#include "support/Harness.h"
#include "ui/narrative/NarrativeCloud_Scroll.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

namespace test {

namespace {

constexpr float kMinTarget = 32.0f;  // px at 1280 x 720
constexpr float kMinContrast = 4.5f; // WCAG AA for body text
// At or below this alpha a record counts as not drawn, both for what covers a touch point and for
// what lies behind a text.
constexpr float kInvisibleAlpha = 0.02f;
constexpr float kTolerance = 1.0f; // px: rounding of glyph boxes and rects

// A rectangle in output pixels, where y grows downwards.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    // Allows the other box to stick out by the tolerance on each side.
    bool contains(const Box& o) const {
        return o.min.x >= min.x - kTolerance && o.min.y >= min.y - kTolerance &&
               o.max.x <= max.x + kTolerance && o.max.y <= max.y + kTolerance;
    }
    // The shared area must be more than the tolerance in both directions, so boxes that merely
    // touch, or share a strip one pixel wide, do not overlap.
    bool overlaps(const Box& o) const {
        return std::min(max.x, o.max.x) - std::max(min.x, o.min.x) > kTolerance &&
               std::min(max.y, o.max.y) - std::max(min.y, o.min.y) > kTolerance;
    }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    // Boxes that lie apart give a result whose min is beyond its max. That is harmless for
    // overlaps(), which then sees a negative extent and answers false.
    Box intersection(const Box& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

// Everything drawn, by who drew it.
class Frame {
public:
    // Renders at once, then keeps a pointer to the backend's records and raw pointers to
    // components. A Frame therefore describes this moment only: make a new one after the game has
    // stepped rather than keeping it.
    explicit Frame(GameHarness& h) : e_(h.engine()), rs_(e_.system<plat::RenderSystem>()) {
        rs_.render(e_);
        records_ = &h.backend().records();
        clear_ = h.backend().lastClearColor();
        for (plat::GameObject* root : e_.rootObjects()) {
            index(*root);
        }
    }

    plat::Engine& engine() const { return e_; }
    const std::vector<plat::DrawRecord>& records() const { return *records_; }
    plat::Color clearColor() const { return clear_; }
    // Null when the record's owner id matches no component in the scene; callers must allow for
    // that.
    plat::Component* owner(const plat::DrawRecord& r) const {
        auto it = components_.find(r.owner);
        return it == components_.end() ? nullptr : it->second;
    }

    // Game-area screen pixels (y up) to output pixels (y down).
    glm::vec2 toOutput(glm::vec2 screen) const { return rs_.gameToScreen(screen); }
    // The flip of y swaps which corner is the lower one, so min and max are sorted again. In an
    // unscaled area 720 high, y from 100 to 200 maps to 620 and 520, and is stored as 520 to 620.
    Box toOutput(const plat::RectTransform::Rect& r) const {
        const glm::vec2 a = toOutput(r.min);
        const glm::vec2 b = toOutput(r.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
    Box gameArea() const {
        const plat::PixelRect a = rs_.gameArea();
        return {{float(a.x), float(a.y)}, {float(a.x + a.w), float(a.y + a.h)}};
    }
    // Output pixels per pixel of a 1280 x 720 screen.
    float scaleTo720() const { return static_cast<float>(rs_.gameArea().h) / 720.0f; }

    // The topmost visible record at an output point, -1 when none. Letters that take no touch
    // (a caption over its button) let the touch through, so they are passed over.
    int topmostAt(glm::vec2 p) const {
        // Later records are drawn over earlier ones, so the search runs from the end and the first
        // match is on top.
        for (int i = static_cast<int>(records_->size()) - 1; i >= 0; --i) {
            const plat::DrawRecord& r = (*records_)[static_cast<std::size_t>(i)];
            if (r.color.a <= kInvisibleAlpha || !r.covers(p) || r.kind == plat::DrawRecord::Kind::Text) {
                continue;
            }
            // A text that does take touches is not passed over: it blocks what lies under it, as
            // it would for the player.
            if (auto* text = dynamic_cast<const plat::Text*>(owner(r)); text && !text->raycastTarget()) {
                continue;
            }
            if (dynamic_cast<const plat::TextMesh*>(owner(r))) {
                continue;
            }
            return i;
        }
        return -1;
    }

private:
    // Walks inactive children too, so the map covers the whole hierarchy.
    void index(plat::GameObject& go) {
        for (const auto& c : go.components()) {
            components_[c->instanceId()] = c.get();
        }
        for (plat::Transform* child : go.transform().children()) {
            index(child->gameObject());
        }
    }

    plat::Engine& e_;
    plat::RenderSystem& rs_;
    const std::vector<plat::DrawRecord>* records_ = nullptr;
    plat::Color clear_;
    std::unordered_map<std::int32_t, plat::Component*> components_;
};

// An object counts as below itself, so a button drawn by its own image passes as well as one drawn
// by a child.
bool isBelow(const plat::GameObject& go, const plat::GameObject& root) {
    for (const plat::Transform* t = &go.transform(); t; t = t->parent()) {
        if (&t->gameObject() == &root) {
            return true;
        }
    }
    return false;
}

// An empty scope means the whole screen.
bool inScope(const plat::GameObject& go, const ScreenCheckOptions& o) {
    return o.scope.empty() || std::any_of(o.scope.begin(), o.scope.end(),
                                          [&go](const plat::GameObject* r) { return isBelow(go, *r); });
}

// A switched-off or non-interactable control is no touch target, so it is not held to the size and
// visibility checks.
bool isUiTouchable(const plat::GameObject& go) {
    if (auto* b = go.getComponent<plat::Button>(); b && b->enabled() && b->isInteractable()) {
        return true;
    }
    if (auto* t = go.getComponent<plat::Toggle>(); t && t->enabled() && t->interactable()) {
        return true;
    }
    auto* d = go.getComponent<plat::Dropdown>();
    return d && d->enabled() && d->interactable();
}

// A collider alone does not make a target, since it may serve physics only; the object must also
// carry one of the gesture or find components.
plat::Collider2D* touchCollider(const plat::GameObject& go) {
    auto* c = go.getComponent<plat::Collider2D>();
    if (!c || !c->enabled()) {
        return nullptr;
    }
    const bool item = go.getComponent<game::GestureAdapter>() || go.getComponent<game::Findable>() ||
                      go.getComponent<game::GestureDetector>();
    return item ? c : nullptr;
}

// Scroll content moved out of its view is out of reach on purpose (anyInView: whether the object
// lies in a scroll view at all).
bool scrolledAway(const plat::GameObject& go, const Box& box, const Frame& f, bool anyInView = false) {
    for (const plat::Transform* t = go.transform().parent(); t; t = t->parent()) {
        // A voiced speech cloud's text climbs past the cloud's edge as it is revealed.
        if (anyInView && t->gameObject().getComponent<game::NarrativeCloud_Scroll>()) {
            return true;
        }
        if (auto* sv = t->gameObject().getComponent<plat::ScrollView>()) {
            if (anyInView) {
                return true;
            }
            // The nearest scroll view decides. An object is away when it misses the view or when
            // its centre lies outside, because the centre is where it is touched. With a view from
            // 100 to 300, a button from 290 to 330 still overlaps, but its centre at 310 is out,
            // so it is skipped.
            const Box view = f.toOutput(plat::RectTransform::of(sv->gameObject()).screenRect());
            return !view.overlaps(box) || !view.contains(Box{box.centre(), box.centre()});
        }
    }
    return false;
}

// An inactive object takes its whole subtree out of the list, so only what can be on screen is
// judged.
void collect(plat::GameObject& go, std::vector<plat::GameObject*>& out) {
    if (!go.activeInHierarchy()) {
        return;
    }
    out.push_back(&go);
    for (plat::Transform* child : go.transform().children()) {
        collect(child->gameObject(), out);
    }
}

// Each channel is turned from its stored sRGB value to linear light before weighting; black gives
// 0 and white gives 1.
float luminance(plat::Color c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// Ordinary alpha blending on an opaque ground: white at alpha 0.25 over black gives a grey of
// 0.25. The result is opaque, so fills can be stacked by calling it again.
plat::Color over(plat::Color top, plat::Color under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a),
            1.0f};
}

// One drawn piece of text. The record index gives its place in the draw order and its clip; the
// box and colour are those of the letters as drawn.
struct TextRun {
    std::size_t record;
    const plat::GameObject* object; // null for a label nobody owns
    Box box;
    plat::Color color;
    std::string what;
};

std::vector<TextRun> textRuns(const Frame& f) {
    std::vector<TextRun> out;
    for (std::size_t i = 0; i < f.records().size(); ++i) {
        const plat::DrawRecord& r = f.records()[i];
        plat::Component* c = f.owner(r);
        const plat::GameObject* go = c ? &c->gameObject() : nullptr;
        const Box box{r.min, r.max};
        if (r.kind == plat::DrawRecord::Kind::Text) {
            out.push_back({i, go, box, r.color, fmt::format("label \"{}\"", r.text)});
        } else if (auto* t = dynamic_cast<plat::Text*>(c); t && r.texture != 0) {
            // The texture has room around the letters: judge the letters themselves.
            const Box ink = f.toOutput(t->inkScreenRect());
            // Its letters are opaque in the texture; the tint carries the text's own alpha.
            out.push_back(
                {i, go, ink, t->color().withAlpha(1.0f) * r.color, fmt::format("text \"{}\"", t->text())});
        } else if (auto* m = dynamic_cast<plat::TextMesh*>(c); m && r.texture != 0) {
            // Here the record's box is used as it is, and the colour comes from the component
            // instead of the record's tint.
            out.push_back({i, go, box, m->color(), fmt::format("text \"{}\"", m->text())});
        }
    }
    return out;
}

// What lies under a point before the record: the clear colour and every plain fill over it. Null
// when a picture lies under it (its colours are not known here).
std::optional<plat::Color> backgroundAt(const Frame& f, std::size_t before, glm::vec2 p) {
    // The ground starts opaque and each fill is laid on in draw order, stopping before the text's
    // own record so that nothing drawn over the text counts as behind it.
    plat::Color c = f.clearColor();
    c.a = 1.0f;
    for (std::size_t i = 0; i < before; ++i) {
        const plat::DrawRecord& r = f.records()[i];
        if (r.kind == plat::DrawRecord::Kind::Text || r.color.a <= kInvisibleAlpha || !r.covers(p)) {
            continue;
        }
        const plat::Component* owner = f.owner(r);
        if (dynamic_cast<const plat::Text*>(owner) || dynamic_cast<const plat::TextMesh*>(owner)) {
            continue;
        }
        // One picture at this point ends the search, even if a plain fill covers it later; the
        // caller then leaves the contrast unjudged.
        if (r.texture != 0) {
            return std::nullopt;
        }
        c = over(r.color, c);
    }
    return c;
}

std::string describe(const Frame& f, int record) {
    // Takes the -1 that topmostAt() gives for an empty point.
    if (record < 0) {
        return "nothing";
    }
    const plat::Component* c = f.owner(f.records()[static_cast<std::size_t>(record)]);
    return c ? "'" + pathOf(c->gameObject()) + "'" : "an element nobody owns";
}

// Declared ahead because touchProblemIn() ends by calling it.
std::string seenAtProblemIn(const Frame& f, const plat::GameObject& go, glm::vec2 p, const SeenAs& seenAs);

// Besides the message it fills in target, the object's box in output pixels, which callers need
// for the size and scroll checks even when there is a problem. With nothing to touch, target stays
// as it was passed.
std::string touchProblemIn(const Frame& f, const plat::GameObject& go, Box& target, const SeenAs& seenAs) {
    glm::vec2 screen;
    if (!touchPointOf(go, screen)) {
        return fmt::format("'{}' has no rect and no collider to touch", pathOf(go));
    }
    const glm::vec2 p = f.toOutput(screen);
    // Its collider's bounds, even while it is switched off: a touch then is simply not taken.
    auto* collider = go.getComponent<plat::Collider2D>();
    // A RectTransform wins over a collider, the same choice touchPointOf() makes, so the box and
    // the touch point belong together.
    if (auto* c = collider && !go.getComponent<plat::RectTransform>() ? collider : nullptr) {
        const plat::Bounds b = c->bounds();
        const plat::Camera* cam = plat::Camera::main();
        const glm::vec2 a =
            cam ? f.toOutput(glm::vec2(cam->worldToScreenPoint(b.min()))) : glm::vec2(b.min());
        const glm::vec2 z =
            cam ? f.toOutput(glm::vec2(cam->worldToScreenPoint(b.max()))) : glm::vec2(b.max());
        // The corners are sorted again because the conversion to output pixels turns y over.
        target = {glm::min(a, z), glm::max(a, z)};
    } else if (auto* rt = go.getComponent<plat::RectTransform>()) {
        target = f.toOutput(rt->screenRect());
    }
    return seenAtProblemIn(f, go, p, seenAs);
}

std::string seenAtProblemIn(const Frame& f, const plat::GameObject& go, glm::vec2 p, const SeenAs& seenAs) {
    const Box area = f.gameArea();
    // A box of no size tests a single point, with the usual tolerance at the edge.
    if (!area.contains(Box{p, p})) {
        return fmt::format("'{}' is touched at ({:.0f}, {:.0f}), outside the game area", pathOf(go), p.x,
                           p.y);
    }
    const int top = f.topmostAt(p);
    const plat::Component* owner = top >= 0 ? f.owner(f.records()[static_cast<std::size_t>(top)]) : nullptr;
    // A record without an owner never counts as the object, even if it looks right.
    bool seen = owner && isBelow(owner->gameObject(), go);
    // Some objects are touched through another object's picture; the map names the ones accepted
    // in its place. Names that are not in the scene are passed over.
    if (auto it = seenAs.find(go.name()); owner && !seen && it != seenAs.end()) {
        for (const std::string& name : it->second) {
            const plat::GameObject* look = f.engine().findObject(name);
            seen = seen || (look && isBelow(owner->gameObject(), *look));
        }
    }
    if (!seen) {
        return fmt::format("'{}' is not what is drawn at its touch point ({:.0f}, {:.0f}): {} is", pathOf(go),
                           p.x, p.y, describe(f, top));
    }
    return {};
}

std::string sizeProblem(const Frame& f, const plat::GameObject& go, const Box& target) {
    // The minimum grows with the output: a game area 1080 high scales by 1.5 and asks for 48 px,
    // of which the tolerance forgives one. Both sides must reach it, so a long thin strip fails.
    const float minPx = kMinTarget * f.scaleTo720();
    const glm::vec2 size = target.max - target.min;
    if (size.x + kTolerance < minPx || size.y + kTolerance < minPx) {
        return fmt::format("'{}' is a touch target of {:.0f} x {:.0f} px, under {:.0f} x {:.0f}", pathOf(go),
                           size.x, size.y, minPx, minPx);
    }
    return {};
}

} // namespace

// Names from the root down, such as "Canvas/Panel/Button", so that objects sharing a name can be
// told apart in a message.
std::string pathOf(const plat::GameObject& go) {
    std::string path = go.name();
    for (const plat::Transform* t = go.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

bool touchPointOf(const plat::GameObject& go, glm::vec2& screen) {
    // The collider's centre is a world position and goes through the main camera, or is taken as
    // it is when there is none. An object with a RectTransform is touched at the centre of its
    // rect even if it has a collider too. On false, screen is left unset.
    if (auto* c = go.getComponent<plat::Collider2D>(); c && !go.getComponent<plat::RectTransform>()) {
        const glm::vec3 centre = c->bounds().center;
        const plat::Camera* cam = plat::Camera::main();
        screen = cam ? glm::vec2(cam->worldToScreenPoint(centre)) : glm::vec2(centre);
        return true;
    }
    if (auto* rt = go.getComponent<plat::RectTransform>()) {
        screen = rt->screenRect().center();
        return true;
    }
    return false;
}

// Gives one problem at most: the size is looked at only when the touch point is fine.
// screenProblems() reports both.
std::string touchProblem(GameHarness& h, const plat::GameObject& go, const SeenAs& seenAs) {
    Frame f(h);
    Box target;
    std::string problem = touchProblemIn(f, go, target, seenAs);
    return problem.empty() ? sizeProblem(f, go, target) : problem;
}

// For a touch at a point of the caller's choosing, given in game-area pixels with y up. The size
// of the object is not judged.
std::string seenAtProblem(GameHarness& h, const plat::GameObject& go, glm::vec2 screen,
                          const SeenAs& seenAs) {
    Frame f(h);
    return seenAtProblemIn(f, go, f.toOutput(screen), seenAs);
}

std::string offScreenProblem(GameHarness& h, glm::vec2 screen) {
    Frame f(h);
    const glm::vec2 p = f.toOutput(screen);
    if (f.gameArea().contains(Box{p, p})) {
        return {};
    }
    return fmt::format("({:.0f}, {:.0f}) is outside the game area", p.x, p.y);
}

SeenAs seenAsIn(const std::filesystem::path& layoutFile) {
    SeenAs out;
    std::ifstream in(layoutFile);
    // Parsing is told not to throw: a missing or malformed file gives a value that is no object,
    // and the result is then an empty map.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_object()) {
        return out;
    }
    for (const auto& [name, entry] : j["objects"].items()) {
        if (!entry.is_object() || !entry.contains("seenAs")) {
            continue;
        }
        const nlohmann::json& looks = entry["seenAs"];
        // An entry may hold one name or a list, so "Lid" is read like ["Lid"]. Values that are not
        // strings are skipped.
        for (const nlohmann::json& look : looks.is_array() ? looks : nlohmann::json::array({looks})) {
            if (look.is_string()) {
                out[name].push_back(look.get<std::string>());
            }
        }
    }
    return out;
}

std::vector<std::string> screenProblems(GameHarness& h, const ScreenCheckOptions& o) {
    Frame f(h);
    std::vector<std::string> problems;
    std::vector<plat::GameObject*> objects;
    for (plat::GameObject* root : f.engine().rootObjects()) {
        // Gathers active objects only, after the Frame has rendered, so objects and records show
        // the same moment.
        collect(*root, objects);
    }

    if (o.touchables) {
        for (plat::GameObject* go : objects) {
            if (!inScope(*go, o) || !(isUiTouchable(*go) || touchCollider(*go))) {
                continue;
            }
            Box target;
            std::string problem = touchProblemIn(f, *go, target, o.seenAs);
            // This has to come after touchProblemIn(), which fills in the target box. An object
            // scrolled out of reach drops both its problems.
            if (scrolledAway(*go, target, f)) {
                continue;
            }
            if (!problem.empty()) {
                problems.push_back(std::move(problem));
            }
            if (std::string small = sizeProblem(f, *go, target); !small.empty()) {
                problems.push_back(std::move(small));
            }
        }
    }

    if (o.texts) {
        const std::vector<TextRun> runs = textRuns(f);
        std::vector<const TextRun*> checked;
        for (const TextRun& run : runs) {
            // A label without an owner cannot be placed in a scope, so it is checked whatever the
            // scope is.
            if (run.object && !inScope(*run.object, o)) {
                continue;
            }
            const std::string who = run.object ? "'" + pathOf(*run.object) + "'" : run.what;
            // A text wholly outside its clip is not seen at all. Skipping it here also keeps it
            // out of the list later texts are compared with.
            if (const auto& clip = f.records()[run.record].clip;
                clip &&
                !Box{{float(clip->x), float(clip->y)}, {float(clip->x + clip->w), float(clip->y + clip->h)}}
                     .overlaps(run.box)) {
                continue;
            }
            // What a clip lets through is what the player sees of a text.
            auto seen = [&f](const TextRun& t) {
                const auto& c = f.records()[t.record].clip;
                return c ? t.box.intersection(
                               {{float(c->x), float(c->y)}, {float(c->x + c->w), float(c->y + c->h)}})
                         : t.box;
            };
            // Each text is compared only with those before it, so a pair is reported once. Texts
            // still transparent take part too, as the alpha test comes further down.
            for (const TextRun* other : checked) {
                if (seen(*other).overlaps(seen(run))) {
                    const std::string otherWho =
                        other->object ? "'" + pathOf(*other->object) + "'" : other->what;
                    problems.push_back(
                        fmt::format("{} ({}) overlaps {} ({})", who, run.what, otherWho, other->what));
                }
            }
            checked.push_back(&run);

            const plat::DrawRecord& r = f.records()[run.record];
            if (r.clip) {
                const Box clip{{float(r.clip->x), float(r.clip->y)},
                               {float(r.clip->x + r.clip->w), float(r.clip->y + r.clip->h)}};
                // Scroll content passing the edge of its view is cut on purpose.
                const bool scrolls = run.object && scrolledAway(*run.object, Box{}, f, true);
                // Measured on the full box, not the clipped part, as the point is to find letters
                // the clip takes away.
                if (!scrolls && !clip.contains(run.box)) {
                    problems.push_back(fmt::format("{} ({}) is cut by its clip", who, run.what));
                }
            }
            if (run.object && run.object->getComponent<plat::RectTransform>()) {
                const Box box = f.toOutput(
                    plat::RectTransform::of(const_cast<plat::GameObject&>(*run.object)).screenRect());
                // Compares the letters with the object's own rect, so a text too long for its box
                // is found even when nothing clips it.
                if (!box.contains(run.box)) {
                    problems.push_back(
                        fmt::format("{} ({}) spills out of its box: text {:.0f},{:.0f}-{:.0f},{:.0f}, box "
                                    "{:.0f},{:.0f}-{:.0f},{:.0f}",
                                    who, run.what, run.box.min.x, run.box.min.y, run.box.max.x, run.box.max.y,
                                    box.min.x, box.min.y, box.max.x, box.max.y));
                }
            }
            if (run.color.a <= kInvisibleAlpha) {
                continue; // not shown yet (typing, fading in)
            }
            // The ground is sampled at the centre of the text only, and without a known plain
            // colour there the contrast is skipped.
            if (const auto back = backgroundAt(f, run.record, run.box.centre())) {
                // A translucent text is judged by the blended colour the player sees. White at
                // alpha 0.5 over black becomes a mid grey with a luminance of about 0.21, and the
                // ratio is (0.21 + 0.05) / 0.05, about 5.3, which passes.
                const plat::Color fore = over(run.color, *back);
                const float l1 = luminance(fore);
                const float l2 = luminance(*back);
                // The lighter of the two goes on top, so dark on light and light on dark are
                // treated alike and the ratio is never below 1.
                const float ratio = (std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f);
                if (ratio < kMinContrast) {
                    problems.push_back(fmt::format(
                        "{} ({}) has a contrast of {:.1f}:1 against what is under it", who, run.what, ratio));
                }
            }
        }
    }
    return problems;
}

} // namespace test
