#include "FuzzInput.h"
#include "platform/text/Utf16.h"
#include "ui/narrative/DialogsMessageSplitter.h"

// The first byte is the longest part, the rest the message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const int longest = static_cast<int>(data[0]) - 8;
    const auto message = fuzz::text(data + 1, size - 1);
    // Measured once: the parts together hold no more than the message.
    const int whole = plat::Utf16::length(message);
    int parts = 0;
    for (const auto& part : game::DialogsMessageSplitter::splitMessageCustom(message, longest)) {
        parts += plat::Utf16::length(part);
    }
    fuzz::check(parts <= whole);
    return 0;
}
