/*
 * Runs the scene: it holds the objects, takes components through their lifecycle hooks and
 * advances a frame in step(). Components pass through activate(), either at once or when the
 * outermost Batch closes, and from there into the lists for onStarted and onFrame. Destruction
 * that may not run at once is queued for processDestroys(), which step() calls near the end of the
 * frame. Hooks can change the scene while it is being walked, so much of the code works on copied
 * lists and tests the flags again before a call.
 */
#include "platform/scene/Engine.h"

#include "platform/log/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/TaskQueue.h"
#include "platform/scene/CloneContext.h"
#include "platform/scene/PoolAllocator.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <span>
#include <stdexcept>

namespace plat {

namespace {
Engine* g_current = nullptr;

// Order -5 runs before 0; two components that both have 0 go by the smaller instance id.
bool runsBefore(const Component* a, const Component* b) {
    const int oa = a->executionOrder();
    const int ob = b->executionOrder();
    return oa != ob ? oa < ob : a->instanceId() < b->instanceId();
}

// Runs fn on each component the object has now, each kept alive meanwhile: hooks may add or
// remove components. A lone component (the usual case) needs no copy of the list.
template <class F>
void forEachComponent(const GameObject::ComponentList& list, F&& fn) {
    if (list.size() == 1) {
        const std::shared_ptr<Component> c = list.front();
        fn(*c);
        return;
    }
    for (const auto& c : GameObject::ComponentList(list)) {
        fn(*c);
    }
}
} // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (g_current) {
        throw std::logic_error("only one engine may run at a time");
    }
    g_current = this;
    // A randomSeed of 0 selects a seed from the clock, so 0 cannot be asked for as a fixed seed.
    const std::uint64_t seed =
        config_.randomSeed
            ? config_.randomSeed
            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random_.setSeed(seed);
    routines_ = std::make_unique<RoutineScheduler>(*this);
    tasks_ = std::make_unique<TaskQueue>(*this);
    tweens_ = std::make_unique<TweenManager>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // From here on, componentAttached() no longer activates what a hook adds outside a batch.
    shuttingDown_ = true;
    // Every object goes with its hooks while the services still exist.
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (GameObject* r : roots_.items()) {
        if (r) {
            collectSubtree(*r, all);
        }
    }
    // All are flagged before the first hook runs, so a hook that calls destroy() on one of them
    // returns early.
    for (GameObject* g : all) {
        g->destroyRequested_ = true;
        ++structureVersion_;
    }
    frameList_.close(); // nothing walks it again
    destroyHooks(all);
    // Released only after destroyHooks(), which still calls stopAll() on the scheduler.
    routines_.reset();
    tasks_.reset();
    tweens_.reset();
    // Systems go newest first: later ones may use earlier ones.
    while (!systems_.empty()) {
        systems_.pop_back();
    }
    // Children before their parents, each detached first, so no destructor sees a freed relative.
    roots_.clear();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject& g = **it;
        g.transform_.children_.clear();
        g.transform_.parent_ = nullptr;
        // The slot is emptied in place and not erased, so the objectSlot_ of the objects still to
        // come stays right.
        if (g.objectSlot_ >= 0) {
            std::shared_ptr<GameObject> last = std::move(objects_[static_cast<std::size_t>(g.objectSlot_)]);
        }
    }
    objects_.clear();
    scenes_.reset();
    g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) {
        throw std::logic_error("no engine is running");
    }
    return *g_current;
}

Engine* Engine::currentOrNull() {
    return g_current;
}

// ---- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto go = std::allocate_shared<GameObject>(PoolAllocator<GameObject>(*pool_), *this, std::move(name));
    GameObject& ref = *go;
    ref.scene_ = &scenes_->activeScene();
    ref.objectSlot_ = static_cast<std::int32_t>(objects_.size());
    objects_.push_back(std::move(go));
    if (parent) {
        ref.scene_ = parent->scene_;
        ref.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&ref.transform_);
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        ref.transform_.markDirty();
    } else {
        rootAttached(ref);
    }
    return ref;
}

void Engine::rootAttached(GameObject& go) {
    ++structureVersion_;
    roots_.add(go);
}

void Engine::rootDetached(GameObject& go) {
    ++structureVersion_;
    roots_.remove(go);
}

// Tells the whole subtree, as a move changes the ancestors of every object in it. Components whose
// onCreated has not run are passed over.
void Engine::parentChanged(GameObject& go) {
    ++structureVersion_;
    std::vector<GameObject*> subtree;
    collectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        forEachComponent(g->components_, [](Component& c) {
            if (c.created_ && !c.destroyRequested_) {
                c.onParentChanged();
            }
        });
    }
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (GameObject* r : roots_.items()) {
        if (r && !r->destroyRequested_) {
            out.push_back(r);
        }
    }
    return out;
}

// Searches root by root and skips inactive objects; with duplicate names the first match wins.
GameObject* Engine::findObject(std::string_view name) const {
    for (GameObject* r : roots_.items()) {
        if (!r) {
            continue;
        }
        if (r->activeInHierarchy_ && r->name_ == name) {
            return r;
        }
        for (Transform* t : r->transform_.descendants()) {
            if (t->gameObject().activeInHierarchy_ && t->gameObject().name_ == name) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

void Engine::keepAcrossScenes(GameObject& root) {
    if (root.transform_.parent_) {
        Log::warn("SCENE", "only root objects are kept across scenes ('{}' has a parent)", root.name_);
        return;
    }
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    // destroyScene() picks roots by their scene pointer, so this is what lets the tree outlast the
    // scene it came from.
    for (GameObject* g : subtree) {
        g->scene_ = &scenes_->persistentScene();
    }
}

// Lists a parent before its children. Destruction relies on this order and walks the list
// backwards to free children first.
void Engine::collectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform_.children_) {
        collectSubtree(c->gameObject(), out);
    }
}

// ---- lifecycle

Engine::Batch::Batch(Engine& e) : engine_(e), exceptions_(std::uncaught_exceptions()) {
    ++engine_.batchDepth_;
}

Engine::Batch::~Batch() {
    // Batches nest: closing an inner one at depth 2 only lowers the depth to 1, and its components
    // wait for the outer one.
    if (--engine_.batchDepth_ != 0) {
        return;
    }
    // Compared with the count at construction, so a batch opened while another exception is
    // already unwinding (1 then, 1 now) still counts as successful.
    if (std::uncaught_exceptions() > exceptions_) {
        // A builder threw: its half-built tree is for the catcher to destroy, never to start.
        engine_.batchWaiting_.clear();
        return;
    }
    engine_.flushBatch();
}

void Engine::flushBatch() {
    // Taken out first, because the hooks run below may open a batch of their own and fill
    // batchWaiting_ again.
    auto waiting = std::move(batchWaiting_);
    batchWaiting_.clear();
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const auto& a, const auto& b) { return runsBefore(a.get(), b.get()); });
    for (auto& c : waiting) {
        // A hook of an earlier component in this loop may have destroyed or deactivated this one.
        if (!c->destroyRequested_ && c->owner_->activeInHierarchy_) {
            activate(*c);
        }
    }
}

void Engine::componentAttached(Component& c) {
    ++structureVersion_;
    // Queued whether or not the owner is active; flushBatch() tests that when the batch closes.
    if (batchDepth_ > 0) {
        batchWaiting_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
        return;
    }
    if (c.owner_->activeInHierarchy_ && !shuttingDown_) {
        activate(c);
    }
}

// Takes a component as far as its flags allow. created_ and enabledCalled_ keep a repeated call
// from running a hook twice, which matters when a batch lists the same component more than once. A
// disabled component on an active object gets onCreated but not onEnabled.
void Engine::activate(Component& c) {
    ++structureVersion_;
    if (c.destroyRequested_) {
        return;
    }
    if (!c.created_) {
        c.created_ = true;
        c.onCreated();
    }
    // Tested after onCreated, which may have disabled or destroyed the component or deactivated
    // its object.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyRequested_ && c.owner_->activeInHierarchy_) {
        // Set before the hook, so that setEnabled(false) called inside onEnabled gets through
        // deactivate() to onDisabled.
        c.enabledCalled_ = true;
        frameList_.add(c);
        // A component disabled and enabled again before its start is still listed and must not be
        // added twice.
        if (!c.started_ && !pendingStart_.contains(c)) {
            pendingStart_.add(c);
        }
        c.onEnabled();
    }
}

// Pairs onDisabled with an earlier onEnabled, so a component that was not enabled gets no call.
// The entry in pendingStart_ stays; runStarts() passes over components that are inactive by then.
void Engine::deactivate(Component& c) {
    ++structureVersion_;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        frameList_.remove(c);
        c.onDisabled();
    }
}

void Engine::componentEnabledChanged(Component& c) {
    if (!c.owner_->activeInHierarchy_ || c.destroyRequested_) {
        return;
    }
    if (batchDepth_ > 0 && !c.created_) {
        return; // the batch activates it
    }
    if (c.enabled_) {
        activate(c);
    } else {
        deactivate(c);
    }
}

// Expects activeInHierarchy_ to be up to date for the whole subtree, as it decides which objects
// take part: a child that is itself switched off stays out, along with what lies below it.
void Engine::hierarchyActivated(GameObject& go) {
    ++structureVersion_;
    std::vector<GameObject*> subtree;
    collectSubtree(go, subtree);
    std::vector<Component*> comps;
    for (GameObject* g : subtree) {
        if (!g->activeInHierarchy_ || g->destroyRequested_) {
            continue;
        }
        for (auto& c : g->components_) {
            comps.push_back(c.get());
        }
    }
    if (batchDepth_ > 0) {
        for (Component* c : comps) {
            batchWaiting_.push_back(std::static_pointer_cast<Component>(c->shared_from_this()));
        }
        return; // activated when the batch closes
    }
    std::stable_sort(comps.begin(), comps.end(), runsBefore);
    for (Component* c : comps) {
        // Hooks of components activated earlier in this loop may have switched the object off
        // again.
        if (c->owner_->activeInHierarchy_) {
            activate(*c);
        }
    }
}

void Engine::hierarchyDeactivated(GameObject& go) {
    ++structureVersion_;
    std::vector<GameObject*> subtree;
    collectSubtree(go, subtree);
    for (GameObject* g : subtree) {
        forEachComponent(g->components_, [this](Component& c) {
            // Deactivating the object stops routines, including those of disabled components.
            // Disabling a single component goes through componentEnabledChanged(), which does not
            // stop them.
            routines_->stopAll(c);
            deactivate(c);
        });
    }
}

// pendingStart_ hands out raw pointers, so a component has to leave these lists before it is
// freed.
void Engine::forgetComponent(Component& c) {
    ++structureVersion_;
    frameList_.forget(c);
    pendingStart_.remove(c);
}

// ---- destruction

void Engine::destroy(GameObject& go) {
    if (go.destroyRequested_) {
        return;
    }
    // Set at once, so that rootObjects() leaves the object out even while its hooks still wait in
    // the queue.
    go.destroyRequested_ = true;
    ++structureVersion_;
    if (!destroysRunNow() || !destroyObjects_.empty() || !destroyComponents_.empty()) {
        destroyObjects_.emplace_back(&go);
        if (destroysRunNow()) {
            processDestroys(); // after what waited before it
        }
        return;
    }
    destroyNow(go);
    processDestroys(); // what its hooks destroyed
}

void Engine::destroy(Component& c) {
    if (c.destroyRequested_) {
        return;
    }
    // Unlike an object, the component is not flagged yet and stays in use until processDestroys()
    // reaches it. A second request is therefore queued too, and dropped there by the flag.
    destroyComponents_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
    if (destroysRunNow()) {
        processDestroys();
    }
}

// Works in separate passes over the subtree, so the first onDestroyed comes after the last
// onDisabled, and the systems hear of an object only once all component hooks have run. Callers
// flag the objects beforehand.
void Engine::destroyHooks(std::span<GameObject* const> subtree) {
    for (GameObject* g : subtree) {
        forEachComponent(g->components_, [this](Component& c) {
            routines_->stopAll(c);
            deactivate(c);
        });
    }
    for (GameObject* g : subtree) {
        forEachComponent(g->components_, [this, g](Component& c) {
            c.destroyRequested_ = true;
            ++structureVersion_;
            g->forgetLookups();
            // Pairs onDestroyed with onCreated: a component whose object was never active gets
            // neither.
            if (c.created_ && !c.destroyed_) {
                c.destroyed_ = true;
                c.onDestroyed();
            }
        });
    }
    for (GameObject* g : subtree) {
        for (const auto& [type, sys] : systems_) {
            sys->onObjectDestroyed(*g);
        }
    }
}

void Engine::destroyNow(GameObject& go) {
    // What the hooks destroy waits until this subtree is gone: destroyed at once, an ancestor
    // would free the objects this walk still holds.
    ++destroyDepth_;
    // A guard object, so the depth goes down again even when a hook throws.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{destroyDepth_};
    // A leaf (the usual case) needs no list of its subtree.
    GameObject* self[] = {&go};
    std::vector<GameObject*> more;
    // The span only points into self or more, so neither may change while it is in use.
    std::span<GameObject* const> subtree(self);
    if (!go.transform_.children_.empty()) {
        collectSubtree(go, more);
        subtree = more;
    }
    for (GameObject* g : subtree) {
        g->destroyRequested_ = true;
        ++structureVersion_;
    }
    // The hooks run while the subtree is still linked, so they can reach parents and children;
    // unlinking follows.
    destroyHooks(subtree);
    if (go.transform_.parent_) {
        go.transform_.parent_->detachChild(&go.transform_);
        go.transform_.parent_ = nullptr;
    } else {
        rootDetached(go);
    }
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            forgetComponent(*c);
        }
    }
    // The subtree's root goes last, once nothing here reads it any more.
    std::shared_ptr<GameObject> last;
    // Each assignment releases the engine's reference to the object before it. For A, B, C, with A
    // as the root, C is let go when B is taken, B when A is taken, and A on leaving the function.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        last = forgetObject(**it);
    }
}

// Removes in constant time by moving the last object into the gap: with slots 0 to 4, removing
// slot 1 puts the object from slot 4 there. objects_ therefore keeps no order. A second call for
// the same object returns null.
std::shared_ptr<GameObject> Engine::forgetObject(GameObject& go) {
    if (go.objectSlot_ < 0) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(go.objectSlot_);
    go.objectSlot_ = -1;
    std::shared_ptr<GameObject> own = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_.back()->objectSlot_ = static_cast<std::int32_t>(slot);
        objects_[slot] = std::move(objects_.back());
    }
    objects_.pop_back();
    return own;
}

void Engine::processDestroys() {
    // Hooks may request more destruction, which the next round picks up. After 64 rounds the
    // remainder stays queued for a later call.
    for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            // Gone or flagged already when its object was destroyed in the meantime or when it was
            // queued twice.
            if (!c || c->destroyRequested_) {
                continue;
            }
            routines_->stopAll(*c);
            deactivate(*c);
            c->destroyRequested_ = true;
            ++structureVersion_;
            c->owner_->forgetLookups();
            if (c->created_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->onDestroyed();
            }
            forgetComponent(*c);
            auto& list = c->owner_->components_;
            // The local c keeps the component alive after the list has dropped it.
            list.erase(std::remove(list.begin(), list.end(), c), list.end());
            // Repeated because onDestroyed may have looked components up while this one was still
            // listed.
            c->owner_->forgetLookups();
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs) {
            if (GameObject* g = h.get()) {
                destroyNow(*g);
            }
        }
    }
}

void Engine::destroyScene(Scene& scene) {
    // Roots already marked for destruction are missing from this list, as their own request deals
    // with them.
    for (GameObject* r : rootObjects()) {
        if (r->scene_ == &scene) {
            destroyNow(*r);
        }
    }
    if (destroysRunNow()) {
        processDestroys(); // what their hooks destroyed
    }
}

// ---- cloning

GameObject& Engine::clone(const GameObject& original, GameObject* parent) {
    GameObject* result = nullptr;
    {
        // The batch holds back the hooks until after resolve(), so onCreated already finds handles
        // pointing into the clone. ctx is declared after it and ends first, so the hooks do not
        // run with this context active.
        Batch batch(*this);
        CloneContext ctx;
        auto copy = [&](auto&& self, const GameObject& src, GameObject* newParent) -> GameObject& {
            GameObject& dst = createObject(src.name_, newParent);
            dst.tag_ = src.tag_;
            dst.layer_ = src.layer_;
            dst.activeSelf_ = src.activeSelf_;
            // Worked out from the new parent, not copied: an original active in its own tree gives
            // an inactive clone below an inactive parent.
            dst.activeInHierarchy_ = src.activeSelf_ && (!newParent || newParent->activeInHierarchy_);
            dst.transform_.localPosition_ = src.transform_.localPosition_;
            dst.transform_.localRotation_ = src.transform_.localRotation_;
            dst.transform_.localScale_ = src.transform_.localScale_;
            dst.transform_.markDirty();
            ctx.map(&src, &dst);
            for (const auto& c : src.components_) {
                if (c->destroyRequested_) {
                    continue;
                }
                if (!c->cloner_) {
                    Log::warn("SCENE", "a component of '{}' cannot be copied and is left out of the clone",
                              src.name_);
                    continue;
                }
                std::shared_ptr<Component> nc = c->cloner_(*c);
                // The copy constructor does not take cloner_ along; it is handed on so that the
                // clone can be cloned in turn.
                nc->cloner_ = c->cloner_;
                // Must come before attach(), as nc is empty once it has been moved from.
                ctx.map(c.get(), nc.get());
                dst.attach(std::move(nc));
            }
            for (Transform* child : src.transform_.children_) {
                self(self, child->gameObject(), &dst);
            }
            return dst;
        };
        result = &copy(copy, original, parent);
        ctx.resolve();
    }
    return *result;
}

// ---- the frame

void Engine::runSystems(FramePhase phase) {
    // Using an index and reading size() each time allows for systems being added while a phase
    // runs.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i].second->runPhase(phase, *this);
    }
}

void Engine::runStarts() {
    std::vector<Component*> pending = pendingStart_.take();
    std::stable_sort(pending.begin(), pending.end(), runsBefore);
    for (Component* c : pending) {
        // A component that is inactive now is passed over; activate() queues it again when it
        // comes back, since started_ is still false.
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->onStarted();
        }
    }
}

// The order matters: onStarted comes ahead of the first onFrame, and routines, tasks and tweens
// then work on what onFrame left behind.
void Engine::step(float dt) {
    inFrame_ = true;
    time_.advance(dt);
    runSystems(FramePhase::Clock);
    runSystems(FramePhase::Physics);
    runSystems(FramePhase::Input);
    runStarts();
    frameList_.runFrames();
    routines_->update();
    tasks_->update();
    tweens_->update();
    runSystems(FramePhase::Tweens);
    processDestroys();
    scenes_->endOfFrame();
    // Clears what the end of the frame in the scene manager may have queued, before the render
    // phase.
    processDestroys();
    runSystems(FramePhase::EndFrame);
    runSystems(FramePhase::Render);
    inFrame_ = false;
}

// Collects shared references before the first call, so fn may destroy components; the flag is
// tested again for each. Disabled components and those on inactive objects are included if they
// were created.
void Engine::forEachLiveComponent(const std::function<void(Component&)>& fn) {
    std::vector<GameObject*> all;
    for (GameObject* r : rootObjects()) {
        collectSubtree(*r, all);
    }
    std::vector<std::shared_ptr<Component>> comps;
    for (GameObject* g : all) {
        comps.insert(comps.end(), g->components_.begin(), g->components_.end());
    }
    for (auto& c : comps) {
        if (c->created_ && !c->destroyRequested_) {
            fn(*c);
        }
    }
}

void Engine::pause(bool paused) {
    forEachLiveComponent([paused](Component& c) { c.onAppPaused(paused); });
}

// Returns normally after recording the request: the hooks run with exitCode_ already set, and
// quitRequested_ follows once they are done.
void Engine::quit(int exitCode) {
    exitCode_ = exitCode;
    forEachLiveComponent([](Component& c) { c.onAppQuit(); });
    quitRequested_ = true;
}

} // namespace plat
