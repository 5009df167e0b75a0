#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <array>
#include <vector>

namespace plat {
class GameObject;
class SkeletonAnimation;
class TextMesh;
} // namespace plat

namespace game {

class ClickCatcher;
class ItemSafeBase;
class MiniGameUI;
class WiresGame;

// The laboratory's goal: the sparking box on the table. Its wires connected, it opens to a
// three-digit safe; the open safe lifts the crystal, a swipe raises it and a tap on it ends the
// visit. Each puzzle's overlay skips it.
class ItemLast_PreqLaboratory : public ItemLastElementToFind {
public:
    static constexpr std::array<int, 3> WIRES_ANSWER{2, 0, 1}; // the target of wire i
    static constexpr std::array<int, 3> SAFE_CODE{1, 8, 4};
    static constexpr int SAFE_MAX_DIGIT = 9;
    static constexpr const char* SPARKS = "idle";
    static constexpr float SKIP_STEP_SECONDS = 0.3f;

    plat::Handle<ClickCatcher> boxOnTable;
    plat::Sprite boxOnTableWiresConnected;
    plat::Handle<plat::GameObject> wireGameBg;
    plat::Handle<plat::GameObject> safeGameBg;
    plat::Handle<WiresGame> wireGame;
    plat::Handle<ItemSafeBase> safe;
    plat::Handle<ClickCatcher> wireCloser;
    plat::Handle<ClickCatcher> safeCloser;
    plat::Handle<MiniGameUI> wireMiniUI;
    plat::Handle<MiniGameUI> safeMiniUI;
    plat::Handle<plat::SkeletonAnimation> sparkAnim;
    std::vector<plat::Handle<plat::GameObject>> lamps;
    plat::Handle<plat::GameObject> crystalContainer;
    float containerTopPos = 0.0f;
    plat::Handle<ClickCatcher> crystal;
    float crystalTopPos = 0.0f;
    plat::Handle<plat::GameObject> crystalSwiper;
    plat::Handle<plat::GameObject> crystalShine;
    plat::Handle<ClickCatcher> colorHintPoster;
    std::vector<plat::Handle<plat::TextMesh>> tableDigitTexts;
    plat::Handle<plat::GameObject> tableDigitsParent;
    bool isWireGameFinished = false;

    void Initialize(Location* loc) override;
    void activate() override;
    void boxOnTableClicked();
    void onWireGameFinished();
    void onSafeUnlocked();
    void onCrystalSwiped();
    void crystalClicked();
    void wireGameSkipped();
    void safeGameSkipped();

private:
    plat::Routine blinkAndOpenSafe();
    plat::Routine enterCode();
    plat::Routine liftCrystal();
    void lampsOn(bool on);

    bool safeOpened_ = false;
    bool codeEntering_ = false;
    bool ended_ = false;
};

} // namespace game
