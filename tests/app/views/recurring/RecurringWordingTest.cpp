/*
 * Checks the exact wording shown for recurring items: schedule titles and rules, what an item
 * makes, kind filters, ages, lists, the preview of coming runs and the notice after a run. Many
 * tests build an item with scheduled(), call a wording function and compare the whole text, so a
 * changed comma, capital or separator fails here. The wording also depends on the language in
 * force, which the scoped language objects set for as long as they live; strings that depend on it
 * must be built inside that scope. The notice tests go from a RecurringRun to a RecurringRunNotice
 * and then check it against a Workspace, matching records by their ids.
 */
#include <gtest/gtest.h>

#include "app/l10n/L10n.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/recurring/model/RecurringRunNotice.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "app/views/recurring/model/SchedulePreview.h"
#include "core/books/Workspace.h"
#include "core/money/Format.h"
#include "support/JournalRecords.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"

namespace kelvo::recurring_wording_test {
namespace {

using namespace test;
using namespace RecurringWording;

// Only the frequency, interval and weekend shift are set; the other fields keep their defaults.
// Tests that need a start, an end or a count of runs set those on the returned item. An interval
// of nullopt stands for a schedule that names no interval, which is not the same input as 0.
RecurringItem scheduled(Frequency frequency, std::optional<std::int64_t> interval, ShiftRule shift = ShiftRule::none) {
    RecurringItem item;
    item.frequency = frequency;
    item.interval = interval;
    item.shift = shift;
    return item;
}

// One item is worded three ways. The title gives the cadence alone, the rule adds the day, and the
// sentence reads as prose and is the only one of the three that mentions the weekend shift.
TEST(RecurringWordingTest, SchedulesReadAsTitlesRulesAndSentences) {
    struct Case {
        const char* name;
        RecurringItem item;
        const char* title;
        const char* rule;
        const char* sentence;
    };
    // Weekdays count from Sunday as 1, so 2 reads as Monday and 6 as Friday. An interval of 0 must
    // read like no interval. Cadences are reduced to months before they are named: monthly every 3
    // gets the title "Quarterly", and quarterly every 2 is 2 × 3 = "Every 6 months". The 29th of
    // February reads as Feb 28, the day that exists in every year. The 22nd and 3rd rows cover the
    // ordinal endings other than "th".
    const std::vector<Case> cases = {
        {"weekly", scheduled(frequency::Weekly{2}, std::nullopt), "Weekly", "Weekly, Monday", "Weekly on Monday"},
        {"weekly every 0", scheduled(frequency::Weekly{2}, 0), "Weekly", "Weekly, Monday", "Weekly on Monday"},
        {"every 2 weeks", scheduled(frequency::Weekly{6}, 2), "Every 2 weeks", "Every 2 weeks, Friday",
         "Every 2 weeks on Friday"},
        {"every 3 weeks", scheduled(frequency::Weekly{6}, 3), "Every 3 weeks", "Every 3 weeks, Friday",
         "Every 3 weeks on Friday"},
        {"monthly every 3", scheduled(frequency::Monthly{15}, 3), "Quarterly", "Every 3 months on the 15th",
         "Every 3 months on the 15th"},
        {"quarterly every 2", scheduled(frequency::Quarterly{1, 3}, 2), "Every 6 months", "Every 6 months on the 3rd",
         "Every 6 months on the 3rd"},
        {"quarterly", scheduled(frequency::Quarterly{1, 22}, std::nullopt), "Quarterly", "Every 3 months on the 22nd",
         "Every 3 months on the 22nd"},
        {"yearly 29 February", scheduled(frequency::Yearly{2, 29}, std::nullopt), "Yearly", "Yearly on Feb 28",
         "Yearly on Feb 28"},
        {"every 5 days", scheduled(frequency::Daily{}, 5), "Every 5 days", "Every 5 days", "Every 5 days"},
        {"weekly friday before", scheduled(frequency::Weekly{2}, std::nullopt, ShiftRule::previousBusinessDay), "Weekly",
         "Weekly, Monday", "Weekly on Monday · weekend: Friday before"},
        {"monthly monday after", scheduled(frequency::Monthly{11}, std::nullopt, ShiftRule::nextBusinessDay), "Monthly",
         "Monthly on the 11th", "Monthly on the 11th · weekend: Monday after"},
    };
    for (const Case& c : cases) {
        // The trace puts the row's name into a failure message, which otherwise would show only
        // the two strings.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scheduleTitle(c.item), QString::fromUtf8(c.title));
        EXPECT_EQ(ruleLine(c.item), QString::fromUtf8(c.rule));
        EXPECT_EQ(ruleSentence(c.item), QString::fromUtf8(c.sentence));
    }
}

// A cadence's count takes its language's form: in Arabic the singular for one, the dual alone
// for two ("كل أسبوعين", never "كل ٢ أسبوعين"), the plural from three to ten and the accusative
// singular from eleven, in the number style's digits.
TEST(RecurringWordingTest, CadenceTitlesTakeTheFormOfTheirCount) {
    struct Case {
        AppLanguage language;
        const char* code;
        Frequency frequency;
        std::int64_t every;
        const char* title;
    };
    // The counts sit on the edges of the Arabic forms: 1, 2, 3, 10 and 11. A count of 1 gives the
    // plain adverb with no number at all, and 2 gives the dual without a digit for each of the
    // four units. The English and French rows keep the digit at 2, so the dual rule must not leak
    // into other languages.
    const std::vector<Case> cases = {
        {AppLanguage::ar, "ar", frequency::Weekly{6}, 1, "أسبوعيًا"},
        {AppLanguage::ar, "ar", frequency::Weekly{6}, 2, "كل أسبوعين"},
        {AppLanguage::ar, "ar", frequency::Weekly{6}, 3, "كل 3 أسابيع"},
        {AppLanguage::ar, "ar", frequency::Weekly{6}, 10, "كل 10 أسابيع"},
        {AppLanguage::ar, "ar", frequency::Weekly{6}, 11, "كل 11 أسبوعًا"},
        {AppLanguage::ar, "ar", frequency::Daily{}, 2, "كل يومين"},
        {AppLanguage::ar, "ar", frequency::Monthly{15}, 2, "كل شهرين"},
        {AppLanguage::ar, "ar", frequency::Yearly{3, 1}, 2, "كل سنتين"},
        {AppLanguage::en, "en", frequency::Weekly{6}, 2, "Every 2 weeks"},
        {AppLanguage::en, "en", frequency::Weekly{6}, 11, "Every 11 weeks"},
        {AppLanguage::fr, "fr", frequency::Weekly{6}, 2, "Toutes les 2 semaines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.every));
        // Made anew for each row, so the language holds for this one case and the next row starts
        // with its own.
        const test::ScopedLanguage inLanguage(c.language, c.code);
        // The title carries invisible direction characters. The isolate around it is unwrapped and
        // the right-to-left marks (U+200F) inside are removed, so that the comparison is about the
        // words and digits alone.
        EXPECT_EQ(BidiText::unwrapped(scheduleTitle(scheduled(c.frequency, c.every))).remove(QChar(0x200F)),
                  QString::fromUtf8(c.title));
    }
}

// The sentence has two parts that must not reorder each other in right-to-left text, so each is
// expected in its own isolate with the separator between them. Only the formats are Arabic here;
// the words stay English.
TEST(RecurringWordingTest, RightToLeftTheWeekendRuleStandsInItsOwnIsolateAfterAWideDot) {
    struct Case {
        ShiftRule shift;
        const char* rule;
    };
    const std::vector<Case> cases = {{ShiftRule::previousBusinessDay, "weekend: Friday before"},
                                     {ShiftRule::nextBusinessDay, "weekend: Monday after"}};
    QString plain;
    std::vector<QString> shifted;
    QString separator;
    {
        // The plain sentence, the shifted ones and the separator are all read while this object
        // lives. Reading the separator after the block would fetch the one for the surrounding
        // language, and the comparison below would no longer match.
        const test::ScopedFormatLanguage formatsInArabic("ar");
        // The same schedule without a shift gives the first half of the expected text, so the test
        // does not repeat the wording of the monthly rule.
        plain = ruleSentence(scheduled(frequency::Monthly{11}, std::nullopt));
        for (const Case& c : cases)
            shifted.push_back(ruleSentence(scheduled(frequency::Monthly{11}, std::nullopt, c.shift)));
        separator = BidiText::separator();
    }
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shifted[i], BidiText::isolated(plain) + separator + BidiText::isolated(QString::fromUtf8(cases[i].rule)));
}

// The steps build on one item, so their order matters. The reminder is set while the transfer flag
// is true and wins over it; the invoice template is then added with the reminder still in place
// and wins over both. A template without a document kind counts as an invoice.
TEST(RecurringWordingTest, WhatAnItemMakesGoesByTemplateThenReminderThenTransfer) {
    RecurringItem item;
    EXPECT_EQ(makes(item, false), RecurringMakes::entry);
    // The second argument alone turns a plain item into a transfer; nothing in the item itself has
    // changed since the line before.
    EXPECT_EQ(makes(item, true), RecurringMakes::transfer);
    item.dueAction = DueAction::remind;
    EXPECT_EQ(makes(item, true), RecurringMakes::reminder);
    item.invoice = RepeatingInvoice::make(DocumentKind::bill, std::nullopt, {}, 30, {}, {}, {});
    EXPECT_EQ(makes(item, true), RecurringMakes::bill);
    EXPECT_EQ(makesTitle(RecurringMakes::bill), QStringLiteral("Repeating bill"));
    item.invoice = RepeatingInvoice::make(std::nullopt, std::nullopt, {}, 30, {}, {}, {});
    EXPECT_EQ(makes(item, false), RecurringMakes::invoice);
}

// Names are matched with their case, and an empty name gives no filter instead of a default one.
// Transfers count as neither incoming nor outgoing, so code that treats "not incoming" as
// "outgoing" would misplace them.
TEST(RecurringWordingTest, KindFiltersReadOnlyTheirExactNames) {
    EXPECT_EQ(kindFilter("bills"), RecurringKindFilter::bills);
    EXPECT_EQ(kindFilter("entriesOut"), RecurringKindFilter::entriesOut);
    EXPECT_FALSE(kindFilter("Bills"));
    EXPECT_FALSE(kindFilter("entriesout"));
    EXPECT_FALSE(kindFilter(""));
    EXPECT_TRUE(showsIncoming(RecurringKindFilter::invoices));
    EXPECT_FALSE(showsOutgoing(RecurringKindFilter::invoices));
    EXPECT_FALSE(showsIncoming(RecurringKindFilter::transfers));
    EXPECT_FALSE(showsOutgoing(RecurringKindFilter::transfers));
}

TEST(RecurringWordingTest, AgesCountCalendarDaysFromToday) {
    // The last day of a year makes tomorrow fall in the next one, so a difference taken from day
    // or month numbers would fail where a count of calendar days gives 1.
    const LocalDate today = day("2026-12-31");
    EXPECT_EQ(age(today, today), QStringLiteral("today"));
    EXPECT_EQ(age(day("2027-01-01"), today), QStringLiteral("in 1 d"));
    EXPECT_EQ(age(day("2026-12-30"), today), QStringLiteral("1 d ago"));
}

// One item stands alone, two are joined by the word for "and" without a comma, and from three on a
// comma parts all but the last pair. No comma stands before the final "and".
TEST(RecurringWordingTest, ListsJoinWithCommasAndAFinalAnd) {
    EXPECT_EQ(joinedList({QStringLiteral("a")}), QStringLiteral("a"));
    EXPECT_EQ(joinedList({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a and b"));
    EXPECT_EQ(joinedList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), QStringLiteral("a, b and c"));
    // Japanese and Chinese part the items by their own enumeration comma, not a Latin one.
    const struct {
        AppLanguage language;
        const char* joined;
    } cases[] = {{AppLanguage::ja, "a、b と c"}, {AppLanguage::zh, "a、b 和 c"}, {AppLanguage::de, "a, b und c"}};
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language);
        EXPECT_EQ(joinedList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), QString::fromUtf8(c.joined));
    }
}

TEST(RecurringWordingTest, RightToLeftDatesAndListsTakeTheArabicCommaAndTheNumberStylesDigits) {
    const LocalDate saturday = day("2026-03-14");
    // These two lines run before the Arabic formats are set, since that object then lives to the
    // end of the test. They fix the Latin comma as the normal case.
    EXPECT_EQ(weekdayDate(saturday), QStringLiteral("Sat, Mar 14, 2026"));
    EXPECT_EQ(movedFrom(saturday), QStringLiteral("moved from Sat 14"));
    const test::ScopedFormatLanguage formatsInArabic("ar");
    const QString list = joinedList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const std::vector<QString> dated = {weekdayDate(saturday), shortWeekdayDate(saturday), movedFrom(saturday)};
    // The comma is the Arabic one while "and" stays English, which shows that the punctuation
    // follows the format language and the words follow the interface language.
    EXPECT_EQ(list, QString::fromUtf8("a، b and c"));
    for (const QString& text : dated) {
        EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
        // The range is the Arabic-Indic digits, U+0660 to U+0669. An Arabic format language alone
        // must not bring them in: the digits come from the number style.
        for (const QChar c : text) EXPECT_FALSE(c >= QChar(0x0660) && c <= QChar(0x0669)) << text.toStdString();
    }
}

// The unit beside the typed count takes the form the count asks for: in Arabic the singular
// beside a typed two (the dual already says two: "كل ٢ أسبوعين" would say it twice), the plural
// from three to ten, the accusative singular from eleven; text that is no count takes the form
// for one.
TEST(RecurringWordingTest, TheUnitPickerFollowsTheTypedCountInEachLanguage) {
    // The unit is an index: 0 for days, 1 for weeks, 2 for months and 3 for years. The count is
    // passed as the text typed so far, so an empty field and "x" are ordinary input and give the
    // singular. For weeks in Arabic, 2 gives the singular, 10 the plural and 11 the accusative
    // singular.
    const struct {
        AppLanguage language;
        const char* code;
        int unit;
        const char* every;
        const char* label;
    } cases[] = {
        {AppLanguage::en, "en", 1, "2", "weeks"},   {AppLanguage::en, "en", 1, "1", "week"},
        {AppLanguage::en, "en", 2, "", "month"},    {AppLanguage::en, "en", 3, "x", "year"},
        {AppLanguage::ar, "ar", 1, "2", "أسبوع"},   {AppLanguage::ar, "ar", 1, "3", "أسابيع"},
        {AppLanguage::ar, "ar", 1, "10", "أسابيع"}, {AppLanguage::ar, "ar", 1, "11", "أسبوعًا"},
        {AppLanguage::ar, "ar", 0, "11", "يومًا"},   {AppLanguage::ar, "ar", 0, "2", "يوم"},
        {AppLanguage::ar, "ar", 2, "1", "شهر"},     {AppLanguage::ar, "ar", 2, "2", "شهر"},
        {AppLanguage::ar, "ar", 3, "2", "سنة"},     {AppLanguage::de, "de", 1, "2", "Wochen"},
        {AppLanguage::de, "de", 0, "1", "Tag"},
    };
    for (const auto& c : cases) {
        const test::ScopedLanguage inLanguage(c.language, c.code);
        // Not const, because remove() on the next line edits the string in place.
        QString label = BidiText::unwrapped(SchedulePreview::unitLabel(c.unit, QString::fromUtf8(c.every)));
        EXPECT_EQ(label.remove(QChar(0x200F)), QString::fromUtf8(c.label)) << c.code << " " << c.every;
    }
}

// The editor's next runs are looked for from today, not from the item's start, and the line
// under them names the item's real last run and how many are left, however far off it is.
TEST(SchedulePreviewTest, NextRunsCountFromTodayAndTheTailNamesTheRealLastRun) {
    const LocalDate today(2026, 12, 15);
    // Each item falls on the 1st and has been generated through November 30, 2026. The run of
    // December 1 is therefore still to be made and comes first in the preview, although today is
    // already the 15th.
    const auto monthly = [](const char* start, std::optional<std::int64_t> times, std::optional<LocalDate> end) {
        RecurringItem item = scheduled(frequency::Monthly{1}, std::nullopt);
        item.start = LocalDate::fromISO(start);
        item.times = times;
        item.end = end;
        item.generatedThrough = LocalDate(2026, 11, 30);
        return item;
    };
    // The counts can be worked out by hand. Run 200 from January 2020 comes 199 months later, in
    // August 2036; the 83 runs up to November 2026 are done, which leaves 117. From December 2026
    // to March 2040 there are 159 months, so 160 runs. In the last row the end date cuts the 500
    // runs short: December, January and February fill the three rows, and with nothing left to
    // tell there is no tail.
    const struct {
        const char* name;
        RecurringItem item;
        std::size_t rows;
        std::optional<const char*> tail;
    } cases[] = {
        {"started ten years ago, no end", monthly("2016-01-01", std::nullopt, std::nullopt), 3,
         "Then monthly on the 1st, no end"},
        {"200 runs from 2020", monthly("2020-01-01", 200, std::nullopt), 3, "… last Fri, Aug 1, 2036 · 117 runs"},
        {"ends in 2040", monthly("2016-01-01", std::nullopt, LocalDate(2040, 3, 31)), 3,
         "… last Thu, Mar 1, 2040 · 160 runs"},
        {"ends before the count", monthly("2016-01-01", 500, LocalDate(2027, 2, 28)), 3, std::nullopt},
    };
    for (const auto& c : cases) {
        const SchedulePreview box = SchedulePreview::of(c.item, today);
        EXPECT_EQ(box.rows.size(), c.rows) << c.name;
        // EXPECT_EQ above does not stop the test, so the guard keeps a failed row count from
        // turning into a read of an empty list. The tail below is guarded for the same reason.
        if (!box.rows.empty()) EXPECT_EQ(box.rows[0].date, QStringLiteral("Tue, Dec 1, 2026")) << c.name;
        EXPECT_EQ(box.tail.has_value(), c.tail.has_value()) << c.name;
        if (box.tail && c.tail) EXPECT_EQ(BidiText::unwrapped(*box.tail), QString::fromUtf8(*c.tail)) << c.name;
    }
}

// Set in the tail's sentence, the rule opens in lower case and keeps the capitals of the names
// it holds: a day, a month, and in German its nouns.
TEST(SchedulePreviewTest, TheTailKeepsTheNamesOfTheRuleItQuotes) {
    const struct {
        AppLanguage language;
        const char* code;
        RecurringItem item;
        // Null for the German rows, where only the quoted rule is checked and not the whole
        // sentence.
        const char* english;
    } cases[] = {
        {AppLanguage::en, "en", scheduled(frequency::Weekly{6}, 2), "Then every 2 weeks, Friday, no end"},
        {AppLanguage::en, "en", scheduled(frequency::Yearly{2, 18}, std::nullopt), "Then yearly on Feb 18, no end"},
        {AppLanguage::de, "de", scheduled(frequency::Weekly{6}, 2), nullptr},
        {AppLanguage::de, "de", scheduled(frequency::Monthly{1}, std::nullopt), nullptr},
    };
    // Taken by copy, because the table is const and the dates are filled in on the item here.
    for (auto c : cases) {
        const test::ScopedLanguage inLanguage(c.language, c.code);
        c.item.start = LocalDate(2026, 1, 2);
        c.item.generatedThrough = LocalDate(2026, 11, 30);
        const SchedulePreview box = SchedulePreview::of(c.item, LocalDate(2026, 12, 15));
        ASSERT_TRUE(box.tail) << c.code;
        const QString tail = BidiText::unwrapped(*box.tail);
        const QString rule = ruleLine(c.item);
        // Lowers the first letter alone: "Every 2 weeks, Friday" becomes "every 2 weeks, Friday".
        // Lowering the whole rule would also lose the capital of Friday, or of a German noun.
        EXPECT_TRUE(tail.contains(rule.left(1).toLower() + rule.mid(1))) << tail.toStdString();
        if (c.english) EXPECT_EQ(tail, QString::fromUtf8(c.english));
    }
}

// The random id matters as much as the status: a notice finds its records in the books by id, so
// two entries of the same status must stay distinct.
JournalEntry entryWith(EntryStatus status) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.status = status;
    return entry;
}

// The total counts entries and documents together: 2 drafts, 1 posted entry and 1 invoice make 4.
// An issued invoice is named by its number, while a draft one, which has none here, is only
// counted. An empty run gives a reason in place of a count.
TEST(RecurringRunNoticeTest, SaysWhatWasMadeInOneSentence) {
    RecurringRun run;
    run.entries = {entryWith(EntryStatus::draft), entryWith(EntryStatus::draft), entryWith(EntryStatus::posted)};
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.number = "INV-0042";
    invoice.status = DocumentStatus::issued;
    run.invoices = {invoice};
    const RecurringRunNotice notice = RecurringRunNotice::of(run);
    EXPECT_EQ(notice.text(),
              QStringLiteral("Made 4: 2 draft entries to confirm, 1 entry recorded and invoice INV-0042, issued."));
    BusinessDocument draft;
    draft.id = Uuid::random();
    draft.status = DocumentStatus::draft;
    RecurringRun drafts;
    drafts.invoices = {draft};
    EXPECT_EQ(RecurringRunNotice::of(drafts).text(), QStringLiteral("Made 1: 1 draft invoice."));
    EXPECT_EQ(RecurringRunNotice::of(RecurringRun{}).text(),
              QStringLiteral("Nothing was made: every date is in a closed period."));
}

// The banner speaks of what the run made that is still in the books: after an undo of some of
// it the rest is told, after an undo of all of it nothing is, and a redo brings it back.
TEST(RecurringRunNoticeTest, TellsOnlyOfWhatIsStillInTheBooks) {
    RecurringRun run;
    const JournalEntry first = entryWith(EntryStatus::draft);
    const JournalEntry second = entryWith(EntryStatus::draft);
    const JournalEntry posted = entryWith(EntryStatus::posted);
    run.entries = {first, second, posted};
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.number = "INV-0042";
    invoice.status = DocumentStatus::issued;
    run.invoices = {invoice};
    // Taken from the full run once. keptIn() below answers from this notice each time and leaves
    // it unchanged, which is why the same object can lose records and later show them again.
    const RecurringRunNotice notice = RecurringRunNotice::of(run);

    Workspace books;
    // The second draft is left out, as if it had been undone, so the total falls from 4 to 3 and
    // the wording changes to the singular "1 draft entry".
    books.entries.append(first);
    books.entries.append(posted);
    books.documents.append(invoice);
    const std::optional<RecurringRunNotice> some = notice.keptIn(books);
    ASSERT_TRUE(some);
    EXPECT_EQ(some->text(), QStringLiteral("Made 3: 1 draft entry to confirm, 1 entry recorded and invoice INV-0042, issued."));

    // An empty result means that the whole run is gone and there is nothing to tell. It differs
    // from the notice of an empty run, which is kept even against empty books, as the last check
    // shows.
    const std::optional<RecurringRunNotice> none = notice.keptIn(Workspace{});
    EXPECT_FALSE(none) << "every record the run made was undone";
    // The entry comes back at the end of the books and not in its old place. The notice must still
    // equal the first one, so the order of the books may not show in it.
    books.entries.append(second);
    EXPECT_EQ(notice.keptIn(books), notice);
    // A run that made nothing still says why.
    EXPECT_EQ(RecurringRunNotice::of(RecurringRun{}).keptIn(Workspace{}), RecurringRunNotice::of(RecurringRun{}));
}

TEST(RecurringRunNoticeTest, NoticesAreEqualByWhatTheyMadeNotByNumbers) {
    RecurringRun run;
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.number = "INV-1";
    run.invoices = {invoice};
    RecurringRunNotice a = RecurringRunNotice::of(run);
    RecurringRunNotice b = a;
    // Number and issued state can change while a notice is on show, so both are altered and
    // equality must hold. Only a different id makes it another notice.
    b.documents[0].number = "INV-2";
    b.documents[0].issued = true;
    EXPECT_EQ(a, b);
    b.documents[0].id = Uuid::random();
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace kelvo::recurring_wording_test
