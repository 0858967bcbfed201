/*
 * Checks what the entry form tells its user: change counts, hints of former values, rates,
 * transfers, posting previews, journal totals, select options and the open document a payment may
 * settle. A test sets up EntryTestBooks, gets an EntryEditor for a new or a stored entry, writes
 * to its fields as typing would, and compares the texts and flags that the model functions return.
 * Many of those functions work on the index from shop.index(), and a test that changes the books
 * takes that index afterwards. Texts are expected in English except where a ScopedLanguage is
 * alive around the call.
 */
#include <gtest/gtest.h>

#include "EntryTestBooks.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/entry/model/EntryDraft.h"
#include "app/views/entry/model/EntrySheet.h"
#include "app/views/entry/model/EntryTracking.h"
#include "app/views/entry/model/JournalForm.h"
#include "app/views/entry/model/MoneyForm.h"
#include "app/views/entry/model/OpenDocumentMatch.h"
#include "app/views/entry/model/PostingPreview.h"
#include "app/views/entry/model/RateLine.h"
#include "app/views/entry/model/TransferForm.h"
#include "core/books/EntryEditing.h"
#include "core/money/Format.h"
#include "core/records/Reconciliation.h"
#include "support/DocumentRecords.h"
#include "support/ScopedLanguage.h"

namespace kelvo::test {
namespace {

// The day handed to the editor, the draft and the sheet as the day of writing. It is a constant,
// so the expected texts don't move with the calendar.
const LocalDate writtenOn = day("2026-03-10");

// MARK: - Change tracking

struct Edited {
    EntryTestBooks shop;
    JournalEntry posted;
    EntryEditor editor;
    // Members are initialised in the order of their declaration: shop stores the entry, posted
    // keeps it, and editor opens it against shop.books. Moving editor above the other two would
    // make it read members that don't exist yet.
    Edited() : posted(shop.storeMoneyOut("100")), editor(EntryEditor::open(posted, shop.books, writtenOn, {}, {})) {}
    // Builds a new index and a new draft from the editor's present fields on each call, so the
    // number covers everything changed since the entry was opened, not just the last edit.
    int count() {
        const EntryBooks books = shop.index();
        return EntryTracking::changeCount(editor, EntryDraft::draft(editor, books, writtenOn));
    }
};

// Within a block the edits add up: two lines make 2, date and memo bring it to 4, and the contact
// to 5. A new Edited in the next block starts again from 0.
TEST(EntryTrackingTest, ChangesAreCountedByLinesDateMemoAndContact) {
    {
        Edited edit;
        EXPECT_EQ(edit.count(), 0);
        edit.editor.amount = "120"; // both lines change
        EXPECT_EQ(edit.count(), 2);
        edit.editor.date = day("2026-03-02");
        edit.editor.memo = "Rent";
        EXPECT_EQ(edit.count(), 4);
        edit.editor.contactID = edit.shop.acme.id;
        EXPECT_EQ(edit.count(), 5);
    }
    {
        Edited edit;
        // Switching the kind carries the two lines over to the journal. Neither the switch nor a
        // memo on a single line counts as a change, so the count stays 0.
        edit.editor.switchTo(TransactionKind::journal, edit.shop.index(), writtenOn);
        edit.editor.lines[0].memo = "only a line memo";
        EXPECT_EQ(edit.count(), 0);
        edit.editor.addLine(edit.shop.index());
        // The added line keeps its own id and gets an account but only a zero amount. A line that
        // moves no money still counts as one change.
        edit.editor.lines[2] = {edit.editor.lines[2].id, edit.shop.fees.id, "0", "", CurrencyCode::usd(), "1", ""};
        EXPECT_EQ(edit.count(), 1);
    }
    {
        // Clearing a memo that is the kind's default changes nothing.
        Edited edit;
        JournalEntry plain = edit.posted;
        plain.memo = "Money out";
        edit.editor = EntryEditor::open(plain, edit.shop.books, writtenOn, {}, {});
        edit.editor.original = plain;
        edit.editor.memo.clear();
        EXPECT_EQ(edit.count(), 0);
    }
    // A new entry and a draft count nothing.
    EntryTestBooks shop;
    EntryEditor fresh = shop.fresh(TransactionKind::moneyOut);
    EXPECT_EQ(EntryTracking::changeCount(fresh, std::nullopt), 0);
    // For a new entry a count of 0 gives no text at all, whereas the footer of an edited entry
    // says “No changes yet” at the same count.
    EXPECT_EQ(EntryTracking::changeText(fresh, 0), std::nullopt);
}

// The texts have a rank: a problem hides the change count, and a total comes before the count. On
// a money-out the total stands alone, as “Split adds up” does despite 3 changes, while a journal
// joins both into “Balanced · 2 changes”.
TEST(EntryTrackingTest, TheFooterStatusShowsTheProblemTheTotalOrTheChanges) {
    Edited edit;
    EntryEditor& editor = edit.editor;
    // The editor is captured by reference, so setting its kind to journal further down changes
    // what later calls of this lambda return.
    const auto status = [&](const std::optional<QString>& problem, const std::optional<QString>& total, int count) {
        return EntryTracking::footerStatus(editor, problem, total, count);
    };
    EXPECT_EQ(status(QStringLiteral("Enter an amount."), std::nullopt, 2)->tone, EntryTracking::StatusTone::warning);
    EXPECT_EQ(status(std::nullopt, std::nullopt, 0)->text, QStringLiteral("No changes yet"));
    EXPECT_EQ(status(std::nullopt, std::nullopt, 1)->text, QStringLiteral("1 change"));
    EXPECT_EQ(status(std::nullopt, std::nullopt, 3)->symbol, std::nullopt);
    EXPECT_EQ(status(std::nullopt, QStringLiteral("Split adds up"), 3)->text, QStringLiteral("Split adds up"));
    editor.kind = TransactionKind::journal;
    EXPECT_EQ(status(std::nullopt, QStringLiteral("Balanced"), 2)->text, QStringLiteral("Balanced · 2 changes"));
    EXPECT_EQ(status(std::nullopt, QStringLiteral("Balanced"), 2)->symbol, QStringLiteral("checkmark.circle"));
}

// A hint appears only when the field would read differently from the stored entry. The comparison
// is made on the text as shown, not on the raw value, which is why a currency can bring up a hint
// and a year cannot.
TEST(EntryTrackingTest, WasHintsCompareWrittenTexts) {
    Edited edit;
    EntryEditor& editor = edit.editor;
    const EntryBooks books = edit.shop.index();
    EXPECT_EQ(EntryTracking::wasAmount(editor), std::nullopt);
    // An emptied field differs from the stored one too, so the hint is there while the user
    // retypes the amount. Typing 100 again removes it.
    editor.amount = "";
    EXPECT_EQ(EntryTracking::wasAmount(editor), QStringLiteral("Was $100.00"));
    editor.amount = "100";
    EXPECT_EQ(EntryTracking::wasAmount(editor), std::nullopt);
    // The number is still 100, but in euros it would no longer read $100.00, so the amount hint
    // returns.
    editor.currency = CurrencyCode::eur();
    EXPECT_EQ(EntryTracking::wasAmount(editor), QStringLiteral("Was $100.00"));
    editor.date = day("2027-03-01"); // one year on: month and day read alike
    EXPECT_EQ(EntryTracking::wasDate(editor), std::nullopt);
    editor.date = day("2026-03-02");
    EXPECT_EQ(EntryTracking::wasDate(editor), QStringLiteral("Was Mar 1"));
    // The first split holds the category of a plain money-out. The hint looks up the stored
    // account, not the new one, and shows its code and name.
    editor.splits[0].accountID = edit.shop.software.id;
    EXPECT_EQ(EntryTracking::wasCategory(editor, books), QStringLiteral("Was 6000 · Rent"));
    // Having no bank at all differs from the stored checking account, so this hint appears without
    // a replacement being chosen.
    editor.bankID.reset();
    EXPECT_EQ(EntryTracking::wasBank(editor, books), QStringLiteral("Was 1010 · Checking"));
}

// In right-to-left text a Latin code and name could be reordered around the separator. The Arabic
// hint therefore has to hold them inside one directional isolate, while English and French need no
// such marks.
TEST(EntryTrackingTest, AWasHintKeepsTheAccountsCodeAndNameInOnePiece) {
    Edited edit;
    EntryEditor& editor = edit.editor;
    const EntryBooks books = edit.shop.index();
    editor.splits[0].accountID = edit.shop.software.id;
    // U+2068 opens an isolate that takes its direction from its first strong character, and U+2069
    // closes it. Both are invisible, so they are built by number here to be readable in the
    // source.
    const QString fsi = QString(QChar(0x2068));
    const QString pdi = QString(QChar(0x2069));
    // The French row starts at the space before the account, which leaves the translated word in
    // front of it open. The English row includes that word.
    const struct {
        AppLanguage language;
        const char* format;
        QString piece;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("Was 6000 · Rent")},
        {AppLanguage::fr, "fr", QStringLiteral(" 6000 · Rent")},
        {AppLanguage::ar, "ar", fsi + QStringLiteral("6000 · Rent") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // The lambda limits the life of the ScopedLanguage to this one call, so the asserts below
        // and the next case don't run under its language.
        const std::optional<QString> hint = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return EntryTracking::wasCategory(editor, books);
        }();
        ASSERT_TRUE(hint);
        EXPECT_TRUE(hint->contains(c.piece)) << hint->toStdString();
    }
}

// A completed reconciliation that lists one line of an entry is enough to hold the whole entry:
// the kind can't be changed any more and the note names the statement.
TEST(EntryTrackingTest, ARecordedStatementHoldsTheEntry) {
    Edited edit;
    Reconciliation done;
    done.id = Uuid::random();
    done.accountID = edit.shop.checking.id;
    // The two dates differ so that the test can tell them apart: matchedOn and the note must give
    // the statement's Mar 31, not the Apr 2 on which the matching was completed.
    done.statementDate = day("2026-03-31");
    done.completedOn = day("2026-04-02");
    done.clearedLineIDs = {edit.posted.lines[1].id};
    edit.shop.books.reconciliations.append(done);
    const EntrySheet::Model model = EntrySheet::build(edit.editor, edit.shop.index(), writtenOn);
    EXPECT_EQ(model.matchedOn, day("2026-03-31"));
    EXPECT_FALSE(model.kindEnabled);
    ASSERT_TRUE(model.editingNote.has_value());
    EXPECT_EQ(model.editingNote->symbol, QStringLiteral("checkmark.seal"));
    EXPECT_TRUE(model.editingNote->text.startsWith(QStringLiteral("Matched to the bank statement of Mar 31")));
    // Without a statement date the note is the ordinary one for editing, told apart here by its
    // symbol.
    EXPECT_EQ(EntryTracking::editingNote(std::nullopt).symbol, QStringLiteral("clock.arrow.circlepath"));
}

TEST(EntrySheetTest, TheButtonsFollowTheEntryBeingEdited) {
    EntryTestBooks shop;
    const JournalEntry draft = shop.storeMoneyOut("100", "2026-03-01", EntryStatus::draft);
    struct Row {
        const char* name;
        EntryEditor editor;
        EntrySheet::Buttons buttons;
        QString title;
    };
    EntryEditor fresh = shop.fresh(TransactionKind::moneyOut);
    EntryEditor editingDraft = EntryEditor::open(draft, shop.books, writtenOn, {}, {});
    // A copy with the same id and number as the draft, changed in status only. Both editing rows
    // are therefore titled JE-0001, and their different buttons come from the status alone.
    JournalEntry posted = draft;
    posted.status = EntryStatus::posted;
    EntryEditor editingPosted = EntryEditor::open(posted, shop.books, writtenOn, {}, {});
    // The seven flags are matched by position with the members of EntrySheet::Buttons, so
    // reordering those members changes what each row claims.
    const std::vector<Row> rows{
        {"new", fresh, {false, true, false, true, false, false, false}, QStringLiteral("New transaction")},
        {"draft", editingDraft, {true, true, true, true, true, false, false}, QStringLiteral("Edit JE-0001")},
        {"posted", editingPosted, {false, false, true, false, true, true, false}, QStringLiteral("Edit JE-0001")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const EntrySheet::Model model = EntrySheet::build(row.editor, shop.index(), writtenOn);
        EXPECT_EQ(model.buttons, row.buttons);
        EXPECT_EQ(model.title, row.title);
        EXPECT_EQ(model.width, 620);
    }
    EntryEditor journal = shop.fresh(TransactionKind::journal);
    // Four columns of journal input need more room than the simple forms: the journal gets a width
    // of 960 and a subtitle, where the money-out rows above get 620.
    const EntrySheet::Model wide = EntrySheet::build(journal, shop.index(), writtenOn);
    EXPECT_EQ(wide.width, 960);
    EXPECT_TRUE(wide.subtitle.has_value());
}

// MARK: - Rates

TEST(RateLineTest, TheLineNamesTheRateAndWhereItCameFrom) {
    EntryTestBooks shop;
    EntryEditor editor = shop.fresh(TransactionKind::moneyOut, shop.euro.id);
    editor.amount = "92";
    const EntryBooks books = shop.index();
    // The rate counts euros per dollar, and the books hold 0.92. So 92 / 0.92 gives $100.00, while
    // the detail turns the rate round, 1 / 0.92 = 1.0870 dollars for one euro.
    RateLine::Line line = RateLine::line(editor, books);
    EXPECT_EQ(line.value, QStringLiteral("= $100.00"));
    EXPECT_EQ(line.detail, QStringLiteral("at $1.0870 = €1 · rate of Jan 1 from your rates"));
    EXPECT_TRUE(line.offersChange);
    EXPECT_FALSE(line.showsRow);
    editor.rate = "0.9200"; // the same value typed differently is still the books' rate
    EXPECT_TRUE(RateLine::line(editor, books).detail.endsWith(QStringLiteral("rate of Jan 1 from your rates")));
    // Any value other than the books' 0.92 is credited to the user, and the detail stops naming a
    // date.
    editor.rate = "0.95";
    EXPECT_TRUE(RateLine::line(editor, books).detail.endsWith(QStringLiteral("rate you entered")));
    editor.amount = "abc";
    EXPECT_EQ(RateLine::line(editor, books).value, std::nullopt);
    // Nothing can be divided by a rate of zero, so a filled field holding 0 is reported like a
    // missing rate.
    editor.rate = "0";
    EXPECT_EQ(RateLine::line(editor, books).missing, QStringLiteral("Enter the exchange rate."));

    // A rate dated after the entry is passed over: no rate in the books, the row is open.
    editor.date = day("2025-12-31");
    EXPECT_EQ(RateLine::bookRate(editor, books), std::nullopt);
    // The two flags are opposites in both situations checked. A rate from the books keeps the row
    // folded behind an offer to change it; without one the row is open and there is nothing to
    // offer.
    EXPECT_TRUE(RateLine::line(editor, books).showsRow);
    EXPECT_FALSE(RateLine::line(editor, books).offersChange);
}

// The title can name a pair only while the lines hold a single foreign currency. With none, or
// with euros and pounds together, it falls back to the plain word.
TEST(RateLineTest, TheRateColumnIsTitledByItsOneForeignCurrency) {
    EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::journal);
    EXPECT_EQ(RateLine::rateHeader(editor, books), QStringLiteral("Rate"));
    editor.setLineCurrency(editor.lines[0].id, CurrencyCode::eur(), books);
    EXPECT_EQ(RateLine::rateHeader(editor, books), QStringLiteral("Rate · € per $"));
    editor.setLineCurrency(editor.lines[1].id, CurrencyCode("GBP"), books);
    EXPECT_EQ(RateLine::rateHeader(editor, books), QStringLiteral("Rate"));
}

TEST(RateLineTest, ThePlainRateTitleNamesTheExchangeRateInEveryLanguage) {
    // "Rate" alone is also a tax code's rate; over the journal's rate column it must read as the
    // same exchange rate that the one-currency title names, never as a tax rate or a percentage.
    EntryTestBooks shop;
    const EntryBooks books = shop.index();
    EntryEditor plain = shop.fresh(TransactionKind::journal);
    EntryEditor foreign = shop.fresh(TransactionKind::journal);
    foreign.setLineCurrency(foreign.lines[0].id, CurrencyCode::eur(), books);
    for (const AppLanguage language : {AppLanguage::id, AppLanguage::es, AppLanguage::fr, AppLanguage::de,
                                       AppLanguage::pt, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar}) {
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        const QString title = RateLine::rateHeader(plain, books);
        const QString oneCurrency = RateLine::rateHeader(foreign, books);
        // Compares the two titles with each other instead of with stored texts, so a translation
        // may be reworded as long as the plain title remains the beginning of the longer one.
        EXPECT_TRUE(oneCurrency.startsWith(title + QStringLiteral(" · ")))
            << title.toStdString() << " | " << oneCurrency.toStdString();
    }
}

// MARK: - Transfers

TEST(TransferFormTest, TheConversionHintIsNeverBelowOne) {
    EntryTestBooks shop;
    EntryEditor editor = shop.fresh(TransactionKind::transfer);
    editor.toCurrency = CurrencyCode::idr();
    struct Row {
        CurrencyCode from;
        CurrencyCode to;
        const char* sent;
        const char* received;
        std::optional<QString> hint;
    };
    // The expected numbers are plain quotients: 1600000 / 100 = 16,000, 108.5 / 100 = 1.0850 and
    // 199 / 2 = 99.5000. The rows of 200 and 16,000 print no decimals, the smaller ones four. An
    // empty received amount gives no hint.
    const std::vector<Row> rows{
        {CurrencyCode::usd(), CurrencyCode::idr(), "100", "1600000",
         QStringLiteral("Rate 16,000 IDR per USD, from the two amounts")},
        {CurrencyCode::eur(), CurrencyCode::usd(), "100", "108.5", QStringLiteral("Rate 1.0850 USD per EUR, from the two amounts")},
        {CurrencyCode::usd(), CurrencyCode::eur(), "100", "100", QStringLiteral("Rate 1.0000 EUR per USD, from the two amounts")},
        {CurrencyCode::usd(), CurrencyCode::eur(), "200", "1", QStringLiteral("Rate 200 USD per EUR, from the two amounts")},
        {CurrencyCode::usd(), CurrencyCode::eur(), "199", "2", QStringLiteral("Rate 99.5000 USD per EUR, from the two amounts")},
        {CurrencyCode::usd(), CurrencyCode::eur(), "100", "", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.received);
        editor.currency = row.from;
        editor.toCurrency = row.to;
        editor.amount = row.sent;
        editor.received = row.received;
        EXPECT_EQ(TransferForm::conversionHint(editor), row.hint);
    }
    editor.setTo(shop.multi.id, shop.index());
    EXPECT_EQ(TransferForm::holdsHint(editor, shop.index()), QStringLiteral("Holds USD · EUR"));
    editor.setTo(shop.checking.id, shop.index());
    EXPECT_EQ(TransferForm::holdsHint(editor, shop.index()), std::nullopt);
    // A blank, a word and a zero all mean that no fee is charged, so no account is asked for. Only
    // a number above zero brings up the fee account.
    for (const char* fee : {"", "abc", "0"}) {
        editor.fee = fee;
        EXPECT_FALSE(TransferForm::takesFeeAccount(editor));
    }
    editor.fee = "2";
    EXPECT_TRUE(TransferForm::takesFeeAccount(editor));
}

// MARK: - Posting preview and journal totals

TEST(PostingPreviewTest, RowsShowSidesAccountsConversionsAndUnsignedValues) {
    EntryTestBooks shop;
    const EntryBooks books = shop.index();
    // While the form can't yet produce an entry the draft is nullopt, and the preview is then
    // empty instead of failing.
    EXPECT_TRUE(PostingPreview::rows(std::nullopt, books).empty());
    JournalEntry entry = makeEntry("2026-03-01",
                                   {line(shop.rent, "0", "0", CurrencyCode::eur(), "0.5"), line(shop.checking, "0", "30")},
                                   "JE-1", "x");
    entry.lines.push_back(line(shop.fees, "12", "0"));
    // This id belongs to no account in the books. The row must still appear, with a dash for the
    // account, so the preview keeps one row for each line.
    entry.lines.back().accountID = Uuid::random();
    const std::vector<PostingPreview::Row> rows = PostingPreview::rows(entry, books);
    ASSERT_EQ(rows.size(), 3u);
    // The line is zero on both sides. With no debit amount it is shown as a credit, and its
    // conversion still prints the zero in euros with the rate.
    EXPECT_EQ(rows[0].side, QStringLiteral("Cr"));
    EXPECT_EQ(rows[0].conversion, QStringLiteral("· €0.00 at 0.5"));
    EXPECT_EQ(rows[1].amount, QStringLiteral("30.00"));
    EXPECT_EQ(rows[1].conversion, std::nullopt);
    EXPECT_EQ(rows[2].account, QStringLiteral("—"));
    EXPECT_EQ(rows[2].side, QStringLiteral("Dr"));
    // The sides are the interface language's words, not the English abbreviations.
    const std::vector<PostingPreview::Row> arabic = [&] {
        const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
        return PostingPreview::rows(entry, books);
    }();
    EXPECT_EQ(arabic[0].side, QStringLiteral("دائن"));
    EXPECT_EQ(arabic[2].side, QStringLiteral("مدين"));
}

TEST(JournalFormTest, HintsAndTotalsConvertAtTheRowsRates) {
    EntryTestBooks shop;
    const EntryBooks books = shop.index();
    // 100 euros at 0.5 euros per dollar make $200.00.
    EXPECT_EQ(JournalForm::amountHint("100", "0.5", CurrencyCode::eur(), books), QStringLiteral("= $200.00"));
    // A zero or missing rate can't convert, and an amount must be above zero to be worth a hint,
    // so each of these pairs yields none.
    for (const auto& [amount, rate] : {std::pair{"100", "0"}, std::pair{"100", ""}, std::pair{"-5", "0.5"}, std::pair{"0", "0.5"}})
        EXPECT_EQ(JournalForm::amountHint(amount, rate, CurrencyCode::eur(), books), std::nullopt);
    EXPECT_EQ(JournalForm::amountHint("100", "1", CurrencyCode::usd(), books), std::nullopt);

    EXPECT_EQ(JournalForm::totals(std::nullopt, books).debit, QStringLiteral("—"));
    const JournalEntry zero = makeEntry("2026-03-01", {line(shop.rent, "0", "0"), line(shop.checking, "0", "0")}, "1", "x");
    // An entry whose sides add up to zero shows the same dash as no entry at all, yet the label
    // still names the reporting currency.
    EXPECT_EQ(JournalForm::totals(zero, books).credit, QStringLiteral("—"));
    EXPECT_EQ(JournalForm::totals(zero, books).label, QStringLiteral("Total in USD"));

    // Three minor units: a line of 1.2345 counts as 1.23 and shows a third decimal of 0.
    EntryTestBooks dinars;
    dinars.books.reporting = CurrencyCode("KWD");
    const EntryBooks kwd = dinars.index();
    const JournalEntry odd = makeEntry("2026-03-01",
                                       {line(dinars.rent, "1.2345", "0", CurrencyCode("KWD")),
                                        line(dinars.checking, "0", "1.2345", CurrencyCode("KWD"))},
                                       "1", "x");
    EXPECT_EQ(JournalForm::totals(odd, kwd).debit, QStringLiteral("1.230"));

    EntryEditor editor = shop.fresh(TransactionKind::journal);
    // A journal with just its starting lines can't lose one. As soon as a further line is added,
    // lines may be removed.
    EXPECT_FALSE(JournalForm::removesLines(editor));
    editor.addLine(books);
    EXPECT_TRUE(JournalForm::removesLines(editor));
}

// MARK: - The money form's selects and hints

TEST(MoneyFormTest, TaxChoicesAndTheirLabels) {
    EntryTestBooks shop;
    const std::vector<const TaxCode*> choices = MoneyForm::taxChoices(shop.books);
    // ASSERT ends the test here if the size is wrong, so the indexing below can't run past the
    // end.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0]->code, "GST");
    EXPECT_EQ(choices[1]->code, "VAT");
    const auto options = MoneyForm::taxOptions(shop.books, std::nullopt);
    EXPECT_EQ(options[0].label, "GST · 12.5%");
    EXPECT_EQ(options[1].label, "VAT · 7.5%");
}

TEST(MoneyFormTest, CategoriesGroupByTheEntrysDirection) {
    EntryTestBooks shop;
    const auto out = MoneyForm::categoryOptions(shop.books, false);
    // Returns the section an account is listed under, or nullopt when it isn't offered at all,
    // which is the result expected for the bank account and the old expense.
    const auto sectionOf = [](const auto& options, const Account& account) -> std::optional<std::string> {
        for (const auto& option : options)
            if (option.value == account.id) return option.section;
        return std::nullopt;
    };
    EXPECT_EQ(sectionOf(out, shop.rent), "Expenses");
    EXPECT_EQ(sectionOf(out, shop.sales), "Other");
    EXPECT_EQ(sectionOf(out, shop.equity), "Other");
    EXPECT_EQ(sectionOf(out, shop.checking), std::nullopt);
    EXPECT_EQ(sectionOf(out, shop.oldExpense), std::nullopt);
    // The section that suits the direction is listed first, so rent leads for money going out.
    EXPECT_EQ(out.front().value, shop.rent.id);
    // With true the entry brings money in, and the roles swap: sales gets a section of its own and
    // rent moves to “Other”.
    const auto in = MoneyForm::categoryOptions(shop.books, true);
    EXPECT_EQ(sectionOf(in, shop.sales), "Income");
    EXPECT_EQ(sectionOf(in, shop.rent), "Other");
}

TEST(MoneyFormTest, BanksContactsAndTheirHints) {
    EntryTestBooks shop;
    const auto banks = MoneyForm::bankOptions(shop.books);
    ASSERT_FALSE(banks.empty());
    EXPECT_EQ(banks[1].detail, "USD · EUR");
    EXPECT_TRUE(std::none_of(banks.begin(), banks.end(), [&](const auto& o) { return o.value == shop.oldBank.id; }));
    const auto contacts = MoneyForm::contactOptions(shop.books, std::nullopt);
    EXPECT_EQ(contacts.front().label, "None");
    EXPECT_EQ(contacts.size(), 3u);
    // Passing the id of a contact that the plain list leaves out adds it: three options become
    // four, so an entry that already names this contact can still show it.
    EXPECT_EQ(MoneyForm::contactOptions(shop.books, shop.gone.id).size(), 4u);

    // A card of liability type shows the opposite of its natural balance: what it owes, negative.
    shop.books.entries.append(makeEntry("2026-02-01", {line(shop.rent, "40", "0"), line(shop.card, "0", "40")}, "1", "x"));
    shop.books.entries.append(makeEntry("2026-02-01", {line(shop.checking, "70", "0"), line(shop.sales, "0", "70")}, "2", "y"));
    const EntryBooks books = shop.index();
    const EntryEditor editor = shop.fresh(TransactionKind::moneyOut);
    // The 40 credited to the card is owed, so it shows below zero. The sign is U+2212, the true
    // minus, and a hyphen would not match.
    EXPECT_EQ(MoneyForm::balanceHint(editor, books, shop.card.id, CurrencyCode::usd()), QStringLiteral("Balance \u2212$40.00"));
    EXPECT_EQ(MoneyForm::balanceHint(editor, books, shop.checking.id, CurrencyCode::usd()), QStringLiteral("Balance $70.00"));
    EXPECT_EQ(MoneyForm::balanceHint(editor, books, std::nullopt, CurrencyCode::usd()), std::nullopt);
}

// MARK: - The open-document match

TEST(OpenDocumentMatchTest, TheExactAmountComesFirstThenTheEarliestDue) {
    EntryTestBooks shop;
    BusinessDocument early = oneLineDocument(DocumentKind::invoice, "INV-1", "800", shop.sales, CurrencyCode::usd());
    early.contactID = shop.acme.id;
    early.dueDate = day("2026-02-01");
    BusinessDocument exact = oneLineDocument(DocumentKind::invoice, "INV-2", "500", shop.sales, CurrencyCode::usd());
    exact.contactID = shop.acme.id;
    exact.dueDate = day("2026-04-01");
    // Same contact and same 500 as INV-2. It tests the direction: money coming in must be matched
    // with an invoice, and this bill may turn up only for money going out.
    BusinessDocument bill = oneLineDocument(DocumentKind::bill, "BILL-1", "500", shop.rent, CurrencyCode::usd());
    bill.contactID = shop.acme.id;
    shop.books.documents = RecordList<BusinessDocument>{early, exact, bill};
    const EntryBooks books = shop.index();
    EntryEditor editor = shop.fresh(TransactionKind::moneyIn);
    editor.amount = "500";
    EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books), nullptr); // no contact
    editor.contactID = shop.acme.id;
    ASSERT_NE(OpenDocumentMatch::suggestedDocument(editor, books), nullptr);
    EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books)->number, "INV-2");
    // No open invoice is for exactly 450, so the due date decides, and INV-1 of February comes
    // before INV-2 of April.
    editor.amount = "450";
    EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books)->number, "INV-1");
    // Setting one aside offers the next; only the last one set aside is remembered.
    editor.dismissedDocumentID = early.id;
    EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books)->number, "INV-2");
    editor.dismissedDocumentID = exact.id;
    EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books)->number, "INV-1");
    for (const char* amount : {"0", "abc"}) {
        editor.amount = amount;
        EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books), nullptr);
    }
    editor.amount = "500";
    // An entry split across categories is offered no document, even though its 500 would match
    // INV-2 exactly.
    editor.splitAcrossCategories();
    EXPECT_EQ(OpenDocumentMatch::suggestedDocument(editor, books), nullptr);

    EntryEditor out = shop.fresh(TransactionKind::moneyOut);
    out.contactID = shop.acme.id;
    out.amount = "500";
    ASSERT_NE(OpenDocumentMatch::suggestedDocument(out, books), nullptr);
    const OpenDocumentMatch::Callout callout = OpenDocumentMatch::callout(bill, false, books);
    EXPECT_EQ(callout.keep, QStringLiteral("Keep as expense"));
    EXPECT_EQ(callout.apply, QStringLiteral("Record as payment for BILL-1"));
    EXPECT_TRUE(callout.headline.startsWith(QStringLiteral("Acme has BILL-1 open for $500.00")));
    out.amount = "600";
    EXPECT_EQ(OpenDocumentMatch::payment(out, bill, books), std::nullopt); // above what is open
    out.amount = "500";
    EXPECT_TRUE(OpenDocumentMatch::payment(out, bill, books).has_value());
    // The amount fits again, but the bill is in dollars, so a payment in euros can't be made from
    // this entry.
    out.currency = CurrencyCode::eur();
    EXPECT_EQ(OpenDocumentMatch::payment(out, bill, books), std::nullopt);
}

} // namespace
} // namespace kelvo::test
