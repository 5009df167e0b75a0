#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for web-client tests. It serves one
// connection at a time from its own thread and stops, closing every socket, when destroyed.
class LoopbackHttpServer {
public:
    enum class Mode {
        Ok,          // 200 with the body
        ServerError, // 500 with the body
        Hang,        // reads the request and never answers until stopped
    };

    explicit LoopbackHttpServer(Mode mode = Mode::Ok, std::string body = "hello");
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;
    // Request lines received so far ("GET /path HTTP/1.1").
    std::vector<std::string> requests() const;

private:
    void serve();
    // Waits until fd is readable or the server stops; false when stopping.
    bool waitReadable(int fd);
    void handle(int client);

    Mode mode_;
    std::string body_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace test
