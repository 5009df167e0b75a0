/*
 * Appends entries to a file as JSON lines, opening and closing it for each one, and reads such
 * files back. append builds the line and write stores it, first ending a cut-off last line if
 * needed and afterwards calling trim when the file has outgrown maxBytes_. File errors are logged
 * through failed and not returned to the caller. endChecked_ remembers that the file's end needs
 * no look, so that check is made once and again only after a failed write.
 */
#include "platform/sdk/ServiceJournal.h"

#include "platform/assets/TextFile.h"
#include "platform/log/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr const char* kTag = "SDK";

// Closes the descriptor however the caller leaves; close() itself reports a late write error.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Clears fd so that the destructor does not close the same number again, which could by then
    // belong to another open file.
    bool close() {
        const int rc = ::close(fd);
        fd = -1;
        return rc == 0;
    }
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal interrupted the call before any byte was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// True when the file is missing, empty or ends its last line.
bool endsWithNewline(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) {
        return true;
    }
    char last = '\n';
    // If the last byte cannot be read, the line counts as ended and no extra line break is added.
    return ::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n';
}

} // namespace

ServiceJournal::ServiceJournal(const std::filesystem::path& dataFolder, std::string_view service,
                               std::size_t maxBytes)
    : file_(dataFolder.empty() ? std::filesystem::path() : dataFolder / (std::string(service) + ".jsonl")),
      maxBytes_(maxBytes) {}

void ServiceJournal::append(const nlohmann::ordered_json& entry) const {
    // An empty path marks a journal without a data folder.
    if (file_.empty()) {
        return;
    }
    if (!write(entry.dump() + '\n')) {
        endChecked_ = false; // the next line may follow half of this one
    }
}

bool ServiceJournal::write(const std::string& line) const {
    // Read access is needed for the look at the last byte; O_APPEND puts each write at the file's
    // current end.
    Fd out{::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (out.fd < 0) {
        failed(std::strerror(errno));
        return false;
    }
    // A kill may have cut the last run's final line: this one starts on a line of its own.
    const bool cut = !endChecked_ && !endsWithNewline(out.fd);
    endChecked_ = true;
    if (!writeAll(out.fd, cut ? '\n' + line : line)) {
        failed(std::strerror(errno));
        return false;
    }
    struct stat st {};
    // Measured after the write, so the new line counts towards the limit.
    const bool over = ::fstat(out.fd, &st) == 0 && static_cast<std::size_t>(st.st_size) > maxBytes_;
    // Closed before trim, which replaces the file under this name, and checked because a write
    // error may only show up here.
    if (!out.close()) {
        failed(std::strerror(errno));
        return false;
    }
    if (over) {
        trim();
    }
    return true;
}

// The newest half stays, from a line start; the file is replaced whole, so a kill leaves one of the
// two.
void ServiceJournal::trim() const {
    std::string why;
    const std::optional<std::string> text = TextFile::read(file_, why);
    if (!text) {
        failed("cannot trim it: it " + why);
        return;
    }
    // Looks for the first line end from the middle on. In the 11 bytes "aaaa\nbb\ncc\n" the search
    // starts at 5 and finds 7, so "cc\n" is kept. With no line end there, nothing is kept.
    const std::size_t cut = text->find('\n', text->size() / 2);
    const std::string_view kept =
        cut == std::string::npos ? std::string_view() : std::string_view(*text).substr(cut + 1);
    std::filesystem::path tmp = file_;
    tmp += ".trim";
    Fd out{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    // The order matters: the rename comes only after every byte is written and the close
    // succeeded, so an incomplete copy never takes the journal's place.
    if (out.fd < 0 || !writeAll(out.fd, kept) || !out.close() || ::rename(tmp.c_str(), file_.c_str()) != 0) {
        failed("cannot trim it: " + std::string(std::strerror(errno)));
        ::unlink(tmp.c_str());
        return;
    }
    Log::info(kTag, "{} passed {} bytes: its older half was dropped", file_.string(), maxBytes_);
}

void ServiceJournal::failed(const std::string& why) const {
    // Write and trim failures share this flag, so whichever comes first is the one logged.
    if (failureLogged_) {
        return;
    }
    failureLogged_ = true;
    Log::warn(kTag, "could not write to {} ({}); what the service is asked is not recorded", file_.string(),
              why);
}

std::vector<nlohmann::ordered_json> ServiceJournal::read(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> out;
    std::string why;
    const std::optional<std::string> text = TextFile::read(file, why);
    if (!text) {
        std::error_code ec;
        // A file that does not exist is an ordinary empty journal and stays silent. symlink_status
        // looks at the link itself, so a link to a missing target is still warned about.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            Log::warn(kTag, "the journal {} {}", file.string(), why);
        }
        return out;
    }
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // A last line without a line break is still tried; if it was cut off, it fails to parse
        // and is left out.
        if (end == std::string::npos) {
            end = text->size();
        }
        const std::string_view line = std::string_view(*text).substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        // The false turns exceptions off, so a bad line yields a discarded value and reading goes
        // on.
        auto entry = nlohmann::ordered_json::parse(line, nullptr, false);
        if (entry.is_discarded()) {
            Log::warn(kTag, "malformed line in {} left out", file.string());
            continue;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace plat
