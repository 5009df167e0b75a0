#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Component.h"

#include <string>

namespace game {

// Keeps the text on its object in the selected language: set once the texts are read and again
// on every change of language, so an open screen switches at once. The English words stand in
// while the table lacks the entry.
class LocalizedText : public plat::Component {
public:
    std::string table;
    std::string entry;
    std::string english;

    void onCreated() override;
    void onDestroyed() override;
    void refresh();

private:
    plat::ListenerToken token_ = 0;
};

} // namespace game
