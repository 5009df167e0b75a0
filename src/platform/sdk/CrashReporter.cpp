/*
 * Keeps a list of text keys and writes them to a file from inside a signal handler when the
 * process receives a fatal signal. Each key change rebuilds the whole report text in advance,
 * because the handler may not allocate. The constructor installs the handlers and publishes the
 * object in g_owner, the handler's only route to it; the destructor puts back the handlers and
 * owner it found. Reporters therefore nest: the one made last should be destroyed first.
 */
#include "platform/sdk/CrashReporter.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr const char* kTag = "CRASH";
constexpr std::size_t kAltStackSize = 64 * 1024;

// The reporter whose keys a crash writes; a signal handler can reach nothing else.
std::atomic<CrashReporter*> g_owner{nullptr};

const char* signalName(int sig) {
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    default:
        return "signal";
    }
}

// Writes a non-negative number into buf (at least 21 bytes); returns its length.
std::size_t formatUnsigned(unsigned long long v, char* buf) {
    // A 64-bit value has at most 20 digits. They come out lowest first, so 305 is stored as "503"
    // and copied backwards; the do-while makes 0 give one digit.
    char tmp[24];
    std::size_t n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (std::size_t i = 0; i < n; ++i) {
        buf[i] = tmp[n - 1 - i];
    }
    return n;
}

// A short write carries on after the bytes already taken. An error or a zero result ends the loop
// silently, leaving in the file what was written so far.
void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) {
            return;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::string oneLine(std::string_view s) {
    std::string out(s);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return out;
}

} // namespace

CrashReporter::CrashReporter(std::filesystem::path dataFolder)
    // Without a data folder there is no crash file, rather than one in the working folder.
    : folder_(std::move(dataFolder)),
      pathPrefix_(folder_.empty() ? std::string() : (folder_ / "crash-").string()) {
    // Publishes a first text before the handlers go in, so a crash before any key is set still
    // finds a slot.
    render();
    // A stack of our own, so a stack overflow can still write its file.
    stack_t current{};
    // An alternate stack belongs to one thread, so this covers the constructing thread, and only
    // if it has none yet.
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        altStack_ = std::make_unique<char[]>(kAltStackSize);
        stack_t ss{};
        ss.ss_sp = altStack_.get();
        ss.ss_size = kAltStackSize;
        if (sigaltstack(&ss, nullptr) != 0) {
            // A non-null altStack_ means that ours is registered; the destructor relies on that.
            altStack_.reset();
        }
    }
    // The owner is set before the handlers, so a signal arriving between the two steps finds a
    // reporter.
    previousOwner_ = g_owner.exchange(this);
    struct sigaction sa {};
    sa.sa_handler = &CrashReporter::onFatalSignal;
    sigemptyset(&sa.sa_mask);
    // ONSTACK runs the handler on the alternate stack. RESETHAND makes a repeat of the signal
    // inside the handler end the process instead of recursing. NODEFER leaves the signal
    // unblocked, so the final raise() takes effect at once.
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &sa, &previous_[i]);
    }
}

CrashReporter::~CrashReporter() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    CrashReporter* self = this;
    // Hands ownership back only if this reporter still holds it; a newer owner stays in place.
    g_owner.compare_exchange_strong(self, previousOwner_);
    if (altStack_) {
        // The system must stop using the stack before the member that holds its memory is freed.
        stack_t ss{};
        ss.ss_flags = SS_DISABLE;
        sigaltstack(&ss, nullptr);
    }
}

void CrashReporter::setCustomKey(std::string_view key, std::string_view value) {
    std::string k = oneLine(key);
    std::string v = oneLine(value);
    Log::info(kTag, "custom key {} = {}", k, v);
    auto it = std::find_if(keys_.begin(), keys_.end(), [&](const auto& kv) { return kv.first == k; });
    if (it != keys_.end()) {
        it->second = std::move(v);
    } else {
        keys_.emplace_back(std::move(k), std::move(v));
    }
    render();
}

std::optional<std::string> CrashReporter::customKey(std::string_view key) const {
    for (const auto& [k, v] : keys_) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

std::string CrashReporter::reportText() const {
    std::string out;
    for (const auto& [k, v] : keys_) {
        out += k;
        out += " = ";
        out += v;
        out += '\n';
    }
    return out;
}

void CrashReporter::render() {
    // Goes -1, 0, 1, 0 and so on. The index is stored only after the text is complete, so a signal
    // in the middle of the assignment reads the older, whole text.
    const int next = published_.load() == 0 ? 1 : 0;
    text_[static_cast<std::size_t>(next)] = reportText();
    published_.store(next);
}

void CrashReporter::onFatalSignal(int sig) {
    if (CrashReporter* r = g_owner.load()) {
        // Only async-signal-safe calls from here on: no allocation, no locks, no stdio.
        char path[4096];
        const std::string& prefix = r->pathPrefix_;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        char number[24];
        const std::size_t numberLen = formatUnsigned(static_cast<unsigned long long>(now.tv_sec), number);
        // The 5 is ".txt" with its closing zero: a 30-byte prefix and 10 digits need 45 bytes. An
        // empty or overlong prefix means no file, but the process still ends by the signal.
        if (!prefix.empty() && prefix.size() + numberLen + 5 < sizeof(path)) {
            std::memcpy(path, prefix.data(), prefix.size());
            std::memcpy(path + prefix.size(), number, numberLen);
            std::memcpy(path + prefix.size() + numberLen, ".txt", 5);
            const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const char* head = "fatal signal ";
                writeAll(fd, head, std::strlen(head));
                const char* name = signalName(sig);
                writeAll(fd, name, std::strlen(name));
                writeAll(fd, "\n", 1);
                const int slot = r->published_.load();
                if (slot >= 0) {
                    const std::string& text = r->text_[static_cast<std::size_t>(slot)];
                    writeAll(fd, text.data(), text.size());
                }
                ::close(fd);
            }
        }
    }
    // The default action ends the process (and leaves a core where the system keeps them).
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, nullptr);
    raise(sig);
}

} // namespace plat
