/*
 * Runs one text reveal in a routine: wait, reveal, wait for its completion callback, wait again,
 * then report the end. Without a text the reveal is skipped and the end is still reported.
 */
#include "devtools/TestExtension.h"

#include "platform/log/Log.h"
#include "ui/narrative/TextRevealActionInitializer.h"
#include "ui/narrative/TextRevealExtensions.h"

#include <memory>

namespace game {

void TestExtension::onStarted() {
    startRoutine(run());
}

plat::Routine TestExtension::run() {
    co_await plat::WaitForSeconds{START_DELAY};
    if (plat::TextMesh* t = text.get()) {
        namespace reveals = ::TextRevealExtensions;
        // Shared by the callback and the wait condition, so the flag lives as long as either still
        // holds it.
        auto done = std::make_shared<bool>(false);
        auto reveal = reveals::TextRevealExtensions::ShowText(*t, TEXT, LETTER_INTERVAL,
                                                              reveals::ShowTextMode::Default);
        reveals::TextRevealActionInitializer::SetActionMode(reveal, reveals::ActionMode::Linear);
        reveals::TextRevealActionInitializer::OnComplete(reveal, [done] {
            plat::Log::line("Completed");
            *done = true;
        });
        reveal->Invoke();
        co_await plat::WaitUntil{[done] { return *done; }};
    }
    co_await plat::WaitForSeconds{END_DELAY};
    ended_ = true;
}

} // namespace game
