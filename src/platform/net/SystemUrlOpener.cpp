#include "platform/net/SystemUrlOpener.h"

#include "platform/log/Log.h"
#include "platform/net/WebUrl.h"

#include <algorithm>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace plat {

SystemUrlOpener::SystemUrlOpener(std::string program) : program_(std::move(program)) {}

SystemUrlOpener::~SystemUrlOpener() {
    reap(); // helpers still running are left to finish on their own
}

bool SystemUrlOpener::open(const std::string& url) {
    reap();
    if (!isWebUrl(url)) {
        Log::warn("URL", "refused to open '{}': only http and https links are opened", url);
        return false;
    }
    std::string program = program_;
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::error("URL", "could not start {} for '{}': {}", program_, url, std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    Log::info("URL", "opening {}", url);
    return true;
}

std::size_t SystemUrlOpener::unfinishedCount() {
    reap();
    return children_.size();
}

void SystemUrlOpener::reap() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) {
                                       int status = 0;
                                       const pid_t r = waitpid(pid, &status, WNOHANG);
                                       return r == pid || r < 0;
                                   }),
                    children_.end());
}

} // namespace plat
