#pragma once

// Reading written PDFs back from outside: Qt PDF for the pages, poppler's pdftotext for the text
// and qpdf's own check of the file, each where installed.

#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>

namespace kelvo::test {

/// The text of every page of the PDF at `path`, by pdftotext; none when it is not installed.
/// `inDrawingOrder` takes it as the pages draw it, without pdftotext joining a line that ends in a
/// hyphen to the next ("FIT-" over "0004" read as "FIT0004").
inline std::optional<std::string> pdfText(const std::filesystem::path& path, const std::string& password = {},
                                          bool inDrawingOrder = false) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
    QStringList arguments;
    if (inDrawingOrder) arguments << QStringLiteral("-raw");
    if (!password.empty()) arguments << QStringLiteral("-upw") << QString::fromStdString(password);
    arguments << QString::fromStdString(path.string()) << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(30000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::string();
    return process.readAllStandardOutput().toStdString();
}

/// The fonts the PDF at `path` embeds as pdffonts lists them, one a line; none when pdffonts
/// is not installed.
inline std::optional<std::string> pdfFonts(const std::filesystem::path& path) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {QString::fromStdString(path.string())});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
}

/// `text` with its Arabic presentation forms (the joined shapes pdftotext reads from Arabic
/// pages) as their letters, as a program pasted into writes them; every other character, CJK
/// ones included, as read.
inline std::string withArabicLetters(const std::string& text) {
    QString letters;
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const bool shaped = (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
        letters += shaped ? one.normalized(QString::NormalizationForm_KC) : one;
    }
    return letters.toStdString();
}

/// Whether qpdf's check passes on the file; true when qpdf is not installed.
inline bool qpdfChecks(const std::filesystem::path& path, const std::string& password = {}) {
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) return true;
    QStringList arguments;
    if (!password.empty()) arguments << (QStringLiteral("--password=") + QString::fromStdString(password));
    arguments << QStringLiteral("--check") << QString::fromStdString(path.string());
    QProcess process;
    process.start(QStringLiteral("qpdf"), arguments);
    process.waitForFinished(30000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// Whether qpdf reads the file as locked with AES-256 (revision 6) and `password` as both its
/// user and its owner password; true when qpdf is not installed.
inline bool lockedWithAES256(const std::filesystem::path& path, const std::string& password) {
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) return true;
    QProcess process;
    process.start(QStringLiteral("qpdf"), {QStringLiteral("--password=") + QString::fromStdString(password),
                                           QStringLiteral("--show-encryption"), QString::fromStdString(path.string())});
    process.waitForFinished(30000);
    const QString shown = QString::fromUtf8(process.readAllStandardOutput());
    return shown.contains(QStringLiteral("R = 6")) && shown.contains(QStringLiteral("file encryption method: AESv3")) &&
           shown.contains(QStringLiteral("Supplied password is owner password")) &&
           shown.contains(QStringLiteral("Supplied password is user password"));
}

/// The page count Qt PDF reads, or -1 when the file does not open (with `password` when given).
inline int pdfPages(const std::filesystem::path& path, const std::optional<std::string>& password = std::nullopt) {
    QPdfDocument document;
    if (password) document.setPassword(QString::fromStdString(*password));
    if (document.load(QString::fromStdString(path.string())) != QPdfDocument::Error::None) return -1;
    return document.pageCount();
}

} // namespace kelvo::test
