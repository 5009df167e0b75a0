#pragma once

#include "platform/net/WebResponse.h"
#include "platform/routine/Task.h"

#include <string>

namespace plat {

// Plain GET requests. The task completes on the main thread in a frame's update phase. A failure
// of the transfer (no network, time-out, a failing status) completes it with success = false and
// the reason; only a refused address (not http/https) faults the task with std::invalid_argument.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual Task<WebResponse> get(const std::string& url) = 0;
};

} // namespace plat
