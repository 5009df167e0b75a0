#pragma once

#include "platform/net/UrlOpener.h"

#include <string>
#include <vector>

namespace plat {

// Records the links that would have been opened; refuses the same links as the real opener.
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

private:
    std::vector<std::string> opened_;
};

} // namespace plat
