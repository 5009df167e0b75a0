#include "FuzzInput.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::text(data, size);
    (void)plat::RichText::parse(text, plat::Color::white(), true);
    // Without tags every code point of the text is a character.
    fuzz::check(plat::RichText::parse(text, plat::Color::white(), false).size() ==
                plat::Utf16::decode(text).size());
    return 0;
}
