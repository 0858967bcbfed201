#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

/// An incremental SHA-256 digest: feed the bytes in pieces with `update`, then take the
/// digest once with `hexDigest`. Attachments are stored under the digest of their content.
class Sha256 {
public:
    /// A digest of no bytes so far.
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;

    /// Adds `bytes` to the digested content.
    void update(std::string_view bytes);

    /// The digest of everything added, as 64 lower-case hexadecimal characters. Ends the
    /// digest: a later `update` or `hexDigest` throws.
    [[nodiscard]] std::string hexDigest();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal characters.
[[nodiscard]] std::string sha256Hex(std::string_view bytes);

/// The SHA-256 digest of the file at `path`, read in pieces so a large file is never held in
/// memory whole. Throws `FileError` of case `read` when the file cannot be read.
[[nodiscard]] std::string sha256HexOfFile(const std::filesystem::path& path);

} // namespace kelvo
