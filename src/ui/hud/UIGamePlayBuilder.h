#pragma once

namespace plat {
class Camera;
class Engine;
class GameObject;
} // namespace plat

namespace game {

class UIGamePlay;

// Builds the gameplay bar as the main scene holds it: an interface canvas whose world units are
// the interface camera's (so the icons fly out past its right edge), the bottom panel with the
// back button, the scrolling row of icon slots and its scroll bar, the counters and buttons, the
// goal icon, the swinging hand and the papers. The hint controller is set by the scene.
class UIGamePlayBuilder {
public:
    static constexpr float kPanelHeight = 200.0f;
    static constexpr float kIconSize = 150.0f;
    static constexpr float kIconSpacing = 160.0f;
    static constexpr float kHandClipDuration = 0.8f; // "HandAnim"
    static constexpr float kStampTime = 0.5f;        // of the clip, when the hand hits
    static constexpr float kPapersDuration = 1.2f;

    // Below the screen canvas, so speech windows, dialogs and the loading screen cover the bar.
    static constexpr int kSortingOrder = -1;

    // The bar is a canvas of its own: its world units are the interface camera's, which the
    // last-item show's fly-out is measured in.
    static UIGamePlay& build(plat::Engine& engine, int slotCount, plat::Camera* uiCamera);
};

} // namespace game
