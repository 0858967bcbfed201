#pragma once

#include <cstdint>
#include <string>

#include "core/base/Error.h"

namespace kelvo {

/// Why a file could not be attached, or why a stored name was not used.
class AttachmentError : public WrittenError {
public:
    enum class Case : std::uint8_t {
        /// Reading the source file failed.
        unreadable,
        /// The source file is over the size limit.
        tooLarge,
        /// The record id is neither a journal entry nor a document of the books.
        noRecord,
        /// The books have no file yet, so there is no attachments folder (for callers in that
        /// situation; no operation here raises it).
        notSaved,
        /// A stored file name (from the books or from other books) is not the name of a stored
        /// file (a digest name), so it could point outside the attachments folder; nothing was
        /// read or written under it.
        unsafeName,
        /// A stored file's content does not have the digest its name gives, so it was not copied.
        damaged,
        /// The attachments folder is a symbolic link (or not a folder), so nothing is read from
        /// or written through it.
        notAFolder,
    };

    /// Reading the source `fileName` failed.
    [[nodiscard]] static AttachmentError unreadable(std::string fileName);
    /// The source `fileName` is over `AttachmentFolder::sizeLimit` bytes.
    [[nodiscard]] static AttachmentError tooLarge(std::string fileName);
    /// The record is neither an entry nor a document.
    [[nodiscard]] static AttachmentError noRecord();
    /// The books were never saved to a file.
    [[nodiscard]] static AttachmentError notSaved();
    /// `fileName`, taken from data, is not a digest name.
    [[nodiscard]] static AttachmentError unsafeName(std::string fileName);
    /// The stored file `fileName` does not hold the content its name gives.
    [[nodiscard]] static AttachmentError damaged(std::string fileName);
    /// The attachments folder `folderName` is a link or not a folder.
    [[nodiscard]] static AttachmentError notAFolder(std::string folderName);

    /// What went wrong.
    [[nodiscard]] Case errorCase() const noexcept { return case_; }
    /// The file concerned; empty for `noRecord` and `notSaved`.
    [[nodiscard]] const std::string& fileName() const noexcept { return fileName_; }

    /// Same case and same file name.
    friend bool operator==(const AttachmentError& a, const AttachmentError& b) {
        return a.case_ == b.case_ && a.fileName_ == b.fileName_;
    }

private:
    AttachmentError(Case errorCase, const std::string& sentence, std::string fileName);

    Case case_;
    std::string fileName_;
};

} // namespace kelvo
