/*
 * Runs an HTTP server inside the test process, with one acceptor thread and one more thread for
 * each accepted connection. Accept hands a client to Serve, which reads the request head, counts
 * the hit and copies the route's reply under the mutex, then waits and sends through Answer with
 * the lock released. Route and hits take the same mutex, so a test may call them while requests
 * are being served. The polling loops and Sleep look at stop_ every few milliseconds, which lets
 * the destructor join the threads.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A small HTTP/1.1 server on the loopback address, for tests of HTTP clients. It listens on a free
// port from its construction to its destruction and answers each request from a table of routes
// (path → reply); unknown paths get 404. One connection per request ("Connection: close").
class HttpTestServer {
public:
    // Each setter changes the reply in place and returns it, so calls chain, as in Reply(200,
    // "x").Delay(50).Chunked(4).
    struct Reply {
        explicit Reply(int status = 200, std::string body = {}) : status(status), body(std::move(body)) {}
        // Waits this long before replying, while the client can only wait.
        Reply& Delay(int ms) {
            delayMs = ms;
            return *this;
        }
        // Sends the body in chunks of `bytes`, without a Content-Length.
        Reply& Chunked(std::size_t bytes) {
            // The size must be above zero, because Answer moves through the body by this step.
            chunked = true;
            chunkBytes = bytes;
            return *this;
        }
        Reply& Header(std::string name, std::string value) {
            headers.emplace_back(std::move(name), std::move(value));
            return *this;
        }

        int status;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;
        bool chunked = false;
        std::size_t chunkBytes = 1024;
    };

    HttpTestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one it
        // chose.
        sockaddr_in addr = Loopback(0);
        // On failure port_ stays 0 and no acceptor starts, which is why the destructor asks
        // joinable() first.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the listener is ready and all members, including those declared after
        // acceptor_, are initialised.
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~HttpTestServer() {
        // The flag has to come before the joins, since the loops end on it. Once the acceptor is
        // joined, connections_ can no longer grow and is safe to walk.
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        for (auto& t : connections_) t.join();
        ::close(listener_);
    }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Route(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier reply for the same path; a request already being served keeps the
        // copy it took.
        routes_[path] = std::move(reply);
    }
    // How many requests asked for `path`.
    int hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        // Uses find because operator[] would insert an entry and is not available in a const
        // method. Paths answered with 404 are counted too.
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }

    // A loopback port on which nothing listens (a connection to it is refused).
    static int UnusedPort() {
        // Binds without listening, only to learn a free port number from the kernel, then gives
        // the socket up.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = Loopback(0);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(s);
        return ntohs(addr.sin_port);
    }

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return addr;
    }

    void Accept() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms timeout bounds how long a stop goes unnoticed; a timeout and an error both
            // lead back to the check of stop_.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            connections_.emplace_back([this, client] { Serve(client); });
        }
    }

    // Waits for the client in short steps, so that the server can stop at any time.
    bool Sleep(int ms) {
        // Returns false if the server stops during the wait, and Serve then skips the answer. A
        // wait of 0 ms returns true at once.
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            if (stop_) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static bool Send(int fd, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone away into an error return instead of a SIGPIPE that would end the test
            // program.
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    void Serve(int fd) {
        std::string head;
        char buffer[4096];
        // The head may arrive in several pieces, so reading goes on until the blank line, the size
        // limit, a stop, or a first byte that is no capital letter. That last condition keeps a
        // client speaking another protocol from being waited on for a blank line it never sends.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !stop_ &&
               (head.empty() || (head[0] >= 'A' && head[0] <= 'Z'))) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        // Anything but a request line (a TLS handshake, say) gets the connection closed at once.
        if (head.empty() || head[0] < 'A' || head[0] > 'Z') {
            ::close(fd);
            return;
        }
        std::string path;
        // Takes the text between the first two spaces: in "GET /a?x=1 HTTP/1.1" they are at 3 and
        // 10, so six characters from 4 give "/a?x=1". The query is thus part of the route's key.
        if (auto sp = head.find(' '); sp != std::string::npos)
            path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
        Reply reply;
        {
            // The lock covers only the count and the copy, so a delayed reply does not hold up
            // other requests or the test.
            std::lock_guard lock(mutex_);
            ++hits_[path];
            auto it = routes_.find(path);
            if (it != routes_.end())
                reply = it->second;
            else
                reply = Reply(404, "no such page");
        }
        if (Sleep(reply.delayMs)) Answer(fd, reply);
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    void Answer(int fd, const Reply& reply) {
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        for (auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
        out += reply.chunked ? "Transfer-Encoding: chunked\r\n"
                             : "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (!reply.chunked) {
            Send(fd, out + reply.body);
            return;
        }
        if (!Send(fd, out)) return;
        // A body of 10 bytes in chunks of 4 goes out as 4, 4 and 2, since substr stops at the end.
        // An empty body skips the loop.
        for (std::size_t at = 0; at < reply.body.size(); at += reply.chunkBytes) {
            std::string part = reply.body.substr(at, reply.chunkBytes);
            char size[32];
            // Chunk sizes are hexadecimal in HTTP: 1024 bytes are announced as 400.
            std::snprintf(size, sizeof size, "%zx\r\n", part.size());
            if (!Send(fd, size + part + "\r\n")) return;
        }
        // The chunk of size zero tells the client that the body is complete.
        Send(fd, "0\r\n\r\n");
    }

    static const char* Reason(int status) {
        switch (status) {
            case 200:
                return "OK";
            case 301:
                return "Moved Permanently";
            case 302:
                return "Found";
            case 404:
                return "Not Found";
            case 500:
                return "Internal Server Error";
            default:
                return "Status";
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread acceptor_;
    std::vector<std::thread> connections_;  // touched by the acceptor only, joined after it
    // Guards routes_ and hits_; mutable so that the const hits() can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> hits_;
};

}  // namespace testsupport
