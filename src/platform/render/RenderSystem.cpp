/*
 * Keeps the game area, cameras and canvases in step with the output size, and draws each frame
 * from sorted lists of renderers. The Clock phase sizes the cameras before the Render phase, which
 * either draws through render or only lays out through layOut. Drawing goes through a
 * RenderPassContext per camera and then one for screen space, all fed by the same texture caches.
 * prepare runs the same draw methods with contexts that only make textures, so those are ready
 * before a screen appears.
 */
#include "platform/render/RenderSystem.h"

#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderPassContext.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace plat {

namespace {
struct SortKey {
    int layer;
    int order;
    float z;
    InstanceId id;
    Renderer* renderer;
};

// The instance id settles ties, so renderers with equal layer, order and z keep the same order
// from frame to frame instead of flickering.
bool drawsBefore(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) {
        return a.layer < b.layer;
    }
    if (a.order != b.order) {
        return a.order < b.order;
    }
    if (a.z != b.z) {
        return a.z > b.z; // farther first
    }
    return a.id < b.id;
}

// Screen-space renderers pass useZ false and get z 0, so their depth never affects the order.
SortKey keyOf(Renderer* r, bool useZ) {
    return {SortingLayers::indexOf(r->sortingLayerName()), r->sortingOrder(),
            useZ ? r->transform().position().z : 0.0f, r->instanceId(), r};
}

} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), pictures_(std::make_unique<PictureCache>(*backend_)),
      painted_(std::make_unique<PaintedTextures>(*backend_)) {
    // Gives gameArea_ a value at once, so the point conversions work before the first frame.
    refreshLayout();
}

RenderSystem::~RenderSystem() {
    pictures_.reset(); // their textures go before the backend
    painted_.reset();
    for (const auto& [path, id] : textures_) {
        backend_->destroyTexture(id);
    }
}

void RenderSystem::runPhase(FramePhase phase, Engine& engine) {
    if (phase == FramePhase::Clock) {
        // Before input and game code convert points through the cameras this frame.
        refreshLayout();
        syncCameras(engine);
    } else if (phase == FramePhase::Render) {
        // The key is handled even when frames are not drawn, and before drawing, so the switch
        // shows in the same frame.
        if (auto* input = engine.findSystem<PointerInput>();
            input && input->keyboard().wasPressed(DEBUG_VIEW_KEY)) {
            debugView_ = !debugView_;
        }
        if (drawsFrames_) {
            render(engine);
        } else {
            layOut(engine);
        }
    }
}

const RenderSystem::SceneLists& RenderSystem::lists(Engine& engine) {
    // The lists are rebuilt only for another engine or a changed structure version. Whether an
    // object is active or enabled is not settled here, so each user of the lists checks it. The
    // returned reference is to the shared member, whose contents change on the next rebuild.
    if (lists_.engine != &engine || lists_.version != engine.structureVersion()) {
        lists_.engine = &engine;
        lists_.version = engine.structureVersion();
        lists_.cameras = engine.findObjectsOfType<Camera>();
        lists_.canvases = engine.findObjectsOfType<Canvas>();
        lists_.renderers = engine.findObjectsOfType<Renderer>();
        lists_.masks = engine.findObjectsOfType<SpriteMask>();
    }
    return lists_;
}

void RenderSystem::syncCameras(Engine& engine) {
    for (Camera* c : lists(engine).cameras) {
        c->setPixelSize({static_cast<float>(gameArea_.w), static_cast<float>(gameArea_.h)});
    }
}

void RenderSystem::layOut(Engine& engine) {
    refreshLayout();
    // A drawn canvas takes the game area's size, and game code reads it between frames: a frame
    // that is not drawn still sizes every canvas that would have drawn.
    const glm::vec2 size{static_cast<float>(gameArea_.w), static_cast<float>(gameArea_.h)};
    for (Camera* camera : lists(engine).cameras) {
        camera->setPixelSize(size);
    }
    // An output with no area, such as a minimized window may have, leaves the canvases at their
    // last size.
    if (gameArea_.w > 0 && gameArea_.h > 0) {
        for (Canvas* canvas : lists(engine).canvases) {
            if (canvas->isActiveAndEnabled()) {
                canvas->setScreenSize(size);
            }
        }
    }
}

void RenderSystem::refreshLayout() {
    gameArea_ = Letterbox::fit(backend_->outputSize());
}

// With a game area at x 0, y 60 and height 1080, window point (100, 60) becomes (100, 1080), the
// top edge. gameToScreen is the exact inverse.
glm::vec2 RenderSystem::screenToGame(glm::vec2 w) const {
    return {w.x - static_cast<float>(gameArea_.x), static_cast<float>(gameArea_.y + gameArea_.h) - w.y};
}

glm::vec2 RenderSystem::gameToScreen(glm::vec2 g) const {
    return {g.x + static_cast<float>(gameArea_.x), static_cast<float>(gameArea_.y + gameArea_.h) - g.y};
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& file) {
    const bool ok = backend_->saveScreenshot(file);
    if (ok) {
        Log::info("RENDER", "screenshot written to {}", file.string());
    } else {
        Log::warn("RENDER", "screenshot {} not written", file.string());
    }
    return ok;
}

TextureId RenderSystem::imageTexture(const std::string& assetPath) {
    if (auto it = textures_.find(assetPath); it != textures_.end()) {
        return it->second;
    }
    // Remembers failures as well, so a sprite without a file does not go to the disk on every
    // draw. A file that appears later is not picked up while this system lives.
    if (missing_.count(assetPath)) {
        return 0;
    }
    // No log when missing: most sprites have no file and draw their placeholder.
    auto img = ImageFile::loadAsset(assetsDir_, assetPath);
    TextureId id = img ? backend_->createTexture(img->width, img->height, img->rgba) : 0;
    if (!id) {
        missing_.insert(assetPath);
        return 0;
    }
    textures_.emplace(assetPath, id);
    return id;
}

RenderPassContext::Sources RenderSystem::sources(bool onlyMakeTextures) {
    // The callbacks hold this, so the sources must not outlive the system. The debug flag is
    // copied as it stands when the context is made.
    return {[this](const std::string& p) { return imageTexture(p); },
            [this, onlyMakeTextures](std::string_view name, glm::vec2 box) {
                return pictures_->texture(name, box, onlyMakeTextures);
            },
            painted_.get(), debugView_, onlyMakeTextures};
}

// Takes its corners straight in output pixels and needs no context, so it can run between passes,
// when no pass's clip is set.
void RenderSystem::fillArea(Color c) {
    const float x0 = static_cast<float>(gameArea_.x);
    const float y0 = static_cast<float>(gameArea_.y);
    const float x1 = x0 + static_cast<float>(gameArea_.w);
    const float y1 = y0 + static_cast<float>(gameArea_.h);
    const Vertex v[4] = {{{x0, y0}, c}, {{x1, y0}, c}, {{x1, y1}, c}, {{x0, y1}, c}};
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    backend_->drawTriangles(v, quad);
}

void RenderSystem::render(Engine& engine) {
    // Must come before any renderer draws, since imageTexture and the picture cache resolve paths
    // against this folder.
    assetsDir_ = engine.config().assetsDir;
    pictures_->setAssetsDir(assetsDir_);
    layOut(engine);
    stats_ = {};
    drawnFrame_ = engine.time().frameCount();
    std::vector<Camera*> cameras;
    for (Camera* c : lists(engine).cameras) {
        if (c->isActiveAndEnabled()) {
            cameras.push_back(c);
        }
    }
    // Lower depth draws first and is covered by higher depth; equal depths fall back to creation
    // order by id.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        return a->depth() != b->depth() ? a->depth() < b->depth() : a->instanceId() < b->instanceId();
    });

    std::vector<Renderer*> world;
    std::vector<SortKey> screen;
    for (Renderer* r : lists(engine).renderers) {
        if (!r->isActiveAndEnabled()) {
            continue;
        }
        if (r->screenSpace()) {
            // A hosted renderer is drawn by its canvas; adding it here too would draw it twice.
            if (!r->hostedByCanvas()) {
                screen.push_back(keyOf(r, false));
            }
        } else {
            world.push_back(r);
        }
    }

    // Without bars the clear is the background: one full-screen fill instead of two.
    const Color background = cameras.empty() ? barColor_ : cameras.front()->backgroundColor();
    const glm::ivec2 out = backend_->outputSize();
    // An output of 1920 by 1200 holds a game area of 1920 by 1080, so bars are needed: the clear
    // takes the bar colour and the background is filled separately.
    const bool bars = gameArea_.w != out.x || gameArea_.h != out.y;
    backend_->beginFrame(bars ? barColor_ : background);
    if (gameArea_.w > 0 && gameArea_.h > 0) {
        if (bars) {
            fillArea(background);
        }
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            // The first camera's background is already there, from the clear or the fill above.
            // Later cameras cover what lies below them only if they ask to.
            if (i > 0 && cameras[i]->clearsBackground()) {
                fillArea(cameras[i]->backgroundColor());
            }
            drawWorld(engine, *cameras[i], world);
        }
        std::stable_sort(screen.begin(), screen.end(), drawsBefore);
        // Built after the world passes, so its clip is set last, and it ends with this block,
        // before endFrame.
        RenderPassContext ctx(*backend_, gameArea_, nullptr, sources());
        for (const SortKey& k : screen) {
            backend_->setDrawOwner(k.renderer->instanceId());
            k.renderer->draw(ctx);
            ++stats_.screenDraws;
        }
        backend_->setDrawOwner(0);
    }
    stats_.cameras = static_cast<int>(cameras.size());
    backend_->endFrame();
    // The caches are told only once the backend has finished the frame that used their textures.
    pictures_->endFrame();
    painted_->endFrame();
}

void RenderSystem::prepare(Engine& engine, GameObject& root) {
    assetsDir_ = engine.config().assetsDir;
    pictures_->setAssetsDir(assetsDir_);
    refreshLayout();
    syncCameras(engine);
    std::vector<Renderer*> renderers = root.getComponentsInChildren<Renderer>(true);
    // Tests enabled() rather than isActiveAndEnabled(), because objects under a root that is still
    // inactive must count as well.
    std::erase_if(renderers, [](Renderer* r) { return !r->enabled() || r->hostedByCanvas(); });
    RenderPassContext screen(*backend_, gameArea_, nullptr, sources(true));
    std::vector<Renderer*> world;
    for (Renderer* r : renderers) {
        if (r->screenSpace()) {
            r->draw(screen);
        } else {
            world.push_back(r);
        }
    }
    // World renderers run once per active camera, because the texture size they ask for can depend
    // on that camera's pixels per unit.
    for (Camera* c : engine.findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        RenderPassContext ctx(*backend_, gameArea_, c, sources(true));
        for (Renderer* r : world) {
            const int layer = r->gameObject().layer();
            // The range check comes first because shifting a 32-bit value by a negative amount or
            // by 32 or more is undefined. A mask of binary 101 lets layers 0 and 2 through.
            if (layer >= 0 && layer < 32 && ((c->cullingMask() >> layer) & 1u)) {
                r->draw(ctx);
            }
        }
    }
}

// Draws one camera's pass: filters by culling mask, sorts, then draws each renderer whole or once
// per mask piece. The z order is worked out again for each camera's own selection.
void RenderSystem::drawWorld(Engine& engine, const Camera& camera, const std::vector<Renderer*>& renderers) {
    std::vector<SortKey> keys;
    keys.reserve(renderers.size());
    for (Renderer* r : renderers) {
        const int layer = r->gameObject().layer();
        if (layer >= 0 && layer < 32 && ((camera.cullingMask() >> layer) & 1u)) {
            keys.push_back(keyOf(r, true));
        }
    }
    std::stable_sort(keys.begin(), keys.end(), drawsBefore);

    // Masks as screen rectangles of this camera, only when someone needs them.
    bool masksNeeded = std::any_of(keys.begin(), keys.end(), [](const SortKey& k) {
        return k.renderer->maskInteraction() != MaskInteraction::None;
    });
    std::vector<ScreenRect> inside;
    std::vector<ScreenRect> outside;
    if (masksNeeded) {
        std::vector<ScreenRect> rects;
        for (SpriteMask* m : lists(engine).masks) {
            if (!m->isActiveAndEnabled()) {
                continue;
            }
            const Bounds b = m->bounds();
            const glm::vec2 lo(camera.worldToScreenPoint(b.min()));
            const glm::vec2 hi(camera.worldToScreenPoint(b.max()));
            // The corners are sorted per axis, so the rectangle is well formed whichever way the
            // camera maps the box's minimum and maximum.
            rects.push_back({glm::min(lo, hi), glm::max(lo, hi)});
        }
        // Starts at (0, 0) because mask rectangles are in game-area screen pixels, the same space
        // pushClip expects.
        const ScreenRect area{{0, 0}, {static_cast<float>(gameArea_.w), static_cast<float>(gameArea_.h)}};
        inside = ScreenRect::unionOf(rects);
        outside = ScreenRect::outside(area, rects);
    }

    RenderPassContext ctx(*backend_, gameArea_, &camera, sources());
    for (const SortKey& k : keys) {
        backend_->setDrawOwner(k.renderer->instanceId());
        const MaskInteraction mi = k.renderer->maskInteraction();
        // With no masks, a renderer visible outside them has nothing to avoid and draws unclipped.
        // One visible inside them goes to the loop below, finds no pieces and is not drawn.
        if (mi == MaskInteraction::None || (mi == MaskInteraction::VisibleOutsideMask && inside.empty())) {
            k.renderer->draw(ctx);
        } else {
            // Each piece is a separate clipped draw, so a renderer's draw may run several times in
            // one pass and must give the same picture each time. Popping after each piece keeps
            // the next one from being cut by the last.
            for (const ScreenRect& piece : mi == MaskInteraction::VisibleInsideMask ? inside : outside) {
                ctx.pushClip(piece.min, piece.max);
                k.renderer->draw(ctx);
                ctx.popClip();
            }
        }
        // Counts the renderer once for this camera, however many pieces it was drawn in.
        ++stats_.worldDraws;
    }
    // Resets the owner so that later fills are not credited to the last renderer.
    backend_->setDrawOwner(0);
}

} // namespace plat
