#pragma once

#include <QString>

#include "core/provider/AIProvider.h"

/// The words for a model server of the user's own that does not answer. A server run on this
/// computer (a local kind such as Ollama or LM Studio, or any provider at an address of this
/// computer) is not reached through the internet: what failed is that nothing answers at its
/// address. The agent chat and the provider settings' connection check say it in the same words.
namespace kelvo::OwnServerText {

/// Whether `provider` is served by a server of the user's own: a local kind, or an address of
/// this computer.
[[nodiscard]] bool serves(const AIProvider& provider);

/// How the server failed to answer.
enum class Silence {
    nothingAnswers, ///< no connection could be made to its address
    brokeOff,       ///< it took the request and stopped answering before it replied
};

/// The sentence for `provider`'s server that did not answer, naming the server's address as its
/// user set it up ("localhost:11434") and the provider: "Nothing answers at localhost:11434.
/// Check that Ollama is running and its server is started, then try again."
[[nodiscard]] QString sentence(const AIProvider& provider, Silence silence);

} // namespace kelvo::OwnServerText
