#pragma once

#include <string>

namespace plat {

// Hands an outside link to the system's browser. Only http and https links are opened; anything
// else is refused with a log line. True when the link was handed over.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
    // Once a frame: an opener that hands links to a helper program notes how it ended.
    virtual void poll() {}
};

} // namespace plat
