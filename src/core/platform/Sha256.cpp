#include "core/platform/Sha256.h"

#include <array>

#include <openssl/evp.h>

#include "core/base/Error.h"
#include "core/platform/FileIO.h"

namespace kelvo {

struct Sha256::State {
    struct ContextDeleter {
        void operator()(EVP_MD_CTX* context) const noexcept { EVP_MD_CTX_free(context); }
    };
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context;
    bool finished = false;
};

namespace {

[[noreturn]] void digestFailed() { throw Error("The SHA-256 digest could not be computed."); }

std::string toLowerHex(const unsigned char* bytes, std::size_t size) {
    constexpr char digits[] = "0123456789abcdef";
    std::string hex(size * 2, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        hex[2 * i] = digits[bytes[i] >> 4];
        hex[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return hex;
}

} // namespace

Sha256::Sha256() : state_(std::make_unique<State>()) {
    state_->context.reset(EVP_MD_CTX_new());
    if (!state_->context || EVP_DigestInit_ex(state_->context.get(), EVP_sha256(), nullptr) != 1) digestFailed();
}

Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::update(std::string_view bytes) {
    if (!state_ || state_->finished) throw Error("A finished SHA-256 digest cannot take more bytes.");
    if (!bytes.empty() && EVP_DigestUpdate(state_->context.get(), bytes.data(), bytes.size()) != 1) digestFailed();
}

std::string Sha256::hexDigest() {
    if (!state_ || state_->finished) throw Error("A SHA-256 digest can be taken only once.");
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(state_->context.get(), digest.data(), &size) != 1) digestFailed();
    state_->finished = true;
    return toLowerHex(digest.data(), size);
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.update(bytes);
    return digest.hexDigest();
}

std::string sha256HexOfFile(const std::filesystem::path& path) {
    Sha256 digest;
    readFileInChunks(path, [&digest](std::string_view piece) { digest.update(piece); });
    return digest.hexDigest();
}

} // namespace kelvo
