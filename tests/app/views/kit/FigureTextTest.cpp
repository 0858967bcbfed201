#include <gtest/gtest.h>

#include <optional>

#include "app/l10n/L10n.h"
#include "app/views/banking/model/ImportResult.h"
#include "app/views/chart/model/AccountPanelModel.h"
#include "app/views/chart/model/RoleSwitch.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/reconciliation/model/AddMissingForm.h"
#include "app/views/reports/model/ReportCells.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/money/Format.h"
#include "support/BidiMarks.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

using test::fsi;
using test::lri;
using test::pdi;
using test::lrm;

Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(FigureTextTest, APieceIsOneLeftToRightFigureOrAFigureOfWordsInItsOwnDirection) {
    const QString minus = QString::fromUtf8("\u2212");
    const struct {
        const char* language;
        QString text;
        QString expected;
    } cases[] = {
        {"ar", QStringLiteral("$261.1K"), lri + lrm + "$261.1K" + pdi},
        {"ar", QStringLiteral("15.0%"), lri + lrm + "15.0%" + pdi},
        // A signed amount as `Format::money` writes it right to left: its isolate is replaced.
        {"ar", fsi + minus + "$40.00" + pdi, lri + lrm + minus + "$40.00" + pdi},
        // A piece made again stays one piece with one mark.
        {"ar", lri + lrm + "+$639" + pdi, lri + lrm + "+$639" + pdi},
        {"ar", QStringLiteral("6.0 months"), fsi + "6.0 months" + pdi},
        {"ar", QString::fromUtf8("١٬٢٣٤ ج.م."), fsi + QString::fromUtf8("١٬٢٣٤ ج.م.") + pdi},
        {"ar", fsi + "+3 days" + pdi, fsi + "+3 days" + pdi}, // words keep the isolate they came in
        {"ar", QString(), QString()},
        {"en", QStringLiteral("$261.1K"), QStringLiteral("$261.1K")},
        {"en", lri + lrm + "+$639" + pdi, QStringLiteral("+$639")},
    };
    for (const auto& c : cases) {
        const QString piece = [&] {
            const test::ScopedFormatLanguage formatsInLanguage(c.language);
            return FigureText::piece(c.text);
        }();
        EXPECT_EQ(piece, c.expected) << c.language << " " << c.text.toStdString();
    }
}

// The import result's balance check, wrapped at any width in a label's font, keeps each amount's
// sign on the line of its figure: no line ends with a lone "−".
TEST(FigureTextTest, TheBalanceCheckNeverBreaksBetweenASignAndItsFigure) {
    const QString minus = QString::fromUtf8("\u2212");
    StatementImportResult result;
    result.currency = CurrencyCode::usd();
    result.balanceCheck = StatementBalanceCheck{LocalDate(2026, 11, 30), dec("-1234.5"), dec("-1200")};
    const std::optional<ImportResult::BalanceCard> card = ImportResult::balanceCard(result, QStringLiteral("Mercury"));
    ASSERT_TRUE(card);
    const QFont font = Theme::ui();
    for (int width = 20; width <= 420; ++width) {
        for (const QString& line : TextBlock::lines(font, card->text, width)) {
            const QString shown = line.trimmed();
            EXPECT_FALSE(shown.endsWith(minus)) << width << " px: \"" << shown.toStdString() << "\"";
        }
    }
}

// The figure inside the first left-to-right isolate of `text` (its opening mark dropped), when
// that isolate is the only one in the text.
std::optional<QString> onlyPiece(const QString& text) {
    const qsizetype open = text.indexOf(lri);
    if (open < 0 || text.indexOf(lri, open + 1) >= 0) return std::nullopt;
    const qsizetype close = text.indexOf(pdi, open);
    if (close < 0) return std::nullopt;
    QString inner = text.mid(open + 1, close - open - 1);
    if (inner.startsWith(lrm)) inner.remove(0, 1);
    return inner;
}

// An Arabic sentence holds its amount as one left-to-right piece, sign and currency sign in front
// of the digits, whatever the model that wrote it.
TEST(FigureTextTest, ArabicSentencesHoldTheirAmountAsOneLeftToRightPiece) {
    const CurrencyCode usd = CurrencyCode::usd();
    const QString minus = QString::fromUtf8("\u2212");
    Account asset;
    asset.type = AccountType::asset;
    asset.code = "1000";
    RoleSwitchPreview preview;
    preview.role = AccountRole::receivable;
    preview.from.code = "1100";
    preview.to.code = "1150";
    preview.fromBalance = dec("-1250.5");
    Suggestions::MissingRequest request;
    request.fromAgent = "Codex";

    struct Case {
        const char* name;
        QString text;
        QString amount;
    };
    std::vector<Case> cases;
    {
        const test::ScopedLanguage inArabic(AppLanguage::ar);
        cases = {
            {"trial balance note", ReportCells::checkNote(ReportKind::trialBalance, false, dec("-12.5"), usd),
             QStringLiteral("$12.50")},
            {"account balance", AccountPanelModel::balanceText(asset, dec("-40"), usd), minus + "$40.00"},
            {"role switch", RoleSwitch::texts(preview, usd).explanation, minus + "$1,250.50"},
            {"statement line", AddMissingForm::notice(request, usd), QStringLiteral("$0.00")},
            {"tax sentence", TaxTexts::money(dec("-7"), usd), minus + "$7.00"},
        };
    }
    for (const Case& c : cases) {
        EXPECT_EQ(onlyPiece(c.text), c.amount) << c.name << ": " << c.text.toStdString();
        EXPECT_FALSE(c.text.contains(fsi + minus)) << c.name << ": the amount is isolated once";
    }
    // Left to right the same texts hold no marks at all.
    EXPECT_EQ(ReportCells::checkNote(ReportKind::trialBalance, false, dec("-12.5"), usd),
              QStringLiteral("Off by $12.50 \u00B7 debits and credits differ"));
    EXPECT_EQ(AccountPanelModel::balanceText(asset, dec("-40"), usd), minus + "$40.00");
}

} // namespace
} // namespace kelvo
