#pragma once

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test {

// A canvas of 1920 x 1080 canvas pixels on a screen of the same size (scale 1), and a pointer
// driven through the event system once per frame, as the input system would.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        auto& go = e.createObject("Canvas");
        canvas = &go.addComponent<plat::Canvas>();
        canvas->setScreenSize({1920, 1080});
        ui = &plat::UiEventSystem::of(e);
        ui->setPointerSource([this] { return frameState(); });
    }

    // An image whose centre is at screen point centre (canvas origin at the screen centre).
    plat::Image& image(const std::string& name, glm::vec2 centre, glm::vec2 size,
                       plat::GameObject* parent = nullptr) {
        auto& go = e.createObject(name, parent ? parent : &canvas->gameObject());
        auto& r = go.addComponent<plat::RectTransform>();
        r.setSizeDelta(size);
        // Anchored at the parent's centre; place by screen point.
        const glm::vec2 parentCentre = parent ? glm::vec2(parent->transform().position()) : glm::vec2(0.0f);
        r.setAnchoredPosition(centre - glm::vec2(960, 540) - parentCentre);
        return go.addComponent<plat::Image>();
    }

    // Pointer moves, one frame each.
    void moveTo(glm::vec2 p) {
        next_.delta = p - next_.position;
        next_.position = p;
        h.step();
    }
    void press(glm::vec2 p) {
        next_.delta = p - next_.position;
        next_.position = p;
        next_.pressPosition = p;
        next_.held = true;
        next_.pressedThisFrame = true;
        h.step();
    }
    void release() {
        next_.held = false;
        next_.releasedThisFrame = true;
        next_.delta = {0, 0};
        h.step();
    }
    void tap(glm::vec2 p) {
        press(p);
        release();
    }

    Harness h;
    plat::Engine& e = h.engine();
    plat::Canvas* canvas = nullptr;
    plat::UiEventSystem* ui = nullptr;
    bool lastPressTaken = false;

private:
    plat::PointerState frameState() {
        plat::PointerState s = next_;
        next_.pressedThisFrame = false;
        next_.releasedThisFrame = false;
        next_.delta = {0, 0};
        return s;
    }
    plat::PointerState next_;
};

// Writes the interface hooks it gets into a journal.
class HookRecorder : public plat::Component {
public:
    HookRecorder(std::vector<std::string>* j, std::string name) : j_(j), name_(std::move(name)) {}
    void onPointerEnter(const plat::PointerEventData&) override { log("enter"); }
    void onPointerExit(const plat::PointerEventData&) override { log("exit"); }
    void onPointerPressed(const plat::PointerEventData&) override { log("press"); }
    void onPointerReleased(const plat::PointerEventData&) override { log("release"); }
    void onPointerClick(const plat::PointerEventData&) override { log("click"); }
    void onBeginDrag(const plat::PointerEventData& d) override {
        lastDelta = d.delta;
        log("begindrag");
    }
    void onDrag(const plat::PointerEventData& d) override {
        lastDelta = d.delta;
        log("drag");
    }
    void onEndDrag(const plat::PointerEventData& d) override {
        lastDelta = d.delta;
        log("enddrag");
    }
    glm::vec2 lastDelta{0.0f};

private:
    void log(const char* what) { j_->push_back(name_ + ":" + what); }
    std::vector<std::string>* j_;
    std::string name_;
};

} // namespace test
