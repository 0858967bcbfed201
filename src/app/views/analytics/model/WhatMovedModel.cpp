/*
 * Builds the card that explains a month's net income by what changed since the month before.
 * `card` takes one of three paths: the first month of books, with no comparison; a month without
 * drivers; and a month with drivers, whose rows come from `driverRow`. The first two return early
 * with no rows, and their footnote fills the place.
 */
#include "app/views/analytics/model/WhatMovedModel.h"

#include "app/l10n/Tr.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/analytics/model/CardSwatch.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"

namespace kelvo::WhatMovedModel {

namespace {

using AnalyticsText::money;

// Drivers past this number are added together into one closing row.
constexpr std::size_t shownDrivers = 5;

} // namespace

ColorRole changeRole(const Decimal& change) { return signRole(change); }

// Amount and colour follow the driver's effect on net income, so a cost that went down is a gain.
// The switch then picks the title and the note.
Row driverRow(const IncomeDriver& driver, const QString& before, const QString& now, const CurrencyCode& currency) {
    Row row;
    row.amount = money(driver.change, currency, true);
    row.role = changeRole(driver.change);
    row.clickable = true;
    const std::optional<QString> contact =
        driver.contactName ? std::optional<QString>(QString::fromStdString(*driver.contactName)) : std::nullopt;
    // The name is isolated by its own direction, so a right-to-left name can't reorder the note it
    // is appended to.
    const QString withContact = contact ? BidiText::separator() + BidiText::firstStrong(*contact) : QString();
    const bool fell = driver.change.signum() < 0;
    switch (driver.kind) {
    case IncomeDriver::Kind::recurringRevenue:
    case IncomeDriver::Kind::oneOffRevenue:
        row.title = driver.kind == IncomeDriver::Kind::recurringRevenue ? kelvo::tr("Recurring revenue")
                                                                        : kelvo::tr("One-off revenue");
        if (contact)
            row.note = fell ? kelvo::tr("%@, billed in %@", *contact, before) : *contact;
        else
            row.note = fell ? kelvo::tr("Less than %@", before) : kelvo::tr("More than %@", before);
        break;
    case IncomeDriver::Kind::account:
        row.title = QString::fromStdString(driver.name);
        row.accountID = driver.accountID;
        // The order of the tests matters: a cost that is new or gone is caught before the sign is
        // looked at. After that a positive change means a lower cost, as when 500 falls to 300 and
        // net income gains 200.
        if (driver.before.isZero())
            row.note = kelvo::tr("New cost") + withContact;
        else if (driver.now.isZero())
            row.note = kelvo::tr("None in %@", now);
        else if (driver.change.signum() > 0)
            row.note = kelvo::tr("Lower than %@", before);
        else
            row.note = kelvo::tr("Higher than %@", before) + withContact;
        break;
    }
    return row;
}

Card card(const AnalyticsModel& m) {
    Card result;
    const LocalDate before = m.month.addingMonths(-1);
    // The month before is only ever named inside a note; this month also opens the card's note.
    const QString beforeShort = AnalyticsText::date(before, "LLL", false);
    const QString nowShort = AnalyticsText::date(m.month, "LLL");
    const QString nowInNote = AnalyticsText::date(m.month, "LLL", false);
    const Decimal net = m.months.back().profit();
    const Decimal change = net - m.previous.profit();
    const bool first = m.isFirstMonth();
    // Left empty in the first month, which also turns `showsExplain` off below.
    const std::vector<IncomeDriver> drivers = first ? std::vector<IncomeDriver>{}
                                                    : incomeDrivers(*m.books, m.month, m.today);
    result.note = first ? AnalyticsText::date(m.month, "yMMM") : kelvo::tr("%@ vs %@", nowShort, beforeShort);
    result.showsExplain = !drivers.empty();
    result.caption = kelvo::tr("Net income · %@", AnalyticsText::date(m.month, "LLLL", false));
    result.netIncome = money(net, m.c, true);
    if (first) {
        result.chip = {kelvo::tr("First month of books"), CardChip::Tone::neutral, {}};
        result.footnote = kelvo::tr(
            "Comparisons start with your second month, %@. Until then this card shows %@ on its own.",
            AnalyticsText::date(m.month.addingMonths(1), "LLLL", false), AnalyticsText::date(m.month, "LLLL", false));
        return result;
    }
    // An unchanged net income counts as not fallen and gets the positive tone.
    const bool fell = change.signum() < 0;
    result.chip = {kelvo::tr("%@ vs %@", FigureText::piece(money(change, m.c, true)), beforeShort),
                   fell ? CardChip::Tone::negative : CardChip::Tone::positive,
                   fell ? QStringLiteral("arrow.down.right") : QStringLiteral("arrow.up.right")};
    if (drivers.empty()) {
        result.footnote = kelvo::tr("Nothing changed net income from %@.", beforeShort);
        return result;
    }
    Decimal rest;
    // Rows keep the order in which `incomeDrivers` gives the drivers, so that order decides which
    // are shown singly.
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        if (i < shownDrivers)
            result.rows.push_back(driverRow(drivers[i], beforeShort, nowInNote, m.c));
        else
            rest = rest + drivers[i].change;
    }
    // Smaller changes that cancel out, such as +30 and −30, leave no row. A rest other than zero
    // means there were more than `shownDrivers` drivers, so the subtraction below can't wrap
    // around: 8 drivers give 3 smaller changes.
    if (!rest.isZero()) {
        Row row;
        row.title = kelvo::tr("Everything else");
        row.note = kelvo::trn("%ld smaller changes", "1 smaller change", static_cast<std::int64_t>(drivers.size() - shownDrivers));
        row.amount = money(rest, m.c, true);
        row.role = changeRole(rest);
        result.rows.push_back(std::move(row));
    }
    result.footnote = kelvo::tr("Each line opens the transactions behind it.");
    return result;
}

} // namespace kelvo::WhatMovedModel
