/*
 * Answers GET requests from a table keyed by the exact address, with no network involved. get()
 * takes the task from its source first and then settles it by the script it finds: a response goes
 * through deliver(), a throw faults the task before get() returns, and a held request waits in
 * held_ until answerHeld(). The scripting calls replace an earlier script for the same address and
 * affect later requests only, not those already held.
 */
#include "platform/net/RecordingWebClient.h"

#include "platform/log/Log.h"
#include "platform/net/WebUrl.h"
#include "platform/scene/Engine.h"

#include <stdexcept>

namespace plat {

RecordingWebClient::RecordingWebClient(TaskQueue* mainLoop) : mainLoop_(mainLoop) {
    default_.error = "no network (recording web client)";
}

Task<WebResponse> RecordingWebClient::get(const std::string& url) {
    TaskSource<WebResponse> source;
    Task<WebResponse> task = source.task();
    if (!isWebUrl(url)) {
        Log::warn("WEB", "refused to fetch '{}': only http and https addresses are fetched", url);
        source.setException(
            std::make_exception_ptr(std::invalid_argument("not an http or https address: " + url)));
        return task;
    }
    // Only addresses that passed the check are recorded, so a refused one does not show up in
    // requests().
    requests_.push_back(url);
    auto it = scripts_.find(url);
    if (it == scripts_.end()) {
        deliver(source, default_);
        return task;
    }
    const Script& s = it->second;
    switch (s.kind) {
    case Script::Kind::Answer:
        deliver(source, s.response);
        break;
    case Script::Kind::Throw:
        source.setException(std::make_exception_ptr(std::runtime_error(s.message)));
        break;
    case Script::Kind::Never:
        held_.push_back(source);
        break;
    }
    return task;
}

void RecordingWebClient::deliver(TaskSource<WebResponse> source, WebResponse response) {
    TaskQueue* q = mainLoop_;
    // A queue given at construction wins. Otherwise the current engine is looked up at each
    // delivery, so the client may be built before the engine exists.
    if (!q) {
        if (Engine* e = Engine::currentOrNull()) {
            q = &e->tasks();
        }
    }
    if (q) {
        q->post(
            [source, response = std::move(response)]() mutable { source.setResult(std::move(response)); });
    } else {
        source.setResult(std::move(response));
    }
}

void RecordingWebClient::respond(const std::string& url, WebResponse response) {
    scripts_[url] = Script{Script::Kind::Answer, std::move(response), {}};
}

void RecordingWebClient::respondOk(const std::string& url, std::string body) {
    respond(url, WebResponse{true, 200, std::move(body), {}});
}

void RecordingWebClient::failTransport(const std::string& url, std::string error) {
    respond(url, WebResponse{false, 0, {}, std::move(error)});
}

void RecordingWebClient::throwOn(const std::string& url, std::string message) {
    scripts_[url] = Script{Script::Kind::Throw, {}, std::move(message)};
}

void RecordingWebClient::neverAnswer(const std::string& url) {
    scripts_[url] = Script{Script::Kind::Never, {}, {}};
}

void RecordingWebClient::setDefault(WebResponse response) {
    default_ = std::move(response);
}

void RecordingWebClient::answerHeld(const WebResponse& response) {
    // The list is moved out before any task completes: without a queue the result is set right
    // here, and a completion that calls get() again could otherwise add to the list being walked.
    auto held = std::move(held_);
    held_.clear();
    for (auto& source : held) {
        deliver(source, response);
    }
}

} // namespace plat
