#pragma once

namespace plat {
class AssetStore;
}

#include <string>

namespace game {

// A dialog's fixed text from the "Dialogs" table; the English line stands in until the table has
// the entry.
std::string dialogText(const char* entry, const char* english);

// Registers the dialog assets under their keys ("RateDialog", "ErrorInfoDialog",
// "FacebookFollowDialoge", "LirriPromoDialog", "PartCompletedDialog").
void registerDialogAssets(plat::AssetStore& store);

} // namespace game
