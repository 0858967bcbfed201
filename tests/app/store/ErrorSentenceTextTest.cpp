#include <QTextBoundaryFinder>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "app/l10n/Tr.h"
#include "app/store/ErrorTexts.h"
#include "core/books/WorkspaceError.h"
#include "core/history/HistoryError.h"
#include "core/import/ImportError.h"
#include "core/platform/FileError.h"
#include "core/records/LedgerError.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedNumberLocale.h"

namespace kelvo {
namespace {

// Each kind of value is written in the terms of the open books it is given.
TEST(ErrorSentenceTextTest, ValuesAreWrittenInTheTermsOfTheBooks) {
    const test::ScopedLanguage english(AppLanguage::en);
    const ErrorSentenceBooks euros{CurrencyCode("EUR"), LocalDate(2026, 3, 31)};
    const ErrorSentenceBooks open{CurrencyCode("USD"), std::nullopt};
    const struct {
        const char* name;
        ErrorSentence sentence;
        ErrorSentenceBooks books;
        const char* text;
    } cases[] = {
        {"amounts in the books' currency", LedgerError::unbalanced(Decimal(100), Decimal(-90)).sentence(), euros,
         "Debits (€100.00) and credits (−€90.00) must be equal."},
        {"the books' closing day", LedgerError::periodClosed(LocalDate(2026, 2, 14)).sentence(), euros,
         "The books are closed through Mar 31. Pick a later date."},
        {"the refused day in books not closed", LedgerError::periodClosed(LocalDate(2026, 2, 14)).sentence(), open,
         "The books are closed through Feb 14. Pick a later date."},
        {"a day as month and day", ImportError::noRate(CurrencyCode("GBP"), LocalDate(2026, 5, 2)).sentence(), open,
         "There’s no GBP rate for May 2. Add one in Settings → Currencies, then import again."},
        {"dates with their year, the books' closing one", HistoryError::closedPeriod(LocalDate(2026, 2, 14)).sentence(),
         euros,
         "This touches Feb 14, 2026, and the books are closed through Mar 31, 2026. Reopen the period to undo it."},
        {"a count", HistoryError::changedSince(12).sentence(), open,
         "12 of these records changed again since. Undoing would also remove those later changes."},
        {"a setting by its title",
         HistoryError::dependedOn("1250 · Receivables", "controlAccounts.receivable").sentence(), open,
         "Undoing would remove 1250 · Receivables, which Accounts used by invoices and bills still uses. Change or "
         "undo Accounts used by invoices and bills first."},
        {"a record by its label", HistoryError::dependedOn("Lumen Analytics", "Q-0005").sentence(), open,
         "Undoing would remove Lumen Analytics, which Q-0005 still uses. Change or undo Q-0005 first."},
        {"a sentence as written", WrittenError("The books file could not be read.").sentence(), open,
         "The books file could not be read."},
    };
    for (const auto& c : cases) EXPECT_EQ(errorSentenceText(c.sentence, c.books).toStdString(), c.text) << c.name;
}

// A worded error reads in the interface language; one written by the core stays as written.
TEST(ErrorSentenceTextTest, AWordedErrorIsTranslatedAndAWrittenOneIsNot) {
    const test::ScopedLanguage german(AppLanguage::de);
    const QString worded = errorSentenceText(LedgerError::tooFewLines().sentence(), {});
    EXPECT_EQ(worded, kelvo::tr("An entry needs at least two lines."));
    EXPECT_NE(worded.toStdString(), "An entry needs at least two lines.");
    EXPECT_EQ(errorSentenceText(WrittenError("Plain.").sentence(), {}), QStringLiteral("Plain."));
}

// A count is a number of the sentence: written in the number style's digits, like the others.
TEST(ErrorSentenceTextTest, ACountIsWrittenInTheNumberStylesDigits) {
    const test::ScopedLanguage arabic(AppLanguage::ar);
    const QString latin = errorSentenceText(HistoryError::changedSince(12).sentence());
    EXPECT_TRUE(latin.contains(QStringLiteral("12"))) << latin.toStdString();
    const test::ScopedNumberLocale arabicDigits{Locale("ar_EG"), true};
    const QString text = errorSentenceText(HistoryError::changedSince(12).sentence());
    EXPECT_TRUE(text.contains(QString::fromUtf8("١٢"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("12"))) << text.toStdString();
}

// A file's path in an Arabic sentence reads left to right as one piece, and a label that wraps
// it breaks it only after a slash: never inside a folder's name ("Kelvo Mapping 680D0EB0-…"),
// whose pieces would land at the far ends of two lines.
TEST(ErrorSentenceTextTest, AFilesPathWrapsOnlyAfterItsSlashesInARightToLeftSentence) {
    const test::ScopedLanguage arabic(AppLanguage::ar);
    const std::string path = "/tmp/Kelvo Mapping 680D0EB0-B29F-410E-A418-1C35224B80D7/Blocked/Kelvo Studio.kelvo";
    const QString text = errorSentenceText(FileError(FileError::Case::write, path, ENOTDIR).sentence());
    const qsizetype open = text.indexOf(QChar(0x2066));
    const qsizetype close = text.indexOf(QChar(0x2069), open);
    ASSERT_GE(open, 0) << text.toStdString();
    ASSERT_GT(close, open) << text.toStdString();
    QString shown = text.mid(open + 1, close - open - 1);
    for (const QChar mark : {QChar(0x200B), QChar(0x2060)}) shown.remove(mark);
    shown.replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_EQ(shown.toStdString(), path);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (at <= open + 1 || at >= close) continue;
        EXPECT_EQ(text.at(at - 1), QChar(0x200B)) << "a break inside the path before " << text.mid(at, 12).toStdString();
    }
}

// The books file's refusals (it can only be read here, another program holds it or changed it,
// a newer version wrote it), which a failed save and the quit question say, read in the
// interface language with the file's path whole in them, not in the core's English.
TEST(ErrorSentenceTextTest, TheBooksFilesRefusalsReadInTheInterfaceLanguage) {
    const std::string path = "/srv/Shared books/Corner Shop.kelvo";
    const WorkspaceError refusals[] = {WorkspaceError::readOnly(path),
                                       WorkspaceError::readOnly(path, WorkspaceError::ReadOnlyCause::file),
                                       WorkspaceError::busy(path),
                                       WorkspaceError::changedOnDisk(path), WorkspaceError::newerVersion(9)};
    // The path as it reads, without the marks that keep it whole and in its direction.
    const auto shown = [](QString text) {
        for (const char16_t mark : {u'\u200B', u'\u2060', u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
            text.remove(QChar(mark));
        return text.replace(QChar(0x00A0), QLatin1Char(' '));
    };
    for (const AppLanguage language : {AppLanguage::de, AppLanguage::ja, AppLanguage::ar}) {
        const test::ScopedLanguage switched(language);
        SCOPED_TRACE(std::string(enumName(language)));
        for (const WorkspaceError& refusal : refusals) {
            SCOPED_TRACE(refusal.what());
            const QString text = shown(errorSentenceText(refusal.sentence()));
            EXPECT_FALSE(text.contains(QStringLiteral("Kelvo may not write")) || text.contains(QStringLiteral("another program")) ||
                         text.contains(QStringLiteral("marked read-only")) ||
                         text.contains(QStringLiteral("newer version")))
                << text.toStdString();
            if (!refusal.path().empty()) EXPECT_TRUE(text.contains(QString::fromStdString(path))) << text.toStdString();
        }
    }
    const test::ScopedLanguage german(AppLanguage::de);
    EXPECT_EQ(shown(errorSentenceText(WorkspaceError::readOnly(path).sentence())).toStdString(),
              "Die Buchhaltungsdatei „/srv/Shared books/Corner Shop.kelvo“ kann hier nur gelesen werden: Kelvo darf in "
              "ihrem Ordner nicht schreiben (ein schreibgeschütztes Laufwerk oder eine schreibgeschützte Freigabe oder "
              "ein Ordner ohne Schreibrechte), daher können Änderungen an diesen Büchern nicht gespeichert werden. Um "
              "sie zu ändern, kopieren Sie die Datei in einen Ordner mit Schreibrechten und öffnen Sie die Kopie.");
}

} // namespace
} // namespace kelvo
