/*
 * Turns a stored or new tax code into editable fields, and the edited fields back into a code that
 * can be stored. Opening keeps two snapshots, the code and its rate text, and later steps compare
 * against them to see what the user touched. The typed rate is parsed first, then becomes part of
 * the saved code, which the refusal check judges and the merge with the current books starts from.
 * The form reads the books but does not write to them; it hands back a value. The remaining
 * functions supply option lists and hints and count posted lines.
 */
#include "app/views/contacts/model/TaxCodeForm.h"

#include <algorithm>

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/ErrorTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"

namespace kelvo {

TaxCodeForm TaxCodeForm::open(const std::optional<TaxCode>& code, const Locale& locale) {
    TaxCodeForm form;
    form.isNew = !code;
    if (code) {
        form.code = *code;
    } else {
        form.code.id = Uuid::random();
        form.code.rate = Decimal(0);
        form.code.kind = TaxCode::Kind::sales;
    }
    // Taken after a new code's defaults are set, so an untouched new form equals its snapshot and
    // reports no changes.
    form.original = form.code;
    // A new code's field opens empty, its placeholder showing the 0 it stands for, so that what
    // the user types is the whole rate rather than digits beside a real 0.
    if (code) form.rateText = NumberInput::exact(form.code.rate * Decimal(100), locale, 0);
    // Kept as text, so the later test is whether the field was edited, not whether its number
    // moved: 8.25 retyped as 8.250 counts as a change.
    form.openedRate = form.rateText;
    return form;
}

QString TaxCodeForm::title() const { return isNew ? tr("New tax code") : tr("Edit tax code"); }

QString TaxCodeForm::subtitle(std::int64_t usage) const {
    if (isNew) return tr("Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.");
    const QString used = trn("used on %ld lines", "used on 1 line", usage);
    // Uses the code as opened, so the subtitle does not shift while the user types in the code
    // field.
    return BidiText::joined({QString::fromStdString(original.code), used});
}

// Typing a rate leaves `code.rate` alone until `saved` reads the text, so comparing the codes
// would miss it; the rate text is compared beside them.
bool TaxCodeForm::hasChanges() const { return !(code == original) || rateText != openedRate; }

bool TaxCodeForm::canSave(const Workspace& books, const Locale& locale) const {
    // An unreadable rate makes `refusal` answer none, just as an accepted code does, so the rate
    // has to be tested separately.
    return hasChanges() && !code.code.empty() && !code.name.empty() &&
           typedRate(locale).has_value() && !refusal(books, locale);
}

std::optional<Decimal> TaxCodeForm::typedRate(const Locale& locale) const {
    // The empty field counts as 0 for a new code alone. On a stored code the empty text goes to
    // the parser, so clearing the field is not taken here as a rate of 0.
    if (rateText.empty() && isNew) return Decimal(0);
    return NumberInput::parse(rateText, locale);
}

std::optional<QString> TaxCodeForm::refusal(const Workspace& books, const Locale& locale) const {
    const std::optional<TaxCode> typed = saved(locale);
    if (!typed) return std::nullopt;
    const std::optional<EditError> refused = taxCodeRefusal(books, *typed);
    if (!refused) return std::nullopt;
    return errorSentenceText(refused->sentence());
}

std::optional<TaxCode> TaxCodeForm::saved(const Locale& locale) const {
    const std::optional<Decimal> typed = typedRate(locale);
    if (!typed) return std::nullopt;
    // The other fields are edited directly in `code`, while the rate still has to be converted: a
    // typed 8.25 is stored as 0.0825.
    TaxCode result = code;
    // A rate the user did not retype keeps every digit of the stored fraction.
    if (rateText != openedRate) result.rate = *typed / Decimal(100);
    return result;
}

namespace {

// The pointer leads into `books.taxCodes`, so it holds only while that list is unchanged; null
// means no code has the id.
const TaxCode* storedCode(const Workspace& books, const Uuid& id) {
    const auto found = std::find_if(books.taxCodes.begin(), books.taxCodes.end(), [&](const TaxCode& c) { return c.id == id; });
    return found == books.taxCodes.end() ? nullptr : &*found;
}

} // namespace

std::optional<TaxCode> TaxCodeForm::applied(const Workspace& books, const Locale& locale) const {
    std::optional<TaxCode> edited = saved(locale);
    if (!edited || isNew) return edited;
    const TaxCode* current = storedCode(books, original.id);
    if (!current) return std::nullopt;
    TaxCode code = *current;
    // Compares with the code as opened, not with the books. If the name was A, the form still says
    // A and the books now say B, then B stays; if the form says C, then C replaces B.
    const auto take = [&](auto TaxCode::*field) {
        if (edited.value().*field != original.*field) code.*field = edited.value().*field;
    };
    take(&TaxCode::code);
    take(&TaxCode::name);
    // With unedited rate text `saved` leaves the opened rate in place, so this sees no difference
    // and a rate written meanwhile survives.
    take(&TaxCode::rate);
    take(&TaxCode::kind);
    take(&TaxCode::payableAccountID);
    take(&TaxCode::filing);
    return code;
}

bool TaxCodeForm::removedSinceOpened(const Workspace& books) const { return !isNew && !storedCode(books, original.id); }

void TaxCodeForm::chooseFrequency(std::optional<FilingSchedule::Every> every) {
    if (!every) {
        code.filing.reset();
        return;
    }
    // The monthly in the fallback is overwritten on the next line; what counts there is day 15 and
    // month 4.
    FilingSchedule schedule = code.filing.value_or(FilingSchedule{FilingSchedule::Every::monthly, 15, 4});
    schedule.every = *every;
    code.filing = schedule;
}

void TaxCodeForm::chooseMonth(int month) {
    if (code.filing) code.filing->month = month;
}

void TaxCodeForm::chooseDay(int day) {
    if (code.filing) code.filing->day = day;
}

namespace TaxCodeTexts {

std::int64_t usage(const Workspace& books, const Uuid& id) {
    std::int64_t count = 0;
    for (const JournalEntry& entry : books.entries) {
        // Drafts and other unposted entries do not count. Lines are counted rather than entries,
        // so an entry with two tagged lines adds 2.
        if (entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines)
            if (line.taxCodeID == id) ++count;
    }
    return count;
}

std::vector<std::pair<TaxCode::Kind, QString>> kinds() {
    return {{TaxCode::Kind::sales, trc("Sales", "tax kind")},
            {TaxCode::Kind::purchase, trc("Purchase", "tax kind")},
            {TaxCode::Kind::withholding, trc("Withholding", "tax kind")},
            {TaxCode::Kind::exempt, trc("Exempt", "tax kind")}};
}

std::vector<SelectOption<std::optional<FilingSchedule::Every>>> frequencies(TaxCode::Kind kind) {
    using Every = FilingSchedule::Every;
    std::vector<SelectOption<std::optional<Every>>> options(4);
    // This option's value stays empty, which `chooseFrequency` takes as removing the schedule.
    options[0].label = (kind == TaxCode::Kind::exempt ? tr("No return to file") : tr("Not tracked")).toStdString();
    options[1].value = Every::monthly;
    options[1].label = tr("Monthly").toStdString();
    options[2].value = Every::quarterly;
    options[2].label = tr("Quarterly").toStdString();
    options[3].value = Every::yearly;
    options[3].label = tr("Yearly").toStdString();
    return options;
}

std::vector<SelectOption<int>> months() {
    std::vector<SelectOption<int>> options;
    for (int month = 1; month <= 12; ++month) {
        SelectOption<int> option;
        option.value = month;
        // The year and day merely complete a date; the pattern prints the month name by itself.
        option.label = Format::date(LocalDate(2026, month, 1), "LLLL", true);
        options.push_back(std::move(option));
    }
    return options;
}

std::vector<SelectOption<int>> days() {
    std::vector<SelectOption<int>> options;
    for (int day = 1; day <= 31; ++day) {
        SelectOption<int> option;
        option.value = day;
        option.label = CountText::dayOfMonth(day);
        options.push_back(std::move(option));
    }
    return options;
}

QString calendarHint(const FilingSchedule& schedule) {
    const int day = std::max(schedule.day, 1);
    switch (schedule.every) {
    case FilingSchedule::Every::monthly:
        return tr("The deadline (the %@ after each month) shows on your Calendar.", CountText::dayOfMonth(day));
    case FilingSchedule::Every::quarterly:
        return tr("The deadline (the %@ after each quarter) shows on your Calendar.",
                  CountText::dayOfMonth(day));
    case FilingSchedule::Every::yearly: {
        const int month = std::clamp(schedule.month, 1, 12);
        // Shortens the day to the month's length before the date is made: day 31 in month 2
        // becomes 28 February.
        const LocalDate date(2026, month, std::min(day, LocalDate::daysInMonth(2026, month)));
        return tr("The deadline (%@ each year) shows on your Calendar.", Format::date(date, "MMMd"));
    }
    }
    return {};
}

bool postsTo(const Account& account) { return account.type == AccountType::liability && !account.isBank; }

} // namespace TaxCodeTexts

} // namespace kelvo
