/*
 * Fetches web addresses with libcurl on one worker thread and hands the answers over through a
 * TaskQueue. get() queues a request under the mutex and wakes the worker; run() gives each request
 * an easy handle on the shared multi handle, drives the transfers and posts each finished
 * response, so the task's result is set where the queue runs. Failed transfers and HTTP error
 * statuses arrive as a WebResponse with its error filled in, whereas an unsuitable address makes
 * the task itself fail.
 */
#include "platform/net/CurlWebClient.h"

#include "platform/log/Log.h"
#include "platform/net/WebUrl.h"
#include "platform/routine/TaskQueue.h"
#include "platform/sdk/Settings.h"

#include <cmath>
#include <curl/curl.h>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace plat {

namespace {

constexpr const char* kTag = "WEB";
constexpr std::size_t kMaxBody = 16u << 20; // an answer larger than this is cut off as a failure
// A day: a longer time-out would not fit curl's milliseconds and means no time-out at all.
constexpr double kMaxTimeoutSeconds = 86400.0;

// Zero is turned away because curl takes it as no time-out; NaN and infinity fail the isfinite
// test.
bool usableTimeout(double t) {
    return std::isfinite(t) && t > 0.0 && t <= kMaxTimeoutSeconds;
}

void globalInit() {
    static std::once_flag once;
    // curl's global set-up is per process, so several clients share this one call.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the limit. Returning fewer bytes than
    // were offered makes curl abort the transfer.
    if (body->size() + n > kMaxBody) {
        return 0; // curl reports a write error
    }
    body->append(data, n);
    return n;
}

} // namespace

// One transfer from get() to its answer. curl holds raw pointers to body and error while it runs,
// so the object must stay at one address; it is passed around by unique_ptr for that reason.
struct CurlWebClient::Request {
    std::string url;
    TaskSource<WebResponse> source;
    std::string body;
    char error[CURL_ERROR_SIZE]{};
    CURL* easy = nullptr;

    ~Request() {
        if (easy) {
            curl_easy_cleanup(easy);
        }
    }
};

// The multi handle and the transfers it runs; touched by the worker thread only (wakeup aside).
struct CurlWebClient::Multi {
    CURLM* handle = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Request>> running;

    Multi() : handle(curl_multi_init()) {}
    ~Multi() {
        // curl wants this order: easy handles leave the multi handle, then are cleaned up (by
        // clear(), through ~Request), and the multi handle goes last.
        for (auto& [easy, req] : running) {
            curl_multi_remove_handle(handle, easy);
        }
        running.clear();
        curl_multi_cleanup(handle);
    }
};

CurlWebClient::Options CurlWebClient::Options::fromSettings(const Settings& settings) {
    Options o;
    const double t = settings.getDouble("web.timeoutSeconds", o.timeoutSeconds);
    if (usableTimeout(t)) {
        o.timeoutSeconds = t;
    } else {
        Log::warn(kTag, "web time-out {} turned away; {} s is used", t, o.timeoutSeconds);
    }
    return o;
}

CurlWebClient::CurlWebClient(TaskQueue& mainLoop) : CurlWebClient(mainLoop, Options{}) {}

CurlWebClient::CurlWebClient(TaskQueue& mainLoop, Options options) : mainLoop_(mainLoop), options_(options) {
    if (!usableTimeout(options_.timeoutSeconds)) {
        Log::warn(kTag, "web time-out {} turned away; 10 s is used", options_.timeoutSeconds);
        options_.timeoutSeconds = 10.0;
    }
    globalInit();
    multi_ = std::make_unique<Multi>();
    if (!multi_->handle) {
        throw std::runtime_error("libcurl could not start");
    }
    // Started last, because run() uses multi_ and options_ at once.
    worker_ = std::thread([this] { run(); });
}

CurlWebClient::~CurlWebClient() {
    // The flag is set before the wake-up, so the woken worker sees it and leaves its loop. The
    // join must precede the reset, as the worker uses the multi handle until it ends.
    stopping_ = true;
    curl_multi_wakeup(multi_->handle);
    worker_.join();
    multi_.reset();
}

Task<WebResponse> CurlWebClient::get(const std::string& url) {
    auto req = std::make_unique<Request>();
    // Taken before the request is moved into the queue, after which this thread no longer owns it.
    Task<WebResponse> task = req->source.task();
    if (!isWebUrl(url)) {
        Log::warn(kTag, "refused to fetch '{}': only http and https addresses are fetched", url);
        req->source.setException(
            std::make_exception_ptr(std::invalid_argument("not an http or https address: " + url)));
        return task;
    }
    req->url = url;
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(req));
    }
    // Without this the worker could sleep on in curl_multi_poll for up to a second before it sees
    // the request.
    curl_multi_wakeup(multi_->handle);
    return task;
}

void CurlWebClient::run() {
    // At least 1 ms: 0.0004 s would round to 0, which curl reads as no time-out. The default of 10
    // s gives 10000.
    const long timeoutMs = std::max(1L, std::lround(options_.timeoutSeconds * 1000.0));
    while (!stopping_) {
        std::deque<std::unique_ptr<Request>> fresh;
        {
            std::lock_guard lock(mutex_);
            // Swapping empties the queue in one step, so get() is not blocked while handles are
            // set up.
            fresh.swap(incoming_);
        }
        for (auto& req : fresh) {
            CURL* easy = curl_easy_init();
            if (!easy) {
                WebResponse r;
                r.error = "libcurl could not make a request";
                mainLoop_.post([source = std::move(req->source), r = std::move(r)]() mutable {
                    source.setResult(std::move(r));
                });
                continue;
            }
            req->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, req->url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            // Redirects get the same restriction as the first address, since isWebUrl in get()
            // sees only that one.
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
            // Limits the whole transfer, redirects included, not each step.
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // signals and threads do not mix
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "sheriff-hidden-objects/1.0");
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &req->body);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, req->error);
            curl_multi_add_handle(multi_->handle, easy);
            // Moves only the pointer; the Request stays where it is, so the addresses given to
            // curl above remain valid.
            multi_->running.emplace(easy, std::move(req));
        }

        int stillRunning = 0;
        // Moves every transfer on as far as it can go without blocking; the finished ones are
        // collected below.
        curl_multi_perform(multi_->handle, &stillRunning);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_->handle, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            // Handle and result are copied now, because curl_multi_remove_handle below makes msg
            // invalid.
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;
            auto it = multi_->running.find(easy);
            if (it == multi_->running.end()) {
                continue;
            }
            // From here the local req owns the easy handle: it lives through the getinfo call and
            // is cleaned up at the end of this pass, after its removal from the multi handle.
            std::unique_ptr<Request> req = std::move(it->second);
            multi_->running.erase(it);
            curl_multi_remove_handle(multi_->handle, easy);

            WebResponse r;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            r.status = static_cast<int>(status);
            r.body = std::move(req->body);
            if (code != CURLE_OK) {
                // The error buffer usually says more than the general text for the code, but curl
                // may leave it empty.
                r.error = req->error[0] ? req->error : curl_easy_strerror(code);
            } else if (status < 200 || status > 299) {
                r.error = "HTTP " + std::to_string(status);
            } else {
                r.success = true;
            }
            // The source moves into the posted function, so the result is set by whoever runs the
            // queue and not on this thread.
            mainLoop_.post([source = std::move(req->source), r = std::move(r)]() mutable {
                source.setResult(std::move(r));
            });
        }
        // Sleeps until a socket is ready, a time-out is due or get()/the destructor wakes it.
        curl_multi_poll(multi_->handle, nullptr, 0, 1000, nullptr);
    }
}

} // namespace plat
