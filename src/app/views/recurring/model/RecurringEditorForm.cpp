/*
 * Turns a recurring item into the texts and choices of an editor, and turns those back into an
 * item to save. `open` fills the form from an item or from defaults, and readers such as `everyN`
 * and `parsedLines` parse the typed texts on demand, answering none when a text does not read.
 * `built` lays their results over the record the books hold now, while `missingLine` puts into
 * words what keeps that from succeeding. `original` with `isSaved` separates a new item from a
 * stored one, and `madeDates` links the user's count of runs to the item's own, so it has to be
 * set before either is converted. The books are read and left unchanged; the result is handed back
 * to the caller.
 */
#include "app/views/recurring/model/RecurringEditorForm.h"

#include <algorithm>

#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/MoneyText.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/kit/model/PickerOptions.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/UsualBrand.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/recurring/DueRecurring.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

namespace {

using Form = RecurringEditorForm;

// Empty text counts as blank. Spaces and tabs are the characters ignored, the same two `trimmed`
// strips.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Text made up of spaces and tabs gives an empty string: `from` climbs to `to`, the second loop
// has nothing left to do, and the length is zero.
std::string trimmed(const std::string& text) {
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
    return text.substr(from, to - from);
}

// A number as every field reads it: in the number style, so a text its field marks as refused
// ("1,234.56" in German) holds none here either.
std::optional<Decimal> readNumber(std::string_view text) { return NumberInput::parse(text, Format::state().locale); }

// The pointer leads into `books.recurring`, so it holds while that vector is unchanged. Null means
// the item is no longer, or not yet, in the books.
const RecurringItem* stored(const Workspace& books, const Uuid& id) {
    for (const RecurringItem& item : books.recurring)
        if (item.id == id) return &item;
    return nullptr;
}

// Counts runs from the item's own schedule and mark, without looking at the books; `madeBefore`
// counts the records instead, so the two can differ.
std::int64_t madeRuns(const RecurringItem& item) { return madeCount(item, madeThrough(item)); }

// A discount typed as none, a percentage (at most 100) or an amount off, in the number style,
// as the other fields read.
bool readDiscount(const std::string& typed, std::optional<LineDiscount>& discount) {
    // Two layers come back: the outer one says whether the text could be read, the inner one
    // whether there is a discount at all. When reading fails, `discount` is left as it was.
    const ParsedDiscount read = parseDiscount(typed, Format::state().locale);
    if (!read) return false;
    discount = *read;
    return true;
}

} // namespace

namespace RecurringEditorText {

// None when the text holds no whole number. The allowed range is checked by the callers, `everyN`
// and `timesN`.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    return NumberTakes::wholeNumber().heldWhole(text, Format::state().locale);
}

// Shared by `open` and `carryOver`, so a loaded amount and one totalled from lines are written the
// same way.
std::string amountText(const Decimal& value, const CurrencyCode& currency) {
    // Grouped as the amount field shows it, so a refresh of the field keeps its grouping.
    const Locale& locale = Format::state().locale;
    return MoneyText::regrouped(NumberInput::exactAmount(value, currency.minorUnits(), locale), currency, false, 0,
                                locale);
}

} // namespace RecurringEditorText

Form::Line Form::blankLine() { return Line{}; }

// The defaults are set first and the item is laid over them, so what the item lacks, such as an
// end date, still has a usable value if the user switches to it. The item need not be in the
// books: one that was never stored also becomes `original`, and `isSaved` tells the cases apart.
Form Form::open(const std::optional<RecurringItem>& item, const CurrencyCode& reporting, LocalDate today,
                std::vector<LocalDate> madeDates) {
    const LocalDate tomorrow = today.addingDays(1);
    Form form;
    // Has to come before the times are filled in below, because `madeBeforeDay` counts these
    // dates.
    form.madeDates = std::move(madeDates);
    // Day, weekday and month all come from tomorrow, so every unit first proposes the same date:
    // with today 31 January they are day 1, month 2 and the weekday of 1 February.
    form.day = tomorrow.day();
    form.weekday = tomorrow.weekday();
    form.month = tomorrow.month();
    form.start = tomorrow;
    form.next = tomorrow;
    form.initialNext = tomorrow;
    form.endDate = today.addingMonths(12);
    form.currency = reporting;
    form.lines = {blankLine()};
    if (!item) return form;
    form.original = item;
    const RecurringItem& it = *item;
    if (it.invoice) {
        const RepeatingInvoice& t = *it.invoice;
        form.makes = t.isBill() ? Makes::bill : Makes::invoice;
        form.contactID = t.contactID;
        form.brandID = t.brandID;
        form.reference = t.reference.value_or("");
        form.dueDays = t.dueDays;
        // Items saved by earlier versions wrote Simplified Chinese as "zh", a code that names no
        // print language; read it as the code the pickers and the printing use.
        form.language = t.language == std::optional<std::string>("zh") ? std::optional<std::string>("zh-Hans") : t.language;
        // Drops the blank line put in by the defaults, which would otherwise stand above the
        // item's own lines.
        form.lines.clear();
        for (const DocumentLine& line : t.lines) {
            Line typed;
            typed.id = line.id;
            typed.description = line.description;
            // Written in the same number style `readNumber` parses, so an untouched field reads
            // back when the item is built.
            typed.quantity = NumberInput::exact(line.quantity, Format::state().locale, 0);
            typed.unit = line.unit.value_or("");
            typed.price = NumberInput::exact(line.unitPrice, Format::state().locale, 0);
            // The percent sign carries the kind of discount through the text: 10 percent becomes
            // "10%", an amount of 10 off becomes "10", and `readDiscount` tells them apart again.
            if (line.discount)
                typed.discount = NumberInput::exact(line.discount->value, Format::state().locale, 0) +
                                 (line.discount->kind == LineDiscountKind::percent ? "%" : "");
            typed.accountID = line.accountID;
            typed.taxCodeID = line.taxCodeID;
            form.lines.push_back(std::move(typed));
        }
        // Keeps at least one line in the form for an item stored without lines.
        if (form.lines.empty()) form.lines = {blankLine()};
    }
    form.name = it.name;
    // Set for invoices and bills too, so `carryOver` finds an amount already present when such an
    // item is switched to an entry, and keeps it.
    form.amount = RecurringEditorText::amountText(it.amount.amount, it.amount.currency);
    form.debitID = it.debitAccountID;
    form.creditID = it.creditAccountID;
    form.currency = it.amount.currency;
    form.rate = NumberInput::exact(it.rate, Format::state().locale, 0);
    form.shift = it.shift;
    form.start = it.start;
    // A number of times wins over an end date when an item holds both.
    form.ends = it.times ? Ends::after : it.end ? Ends::onDate : Ends::never;
    if (it.end) form.endDate = *it.end;
    // The item's times count from its start; the user's count takes in the runs made before it.
    if (it.times) form.times = std::to_string(*it.times + form.madeBeforeDay(it.start));
    form.dueAction = it.dueAction;
    form.varies = it.varies();
    const std::int64_t n = it.every();
    // Each branch overwrites the fields its frequency carries; the others keep tomorrow's values,
    // ready for a change of unit.
    std::visit(
        [&](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                form.unit = Unit::weeks;
                form.every = std::to_string(n);
                form.weekday = f.weekday;
            } else if constexpr (std::is_same_v<F, frequency::Monthly>) {
                form.unit = Unit::months;
                form.every = std::to_string(n);
                form.day = f.day;
            } else if constexpr (std::is_same_v<F, frequency::Quarterly>) {
                form.unit = Unit::months;
                // The form has no unit for quarters, so they show as months: every quarter becomes
                // "3", every second quarter "6". `frequency` turns "3" back into a quarterly
                // schedule when the day is unchanged.
                form.every = std::to_string(3 * n);
                form.day = f.day;
                form.month = f.startMonth;
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                form.unit = Unit::years;
                form.every = std::to_string(n);
                form.day = f.day;
                form.month = f.month;
            } else {
                form.unit = Unit::days;
                form.every = std::to_string(n);
            }
        },
        it.frequency);
    // Tries the coming run first, then the next occurrence on the schedule, then tomorrow, so
    // `next` holds a date even for an item with no run left.
    const std::vector<LocalDate> next = nextRuns(it, today, 1, true);
    if (!next.empty())
        form.next = next.front();
    else
        form.next = nextOccurrence(it, today, 36, true).value_or(tomorrow);
    // Kept beside `next` so `built` can tell whether the user moved the next run.
    form.initialNext = form.next;
    return form;
}

// False for an item that was never stored and also for one removed while the editor is open; both
// are then treated as new.
bool Form::isSaved(const Workspace& books) const { return original && stored(books, original->id); }

// A run made on the day itself is not counted: with runs on 1 January, 1 February and 1 March,
// asking for 1 March gives 2.
std::int64_t Form::madeBeforeDay(LocalDate day) const {
    return static_cast<std::int64_t>(std::count_if(madeDates.begin(), madeDates.end(), [&](LocalDate made) { return made < day; }));
}

// `isSaved` has to be asked first, since it also establishes that `original` is there to be read.
bool Form::isRunning(const Workspace& books) const { return isSaved(books) && madeRuns(*original) >= 1; }

// An empty field means every one; "0", "367" and text that is no whole number give none, which
// stops the item from being built.
std::optional<std::int64_t> Form::everyN() const {
    if (trimmed(every).empty()) return 1;
    const std::optional<std::int64_t> n = RecurringEditorText::wholeNumber(every);
    if (!n || *n < 1 || *n > 366) return std::nullopt;
    return n;
}

// An empty field means 12 times. Zero and below give none, and there is no upper limit here.
std::optional<std::int64_t> Form::timesN() const {
    if (trimmed(times).empty()) return 12;
    const std::optional<std::int64_t> n = RecurringEditorText::wholeNumber(times);
    if (!n || *n < 1) return std::nullopt;
    return n;
}

// An untouched quarterly item stays quarterly and so keeps its start month, which a monthly
// schedule has no place for. Moving its day from 15 to 20 makes it monthly on day 20, and `built`
// then stores the typed 3 as the interval.
Frequency Form::frequency() const {
    if (original)
        if (const auto* quarterly = std::get_if<frequency::Quarterly>(&original->frequency))
            if (unit == Unit::months && everyN() == 3 && day == quarterly->day) return *quarterly;
    switch (unit) {
    case Unit::days: return frequency::Daily{};
    case Unit::weeks: return frequency::Weekly{weekday};
    case Unit::months: return frequency::Monthly{day};
    case Unit::years: return frequency::Yearly{month, day};
    }
    return frequency::Monthly{day};
}

// The reporting currency has rate 1 whatever the field says. For another currency an empty,
// unreadable, zero or negative rate gives none.
std::optional<Decimal> Form::parsedRate(const Workspace& books) const {
    if (currency == books.reporting) return Decimal(1);
    const std::optional<Decimal> value = readNumber(rate);
    if (!value || value->signum() <= 0) return std::nullopt;
    return value;
}

// A quantity, unit, account or discount alone does not make a line count; `parsedLines` passes
// over such a line without complaint.
bool Form::Line::filled() const { return !trimmed(description).empty() || !trimmed(price).empty(); }

bool Form::Line::discountReads() const {
    std::optional<LineDiscount> read;
    return readDiscount(discount, read);
}

// A line with discount text shows the field even when the switch is off, so a stored discount is
// not hidden.
bool Form::showsDiscount() const {
    return discountOn || std::any_of(lines.begin(), lines.end(), [](const Line& line) { return !line.discount.empty(); });
}

// All or nothing: unfilled lines are skipped, but one filled line that lacks an account or does
// not read makes the whole result none. So does having no filled line.
std::optional<std::vector<DocumentLine>> Form::parsedLines() const {
    std::vector<DocumentLine> read;
    for (const Line& line : lines) {
        if (!line.filled()) continue;
        if (!line.accountID) return std::nullopt;
        // An empty quantity stands for 1, whereas one typed but unreadable refuses the line. The
        // price has no such default, so a description without a price is refused too.
        const std::optional<Decimal> quantity = trimmed(line.quantity).empty() ? Decimal(1) : readNumber(line.quantity);
        const std::optional<Decimal> price = readNumber(line.price);
        if (!quantity || !price) return std::nullopt;
        DocumentLine document;
        // The line's id is carried through, so a stored line stays the same line after an edit.
        document.id = line.id;
        document.description = line.description;
        document.quantity = *quantity;
        const std::string unitText = trimmed(line.unit);
        if (!unitText.empty()) document.unit = unitText;
        document.unitPrice = *price;
        if (!readDiscount(line.discount, document.discount)) return std::nullopt;
        document.accountID = *line.accountID;
        document.taxCodeID = line.taxCodeID;
        read.push_back(std::move(document));
    }
    if (read.empty()) return std::nullopt;
    return read;
}

// A temporary document that lets `carryOver` total the lines with tax. Each call gives it a new
// id, so it must not be used to identify anything.
std::optional<BusinessDocument> Form::linesDocument() const {
    std::optional<std::vector<DocumentLine>> read = parsedLines();
    if (!read) return std::nullopt;
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind();
    document.issueDate = start;
    document.dueDate = start;
    document.currency = currency;
    document.lines = std::move(*read);
    return document;
}

// Answers none at the first check that fails. The typed fields are applied first, then the money
// side as lines or accounts, and last the start, the mark and the final number of times, which
// depend on the runs already made. A new reason for refusal added here needs matching words in
// `missingLine`.
std::optional<RecurringItem> Form::built(const Workspace& books, LocalDate today) const {
    if (blank(name)) return std::nullopt;
    const std::optional<std::int64_t> n = everyN();
    if (!n) return std::nullopt;
    const std::optional<Decimal> fallback = parsedRate(books);
    if (!fallback) return std::nullopt;
    // A saved item is built on the record as it is in the books now, not as it was when the
    // editor opened: what this form does not show (paused, the runs made so far, a repeating
    // invoice's own fields) stays as another writer, an agent or an undo, left it.
    const RecurringItem* now = original ? stored(books, original->id) : nullptr;
    // The stored record comes first, then the item the editor was opened with. Null is left for a
    // form opened without an item.
    const RecurringItem* base = now != nullptr ? now : (original ? &*original : nullptr);
    RecurringItem item;
    if (base != nullptr) {
        // Copying the whole record first is what keeps the fields this form does not show.
        item = *base;
    } else {
        item.id = Uuid::random();
        item.start = start;
        item.amount = Money(Decimal(0), currency);
        item.rate = Decimal(1);
        item.debitAccountID = Uuid::random();
        item.creditAccountID = Uuid::random();
    }
    item.name = name;
    item.frequency = frequency();
    item.interval = *n == 1 ? std::nullopt : std::optional(*n);
    // A quarterly schedule already spans three months. Storing the typed 3 as well would mean
    // every three quarters, which `open` would show as 9 months.
    if (std::holds_alternative<frequency::Quarterly>(item.frequency)) item.interval.reset();
    item.shift = shift;
    item.rate = *fallback;
    // A varying amount forces drafts whatever action was chosen. Invoices never vary, so `varies`
    // is ignored for them.
    if (makes != Makes::invoice && varies) {
        item.amountVaries = true;
        item.dueAction = DueAction::createDraft;
    } else {
        item.amountVaries.reset();
        // An entry keeps any action, while an invoice or bill set to remind is stored as creating
        // a draft.
        item.dueAction = makes == Makes::entry || dueAction != DueAction::remind ? dueAction : DueAction::createDraft;
    }
    // Each case clears what the other cases set, so the item never ends up with both an end date
    // and a number of times.
    switch (ends) {
    case Ends::never:
        item.end.reset();
        item.times.reset();
        break;
    case Ends::onDate:
        item.end = endDate;
        item.times.reset();
        break;
    case Ends::after: {
        const std::optional<std::int64_t> count = timesN();
        if (!count) return std::nullopt;
        item.times = count;
        item.end.reset();
        break;
    }
    }
    if (makes != Makes::entry) {
        if (!contactID) return std::nullopt;
        std::optional<std::vector<DocumentLine>> read = parsedLines();
        if (!read) return std::nullopt;
        // Starting from the stored template keeps fields the form does not edit, such as the
        // source number `title` shows.
        RepeatingInvoice invoice = base != nullptr && base->invoice
                                       ? *base->invoice
                                       : RepeatingInvoice::make(std::nullopt, contactID, {}, 30, std::nullopt,
                                                                std::nullopt, std::nullopt);
        // An invoice is stored as no kind at all; a bill is named explicitly.
        invoice.kind = makes == Makes::bill ? std::optional(DocumentKind::bill) : std::nullopt;
        invoice.contactID = contactID;
        invoice.lines = std::move(*read);
        invoice.dueDays = dueDays;
        // Brand and language belong to invoices, so switching to a bill drops them from the saved
        // item even though the form still holds them.
        invoice.brandID = makes == Makes::invoice ? brandID : std::nullopt;
        invoice.language = makes == Makes::invoice ? language : std::nullopt;
        const std::string ref = trimmed(reference);
        invoice.reference = ref.empty() ? std::nullopt : std::optional(ref);
        // A failure here becomes none, the same answer as for an unfilled field. `missingLine`
        // looks up the receivable or payable account itself to give the user a reason.
        try {
            item = applying(books, invoice, currency, item);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    } else {
        if (!debitID || !creditID || *debitID == *creditID) return std::nullopt;
        const std::optional<Decimal> typed = readNumber(amount);
        if (!typed || typed->signum() <= 0) return std::nullopt;
        // Without its template the item is a plain entry, which is how one switched from an
        // invoice or bill loses its lines and contact.
        item.invoice.reset();
        item.amount = Money(*typed, currency);
        item.debitAccountID = *debitID;
        item.creditAccountID = *creditID;
    }
    // Where the schedule starts and how far it was made. The typed count of times takes in every
    // run made, those before a start an earlier change of schedule moved on included; the item
    // keeps the times counted from its own start.
    const bool saved = isSaved(books);
    // `made` counts runs since the record's start, `before` those made ahead of that start. `base`
    // can be read here because a saved item has a stored record.
    const std::int64_t made = saved ? madeRuns(*base) : 0;
    const std::int64_t before = saved ? madeBeforeDay(base->start) : 0;
    // With 12 typed and 3 runs before the start, 9 is kept. The floor of 1 covers a typed count no
    // larger than what was already made.
    if (item.times && before > 0) item.times = std::max<std::int64_t>(*item.times - before, 1);
    // With nothing made yet, the start is still the user's to choose. A new item gets the day
    // before its start as its mark, so the run on the start date is still to come.
    if (made < 1) {
        item.start = start;
        // A saved item that has made nothing keeps its own mark while its start stays.
        item.generatedThrough = saved && (base->generatedThrough || start == base->start)
                                    ? base->generatedThrough
                                    : std::optional(start.addingDays(-1));
    } else if (next == initialNext) {
        // The next run was not moved, so the old start stays unless the frequency or interval was
        // changed since the editor opened.
        if (scheduleDiffers(*original, item.frequency, n.value_or(1))) {
            // The new schedule starts after the runs made, those made ahead of today (Create
            // now, Skip next) included, so none of its own dates counts as made before it runs.
            const LocalDate through = std::max(base->generatedThrough.value_or(today), today);
            // With today 10 March and runs made ahead through 15 March, the new schedule starts on
            // 16 March and the mark is 15 March.
            item.start = dayAfter(through);
            item.generatedThrough = through;
            // The start has moved past the runs made, so they come off too: 9 times with 4 made
            // leaves 5.
            if (item.times) item.times = std::max<std::int64_t>(*item.times - made, 1);
        } else {
            // The start stays, so the times are still counted from it and the runs made must not
            // be taken off.
            item.start = base->start;
            item.generatedThrough = base->generatedThrough;
        }
    } else {
        // Re-anchored on the moved run: the runs made so far, counted on the schedule they were
        // made on, come off the number of runs.
        const std::optional<std::int64_t> times = item.times;
        item.start = base->start;
        item.generatedThrough = base->generatedThrough;
        // The stored start and mark are put back first because this works from the item as it
        // stands. The times were set aside above, so the count written afterwards does not depend
        // on what happens to them here.
        restart(item, next);
        if (times) item.times = std::max<std::int64_t>(*times - made, 1);
    }
    return item;
}

// Gives the key of the first unchosen account or contact, debit before credit. Name, amount and
// lines are not looked at.
std::optional<std::string> Form::firstMissing() const {
    if (makes == Makes::entry) {
        if (!debitID) return std::string("debit");
        if (!creditID) return std::string("credit");
        return std::nullopt;
    }
    if (!contactID) return std::string("contact");
    return std::nullopt;
}

// Follows the checks of `built` and gathers every gap into one sentence. Problems that "Add … to
// save" cannot express return a sentence of their own.
std::optional<QString> Form::missingLine(const Workspace& books) const {
    std::vector<QString> parts;
    if (blank(name)) parts.push_back(tr("a name"));
    if (makes == Makes::entry) {
        const std::optional<Decimal> typed = readNumber(amount);
        if (!typed || typed->signum() <= 0) parts.push_back(tr("an amount"));
        if (!debitID) parts.push_back(tr("the account it’s for"));
        if (!creditID) parts.push_back(tr("the account it’s paid from"));
        // Replaces whatever was gathered so far, so a missing name is mentioned once the accounts
        // differ.
        if (debitID && creditID && *debitID == *creditID) return tr("The two accounts must be different to save.");
    } else {
        // A discount that does not read (drawn red) is said as it is: the line has its account
        // and price, and adding any would not save it.
        if (std::ranges::any_of(lines, [](const Line& line) { return line.filled() && !line.discountReads(); }))
            return tr("A line’s discount must be a percentage up to 100% or an amount off the line to save.");
        if (!contactID) parts.push_back(makes == Makes::bill ? tr("a supplier") : tr("a customer"));
        if (!parsedLines()) parts.push_back(tr("a line with an account and a price"));
    }
    if (currency != books.reporting && !parsedRate(books)) parts.push_back(tr("the exchange rate"));
    if (!everyN()) parts.push_back(tr("how often (1 to 366)"));
    if (ends == Ends::after && !timesN()) parts.push_back(tr("how many times"));
    // Comes before the chart is looked at, so a lacking control account is reported when the form
    // itself is complete.
    if (!parts.empty()) return tr("Add %@ to save.", RecurringWording::joinedList(parts));
    // A document posts against the books' receivable (or payable) account: without one the item
    // cannot be made, and the footer says which account the chart lacks.
    if (makes != Makes::entry) {
        const ControlAccountLookup lookup(booksView(books));
        if (makes == Makes::bill && !lookup.byName(AccountType::liability, "Payable"))
            return tr("Add an Accounts Payable account to the chart to save a repeating bill.");
        if (makes == Makes::invoice && !lookup.byName(AccountType::asset, "Receivable"))
            return tr("Add an Accounts Receivable account to the chart to save a repeating invoice.");
    }
    return std::nullopt;
}

// Describes the item as it would be saved, so there is no line until `built` succeeds. Without a
// number of times it shows one run's amount, otherwise the progress.
std::optional<QString> Form::infoLine(const Workspace& books, LocalDate today, const AnalyticsBooks& analytics) const {
    const std::optional<RecurringItem> item = built(books, today);
    if (!item) return std::nullopt;
    const CurrencyCode& reporting = books.reporting;
    if (!item->times) {
        const QString each = FigureText::money(item->amount.amount, item->amount.currency);
        // Without any rate the amount stands in its own currency alone.
        const std::optional<Decimal> rate = recurringRate(books, *item, today);
        // The rate is units of the item's currency for one unit of the reporting currency, hence
        // the division below: 110 at a rate of 1.1 shows as about 100.
        if (item->amount.currency == reporting || !rate) return tr("Each run %@", each);
        return tr("Each run %@ ≈ %@", each,
                  FigureText::money((item->amount.amount / *rate).rounded(reporting.minorUnits(), RoundingMode::plain), reporting));
    }
    // Counted among all the item's runs, those made before a change of schedule included.
    const std::int64_t before = madeBeforeDay(item->start);
    const std::int64_t sinceStart = madeCount(*item, madeThrough(*item));
    const std::int64_t made = before + sinceStart;
    const std::int64_t left = std::max<std::int64_t>(*item->times - sinceStart, 0);
    // An item with no rate at all counts what is to come in its own currency.
    const bool valued = analytics.isValued(*item);
    const CurrencyCode& currency = valued ? reporting : item->amount.currency;
    const Decimal each = valued ? analytics.expectedAmount(*item) : item->amount.amount;
    // Rounded after multiplying; rounding one run first would multiply its error by the number of
    // runs left.
    const Decimal toCome = (each * Decimal(left)).rounded(currency.minorUnits(), RoundingMode::plain);
    // Adding `before` restores the total the user typed. With 3 runs before the start, 9 times
    // kept and 2 made since, it reads 5 of 12 made and 7 left.
    return tr("%ld of %ld made · %ld left · %@ to come", made, before + *item->times, left,
              FigureText::money(toCome, currency));
}

// Takes the name from `original`, so the title does not change while a new name is typed.
QString Form::title(const Workspace& books) const {
    if (original && isSaved(books)) return tr("Edit “%@”", QString::fromStdString(original->name));
    if (original && original->invoice && original->invoice->sourceNumber)
        return tr("Repeat %@", QString::fromStdString(*original->invoice->sourceNumber));
    return tr("New recurring");
}

// Voided records are left out. An item opened but never stored can still have a count, since the
// search goes by `original`.
std::int64_t Form::madeBefore(const Workspace& books) const {
    if (!original) return 0;
    std::int64_t count = 0;
    for (const RecurringRecord& record : recurringRecords(books, *original))
        if (!record.isVoid) ++count;
    return count;
}

// The date comes from the item as it was opened, not from the schedule being typed. The caller
// supplies `count`, and zero leaves out the second sentence.
QString Form::subtitle(const Workspace& books, LocalDate today, std::int64_t count) const {
    if (!isSaved(books)) return tr("Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.");
    const std::vector<LocalDate> coming = nextRuns(*original, today, 1, false);
    QString sentence = coming.empty() ? tr("Changes apply from the next run.")
                                      : tr("Changes apply from the next run, %@.",
                                           RecurringWording::weekdayDate(coming.front()));
    if (count == 0) return sentence;
    QString second;
    if (makes == Makes::entry)
        second = count == 1 ? tr("The entry it already made stays as it is.")
                            : tr("The %ld entries it already made stay as they are.", count);
    else
        second = count == 1 ? tr("The one it already made stays as it is.") : tr("The %ld it already made stay as they are.", count);
    return sentence + QLatin1Char(' ') + second;
}

QString Form::kindHint() const {
    switch (makes) {
    case Makes::invoice: return tr("Bills a customer on each date from these lines. Invoices already made stay as they are.");
    case Makes::bill: return tr("A supplier’s bill on each date, due on its terms, so it shows in what you owe.");
    case Makes::entry:
        return tr("Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.");
    }
    return {};
}

// The reporting currency leads and the form's own follows, so the current choice is in the list
// even when nothing in the books uses it. `add` keeps repeats out.
std::vector<CurrencyCode> Form::currencies(const Workspace& books) const {
    std::vector<CurrencyCode> list{books.reporting};
    const auto add = [&](const CurrencyCode& code) {
        if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
    };
    add(currency);
    for (const CurrencyCode& code : currenciesInUse(books)) add(code);
    return list;
}

// The first option carries no value and means the customer's own language. Its label names what
// that comes to: the contact's language, else the profile's, else the app's. A code that names no
// app language, or the system setting, also falls back to the app's.
std::vector<SelectOption<std::string>> Form::languageOptions(const Workspace& books) const {
    std::optional<std::string> customers = books.profile.documentLanguage;
    for (const Contact& contact : books.contacts)
        if (contactID && contact.id == *contactID && contact.documentLanguage) customers = contact.documentLanguage;
    std::optional<AppLanguage> fallback = customers ? enumFromName<AppLanguage>(*customers) : std::nullopt;
    if (!fallback || *fallback == AppLanguage::system) fallback = L10n::language();
    std::vector<SelectOption<std::string>> options;
    SelectOption<std::string> first;
    first.label = tr("Customer’s · %@", nativeName(resolved(*fallback))).toStdString();
    options.push_back(std::move(first));
    for (const EnumCase<AppLanguage>& entry : enumCases(AppLanguage{})) {
        if (entry.value == AppLanguage::system) continue;
        SelectOption<std::string> option;
        option.value = std::string(entry.name);
        option.label = nativeName(entry.value);
        options.push_back(std::move(option));
    }
    return options;
}

// Goes through the accounts once per type, which groups them under their section titles while
// keeping the books' order within each.
std::vector<SelectOption<Uuid>> Form::accountOptions(const Workspace& books) const {
    std::vector<SelectOption<Uuid>> options;
    for (const AccountType type : {AccountType::asset, AccountType::liability, AccountType::equity, AccountType::income,
                                   AccountType::expense})
        for (const Account& account : books.accounts) {
            if (account.type != type) continue;
            // An archived account stays on offer while it is chosen on either side, so an older
            // item can still show it.
            if (account.isArchived && account.id != debitID && account.id != creditID) continue;
            SelectOption<Uuid> option;
            option.value = account.id;
            option.label = account.displayName();
            option.section = PickerOptions::sectionTitle(type);
            options.push_back(std::move(option));
        }
    return options;
}

// Builds an item for working out dates, with new ids on each call, so it is not one to save.
// Unlike `built` it refuses nothing: an unreadable amount becomes 0, and an unreadable interval
// counts as every one.
RecurringItem Form::schedulePreview(const Workspace& books) const {
    const LocalDate anchor = isRunning(books) ? next : start;
    RecurringItem item;
    item.id = Uuid::random();
    item.frequency = frequency();
    item.shift = shift;
    item.start = anchor;
    item.amount = Money(readNumber(amount).value_or(Decimal(0)), currency);
    item.rate = Decimal(1);
    item.debitAccountID = Uuid::random();
    item.creditAccountID = Uuid::random();
    const std::optional<std::int64_t> n = everyN();
    if (n && *n != 1 && !std::holds_alternative<frequency::Quarterly>(item.frequency)) item.interval = n;
    if (ends == Ends::onDate) item.end = endDate;
    // The runs made before the anchor (a running item's next run) are of the typed times.
    if (ends == Ends::after)
        if (const std::optional<std::int64_t> n = timesN())
            item.times = std::max<std::int64_t>(*n - madeBeforeDay(anchor), 1);
    // Marks the day before the anchor as made, so the anchor date is itself the first run to come.
    item.generatedThrough = anchor.addingDays(-1);
    return item;
}

// Runs when the user switches the kind. Lines that already read are kept; otherwise the whole list
// is replaced by one line made from the entry's name and amount.
void Form::carryOver(Makes from, Makes to, const Workspace& books) {
    if (from == Makes::entry && to != Makes::entry) {
        if (!parsedLines()) {
            Line line;
            line.description = name;
            line.price = amount;
            // A bill's line takes the debited account, what the money is for; an invoice's takes
            // the credited one.
            line.accountID = to == Makes::bill ? debitID : creditID;
            lines = {line};
        }
    } else if (from != Makes::entry && to == Makes::entry) {
        // Fills the amount with the lines' total including tax, but never over an amount already
        // there. Lines that do not read leave it empty.
        if (const std::optional<BusinessDocument> document = linesDocument(); document && amount.empty()) {
            const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
            amount = RecurringEditorText::amountText(document->subtotal() + document->tax(codes), currency);
        }
        return;
    }
    // Clearing this also keeps the setting from coming back if the user later switches to an entry
    // or bill.
    if (to == Makes::invoice) varies = false;
}

// When no rate is found, the typed one stays unless `clearWhenNone` is set. `chooseContact` sets
// it because the old rate may belong to another currency.
void Form::refreshRate(const Workspace& books, LocalDate today, bool clearWhenNone) {
    if (const std::optional<Decimal> found = books.rates.rate(currency, today))
        rate = NumberInput::exact(*found, Format::state().locale, 0);
    else if (clearWhenNone)
        rate.clear();
}

void Form::chooseContact(std::optional<Uuid> id, const Workspace& books, LocalDate today) {
    contactID = id;
    // A saved item takes the new contact and nothing else, so its currency, terms and brand are
    // not overwritten by the contact's defaults.
    if (!id || isSaved(books)) return;
    const Contact* found = nullptr;
    for (const Contact& contact : books.contacts)
        if (contact.id == *id) found = &contact;
    if (!found) return;
    if (found->currency) {
        currency = *found->currency;
        refreshRate(books, today, true);
    }
    // What the contact does not specify leaves the form's value in place; the same goes for the
    // currency above and the brand below.
    if (found->paymentTermsDays) dueDays = *found->paymentTermsDays;
    if (makes == Makes::invoice)
        if (const std::optional<Uuid> brand = usualBrand(books, id)) brandID = brand;
}

} // namespace kelvo
