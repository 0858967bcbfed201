/*
 * Runs an HTTP server on its own thread that takes connections one after another, reads one
 * request from each, records it and writes at most one reply. A request is answered from the
 * script first, then by the responder, and otherwise with a 404. The mutex guards the script, the
 * responder and the record of requests, which the test and the server's thread share, while the
 * atomic stop flag ends both the accept loop and a reply's delay.
 */
#include "support/FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace kelvo::test {

namespace {

// Binds without listening, so both the server and `closedLoopbackPort` can use it. The caller owns
// the returned descriptor; a failed bind closes it before throwing.
int boundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 has the system pick a free one, so servers in parallel tests don't collide;
    // `getsockname` below reads back which it was.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* reasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

// The socket listens before the thread starts, so a client can connect as soon as the constructor
// returns.
FakeHttpServer::FakeHttpServer() {
    listener_ = boundLoopbackSocket(port_);
    ::listen(listener_, 16);
    thread_ = std::thread([this] { serve(); });
}

FakeHttpServer::~FakeHttpServer() {
    // The flag is set before the join, or `serve` would never end; the listener is closed after
    // it, so the thread never polls a closed descriptor.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

void FakeHttpServer::script(Reply reply) {
    const std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

void FakeHttpServer::respond(std::function<Reply(const Received&)> responder) {
    const std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

std::string FakeHttpServer::address() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<FakeHttpServer::Received> FakeHttpServer::received() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

void FakeHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void FakeHttpServer::answer(int connection) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    // Reads until the headers and the body of Content-Length bytes are in, for at most 5 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        // The 4 is the length of the blank-line mark that ends the headers: with that mark at 80
        // and a body of 10, reading stops at 94 bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 50) <= 0) continue;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        data.append(buffer, static_cast<std::size_t>(got));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = data.substr(0, headerEnd);
            for (const char* key : {"Content-Length: ", "content-length: "}) {
                // Both spellings are 16 characters long, so `at + 16` is where the digits start;
                // without the header `wanted` stays 0.
                if (const auto at = head.find(key); at != std::string::npos) wanted = std::stoul(head.substr(at + 16));
            }
        }
    }
    if (headerEnd == std::string::npos) return;
    Received request;
    std::size_t start = 0;
    bool first = true;
    while (start < headerEnd) {
        auto end = data.find("\r\n", start);
        if (end == std::string::npos || end > headerEnd) end = headerEnd;
        const std::string line = data.substr(start, end - start);
        if (first)
            request.requestLine = line;
        else
            request.headers.push_back(line);
        first = false;
        start = end + 2;
    }
    request.body = data.substr(headerEnd + 4);
    Reply reply;
    reply.status = 404;
    std::function<Reply(const Received&)> responder;
    {
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // `received()`. The lock ends before the responder runs, so the responder may itself call
        // `script` or `received` without a deadlock.
        const std::lock_guard lock(mutex_);
        received_.push_back(request);
        if (!script_.empty()) {
            reply = std::move(script_.front());
            script_.pop_front();
        } else {
            responder = responder_;
        }
    }
    if (responder) reply = responder(request);
    const auto until = std::chrono::steady_clock::now() + reply.delay;
    // Short sleeps let the destructor cut a long delay short.
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (reply.drop) return;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    for (const std::string& line : reply.headers) out += line + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
    std::size_t sent = 0;
    while (sent < out.size()) {
        // `send` may take only part of the data, hence the loop; MSG_NOSIGNAL turns a client that
        // hung up into an error instead of a SIGPIPE that would end the test process.
        const ssize_t wrote = ::send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return;
        sent += static_cast<std::size_t>(wrote);
    }
}

int closedLoopbackPort() {
    int port = 0;
    const int fd = boundLoopbackSocket(port);
    ::close(fd);
    return port;
}

} // namespace kelvo::test
