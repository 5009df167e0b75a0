/*
 * Draws frames through an SDL renderer and turns SDL events into engine calls and pointer and key
 * input. A frame runs from beginFrame, which binds the off-screen target if there is one and
 * clears, through the drawing calls to endFrame, which shows the result and trims the caches.
 * Triangles take a shortcut where their shape allows it: one-coloured boxes become rectangles and
 * upright textured quads become copies, while the rest goes to SDL_RenderGeometry. Texts come from
 * a cache of rendered labels that measuring shares. The frame counter raised in beginFrame dates
 * the entries of these caches.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include "platform/backend/sdl/SdlSolidBoxes.h"
#include "platform/backend/sdl/SdlTintedCopies.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Log.h"
#include "platform/render/Letterbox.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {
// Labels of a whole scene stay cached; texts unused for this many frames are dropped once the
// cache grows past its budget.
constexpr std::size_t kTextCacheBudget = 2048;
// Counted in frames, not seconds, so the time a label survives depends on the frame rate.
constexpr std::uint64_t kTextIdleFrames = 120;

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128, while 1.2 is
// clamped to 255 first.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Fonts are opened and cached per whole size, so nearby heights share one: 15.6 and 16.3 both give
// 16. The lower bound keeps a height such as 0.2 from asking for size 0.
int fontSizeOf(float pixelHeight) {
    return std::clamp(static_cast<int>(std::lround(pixelHeight)), 1, 512);
}

// Texts are rendered in their colour: a tinted copy takes SDL's slow blitter, a plain one its
// fast path. Measuring uses the colour 0 entry.
struct TextKey {
    std::string text;
    int size;
    // Made by keyOf, which sets a bit above the colour, so black text does not collide with the 0
    // of a measuring entry.
    std::uint32_t rgb;
    std::uint32_t background; // 0: blended over whatever lies below
    bool operator==(const TextKey&) const = default;
};
struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
        return ((std::hash<std::string>()(k.text) * 31u + static_cast<std::size_t>(k.size)) * 31u + k.rgb) *
                   31u +
               k.background;
    }
};
// A size, with a texture once the label has been drawn. An entry that was only measured keeps a
// null texture, so the destructor and pruneTexts check before destroying.
struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    std::uint64_t lastUsed = 0;
};
} // namespace

// Holds the SDL objects and the state of the current frame. The constructor fills it step by step
// and may throw midway; the destructor then still runs, which is why it checks the handles for
// null.
struct SdlBackend::Impl {
    SdlBackendOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    // The output size the target was made for. It can be 0 while the texture itself is at least 1
    // x 1, so ensureTarget compares this and not the texture's own size.
    glm::ivec2 targetSize{0};
    std::map<TextureId, SDL_Texture*> textures;
    TextureId nextTexture = 1;
    // The font and text caches are mutable because measureText is const but still opens fonts and
    // adds entries.
    mutable std::map<int, TTF_Font*> fonts;
    mutable bool fontFailed = false;
    mutable std::unordered_map<TextKey, CachedText, TextKeyHash> texts;
    mutable std::uint64_t labelsMade = 0;
    std::vector<SDL_Vertex> vertices;
    // Set for a clip without area. The drawing calls return early on it, and the clip field below
    // then still holds the previous rectangle.
    bool clipEmpty = false;
    std::uint64_t frame = 0;
    InputFeed* feed = nullptr;
    bool paused = false;
    // The finger that acts as the pointer; empty while none is down.
    std::optional<SDL_FingerID> finger;
    bool ttfStarted = false;
    std::unique_ptr<SdlSolidBoxes> solidBoxes;
    std::unique_ptr<SdlTintedCopies> tintedCopies;
    bool keepBoxes = false;
    std::chrono::steady_clock::time_point frameStart;
    double frameSeconds = 0.0;
    std::vector<DrawnBox> boxes;
    std::optional<SDL_Rect> clip;

    // What a drawing call covered, inside the clip, for the benchmarks' floor.
    void drawn(float x0, float y0, float x1, float y1, bool blended, DrawnBox::How how) {
        if (!keepBoxes) {
            return;
        }
        // Rounded outwards, so a pixel touched in part counts as covered: 10.2 to 12.5 becomes 10
        // to 13, three pixels wide. The box is then cut to the clip, or to the whole frame without
        // one, and dropped if nothing is left.
        int ix0 = static_cast<int>(std::floor(x0));
        int iy0 = static_cast<int>(std::floor(y0));
        int ix1 = static_cast<int>(std::ceil(x1));
        int iy1 = static_cast<int>(std::ceil(y1));
        const SDL_Rect area = clip.value_or(SDL_Rect{0, 0, targetOrOutput().x, targetOrOutput().y});
        ix0 = std::max(ix0, area.x);
        iy0 = std::max(iy0, area.y);
        ix1 = std::min(ix1, area.x + area.w);
        iy1 = std::min(iy1, area.y + area.h);
        if (ix1 > ix0 && iy1 > iy0) {
            boxes.push_back({{ix0, iy0, ix1 - ix0, iy1 - iy0}, blended, how});
        }
    }
    void drawn(const SDL_Rect& r, bool blended, DrawnBox::How how) {
        drawn(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.w),
              static_cast<float>(r.y + r.h), blended, how);
    }
    static bool blends(SDL_Texture* t) {
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(t, &mode);
        return mode != SDL_BLENDMODE_NONE;
    }

    ~Impl() {
        // The members would be destroyed only after this body, when the renderer is already gone,
        // so both helpers are released here by hand. The same order holds below: textures before
        // the renderer, the renderer before the window, and fonts before TTF_Quit.
        solidBoxes.reset();
        tintedCopies.reset();
        for (auto& [key, t] : texts) {
            if (t.texture) {
                SDL_DestroyTexture(t.texture);
            }
        }
        for (auto& [id, t] : textures) {
            SDL_DestroyTexture(t);
        }
        for (auto& [size, f] : fonts) {
            TTF_CloseFont(f);
        }
        if (target) {
            SDL_DestroyTexture(target);
        }
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (ttfStarted) {
            TTF_Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    TTF_Font* font(int size) const {
        if (auto it = fonts.find(size); it != fonts.end()) {
            return it->second;
        }
        // One failed open stops further attempts, so a missing font file is reported once and not
        // for each label and frame. Sizes opened earlier are still found above. The constructor
        // sets the same flag when SDL_ttf does not start.
        if (fontFailed) {
            return nullptr;
        }
        TTF_Font* f = TTF_OpenFont(options.fontFile.string().c_str(), size);
        if (!f) {
            fontFailed = true;
            Log::warn("RENDER", "font {} not opened ({}); labels are left out", options.fontFile.string(),
                      TTF_GetError());
            return nullptr;
        }
        fonts.emplace(size, f);
        return f;
    }

    // The bit above the 24 colour bits says that a colour is present: black gives 0x1000000 and
    // white 0x1FFFFFF, while no colour gives 0. Alpha is left out, so a label that fades keeps one
    // entry.
    static std::uint32_t keyOf(const std::optional<SDL_Color>& c) {
        return c ? (std::uint32_t{c->r} << 16 | std::uint32_t{c->g} << 8 | c->b) | 0x1000000u : 0u;
    }

    // Finds or makes the entry for a text, size and colours. Without paint it only measures and
    // renders nothing. With paint and a background it renders onto that solid colour, otherwise
    // with a transparent ground. It returns null if the font, the measuring or the rendering
    // fails. The pointer stays valid until pruneTexts erases the entry, since adding others to an
    // unordered_map does not move it.
    CachedText* text(std::string_view utf8, float pixelHeight, std::optional<SDL_Color> paint,
                     std::optional<SDL_Color> background = std::nullopt) const {
        const int size = fontSizeOf(pixelHeight);
        TextKey key{std::string(utf8), size, keyOf(paint), keyOf(background)};
        auto it = texts.find(key);
        if (it == texts.end()) {
            TTF_Font* f = font(size);
            if (!f) {
                return nullptr;
            }
            CachedText t;
            if (TTF_SizeUTF8(f, key.text.c_str(), &t.w, &t.h) != 0) {
                return nullptr;
            }
            it = texts.emplace(std::move(key), t).first;
        }
        CachedText& t = it->second;
        // Measuring counts as use too, so a text that is laid out but not drawn also stays cached.
        t.lastUsed = frame;
        // Also reached by an entry whose rendering failed before: it stayed in the map without a
        // texture and is tried again here.
        if (paint && !t.texture) {
            TTF_Font* f = font(size);
            const SDL_Color fg{paint->r, paint->g, paint->b, 255};
            SDL_Surface* s = !f           ? nullptr
                             : background ? TTF_RenderUTF8_Shaded(f, it->first.text.c_str(), fg, *background)
                                          : TTF_RenderUTF8_Blended(f, it->first.text.c_str(), fg);
            if (!s) {
                return nullptr;
            }
            t.texture = SDL_CreateTextureFromSurface(renderer, s);
            ++labelsMade;
            // The rendered surface replaces the measured size, so that drawText copies the label
            // at its real size, unscaled.
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.texture) {
                // A label with its own background covers its box completely and needs no blending;
                // one without must let what lies below show through.
                SDL_SetTextureBlendMode(t.texture, background ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
        }
        return &t;
    }

    void pruneTexts() {
        if (texts.size() <= kTextCacheBudget) {
            return;
        }
        for (auto it = texts.begin(); it != texts.end();) {
            // An entry last used in frame 100 is kept up to frame 220 and dropped in frame 221.
            // lastUsed is never ahead of frame, so the unsigned difference cannot wrap. If all
            // entries are recent the cache stays above its budget.
            if (frame - it->second.lastUsed > kTextIdleFrames) {
                if (it->second.texture) {
                    SDL_DestroyTexture(it->second.texture);
                }
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Single-colour shapes as filled rectangles: upright quads (backgrounds, unturned sprites,
    // their outlines) as one rectangle each and, with the software renderer, turned quads and
    // convex fans as one rectangle per pixel row. The software renderer fills rectangles many times
    // faster than it rasterises triangles, and opaque ones faster still without blending.
    std::vector<SDL_FRect> rects;
    bool spans = false; // software renderer

    // Takes four corners in order round the quad and accepts either start: first edge level or
    // first edge vertical. The small tolerance lets corners through that arithmetic has moved by a
    // fraction of a pixel.
    static bool upright(const Vertex* q) {
        auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
        const glm::vec2 p0 = q[0].position, p1 = q[1].position, p2 = q[2].position, p3 = q[3].position;
        return (same(p0.y, p1.y) && same(p1.x, p2.x) && same(p2.y, p3.y) && same(p3.x, p0.x)) ||
               (same(p0.x, p1.x) && same(p1.y, p2.y) && same(p2.x, p3.x) && same(p3.y, p0.y));
    }

    // Pixels whose centres lie inside, as the triangle rasteriser covers them.
    void uprightRect(const Vertex* q) {
        glm::vec2 lo = q[0].position;
        glm::vec2 hi = lo;
        for (int k = 1; k < 4; ++k) {
            lo = glm::min(lo, q[k].position);
            hi = glm::max(hi, q[k].position);
        }
        // Clipped to the frame: a box far larger than the screen (a dark cover) is no larger a copy.
        const glm::vec2 out(targetOrOutput());
        // Rounding the edges picks the pixels by their centres: a box from 2.3 to 5.7 becomes 2 to
        // 6, the pixels with centres 2.5 to 5.5. A box that holds no centre, such as 2.6 to 3.4,
        // rounds to no width and adds nothing.
        const float x0 = std::max(std::round(lo.x), 0.0f), y0 = std::max(std::round(lo.y), 0.0f),
                    x1 = std::min(std::round(hi.x), out.x), y1 = std::min(std::round(hi.y), out.y);
        if (x1 > x0 && y1 > y0) {
            rects.push_back({x0, y0, x1 - x0, y1 - y0});
        }
    }

    // Scans a convex outline row by row. For each row of pixel centres it finds where the edges
    // cross that height and adds the span between the leftmost and rightmost crossing to rects. A
    // concave outline would have its gaps filled, as only the outer two crossings are kept.
    void convexRows(const Vertex* p, std::size_t n) {
        float ylo = p[0].position.y;
        float yhi = ylo;
        for (std::size_t k = 1; k < n; ++k) {
            ylo = std::min(ylo, p[k].position.y);
            yhi = std::max(yhi, p[k].position.y);
        }
        const glm::vec2 out(targetOrOutput());
        // Starts at the first row whose centre is not above the shape and ends before the first
        // centre at or past its bottom. From 10.2 to 12.5 this gives rows 10 and 11, since the
        // centre of row 12 lies exactly on the lower edge.
        for (float y = std::max(std::ceil(ylo - 0.5f), 0.0f); y + 0.5f < std::min(yhi, out.y); y += 1.0f) {
            const float yc = y + 0.5f;
            float xl = INFINITY;
            float xr = -INFINITY;
            for (std::size_t k = 0; k < n; ++k) {
                const glm::vec2 a = p[k].position;
                const glm::vec2 b = p[(k + 1) % n].position;
                // True only for an edge with one end on each side of the row's centre. A level
                // edge never passes, so the division below cannot be by zero, and a corner lying
                // exactly on the row is counted the same way for both its edges.
                if ((a.y <= yc) != (b.y <= yc)) {
                    const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                    xl = std::min(xl, x);
                    xr = std::max(xr, x);
                }
            }
            // The left end is included and the right one is not: crossings at 3.5 and 6.5 give 3
            // to 6, the pixels 3, 4 and 5. Two shapes sharing an edge therefore do not both paint
            // the pixels along it.
            const float x0 = std::max(std::ceil(xl - 0.5f), 0.0f);
            const float x1 = std::min(std::ceil(xr - 0.5f), out.x);
            if (x1 <= x0) {
                continue;
            }
            // Rows of the same span, as down a box's straight sides, are one box: each box is a call.
            if (!rects.empty() && rects.back().x == x0 && rects.back().w == x1 - x0 &&
                rects.back().y + rects.back().h == y) {
                rects.back().h += 1.0f;
            } else {
                rects.push_back({x0, y, x1 - x0, 1.0f});
            }
        }
    }

    // An upright textured quad as a copy, turned by quarters and flipped as its corners say: SDL
    // takes such geometry for a plain flipped copy and loses quarter turns; a copy is faster too.
    bool copyUprightQuad(SDL_Texture* tex, std::span<const Vertex> v, std::span<const int> idx) {
        static const int quad[6] = {0, 1, 2, 0, 2, 3};
        // Other vertex counts, index orders or slanted quads are refused. A false from this method
        // means nothing has been drawn, and drawTriangles then passes the quad on as geometry.
        if (v.size() != 4 || idx.size() != 6 || !std::equal(idx.begin(), idx.end(), quad) ||
            !upright(v.data())) {
            return false;
        }
        glm::vec2 uvLo = v[0].uv;
        glm::vec2 uvHi = uvLo;
        glm::vec2 centre{0.0f};
        for (const Vertex& x : v) {
            uvLo = glm::min(uvLo, x.uv);
            uvHi = glm::max(uvHi, x.uv);
            centre += x.position * 0.25f;
        }
        // Finds the corner that shows a given point of the picture. Working from the texture
        // coordinates, not the vertex order, is what reveals turns and flips. A corner that is not
        // found means the quad does not show an upright rectangle of the picture.
        auto at = [&](glm::vec2 uv) -> const Vertex* {
            for (const Vertex& x : v) {
                if (glm::all(glm::lessThan(glm::abs(x.uv - uv), glm::vec2(1e-4f)))) {
                    return &x;
                }
            }
            return nullptr;
        };
        const Vertex* a = at(uvLo);
        const Vertex* b = at({uvHi.x, uvLo.y});
        const Vertex* d = at({uvLo.x, uvHi.y});
        if (!a || !b || !d) {
            return false;
        }
        const glm::vec2 du = b->position - a->position; // where the picture's x runs on the output
        const glm::vec2 dv = d->position - a->position; // and its y (downwards in the picture)
        // Snapped to a quarter turn, as the quad is upright anyway. If the picture's x runs down
        // the output, du is (0, 20) and the angle is 90, which SDL turns clockwise.
        const float angle = std::round(glm::degrees(std::atan2(du.y, du.x)) / 90.0f) * 90.0f;
        const float rad = glm::radians(angle);
        // The vector is where the picture's y would point after the turn alone; if dv points the
        // other way the picture is mirrored. A left-right mirror comes out as a half turn plus a
        // vertical flip: du (-20, 0) gives 180 degrees, y would then point up, and dv still points
        // down.
        const bool flipV = glm::dot(dv, glm::vec2(-std::sin(rad), std::cos(rad))) < 0.0f;
        int tw = 0;
        int th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // The part of the texture shown, in its own pixels: coordinates 0.25 to 0.75 of a texture
        // 64 wide give x 16 and width 32.
        const SDL_Rect src{static_cast<int>(std::lround(uvLo.x * static_cast<float>(tw))),
                           static_cast<int>(std::lround(uvLo.y * static_cast<float>(th))),
                           static_cast<int>(std::lround((uvHi.x - uvLo.x) * static_cast<float>(tw))),
                           static_cast<int>(std::lround((uvHi.y - uvLo.y) * static_cast<float>(th)))};
        float w = std::round(glm::length(du));
        float h = std::round(glm::length(dv));
        // A texture made for this size but fitted a pixel off by rounding is copied unscaled.
        const bool turned = std::lround(angle / 90.0f) % 2 != 0;
        const float sw = static_cast<float>(turned ? src.h : src.w);
        const float sh = static_cast<float>(turned ? src.w : src.h);
        if (std::abs(w - sw) <= 1.0f && std::abs(h - sh) <= 1.0f) {
            w = sw;
            h = sh;
        }
        const SDL_FRect dst{std::round(centre.x - w * 0.5f), std::round(centre.y - h * 0.5f), w, h};
        const Color c = v[0].color;
        const std::uint8_t cr = toByte(c.r), cg = toByte(c.g), cb = toByte(c.b), ca = toByte(c.a);
        SDL_Texture* drawnTex = tex;
        // The bitwise and is 255 only if all four bytes are, so this asks whether there is any
        // tint or fade at all. The helper may return null, and the original is then drawn with
        // SDL's own modulation.
        if (tintedCopies && (cr & cg & cb & ca) != 255) {
            const std::uint32_t rgba =
                std::uint32_t{cr} << 24 | std::uint32_t{cg} << 16 | std::uint32_t{cb} << 8 | ca;
            if (SDL_Texture* t = tintedCopies->tinted(tex, rgba, frame)) {
                drawnTex = t;
            }
        }
        if (drawnTex == tex) {
            // Modulation stays set on a texture between draws, so it is written each time, even
            // for plain white, or the tint of an earlier draw would carry over.
            SDL_SetTextureColorMod(tex, cr, cg, cb);
            SDL_SetTextureAlphaMod(tex, ca);
        }
        SDL_RenderCopyExF(renderer, drawnTex, &src, &dst, static_cast<double>(angle), nullptr,
                          flipV ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        const DrawnBox::How how = drawnTex == tex && (cr & cg & cb & ca) != 255 ? DrawnBox::How::ModulatedCopy
                                  : angle != 0.0f || flipV                      ? DrawnBox::How::TurnedCopy
                                  : (w != sw || h != sh)                        ? DrawnBox::How::ScaledCopy
                                                                                : DrawnBox::How::Copy;
        drawn(dst.x, dst.y, dst.x + (turned ? h : w), dst.y + (turned ? w : h), blends(drawnTex), how);
        return true;
    }

    // True means the call is dealt with, even if nothing was visible; false means nothing has been
    // drawn and the caller must send the triangles as geometry. Boxes are first gathered in rects
    // and drawn at the end, so a refusal halfway leaves no part on the screen.
    bool fillAsRects(std::span<const Vertex> v, std::span<const int> idx) {
        const Color c = v[0].color;
        for (const Vertex& x : v) {
            if (!(x.color == c)) {
                return false;
            }
        }
        rects.clear();
        // Checks for a batch of separate quads, four vertices and six indices each: two quads have
        // 8 and 12, and the second one's indices must be 4, 5, 6, 4, 6, 7. Shared vertices or
        // another order fail the test.
        bool quads = idx.size() % 6 == 0 && v.size() == idx.size() / 6 * 4;
        for (std::size_t q = 0; quads && q < idx.size() / 6; ++q) {
            const int b = static_cast<int>(q * 4);
            const int* i = &idx[q * 6];
            quads =
                i[0] == b && i[1] == b + 1 && i[2] == b + 2 && i[3] == b && i[4] == b + 2 && i[5] == b + 3;
        }
        if (quads) {
            for (std::size_t q = 0; q < v.size() / 4; ++q) {
                const Vertex* quad = &v[q * 4];
                if (upright(quad)) {
                    uprightRect(quad);
                } else if (spans) {
                    convexRows(quad, 4);
                } else {
                    // A single turned quad sends the whole batch to geometry when rows are not in
                    // use.
                    return false;
                }
            }
        } else {
            // A convex fan (0, i, i + 1), as fillPolygon makes.
            const std::size_t n = v.size();
            // A fan of n corners has n - 2 triangles, so a pentagon comes with 9 indices. The test
            // does not look at whether the outline is convex; that is left to the caller.
            if (!spans || n < 3 || idx.size() != 3 * (n - 2)) {
                return false;
            }
            for (std::size_t t = 0; t + 2 < n; ++t) {
                if (idx[t * 3] != 0 || idx[t * 3 + 1] != static_cast<int>(t + 1) ||
                    idx[t * 3 + 2] != static_cast<int>(t + 2)) {
                    return false;
                }
            }
            convexRows(v.data(), n);
        }
        const std::uint8_t a = toByte(c.a);
        // Fully transparent, or without a pixel centre inside the frame: there is nothing to draw,
        // and true keeps the caller from rasterising it for no effect.
        if (a == 0 || rects.empty()) {
            return true;
        }
        // Rows of a turned box or a polygon are upright boxes too, copied as any box.
        const bool copied = solidBoxes != nullptr;
        for (const SDL_FRect& r : rects) {
            drawn(r.x, r.y, r.x + r.w, r.y + r.h, a != 255,
                  copied     ? DrawnBox::How::Copy
                  : a != 255 ? DrawnBox::How::BlendedFill
                             : DrawnBox::How::Fill);
        }
        const std::uint32_t rgb =
            std::uint32_t{toByte(c.r)} << 16 | std::uint32_t{toByte(c.g)} << 8 | toByte(c.b);
        if (copied) {
            copySolid(rgb, a);
            return true;
        }
        // The blend mode and colour belong to the renderer and carry over between calls, so both
        // are set before each fill.
        SDL_SetRenderDrawBlendMode(renderer, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, toByte(c.r), toByte(c.g), toByte(c.b), a);
        SDL_RenderFillRectsF(renderer, rects.data(), static_cast<int>(rects.size()));
        return true;
    }

    // The rectangles as copies of the colour's texture; a box no texture can be made for is filled.
    void copySolid(std::uint32_t rgb, std::uint8_t alpha) {
        for (const SDL_FRect& r : rects) {
            // The rectangles already have whole coordinates from the rounding in uprightRect and
            // convexRows, so these casts lose nothing.
            const SDL_Rect dst{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                               static_cast<int>(r.h)};
            if (SDL_Texture* t = solidBoxes->texture(rgb, alpha, dst.w, dst.h, frame)) {
                // The source is as large as the destination, so the copy is not scaled.
                const SDL_Rect src{0, 0, dst.w, dst.h};
                SDL_RenderCopy(renderer, t, &src, &dst);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                       static_cast<Uint8>(rgb), alpha);
                SDL_RenderFillRect(renderer, &dst);
            }
        }
    }

    glm::ivec2 targetOrOutput() const { return target ? targetSize : output(); }

    glm::ivec2 output() const {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {w, h};
    }

    // The software renderer draws into the window's own surface, which keeps the last frame after
    // presenting; other renderers draw into a target texture so the frame can be read back.
    bool useTarget = true;

    void ensureTarget() {
        if (!useTarget) {
            return;
        }
        const glm::ivec2 size = output();
        if (target && size == targetSize) {
            return;
        }
        if (target) {
            SDL_DestroyTexture(target);
        }
        // At least one pixel each way, since a window without area would make SDL refuse the
        // texture. If creation fails, target is null, drawing goes to the window, and the next
        // beginFrame tries again.
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   std::max(1, size.x), std::max(1, size.y));
        targetSize = size;
        if (!target) {
            Log::warn("RENDER", "no off-screen target ({}); drawing straight to the window", SDL_GetError());
        }
    }

    // Window coordinates to game-area pixels, origin bottom left.
    glm::vec2 toGame(Engine& engine, float wx, float wy) const {
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const glm::ivec2 out = output();
        // Window coordinates and output pixels differ on high-density displays: with a window 800
        // wide and an output of 1600, x 100 becomes 200. Without a window size the scale stays 1,
        // which avoids dividing by zero.
        const glm::vec2 scale = (ww > 0 && wh > 0) ? glm::vec2(out) / glm::vec2(ww, wh) : glm::vec2(1.0f);
        const glm::vec2 p{wx * scale.x, wy * scale.y};
        if (auto* rs = engine.findSystem<RenderSystem>()) {
            return rs->screenToGame(p);
        }
        const PixelRect a = Letterbox::fit(out);
        // Without a render system the letterbox is worked out here and y is turned over: in an
        // area at y 40 with height 720, the output's y 60 is 700 above the bottom edge.
        return {p.x - static_cast<float>(a.x), static_cast<float>(a.y + a.h) - p.y};
    }

    void setPaused(Engine& engine, bool p) {
        // Minimising can bring a lost focus as well, and restoring a gained one. The engine hears
        // only of real changes, not of each event.
        if (p == paused) {
            return;
        }
        paused = p;
        engine.pause(p);
    }

    void windowEvent(Engine& engine, const SDL_WindowEvent& w) {
        switch (w.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setPaused(engine, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setPaused(engine, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            if (auto* rs = engine.findSystem<RenderSystem>()) {
                rs->refreshLayout();
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Closing the last window can also make SDL send SDL_QUIT, which processEvents handles
            // with the same check, so the engine is asked to quit once.
            if (!engine.quitRequested()) {
                engine.quit();
            }
            break;
        default:
            break;
        }
    }
};

SdlBackend::SdlBackend(SdlBackendOptions options) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.options = std::move(options);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL video not started: ") + SDL_GetError());
    }
    if (TTF_Init() == 0) {
        // Text is optional: without SDL_ttf the backend still runs, labels are left out and
        // measureText falls back to the base class. A missing window or renderer, by contrast,
        // throws.
        m.ttfStarted = true;
    } else {
        Log::warn("RENDER", "SDL_ttf not started: {}", TTF_GetError());
        m.fontFailed = true;
    }
    IMG_Init(IMG_INIT_PNG);
    const Uint32 flags = SDL_WINDOW_SHOWN | (m.options.resizable ? Uint32{SDL_WINDOW_RESIZABLE} : Uint32{0});
    m.window = SDL_CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m.options.windowSize.x, m.options.windowSize.y, flags);
    if (!m.window) {
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    // Without a display there is nothing to accelerate, and the software renderer gives the same
    // pixels on every machine.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool noDisplay =
        driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // The warning is left out when the variable is set, since the driver was then chosen on
    // purpose.
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); noDisplay && !(asked && *asked)) {
        // SDL fell back to a driver that shows nothing: say so, rather than report a window.
        Log::warn("RENDER", "no display (DISPLAY or WAYLAND_DISPLAY): the window is not shown; "
                            "--headless runs without one");
    }
    if (noDisplay || m.options.softwareRenderer) {
        // Else the software renderer presents through a hidden GL context.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!m.options.softwareRenderer && !noDisplay) {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    // Also the fallback when no accelerated renderer could be made, not just the path for a
    // requested software one.
    if (!m.renderer) {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m.renderer) {
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Read from the renderer that was really created and not from the option, so a fallback to
    // software also gets rows, solid boxes and tinted copies, and draws without a target.
    m.spans = SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    m.useTarget = !m.spans;
    if (m.spans) {
        m.solidBoxes = std::make_unique<SdlSolidBoxes>(m.renderer);
        m.tintedCopies = std::make_unique<SdlTintedCopies>(m.renderer);
    }
    Log::info("RENDER", "window {}x{} with the {} renderer", m.options.windowSize.x, m.options.windowSize.y,
              rendererName());
}

SdlBackend::~SdlBackend() = default;

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name) {
        return info.name;
    }
    return "unknown";
}

std::uint32_t SdlBackend::windowId() const {
    return SDL_GetWindowID(impl_->window);
}

bool SdlBackend::softwareRenderer() const {
    return impl_->spans;
}

void SdlBackend::keepDrawnBoxes(bool on) {
    impl_->keepBoxes = on;
    // Cleared on either change, so boxes gathered earlier are not mixed with those of a new
    // measurement.
    impl_->boxes.clear();
}

double SdlBackend::lastFrameSeconds() const {
    return impl_->frameSeconds;
}

SdlBackend::TexturesMade SdlBackend::texturesMade() const {
    const Impl& m = *impl_;
    return {counters_.texturesMade, m.labelsMade, m.tintedCopies ? m.tintedCopies->made() : 0,
            m.solidBoxes ? m.solidBoxes->made() : 0};
}

const std::vector<DrawnBox>& SdlBackend::drawnBoxes() const {
    return impl_->boxes;
}

SDL_Renderer* SdlBackend::sdlRenderer() const {
    return impl_->renderer;
}

bool SdlBackend::paused() const {
    return impl_->paused;
}

void SdlBackend::setInputFeed(InputFeed* feed) {
    impl_->feed = feed;
}

InputFeed* SdlBackend::inputFeed() const {
    return impl_->feed;
}

glm::ivec2 SdlBackend::outputSize() const {
    return impl_->output();
}

void SdlBackend::beginFrame(Color clear) {
    Impl& m = *impl_;
    m.frameStart = std::chrono::steady_clock::now();
    // Raised before any drawing, so that labels and copies used in this frame are dated with its
    // number when endFrame prunes.
    ++m.frame;
    // The target has to match the window's size before it is bound, as a resize since the last
    // frame replaces it.
    m.ensureTarget();
    if (m.target) {
        SDL_SetRenderTarget(m.renderer, m.target);
    }
    // The renderer's clip, the empty flag and the kept rectangle describe one state and are reset
    // together, so no clip carries over from the last frame.
    SDL_RenderSetClipRect(m.renderer, nullptr);
    m.clipEmpty = false;
    m.clip.reset();
    m.boxes.clear();
    SDL_SetRenderDrawColor(m.renderer, toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a));
    SDL_RenderClear(m.renderer);
}

void SdlBackend::drawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                               TextureId texture) {
    Impl& m = *impl_;
    // Counted before the early returns, so calls that draw nothing are in the total as well.
    ++counters_.triangleBatches;
    if (m.clipEmpty || vertices.empty() || indices.empty()) {
        return;
    }
    // Only untextured batches are tried as rectangles and only textured ones as copies; whatever
    // neither method takes is rasterised below.
    if (!texture && m.fillAsRects(vertices, indices)) {
        return;
    }
    SDL_Texture* tex = nullptr;
    if (texture) {
        auto it = m.textures.find(texture);
        // An unknown or destroyed id draws nothing, rather than falling back to a plain coloured
        // shape.
        if (it == m.textures.end()) {
            return;
        }
        tex = it->second;
        if (m.copyUprightQuad(tex, vertices, indices)) {
            return;
        }
    }
    m.vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        m.vertices[i] =
            SDL_Vertex{{v.position.x, v.position.y},
                       {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)},
                       {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(m.renderer, tex, m.vertices.data(), static_cast<int>(m.vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    if (m.keepBoxes) {
        glm::vec2 lo = vertices[0].position;
        glm::vec2 hi = lo;
        // A textured batch is noted as blended whatever its colours are; an untextured one if any
        // corner is less than opaque.
        bool blended = tex != nullptr;
        for (const Vertex& v : vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            blended = blended || v.color.a < 1.0f;
        }
        m.drawn(lo.x, lo.y, hi.x, hi.y, blended, DrawnBox::How::Geometry);
    }
}

void SdlBackend::drawText(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color) {
    Impl& m = *impl_;
    ++counters_.texts;
    if (m.clipEmpty || utf8.empty()) {
        return;
    }
    CachedText* t =
        m.text(utf8, pixelHeight, SDL_Color{toByte(color.r), toByte(color.g), toByte(color.b), 255});
    if (!t || !t->texture) {
        return;
    }
    // The label's texture is shared by all draws of the same text and colour, whatever their
    // alpha, so the alpha is set anew each time.
    SDL_SetTextureAlphaMod(t->texture, toByte(color.a));
    // Placed on whole pixels at the label's own size, which keeps the glyphs as sharp as they were
    // rendered.
    const SDL_Rect dst{static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y)),
                       t->w, t->h};
    SDL_RenderCopy(m.renderer, t->texture, nullptr, &dst);
    m.drawn(dst, true, DrawnBox::How::Copy);
}

void SdlBackend::drawTextOn(std::string_view utf8, glm::vec2 position, float pixelHeight, Color color,
                            Color background) {
    Impl& m = *impl_;
    // A label rendered onto its background is copied without blending, which is right only if both
    // colours are opaque. Otherwise drawText takes over, and since it counts the text itself, the
    // counter is raised only after this branch.
    if (color.a < 1.0f || background.a < 1.0f) {
        drawText(utf8, position, pixelHeight, color);
        return;
    }
    ++counters_.texts;
    if (m.clipEmpty || utf8.empty()) {
        return;
    }
    CachedText* t =
        m.text(utf8, pixelHeight, SDL_Color{toByte(color.r), toByte(color.g), toByte(color.b), 255},
               SDL_Color{toByte(background.r), toByte(background.g), toByte(background.b), 255});
    if (!t || !t->texture) {
        return;
    }
    const SDL_Rect dst{static_cast<int>(std::lround(position.x)), static_cast<int>(std::lround(position.y)),
                       t->w, t->h};
    SDL_RenderCopy(m.renderer, t->texture, nullptr, &dst);
    m.drawn(dst, false, DrawnBox::How::Copy);
}

glm::vec2 SdlBackend::measureText(std::string_view utf8, float pixelHeight) const {
    // An empty text is not sent to the font: it has no width but keeps the line's height, so
    // layouts do not collapse.
    if (utf8.empty()) {
        return {0.0f, pixelHeight};
    }
    // Without a colour the cache entry holds just the size, so measuring makes no texture.
    if (CachedText* t = impl_->text(utf8, pixelHeight, std::nullopt)) {
        return {static_cast<float>(t->w), static_cast<float>(t->h)};
    }
    return RenderBackend::measureText(utf8, pixelHeight);
}

TextureId SdlBackend::createTexture(int width, int height, std::span<const std::uint32_t> rgba) {
    Impl& m = *impl_;
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return 0;
    }
    // Streaming under the software renderer, where it costs nothing, so tinted copies can read it.
    SDL_Texture* t =
        SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32,
                          m.spans ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::warn("RENDER", "texture {}x{} not made: {}", width, height, SDL_GetError());
        return 0;
    }
    // The pitch is in bytes, four to a pixel: a row of 64 pixels is 256 bytes. Pixels beyond width
    // * height are not read.
    SDL_UpdateTexture(t, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const TextureId id = m.nextTexture++;
    m.textures.emplace(id, t);
    ++counters_.texturesMade;
    return id;
}

void SdlBackend::setTextureSmooth(TextureId id, bool smooth) {
    Impl& m = *impl_;
    if (auto it = m.textures.find(id); it != m.textures.end()) {
        SDL_SetTextureScaleMode(it->second, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
}

void SdlBackend::destroyTexture(TextureId id) {
    Impl& m = *impl_;
    if (auto it = m.textures.find(id); it != m.textures.end()) {
        if (m.tintedCopies) {
            // Must come before the texture is destroyed: the helper is given textures by pointer,
            // and SDL may later hand out the same address for a different picture.
            m.tintedCopies->forget(it->second);
        }
        SDL_DestroyTexture(it->second);
        m.textures.erase(it);
    }
}

void SdlBackend::setClip(std::optional<PixelRect> clip) {
    Impl& m = *impl_;
    if (!clip) {
        m.clipEmpty = false;
        m.clip.reset();
        SDL_RenderSetClipRect(m.renderer, nullptr);
        return;
    }
    // SDL reads an empty rectangle as "no clip"; we skip drawing instead.
    m.clipEmpty = clip->w <= 0 || clip->h <= 0;
    if (!m.clipEmpty) {
        const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
        m.clip = r;
        SDL_RenderSetClipRect(m.renderer, &r);
    }
}

void SdlBackend::endFrame() {
    Impl& m = *impl_;
    ++counters_.frames;
    // The clip is lifted before the target is copied, so that the last clip of the frame does not
    // cut what reaches the window.
    SDL_RenderSetClipRect(m.renderer, nullptr);
    if (m.target) {
        // Drawing has to go back to the window first, as the target cannot be copied onto itself.
        SDL_SetRenderTarget(m.renderer, nullptr);
        SDL_RenderCopy(m.renderer, m.target, nullptr, nullptr);
    }
    SDL_RenderPresent(m.renderer);
    m.pruneTexts();
    // Both helpers are made together in the constructor, so one check covers the two.
    if (m.solidBoxes) {
        m.solidBoxes->prune(m.frame);
        m.tintedCopies->prune(m.frame);
    }
    // Runs from beginFrame to here, so it includes the drawing done in between, the present and
    // the pruning.
    m.frameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m.frameStart).count();
}

bool SdlBackend::saveScreenshot(const std::filesystem::path& file) {
    Impl& m = *impl_;
    if (m.target) {
        // The frame is read from the target, since a window's back buffer need not keep its
        // contents after presenting. Afterwards the window is bound again, so this belongs between
        // frames: inside one, the remaining draws would miss the target.
        SDL_SetRenderTarget(m.renderer, m.target);
    }
    const glm::ivec2 size = m.target ? m.targetSize : m.output();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    bool ok =
        s && SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (m.target) {
        SDL_SetRenderTarget(m.renderer, nullptr);
    }
    if (!ok) {
        Log::warn("RENDER", "pixels not read: {}", SDL_GetError());
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        // The error code is not looked at; it only keeps a failure from throwing. If the folder
        // could not be made, saving the file fails below and is reported there.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    if (IMG_SavePNG(s.get(), file.string().c_str()) != 0) {
        Log::warn("RENDER", "{} not written: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

void SdlBackend::processEvents(Engine& engine) {
    Impl& m = *impl_;
    const Uint32 ours = SDL_GetWindowID(m.window);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            if (!engine.quitRequested()) {
                engine.quit();
            }
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.windowID == ours) {
                m.windowEvent(engine, ev.window);
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL also sends mouse events made up from touches. They are skipped here and for the
            // buttons, as the finger events below already report them.
            if (m.feed && ev.motion.which != SDL_TOUCH_MOUSEID) {
                m.feed->pointerMoved(
                    m.toGame(engine, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (m.feed && ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                const glm::vec2 p =
                    m.toGame(engine, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                if (ev.type == SDL_MOUSEBUTTONDOWN) {
                    m.feed->pointerPressed(p);
                } else {
                    m.feed->pointerReleased(p);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the first finger down is the pointer, until it lifts.
            if (!m.feed) {
                break;
            }
            // The first finger down is remembered. Events from another finger are dropped until
            // the first lifts, so a second touch cannot make the pointer jump.
            if (ev.type == SDL_FINGERDOWN && !m.finger) {
                m.finger = ev.tfinger.fingerId;
            } else if (!m.finger || *m.finger != ev.tfinger.fingerId) {
                break;
            }
            int ww = 0;
            int wh = 0;
            SDL_GetWindowSize(m.window, &ww, &wh);
            // Touch positions run from 0 to 1 across the window, so they are scaled to window
            // coordinates before toGame: 0.25 in a window 800 wide is 200.
            const glm::vec2 p = m.toGame(engine, ev.tfinger.x * static_cast<float>(ww),
                                         ev.tfinger.y * static_cast<float>(wh));
            if (ev.type == SDL_FINGERDOWN) {
                m.feed->pointerPressed(p);
            } else if (ev.type == SDL_FINGERMOTION) {
                m.feed->pointerMoved(p);
            } else {
                m.feed->pointerReleased(p);
                m.finger.reset();
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a held key are dropped, so the feed sees one press and one release.
            if (m.feed && ev.key.repeat == 0) {
                m.feed->keyChanged(SDL_GetKeyName(ev.key.keysym.sym), ev.type == SDL_KEYDOWN);
            }
            break;
        default:
            break;
        }
    }
}

void SdlBackend::setKeepScreenAwake(bool on) {
    RenderBackend::setKeepScreenAwake(on);
    if (on) {
        // SDL's switch works the other way round: keeping the screen awake means disabling the
        // screen saver.
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace plat
