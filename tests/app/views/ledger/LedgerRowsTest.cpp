/*
 * Checks what the ledger screen writes, without opening a window: row subtitles, dates and
 * heights, the spoken text of rows, the figures and notes of the strip and summary, the notices
 * and the empty state. A test posts entries to small books, has `build` make the names and the
 * model for an account and period, and hands rows or sections of that model to the text functions.
 * Texts depend on the interface language in force when they are made, so the tests that change it
 * do so before building. Books, model and inputs are often changed step by step within one test,
 * so the order of the blocks matters.
 */
#include <gtest/gtest.h>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/views/kit/model/PeriodText.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/ledger/LedgerRowPainter.h"
#include "app/views/ledger/model/LedgerFigures.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerRows.h"
#include "core/money/Format.h"
#include "core/records/Contact.h"
#include "support/ScopedLanguage.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::ledger_rows_test {
namespace {

using namespace test;

// Keeps the names and the model of the same books together, since `lineView` needs both to write
// one row.
struct Built {
    LedgerNames names;
    LedgerModel model;
};

// Without an account the ledger covers all accounts. The default `today` is the end of 2025, so
// the periods of that year used here are not in the future. The result is a pointer so that a test
// can assign the next period to the same variable; that destroys the former model, and references
// into its items or sections end with it.
std::unique_ptr<Built> build(const Workspace& books, std::optional<Account> account, const char* start, const char* end,
                             std::string_view query = "", const char* today = "2025-12-31") {
    LedgerNames names(books);
    LedgerModel model(books, names, {std::move(account), day(start), day(end), query, day(today)});
    return std::make_unique<Built>(Built{std::move(names), std::move(model)});
}

// Skips the opening row and other rows that are not entry lines. The reference points into the
// model's own items, so it lasts as long as the model. Throwing makes a test with an unexpectedly
// empty period fail here instead of reading a row that isn't there.
const LedgerItem& firstLine(const LedgerModel& model) {
    for (const LedgerItem& item : model.items())
        if (item.kind == LedgerItem::Kind::line) return item;
    throw std::runtime_error("no line");
}

TEST(LedgerRowsTest, SubtitleNamesContactOtherSideAndForeignAmountInOrder) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    const Account fees = b.account("6200", "Fees", AccountType::expense);
    const Account tools = b.account("6300", "Tools", AccountType::expense);
    Contact landlord;
    landlord.id = Uuid::random();
    landlord.name = "Landlord";
    b.books.contacts.append(landlord);
    Contact other;
    other.id = Uuid::random();
    other.name = "Other";
    b.books.contacts.append(other);

    // Bank against rent: the rent account is the other side; the entry's contact shows.
    b.post("2025-03-02", {{bank, "0", "100"}, {rent, "100", "0"}}, EntryStatus::posted, landlord.id);
    auto built = build(b.books, bank, "2025-03-01", "2025-03-31");
    // The last argument decides whether the date carries its year: false gives "Mar 2" here, true
    // gives "Mar 5, 2025" in the next block.
    LedgerRows::LineView view = LedgerRows::lineView(firstLine(built->model), bank, built->names, CurrencyCode::usd(), false);
    EXPECT_EQ(LedgerRows::joined(view.subtitle), "Landlord  ·  6100 · Rent");
    EXPECT_EQ(view.date, "Mar 2");
    EXPECT_EQ(view.title, "Entry 1");
    // The entry credits the bank with 100, so seen from the bank the line is no debit, although
    // rent is debited.
    EXPECT_FALSE(view.debit);

    // Four expense lines on three accounts: the largest names the split; of two equal lines
    // the first wins. A line's own contact wins over the entry's.
    JournalEntry split = b.post("2025-03-05", {{bank, "0", "300"}, {fees, "100", "0"}, {tools, "100", "0"},
                                               {rent, "50", "0"}, {fees, "50", "0"}},
                                EntryStatus::posted, landlord.id);
    split.lines[0].contactID = other.id;
    b.books.entries.replace(1, split);
    // Starting on 4 March leaves out the rent entry of 2 March, so `firstLine` finds the split.
    built = build(b.books, bank, "2025-03-04", "2025-03-31");
    view = LedgerRows::lineView(firstLine(built->model), bank, built->names, CurrencyCode::usd(), true);
    // Fees, tools and rent make three other accounts: one is named and two are counted. The second
    // fees line adds nothing to the count, hence +2 and not +3.
    EXPECT_EQ(LedgerRows::joined(view.subtitle), "Other  ·  Split · 6200 · Fees +2");
    EXPECT_EQ(view.date, "Mar 5, 2025");

    // A line in another currency adds its own amount at its rate, in the amount font.
    b.post("2025-03-08", {{bank, "100", "0", CurrencyCode::eur(), "0.8"}, {bank, "0", "125"}});
    built = build(b.books, bank, "2025-03-08", "2025-03-31");
    view = LedgerRows::lineView(firstLine(built->model), bank, built->names, CurrencyCode::usd(), false);
    ASSERT_EQ(view.subtitle.size(), 1U); // the entry touches only its own account
    EXPECT_TRUE(view.subtitle[0].amountFont);
    // The text is checked up to "at" and no further, so the way the rate itself is written is left
    // open here.
    EXPECT_TRUE(view.subtitle[0].text.startsWith("€100.00 at "));
    EXPECT_TRUE(view.debit);
}

TEST(LedgerRowsTest, SplitSubtitleKeepsTheAccountAndTheCountInOnePieceEach) {
    // In Arabic the code and name stay one piece and "+2" keeps its sign in front, in the
    // number style's digits.
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account fees = b.account("6200", "Fees", AccountType::expense);
    const Account tools = b.account("6300", "Tools", AccountType::expense);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    // Fees has the largest line, 200 of the 300, so it names the split; tools and rent are the two
    // counted.
    b.post("2025-03-05", {{bank, "0", "300"}, {fees, "200", "0"}, {tools, "50", "0"}, {rent, "50", "0"}});
    // Unicode's first strong isolate: it sets a run apart from the text around it and takes the
    // direction from the run's first strong letter, here the F of "Fees", so code and name read
    // left to right inside Arabic.
    const QString fsi = QString(QChar(0x2068));
    // The left-to-right isolate sets the direction outright; "+2" has no letter to take one from,
    // and in right-to-left text the sign could otherwise land behind the digit.
    const QString lri = QString(QChar(0x2066));
    // Closes either kind of isolate, so each opening mark in the expected text needs one.
    const QString pdi = QString(QChar(0x2069));
    const struct {
        AppLanguage language;
        const char* format;
        QString expected;
    } cases[] = {
        {AppLanguage::en, "en", QStringLiteral("Split · 6200 · Fees +2")},
        {AppLanguage::es, "es", QStringLiteral("Dividido · 6200 · Fees +2")},
        {AppLanguage::ar, "ar",
         QStringLiteral("\u0645\u0642\u0633\u064E\u0651\u0645 · ") + fsi + QStringLiteral("6200 · Fees") + pdi +
             QStringLiteral(" ") + lri + QStringLiteral("+2") + pdi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // Stays in force to the end of the pass, so the model and the row's text are both made in
        // this language.
        const test::ScopedLanguage inLanguage(c.language, c.format);
        auto built = build(b.books, bank, "2025-03-01", "2025-03-31");
        const LedgerRows::LineView view =
            LedgerRows::lineView(firstLine(built->model), bank, built->names, CurrencyCode::usd(), false);
        ASSERT_EQ(view.subtitle.size(), 1U);
        EXPECT_EQ(view.subtitle[0].text, c.expected) << view.subtitle[0].text.toStdString();
    }
}

TEST(LedgerRowsTest, HeightsComeFromKindAndTier) {
    LedgerItem line;
    line.kind = LedgerItem::Kind::line;
    // A wide line has a fixed height; in the stacked tier the test asks just for more than that,
    // so the exact height may change without breaking it.
    EXPECT_EQ(LedgerRows::height(line, LedgerTier::wide), 48);
    EXPECT_GT(LedgerRows::height(line, LedgerTier::stacked), 48);
    LedgerItem opening;
    opening.kind = LedgerItem::Kind::opening;
    EXPECT_EQ(LedgerRows::height(opening, LedgerTier::wide), 40);
    // The same opening row grows once it has a second text, so the height depends on the item's
    // content as well as on its kind and tier.
    opening.sub = QStringLiteral("Since fiscal year start · Apr 1, 2024");
    EXPECT_GT(LedgerRows::height(opening, LedgerTier::wide), 40);
    LedgerItem closing;
    closing.kind = LedgerItem::Kind::closing;
    // Unlike a line, a closing row without a second text stays at 40 in the stacked tier too.
    EXPECT_EQ(LedgerRows::height(closing, LedgerTier::stacked), 40);
}

// Keeps the order of the figures, so one comparison checks which figures there are and where they
// stand.
std::vector<QString> labels(const std::vector<LedgerFigures::StatFigure>& figures) {
    std::vector<QString> result;
    for (const auto& figure : figures) result.push_back(figure.label);
    return result;
}

TEST(LedgerFiguresTest, StripFiguresAndKindNoteFollowTheAccount) {
    WorkspaceBooks b;
    b.books.tax.fiscalYearStartMonth = 1;
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    b.post("2025-03-02", {{bank, "0", "100"}, {rent, "100", "0"}});

    EXPECT_EQ(LedgerFigures::kindNote(bank, CurrencyCode::usd(), "en"), "Asset account · normal balance is debit");
    EXPECT_EQ(LedgerFigures::kindNote(rent, CurrencyCode::usd(), "en"),
              "Expense account · normal balance is debit · starts at zero each fiscal year");
    // Changes the test's own copy of the account, which is what `kindNote` is given. The expected
    // note names Euro alone: the reporting currency is not listed as held, and JPY goes
    // unmentioned.
    bank.currencies = {CurrencyCode::usd(), CurrencyCode::eur(), CurrencyCode("JPY")};
    EXPECT_EQ(LedgerFigures::kindNote(bank, CurrencyCode::usd(), "en"),
              "Asset account · normal balance is debit · holds Euro, shown in US Dollar at each entry’s rate");

    auto built = build(b.books, bank, "2025-03-01", "2025-03-31");
    // Filled by position, so the values must follow the order of the struct's fields. All flags
    // start as false; the test later sets `yearStartInside` and then `filtering` on this same
    // object.
    LedgerFigures::StripInputs in{day("2025-03-01"), day("2025-03-31"), false, CurrencyCode::usd(), 1, false, false};
    std::vector<LedgerFigures::StatFigure> figures = LedgerFigures::figures(built->model.sections()[0], in);
    EXPECT_EQ(labels(figures), (std::vector<QString>{"Opening · Mar 1, 2025", "Debits", "Credits", "Net change",
                                                     "Closing · Mar 31, 2025", "Lines"}));
    // Net change is debits less credits: 0 − 100 for the bank. The expected sign is the
    // typographic minus, not a hyphen. Rent, the other side of the entry, shows +$100.00 below.
    EXPECT_EQ(figures[3].value, "−$100.00");
    EXPECT_EQ(figures[3].color, ColorRole::negative);
    EXPECT_EQ(figures[5].value, "1");

    built = build(b.books, rent, "2025-03-01", "2025-03-31");
    figures = LedgerFigures::figures(built->model.sections()[0], in);
    EXPECT_EQ(figures.size(), 6U);
    EXPECT_EQ(figures[3].value, "+$100.00");
    ASSERT_TRUE(figures[4].note);
    EXPECT_TRUE(figures[4].note->startsWith("Matches Profit & loss for Jan 1"));
    // Across a fiscal-year start a restarting account has no net change, and its closing
    // balance is the profit of the year the period ends in, not of the year it starts in.
    in.yearStartInside = true;
    // Six figures become five because the net change drops out. The model is the same; the flag
    // alone makes the difference.
    EXPECT_EQ(LedgerFigures::figures(built->model.sections()[0], in).size(), 5U);
    {
        // A copy, so that the changed start does not reach the search case below, which goes on
        // using `in`.
        LedgerFigures::StripInputs across = in;
        across.start = day("2024-11-15");
        across.fiscalStartMonth = 1;
        const auto spanning = build(b.books, rent, "2024-11-15", "2025-03-31");
        const std::vector<LedgerFigures::StatFigure> shown = LedgerFigures::figures(spanning->model.sections()[0], across);
        // With the net change gone the closing figure moves up from index 4 to 3.
        ASSERT_TRUE(shown.at(3).note);
        // The period runs from November 2024 to March 2025 and fiscal years start in January, so
        // the year of the end starts on 1 January 2025. Going by the start of the period would
        // give 1 January 2024.
        EXPECT_EQ(*shown[3].note,
                  "Matches Profit & loss for " +
                      QString::fromStdString(PeriodText::range(day("2025-01-01"), day("2025-03-31"))));
    }

    // While searching: four figures with their notes.
    in.filtering = true;
    // `built` is still rent's March ledger made without a query, so the matching labels and the
    // notes come from the flag. The $100.00 in the note is the whole of rent's debits.
    figures = LedgerFigures::figures(built->model.sections()[0], in);
    EXPECT_EQ(labels(figures), (std::vector<QString>{"Opening · Mar 1, 2025", "Debits · matching", "Credits · matching",
                                                     "Closing · Mar 31, 2025"}));
    EXPECT_EQ(figures[0].note, QString("all lines"));
    EXPECT_EQ(figures[1].note, QString("of $100.00"));
}

TEST(LedgerFiguresTest, SummaryCountsAccountsLinesAndTheVerdict) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    b.post("2025-03-02", {{bank, "0", "100"}, {rent, "100", "0"}});

    auto built = build(b.books, std::nullopt, "2025-03-01", "2025-03-31");
    LedgerFigures::Summary summary = LedgerFigures::summary(built->model, false, CurrencyCode::usd());
    ASSERT_EQ(summary.figures.size(), 3U);
    // The third figure is the verdict; it appears because the one entry puts 100 on each side.
    EXPECT_EQ(summary.figures[2].text, std::optional<std::string>("\u2713 Debits = credits"));
    EXPECT_EQ(summary.trailing, "2 accounts · 2 lines");

    // No entry falls in April, so the accounts drop out of the count as well, and the totals are
    // zero rather than absent.
    built = build(b.books, std::nullopt, "2025-04-01", "2025-04-30");
    summary = LedgerFigures::summary(built->model, false, CurrencyCode::usd());
    EXPECT_EQ(summary.trailing, "0 accounts · 0 lines");
    EXPECT_EQ(summary.figures[0].amount, Decimal());

    // Searching "rent" keeps the bank's line (its other side is rent) only: debits and
    // credits differ, so no verdict; the trailing text counts the hidden account.
    built = build(b.books, std::nullopt, "2025-01-01", "2025-12-31", "Rent");
    summary = LedgerFigures::summary(built->model, true, CurrencyCode::usd());
    // Debits and credits remain; the missing third figure is the verdict.
    EXPECT_EQ(summary.figures.size(), 2U);
    EXPECT_EQ(summary.figures[0].label, SummaryLabel::asGiven("Debits · matching"));
    EXPECT_EQ(summary.trailing, "1 of 2 accounts match · 1 hidden");
}

// The bar's full labels are the ledger's own texts, already in the interface language, and
// shown as given; the short ones are English keys the bar translates. A translated text handed
// back for translating would be looked up as a key (and, where a language's word happens to be
// another key, shown wrongly).
TEST(LedgerFiguresTest, SummaryLabelsAreTranslatedOnce) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    b.post("2025-03-02", {{bank, "0", "100"}, {rent, "100", "0"}});
    struct Case {
        AppLanguage language;
        bool searching;
        std::string debits;
        std::string credits;
    };
    const std::vector<Case> cases = {
        {AppLanguage::en, false, "Debits", "Credits"},
        {AppLanguage::en, true, "Debits · matching", "Credits · matching"},
        {AppLanguage::ar, false, "المدين", "الدائن"},
        {AppLanguage::ar, true, "المدين · المطابق", "الدائن · المطابق"},
        {AppLanguage::de, false, "Soll", "Haben"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)) + (c.searching ? " searching" : ""));
        const test::ScopedLanguage inLanguage(c.language);
        auto built = build(b.books, std::nullopt, "2025-01-01", "2025-12-31", c.searching ? "Rent" : "");
        const LedgerFigures::Summary summary = LedgerFigures::summary(built->model, c.searching, CurrencyCode::usd());
        ASSERT_GE(summary.figures.size(), 2U);
        // Records each key the bar asks to have translated, which lets the test tell a label shown
        // as given from one that was looked up.
        std::vector<std::string> asked;
        const SummaryBarModel::Translate translate = [&](std::string_view key) {
            asked.emplace_back(key);
            // The brackets mark a text that went through translation, so it cannot be mistaken for
            // the key itself.
            return "[" + std::string(key) + "]";
        };
        const auto label = [&](std::size_t i, bool shortLabels) {
            const auto view = SummaryBarModel::figureView(summary.figures[i], CurrencyCode::usd(), false, shortLabels, translate);
            return view.label.value_or("");
        };
        EXPECT_EQ(label(0, false), c.debits);
        EXPECT_EQ(label(1, false), c.credits);
        // Must come before the short labels are asked for, since those add to the same record.
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(label(0, true), "[Dr]");
        EXPECT_EQ(label(1, true), "[Cr]");
        // Exactly two keys in this order: the short labels were each looked up once and the full
        // ones not at all.
        EXPECT_EQ(asked, std::vector<std::string>({"Dr", "Cr"}));
    }
}

TEST(LedgerFiguresTest, NoticesComeInTheirOrder) {
    WorkspaceBooks b;
    b.books.tax.fiscalYearStartMonth = 4;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account sales = b.account("4000", "Sales", AccountType::income);
    b.post("2024-02-10", {{bank, "30", "0"}, {sales, "0", "30"}});
    b.post("2025-02-10", {{bank, "10", "0"}, {sales, "0", "10"}});
    const JournalEntry voided = b.post("2025-03-05", {{bank, "5", "0"}, {sales, "0", "5"}}, EntryStatus::void_);
    // Points at the entry held in the books, index 2 because it was the third one posted.
    const std::vector<const JournalEntry*> voids{&b.books.entries[2]};

    // A period holding only a voided entry: that notice first.
    auto built = build(b.books, bank, "2025-03-01", "2025-03-31");
    LedgerFigures::NoticeInputs in;
    in.account = &bank;
    // Points into the current model, so it has to be set again each time `built` is replaced, as
    // the blocks below do.
    in.section = &built->model.sections()[0];
    in.start = day("2025-03-01");
    in.end = day("2025-03-31");
    // The title goes into the notice as given: the French and Arabic cases below still expect the
    // English "March 2025" inside their sentence.
    in.periodTitle = "March 2025";
    std::optional<LedgerFigures::Notice> notice = LedgerFigures::notice(b.books, built->model, voids, in);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->symbol, "nosign");
    EXPECT_TRUE(notice->text.startsWith("March 2025 only holds 1 voided entry."));
    // Two voided entries: the dual in Arabic, the plural elsewhere.
    b.post("2025-03-06", {{bank, "6", "0"}, {sales, "0", "6"}}, EntryStatus::void_);
    const std::vector<const JournalEntry*> twoVoids{&b.books.entries[2], &b.books.entries[3]};
    const struct {
        AppLanguage language;
        const char* format;
        const char* start;
    } voidCases[] = {
        {AppLanguage::en, "en", "March 2025 only holds 2 voided entries."},
        {AppLanguage::fr, "fr", "March 2025 ne contient que 2 écritures annulées."},
        {AppLanguage::ar, "ar", "لا تحتوي \u2068March 2025\u2069 إلا على قيدين ملغيين."},
    };
    for (const auto& c : voidCases) {
        SCOPED_TRACE(c.format);
        // The language holds just while the notice is made; the lambda's end puts it out of scope
        // before the checks run.
        const std::optional<LedgerFigures::Notice> two = [&] {
            const test::ScopedLanguage inLanguage(c.language, c.format);
            return LedgerFigures::notice(b.books, built->model, twoVoids, in);
        }();
        ASSERT_TRUE(two);
        EXPECT_TRUE(two->text.startsWith(QString::fromUtf8(c.start))) << two->text.toStdString();
    }

    // While searching: the voided entries the search finds on any date, counted, where no line
    // matches; the search ignores case and the blanks around it, and names itself as typed.
    {
        const struct {
            const char* typed;
            AppLanguage language;
            const char* format;
            const char* text; // none: no notice
        } searches[] = {
            {"entry 3", AppLanguage::en, "en", "1 voided entry matches “entry 3”."},
            {"Entry 3", AppLanguage::en, "en", "1 voided entry matches “Entry 3”."},
            {"  Entry 3\t", AppLanguage::en, "en", "1 voided entry matches “Entry 3”."},
            {"zzz", AppLanguage::en, "en", nullptr},
            {"Entry", AppLanguage::en, "en", nullptr}, // posted lines match as well
            {"Entry 3", AppLanguage::de, "de", "1 stornierte Buchung passt zu „Entry 3“."},
        };
        for (const auto& c : searches) {
            SCOPED_TRACE(c.typed);
            const test::ScopedLanguage inLanguage(c.language, c.format);
            // Covers all accounts from the first entry's date on, so the posted entries 1 and 2
            // are in reach of a search for "Entry" and can rule the notice out.
            auto searched = build(b.books, std::nullopt, "2024-02-10", "2025-03-31", c.typed);
            LedgerFigures::NoticeInputs search;
            search.start = day("2024-02-10");
            search.end = day("2025-03-31");
            search.periodTitle = "Feb 10, 2024 – Mar 31, 2025";
            // Handed over exactly as typed, blanks and tab included; the expected text shows that
            // the notice trims them but keeps the case.
            search.query = c.typed;
            search.names = &searched->names;
            const std::optional<LedgerFigures::Notice> found =
                LedgerFigures::notice(b.books, searched->model, voids, search);
            if (!c.text) {
                // The streamed text is evaluated just when the check fails, which is when `found`
                // holds a notice, so reading it is valid there.
                EXPECT_FALSE(found) << found->text.toStdString();
                continue;
            }
            ASSERT_TRUE(found);
            EXPECT_EQ(found->symbol, "nosign");
            EXPECT_TRUE(found->text.startsWith(QString::fromUtf8(c.text))) << found->text.toStdString();
        }
    }

    // An income account: the restart notice, with the start of the fiscal year of the end
    // (fiscal start April, period ending in February: 1 April of the year before).
    built = build(b.books, sales, "2025-02-01", "2025-02-28");
    in.account = &sales;
    in.section = &built->model.sections()[0];
    in.start = day("2025-02-01");
    in.end = day("2025-02-28");
    in.yearStart = LedgerFigures::fiscalYearStart(in.end, 4);
    EXPECT_EQ(in.yearStart, day("2024-04-01"));
    // The February 2024 entry credited sales with 30 before the fiscal year began on 1 April 2024:
    // 0 − 30 = −30 as a net debit. The notice shows it as a plain $30.00, since a credit balance
    // is the normal one for income.
    in.earlierNetDebit = dec("-30");
    notice = LedgerFigures::notice(b.books, built->model, voids, in);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->symbol, "arrow.counterclockwise");
    EXPECT_TRUE(notice->text.contains("(Apr 1, 2024). Earlier years’ $30.00 is part of equity"));

    // Books closed through the end with a line shown: the lock notice; not when closed only
    // through the opening date.
    b.books.closedThrough = day("2025-02-28");
    built = build(b.books, bank, "2025-02-01", "2025-02-28");
    // `yearStart` and `earlierNetDebit` are still set from the sales account. The bank's balance
    // does not restart, so the lock notice is expected in spite of them.
    in.account = &bank;
    in.section = &built->model.sections()[0];
    notice = LedgerFigures::notice(b.books, built->model, voids, in);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->symbol, "lock");
    b.books.profile.openingDate = day("2025-02-28");
    // The model and the inputs are unchanged; moving the opening date up to the closing date is
    // enough to end the notice.
    EXPECT_FALSE(LedgerFigures::notice(b.books, built->model, voids, in));
}

TEST(LedgerFiguresTest, EmptyStateByCase) {
    // The first argument, a search being on, decides before the dates are looked at: March is long
    // past on 30 June, yet the answer is "no results" and not "no entries".
    EXPECT_EQ(LedgerFigures::empty(true, day("2025-06-30"), day("2025-03-01"), day("2025-03-31"), "March 2025").kind,
              LedgerFigures::Empty::Kind::noResults);
    const LedgerFigures::Empty future =
        LedgerFigures::empty(false, day("2025-06-30"), day("2025-07-01"), day("2025-07-31"), "July 2025");
    EXPECT_EQ(future.symbol, "calendar.badge.clock");
    EXPECT_EQ(future.title, "July 2025 hasn’t started");
    const LedgerFigures::Empty nothing =
        LedgerFigures::empty(false, day("2025-06-30"), day("2025-03-01"), day("2025-03-31"), "March 2025");
    EXPECT_EQ(nothing.title, "No entries");
    EXPECT_EQ(nothing.message, "Nothing was posted between Mar 1, 2025 and Mar 31, 2025.");
    EXPECT_EQ(LedgerFigures::headerNote(makeAccount("1000", "Bank", AccountType::asset, true)), "Asset · Bank account");
}

// A row says the words it paints in the order they are read, its figures as its tier draws
// them: the wide tier's debit or credit after the column's title (the dash of a zero says
// nothing), the narrower tiers' amount with its "Dr" or "Cr"; the balance after its title. The
// opening and closing rows say their balances; the header row its tier's column titles.
TEST(LedgerRowsTest, RowsSayTheirFiguresAsTheirTierDrawsThem) {
    WorkspaceBooks b;
    const Account bank = b.account("1000", "Bank", AccountType::asset, true);
    const Account rent = b.account("6100", "Rent", AccountType::expense);
    b.post("2025-03-02", {{bank, "1200", "0"}, {rent, "0", "1200"}});
    b.post("2025-03-05", {{bank, "0", "450.5"}, {rent, "450.5", "0"}});
    const auto built = build(b.books, bank, "2025-03-01", "2025-03-31");
    // The pointers refer to items inside `built`, which is not replaced in this test. The line
    // texts are made once, as the tier affects the spoken text and not the `LineView`.
    std::vector<std::pair<const LedgerItem*, LedgerRows::LineView>> lines;
    const LedgerItem* opening = nullptr;
    for (const LedgerItem& item : built->model.items()) {
        if (item.kind == LedgerItem::Kind::opening) opening = &item;
        if (item.kind == LedgerItem::Kind::line)
            lines.emplace_back(&item, LedgerRows::lineView(item, bank, built->names, CurrencyCode::usd(), false));
    }
    ASSERT_EQ(lines.size(), 2U);
    ASSERT_TRUE(opening);
    // The balances follow from the two entries: 0 + 1,200 = 1,200.00, then 1,200 − 450.50 =
    // 749.50. Compact and stacked rows speak alike and differ in their column titles.
    const struct {
        LedgerTier tier;
        const char* deposit;
        const char* payment;
        const char* columns;
    } cases[] = {
        {LedgerTier::wide, "Debit $1,200.00, Balance $1,200.00", "Credit $450.50, Balance $749.50",
         "Date, Description, Debit, Credit, Balance"},
        {LedgerTier::compact, "$1,200.00 Dr, Balance $1,200.00", "$450.50 Cr, Balance $749.50",
         "Date, Description, Amount, Balance"},
        {LedgerTier::stacked, "$1,200.00 Dr, Balance $1,200.00", "$450.50 Cr, Balance $749.50",
         "Date, Description, Amount · Balance"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tier));
        LedgerColumns columns;
        columns.tier = c.tier;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& [item, view] = lines[i];
            const QString spoken = LedgerRowPainter::spokenText(*item, &view, QString(), columns);
            // Date, number and memo first, as the eye meets them down the row's leading edge.
            EXPECT_TRUE(spoken.startsWith(view.date + QStringLiteral(", ") + view.number)) << spoken.toStdString();
            // The painted subtitle parts its pieces with the separator; spoken, the same pieces in
            // the same order are parted by commas.
            EXPECT_TRUE(spoken.contains(LedgerRows::joined(view.subtitle).split(LedgerRows::separator).join(", ")))
                << spoken.toStdString();
            // Checking the end of the text also pins that the balance is said last. The first line
            // is the deposit, the second the payment.
            EXPECT_TRUE(spoken.endsWith(QString::fromUtf8(i == 0 ? c.deposit : c.payment))) << spoken.toStdString();
        }
        // Takes what follows the last comma and space. Amounts such as 1,200.00 have no space
        // after their comma, so they would not be cut. Nothing was posted before March, hence
        // zero.
        EXPECT_EQ(LedgerRowPainter::spokenText(*opening, nullptr, QString(), columns).section(", ", -1), "$0.00");
        EXPECT_EQ(SpokenText::joined(LedgerRowPainter::headerTitles(columns)), QString::fromUtf8(c.columns));
    }
}

} // namespace
} // namespace kelvo::ledger_rows_test
