#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/locale/LocaleItemData.h"
#include "ui/locale/LocaleToggleGroup.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class ToggleButton;

// Every language the game offers, each under its own name in its own script; a tap switches the
// game's language at once (closing does not undo it).
class LocaleDialog : public DialogOnWire {
public:
    plat::Handle<plat::Button> arrowDownBtn;
    plat::Handle<plat::Button> arrowUpBtn;
    plat::Handle<plat::Scrollbar> scrollbar;
    plat::Handle<LocaleToggleGroup> localeBtnsGroup;
    std::string japaneseFont = "NotoSansCJK";
    std::string chineseFont = "NotoSansCJK";
    std::string koreanFont = "NotoSansCJK";
    std::string arabicFont = "NotoSansArabic";
    std::vector<LocaleItemData> localesData;
    bool isInitialized = false;
    std::map<std::string, std::string> localeToFontMap;

    void onStarted() override;
    void show(std::function<void()> onClosed) override;
    void OnButtonSelected(ToggleButton& btn);
    void updateArrows(int currentDataIndex);
    void moveAndSelectLocale(int dataIndex);

private:
    void init();
};

} // namespace game
