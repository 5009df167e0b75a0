#pragma once

#include "core/assets/ILoadable.h"
#include "platform/routine/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace plat {
class Engine;
class GameObject;
} // namespace plat

namespace game {

class EasyProgressBar;

// The full-screen progress bar: the bar eases up towards targetProgress and never moves back on
// its own; it can host any ILoadable and hold its completion until the bar has caught up.
class LoadingScreen : public plat::Component {
public:
    static constexpr float kFillSpeed = 2.5f; // bar units per second

    // A full-screen cover on the canvas with a bar near the bottom; hidden until shown.
    static LoadingScreen& build(plat::Engine& e, plat::GameObject& canvas);

    plat::Handle<EasyProgressBar> easyProgressBar;
    float targetProgress = 0.0f;

    EasyProgressBar* progressBar() const { return easyProgressBar.get(); }
    float fill() const; // the bar's displayed value

    void onFrame() override;

    void Show();
    void Hide();
    // Up again with its bar where it was, over a screen being set up beneath it, until Hide.
    void Cover();
    void SetLoadingProgress(float progress) { targetProgress = progress; }
    void OnProgressChanged(float progress) { targetProgress = progress; }
    // Satisfied from the first frame on which the bar has passed the target then in force.
    plat::Condition WaitUntilProgressFinishes();
    plat::Task<void> Load(std::shared_ptr<ILoadable> loadable, bool shouldCloseAfterCompleting);

private:
    void setFill(float value);
};

} // namespace game
