#pragma once

#include <mutex>
#include <string>

#include "core/provider/HttpTransport.h"

namespace kelvo::Snapshot {

/// The provider transport of snapshot runs: every request gets a canned reply, chosen by its
/// path and method and by the reply mode, so connection checks are shot without a network and
/// without a key.
///
/// Modes: "refused" (401), "not-found" (404), "timeout", "failed" (offline), "unlisted" (the
/// model list 404, the test message answered), "wrong-format" (an empty choices list), "no-tools"
/// (a plain answer); any other text answers the model list and a tool call. Safe from any thread.
class ProviderStub : public HttpTransport {
public:
    [[nodiscard]] HttpResult exchange(const HttpRequest& request, const CancelToken& cancel) override;

    /// The mode for every request answered from now on ("ok-tools" at first).
    void setMode(std::string mode);
    [[nodiscard]] std::string mode() const;

private:
    mutable std::mutex lock_;
    std::string mode_ = "ok-tools";
};

} // namespace kelvo::Snapshot
