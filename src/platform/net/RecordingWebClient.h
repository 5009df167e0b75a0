#pragma once

#include "platform/net/WebClient.h"

#include <map>
#include <string>
#include <vector>

namespace plat {

class TaskQueue;

// A web client for tests: records every address asked for and answers from a script, through the
// main loop like the real one (or at once when no engine runs). Unscripted addresses fail as if
// offline. Refused addresses fault the task exactly as in CurlWebClient.
class RecordingWebClient : public WebClient {
public:
    explicit RecordingWebClient(TaskQueue* mainLoop = nullptr); // null: the current engine's queue

    Task<WebResponse> get(const std::string& url) override;

    void respond(const std::string& url, WebResponse response); // for this address from now on
    void respondOk(const std::string& url, std::string body = {});
    void failTransport(const std::string& url, std::string error = "Could not resolve host");
    void throwOn(const std::string& url, std::string message); // the task faults with runtime_error
    void neverAnswer(const std::string& url);                  // held until answerHeld()
    void setDefault(WebResponse response);                     // for unscripted addresses

    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    std::size_t heldCount() const { return held_.size(); }
    // Completes every held request with this answer.
    void answerHeld(const WebResponse& response);

private:
    struct Script {
        enum class Kind { Answer, Throw, Never } kind = Kind::Answer;
        WebResponse response;
        std::string message;
    };
    void deliver(TaskSource<WebResponse> source, WebResponse response);

    TaskQueue* mainLoop_;
    std::map<std::string, Script, std::less<>> scripts_;
    WebResponse default_;
    std::vector<std::string> requests_;
    std::vector<TaskSource<WebResponse>> held_;
};

} // namespace plat
