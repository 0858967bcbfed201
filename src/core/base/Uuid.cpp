#include "core/base/Uuid.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <pthread.h>
#include <sys/random.h>

namespace kelvo {
namespace {

constexpr char upperHexDigits[] = "0123456789ABCDEF";

// Positions of the hyphens in the text form.
constexpr bool isHyphenPosition(std::size_t i) noexcept { return i == 8 || i == 13 || i == 18 || i == 23; }

// Value of each byte as a hexadecimal digit, or -1 when it is not one.
constexpr std::array<std::int8_t, 256> makeHexValues() noexcept {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (int c = '0'; c <= '9'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return values;
}
constexpr auto hexValues = makeHexValues();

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
    // Where each byte's two hex digits start in "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx". Books
    // hold millions of ids, so the loop is branch-free: faults are gathered and judged once.
    static constexpr std::array<std::uint8_t, 16> digitPositions{0,  2,  4,  6,  9,  11, 14, 16,
                                                                 19, 21, 24, 26, 28, 30, 32, 34};
    if (text.size() != textLength) return std::nullopt;
    const char* chars = text.data();
    const int hyphens = (chars[8] ^ '-') | (chars[13] ^ '-') | (chars[18] ^ '-') | (chars[23] ^ '-');
    int digits = 0; // a non-digit reads as -1 and makes this negative
    Bytes bytes{};
    for (std::size_t b = 0; b < bytes.size(); ++b) {
        const int high = hexValues[static_cast<unsigned char>(chars[digitPositions[b]])];
        const int low = hexValues[static_cast<unsigned char>(chars[digitPositions[b] + 1])];
        digits |= high | low;
        bytes[b] = static_cast<std::uint8_t>((high << 4) | low);
    }
    if (hyphens != 0 || digits < 0) return std::nullopt;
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
