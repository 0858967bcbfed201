/*
 * Turns bytes of any length into a SHA-256 digest in hexadecimal. Bytes given to `update` reach
 * `State::add`, which passes whole 64-byte blocks to the block function picked for this processor
 * and keeps the rest until more arrive. `hexDigest` feeds the padding through the same path, then
 * writes out the eight hash words. Both block functions must give identical results, since digests
 * made on one machine may be compared on another. The two free functions run this whole sequence
 * for one string or one file.
 */
#include "core/platform/Sha256.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "core/base/Error.h"
#include "core/platform/FileIO.h"

// SHA-256 (FIPS 180-4) of our own: the programs digest every books file they read, and a
// cryptography library costs several milliseconds to load and set up in each process that
// starts, more than reading small books. On processors with the SHA extensions the blocks go
// through those instructions (about 2 GB/s); elsewhere through the portable rounds.

namespace kelvo {

namespace {

using Block = const unsigned char*;
using Hash = std::array<std::uint32_t, 8>;

constexpr std::array<std::uint32_t, 64> roundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr Hash initialHash = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// `n` must lie between 1 and 31: at 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Works byte by byte, so `p` needs no alignment and the host's byte order does not matter: 61 62
// 63 80 gives 0x61626380.
std::uint32_t loadBigEndian(Block p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

void portableBlocks(Hash& hash, Block data, std::size_t blocks) {
    for (; blocks > 0; --blocks, data += 64) {
        std::array<std::uint32_t, 64> w{};
        for (int t = 0; t < 16; ++t) w[t] = loadBigEndian(data + 4 * t);
        for (int t = 16; t < 64; ++t) {
            const std::uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const std::uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        std::uint32_t a = hash[0], b = hash[1], c = hash[2], d = hash[3];
        std::uint32_t e = hash[4], f = hash[5], g = hash[6], h = hash[7];
        for (int t = 0; t < 64; ++t) {
            const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                                     roundConstants[t] + w[t];
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The order matters: each variable takes its neighbour's value before that neighbour
            // is overwritten, and `e` needs the old `d`.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        hash[0] += a;
        hash[1] += b;
        hash[2] += c;
        hash[3] += d;
        hash[4] += e;
        hash[5] += f;
        hash[6] += g;
        hash[7] += h;
    }
}

#if defined(__x86_64__)

// The blocks through the SHA extensions: four rounds per step, two per instruction, the message
// schedule four words at a time.
__attribute__((target("sha,sse4.1"))) void extensionBlocks(Hash& hash, Block data, std::size_t blocks) {
    // Reverses the bytes within each 32-bit lane, as the message words are big-endian and the
    // processor loads little-endian.
    const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    // The instructions keep the state as ABEF and CDGH.
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&hash[0])), 0xB1);
    // The vector names read from the highest lane to the lowest, so loading e, f, g, h and
    // reversing the lanes gives `efgh`.
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&hash[4])), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; blocks > 0; --blocks, data += 64) {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i words[4];
        for (int i = 0; i < 16; ++i) {
            // `words` is a ring of the last four vectors. From step 4 on, `current` still holds
            // W[t-16] to W[t-13] and is replaced by the four new words.
            __m128i& current = words[i % 4];
            if (i < 4) {
                current = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), byteSwap);
            } else {
                // W[t] = σ1(W[t-2]) + W[t-7] + σ0(W[t-15]) + W[t-16], four at a time.
                const __m128i& previous = words[static_cast<std::size_t>((i + 3) % 4)];
                // Joins the two latest vectors and drops the lowest word: at i = 4 they hold
                // W[8..11] and W[12..15], which gives W[9..12].
                const __m128i sevenBack =
                    _mm_alignr_epi8(previous, words[static_cast<std::size_t>((i + 2) % 4)], 4);
                current = _mm_sha256msg1_epu32(current, words[static_cast<std::size_t>((i + 1) % 4)]);
                // The upper two new words depend on the lower two through σ1, which this
                // instruction resolves itself. `sevenBack` must therefore be added before it, not
                // after.
                current = _mm_sha256msg2_epu32(_mm_add_epi32(current, sevenBack), previous);
            }
            __m128i message = _mm_add_epi32(
                current, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&roundConstants[static_cast<std::size_t>(4 * i)])));
            // Two rounds turn the old ABEF into the new CDGH, so only the new ABEF is computed,
            // and it lands in `cdgh`. The second call swaps the roles back, leaving both names
            // right after four rounds.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            // The round instruction reads only the low two words, so the upper two are moved down
            // for rounds three and four.
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&hash[0]), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&hash[4]), _mm_alignr_epi8(dchg, feba, 8));
}

bool hasExtensions() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    // Both features are required, because `extensionBlocks` is compiled for both and would stop
    // with an illegal instruction on a processor lacking either.
    if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_SSE4_1) == 0) return false;
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
    return (b & (1U << 29)) != 0; // SHA
}

#endif

// The function that digests whole blocks on this processor, chosen once.
using BlocksFunction = void (*)(Hash&, Block, std::size_t);
BlocksFunction blocksFunction() {
#if defined(__x86_64__)
    static const BlocksFunction chosen = hasExtensions() ? extensionBlocks : portableBlocks;
    return chosen;
#else
    return portableBlocks;
#endif
}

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

// Between calls of `add`, `pendingSize` stays below 64, and only that many bytes of `pending`
// count; those after them may be left from earlier input.
struct Sha256::State {
    Hash hash = initialHash;
    std::array<unsigned char, 64> pending{};
    std::size_t pendingSize = 0;
    std::uint64_t length = 0; // bytes digested so far
    bool finished = false;
    BlocksFunction blocks = blocksFunction();

    // Fills a started block first, then digests whole blocks straight from the input without
    // copying. With 60 bytes pending and 200 added, 4 complete the block, 192 go through as three
    // blocks and 4 stay pending.
    void add(const unsigned char* bytes, std::size_t size) {
        length += size;
        if (pendingSize > 0) {
            const std::size_t taken = std::min(size, 64 - pendingSize);
            std::memcpy(pending.data() + pendingSize, bytes, taken);
            pendingSize += taken;
            bytes += taken;
            size -= taken;
            if (pendingSize < 64) return;
            blocks(hash, pending.data(), 1);
            pendingSize = 0;
        }
        const std::size_t whole = size / 64;
        if (whole > 0) blocks(hash, bytes, whole);
        pendingSize = size - whole * 64;
        std::memcpy(pending.data(), bytes + whole * 64, pendingSize);
    }
};

Sha256::Sha256() : state_(std::make_unique<State>()) {}

// Defined here, where `State` is complete, as `std::unique_ptr` needs that to delete it. A
// moved-from digest has no state, which `update` and `hexDigest` check for.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::update(std::string_view bytes) {
    if (!state_ || state_->finished) throw WrittenError("A finished SHA-256 digest cannot take more bytes.");
    state_->add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string Sha256::hexDigest() {
    if (!state_ || state_->finished) throw WrittenError("A SHA-256 digest can be taken only once.");
    State& state = *state_;
    // Taken before the padding is added, because `add` counts those bytes in `length` too.
    const std::uint64_t bits = state.length * 8;
    // The padding: one bit, zeros up to 56 bytes into a block, then the length in bits.
    std::array<unsigned char, 72> tail{};
    tail[0] = 0x80;
    // Makes the total a multiple of 64, so nothing stays pending. With 3 bytes pending, 52 zeros
    // fill one block (3 + 1 + 52 + 8); with 56, the length no longer fits, so 63 zeros reach into
    // a second block and use all 72 bytes of `tail`.
    const std::size_t zeros = (state.pendingSize < 56 ? 56 : 120) - state.pendingSize - 1;
    for (int i = 0; i < 8; ++i) tail[1 + zeros + static_cast<std::size_t>(i)] = static_cast<unsigned char>(bits >> (56 - 8 * i));
    state.add(tail.data(), 1 + zeros + 8);
    state.finished = true;
    std::array<unsigned char, 32> digest{};
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t k = 0; k < 4; ++k) digest[4 * i + k] = static_cast<unsigned char>(state.hash[i] >> (24 - 8 * k));
    }
    return toLowerHex(digest.data(), digest.size());
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 digest;
    digest.update(bytes);
    return digest.hexDigest();
}

std::string sha256HexOfFile(const std::filesystem::path& path) {
    Sha256 digest;
    // Where the pieces are split does not affect the digest, as `add` carries partial blocks over.
    readFileInChunks(path, [&digest](std::string_view piece) { digest.update(piece); });
    return digest.hexDigest();
}

} // namespace kelvo
