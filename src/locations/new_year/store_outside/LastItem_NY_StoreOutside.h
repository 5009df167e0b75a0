#pragma once

#include "interaction/goals/ItemLastElementToFind.h"
#include "locations/kit/ClipReactions.h"
#include "locations/new_year/store_outside/VendingMachineRules.h"
#include "platform/audio/AudioClip.h"
#include "platform/locale/LocalizedString.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace plat {
class AudioSource;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class TextMesh;
class Transform;
} // namespace plat

namespace game {

class ItemDefClick;
class MiniGameUI;
class NarrativeCloud;
class VendingCoin;
class VendingProduct;

// The store outside's goal: the homeless man talks, the lamp under the vending machine blinks, and
// the machine opens in a close-up where coins are paid, a code dialed and accept pressed. One food
// and one drink bought with exact change (or a skip) and the man hands the sheriff a box.
class LastItem_NY_StoreOutside : public ItemLastElementToFind {
public:
    static constexpr const char* IDLE = "1_idle";
    static constexpr const char* IDLE_FOOD = "2_with_sendwich-idle";
    static constexpr const char* BOX_SHOW = "4_take_box";
    static constexpr const char* BOX_IDLE = "5_take_box_idle";
    static constexpr int MAX_CODE_LENGTH = VendingMachineRules::MAX_CODE_LENGTH;
    static constexpr const char* GLOW_ID = "_InnRad";

    plat::Handle<MiniGameUI> miniGameUI;
    std::vector<plat::Handle<VendingCoin>> coins;
    std::vector<plat::Handle<VendingProduct>> products;
    plat::Handle<plat::TextMesh> priceText;
    plat::Handle<plat::TextMesh> codeText;
    plat::Handle<plat::SpriteRenderer> lampGlow;
    plat::Handle<ItemDefClick> homelessBoxClicker;
    plat::Handle<ItemDefClick> vendMachineGround;
    plat::Handle<plat::GameObject> vendingMachineFull;
    plat::Handle<plat::GameObject> targetProductItemDrop;
    plat::Handle<NarrativeCloud> homelessNarrative;
    plat::Handle<plat::SkeletonAnimation> homelessAnim;
    plat::Handle<plat::SpriteRenderer> lightGround;
    plat::AudioClipRef manSaysAhaSound;
    plat::AudioClipRef coinDropSound;
    plat::AudioClipRef rightCodeSound;
    plat::AudioClipRef wrongCodeSound;
    plat::AudioClipRef buttonClickSound;
    plat::AudioClipRef dropFoodSound;
    plat::AudioClipRef bgSoundSound;

    void Initialize(Location* loc) override;
    void activate() override;

    // Bound in the scene.
    void OpenVendingMachine();
    void CloseVendingMachine();
    void OnCodeDigitAdded(int digit);
    void OnCodeRemoveClicked();
    void OnAcceptButtonClicked();
    // Also the overlay's restart and skip.
    void Restart();
    void ProcessWinAction();

    void OnCoinPlaced(VendingCoin& coin);
    void OnCoinInserted(int value);
    void UpdateText();
    void TryToPurchaseProduct(int product);

    const VendingMachineRules* rules() const { return rules_ ? &*rules_ : nullptr; }
    bool isMachineReady() const { return ready_; }

private:
    plat::Routine activation();
    plat::Routine finalScene();
    void glow();
    void purchased(int product);
    void sheriffSays(const plat::LocalizedString& line);
    // Stops what a round has under way: products falling, coins dropping into the slot, the glow.
    void stopRound();

    std::optional<VendingMachineRules> rules_;
    plat::Handle<plat::AudioSource> bgMusicSource_;
    std::vector<plat::Handle<plat::GameObject>> coinCopies_;
    ClipReactions clips_;
    bool ready_ = false;
};

} // namespace game
