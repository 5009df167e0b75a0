/*
 * Shows the line together with its recording when clicked; a click while the cloud is open is
 * dropped, leaving the current line alone.
 */
#include "devtools/testscenes/ItemVoicedLineTest.h"

#include "core/texts/LocalExtension.h"
#include "ui/narrative/NarrativeCloud.h"

#include <memory>

namespace game {

void ItemVoicedLineTest::clicked() {
    NarrativeCloud* c = cloud.get();
    if (!c || c->isOpened()) {
        return;
    }
    Narrative n;
    n.Message = LocalExtension::value(line);
    n.VoiceOver = std::make_shared<const VoiceOverSound>(voice);
    c->Show(n, nullptr);
}

} // namespace game
