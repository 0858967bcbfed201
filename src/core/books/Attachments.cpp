#include "core/books/Attachments.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "core/platform/FileIO.h"
#include "core/platform/Sha256.h"
#include "core/base/UnicodeText.h"
#include "core/books/Workspace.h"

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

// The text after the last dot of the file name, without the dot; empty for "name", "name."
// and ".hidden".
std::string pathExtension(const std::filesystem::path& path) {
    const std::string extension = path.filename().extension().string();
    return extension.empty() ? extension : extension.substr(1);
}

// Whether anything (a file, a folder, a dangling link) is at `path`; links are not followed,
// so a link counts as present and is never written through.
bool isPresent(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

void makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError(FileError::Case::write, folder, error.value());
}

// The content of a stored file at `path` named `file`, checked to be a regular file (no link,
// no folder) within the size limit and to have the digest its name gives.
std::string readStoredFile(const std::filesystem::path& path, const std::string& file) {
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::regular) {
        throw AttachmentError::unreadable(file);
    }
    if (fileSize(path) > static_cast<std::uint64_t>(AttachmentFolder::sizeLimit)) {
        throw AttachmentError::tooLarge(file);
    }
    std::string bytes = readFile(path);
    if (bytes.size() > static_cast<std::size_t>(AttachmentFolder::sizeLimit)) throw AttachmentError::tooLarge(file);
    if (sha256Hex(bytes) != std::string_view(file).substr(0, digestLength)) throw AttachmentError::damaged(file);
    return bytes;
}

} // namespace

AttachmentError::AttachmentError(Case errorCase, const std::string& sentence, std::string fileName)
    : Error(sentence), case_(errorCase), fileName_(std::move(fileName)) {}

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

AttachmentError AttachmentError::damaged(std::string fileName) {
    const std::string sentence =
        "The stored attachment " + printable(fileName) + " does not hold the content its name gives, so it was not copied.";
    return AttachmentError(Case::damaged, sentence, std::move(fileName));
}

bool isDigestName(std::string_view name) noexcept {
    if (name.size() < digestLength) return false;
    const bool hexDigits = std::all_of(name.begin(), name.begin() + digestLength, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (!hexDigits) return false;
    if (name.size() == digestLength) return true;
    const std::string_view extension = name.substr(digestLength + 1);
    return name[digestLength] == '.' && !extension.empty() &&
           std::none_of(extension.begin(), extension.end(), [](unsigned char c) {
               return c == '.' || c == '/' || c == '\\' || c < 0x20 || c == 0x7f;
           });
}

AttachmentFolder::AttachmentFolder(const std::filesystem::path& booksFile)
    : url_(booksFile.parent_path() / (booksFile.stem().string() + " Attachments")) {}

std::filesystem::path AttachmentFolder::url(const Attachment& attachment) const {
    if (!isDigestName(attachment.file)) throw AttachmentError::unsafeName(attachment.file);
    return url_ / attachment.file;
}

bool AttachmentFolder::exists(const Attachment& attachment) const {
    std::error_code error;
    return std::filesystem::is_regular_file(url(attachment), error);
}

StoredFile AttachmentFolder::store(const std::filesystem::path& source) const {
    const std::string sourceName = lastComponent(source);
    std::string bytes;
    try {
        // The size first, so that a huge file is refused without being read.
        if (fileSize(source) > static_cast<std::uint64_t>(sizeLimit)) throw AttachmentError::tooLarge(sourceName);
        bytes = readFile(source);
    } catch (const FileError&) {
        throw AttachmentError::unreadable(sourceName);
    }
    if (bytes.size() > static_cast<std::size_t>(sizeLimit)) throw AttachmentError::tooLarge(sourceName);

    const std::string extension = UnicodeText::lowercased(pathExtension(source));
    StoredFile stored{sha256Hex(bytes), static_cast<std::int64_t>(bytes.size())};
    if (!extension.empty()) stored.file += "." + extension;
    // An extension such as "p\df" would make a name that the books could not use later.
    if (!isDigestName(stored.file)) throw AttachmentError::unsafeName(stored.file);

    const std::filesystem::path target = url_ / stored.file;
    if (!isPresent(target)) {
        makeFolder(url_);
        writeFileAtomically(target, bytes);
    }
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
            if (!isPresent(from) || isPresent(to)) continue;
            const std::string bytes = readStoredFile(from, attachment.file);
            makeFolder(target.url_);
            writeFileAtomically(to, bytes);
        } catch (const Error& error) {
            failures.push_back({attachment.id, attachment.file, error.what()});
        }
    }
    return failures;
}

Attachment attach(Workspace& books, const std::filesystem::path& source, Uuid recordID,
                  const AttachmentFolder& folder, std::optional<std::string> by, double now) {
    const auto isRecord = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&](const auto& record) { return record.id == recordID; });
    };
    if (!isRecord(books.entries) && !isRecord(books.documents)) throw AttachmentError::noRecord();

    StoredFile stored = folder.store(source);
    for (const Attachment& existing : books.attachments) {
        if (existing.recordID == recordID && existing.file == stored.file) return existing;
    }
    Attachment attachment{Uuid::random(), recordID, lastComponent(source), std::move(stored.file),
                          stored.size, now, std::move(by)};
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
