#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvo {

/// The whole content of a file, read-only, for reading a large file in one go: a regular file
/// is mapped into memory with its pages loaded up front (far cheaper than copying it into a
/// fresh buffer), anything else (a pipe, a device) is read into a string.
///
/// The content is what the file holds while it is open here. Files this program writes are
/// replaced whole (a new file renamed over the old), which leaves a mapping of the old one
/// intact; another program that shortened the file in place while it is open would make a
/// later read of the lost part fail, so keep the object only as long as the reading takes.
/// Move-only; the text is valid until the object is destroyed.
class MappedFile {
public:
    /// Opens and maps `path`; throws `FileError` (`read`) when it cannot.
    explicit MappedFile(const std::filesystem::path& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    /// The file's bytes.
    [[nodiscard]] std::string_view text() const noexcept { return text_; }

private:
    void release() noexcept;

    void* mapping_ = nullptr;  ///< Owned mapping, or null.
    std::size_t mappedSize_ = 0;
    std::string copy_;         ///< The bytes of a file that could not be mapped.
    std::string_view text_;
};

} // namespace kelvo
