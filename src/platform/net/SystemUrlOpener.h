#pragma once

#include "platform/net/UrlOpener.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace plat {

// Runs `xdg-open URL` (found on PATH, started without a shell, so the link is one argument and is
// never interpreted). The helper's exit is collected later, without waiting for it, and logged in
// one line (opened, or not opened with its exit status, as when there is no browser); its own
// output goes to /dev/null.
class SystemUrlOpener : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open");
    ~SystemUrlOpener() override;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

    bool open(const std::string& url) override;
    void poll() override { reap(); }
    std::size_t unfinishedCount(); // helpers that have not exited yet (reaps those that have)
    void waitForHelpers();         // blocks until every helper has exited, and logs them

private:
    struct Child {
        pid_t pid;
        std::string url;
    };
    void reap(bool block = false);

    std::string program_;
    std::vector<Child> children_;
};

} // namespace plat
