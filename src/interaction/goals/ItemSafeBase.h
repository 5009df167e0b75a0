/*
 * Declares the digit-button safe: its buttons, door objects and events are public for the scene to
 * fill, while the code and highest digit stay private and are set together by setUp.
 */
#pragma once

#include "interaction/items/ItemInter.h"

#include <vector>

namespace game {

class ItemSafeNumBtn;

// A lock opened by turning its digit buttons to the code.
class ItemSafeBase : public ItemInter {
public:
    std::vector<plat::Handle<ItemSafeNumBtn>> btns; // left to right
    plat::Handle<plat::GameObject> doorOpened;
    plat::Handle<plat::GameObject> doorClosed;
    plat::SceneEvent<> OnSafeUnlocked;
    plat::SceneEvent<> OnSafeClicked;

    const std::vector<int>& password() const { return password_; }
    // Replaces the code alone: the buttons keep their digits, and the new code is first compared
    // on the next click.
    void setPassword(std::vector<int> pass) { password_ = std::move(pass); }
    int maxIndexValue() const { return maxIndexValue_; }

    void setUp(std::vector<int> pass, int maxIndexValueForButton);
    int GetInitialValue(int index);
    bool isPasswordMatched();
    void btnClicked(int ind);
    void clicked() override;
    void openSafe(bool open);
    void enableButtonsInteraction(bool enable);

private:
    std::vector<int> password_;
    int maxIndexValue_ = 0;
};

} // namespace game
