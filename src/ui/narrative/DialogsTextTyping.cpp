/*
 * Runs one routine that hands the parts of a line to a listener and waits for a touch after each.
 * One flag carries the touch: it cuts a part short while typing and releases the wait afterwards.
 * The listener is held as a plain pointer, so it must outlive the routine or typing must be
 * stopped first.
 */
#include "ui/narrative/DialogsTextTyping.h"

#include "platform/text/Utf16.h"

#include <string_view>

namespace game {

namespace {

// The UTF-16 units of a UTF-8 text, in order.
std::u16string unitsOf(std::string_view utf8) {
    std::u16string out;
    for (const auto& p : plat::Utf16::decode(utf8)) {
        // Above 0xFFFF a character takes two units: U+1F600 leaves 0xF600, giving 0xD83D and
        // 0xDE00.
        if (p.value >= 0x10000) {
            const char32_t v = p.value - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(p.value));
        }
    }
    return out;
}

} // namespace

// A stopped line never reaches OnTypingOver.
void DialogsTextTyping::stopTyping() {
    if (typingRoutine_.isRunning()) {
        stopRoutine(typingRoutine_);
    }
}

void DialogsTextTyping::startTyping(std::vector<std::string> texts, ITextTypingListener* listener) {
    stopTyping();
    typingRoutine_ = startRoutine(typing(std::move(texts), listener));
}

plat::Routine DialogsTextTyping::typing(std::vector<std::string> texts, ITextTypingListener* listener) {
    // One pause object for every letter.
    const plat::WaitForSeconds letterPause{typeCharInterval};
    co_await plat::WaitForSeconds{0.4f};
    for (const std::string& part : texts) {
        if (part.empty()) {
            continue;
        }
        // Drops touches made during the opening pause.
        isClickedToStartNewText = false;
        listener->OnPartTypingStarted(part);
        const std::u16string units = unitsOf(part);
        for (char16_t c : units) {
            if (isClickedToStartNewText) {
                break;
            }
            listener->OnLetterTyped(c);
            co_await letterPause;
        }
        listener->OnPartTypingFinished(part);
        // The touch that cut the part short must not also release the wait below.
        isClickedToStartNewText = false;
        co_await plat::WaitUntil{[this] { return isClickedToStartNewText; }};
    }
    listener->OnTypingOver();
}

} // namespace game
