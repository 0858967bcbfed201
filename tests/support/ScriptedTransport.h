#pragma once

// A transport that answers from a script, for tests of the provider client that need no
// sockets: each request takes the next reply scripted for its path (the part of the address
// after the base), or 404 when none is left.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/provider/AIClient.h"
#include "core/provider/HttpTransport.h"

namespace kelvo::test {

class ScriptedTransport final : public HttpTransport {
public:
    explicit ScriptedTransport(std::string base) : base_(std::move(base)) {}

    /// Queues a reply with `status` and `body` for requests to `path` ("/models").
    void reply(const std::string& path, int status, std::string body) {
        HttpResult result;
        result.status = status;
        result.body = std::move(body);
        script_[path].push_back(std::move(result));
    }
    /// Queues a transport failure for requests to `path`.
    void fail(const std::string& path, HttpResult::Failure failure, std::string text = {}) {
        HttpResult result;
        result.failure = failure;
        result.failureText = std::move(text);
        script_[path].push_back(std::move(result));
    }

    HttpResult exchange(const HttpRequest& request, const CancelToken&) override {
        sent.push_back(request);
        std::string path = request.url.starts_with(base_) ? request.url.substr(base_.size()) : request.url;
        auto& queue = script_[path];
        if (queue.empty()) {
            HttpResult missing;
            missing.status = 404;
            return missing;
        }
        HttpResult result = std::move(queue.front());
        queue.pop_front();
        return result;
    }

    /// Every request received, in order.
    std::vector<HttpRequest> sent;

private:
    std::string base_;
    std::map<std::string, std::deque<HttpResult>> script_;
};

/// A client of `provider` over `transport` whose waits between retries are only recorded.
inline AIClient scriptedClient(const AIProvider& provider, std::string key,
                               const std::shared_ptr<ScriptedTransport>& transport, std::vector<double>* waits) {
    return AIClient(provider, std::move(key), transport, [waits](double seconds, const CancelToken&) {
        if (waits) waits->push_back(seconds);
    });
}

} // namespace kelvo::test
