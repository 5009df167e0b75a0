#pragma once

#include "platform/net/WebClient.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace plat {

class Settings;
class TaskQueue;

// The libcurl client: one worker thread runs every transfer (curl's multi interface) and posts
// each result to the main loop's task queue. Every request has a time-out. Redirects are followed,
// to http and https only. Destroying the client stops the worker at once and joins it; requests
// still in flight then never complete.
class CurlWebClient : public WebClient {
public:
    struct Options {
        double timeoutSeconds = 10.0;
        // "web.timeoutSeconds"; a value that is not a number of seconds above 0 and up to a day
        // keeps the default (logged).
        static Options fromSettings(const Settings& settings);
    };

    explicit CurlWebClient(TaskQueue& mainLoop);
    CurlWebClient(TaskQueue& mainLoop, Options options);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    Task<WebResponse> get(const std::string& url) override;
    const Options& options() const { return options_; }

private:
    struct Request;
    struct Multi;

    void run();

    TaskQueue& mainLoop_;
    Options options_;
    std::unique_ptr<Multi> multi_;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Request>> incoming_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

} // namespace plat
