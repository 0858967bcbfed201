#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

/// What a 64-bit ELF executable says of itself to the system's loader: the libraries it needs
/// and the symbols it defines for them or takes from them. Read from the open file `fd` (which
/// stays the caller's) as the loader reads it, through the dynamic segment, a few small reads
/// whatever the file's size. A file that is no such executable says nothing.
class ExecutableFile {
public:
    explicit ExecutableFile(int fd);

    /// Whether it needs a shared library whose name begins with `prefix` ("libpython").
    [[nodiscard]] bool needs(std::string_view prefix) const;
    /// Whether it defines the symbol `name` for others (its table of exported symbols has it).
    [[nodiscard]] bool defines(std::string_view name) const;
    /// Whether `name` is among all the names it gives the loader, the symbols it takes from its
    /// libraries too. Reads the whole table of names.
    [[nodiscard]] bool names(std::string_view name) const;

private:
    [[nodiscard]] std::optional<std::uint64_t> offsetOf(std::uint64_t address) const;
    [[nodiscard]] std::optional<std::string> nameAt(std::uint64_t offset) const;

    struct Segment {
        std::uint64_t address = 0;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };
    int fd_;
    std::vector<Segment> loaded_;
    std::optional<std::uint64_t> strings_;     ///< address of the table of names
    std::uint64_t stringsSize_ = 0;
    std::optional<std::uint64_t> symbols_;     ///< address of the symbol table
    std::optional<std::uint64_t> gnuHash_;     ///< address of the GNU hash table
    std::vector<std::uint64_t> needed_;        ///< offsets of the needed libraries' names
};

} // namespace kelvo
