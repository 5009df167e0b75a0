/*
 * Reads a regular file in chunks into one string. A failure fills why and returns nothing, so a
 * partly read file does not reach the caller.
 */
#include "platform/assets/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <memory>

namespace plat {

std::optional<std::string> TextFile::read(const std::filesystem::path& file, std::string& why,
                                          std::size_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A failed status call yields a type that does not count as existing, so permission errors
    // land here too and carry the system's message.
    if (!fs::exists(status)) {
        why = ec && ec != std::errc::no_such_file_or_directory
                  ? fmt::format("cannot be read: {}", ec.message())
                  : "is missing";
        return std::nullopt;
    }
    if (fs::is_directory(status)) {
        why = "is a folder, not a file";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        why = "is not a plain file";
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        why = fmt::format("cannot be opened: {}", std::strerror(errno));
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16384];
    for (std::size_t n = 0; (n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0;) {
        // Tested before the append, so a file of exactly maxBytes passes. With a limit of 20000,
        // chunks of 16384 and 3616 fit; one more byte fails.
        if (bytes.size() + n > maxBytes) {
            why = fmt::format("is larger than {} bytes", maxBytes);
            return std::nullopt;
        }
        bytes.append(chunk, n);
    }
    if (std::ferror(in.get())) {
        why = fmt::format("cannot be read: {}", std::strerror(errno));
        return std::nullopt;
    }
    return bytes;
}

} // namespace plat
