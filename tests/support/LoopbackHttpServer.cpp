/*
 * Answers HTTP requests on a thread of its own, one connection after another. The thread waits for
 * connections and request bytes in one place, which polls the socket together with the read end of
 * a pipe, so the destructor can end such a wait by writing a byte. The request lines are shared
 * with the test's thread under the mutex.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

LoopbackHttpServer::LoopbackHttpServer(Mode mode, std::string body) : mode_(mode), body_(std::move(body)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        throw std::runtime_error("socket");
    }
    const int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("bind/listen on 127.0.0.1");
    }
    socklen_t len = sizeof(addr);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("pipe");
    }
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    // Started last, because the thread uses the listening socket and the pipe at once.
    thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    const char byte = 1;
    // Nothing reads this byte, so the pipe stays readable and each later wait ends too, in handle
    // as well as in serve. The join comes before the closes so that no descriptor goes away while
    // the thread still polls it.
    [[maybe_unused]] auto n = ::write(wakeWrite_, &byte, 1);
    thread_.join();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::waitReadable(int fd) {
    while (!stopping_) {
        pollfd p[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            continue;
        }
        // Looked at first, so a stop wins over data that is waiting as well.
        if (p[1].revents) {
            return false;
        }
        // A hang-up or an error counts as readable too; the recv or accept that follows then
        // reports it.
        if (p[0].revents) {
            return true;
        }
    }
    return false;
}

void LoopbackHttpServer::serve() {
    while (waitReadable(listenFd_)) {
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            continue;
        }
        handle(client);
        ::close(client);
    }
}

void LoopbackHttpServer::handle(int client) {
    std::string request;
    char buf[2048];
    // The headers may come in several pieces, so the whole text is searched again after each one,
    // which also finds a blank line split between two reads. The size limit ends the loop for a
    // request that never sends one.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (!waitReadable(client)) {
            return;
        }
        const ssize_t n = ::recv(client, buf, sizeof(buf), 0);
        if (n <= 0) {
            return;
        }
        request.append(buf, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        // Stored before the answer goes out, so a client that has its response finds its line in
        // requests().
        requests_.push_back(request.substr(0, request.find("\r\n")));
    }
    if (mode_ == Mode::Hang) {
        // Keep the connection open without a word until the server stops or the client leaves.
        while (waitReadable(client)) {
            if (::recv(client, buf, sizeof(buf), 0) <= 0) {
                return;
            }
        }
        return;
    }
    const char* status = mode_ == Mode::Ok ? "200 OK" : "500 Internal Server Error";
    const std::string response =
        std::string("HTTP/1.1 ") + status +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body_.size()) +
        "\r\nConnection: close\r\n\r\n" + body_;
    std::size_t sent = 0;
    while (sent < response.size()) {
        // send may take only a part, hence the loop; MSG_NOSIGNAL turns a client that has left
        // into an error return instead of a SIGPIPE.
        const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace test
