/*
 * Turns a proposal's preview into the models and texts of its tabs: tables of accounts, contacts,
 * tax codes, settings, rates and opening balances, with the notes and totals around them.
 * `settings` and `rates` first make pairs of label and value, which `fields` then lays out as a
 * table. Other tables are built straight from the preview's rows, their cells in the order of the
 * columns declared just above. Account names are looked up in the `Workspace` the caller passes,
 * so it must hold the accounts the lines refer to, or their names stay blank.
 */
#include "app/views/agents/model/ProposalParts.h"

#include <unordered_map>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/store/AccountText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/RateText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/records/Account.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/records/TaxCode.h"

namespace kelvo::ProposalParts {

namespace {

using Font = PartCell::Font;

QString text(const std::string& value) { return QString::fromStdString(value); }

std::string medium(LocalDate day) { return Format::date(day, "yMMMd"); }

// The accounts of `books` by id, for the look-ups of one table.
std::unordered_map<Uuid, const Account*> accountsByID(const Workspace& books) {
    // The map points into `books.accounts`, so it may be used only while that vector lives
    // unchanged; here it stays within one call. Should an id occur twice, `emplace` keeps the
    // first account.
    std::unordered_map<Uuid, const Account*> found;
    found.reserve(books.accounts.size());
    for (const Account& account : books.accounts) found.emplace(account.id, &account);
    return found;
}

// No id and an id that is not in the map both give an empty text, so a cell stays blank and the
// table is still built.
QString displayName(const std::unordered_map<Uuid, const Account*>& accounts, const std::optional<Uuid>& id) {
    if (!id) return {};
    const auto found = accounts.find(*id);
    return found == accounts.end() ? QString() : text(found->second->displayName());
}

PartCell pillCell(ProposalPreview::Status status) {
    PartCell cell;
    cell.pill = statusPill(status);
    return cell;
}

// Takes UTF-8, which is why callers holding a translated QString convert it first.
PartCell small(std::string value) {
    PartCell cell;
    cell.text = text(value);
    cell.font = Font::uiSmall;
    cell.role = ColorRole::textSecondary;
    return cell;
}

const char* typeKey(AccountType type) {
    switch (type) {
    case AccountType::asset: return textKey("Asset");
    case AccountType::liability: return textKey("Liability");
    case AccountType::equity: return textKey("Equity");
    case AccountType::income: return textKey("Income");
    case AccountType::expense: return textKey("Expense");
    }
    // Reached only by a value outside the enumerators.
    return "";
}

const char* kindKey(Contact::Kind kind) {
    switch (kind) {
    case Contact::Kind::customer: return textKey("Customer");
    case Contact::Kind::vendor: return textKey("Vendor");
    case Contact::Kind::both: return textKey("Both");
    }
    return "";
}

// A fiscal year start written as a whole number of 1 to 12 (digits, an optional leading "+").
std::optional<int> monthNumber(const std::string& value) {
    // The sign is skipped, not counted as a digit: "7", "07" and "+7" all give 7, while "+", "13"
    // and "007" give nothing.
    std::size_t start = !value.empty() && value.front() == '+' ? 1 : 0;
    // At most two digits pass, which also keeps the sum below from overflowing.
    if (start >= value.size() || value.size() - start > 2) return std::nullopt;
    int month = 0;
    for (std::size_t i = start; i < value.size(); ++i) {
        if (value[i] < '0' || value[i] > '9') return std::nullopt;
        month = month * 10 + (value[i] - '0');
    }
    if (month < 1 || month > 12) return std::nullopt;
    return month;
}

// A number with grouping and `scale` decimals, the program's minus before a negative one.
QString grouped(const Decimal& value, int scale) {
    // Only the magnitude is formatted, so the sign comes from one place: -1250 is formatted as
    // 1250 and then gets the program's minus in front.
    const std::string digits = Format::accounting(value.magnitude(), scale);
    return text(value.isNegative() ? std::string(Format::minusSign) + digits : digits);
}

} // namespace

QString plainAmount(const Decimal& amount, int scale) { return grouped(amount, scale); }

std::optional<QString> accountDetail(const ProposalPreview::AccountRow& row, const CurrencyCode& reporting) {
    QStringList pieces;
    const Account& account = row.account;
    // A change of name or code counts. With the code unchanged the old name is enough: 1000 Cash
    // renamed to 1000 Till says it was Cash. If the code changed too, the old display name is
    // shown instead. A new account has no `before` and skips this.
    if (row.before && (row.before->name != account.name || row.before->code != account.code)) {
        pieces << tr("Was %@", row.before->code == account.code ? row.before->name : row.before->displayName());
    }
    if (account.isBank) {
        QStringList bank{tr("Bank")};
        // A bank account that lists no currencies is shown with the reporting currency; otherwise
        // its own are listed in their order.
        if (account.currencies.empty()) bank << text(reporting.rawValue());
        for (const CurrencyCode& currency : account.currencies) bank << text(currency.rawValue());
        pieces << BidiText::joined(bank);
    }
    // Having nothing to say is told apart from a text, so the caller chooses what to show;
    // `accounts` turns it into an empty second line.
    if (pieces.isEmpty()) return std::nullopt;
    return BidiText::joined(pieces);
}

PartTableModel accounts(const ProposalPreview& preview, const CurrencyCode& reporting) {
    PartTableModel table;
    // Each row below must give five cells in this order. The last column has no title and holds
    // the status pill; the type column may grow, as its words are translated.
    table.columns = {{partColumnTitle(textKey("Code")), 56, false},
                     {partColumnTitle(textKey("Name")), std::nullopt, false},
                     {partColumnTitle(textKey("Type")), 90, false, true},
                     {partColumnTitle(textKey("Group")), 150, false},
                     {QString(), 84, true}};
    table.rows.reserve(preview.accounts.size());
    for (const ProposalPreview::AccountRow& row : preview.accounts) {
        PartCell code;
        code.text = text(row.account.code);
        code.font = Font::digits;
        code.role = ColorRole::textSecondary;
        PartCell name;
        name.text = text(row.account.name);
        name.struck = row.account.isArchived;
        name.wraps = true;
        name.second = accountDetail(row, reporting).value_or(QString());
        table.rows.push_back(
            PartRow{row.account.id.toString(),
                    {code, name, small(tr(typeKey(row.account.type)).toStdString()),
                     small(accountGroupText(row.account.group.value_or("")).toStdString()), pillCell(row.status)}});
    }
    return table;
}

std::optional<QString> untouchedNote(const ProposalPreview& preview) {
    // Zero gives no note at all, so the sentence never speaks of 0 accounts.
    if (preview.untouchedAccounts < 1) return std::nullopt;
    return tr("Other accounts already in the books stay as they are: %ld.", static_cast<long>(preview.untouchedAccounts));
}

PartTableModel contacts(const std::vector<ProposalPreview::Row<Contact>>& rows) {
    PartTableModel table;
    table.columns = {{partColumnTitle(textKey("Name")), std::nullopt, false},
                     {partColumnTitle(textKey("Kind")), 90, false, true},
                     {partColumnTitle(textKey("Email")), 180, false, true},
                     {partColumnTitle(textKey("Tax ID")), 160, false},
                     {QString(), 84, true}};
    table.rows.reserve(rows.size());
    // A missing email or tax ID becomes an empty cell, so the ones after it keep their columns.
    for (const ProposalPreview::Row<Contact>& row : rows) {
        PartCell name;
        name.text = text(row.item.name);
        name.wraps = true;
        table.rows.push_back(PartRow{row.item.id.toString(),
                                     {name, small(tr(kindKey(row.item.kind)).toStdString()),
                                      small(row.item.email.value_or("")), small(row.item.taxID.value_or("")),
                                      pillCell(row.status)}});
    }
    return table;
}

PartTableModel taxCodes(const ProposalPreview& preview, const Workspace& books) {
    PartTableModel table;
    table.columns = {{partColumnTitle(textKey("Code")), 80, false},
                     {partColumnTitle(textKey("Name")), std::nullopt, false},
                     {partColumnTitle(textKey("Rate")), 70, true},
                     {partColumnTitle(textKey("Account")), 180, false},
                     {QString(), 84, true}};
    // Built once before the loop, so each row's account is a hash look-up and not another walk
    // through the books.
    const auto byID = accountsByID(books);
    for (const ProposalPreview::Row<TaxCode>& row : preview.taxCodes) {
        PartCell code;
        code.text = text(row.item.code);
        PartCell name;
        name.text = text(row.item.name);
        name.wraps = true;
        PartCell rate;
        // The rate is stored as a fraction and shown as a percentage: 0.075 times 100 is 7.5,
        // formatted with the scale 2.
        rate.text = text(Format::percentFigure(row.item.rate * Decimal(100), 2, RoundingMode::plain));
        rate.font = Font::digits;
        // Taken empty for its font and colour; the name is filled in next, as it is already a
        // QString.
        PartCell account = small("");
        account.text = displayName(byID, row.item.payableAccountID);
        table.rows.push_back(PartRow{row.item.id.toString(), {code, name, rate, account, pillCell(row.status)}});
    }
    return table;
}

// Each value is tried as a month, then a date, then a percentage. A value that fails to parse
// falls through to the next test and in the end is shown as it came, so no setting is dropped.
// Labels stay English here, because `fields` translates them and also tests them.
std::vector<Field> settings(const ProposalPreview& preview) {
    std::vector<Field> shown;
    shown.reserve(preview.settings.size());
    for (const auto& [field, value] : preview.settings) {
        if (field == "Fiscal year starts") {
            if (const std::optional<int> month = monthNumber(value)) {
                // Only the month is printed, so the year and day merely complete a valid date: "4"
                // becomes 1 April and is shown as April.
                shown.emplace_back(field, Format::date(LocalDate(2026, *month, 1), "LLLL", true));
                continue;
            }
        }
        // The length is checked first, so only values as long as "2025-12-31" are tried as a date;
        // one that does not parse goes on to the next test.
        if (const std::optional<LocalDate> day = value.size() == 10 ? LocalDate::parse(value) : std::nullopt) {
            shown.emplace_back(field, medium(*day));
            continue;
        }
        // A rate ("12.5%") as every percentage of the interface is written.
        if (value.ends_with('%')) {
            // The sign is cut off before parsing, and the number is divided by 100 because the
            // formatter is given a fraction: "12.5%" parses as 12.5 and is passed on as 0.125.
            if (const std::optional<Decimal> percent = Decimal::parse(std::string_view(value).substr(0, value.size() - 1))) {
                shown.emplace_back(field, Format::exactRate(*percent / Decimal(100), 2));
                continue;
            }
        }
        shown.emplace_back(field, value);
    }
    return shown;
}

std::vector<Field> rates(const ProposalPreview& preview, const Workspace& books) {
    std::vector<Field> shown;
    shown.reserve(preview.rates.size());
    for (const ExchangeRate& rate : preview.rates) {
        // Both parts are finished, translated texts, unlike the English labels of `settings`;
        // `fields` must therefore not translate these labels again. The figure is kept left to
        // right as one piece.
        shown.emplace_back(
            tr("%@ rate on %@", rate.currency.rawValue(), Format::date(rate.date, "MMMd")).toStdString(),
            trc("%@ per %@", "rate",
                BidiText::leftToRight(QString::fromStdString(Format::exchangeRate(rate.unitsPerReporting))),
                RateText::oneUnit(books.reporting))
                .toStdString());
    }
    return shown;
}

// The labels the preview gives its profile and settings values, in English; marked here so the
// translation tables hold them.
[[maybe_unused]] constexpr const char* fieldLabels[] = {
    textKey("Legal name"),          textKey("Address"),         textKey("Email"),
    textKey("Phone"),               textKey("Website"),         textKey("Tax ID"),
    textKey("Registration number"), textKey("Invoice language"), textKey("Fiscal year starts"),
    textKey("Income tax rate"),     textKey("Opening balances are dated")};

PartTableModel fields(const std::vector<Field>& rows, bool translateLabels) {
    PartTableModel table;
    table.columns = {{partColumnTitle(textKey("Setting")), 200, false},
                     {partColumnTitle(textKey("New value")), std::nullopt, false}};
    table.rows.reserve(rows.size());
    // Pairs have no record of their own, so the position serves as the row's id: the same label
    // keeps its id only while the order stays.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PartCell label;
        // With `translateLabels` the label is a key to look up; without it, it is shown as given.
        label.text = translateLabels ? tr(rows[i].first) : text(rows[i].first);
        label.role = ColorRole::textSecondary;
        label.wraps = true;
        PartCell value;
        // A phone number is one left-to-right piece: in a right-to-left sheet its groups of
        // digits would otherwise run from the right.
        value.text = rows[i].first == "Phone" ? BidiText::leftToRight(text(rows[i].second)) : text(rows[i].second);
        value.wraps = true;
        PartRow row{std::to_string(i), {label, value}};
        row.topAligned = true;
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::optional<QString> openingHeading(const ProposalPreview& preview) {
    // Balances are those at the end of the opening date, so the books start a day later: balances
    // on 31 December 2025 mean a start on 1 January 2026.
    if (!preview.openingDate) return std::nullopt;
    return tr("Balances on %@ · the books start %@", medium(*preview.openingDate),
              medium(preview.openingDate->addingDays(1)));
}

PartTableModel opening(const ProposalPreview& preview, const Workspace& books) {
    PartTableModel table;
    table.columns = {{partColumnTitle(textKey("Account")), std::nullopt, false},
                     {partColumnTitle(textKey("Debit")), 150, true},
                     {partColumnTitle(textKey("Credit")), 150, true}};
    // Without an opening entry the table keeps its columns and has no rows.
    if (!preview.opening) return table;
    const CurrencyCode& reporting = books.reporting;
    const int scale = reporting.minorUnits();
    const auto byID = accountsByID(books);
    table.rows.reserve(preview.opening->lines.size());
    for (const JournalLine& line : preview.opening->lines) {
        // The balancing line is one of the entry's own lines, found by its id; it alone gets the
        // pill and the tint.
        const bool balancing = preview.balancingLine && preview.balancingLine->id == line.id;
        PartCell account;
        account.text = displayName(byID, line.accountID);
        if (balancing) account.pill = PartPill{QString::fromUtf8(textKey("Difference")), ColorRole::warning,
                                               ColorRole::warningSubtle};
        if (line.currency != reporting) {
            // The aside gives the amount in the line's own currency, from whichever side is
            // filled, while the columns show it in the reporting currency.
            account.aside = text(Format::money(line.debit > Decimal() ? line.debit : line.credit, line.currency));
        }
        // One signed amount decides the column: above zero is a debit, below zero a credit. A line
        // of -80 leaves the debit cell empty and shows 80 under credit; a line of exactly zero
        // leaves both empty.
        const Decimal amount = line.reportingAmount(scale);
        PartCell debit;
        debit.font = Font::digits;
        if (amount > Decimal()) debit.text = plainAmount(amount, scale);
        PartCell credit;
        credit.font = Font::digits;
        if (amount < Decimal()) credit.text = plainAmount(-amount, scale);
        PartRow row{line.id.toString(), {account, debit, credit}};
        if (balancing) {
            row.background = ColorRole::warningSubtle;
            row.tint = 0.5;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

OpeningTotals openingTotals(const ProposalPreview& preview, const JournalEntry& entry, const Workspace& books) {
    const CurrencyCode& reporting = books.reporting;
    const int scale = reporting.minorUnits();
    Decimal total;
    for (const JournalLine& line : entry.lines) {
        const Decimal amount = line.reportingAmount(scale);
        // Only debits are added, since in a balanced entry the credits come to the same: lines of
        // 100, 50 and -150 total 150. Adding every line would give zero.
        if (amount > Decimal()) total = total + amount;
    }
    OpeningTotals totals;
    totals.label = tr("Total · %@", reporting.rawValue());
    totals.total = plainAmount(total, scale);
    if (preview.balancingLine) {
        // The sign of the balancing line tells which side was short. Debits of 150 against credits
        // of 120 need a line of -30, so the banner says 30 short on the credit side; a positive
        // line means the debit side.
        const Decimal amount = preview.balancingLine->reportingAmount(scale);
        const QString shown = plainAmount(amount.magnitude(), scale);
        const auto byID = accountsByID(books);
        const auto found = byID.find(preview.balancingLine->accountID);
        // An account that is not in the books leaves its place in the sentence empty.
        const QString account = found == byID.end() ? QString() : AccountText::inSentence(*found->second);
        totals.banner =
            amount < Decimal()
                ? tr("The balances were %@ short on the credit side, so the difference goes to %@. Check it against "
                     "your accountant’s figures; you can move it later with a journal entry.",
                     shown, account)
                : tr("The balances were %@ short on the debit side, so the difference goes to %@. Check it against "
                     "your accountant’s figures; you can move it later with a journal entry.",
                     shown, account);
    }
    // Promises the posting only when there is a date, the preview has no error and it holds the
    // books as they would be afterwards; otherwise the field keeps its default.
    if (preview.openingDate && !preview.error && preview.after) {
        totals.confirmation = tr("Balanced · Apply will post one opening entry dated %@", medium(*preview.openingDate));
    }
    return totals;
}

} // namespace kelvo::ProposalParts
