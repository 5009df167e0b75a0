/*
 * Routes each line to one of two clouds: the voiced one if the line has a recording and that cloud
 * exists, otherwise the typed one. Both ways of showing go through prepare, which wakes the holder
 * and leaves at most one cloud active; later touches and closes go to that cloud. A count of shows
 * separates the end of an old line from the end of the newest, so an old one cannot hide the
 * holder under its successor.
 */
#include "ui/narrative/NarrativeCloud.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "ui/narrative/NarrativeCloudLayout.h"

namespace game {

void NarrativeCloud::onCreated() {
    ensureLayout();
}

void NarrativeCloud::onStarted() {
    // The voiced cloud stands before the location's items, as the typed one does.
    if (NarrativeCloud_Scrollable* voiced = _narrativeCloudScrollable.get()) {
        glm::vec3 p = voiced->transform().position();
        p.z = NarrativeCloudTouchToType::CLOUD_DEPTH;
        voiced->transform().setPosition(p);
    }
    // Hidden until a show.
    if (shows_ == 0) {
        // A show made before this call has already raised the count, and hiding here would take
        // its line off the screen.
        gameObject().setActive(false);
    }
}

void NarrativeCloud::ensureLayout() {
    // The typed cloud alone decides: a holder wired with just a voiced one is still built.
    if (!_narrativeCloudTouchToType) {
        NarrativeCloudLayout::build(*this);
    }
}

INarrativeCloud* NarrativeCloud::currentNarrative() const {
    return dynamic_cast<INarrativeCloud*>(currentNarrative_.get());
}

void NarrativeCloud::liftAboveTheScene() {
    // The offset is added to the present order, so a second pass would add it twice. Renderers
    // added after the first show are not lifted.
    if (lifted_) {
        return;
    }
    lifted_ = true;
    // Above every item, those brought to the front while they move included; the cloud's own
    // pieces keep their order among themselves.
    for (plat::Renderer* r : gameObject().getComponentsInChildren<plat::Renderer>(true)) {
        r->setSortingLayerName(SPEECH_LAYER);
        r->setSortingOrder(SPEECH_ORDER + r->sortingOrder());
    }
}

// Both clouds are switched off before one is chosen, so the cloud of the previous line cannot stay
// visible beside the new one. Returns null if the chosen cloud is missing.
INarrativeCloud* NarrativeCloud::prepare(const Narrative& narrative) {
    gameObject().setActive(true);
    ensureLayout();
    liftAboveTheScene();
    NarrativeCloudTouchToType* typed = _narrativeCloudTouchToType.get();
    NarrativeCloud_Scrollable* voiced = _narrativeCloudScrollable.get();
    if (typed) {
        typed->gameObject().setActive(false);
    }
    if (voiced) {
        voiced->gameObject().setActive(false);
    }
    if (narrative.VoiceOver && voiced) {
        if (typed) {
            voiced->SetUpClouds(*typed);
        }
        currentNarrative_ = voiced;
        voiced->gameObject().setActive(true);
        return voiced;
    }
    currentNarrative_ = typed;
    if (typed) {
        typed->gameObject().setActive(true);
    }
    return typed;
}

void NarrativeCloud::Show(const Narrative& narrative, NarrativeClosedDelegate closedCallback) {
    const unsigned shown = ++shows_;
    INarrativeCloud* cloud = prepare(narrative);
    // The line may end after the holder is gone, so the chain keeps a handle and tests it instead
    // of using this.
    plat::Handle<NarrativeCloud> self(this);
    NarrativeClosedDelegate chain = [self, shown, closedCallback] {
        if (closedCallback) {
            closedCallback();
        }
        // A callback that showed the next line on this holder keeps the holder up.
        if (NarrativeCloud* holder = self.get(); holder && holder->shows_ == shown) {
            holder->gameObject().setActive(false);
        }
    };
    if (auto* voiced = dynamic_cast<NarrativeCloud_Scrollable*>(cloud)) {
        voiced->Show(narrative, std::move(chain));
    } else if (auto* typed = dynamic_cast<NarrativeCloudTouchToType*>(cloud)) {
        typed->Show(narrative, std::move(chain));
    }
}

plat::Routine NarrativeCloud::ShowWaitForClose(Narrative narrative) {
    const unsigned shown = ++shows_;
    INarrativeCloud* cloud = prepare(narrative);
    plat::Handle<NarrativeCloud> self(this);
    if (auto* voiced = dynamic_cast<NarrativeCloud_Scrollable*>(cloud)) {
        co_await voiced->ShowWaitForClose(std::move(narrative));
    } else if (auto* typed = dynamic_cast<NarrativeCloudTouchToType*>(cloud)) {
        co_await typed->ShowWaitForClose(std::move(narrative));
    }
    // The holder may have gone or begun another line during the wait, so both are checked again.
    if (NarrativeCloud* holder = self.get(); holder && holder->shows_ == shown) {
        holder->gameObject().setActive(false);
    }
}

void NarrativeCloud::OverallColliderClicked() {
    if (INarrativeCloud* cloud = currentNarrative()) {
        cloud->OverallColliderClicked();
    }
}

void NarrativeCloud::CloseNarrative() {
    if (INarrativeCloud* cloud = currentNarrative()) {
        cloud->CloseNarrative();
    }
    gameObject().setActive(false);
}

bool NarrativeCloud::isOpened() const {
    // A hidden holder counts as closed even if its cloud still has a line.
    if (!gameObject().activeSelf()) {
        return false;
    }
    if (auto* typed = dynamic_cast<NarrativeCloudTouchToType*>(currentNarrative_.get())) {
        return typed->isLineOpen();
    }
    if (auto* voiced = dynamic_cast<NarrativeCloud_Scrollable*>(currentNarrative_.get())) {
        return voiced->current().has_value();
    }
    return false;
}

// Casts to the concrete clouds because finishLine is not part of the shared interface.
void NarrativeCloud::closeCurrent() {
    if (auto* typed = dynamic_cast<NarrativeCloudTouchToType*>(currentNarrative_.get())) {
        typed->finishLine();
    } else if (auto* voiced = dynamic_cast<NarrativeCloud_Scrollable*>(currentNarrative_.get())) {
        voiced->OverallColliderClicked();
    }
}

} // namespace game
