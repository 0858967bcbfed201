// What a PDF's text layer gives back, for copying, searching and reading aloud, is the text its
// pages draw: every text of the Chinese, Japanese and Arabic tables, painted as the printed pages
// paint text, reads back as written, character for character.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPageSize>

#include <map>
#include <set>
#include <string>

#include "app/views/contacts/StatementPaper.h"
#include "app/views/kit/PaperPDF.h"
#include "app/views/kit/PaperText.h"
#include "app/views/kit/ScriptFaces.h"
#include "app/views/paper/AgentPDF.h"
#include "app/views/reports/ReportsAgentPDF.h"
#include "app/views/taxes/TaxReturnPaper.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/FileIO.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"
#include "l10n/TranslationTable.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "views/paper/PaperTestSupport.h"

namespace kelvo {
namespace {

// How many times each character stands in `text`, blanks and the invisible format marks (the
// bidi isolates a translation holds) left out: what a page shows of it. With `mirrored`, a
// bracket or an arrow counts with its mirror image: a right-to-left line draws "‹" with the glyph
// of "›", which readers give back as the character of the shape they see.
std::map<char32_t, int> shownCharacters(const QString& text, bool mirrored) {
    std::map<char32_t, int> counted;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || c == 0xFFFC) continue;
        ++counted[mirrored ? std::min(c, QChar::mirroredChar(c)) : c];
    }
    return counted;
}

std::string written(char32_t c) {
    return QString::fromUcs4(&c, 1).toStdString() + " U+" + QString::number(c, 16).toUpper().toStdString();
}

TEST(PaperTextLayerTest, EveryTextOfTheTablesReadsBackAsPainted) {
    if (!test::pdfText(std::filesystem::path())) GTEST_SKIP() << "pdftotext is not installed";
    for (const std::string_view language : {"zh_Hans", "ja", "ar"}) {
        SCOPED_TRACE(std::string(language));
        QStringList texts;
        for (const auto& [source, entry] : test::readTable(test::tablePath(language)))
            for (const std::string& text : entry.texts()) {
                // Noto Sans Arabic draws a shadda over a fathatan with one glyph of its own that no
                // character names, which no text map can give back (the letters around it read).
                if (text.empty() || text.find("\u064B\u0651") != std::string::npos) continue;
                texts << QString::fromStdString(text);
            }
        ASSERT_GT(texts.size(), 1000);
        QFont font;
        font.setFamilies(ScriptFaces::families(language, {QStringLiteral("Inter")}));
        font.setPointSizeF(9);
        const bool rightToLeft = language == "ar";
        const double width = 540;
        const double height = 800;
        PaperPDF pdf(QPageSize(QSizeF(width + 40, height + 40), QPageSize::Point));
        QPainter painter(&pdf.writer());
        double top = 20;
        QString painted;
        for (const QString& text : texts) {
            const PaperText::Laid laid =
                PaperText::lay(text, font, width, PaperText::Align::leading, rightToLeft,
                               rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            if (top + laid.height > height) {
                pdf.writer().newPage();
                top = 20;
            }
            PaperText::paint(painter, laid, QPointF(20, top));
            top += laid.height + 2;
            painted += text + u'\n';
        }
        painter.end();
        test::TempFolder folder;
        const std::filesystem::path path = folder / "texts.pdf";
        writeFileAtomically(path, pdf.bytes());
        const std::optional<std::string> read = test::pdfText(path, {}, true);
        ASSERT_TRUE(read);
        const std::map<char32_t, int> drawn = shownCharacters(painted, rightToLeft);
        const std::map<char32_t, int> given =
            shownCharacters(QString::fromStdString(test::withArabicLetters(*read)), rightToLeft);
        for (const auto& [c, count] : given) {
            const auto found = drawn.find(c);
            EXPECT_TRUE(found != drawn.end() && found->second == count)
                << written(c) << " reads back " << count << " times, drawn "
                << (found == drawn.end() ? 0 : found->second);
        }
        for (const auto& [c, count] : drawn)
            EXPECT_TRUE(given.contains(c)) << written(c) << " is drawn " << count << " times and never reads back";
    }
}

// The script of the characters a language writes with: ideographs for Chinese and Japanese,
// Arabic letters for Arabic.
bool ofTheScript(char32_t c, bool arabic) {
    if (arabic) return c >= 0x0600 && c <= 0x06FF;
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}

// A look-alike a PDF names a glyph by when it means another character: a radical, a stroke, a
// compatibility ideograph, an Arabic shaped form.
bool lookAlike(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x31C0 && c <= 0x31EF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Every kind of PDF the program writes, of the sample books in Chinese, Japanese and Arabic, reads
// back in the characters it paints: no radical or shaped form where the page drew an ideograph or
// a letter, and no ideograph or letter that none of its texts holds (账戶 where it drew 账户).
TEST(PaperTextLayerTest, EveryKindOfPDFReadsBackInTheCharactersItPaints) {
    if (!test::pdfText(std::filesystem::path())) GTEST_SKIP() << "pdftotext is not installed";
    AgentPDF::install({.report = ReportsAgentPDF::make, .statement = StatementPaper::pdfBytes});
    const Workspace books = SampleData::demo();
    const LocalDate today = SampleData::demoToday();
    const auto numbered = [&](DocumentKind kind, bool quote) {
        for (const BusinessDocument& document : books.documents)
            if (document.kind == kind && document.isQuote() == quote && !document.isCreditNote() &&
                (quote || document.status == DocumentStatus::issued))
                return document.number;
        ADD_FAILURE() << "the sample has no such document";
        return std::string();
    };
    std::string customer;
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::invoice && document.contactID && customer.empty())
            for (const Contact& contact : books.contacts)
                if (contact.id == *document.contactID) customer = contact.name;
    const std::vector<JSONValue> requests = {
        JSONValue::makeObject({{"kind", "profit_and_loss"}}),
        JSONValue::makeObject({{"kind", "balance_sheet"}}),
        JSONValue::makeObject({{"kind", "cash_flow"}}),
        JSONValue::makeObject({{"kind", "trial_balance"}}),
        JSONValue::makeObject({{"kind", "aging"}}),
        JSONValue::makeObject({{"kind", "month_end_pack"}}),
        JSONValue::makeObject({{"kind", "analytics"}}),
        JSONValue::makeObject({{"kind", "forecast"}}),
        JSONValue::makeObject({{"kind", "invoice"}, {"number", numbered(DocumentKind::invoice, false)}}),
        JSONValue::makeObject({{"kind", "quote"}, {"number", numbered(DocumentKind::invoice, true)}}),
        JSONValue::makeObject({{"kind", "bill"}, {"number", numbered(DocumentKind::bill, false)}}),
        JSONValue::makeObject({{"kind", "statement"}, {"contact_name", customer}}),
    };
    const std::vector<TaxReturn> returns = taxReturns(books, today);
    ASSERT_FALSE(returns.empty());
    for (const auto& [language, table] :
         {std::pair{AppLanguage::zh, "zh_Hans"}, std::pair{AppLanguage::ja, "ja"}, std::pair{AppLanguage::ar, "ar"}}) {
        SCOPED_TRACE(enumName(language));
        const test::ScopedLanguage inLanguage(language);
        const bool arabic = language == AppLanguage::ar;
        // What the pages can draw: the language's texts and the books' own.
        std::set<char32_t> drawable;
        const auto add = [&](const QString& text) {
            for (const char32_t c : text.toUcs4()) drawable.insert(c);
        };
        for (const auto& [source, entry] : test::readTable(test::tablePath(table)))
            for (const std::string& text : entry.texts()) add(QString::fromStdString(text));
        add(QString::fromStdString(books.encoded()));
        test::TempFolder folder;
        struct Made {
            std::string kind;
            std::filesystem::path path;
            /// In the interface language; a document is in its customer's.
            bool interface = true;
        };
        std::vector<Made> made;
        for (const JSONValue& request : requests) {
            const JSONValue answer = AgentPDF::exportPDF(request, books, today, folder.path());
            ASSERT_NE(answer["path"], nullptr) << request.text();
            const std::string kind = *request["kind"]->string();
            made.push_back({request.text(), *answer["path"]->string(),
                            kind != "invoice" && kind != "quote" && kind != "bill"});
        }
        const std::filesystem::path tax = folder / "return.pdf";
        TaxReturnPaper::write(books, returns.front(), today, tax);
        made.push_back({"tax return", tax});
        for (const auto& [kind, path, interface] : made) {
            SCOPED_TRACE(kind);
            const std::optional<std::string> read = test::pdfText(path, {}, true);
            ASSERT_TRUE(read);
            std::set<char32_t> wrong;
            bool ofScript = false;
            for (const char32_t c : QString::fromStdString(*read).toUcs4()) {
                ofScript = ofScript || ofTheScript(c, arabic);
                if (lookAlike(c) || (ofTheScript(c, arabic) && !drawable.contains(c))) wrong.insert(c);
            }
            EXPECT_TRUE(ofScript || !interface) << "the page reads back in the language's script\n" << *read;
            for (const char32_t c : wrong) ADD_FAILURE() << written(c) << " reads back, which no text of the page holds";
        }
    }
}

} // namespace
} // namespace kelvo
