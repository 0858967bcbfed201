#include "core/platform/ExecutableFile.h"

#include <elf.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <vector>

namespace kelvo::ExecutableFile {
namespace {

// The most a dynamic string table may hold here: a runtime's own (node's) is a few MB.
constexpr std::uint64_t mostNames = std::uint64_t{64} << 20;

template <typename T>
bool readAt(int fd, std::uint64_t offset, T& value) {
    return ::pread(fd, &value, sizeof value, static_cast<off_t>(offset)) == static_cast<ssize_t>(sizeof value);
}

} // namespace

std::string dynamicNames(int fd) {
    Elf64_Ehdr header{};
    if (!readAt(fd, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)) {
        return {};
    }
    // The loader reads the segments, not the sections (which a program may lack): the dynamic
    // segment names the table by its address in memory, which the loaded segments map back to
    // the file.
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (!readAt(fd, header.e_phoff + i * sizeof(Elf64_Phdr), segments[i])) return {};
    }
    std::optional<Elf64_Addr> table;
    std::optional<std::uint64_t> size;
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_DYNAMIC) continue;
        for (std::uint64_t at = 0; at + sizeof(Elf64_Dyn) <= segment.p_filesz; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            if (!readAt(fd, segment.p_offset + at, entry) || entry.d_tag == DT_NULL) break;
            if (entry.d_tag == DT_STRTAB) table = entry.d_un.d_ptr;
            if (entry.d_tag == DT_STRSZ) size = entry.d_un.d_val;
        }
    }
    if (!table || !size || *size == 0 || *size > mostNames) return {};
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_LOAD || *table < segment.p_vaddr || *table - segment.p_vaddr >= segment.p_filesz) {
            continue;
        }
        std::string names(*size, '\0');
        const std::uint64_t offset = segment.p_offset + (*table - segment.p_vaddr);
        if (::pread(fd, names.data(), names.size(), static_cast<off_t>(offset)) != static_cast<ssize_t>(names.size())) {
            return {};
        }
        return names;
    }
    return {};
}

bool holds(std::string_view names, std::string_view name) {
    if (name.empty()) return false;
    for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        const bool starts = at == 0 || names[at - 1] == '\0';
        const std::size_t end = at + name.size();
        if (starts && (end == names.size() || names[end] == '\0')) return true;
    }
    return false;
}

} // namespace kelvo::ExecutableFile
