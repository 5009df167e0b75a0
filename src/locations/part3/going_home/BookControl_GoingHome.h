#pragma once

#include "locations/part3/going_home/BookFlower.h"
#include "locations/part3/going_home/FlowerBookPages.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneEvent.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace game {

class ClickCatcher;
class Findable;
class MiniGameUI;

// The pressed-flower book over the location: the loose flowers fall under the open book and are
// dragged onto their pages; with all of them in, the book shrinks into the scene and the findable
// book fades in there. The skip lays every flower in. The end runs once, by the last flower or by
// the skip.
class BookControl_GoingHome : public plat::Component {
public:
    static constexpr float FALL_DELAY = 0.2f;
    static constexpr float FALL_TIME = 0.5f;
    static constexpr float WIN_WAIT = 0.3f;
    static constexpr float SKIP_MOVE_TIME = 0.7f;
    static constexpr float SKIP_WAIT = 0.9f;
    static constexpr float SHRINK_TIME = 1.0f;
    static constexpr float FADE_TIME = 0.4f;

    std::vector<BookFlower> _flowers;
    plat::Handle<ClickCatcher> _book;
    plat::Handle<Findable> FF_Book;
    plat::Handle<plat::GameObject> _miniGame;
    plat::Handle<plat::SpriteRenderer> _blackBg;
    plat::Handle<plat::SpriteRenderer> _miniGameBook;
    plat::Handle<MiniGameUI> _miniGameUI;
    glm::vec3 _targetScale{1.0f};
    glm::vec3 _targetPos{0.0f};
    plat::SceneEvent<> OnMiniGameComplete;

    const FlowerBookPages* pages() const { return _pages ? &*_pages : nullptr; }

    void onStarted() override;
    // Bound to the closed book's click and to the backdrop's.
    void OpenMiniGame();
    void CloseMiniGame();
    // Bound to the overlay's skip.
    void OnSkipButtonClicked();
    void RegisterFlowerPlacement(int flower);
    void Win();

private:
    plat::Routine FlowersFallDown();
    plat::Routine SimulateWin();
    plat::Routine SkipAnim(std::function<void()> completion);
    void backdropTouches(bool on);

    std::optional<FlowerBookPages> _pages;
};

} // namespace game
