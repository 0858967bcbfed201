/*
 * Turns a stored scenario change into editable sheet fields and back again, and merges the result
 * into the books. `open` splits a change into a mode, a direction and a text; `draft` reads those
 * fields back into a change, or gives none while they don't fit together. Titles, hints and the
 * cash preview come from the same fields through `typedNumber`, so they follow what is typed.
 * `save` compares the draft with the change as it was opened and writes the differences into the
 * scenario as it now stands. Amounts are held in the reporting currency, with a foreign amount
 * kept beside them as `native`.
 */
#include "app/views/planner/model/AdjustmentForm.h"

#include <tuple>

#include "app/views/kit/model/RecordGone.h"

#include <algorithm>
#include <set>

#include "app/l10n/Tr.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/planner/model/ScenarioModel.h"
#include "core/base/BidiText.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/planning/Scenarios.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

namespace {

using Kind = Adjustment::Kind;

QString monthText(LocalDate month) { return PlannerText::date(month, "yMMM", false); }

} // namespace

// The inverse of `draft`: each kind maps to a mode and a direction, which `draft` maps back. The
// start is moved to the first of its month, the form in which `months` offers its choices; a zero
// value leaves the text empty, which gives no draft in the amount and percentage modes.
AdjustmentForm AdjustmentForm::open(const Uuid& scenario, const Adjustment& change, bool isNew, int reportingScale) {
    AdjustmentForm form;
    form.scenarioID = scenario;
    form.original = change;
    form.isNew = isNew;
    form.title = change.title;
    form.currency = change.currency;
    form.accountID = change.accountID;
    form.recurringItemID = change.recurringItemID;
    form.start = change.start.startOfMonth();
    form.end = change.end;
    bool percent = false;
    switch (change.kind) {
    case Kind::addIncome: form.mode = Mode::monthly, form.incoming = true; break;
    case Kind::addExpense: form.mode = Mode::monthly, form.incoming = false; break;
    // A one-time change has a single kind for both directions, so the sign of its value decides:
    // 500 opens as income, -500 as a cost.
    case Kind::oneTime: form.mode = Mode::once, form.incoming = change.value.signum() > 0; break;
    case Kind::changeIncome: form.mode = Mode::percent, form.incoming = true, percent = true; break;
    case Kind::changeExpenses: form.mode = Mode::percent, form.incoming = false, percent = true; break;
    case Kind::removeRecurring: form.mode = Mode::stop, form.incoming = false; break;
    }
    if (!change.value.isZero()) {
        if (percent) {
            // The fraction is shown as a percentage with its sign kept, since the sign tells a
            // rise from a cut: -0.1 becomes 10 with a minus.
            form.valueText = Format::plain(change.value * Decimal(100), 0);
        } else {
            // The sign is dropped because `incoming` already carries the direction. An amount
            // entered in a foreign currency is shown as entered, not as its converted value.
            const Decimal amount = (change.native ? *change.native : change.value).magnitude();
            form.valueText = Format::plain(amount, change.currency ? change.currency->minorUnits() : reportingScale);
        }
    }
    return form;
}

// `valueText` may hold the typographic minus that the app's own formatting writes, which is
// replaced by "-" before parsing by the current locale.
std::optional<Decimal> AdjustmentForm::typedNumber() const {
    std::string text;
    for (std::size_t i = 0; i < valueText.size(); ++i) {
        if (valueText.compare(i, Format::minusSign.size(), Format::minusSign) == 0) {
            text += '-';
            // The minus sign can take several bytes; the loop's own increment steps over the last
            // of them.
            i += Format::minusSign.size() - 1;
        } else if (valueText[i] != '+') {
            text += valueText[i];
        }
    }
    return NumberInput::parse(text, Format::state().locale);
}

// Starts from the opened change so that its id and whatever the form doesn't edit carry over. The
// fields that depend on the mode are cleared first and filled in again by the branch that uses
// them, so switching modes leaves no stale account, currency or recurring item behind.
std::optional<Adjustment> AdjustmentForm::draft(const Workspace& books, LocalDate today) const {
    Adjustment change = original;
    std::size_t from = 0;
    std::size_t to = title.size();
    while (from < to && (title[from] == ' ' || title[from] == '\t')) ++from;
    while (to > from && (title[to - 1] == ' ' || title[to - 1] == '\t')) --to;
    change.title = title.substr(from, to - from);
    change.start = start;
    // A one-time change has no end, so an end month picked in another mode is dropped here and
    // can't fail the check below.
    change.end = mode == Mode::once ? std::nullopt : end;
    // A start chosen after the end month leaves nothing to save until the end is chosen again.
    if (change.end && *change.end < change.start) return std::nullopt;
    // An edited change keeps its on/off state, which this form has no control for; a new one
    // starts switched on.
    change.isOn = isNew ? true : original.isOn;
    change.currency.reset();
    change.native.reset();
    change.recurringItemID.reset();
    change.accountID.reset();
    switch (mode) {
    case Mode::percent: {
        const std::optional<Decimal> number = typedNumber();
        if (!number || number->isZero()) return std::nullopt;
        change.kind = incoming ? Kind::changeIncome : Kind::changeExpenses;
        // Stored as a fraction: a typed -10 becomes -0.1. The sign stays, unlike in the amount
        // modes, where the direction comes from `incoming`.
        change.value = *number / Decimal(100);
        if (!incoming) change.accountID = accountID;
        return change;
    }
    case Mode::stop:
        if (!recurringItemID) return std::nullopt;
        change.kind = Kind::removeRecurring;
        change.value = Decimal();
        change.recurringItemID = recurringItemID;
        return change;
    case Mode::monthly:
    case Mode::once: {
        const std::optional<Decimal> number = typedNumber();
        if (!number || number->isZero()) return std::nullopt;
        const Decimal magnitude = number->magnitude();
        Decimal amount = magnitude;
        std::optional<Decimal> native;
        if (currency && *currency != books.reporting) {
            // Rates count foreign units per unit of the reporting currency, hence the division
            // below. With a rate of 1.25, a typed 100 is stored as a value of 80 and a native
            // amount of 100. Without a positive rate there is no draft.
            const std::optional<Decimal> rate = books.rates.rate(*currency, today);
            if (!rate || rate->signum() <= 0) return std::nullopt;
            amount = (magnitude / *rate).rounded(books.reporting.minorUnits(), RoundingMode::plain);
            native = magnitude;
            change.currency = currency;
        }
        if (mode == Mode::monthly) {
            change.kind = incoming ? Kind::addIncome : Kind::addExpense;
            change.value = amount;
            change.native = native;
            change.accountID = accountID;
        } else {
            change.kind = Kind::oneTime;
            // The sign is the sole record of the direction for this kind, so the native amount
            // below must get the same one. Monthly changes stay positive and tell the direction by
            // their kind.
            change.value = incoming ? amount : -amount;
            if (native) change.native = incoming ? *native : -*native;
        }
        return change;
    }
    }
    return std::nullopt;
}

// Proposes a title without writing it to the form. In percent mode the sign is added separately
// from the digits so that it also lands correctly in right-to-left text. A stopped item that is no
// longer in the books falls back to a general title.
QString AdjustmentForm::autoName(const Workspace& books) const {
    const QString month = monthText(start);
    switch (mode) {
    case Mode::monthly: return incoming ? kelvo::tr("New income from %@", month) : kelvo::tr("New cost from %@", month);
    case Mode::once: return incoming ? kelvo::tr("One-time income in %@", month) : kelvo::tr("One-time cost in %@", month);
    case Mode::percent: {
        QString percent;
        if (const std::optional<Decimal> number = typedNumber()) {
            const std::string digits = Format::percentFigure(number->magnitude(), 0);
            percent = QString::fromStdString(BidiText::signedNumber(
                number->signum() < 0 ? Format::minusSign : std::string_view("+"), digits, PlannerText::rightToLeft()));
        }
        return incoming ? kelvo::tr("Income %@ from %@", percent, month) : kelvo::tr("Costs %@ from %@", percent, month);
    }
    case Mode::stop:
        if (recurringItemID)
            for (const RecurringItem& item : books.recurring)
                if (item.id == *recurringItemID) return kelvo::tr("%@ ends", item.name);
        return kelvo::tr("A recurring item stops");
    }
    return QString();
}

// Starting at the earlier month keeps the change's own start among the choices when it lies in the
// past. On 15 March 2025, with a start in June 2025, the list runs from March 2025 to May 2027.
std::vector<LocalDate> AdjustmentForm::months(LocalDate today) const {
    const LocalDate first = std::min(today.startOfMonth(), original.start.startOfMonth());
    std::vector<LocalDate> list;
    for (int i = 0; i <= 26; ++i) list.push_back(first.addingMonths(i));
    return list;
}

// The set sorts the codes and drops duplicates, so a currency with several rates is offered once.
std::vector<CurrencyCode> AdjustmentForm::currencies(const Workspace& books) {
    std::set<std::string> codes;
    for (const ExchangeRate& rate : books.rates.rates())
        if (rate.currency != books.reporting) codes.insert(rate.currency.rawValue());
    std::vector<CurrencyCode> list{books.reporting};
    for (const std::string& code : codes) list.emplace_back(code);
    return list;
}

// A missing rate is reported before the text is parsed, so the reader learns of it even with an
// empty amount. The conversion divides by the rate just as `draft` does.
std::optional<QString> AdjustmentForm::amountHint(const Workspace& books, LocalDate today) const {
    const CurrencyCode effective = currency.value_or(books.reporting);
    if (effective == books.reporting) return std::nullopt;
    const std::optional<Decimal> rate = books.rates.rate(effective, today);
    if (!rate) return kelvo::tr("No %@ rate yet. Add one in Settings.", effective.rawValue());
    const std::optional<Decimal> number = typedNumber();
    if (!number || rate->signum() <= 0) return std::nullopt;
    return kelvo::tr("≈ %@ at today’s rate", PlannerText::money(number->magnitude() / *rate, books.reporting));
}

QString AdjustmentForm::percentHint() const {
    if (incoming) return kelvo::tr("Applies to recurring income and the recent average.");
    return accountID ? kelvo::tr("Applies to that account’s recurring costs.")
                     : kelvo::tr("Applies to recurring costs and the recent average.");
}

// A three-way merge on a copy of the scenario, which replaces the stored one at the end; a throw
// therefore leaves the books as they were.
void AdjustmentForm::save(Workspace& books, const Uuid& scenario, const Adjustment& opened, const Adjustment& edited,
                          bool isNew) {
    for (std::size_t i = 0; i < books.scenarios.size(); ++i) {
        if (books.scenarios[i].id != scenario) continue;
        Scenario changed = books.scenarios[i];
        const auto found = std::ranges::find_if(changed.adjustments, [&](const Adjustment& a) { return a.id == edited.id; });
        if (found != changed.adjustments.end()) {
            Adjustment& now = *found;
            const auto take = [](auto& field, const auto& was, const auto& typed) {
                if (typed != was) field = typed;
            };
            // Compared and written as a group: taking a new value without its kind could turn 500
            // a month into a factor of 500, and without its currency it would no longer match
            // `native`.
            if (std::tie(edited.kind, edited.value, edited.currency, edited.native) !=
                std::tie(opened.kind, opened.value, opened.currency, opened.native)) {
                now.kind = edited.kind;
                now.value = edited.value;
                now.currency = edited.currency;
                now.native = edited.native;
            }
            take(now.title, opened.title, edited.title);
            take(now.start, opened.start, edited.start);
            take(now.end, opened.end, edited.end);
            take(now.accountID, opened.accountID, edited.accountID);
            take(now.recurringItemID, opened.recurringItemID, edited.recurringItemID);
        } else if (isNew) {
            changed.adjustments.push_back(edited);
        } else {
            // An edited change that is gone from the scenario is not added back; the caller gets
            // an error instead.
            throw RecordGone();
        }
        books.scenarios.replace(i, std::move(changed));
        return;
    }
    throw RecordGone();
}

// Removing a change or scenario that is already gone does nothing, whereas `save` throws in that
// case.
void AdjustmentForm::remove(Workspace& books, const Uuid& scenario, const Uuid& change) {
    for (std::size_t i = 0; i < books.scenarios.size(); ++i) {
        if (books.scenarios[i].id != scenario) continue;
        Scenario edited = books.scenarios[i];
        std::erase_if(edited.adjustments, [&](const Adjustment& a) { return a.id == change; });
        books.scenarios.replace(i, std::move(edited));
        return;
    }
}

// Runs the scenario twice over one base forecast, without the change and with its draft, and
// compares the final cash. Ending at 5,000 without and 4,200 with it gives 4,200 and a negative
// chip of -800. An invalid draft shows the cash without the change and no chip; an unknown
// scenario gives no preview.
std::optional<AdjustmentPreview> adjustmentPreview(const PlannerBooks& books, const AdjustmentForm& form) {
    const Scenario* scenario = nullptr;
    for (const Scenario& s : books.books().scenarios)
        if (s.id == form.scenarioID) {
            scenario = &s;
            break;
        }
    if (!scenario) return std::nullopt;
    const Decimal cash = books.cash();
    const std::vector<ForecastMonth> base = forecast(books.analytics(), ScenarioModel::horizon, books.today());
    Scenario without = *scenario;
    // The stored version must go first, or an edited change would count twice.
    std::erase_if(without.adjustments, [&](const Adjustment& a) { return a.id == form.original.id; });
    const auto endOf = [&](const Scenario& s) {
        const std::vector<ForecastMonth> run = applyScenario(s, base, cash);
        return run.empty() ? cash : run.back().endingCash;
    };
    const Decimal before = endOf(without);
    AdjustmentPreview preview;
    preview.label = kelvo::tr("Cash by %@", PlannerText::date(base.empty() ? books.today() : base.back().month, "yMMMM", false));
    const std::optional<Adjustment> draft = form.draft(books.books(), books.today());
    if (!draft) {
        preview.amount = PlannerText::compact(before, books.reporting());
        return preview;
    }
    Scenario with = without;
    Adjustment counted = *draft;
    // Counted as switched on even if it is off in the scenario, so the preview shows what the
    // change would do.
    counted.isOn = true;
    with.adjustments.push_back(counted);
    const Decimal after = endOf(with);
    preview.amount = PlannerText::compact(after, books.reporting());
    preview.chip = CardChip{PlannerText::compact(after - before, books.reporting(), true),
                            after < before ? CardChip::Tone::negative : CardChip::Tone::positive, QString()};
    return preview;
}

// A missing interval counts as 1. The number is written for months from 2 up, so an interval of 6
// gives "6 mo".
QString frequencyShort(const RecurringItem& item) {
    const std::int64_t every = item.interval.value_or(1);
    if (std::holds_alternative<frequency::Weekly>(item.frequency)) return every == 2 ? kelvo::tr("2 wk") : kelvo::tr("wk");
    if (std::holds_alternative<frequency::Monthly>(item.frequency))
        return every >= 2 ? QString::fromStdString(L10n::number(every)) + QLatin1Char(' ') + kelvo::tr("mo") : kelvo::tr("mo");
    if (std::holds_alternative<frequency::Quarterly>(item.frequency)) return kelvo::tr("qtr");
    if (std::holds_alternative<frequency::Yearly>(item.frequency)) return kelvo::tr("yr");
    return kelvo::tr("day");
}

} // namespace kelvo
