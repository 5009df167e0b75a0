/*
 * Covers the screen while something loads and lets a bar climb after the reported progress.
 * Reports only set targetProgress; onFrame moves the bar, and the condition from
 * WaitUntilProgressFinishes tells a loader when the bar has passed the target. Show resets both
 * values, so it has to come before the first report of a load.
 */
#include "core/assets/LoadingScreen.h"

#include "core/assets/EasyProgressBar.h"
#include "core/util/ExceptionMessage.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr int kSettleMs = 300;
constexpr plat::Color kScreenColor{0.08f, 0.09f, 0.12f, 1.0f};
constexpr plat::Color kBarBackColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr plat::Color kBarColor{0.95f, 0.78f, 0.25f, 1.0f};
constexpr glm::vec2 kBarSize{900.0f, 48.0f};
constexpr float kBarY = -380.0f;

void stretch(plat::RectTransform& rt) {
    rt.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.setSizeDelta({0.0f, 0.0f});
    rt.setAnchoredPosition({0.0f, 0.0f});
}

} // namespace

LoadingScreen& LoadingScreen::build(plat::Engine& e, plat::GameObject& canvas) {
    auto& screenGo = e.createObject("LoadingScreen", &canvas);
    auto& cover = screenGo.addComponent<plat::Image>();
    cover.setColor(kScreenColor);
    stretch(plat::RectTransform::of(screenGo));

    auto& backGo = e.createObject("ProgressBarBack", &screenGo);
    backGo.addComponent<plat::Image>().setColor(kBarBackColor);
    auto& backRt = plat::RectTransform::of(backGo);
    backRt.setSizeDelta(kBarSize);
    backRt.setAnchoredPosition({0.0f, kBarY});

    auto& barGo = e.createObject("ProgressBar", &backGo);
    auto& barImage = barGo.addComponent<plat::Image>();
    barImage.setColor(kBarColor);
    barImage.setFillMethod(plat::Image::FillMethod::Horizontal);
    stretch(plat::RectTransform::of(barGo));
    // Added after the Image, which EasyProgressBar looks up on its own object in onCreated.
    auto& bar = barGo.addComponent<EasyProgressBar>();
    bar.setFillAmount(0.0f);

    auto& screen = screenGo.addComponent<LoadingScreen>();
    screen.easyProgressBar = &bar;
    screenGo.setActive(false);
    return screen;
}

float LoadingScreen::fill() const {
    const EasyProgressBar* bar = progressBar();
    return bar ? bar->FillAmount() : 0.0f;
}

void LoadingScreen::setFill(float value) {
    if (EasyProgressBar* bar = progressBar()) {
        bar->setFillAmount(value);
    }
}

void LoadingScreen::onFrame() {
    EasyProgressBar* bar = progressBar();
    // The bar moves on while it equals the target, so it ends slightly above it, as the wait
    // condition requires. With frames of 0.02 s a step is 0.02 * 2.5 = 0.05, and going from 0 past
    // 1 takes about 0.4 s.
    if (!bar || bar->FillAmount() > targetProgress) {
        return;
    }
    bar->setFillAmount(bar->FillAmount() + engine().time().deltaTime() * kFillSpeed);
}

void LoadingScreen::Show() {
    gameObject().setActive(true);
    targetProgress = 0.0f;
    setFill(0.0f);
}

void LoadingScreen::Hide() {
    gameObject().setActive(false);
}

void LoadingScreen::Cover() {
    gameObject().setActive(true);
    // With the bar at 0.4 and a target of 1 the target drops to 0.4, so the bar does not climb on
    // towards 1.
    targetProgress = std::min(targetProgress, fill()); // the bar stays still
}

plat::Condition LoadingScreen::WaitUntilProgressFinishes() {
    // The condition may outlive the screen, so it holds a handle and looks the screen up at each
    // check.
    plat::Handle<LoadingScreen> self(this);
    return plat::Condition([self] {
        const LoadingScreen* s = self.get();
        // A screen (or bar) that is gone holds nothing back.
        return !s || !s->progressBar() || s->fill() > s->targetProgress;
    });
}

plat::Task<void> LoadingScreen::Load(std::shared_ptr<ILoadable> loadable, bool shouldCloseAfterCompleting) {
    // The screen can be destroyed during either wait below, so after each one it is reached
    // through this handle and not through this.
    plat::Handle<LoadingScreen> self(this);
    Show();
    plat::Task<void> settle = plat::delayMs(kSettleMs);
    co_await settle;
    std::exception_ptr failure;
    try {
        // Thrown inside the try so that a null loadable also hides the screen before the caller
        // gets the error.
        if (!loadable) {
            throw std::invalid_argument("nothing to load");
        }
        LoadingScreen* screen = self.get();
        plat::Condition barDone = screen ? screen->WaitUntilProgressFinishes() : plat::Condition::satisfied();
        plat::Task<void> load = loadable->Load(
            [self](float progress) {
                if (LoadingScreen* s = self.get()) {
                    s->OnProgressChanged(progress);
                }
            },
            barDone);
        co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A failed load must not leave the screen up for ever: hide it and tell the caller.
        plat::Log::line("LOAD__ load failed: " + exceptionMessage(failure), plat::Log::Level::Error);
        if (LoadingScreen* s = self.get()) {
            s->Hide();
        }
        std::rethrow_exception(failure);
    }
    if (LoadingScreen* s = self.get()) {
        // When it is not to close, the screen stays up after the load until someone calls Hide.
        s->gameObject().setActive(!shouldCloseAfterCompleting);
    }
}

} // namespace game
