#pragma once

#include <string>

namespace plat {

// The outcome of one web request. success: the transfer finished with a 2xx status.
struct WebResponse {
    bool success = false;
    int status = 0;    // HTTP status; 0 when no answer came
    std::string body;  // the answer, also for a failing status
    std::string error; // why it failed ("HTTP 500", "Timeout was reached"...); empty on success
};

} // namespace plat
