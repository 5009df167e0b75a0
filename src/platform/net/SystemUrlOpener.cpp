/*
 * Starts one helper process per link and keeps its pid until its exit has been collected. open()
 * returns as soon as the helper is started, so true does not say that a browser appeared. That is
 * learned later in reap(), which open(), poll() and unfinishedCount() run without blocking and
 * waitForHelpers() runs blocking.
 */
#include "platform/net/SystemUrlOpener.h"

#include "platform/log/Log.h"
#include "platform/net/WebUrl.h"

#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // argv needs writable char pointers, so both strings are copied into locals that last through
    // the spawn call.
    std::string program = program_;
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    // The helper talks to the terminal when it finds no browser; its exit status says enough.
    posix_spawn_file_actions_t quiet;
    // These redirections are carried out in the child only; the calling process keeps its own
    // streams.
    posix_spawn_file_actions_init(&quiet);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    }
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp returns the error number itself instead of reporting through errno, hence
    // strerror(rc).
    if (rc != 0) {
        Log::error("URL", "could not start {} for '{}': {}", program_, url, std::strerror(rc));
        return false;
    }
    children_.push_back({pid, url});
    return true;
}

std::size_t SystemUrlOpener::unfinishedCount() {
    reap();
    return children_.size();
}

void SystemUrlOpener::waitForHelpers() {
    reap(true);
}

void SystemUrlOpener::reap(bool block) {
    std::erase_if(children_, [this, block](const Child& child) {
        int status = 0;
        const pid_t r = waitpid(child.pid, &status, block ? 0 : WNOHANG);
        // waitpid gives 0 only with WNOHANG, for a helper that is still running, and its entry is
        // kept. Any other result drops the entry: a collected pid may be reused by the system, so
        // it must not be waited on again. If waitpid fails, none of the branches below match and
        // nothing is logged.
        if (r == 0) {
            return false;
        }
        if (r == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            Log::info("URL", "opened {}", child.url);
        } else if (r == child.pid && WIFEXITED(status)) {
            Log::warn("URL", "{} could not open {} (exit status {}): no browser?", program_, child.url,
                      WEXITSTATUS(status));
        } else if (r == child.pid && WIFSIGNALED(status)) {
            Log::warn("URL", "{} was stopped by signal {} while opening {}", program_, WTERMSIG(status),
                      child.url);
        }
        return true;
    });
}

} // namespace plat
