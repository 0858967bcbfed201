/*
 * Reads the dynamic linking tables of an ELF file on demand. The constructor keeps only the loaded
 * segments' ranges, the tables' addresses and the offsets of needed names; each query then turns
 * addresses into file offsets through `offsetOf` and reads from `fd_`, so the descriptor has to
 * stay open as long as queries are made. A header or segment table that cannot be read leaves the
 * fields empty, and the queries then answer false.
 */
#include "core/platform/ExecutableFile.h"

#include <elf.h>
#include <string.h>
#include <unistd.h>

#include <array>

namespace kelvo {
namespace {

// The most a table of names may hold here: a runtime's own (node's) is a few MB.
constexpr std::uint64_t mostNames = std::uint64_t{64} << 20;

// A short read counts as a failure, so `value` is to be used only after true. `pread` leaves the
// descriptor's own position alone.
template <typename T>
bool readAt(int fd, std::uint64_t offset, T& value) {
    return ::pread(fd, &value, sizeof value, static_cast<off_t>(offset)) == static_cast<ssize_t>(sizeof value);
}

// The GNU hash of a symbol's name, as the loader computes it.
std::uint32_t gnuHash(std::string_view name) {
    std::uint32_t hash = 5381;
    // The cast keeps bytes above 127 from being added as negative numbers where `char` is signed.
    // The sum wraps at 32 bits; "a" gives 5381 * 33 + 97 = 177670.
    for (const char c : name) hash = hash * 33 + static_cast<unsigned char>(c);
    return hash;
}

} // namespace

ExecutableFile::ExecutableFile(int fd) : fd_(fd) {
    Elf64_Ehdr header{};
    if (!readAt(fd, 0, header) || ::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) {
        return;
    }
    // The loader reads the segments, not the sections (which a program may lack): the dynamic
    // segment names its tables by their addresses in memory, which the loaded segments map back
    // to the file.
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!readAt(fd, header.e_phoff + i * sizeof(Elf64_Phdr), segments[i])) return;
    }
    for (const Elf64_Phdr& segment : segments) {
        // The size in the file, not in memory: the rest of a segment is zero-filled by the loader
        // and has no bytes to read here.
        if (segment.p_type == PT_LOAD) loaded_.push_back({segment.p_vaddr, segment.p_offset, segment.p_filesz});
    }
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_DYNAMIC) continue;
        for (std::uint64_t at = 0; at + sizeof(Elf64_Dyn) <= segment.p_filesz; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            if (!readAt(fd, segment.p_offset + at, entry) || entry.d_tag == DT_NULL) break;
            switch (entry.d_tag) {
            // Only the offset is kept, since the entry that gives the table of names may come
            // later; `nameAt` resolves it when asked.
            case DT_NEEDED: needed_.push_back(entry.d_un.d_val); break;
            case DT_STRTAB: strings_ = entry.d_un.d_ptr; break;
            case DT_STRSZ: stringsSize_ = entry.d_un.d_val; break;
            case DT_SYMTAB: symbols_ = entry.d_un.d_ptr; break;
            case DT_GNU_HASH: gnuHash_ = entry.d_un.d_ptr; break;
            default: break;
            }
        }
    }
}

std::optional<std::uint64_t> ExecutableFile::offsetOf(std::uint64_t address) const {
    for (const Segment& segment : loaded_) {
        // Subtracting after the first test avoids the overflow that adding address and size could
        // cause. With address 0x2000, offset 0x1000 and size 0x500, 0x2100 maps to 0x1100 and
        // 0x2500 to nothing.
        if (address >= segment.address && address - segment.address < segment.size) {
            return segment.offset + (address - segment.address);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ExecutableFile::nameAt(std::uint64_t offset) const {
    if (!strings_ || offset >= stringsSize_) return std::nullopt;
    const std::optional<std::uint64_t> start = offsetOf(*strings_);
    if (!start) return std::nullopt;
    std::string name;
    std::array<char, 256> piece{};
    // The length gathered so far is also the next read's distance from the start. A name with no
    // terminator in its first 4096 bytes or so gives none.
    while (name.size() < 4096) {
        const ssize_t read = ::pread(fd_, piece.data(), piece.size(), static_cast<off_t>(*start + offset + name.size()));
        if (read <= 0) return std::nullopt;
        const auto* end = static_cast<const char*>(::memchr(piece.data(), '\0', static_cast<std::size_t>(read)));
        if (end != nullptr) return name.append(piece.data(), static_cast<std::size_t>(end - piece.data()));
        name.append(piece.data(), static_cast<std::size_t>(read));
    }
    return std::nullopt;
}

bool ExecutableFile::needs(std::string_view prefix) const {
    for (const std::uint64_t offset : needed_) {
        const std::optional<std::string> name = nameAt(offset);
        if (name && name->starts_with(prefix)) return true;
    }
    return false;
}

bool ExecutableFile::defines(std::string_view name) const {
    if (!gnuHash_ || !symbols_) return false;
    const std::optional<std::uint64_t> table = offsetOf(*gnuHash_);
    const std::optional<std::uint64_t> symbols = offsetOf(*symbols_);
    std::array<std::uint32_t, 4> head{}; // buckets, first hashed symbol, bloom words, bloom shift
    // The bucket and bloom word counts are divisors below, so zero in either ends the search.
    if (!table || !symbols || !readAt(fd_, *table, head) || head[0] == 0 || head[2] == 0) return false;
    const std::uint32_t hash = gnuHash(name);
    // The bloom filter says at once when the name is surely not there.
    std::uint64_t word = 0;
    const std::uint64_t blooms = *table + sizeof head;
    if (!readAt(fd_, blooms + ((hash / 64) % head[2]) * sizeof word, word)) return false;
    // Both bits must be set for the name to be possible. Hash 200 with two bloom words looks in
    // word (200 / 64) % 2 = 1, and its first bit is 200 % 64 = 8.
    const std::uint64_t bits = (std::uint64_t{1} << (hash % 64)) | (std::uint64_t{1} << ((hash >> head[3]) % 64));
    if ((word & bits) != bits) return false;
    const std::uint64_t buckets = blooms + std::uint64_t{head[2]} * sizeof word;
    std::uint32_t index = 0;
    // A bucket holds the index of its chain's first symbol. One below the first hashed symbol
    // means an empty bucket, and stopping there keeps `index - head[1]` from wrapping.
    if (!readAt(fd_, buckets + (hash % head[0]) * sizeof index, index) || index < head[1]) return false;
    const std::uint64_t chain = buckets + std::uint64_t{head[0]} * sizeof index;
    // The step limit ends the walk in a file whose chain carries no end mark.
    for (std::uint32_t steps = 0; steps < 1'000'000; ++steps, ++index) {
        std::uint32_t other = 0;
        if (!readAt(fd_, chain + std::uint64_t{index - head[1]} * sizeof other, other)) return false;
        // The lowest bit of a chain entry marks the end, so it is left out of the comparison: hash
        // 0x1234 matches entry 0x1235, which is also the last.
        if ((other | 1) == (hash | 1)) {
            Elf64_Sym symbol{};
            // Different names can share a hash, so the name itself decides, and a symbol the file
            // only takes from elsewhere does not count.
            if (readAt(fd_, *symbols + std::uint64_t{index} * sizeof symbol, symbol) && symbol.st_shndx != SHN_UNDEF &&
                nameAt(symbol.st_name) == name) {
                return true;
            }
        }
        if ((other & 1) != 0) return false; // the last of the chain
    }
    return false;
}

bool ExecutableFile::names(std::string_view name) const {
    // The size comes from the file, so it is bounded before that much memory is allocated.
    if (!strings_ || stringsSize_ == 0 || stringsSize_ > mostNames || name.empty()) return false;
    const std::optional<std::uint64_t> start = offsetOf(*strings_);
    if (!start) return false;
    std::string table(stringsSize_, '\0');
    if (::pread(fd_, table.data(), table.size(), static_cast<off_t>(*start)) != static_cast<ssize_t>(table.size())) {
        return false;
    }
    for (const char* from = table.data(); from < table.data() + table.size();) {
        const auto left = static_cast<std::size_t>(table.data() + table.size() - from);
        const auto* found = static_cast<const char*>(::memmem(from, left, name.data(), name.size()));
        if (found == nullptr) return false;
        const char* end = found + name.size();
        // Only a whole entry counts, bounded by terminators or the table's edges. Looking for
        // "read" passes over the tail of "pread" and accepts a separate "read" after it.
        if ((found == table.data() || found[-1] == '\0') && (end == table.data() + table.size() || *end == '\0')) {
            return true;
        }
        from = found + 1;
    }
    return false;
}

} // namespace kelvo
