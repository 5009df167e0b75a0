#include "FuzzInput.h"
#include "platform/prefs/Prefs.h"

// The bytes are the store file a start finds. Nothing holds it and its folder is writable, so
// whatever it holds, the store ends up on disk: the file is used as it is or moved aside for a
// fresh one, and what is set now is there at the next start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::scratch() / "store";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    fuzz::writeFile(folder / plat::Prefs::kFileName, fuzz::text(data, size));
    {
        plat::Prefs prefs(folder);
        fuzz::check(prefs.persistent());
        (void)prefs.getInt("a");
        (void)prefs.getString("b");
        prefs.setInt("fuzz.kept", 7);
        fuzz::check(prefs.getInt("fuzz.kept") == 7);
        fuzz::check(prefs.persistent());
    }
    plat::Prefs again(folder);
    fuzz::check(again.persistent());
    fuzz::check(again.getInt("fuzz.kept") == 7);
    return 0;
}
