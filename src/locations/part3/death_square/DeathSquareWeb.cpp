/*
 * Joins the web's rules to the scene: a press on a dot starts a thread, frames with the pointer
 * held move its end, and a release erases the drawing. WebThreads decides whether the stroke wins,
 * and DrawnSegments redraws its segments as line objects. Both the finished stroke and the skip go
 * through startWin, where _won is set and from then on blocks input, closing and a second win.
 */
#include "locations/part3/death_square/DeathSquareWeb.h"

#include "core/sound/SoundManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "interaction/items/ClickCatcher.h"
#include "locations/part3/death_square/WebDots.h"
#include "platform/input/PointerInput.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void DeathSquareWeb::onStarted() {
    _lines.prefab = _lineControllerPrefab;
    std::vector<WebThreads::Dot> dots;
    auto indexOf = [this](const WebDots* d) {
        auto it = std::find_if(_dots.begin(), _dots.end(), [&](const auto& h) { return h.get() == d; });
        return it == _dots.end() ? -1 : static_cast<int>(it - _dots.begin());
    };
    // An empty handle still adds a blank dot, so index i means the same dot in _dots and in the
    // rules. A pair that is not in _dots is left out.
    for (const auto& h : _dots) {
        WebThreads::Dot d;
        if (WebDots* w = h.get()) {
            d.position = glm::vec2(w->transform().position());
            if (plat::Collider2D* col = w->DotCollider.get()) {
                d.radius = col->bounds().extents.x;
            }
            for (const auto& p : w->PairDots) {
                if (const int i = indexOf(p.get()); i >= 0) {
                    d.pairs.push_back(i);
                }
            }
        }
        dots.push_back(std::move(d));
    }
    _web.emplace(std::move(dots));
    plat::Handle<DeathSquareWeb> self(this);
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        ClickCatcher* c = _dots[i] ? _dots[i]->Dot.get() : nullptr;
        if (c) {
            c->OnClicked.addListener([self, i] {
                if (self) {
                    self->AddNewLineFromDot(static_cast<int>(i));
                }
            });
        }
    }
}

void DeathSquareWeb::drawLines() {
    // The callers make sure _web is set before this runs. A thread whose dot object is gone hangs
    // from the web itself.
    _lines.sync(_web->segments(), [this](int dot) -> plat::GameObject* {
        WebDots* d = dot >= 0 && dot < static_cast<int>(_dots.size())
                         ? _dots[static_cast<std::size_t>(dot)].get()
                         : nullptr;
        return d ? &d->gameObject() : &gameObject();
    });
}

void DeathSquareWeb::AddNewLineFromDot(int dot) {
    if (_won || !_web) {
        return;
    }
    const bool wins = _web->AddNewLineFromDot(dot);
    drawLines();
    if (wins) {
        startWin(WIN_DELAY);
    }
}

void DeathSquareWeb::onFrame() {
    auto* input = engine().findSystem<plat::PointerInput>();
    if (_won || !_web || !input) {
        return;
    }
    if (input->state().releasedThisFrame) {
        Reset();
    }
    if (_web->currentDot() < 0 || !input->state().held) {
        return;
    }
    const bool wins = _web->Drag(glm::vec2(pointerWorldPoint(engine(), plat::Camera::main())));
    drawLines();
    if (wins) {
        startWin(WIN_DELAY);
    }
}

void DeathSquareWeb::startWin(float delay) {
    if (_won) {
        return;
    }
    // Set before the wait, so lifting the finger during the half second no longer reaches Reset,
    // and a skip in that time does not raise the event twice.
    _won = true;
    for (auto& h : _dots) {
        if (ClickCatcher* c = h ? h->Dot.get() : nullptr) {
            c->enableInteraction(false);
        }
    }
    if (delay > 0.0f) {
        startRoutine(Win(delay));
    } else {
        finishWin();
    }
}

plat::Routine DeathSquareWeb::Win(float delay) {
    co_await plat::WaitForSeconds{delay};
    finishWin();
}

void DeathSquareWeb::finishWin() {
    plat::Log::line("WIN!!!");
    gameObject().setActive(false);
    SoundManager::PlaySound(_winSound, 1.0f);
    OnMiniGameComplete.invoke();
}

void DeathSquareWeb::OnSkipButtonClicked() {
    startWin(0.0f);
}

void DeathSquareWeb::Reset() {
    _lines.clear();
    if (_web) {
        _web->Reset();
    }
}

void DeathSquareWeb::CloseMiniGame() {
    // Once the last thread is drawn the web closes itself; a close in its half second would
    // stop that and lose the win.
    if (_won) {
        return;
    }
    // Erased before hiding, so an unfinished drawing is not there when the web is shown again.
    Reset();
    gameObject().setActive(false);
}

} // namespace game
