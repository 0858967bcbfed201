#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Error.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/books/AttachmentError.h"
#include "core/records/Attachment.h"

namespace kelvo {

struct Workspace;

/// Whether `name` is the name of a stored attachment file: 64 lower-case hexadecimal digits,
/// optionally followed by a dot and a non-empty extension that holds no dot, no "/" or "\",
/// no NUL and no other control character. Only such names are ever joined to the attachments
/// folder, so a name read from a books file can never lead outside it ("../x", "/etc/passwd").
[[nodiscard]] bool isDigestName(std::string_view name) noexcept;

/// The name and size of a file stored in an attachments folder.
struct StoredFile {
    /// The stored name: the digest of the content, then a dot and the lower-cased extension of
    /// the source when it has one.
    std::string file;
    /// The size in bytes.
    std::int64_t size = 0;

    friend bool operator==(const StoredFile&, const StoredFile&) = default;
};

/// One stored file that `AttachmentFolder::copy` could not copy, and why.
struct AttachmentCopyFailure {
    /// The attachment record whose file was not copied.
    Uuid attachmentID;
    /// Its stored file name, as the record gives it.
    std::string file;
    /// The sentence of the error that stopped this copy.
    std::string reason;

    friend bool operator==(const AttachmentCopyFailure&, const AttachmentCopyFailure&) = default;
};

/// The folder that holds the stored files of one books file: `<name> Attachments` beside
/// `<name>.kelvo`. A plain value naming a path; it is never stored in the books, and nothing
/// touches the disk until an operation is called.
///
/// Stored files are named by the SHA-256 digest of their content, so one content is stored once
/// however often it is attached, and a stored file never changes once written (each is written
/// atomically: a reader sees no file or the whole file, never a torn one).
///
/// One rule holds for every operation: only regular files directly inside the folder count, and
/// only when the folder is a real folder. A symbolic link, in the folder or as the folder, is
/// never read or written through; a stored file whose content does not match its name is
/// replaced when the content is stored again. Stored files are the user's alone (0600) in a
/// folder made 0700, whatever the books file's own bits.
class AttachmentFolder {
public:
    /// The largest file that is stored, in bytes (a file of exactly this size is accepted).
    static constexpr std::int64_t sizeLimit = 50'000'000;

    /// The attachments folder of the books file at `booksFile`: its folder joined with its
    /// name without the extension followed by " Attachments" (shortened with a digest when the
    /// name would be too long for the file system).
    explicit AttachmentFolder(const std::filesystem::path& booksFile);

    /// The folder.
    [[nodiscard]] const std::filesystem::path& url() const noexcept { return url_; }

    /// The location of the attachment's stored file inside the folder. Throws
    /// `AttachmentError::unsafeName` when its `file` is not a digest name.
    [[nodiscard]] std::filesystem::path url(const Attachment& attachment) const;

    /// Whether the attachment's stored file is present as a regular file in the real folder.
    /// Throws `AttachmentError::unsafeName` when its `file` is not a digest name.
    [[nodiscard]] bool exists(const Attachment& attachment) const;

    /// Copies the regular file at `source` into the folder under its digest name and gives that
    /// name and the size. Throws `AttachmentError::unreadable` (also for a folder, pipe or
    /// device, which is never read) or `tooLarge` (naming the source's last path component),
    /// `notAFolder`, and `FileError` when the folder cannot be made or the file not written. A
    /// file already stored under the name with that content is left untouched.
    StoredFile store(const std::filesystem::path& source) const;

    /// Copies the stored files of `attachments` from this folder into `target`, which is made
    /// when a first file needs it. A file missing here, or already present there, is skipped.
    /// A file that cannot be copied (an unsafe name, a content that does not match its name,
    /// over the size limit, an error of the disk) is given back in the list and the copy goes on
    /// with the rest; what was copied stays. Never throws for one file's failure.
    [[nodiscard]] std::vector<AttachmentCopyFailure> copy(const RecordList<Attachment>& attachments,
                                                          const AttachmentFolder& target) const;

private:
    [[nodiscard]] bool hasRealFolder() const;
    void makeFolder() const;
    void write(const std::string& file, std::string_view bytes) const;

    std::filesystem::path url_;
};

/// Attaches the file at `source` to the journal entry or document `recordID`: stores it in
/// `folder` and gives the attachment that now stands for it. Attaching the same content to the
/// same record again gives the attachment made first and adds none. Throws
/// `AttachmentError::noRecord` (before anything is written) and the errors of
/// `AttachmentFolder::store`; on failure the books are unchanged. The attachment's `name` is the
/// source's file name made valid UTF-8 (each ill-formed byte becomes U+FFFD), so no name from the
/// disk can make the books unsavable. `now` is the time recorded as
/// `added`, in seconds since 2001-01-01 00:00 UTC; `by` names who attaches it.
Attachment attach(Workspace& books, const std::filesystem::path& source, Uuid recordID, const AttachmentFolder& folder,
                  std::optional<std::string> by, double now);

/// Removes every attachment with `attachmentID` from the books, keeping the order of the rest.
/// The stored file stays in the folder (other records, or an undo, may still need it).
void detach(Workspace& books, Uuid attachmentID);

/// The attachments of the record `recordID`, earliest `added` first (equal times in stored order).
[[nodiscard]] std::vector<Attachment> attachments(const Workspace& books, Uuid recordID);

} // namespace kelvo
