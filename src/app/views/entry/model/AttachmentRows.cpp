/*
 * Makes the texts and the icon for an attachment's row, and decides whether the desktop would run
 * a file instead of showing it. The functions keep no state of their own; sizeText takes its
 * number style from the locale in Format::state(). The result of extension() is in the form that
 * runsAsProgram() compares with its list, so a file name should pass through the first before it
 * reaches the second.
 */
#include "app/views/entry/model/AttachmentRows.h"

#include <QLocale>

#include <algorithm>
#include <array>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/dates/LocalDate.h"
#include "core/money/Format.h"

namespace kelvo::AttachmentRows {

namespace {

// Extensions the desktop hands to an interpreter, a loader or an installer.
constexpr std::array<std::string_view, 40> programExtensions{
    "desktop", "kdelnk", "directory", "sh", "bash", "zsh", "csh", "ksh", "fish", "command", "run", "bin",
    "appimage", "exe", "msi", "com", "bat", "cmd", "ps1", "vbs", "jar", "jnlp", "py", "pyc", "pyw", "pl",
    "rb", "php", "lua", "tcl", "deb", "rpm", "flatpakref", "flatpak", "snap", "apk", "elf", "so", "out", "x86_64"};

// Content types the desktop runs, and the roots they inherit from.
constexpr std::array<std::string_view, 16> programTypes{
    "application/x-desktop", "application/x-executable", "application/x-pie-executable",
    "application/x-sharedlib", "application/x-shellscript", "application/x-ms-dos-executable",
    "application/x-msdownload", "application/x-msi", "application/vnd.appimage", "application/x-java-archive",
    "application/java-archive", "application/x-deb", "application/vnd.debian.binary-package", "application/x-rpm",
    "application/vnd.flatpak.ref", "text/x-python"};

// Looks for the language anywhere in the type, so a version at the end, as in "text/x-python3",
// needs no entry of its own. The comparison is case-sensitive and expects lower-case types.
bool isScriptType(std::string_view type) {
    // Every interpreted language's script ("text/x-perl", "application/x-ruby", "text/x-python3").
    for (const std::string_view language : {"perl", "python", "ruby", "php", "lua", "tcl", "javascript", "shellscript"})
        if (type.find(language) != std::string_view::npos) return true;
    return false;
}

} // namespace

QString dropText(bool targeted, bool hasAttachments) {
    if (targeted) return kelvo::tr("Drop to attach");
    return hasAttachments ? kelvo::tr("Drop more files here") : kelvo::tr("Drop receipts or PDFs here");
}

QString symbol(const Attachment& attachment) {
    if (attachment.isPDF()) return QStringLiteral("doc.richtext");
    if (attachment.isImage()) return QStringLiteral("photo");
    return QStringLiteral("doc");
}

QString sizeText(std::int64_t bytes) {
    const QLocale locale(QString::fromStdString(Format::state().locale.identifier()));
    // Sizes under 1000 are written out in full, as the first decimal unit starts there: 999 gives
    // "999 bytes", while 1000 goes on to the locale's format with one decimal. The cast matches
    // the %ld in the text.
    if (bytes < 1000) return kelvo::trn("%ld bytes", "1 byte", static_cast<long>(bytes));
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString details(const Attachment& attachment) {
    const LocalDate day = LocalDate::fromInstant(attachment.added, DateCalendar::current);
    return BidiText::joined({sizeText(attachment.size), QString::fromStdString(Format::date(day, "yMMMd"))});
}

// Looks only at the part after the last slash, so a dot in a folder's name does not count.
// "Scan.PDF" gives "pdf" and "a.tar.gz" gives "gz"; ".profile" and "notes." give nothing, because
// a dot at the very start or end marks no extension.
std::string extension(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = last.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == last.size()) return {};
    std::string lower(last.substr(dot + 1));
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of a UTF-8 name can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// One sign is enough. A file with the extension "txt" and the types "text/x-perl" and "text/plain"
// counts as a program through its first type. An empty extension matches nothing in the list, and
// without any types the answer rests on the other two signs.
bool runsAsProgram(std::string_view extension, const std::vector<std::string>& mimeTypes, bool executable) {
    if (executable) return true;
    if (std::find(programExtensions.begin(), programExtensions.end(), extension) != programExtensions.end()) return true;
    return std::any_of(mimeTypes.begin(), mimeTypes.end(), [](const std::string& type) {
        return std::find(programTypes.begin(), programTypes.end(), type) != programTypes.end() || isScriptType(type);
    });
}

} // namespace kelvo::AttachmentRows
