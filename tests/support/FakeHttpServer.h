#pragma once

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, inside the test process, that
// answers each connection with the next scripted reply. Nothing leaves the machine.

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvo::test {

class FakeHttpServer {
public:
    /// One scripted answer.
    struct Reply {
        int status = 200;
        std::string body;
        /// Waits this long before answering.
        std::chrono::milliseconds delay{0};
        /// Closes the connection without answering.
        bool drop = false;
        /// Extra header lines ("Location: ...").
        std::vector<std::string> headers;
        /// The type of the body ("text/event-stream" for a stream of server events).
        std::string contentType = "application/json";
    };

    /// One request as received: the request line, the header lines and the body.
    struct Received {
        std::string requestLine;
        std::vector<std::string> headers;
        std::string body;
    };

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    /// Adds a reply at the end of the script. Once the script is used up, every request gets 404,
    /// or the answer of the responder when one is set.
    void script(Reply reply);
    /// Answers each request the script leaves to it by what the request holds (on the server's
    /// thread, one request at a time).
    void respond(std::function<Reply(const Received&)> responder);
    /// "http://127.0.0.1:<port>".
    [[nodiscard]] std::string address() const;
    [[nodiscard]] int port() const noexcept { return port_; }
    /// The requests received so far.
    [[nodiscard]] std::vector<Received> received() const;

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::deque<Reply> script_;
    std::function<Reply(const Received&)> responder_;
    std::vector<Received> received_;
    std::thread thread_;
};

/// A loopback port with nothing listening on it (bound, then closed).
[[nodiscard]] int closedLoopbackPort();

} // namespace kelvo::test
