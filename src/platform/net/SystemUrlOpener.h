#pragma once

#include "platform/net/UrlOpener.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace plat {

// Runs `xdg-open URL` (found on PATH, started without a shell, so the link is one argument and is
// never interpreted). The helper's exit is collected later, without waiting for it.
class SystemUrlOpener : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open");
    ~SystemUrlOpener() override;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

    bool open(const std::string& url) override;
    std::size_t unfinishedCount(); // helpers that have not exited yet (reaps those that have)

private:
    void reap();

    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace plat
