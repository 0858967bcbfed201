#include "core/books/Attachments.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include <sys/stat.h>

#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/Utf8.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"
#include "core/platform/Sha256.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"

namespace kelvo {

namespace {

constexpr std::size_t digestLength = 64;

// A name taken from data, made printable for an error sentence: control characters (a NUL
// would cut the sentence short) become '?'.
std::string printable(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
    return name;
}

std::string lastComponent(const std::filesystem::path& path) { return path.filename().string(); }

// `text` with every byte that does not begin a well-formed UTF-8 sequence replaced by
// `replacement`.
std::string withValidUtf8(std::string_view text, std::string_view replacement) {
    std::string valid;
    for (std::size_t bad; (bad = Utf8::firstInvalid(text)) != std::string_view::npos;) {
        valid.append(text.substr(0, bad)).append(replacement);
        text.remove_prefix(bad + 1);
    }
    return valid.append(text);
}

// The text after the last dot of the file name, without the dot, keeping only its well-formed
// characters; empty for "name", "name." and ".hidden".
std::string pathExtension(const std::filesystem::path& path) {
    const std::string extension = path.filename().extension().string();
    return extension.empty() ? extension : withValidUtf8(std::string_view(extension).substr(1), "");
}

// Whether a regular file (not a link, folder or anything else) is at `path`.
bool isRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The content of the regular file at `path`, at most `AttachmentFolder::sizeLimit` bytes;
// `name` is the file the errors name.
std::string readLimited(const std::filesystem::path& path, const std::string& name) {
    try {
        return readFile(path, static_cast<std::uint64_t>(AttachmentFolder::sizeLimit));
    } catch (const FileError& error) {
        if (error.reason() == FileError::Reason::tooLarge) throw AttachmentError::tooLarge(name);
        throw AttachmentError::unreadable(name);
    }
}

// The content of a stored file at `path` named `file`, checked to be a regular file (no link,
// no folder) within the size limit and to have the digest its name gives.
std::string readStoredFile(const std::filesystem::path& path, const std::string& file) {
    if (!isRegularFile(path)) throw AttachmentError::unreadable(file);
    std::string bytes = readLimited(path, file);
    if (sha256Hex(bytes) != std::string_view(file).substr(0, digestLength)) throw AttachmentError::damaged(file);
    return bytes;
}

} // namespace

AttachmentError::AttachmentError(Case errorCase, const std::string& sentence, std::string fileName)
    : WrittenError(sentence), case_(errorCase), fileName_(std::move(fileName)) {}

AttachmentError AttachmentError::unreadable(std::string fileName) {
    const std::string sentence = "Couldn\u2019t read " + printable(fileName) + ".";
    return AttachmentError(Case::unreadable, sentence, std::move(fileName));
}

AttachmentError AttachmentError::tooLarge(std::string fileName) {
    const std::string sentence = printable(fileName) + " is over 50 MB. Attach a smaller copy.";
    return AttachmentError(Case::tooLarge, sentence, std::move(fileName));
}

AttachmentError AttachmentError::noRecord() {
    return AttachmentError(Case::noRecord, "Attach files to a journal entry, invoice or bill.", {});
}

AttachmentError AttachmentError::notSaved() {
    return AttachmentError(Case::notSaved, "Save the books to a file before attaching files.", {});
}

AttachmentError AttachmentError::unsafeName(std::string fileName) {
    const std::string sentence = "\u201C" + printable(fileName) +
                                 "\u201D is not the name of a stored attachment, so it was not used; nothing "
                                 "outside the attachments folder is read or written.";
    return AttachmentError(Case::unsafeName, sentence, std::move(fileName));
}

AttachmentError AttachmentError::notAFolder(std::string folderName) {
    const std::string sentence = "\u201C" + printable(folderName) +
                                 "\u201D beside the books is a link or a file, not a folder, so no attachment is read "
                                 "from it or stored in it.";
    return AttachmentError(Case::notAFolder, sentence, std::move(folderName));
}

AttachmentError AttachmentError::damaged(std::string fileName) {
    const std::string sentence = "The stored attachment " + printable(fileName) +
                                 " does not hold the content its name gives, so it was not copied.";
    return AttachmentError(Case::damaged, sentence, std::move(fileName));
}

bool isDigestName(std::string_view name) noexcept {
    if (name.size() < digestLength) return false;
    const bool hexDigits = std::all_of(name.begin(), name.begin() + digestLength,
                                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (!hexDigits) return false;
    if (name.size() == digestLength) return true;
    const std::string_view extension = name.substr(digestLength + 1);
    return name[digestLength] == '.' && !extension.empty() &&
           std::none_of(extension.begin(), extension.end(),
                        [](unsigned char c) { return c == '.' || c == '/' || c == '\\' || c < 0x20 || c == 0x7f; });
}

AttachmentFolder::AttachmentFolder(const std::filesystem::path& booksFile)
    : url_(booksFile.parent_path() / fittedFileName(booksFile.stem().string(), " Attachments")) {}

std::filesystem::path AttachmentFolder::url(const Attachment& attachment) const {
    if (!isDigestName(attachment.file)) throw AttachmentError::unsafeName(attachment.file);
    return url_ / attachment.file;
}

// Whether the folder is there as a real folder; throws `notAFolder` for a link or anything
// else standing in its place.
bool AttachmentFolder::hasRealFolder() const {
    struct stat info {};
    if (::lstat(url_.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) throw AttachmentError::notAFolder(lastComponent(url_));
    return true;
}

void AttachmentFolder::makeFolder() const {
    if (hasRealFolder()) return;
    makePrivateFolders(url_);
}

// Writes `bytes` as the stored file `file`, replacing whatever stood there (a link is replaced,
// never followed), for the user alone (0600) whatever the books file's permission bits.
void AttachmentFolder::write(const std::string& file, std::string_view bytes) const {
    makeFolder();
    writeFileAtomically(url_ / file, bytes, AtomicWriteOptions{.followLinks = false, .newFileMode = 0600});
}

bool AttachmentFolder::exists(const Attachment& attachment) const {
    const std::filesystem::path path = url(attachment);
    try {
        return hasRealFolder() && isRegularFile(path);
    } catch (const AttachmentError&) {
        return false;
    }
}

StoredFile AttachmentFolder::store(const std::filesystem::path& source) const {
    const std::string sourceName = lastComponent(source);
    const std::string bytes = readLimited(source, sourceName);
    const std::string extension = UnicodeText::lowercased(pathExtension(source));
    StoredFile stored{sha256Hex(bytes), static_cast<std::int64_t>(bytes.size())};
    if (!extension.empty()) stored.file += "." + extension;
    // An extension such as "p\df" would make a name that the books could not use later.
    if (!isDigestName(stored.file)) throw AttachmentError::unsafeName(stored.file);

    // What already stands under the name is kept only when it is the stored file it claims to be.
    const std::filesystem::path target = url_ / stored.file;
    try {
        if (hasRealFolder() && isRegularFile(target) && readStoredFile(target, stored.file) == bytes) return stored;
    } catch (const AttachmentError& error) {
        if (error.errorCase() == AttachmentError::Case::notAFolder) throw;
    }
    write(stored.file, bytes);
    return stored;
}

std::vector<AttachmentCopyFailure> AttachmentFolder::copy(const RecordList<Attachment>& attachments,
                                                          const AttachmentFolder& target) const {
    std::vector<AttachmentCopyFailure> failures;
    // Names already handled (copied, skipped or failed): each stored file is tried once.
    std::unordered_set<std::string> handled;
    for (const Attachment& attachment : attachments) {
        if (!handled.insert(attachment.file).second) continue;
        try {
            const std::filesystem::path from = url(attachment);
            const std::filesystem::path to = target.url(attachment);
            if (!hasRealFolder()) continue;
            struct stat info {};
            if (::lstat(from.c_str(), &info) != 0 || (target.hasRealFolder() && isRegularFile(to))) continue;
            target.write(attachment.file, readStoredFile(from, attachment.file));
        } catch (const Error& error) {
            failures.push_back({attachment.id, attachment.file, error.what()});
        }
    }
    return failures;
}

Attachment attach(Workspace& books, const std::filesystem::path& source, Uuid recordID, const AttachmentFolder& folder,
                  std::optional<std::string> by, double now) {
    const auto isRecord = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& record) { return record.id == recordID; });
    };
    if (!isRecord(books.entries) && !isRecord(books.documents)) throw AttachmentError::noRecord();

    StoredFile stored = folder.store(source);
    for (const Attachment& existing : books.attachments) {
        if (existing.recordID == recordID && existing.file == stored.file) return existing;
    }
    Attachment attachment{Uuid::random(),         recordID,    withValidUtf8(lastComponent(source), "\uFFFD"),
                          std::move(stored.file), stored.size, now,
                          std::move(by)};
    books.attachments.append(attachment);
    return attachment;
}

void detach(Workspace& books, Uuid attachmentID) {
    books.attachments.eraseIf([&](const Attachment& attachment) { return attachment.id == attachmentID; });
}

std::vector<Attachment> attachments(const Workspace& books, Uuid recordID) {
    std::vector<Attachment> found;
    for (const Attachment& attachment : books.attachments) {
        if (attachment.recordID == recordID) found.push_back(attachment);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Attachment& a, const Attachment& b) { return a.added < b.added; });
    return found;
}

} // namespace kelvo
