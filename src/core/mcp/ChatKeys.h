#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// Proof that an MCP server was started by the window app for its own chat, which alone may
/// skip the connection check ("--chat"). For each chat connection the app makes a random
/// 32-byte secret, keeps only its SHA-256 in a file that only the user can read, and hands the
/// secret to the server in `KELVO_CHAT_KEY`; the file is removed when the connection closes. A
/// server whose key matches no such file is checked like any outside agent.
class ChatKeys {
public:
    /// The keys kept in `folder` (made with mode 0700 when missing).
    explicit ChatKeys(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// "$XDG_RUNTIME_DIR/Kelvo/chat-keys" when the runtime folder is set and absolute, else
    /// "chat-keys" in the program's data folder.
    [[nodiscard]] static std::filesystem::path standardFolder();

    /// A new secret (64 hexadecimal digits) whose digest is now kept. Throws `FileError`.
    [[nodiscard]] std::string issue();
    /// Forgets the secret: a server started with it no longer passes. Never throws.
    void revoke(std::string_view secret) noexcept;
    /// Whether `secret` is a kept one. A folder or file that others could have written, or that
    /// is not the user's, proves nothing.
    [[nodiscard]] bool verify(std::string_view secret) const noexcept;

private:
    [[nodiscard]] std::filesystem::path fileOf(const std::string& digest) const;

    std::filesystem::path folder_;
};

} // namespace kelvo
