#include "app/views/setup/model/SetupPrompt.h"

#include <QStringList>

#include <string>
#include <vector>

#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/platform/FileIO.h"

namespace kelvo::SetupPrompt {

bool existsOnDisk(const std::string& path) { return fileExists(std::filesystem::path(path)); }

QString fileName(const std::string& path) {
    return QString::fromStdString(std::filesystem::path(path).filename().string());
}

QString text(const Workspace& books, const std::filesystem::path& folder, const Exists& exists, bool onScreen) {
    // The prompt handed to the agent carries its values without the screen's isolates; the shown
    // one marks them itself.
    const L10n::WithoutIsolates withoutIsolates;
    // A path is held together on screen and breaks only after its slashes; the books' name is
    // isolated alone.
    const auto piece = [onScreen](const QString& shown, BidiText::Isolate kind) {
        return onScreen ? BidiText::filePath(shown, kind) : shown;
    };
    const auto name = [onScreen](const QString& shown) { return onScreen ? BidiText::firstStrong(shown) : shown; };
    const QString currency = QString::fromStdString(books.reporting.rawValue());
    QString identity = currency;
    if (const auto& opening = books.profile.openingDate) {
        const std::string day = Format::date(*opening, "yMMMd");
        identity = kelvo::tr("%@, books start %@", currency, QString::fromStdString(day));
    }
    std::vector<std::string> present;
    std::vector<std::string> missing;
    for (const std::string& path : books.setup.files)
        (exists(path) ? present : missing).push_back(piece(fileName(path), BidiText::Isolate::firstStrong).toStdString());

    const QString where = piece(QString::fromStdString(folder.string()), BidiText::Isolate::leftToRight);
    QString files;
    // The names are parted by the language's comma: a Latin one between them in an Arabic
    // sentence reads as a stray mark.
    if (present.empty())
        files = kelvo::tr("Ask me for my last balance sheet, bank statements or old chart of accounts.");
    else if (present.size() == 1)
        files = kelvo::tr("Read %@ in %@.", present.front(), where);
    else
        files = kelvo::trn("Read the %ld files in %@: %@.", "Read the 1 file in %2$@: %3$@.",
                           static_cast<long>(present.size()), where, ListText::joined(present));
    if (!missing.empty())
        files += QStringLiteral(" ") + kelvo::tr("Left out: %@ (moved or deleted).", ListText::joined(missing));

    const QStringList parts{
        kelvo::tr("Set up my Kelvo books “%@” (%@).", name(QString::fromStdString(books.name)), identity),
        kelvo::tr("Call get_setup first."),
        files,
        kelvo::tr("Ask me about anything you can’t tell from them, then send everything in one propose_setup: "
                  "accounts, opening balances, contacts, tax codes and business details."),
        kelvo::tr("Post short progress lines and mark steps that don’t apply with update_setup."),
    };
    return parts.join(QStringLiteral(" "));
}

} // namespace kelvo::SetupPrompt
