#include "core/base/Uuid.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>

#include <pthread.h>
#include <sys/random.h>

namespace kelvo {
namespace {

constexpr char upperHexDigits[] = "0123456789ABCDEF";

// Positions of the hyphens in the text form.
constexpr bool isHyphenPosition(std::size_t i) noexcept { return i == 8 || i == 13 || i == 18 || i == 23; }

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

/// The high bit of each byte of `word` (all below 0x80) that lies in [low, high].
constexpr std::uint64_t bytesWithin(std::uint64_t word, std::uint8_t low, std::uint8_t high) noexcept {
    // A byte below 0x80 plus (0x80 - n) carries into its high bit exactly when it is n or more,
    // and never into the next byte.
    const std::uint64_t atLeastLow = word + kEveryByte * (0x80U - low);
    const std::uint64_t aboveHigh = word + kEveryByte * (0x80U - high - 1U);
    return atLeastLow & ~aboveHigh & kHighBits;
}

/// The four bytes that eight hexadecimal digits (in text order, either case) stand for, in
/// order; none when any byte is not such a digit.
std::optional<std::uint32_t> hexWordValue(std::uint64_t word) noexcept {
    static_assert(std::endian::native == std::endian::little, "the first digit is read as the lowest byte");
    if ((word & kHighBits) != 0) return std::nullopt;
    const std::uint64_t digits = bytesWithin(word, '0', '9');
    // Setting 0x20 makes "A"-"F" lower case and maps no byte other than those onto "a"-"f".
    const std::uint64_t letters = bytesWithin(word | kEveryByte * 0x20U, 'a', 'f');
    if ((digits | letters) != kHighBits) return std::nullopt;
    // Each byte's value: its low four bits, plus 9 for a letter ("a" is 0x61).
    const std::uint64_t nibbles = (word & kEveryByte * 0x0FU) + (letters >> 7) * 9U;
    // Two digits make a byte, the first the high half; then the bytes close up.
    const std::uint64_t pairs = ((nibbles << 4) | (nibbles >> 8)) & 0x00FF00FF00FF00FFULL;
    const std::uint64_t halves = (pairs | (pairs >> 8)) & 0x0000FFFF0000FFFFULL;
    return static_cast<std::uint32_t>(halves | (halves >> 16));
}

// Fills `out` from the kernel's random source; falls back to std::random_device (which reads
// the same source through another path) on kernels without getrandom(2).
void fillRandom(std::uint8_t* out, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::getrandom(out + filled, size - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            std::random_device device;
            for (; filled < size; ++filled) out[filled] = static_cast<std::uint8_t>(device());
        }
    }
}

// Random bytes handed out 16 at a time from a per-thread buffer, so new ids cost one system
// call per 256 ids instead of one each. A forked child forgets the buffer it inherited, so
// parent and child never hand out the same bytes.
class RandomPool {
public:
    static RandomPool& forThisThread() {
        static const bool forkHandlerInstalled = [] {
            ::pthread_atfork(nullptr, nullptr, [] { forThisThread().used_ = size; });
            return true;
        }();
        (void)forkHandlerInstalled;
        thread_local RandomPool pool;
        return pool;
    }

    void take(std::uint8_t* out, std::size_t count) {
        if (used_ + count > size) {
            fillRandom(bytes_.data(), size);
            used_ = 0;
        }
        std::memcpy(out, bytes_.data() + used_, count);
        // Bytes handed out are wiped so they cannot leak later from this buffer.
        std::memset(bytes_.data() + used_, 0, count);
        used_ += count;
    }

private:
    static constexpr std::size_t size = 4096;
    std::array<std::uint8_t, size> bytes_{};
    std::size_t used_ = size;
};

} // namespace

Uuid Uuid::random() {
    Bytes bytes;
    RandomPool::forThisThread().take(bytes.data(), bytes.size());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::parse(std::string_view text) noexcept {
    // Books hold millions of ids: the 32 digits of "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" are
    // read eight at a time, as one 64-bit word each, and judged all at once.
    if (text.size() != textLength) return std::nullopt;
    const char* chars = text.data();
    if (chars[8] != '-' || chars[13] != '-' || chars[18] != '-' || chars[23] != '-') return std::nullopt;
    const auto load4 = [&](std::size_t at) {
        std::uint32_t word = 0;
        std::memcpy(&word, chars + at, sizeof word);
        return std::uint64_t{word};
    };
    const auto load8 = [&](std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, chars + at, sizeof word);
        return word;
    };
    const std::uint64_t words[4] = {load8(0), load4(9) | load4(14) << 32, load4(19) | load4(24) << 32, load8(28)};
    Bytes bytes{};
    for (std::size_t w = 0; w < 4; ++w) {
        const std::optional<std::uint32_t> value = hexWordValue(words[w]);
        if (!value) return std::nullopt;
        std::memcpy(bytes.data() + 4 * w, &*value, 4);
    }
    return Uuid(bytes);
}

std::array<char, Uuid::textLength> Uuid::toChars() const noexcept {
    std::array<char, textLength> chars{};
    std::size_t out = 0;
    for (std::size_t b = 0; b < bytes_.size(); ++b) {
        if (isHyphenPosition(out)) chars[out++] = '-';
        chars[out++] = upperHexDigits[bytes_[b] >> 4];
        chars[out++] = upperHexDigits[bytes_[b] & 0x0F];
    }
    return chars;
}

std::string Uuid::toString() const {
    const auto chars = toChars();
    return std::string(chars.data(), chars.size());
}

void Uuid::appendTo(std::string& out) const {
    const auto chars = toChars();
    out.append(chars.data(), chars.size());
}

bool Uuid::isNil() const noexcept { return *this == Uuid(); }

} // namespace kelvo

std::size_t std::hash<kelvo::Uuid>::operator()(const kelvo::Uuid& id) const noexcept {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::memcpy(&high, id.bytes().data(), sizeof high);
    std::memcpy(&low, id.bytes().data() + sizeof high, sizeof low);
    std::uint64_t h = (high ^ (low * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 31;
    return static_cast<std::size_t>(h);
}
