/*
 * Turns one broker file into trades in the books, in two steps held by a single form. `open` picks
 * a column mapping and guesses the other choices. `read` then applies the mapping to the table,
 * and `startReview` turns the rows read into a plan with a set of ticked row numbers. The review's
 * counts, lists, totals and texts are computed from that plan, those ticks and the filter on each
 * call, so nothing derived has to be kept in step. `importChange` is the only method that writes
 * to the books, and it plans afresh instead of recording the stored plan.
 */
#include "app/views/investments/model/TradeImportForm.h"

#include <algorithm>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/UnicodeText.h"
#include "core/money/Format.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/Holdings.h"
#include "core/records/Account.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/Journal.h"
#include "core/tradefiles/TradeMappingRules.h"

namespace kelvo {

namespace {

// Where brokers' files come from, by a word in the file name, and the name new holdings are
// then held at. The crypto exchanges give new holdings the crypto type.
struct Broker {
    // Must be lower case: `brokerOf` searches for it in a lowercased file name, so a key with a
    // capital would never match.
    const char* key;
    const char* heldAt;
    bool crypto;
};
constexpr Broker brokers[] = {
    {"ibkr", "IBKR", false},         {"interactive", "IBKR", false}, {"schwab", "Schwab", false},
    {"fidelity", "Fidelity", false}, {"coinbase", "Coinbase", true}, {"binance", "Binance", true},
    {"kraken", "Kraken", true},      {"robinhood", "Robinhood", false}, {"vanguard", "Vanguard", false},
    {"stockbit", "Stockbit", false}, {"ajaib", "Ajaib", false},      {"indodax", "Indodax", true},
};

// Finds a key anywhere in the name, and the first match in table order wins, so a name holding two
// keys gets the earlier entry. The pointer refers to the static table and stays valid; null means
// no key was found.
const Broker* brokerOf(const std::string& fileName) {
    const std::string lower = UnicodeText::lowercased(fileName);
    for (const Broker& broker : brokers) {
        if (lower.find(broker.key) != std::string::npos) return &broker;
    }
    return nullptr;
}

// Shared by the fallback search and by the check on the last trade's account, so both accept the
// same accounts: an account archived since the last trade is refused in both places.
bool isMoneyAccount(const Account& account) {
    return account.type == AccountType::asset && account.isBank && !account.isArchived;
}

// Takes the first match in the books' own order. With none, `open` leaves the form without a cash
// account, and `canReview` stays false until one is chosen.
std::optional<Uuid> firstMoneyAccount(const Workspace& books) {
    for (const Account& account : books.accounts) {
        if (isMoneyAccount(account)) return account.id;
    }
    return std::nullopt;
}

// Collects the rows' own numbers, not positions in the plan, so the ticks still mean the same rows
// when `importChange` builds a new plan.
std::set<int> importableRows(const std::vector<TradeImportItem>& plan) {
    std::set<int> rows;
    for (const TradeImportItem& item : plan) {
        if (item.isImportable()) rows.insert(item.row.row);
    }
    return rows;
}

// The index of the first row of data: after the header when there is one.
std::size_t firstDataRow(const TradeMapping& mapping) {
    // A negative `firstRow` counts as 0, since casting it to an unsigned type would give a huge
    // index. With `firstRow` 3 the data starts at index 4 under a header, and at 3 without one.
    // The result may lie past the end of the table, so callers check it.
    return static_cast<std::size_t>(std::max(mapping.firstRow, 0)) + (mapping.hasHeader ? 1U : 0U);
}

QString problemText(const TradeImportItem::Problem& problem) {
    if (const auto* closed = std::get_if<TradeImportItem::ClosedPeriod>(&problem)) {
        return kelvo::tr("%@ is in a closed period.", InvestmentTexts::date(closed->date, "yMMMd"));
    }
    if (const auto* other = std::get_if<TradeImportItem::OtherCurrency>(&problem)) {
        return kelvo::tr("In %@, but %@ is in %@.", other->row.rawValue(),
                         InvestmentTexts::sentenceName(other->holding), other->holdingCurrency.rawValue());
    }
    if (const auto* rate = std::get_if<TradeImportItem::NoRate>(&problem)) {
        return kelvo::tr("Needs a %@ rate on %@: add it in Settings → Currencies.", rate->currency.rawValue(),
                         InvestmentTexts::date(rate->date, "yMMMd"));
    }
    // The last alternative is taken without a test: `std::get` throws if `problem` holds anything
    // but the four handled here, so a new kind of problem needs its own branch above.
    const Decimal& held = std::get<TradeImportItem::SellsMoreThanHeld>(problem).held;
    if (held <= Decimal(0)) return kelvo::tr("Nothing was held to sell then. Is a buy missing from the file?");
    return kelvo::tr("More than the %@ held then. Is a buy missing from the file?", importQuantity(held));
}

QString tradeText(const TradeRow& row) {
    switch (row.kind) {
    case TradeKind::buy: return kelvo::tr("Buy %@ at %@", importQuantity(row.quantity), importPrice(row.price));
    case TradeKind::sell: return kelvo::tr("Sell %@ at %@", importQuantity(row.quantity), importPrice(row.price));
    // Income whose kind the row doesn't give is titled as "other".
    case TradeKind::income: return kelvo::tr(incomeKindTitle(row.incomeKind.value_or(InvestmentIncomeKind::other)));
    case TradeKind::fee:
    case TradeKind::opening:
    case TradeKind::split: return kelvo::tr(tradeKindTitle(row.kind));
    }
    return {};
}

} // namespace

QString rowCount(std::int64_t rows) { return kelvo::trn("%ld rows", "1 row", rows); }

QString importQuantity(const Decimal& quantity) { return InvestmentTexts::exactNumber(quantity); }

QString importPrice(const Decimal& price) { return InvestmentTexts::number(price, 2); }

TradeImportForm TradeImportForm::open(TradeFile file, const Workspace& books, bool review, bool monthFirst) {
    TradeImportForm form;
    form.file = std::move(file);
    const CSVTable& table = form.file.table;
    // A remembered layout is used only if it has one role per column of this table; otherwise the
    // roles would not line up with the columns and detection runs instead.
    const auto stored = books.tradeMappings.find(tradeSignature(table));
    if (stored != books.tradeMappings.end() && stored->second.roles.size() == table.columnCount()) {
        form.mapping = stored->second;
        form.remembered = true;
    } else {
        form.mapping = detectTradeMapping(table, monthFirst);
    }
    const Broker* broker = brokerOf(form.file.name);
    if (broker) {
        form.heldAt = broker->heldAt;
    } else {
        // Without a known broker the last holding in the books with a non-empty place wins, as
        // later ones overwrite earlier ones. If no holding has one, the text stays empty.
        for (const Holding& holding : books.holdings) {
            if (!holding.heldAt.empty()) form.heldAt = holding.heldAt;
        }
    }
    // Ends on the last trade in stored order, which need not be the latest by date, and stays null
    // when the books have no trades; `lastIsMoney` tests for that before using it.
    const InvestmentTrade* last = nullptr;
    for (const InvestmentTrade& trade : books.trades) last = &trade;
    // The last trade's cash account only while it is still a money account of the books.
    const bool lastIsMoney = last && last->cashAccountID && std::ranges::any_of(books.accounts, [&](const Account& a) {
        return a.id == *last->cashAccountID && isMoneyAccount(a);
    });
    form.cashID = lastIsMoney ? last->cashAccountID : firstMoneyAccount(books);
    form.newType = broker && broker->crypto ? InvestmentType::crypto : InvestmentType::stocks;
    if (review) {
        // Planning needs a cash account, so without one the form stays on the columns step even
        // when a review was asked for.
        if (const std::optional<Uuid> money = firstMoneyAccount(books)) {
            const TradeImportOptions plain{broker ? broker->heldAt : "", *money, InvestmentType::stocks};
            form.plan = planTradeImport(books, form.read().rows, plain);
            form.included = importableRows(form.plan);
            form.reviewing = true;
        }
    }
    return form;
}

// The place is trimmed only in the result; the form keeps the text as typed, so trimming doesn't
// disturb the user's typing.
std::optional<TradeImportOptions> TradeImportForm::options() const {
    if (!cashID) return std::nullopt;
    return TradeImportOptions{std::string(UnicodeText::trimmingBlanks(heldAt)), *cashID, newType};
}

// Reads the table again on every call and stores nothing, so a change by `setRole` shows in the
// next read. Methods taking a `TradeRows` expect one read with the current mapping.
TradeRows TradeImportForm::read() const { return readTradeRows(mapping, file.table); }

// Dropped rows are not counted because `explanation` reports them separately, by row number. Rows
// above the table are not counted either.
int TradeImportForm::notTrades(const TradeRows& read) {
    return static_cast<int>(std::count_if(read.skipped.begin(), read.skipped.end(), [](const SkippedRow& skipped) {
        return !isDropped(skipped.reason) && skipped.reason != SkipReason::aboveTable;
    }));
}

void TradeImportForm::setRole(std::size_t column, TradeColumn role) {
    while (mapping.roles.size() <= column) mapping.roles.push_back(TradeColumn::ignore);
    // The role is cleared elsewhere before it is assigned below; the other way round, the
    // replacement would wipe the column just set. Giving column 2 the price role in date, price,
    // quantity leaves date, ignore, price. Ignore is exempt because many columns may share it.
    if (role != TradeColumn::ignore) std::replace(mapping.roles.begin(), mapping.roles.end(), role, TradeColumn::ignore);
    mapping.roles[column] = role;
}

QString TradeImportForm::columnTitle(std::size_t column) const {
    const auto header = static_cast<std::size_t>(std::max(mapping.firstRow, 0));
    // A column the file leaves untitled is called by its place, as a file without a header's are.
    if (mapping.hasHeader && header < file.table.rows.size() && column < file.table.rows[header].size())
        if (const QString title = QString::fromStdString(file.table.rows[header][column]).trimmed(); !title.isEmpty())
            return title;
    // Columns are indexed from 0 but shown from 1, so index 0 reads "Column 1".
    return kelvo::tr("Column %ld", static_cast<std::int64_t>(column + 1));
}

QString TradeImportForm::firstRowCell(std::size_t column) const {
    const std::size_t first = firstDataRow(mapping);
    if (first >= file.table.rows.size() || column >= file.table.rows[first].size()) return {};
    return QString::fromStdString(file.table.rows[first][column]);
}

QString TradeImportForm::fileLine(const TradeRows& read) const {
    // Capped at the table's size so that the unsigned subtraction below can't wrap around. With 25
    // rows and a header at index 2, `first` is 3 and the line says 22 rows; a table with only a
    // header says 0.
    const std::size_t first = std::min(firstDataRow(mapping), file.table.rows.size());
    QStringList parts{rowCount(static_cast<std::int64_t>(file.table.rows.size() - first)),
                      kelvo::trn("%ld columns", "1 column", static_cast<std::int64_t>(file.table.columnCount()))};
    // The dates come only from rows read as trades. The check is needed because on an empty range
    // `minmax_element` returns end iterators, which must not be dereferenced.
    if (!read.rows.empty()) {
        const auto [earliest, latest] = std::minmax_element(
            read.rows.begin(), read.rows.end(), [](const TradeRow& a, const TradeRow& b) { return a.date < b.date; });
        // The year once when both dates share it, both years when they differ.
        parts << QString::fromStdString(Format::range(earliest->date, latest->date, Format::RangeStyle::medium));
    }
    return BidiText::joined(parts);
}

namespace {

// The sentence naming the rows that are no trades.
QString leftOut(const TradeRows& read) {
    const int skipped = TradeImportForm::notTrades(read);
    if (skipped == 0) {
        return kelvo::tr("Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of "
                         "the type above.");
    }
    if (skipped == 1) {
        return kelvo::tr("Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of "
                         "the type above. 1 row isn’t a trade (a total or a note) and is left out.");
    }
    return kelvo::trn("Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of "
                      "the type above. %ld rows aren’t trades (totals or notes) and are left out.",
                      "Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of "
                      "the type above. 1 row isn’t a trade (a total or a note) and is left out.",
                      static_cast<std::int64_t>(skipped));
}

} // namespace

QString TradeImportForm::explanation(const TradeRows& read) {
    QString text = leftOut(read);
    // A quantity the file leaves open is never taken for thousands: the user is told which.
    const auto unclear = std::find_if(read.skipped.begin(), read.skipped.end(), [](const SkippedRow& skipped) {
        return skipped.reason == SkipReason::unclearQuantity;
    });
    // Only the first unclear quantity is quoted, as an example standing for all such rows.
    if (unclear != read.skipped.end()) {
        text += QLatin1Char(' ');
        text += kelvo::tr("A quantity such as %@ could be decimals or thousands, and no other number in the file "
                                 "shows which: those rows are left out.",
                                 QString::fromStdString(unclear->detail));
    }
    // Rows that may hold a trade the reading could not make out (a kind it does not know, income
    // below zero, a buy without a quantity) are named by their rows: "Review 22 rows" of a file
    // of 25 would pass them over in silence.
    std::vector<int> dropped;
    for (const SkippedRow& skipped : read.skipped)
        if (isDropped(skipped.reason) && skipped.reason != SkipReason::unclearQuantity) dropped.push_back(skipped.row);
    if (!dropped.empty()) {
        text += QLatin1Char(' ');
        // The singular text has no place for the count, so it names the second argument
        // explicitly; a plain placeholder would take the count instead of the row number.
        text += kelvo::trn("%ld rows can’t be read as trades and are left out: rows %@.",
                           "1 row can’t be read as a trade and is left out: row %2$@.",
                           static_cast<std::int64_t>(dropped.size()), ListText::rowNumbers(dropped));
    }
    return text;
}

QString TradeImportForm::reviewTitle(const TradeRows& read) {
    return read.rows.size() == 1
               ? kelvo::tr("Review 1 row")
               : kelvo::trn("Review %ld rows", "Review 1 row", static_cast<std::int64_t>(read.rows.size()));
}

bool TradeImportForm::canReview(const TradeRows& read) const {
    return !read.rows.empty() && isComplete(mapping) && cashID.has_value();
}

// Returns before touching any field when the review can't start, so an earlier plan and its ticks
// survive. Otherwise both are replaced, and ticks the user had changed are lost.
void TradeImportForm::startReview(const Workspace& books) {
    const TradeRows rows = read();
    const std::optional<TradeImportOptions> chosen = options();
    if (!chosen || !canReview(rows)) return;
    plan = planTradeImport(books, rows.rows, *chosen);
    included = importableRows(plan);
    filter = all;
    reviewing = true;
}

const char* TradeImportForm::category(const TradeImportItem& item) {
    if (std::holds_alternative<TradeImportItem::Matched>(item.status)) return ready;
    if (std::holds_alternative<TradeImportItem::NewHolding>(item.status)) return fresh;
    if (std::holds_alternative<TradeImportItem::Duplicate>(item.status)) return duplicate;
    // Whatever is not one of the three statuses above lands here, so a new status would be shown
    // as a problem until it gets its own test.
    return problem;
}

// Compares the chips' text, not their addresses, so a caller may pass an equal string from
// elsewhere. The count covers the whole plan, whatever the filter is.
int TradeImportForm::count(const char* chip) const {
    if (std::string_view(chip) == all) return static_cast<int>(plan.size());
    return static_cast<int>(std::count_if(plan.begin(), plan.end(), [chip](const TradeImportItem& item) {
        return std::string_view(category(item)) == chip;
    }));
}

// The pointers refer to items inside `plan` and dangle once it is replaced, as `startReview` does.
// The same holds for `chosen`.
std::vector<const TradeImportItem*> TradeImportForm::shown() const {
    std::vector<const TradeImportItem*> items;
    for (const TradeImportItem& item : plan) {
        if (filter == all || filter == category(item)) items.push_back(&item);
    }
    return items;
}

// Both tests matter: `setTicked` stores any row number it is given, so it is the importable test
// here that keeps a duplicate or a problem row out of `chosen` and the totals.
bool TradeImportForm::ticked(const TradeImportItem& item) const {
    return item.isImportable() && included.contains(item.row.row);
}

void TradeImportForm::setTicked(int row, bool on) {
    if (on) {
        included.insert(row);
    } else {
        included.erase(row);
    }
}

std::vector<const TradeImportItem*> TradeImportForm::chosen() const {
    std::vector<const TradeImportItem*> items;
    for (const TradeImportItem& item : plan) {
        if (ticked(item)) items.push_back(&item);
    }
    return items;
}

std::vector<std::string> TradeImportForm::newNames() const {
    // The set both removes repeats and sorts. It orders by character code, so "Zeta" comes before
    // "alpha".
    std::set<std::string> names;
    for (const TradeImportItem* item : chosen()) {
        if (!std::holds_alternative<TradeImportItem::NewHolding>(item->status)) continue;
        // The symbol stands in when the row has no name; a row with neither adds nothing to the
        // list.
        if (const std::optional<std::string>& name = item->row.name ? item->row.name : item->row.symbol) {
            names.insert(*name);
        }
    }
    return {names.begin(), names.end()};
}

Decimal TradeImportForm::total(TradeKind kind) const {
    Decimal sum;
    for (const TradeImportItem* item : chosen()) {
        if (item->row.kind == kind) sum = sum + item->cash;
    }
    // The sign is dropped after adding, not for each item: -100 and -50 give 150, while 30 and -30
    // cancel to 0. The sum is in the reporting currency, the one `row` shows `cash` in.
    return sum.magnitude();
}

QString TradeImportForm::importTitle() const {
    const std::size_t count = chosen().size();
    return count == 1 ? kelvo::tr("Import 1 trade")
                      : kelvo::trn("Import %ld trades", "Import 1 trade", static_cast<std::int64_t>(count));
}

ColorRole TradeImportForm::tone(const std::string& chip) {
    if (chip == ready) return ColorRole::positive;
    if (chip == fresh) return ColorRole::info;
    if (chip == problem) return ColorRole::warning;
    // Duplicates and the "All" chip both end here, as does any unknown name.
    return ColorRole::textTertiary;
}

std::vector<TradeImportForm::Row> TradeImportForm::rows(const Workspace& books) const {
    // Comparing neighbours is enough, in any date order: if all neighbours share a year, the whole
    // plan does. Years 2019, 2025, 2025 differ at the first pair, so each row shows its year. A
    // plan of one row or none has no pair and shows none.
    const bool years = std::adjacent_find(plan.begin(), plan.end(), [](const TradeImportItem& a, const TradeImportItem& b) {
                           return a.row.date.year() != b.row.date.year();
                       }) != plan.end();
    std::vector<Row> shown;
    shown.reserve(plan.size());
    for (const TradeImportItem& item : plan) shown.push_back(row(item, books, years));
    return shown;
}

TradeImportForm::Row TradeImportForm::row(const TradeImportItem& item, const Workspace& books, bool withYear) const {
    Row shown;
    shown.date = InvestmentTexts::date(item.row.date, withYear ? "yMMMd" : "MMMd");
    shown.holding = QString::fromStdString(item.row.label());
    if (const auto* matched = std::get_if<TradeImportItem::Matched>(&item.status)) {
        // The qualified name is needed because the pointer declared here hides the function. If
        // the books no longer have the holding, the label from the file stays.
        if (const Holding* holding = kelvo::holding(books, matched->holdingID)) {
            shown.holding = QString::fromStdString(displayName(*holding));
        }
    }
    shown.trade = tradeText(item.row);
    // A row held back is not converted, whatever held it back (a closed period, another
    // currency, no rate): its cash is the file's, in the row's own currency.
    const auto* problem = std::get_if<TradeImportItem::Problem>(&item.status);
    // In this method `problem` is the pointer just above, not the chip name of the same spelling.
    if (problem) {
        const Holding* holding = matchHolding(books, item.row);
        // The row's own currency comes first, then that of the holding it matches, then the
        // reporting currency. A row without a currency that matches a EUR holding is shown in EUR.
        const CurrencyCode own = item.row.currency.value_or(holding ? holding->currency : books.reporting);
        shown.cash = InvestmentTexts::money(nativeCash(item.row), own, true);
    } else {
        shown.cash = InvestmentTexts::money(item.cash, books.reporting, true);
    }
    shown.cashRole = item.cash.signum() > 0 ? ColorRole::positive : ColorRole::textPrimary;
    const char* kind = category(item);
    shown.tone = tone(kind);
    if (std::holds_alternative<TradeImportItem::Matched>(item.status)) {
        shown.status = kelvo::tr("Matched");
    } else if (std::holds_alternative<TradeImportItem::NewHolding>(item.status)) {
        shown.status = kelvo::tr("New · %@", InvestmentTexts::typeTitle(newType));
    } else if (const auto* copy = std::get_if<TradeImportItem::Duplicate>(&item.status)) {
        shown.status = kelvo::tr("Already in the books");
        // The entry number may be absent; the row then shows its status without a note.
        if (copy->entryNumber) shown.note = kelvo::tr("%@ · skipped", *copy->entryNumber);
        shown.canTick = false;
        shown.faded = true;
    } else {
        shown.status = kelvo::tr("Needs a look");
        // Relies on the three tests above covering the other statuses: `std::get` throws if the
        // item holds anything but a problem.
        shown.note = problemText(std::get<TradeImportItem::Problem>(item.status));
        shown.noteRole = ColorRole::warning;
        shown.canTick = false;
    }
    return shown;
}

void TradeImportForm::importChange(Workspace& books) const {
    const std::optional<TradeImportOptions> chosenOptions = options();
    // Without a cash account nothing happens at all; the mapping isn't remembered either.
    if (!chosenOptions) return;
    // Stored under the same signature `open` looks up, replacing any earlier mapping for that
    // layout. This comes before the trades are recorded, so a refusal further down leaves the
    // mapping already set in the `books` passed in.
    books.tradeMappings.insert_or_assign(tradeSignature(file.table), mapping);
    // Planned again against the books as they are now: a row imported meanwhile (by an agent,
    // another window) is a duplicate by now and is left out, a holding made meanwhile is joined.
    std::vector<TradeImportItem> items;
    // A row must be importable now and also have been ticked. With rows 4, 5 and 6 ticked and 5
    // recorded meanwhile, only 4 and 6 go in. A row that has become importable since the review is
    // left out too, as it was never ticked.
    for (TradeImportItem& item : planTradeImport(books, read().rows, *chosenOptions))
        if (item.isImportable() && included.contains(item.id())) items.push_back(std::move(item));
    (void)importTrades(books, items, *chosenOptions, EntrySource::imported(file.name));
}

} // namespace kelvo
