/*
 * Keeps each chat secret only as its SHA-256, which both names a file and fills it. `issue` writes
 * that file, `verify` derives the same name from the secret it is given and compares the content,
 * and `revoke` removes the file. The folder is the only shared state, so one process can check
 * what another issued.
 */
#include "core/mcp/ChatKeys.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "core/platform/AppFolders.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"
#include "core/platform/Sha256.h"

namespace kelvo {
namespace {

constexpr std::size_t secretDigits = 64;

bool isHex(std::string_view text) { return text.find_first_not_of("0123456789abcdef") == std::string_view::npos; }

// Whether the path is the user's own and writable by no one else.
bool privateToUser(const std::filesystem::path& path, bool folder) {
    // `lstat` does not follow a symbolic link, so a link is neither a folder nor a regular file
    // here and is refused.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) return false;
    // A folder may be readable by others but not writable: 0755 passes, 0775 fails. A file must
    // give them no access: 0600 passes, 0640 fails.
    return info.st_uid == ::getuid() && (info.st_mode & (folder ? 022 : 077)) == 0;
}

} // namespace

std::filesystem::path ChatKeys::standardFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
        return std::filesystem::path(runtime) / "Kelvo" / "chat-keys";
    }
    return AppFolders::data() / "chat-keys";
}

std::filesystem::path ChatKeys::fileOf(const std::string& digest) const {
    // Half of the digest is enough for a name, because `verify` compares the whole digest with the
    // content.
    return folder_ / (digest.substr(0, 32) + ".key");
}

std::string ChatKeys::issue() {
    std::array<unsigned char, 32> bytes{};
    std::size_t filled = 0;
    // `getrandom` may be interrupted or give fewer bytes than asked, so the loop goes on from
    // `filled`.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw FileError(FileError::Case::read, "getrandom", errno);
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string secret;
    for (const unsigned char byte : bytes) {
        // High half first: the byte 0xa7 becomes "a7", so 32 bytes give the 64 lower-case digits
        // that `verify` and `revoke` demand.
        secret.push_back(digits[byte >> 4]);
        secret.push_back(digits[byte & 15]);
    }
    makePrivateFolders(folder_);
    const std::string digest = sha256Hex(secret);
    writeFileAtomically(fileOf(digest), digest, AtomicWriteOptions{.followLinks = false, .newFileMode = 0600});
    return secret;
}

void ChatKeys::revoke(std::string_view secret) noexcept {
    if (secret.size() != secretDigits || !isHex(secret)) return;
    std::error_code ignored;
    std::filesystem::remove(fileOf(sha256Hex(secret)), ignored);
}

bool ChatKeys::verify(std::string_view secret) const noexcept {
    if (secret.size() != secretDigits || !isHex(secret)) return false;
    try {
        const std::string digest = sha256Hex(secret);
        const std::filesystem::path file = fileOf(digest);
        // The folder counts too, as whoever can write to it could place a key file there.
        if (!privateToUser(folder_, true) || !privateToUser(file, false)) return false;
        const std::string kept = readFile(file, 256);
        if (kept.size() != digest.size()) return false;
        unsigned char difference = 0;
        // Differences are gathered over the full length, without stopping at the first one.
        for (std::size_t i = 0; i < kept.size(); ++i) difference |= static_cast<unsigned char>(kept[i] ^ digest[i]);
        return difference == 0;
    } catch (...) {
        return false;
    }
}

} // namespace kelvo
