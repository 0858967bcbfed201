#include "core/import/StatementColumns.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <variant>

#include "core/base/UnicodeText.h"
#include "core/import/HeaderText.h"
#include "core/import/NumberMarks.h"
#include "core/import/StatementCell.h"
#include "core/import/TableStart.h"

namespace kelvo {

namespace {

struct RoleWords {
    ColumnRole role;
    std::span<const std::string_view> words;
};

// Header words by role, lower case; no word stands under two roles.
constexpr std::array<std::string_view, 18> dateWords{"date",
                                                     "tanggal",
                                                     "tgl",
                                                     "fecha",
                                                     "datum",
                                                     "data",
                                                     "\u65E5\u4ED8",
                                                     "\u65E5\u671F",
                                                     "\u062A\u0627\u0631\u064A\u062E",
                                                     "posted",
                                                     "transaction date",
                                                     "booking date",
                                                     "value date",
                                                     "valuta",
                                                     "buchungstag",
                                                     "wertstellungstag",
                                                     "date de valeur",
                                                     "buchung"};
constexpr std::array<std::string_view, 32> descriptionWords{"description",
                                                            "desc",
                                                            "memo",
                                                            "details",
                                                            "detail",
                                                            "narrative",
                                                            "payee",
                                                            "name",
                                                            "reference",
                                                            "keterangan",
                                                            "uraian",
                                                            "concepto",
                                                            "descripci\u00F3n",
                                                            "libell\u00E9",
                                                            "libelle",
                                                            "verwendungszweck",
                                                            "buchungstext",
                                                            "descri\u00E7\u00E3o",
                                                            "hist\u00F3rico",
                                                            "\u6458\u8981",
                                                            "\u8AAC\u660E",
                                                            "\u5185\u5BB9",
                                                            "\u8BF4\u660E",
                                                            "\u5907\u6CE8",
                                                            "\u0627\u0644\u0648\u0635\u0641",
                                                            "transaction",
                                                            "particulars",
                                                            "omschrijving",
                                                            "descrizione",
                                                            "beschreibung",
                                                            "text",
                                                            "beskrivning"};
constexpr std::array<std::string_view, 19> amountWords{"amount",
                                                       "jumlah",
                                                       "nominal",
                                                       "importe",
                                                       "montant",
                                                       "betrag",
                                                       "valor",
                                                       "\u91D1\u984D",
                                                       "\u91D1\u989D",
                                                       "\u0627\u0644\u0645\u0628\u0644\u063A",
                                                       "value",
                                                       "sum",
                                                       "bedrag",
                                                       "belopp",
                                                       "umsatz",
                                                       "importo",
                                                       "bel\u00F8b",
                                                       "bel\u00F8p",
                                                       "\u0441\u0443\u043C\u043C\u0430"};
constexpr std::array<std::string_view, 23> moneyInWords{"credit",
                                                        "deposit",
                                                        "deposits",
                                                        "money in",
                                                        "paid in",
                                                        "in",
                                                        "kredit",
                                                        "masuk",
                                                        "abono",
                                                        "haber",
                                                        "cr\u00E9dit",
                                                        "haben",
                                                        "entrada",
                                                        "cr\u00E9dito",
                                                        "\u5165\u91D1",
                                                        "\u6536\u5165",
                                                        "\u062F\u0627\u0626\u0646",
                                                        "credits",
                                                        "accrediti",
                                                        "entrate",
                                                        "\u043F\u0440\u0438\u0445\u043E\u0434",
                                                        "insättning",
                                                        "inkomsten"};
constexpr std::array<std::string_view, 23> moneyOutWords{"debit",
                                                         "withdrawal",
                                                         "withdrawals",
                                                         "money out",
                                                         "paid out",
                                                         "out",
                                                         "debet",
                                                         "keluar",
                                                         "cargo",
                                                         "debe",
                                                         "d\u00E9bit",
                                                         "soll",
                                                         "sa\u00EDda",
                                                         "d\u00E9bito",
                                                         "\u51FA\u91D1",
                                                         "\u652F\u51FA",
                                                         "\u0645\u062F\u064A\u0646",
                                                         "debits",
                                                         "addebiti",
                                                         "uscite",
                                                         "\u0440\u0430\u0441\u0445\u043E\u0434",
                                                         "uttag",
                                                         "uitgaven"};
constexpr std::array<std::string_view, 9> balanceWords{
    "balance",         "saldo",        "solde",
    "\u6B8B\u9AD8",    "\u4F59\u989D", "\u0627\u0644\u0631\u0635\u064A\u062F",
    "running balance", "kontostand",   "\u043E\u0441\u0442\u0430\u0442\u043E\u043A"};

const std::array<RoleWords, 6>& headerWords() {
    static const std::array<RoleWords, 6> table{{
        {ColumnRole::date, dateWords},
        {ColumnRole::description, descriptionWords},
        {ColumnRole::amount, amountWords},
        {ColumnRole::moneyIn, moneyInWords},
        {ColumnRole::moneyOut, moneyOutWords},
        {ColumnRole::balance, balanceWords},
    }};
    return table;
}

// Whether the caller asked a detection to stop; checked in every loop over the columns.
struct Stopped {
    const std::atomic<bool>* flag = nullptr;
    [[nodiscard]] bool operator()() const { return flag != nullptr && flag->load(std::memory_order_relaxed); }
};

// The header words of a role cut into words once, in static storage.
const std::vector<HeaderLabel>& labelsOf(ColumnRole role) {
    static const std::array<std::vector<HeaderLabel>, enumCases(ColumnRole{}).size()> labels = [] {
        std::array<std::vector<HeaderLabel>, enumCases(ColumnRole{}).size()> made;
        for (const RoleWords& entry : headerWords()) {
            for (const std::string_view word : entry.words) made[static_cast<std::size_t>(entry.role)].emplace_back(word);
        }
        return made;
    }();
    return labels[static_cast<std::size_t>(role)];
}

bool has(const std::vector<ColumnRole>& roles, ColumnRole role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

std::optional<std::size_t> firstWith(const std::vector<ColumnRole>& roles, ColumnRole role) {
    const auto found = std::find(roles.begin(), roles.end(), role);
    if (found == roles.end()) return std::nullopt;
    return static_cast<std::size_t>(found - roles.begin());
}

bool isAnyDate(std::string_view value) {
    return StatementCell::date(value, DateOrder::dmy) || StatementCell::date(value, DateOrder::mdy);
}

using Sample = std::vector<const std::vector<std::string>*>;

// The share of a column's non-empty sample values that pass `test` is above `share`; false for
// a column without values.
template <typename Test>
bool mostly(const Sample& sample, std::size_t column, Test test, double share = 0.8) {
    std::size_t values = 0;
    std::size_t read = 0;
    for (const auto* row : sample) {
        const std::string_view value = cellAt(*row, column);
        if (value.empty()) continue;
        ++values;
        read += test(value) ? 1 : 0;
    }
    return values > 0 && static_cast<double>(read) > share * static_cast<double>(values);
}

// Whether a column's values fit amounts: more than half read as one and are nothing but one (so
// a column of texts that hold some number is not taken). An empty column fits: money in and out
// columns of a short file may hold nothing yet.
bool fitsAmounts(const Sample& sample, std::size_t column) {
    const bool any =
        std::any_of(sample.begin(), sample.end(), [&](const auto* row) { return !cellAt(*row, column).empty(); });
    if (!any) return true;
    return mostly(
               sample, column, [](std::string_view v) { return StatementCell::amount(v).has_value(); }, 0.5) &&
           mostly(sample, column, StatementCell::isAmountOnly, 0.5);
}

// Whether every value of the column is a whole number written with digits alone: reference,
// account or card numbers, where money shows a sign, a decimal or grouping mark or a currency
// somewhere. False for a column without values.
bool plainNumbers(const Sample& sample, std::size_t column) {
    bool any = false;
    for (const auto* row : sample) {
        const std::string_view value = cellAt(*row, column);
        if (value.empty()) continue;
        any = true;
        if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    }
    return any;
}

// Whether a value of the column carries a direction mark saying money in (`in`) or out.
bool marked(const Sample& sample, std::size_t column, bool in) {
    return std::any_of(sample.begin(), sample.end(),
                       [&](const auto* row) { return StatementCell::directionMark(cellAt(*row, column)) == in; });
}

// Whether the column's values fit the role. A column without values fits the roles that may be
// empty in a short file (money in, money out, a balance, a description), never a date or an
// amount, which every line needs.
bool fits(ColumnRole role, const Sample& sample, std::size_t column) {
    const bool any =
        std::any_of(sample.begin(), sample.end(), [&](const auto* row) { return !cellAt(*row, column).empty(); });
    if (!any) return role != ColumnRole::date && role != ColumnRole::amount;
    switch (role) {
    case ColumnRole::date: return mostly(sample, column, isAnyDate, 0.5);
    case ColumnRole::amount:
    case ColumnRole::moneyIn:
    case ColumnRole::moneyOut:
    case ColumnRole::balance: return fitsAmounts(sample, column);
    case ColumnRole::direction:
        return mostly(
            sample, column, [](std::string_view v) { return StatementCell::direction(v).has_value(); }, 0.99);
    case ColumnRole::ignore:
    case ColumnRole::description: break;
    }
    return true;
}

// The roles the header titles name, each kept only where the column's values fit it. Exact
// titles first, then titles that name a word, the specific roles first ("Debit Amount" is money
// out, "Running Balance (EUR)" a balance); a column whose values do not fit its role is passed
// over and the role may go to a later column.
std::vector<ColumnRole> rolesFromTitles(const std::vector<std::string>& titles, const Sample& sample,
                                        std::size_t width, const Stopped& stopped) {
    std::vector<ColumnRole> roles(width, ColumnRole::ignore);
    std::vector<HeaderText> texts;
    texts.reserve(titles.size());
    for (const std::string& title : titles) texts.emplace_back(title);
    std::vector<bool> refused(width, false);
    // The roles given so far, so that each is given once without a walk of the columns.
    std::array<bool, enumCases(ColumnRole{}).size()> taken{};
    const auto isTaken = [&](ColumnRole role) { return taken[static_cast<std::size_t>(role)]; };

    const auto give = [&](std::size_t column, ColumnRole role) {
        // Money in or out whose values carry the other direction's mark ("0.80Dr" below
        // "Credit") are signed amounts the header does not line up with.
        if ((role == ColumnRole::moneyIn || role == ColumnRole::moneyOut) &&
            marked(sample, column, role == ColumnRole::moneyOut) && !isTaken(ColumnRole::amount)) {
            role = ColumnRole::amount;
        }
        if (fits(role, sample, column)) {
            roles[column] = role;
            taken[static_cast<std::size_t>(role)] = true;
        } else {
            refused[column] = true;
        }
    };
    const std::size_t titled = std::min(texts.size(), width);
    for (std::size_t column = 0; column < titled && !stopped(); ++column) {
        for (const RoleWords& entry : headerWords()) {
            if (std::none_of(entry.words.begin(), entry.words.end(),
                             [&](std::string_view w) { return texts[column].is(w); })) {
                continue;
            }
            if (!isTaken(entry.role)) give(column, entry.role);
            break;
        }
    }
    // Then titles that name a word, role by role in this order and word by word, so the most
    // specific title wins ("Transaction Description" before "Transaction Type").
    constexpr std::array<ColumnRole, 6> containmentOrder{ColumnRole::balance,  ColumnRole::moneyIn,
                                                         ColumnRole::moneyOut, ColumnRole::date,
                                                         ColumnRole::amount,   ColumnRole::description};
    for (const ColumnRole candidate : containmentOrder) {
        for (const HeaderLabel& word : labelsOf(candidate)) {
            for (std::size_t column = 0; column < titled && !isTaken(candidate) && !stopped(); ++column) {
                if (roles[column] == ColumnRole::ignore && !refused[column] && texts[column].names(word)) {
                    give(column, candidate);
                }
            }
        }
    }
    return roles;
}

std::size_t given(const std::vector<ColumnRole>& roles) {
    return static_cast<std::size_t>(
        std::count_if(roles.begin(), roles.end(), [](ColumnRole role) { return role != ColumnRole::ignore; }));
}

// The amount a row gives under money-in and money-out columns, or one amount column.
struct Flow {
    std::optional<std::size_t> amount, in, out;
    [[nodiscard]] std::optional<Decimal> of(const std::vector<std::string>& row) const {
        if (amount) return StatementCell::amount(cellAt(row, *amount));
        Decimal sum;
        bool any = false;
        for (const auto& [column, sign] : {std::pair{in, 1}, std::pair{out, -1}}) {
            if (!column) continue;
            if (const auto value = StatementCell::amount(cellAt(row, *column))) {
                sum += sign > 0 ? value->magnitude() : -value->magnitude();
                any = true;
            }
        }
        if (!any) return std::nullopt;
        return sum;
    }
};

// How many of the sample's neighbouring rows a running balance in `balance` confirms with the
// flow: the later balance less the earlier one is the amount of the later row (a balance after
// each line) or of the earlier one (a balance before it), for files oldest first or newest first,
// whichever confirms most. Pairs whose cells do not read are not counted among `pairs`.
struct Confirmation {
    std::size_t matches = 0;
    std::size_t pairs = 0;
    /// The balance is the one before each line, not after it.
    bool before = false;
    [[nodiscard]] bool convincing() const { return pairs >= 2 && matches * 10 >= pairs * 8; }
    [[nodiscard]] double share() const { return pairs == 0 ? 0.0 : double(matches) / double(pairs); }
};

// Whether the sample's rows run oldest first (true) or newest first (false) by their dates; none
// when the dates do not say (all on one day, or no date column).
std::optional<bool> oldestFirst(const Sample& sample, std::optional<std::size_t> dateColumn, DateOrder order) {
    if (!dateColumn) return std::nullopt;
    std::optional<LocalDate> previous;
    std::size_t rising = 0;
    std::size_t falling = 0;
    for (const auto* row : sample) {
        const auto day = StatementCell::date(cellAt(*row, *dateColumn), order);
        if (!day) continue;
        if (previous && *previous < *day) ++rising;
        if (previous && *day < *previous) ++falling;
        previous = day;
    }
    if (rising == falling) return std::nullopt;
    return rising > falling;
}

// `direction` says which way the rows run when the dates tell; a balance alone cannot, as a
// balance before each line read newest first is one after each line read oldest first with every
// amount turned round.
Confirmation confirmation(const Sample& sample, std::size_t balance, const Flow& flow, bool negated,
                          std::optional<bool> direction) {
    // oldest first after, newest first after, oldest first before, newest first before
    std::array<Confirmation, 4> ways{};
    ways[2].before = ways[3].before = true;
    for (std::size_t i = 1; i < sample.size(); ++i) {
        const auto earlier = StatementCell::amount(cellAt(*sample[i - 1], balance));
        const auto later = StatementCell::amount(cellAt(*sample[i], balance));
        if (!earlier || !later) continue;
        const Decimal rise = *later - *earlier;
        for (const auto& [way, row, sign] :
             {std::tuple{0, i, 1}, std::tuple{1, i - 1, -1}, std::tuple{2, i - 1, 1}, std::tuple{3, i, -1}}) {
            const auto amount = flow.of(*sample[row]);
            if (!amount || amount->isZero()) continue; // a zero confirms any column that does not change
            ++ways[static_cast<std::size_t>(way)].pairs;
            const Decimal expected = negated ? -*amount : *amount;
            if ((sign > 0 ? rise : -rise) == expected) ++ways[static_cast<std::size_t>(way)].matches;
        }
    }
    if (direction) {
        // Only the ways the dates allow.
        for (std::size_t way = 0; way < ways.size(); ++way) {
            if ((way % 2 == 0) != *direction) ways[way] = Confirmation{0, 0, ways[way].before};
        }
    }
    return *std::max_element(ways.begin(), ways.end(),
                             [](const Confirmation& a, const Confirmation& b) { return a.share() < b.share(); });
}

// Several columns of amounts and no header to tell them apart: the assignment a running
// balance confirms (one amount column, or money in and money out), else nothing; two that it
// confirms alike are no answer either.
bool rolesFromBalance(std::vector<ColumnRole>& roles, const std::vector<std::size_t>& columns, const Sample& sample,
                      std::optional<bool> direction, const DetectionControl& control) {
    const Stopped stopped{control.stop};
    const auto tried = [&] {
        if (control.balanceTrials != nullptr) ++*control.balanceTrials;
    };
    std::optional<std::pair<Confirmation, std::vector<std::pair<std::size_t, ColumnRole>>>> best;
    bool tied = false;
    const auto consider = [&](const Confirmation& found, std::vector<std::pair<std::size_t, ColumnRole>> assignment) {
        if (!found.convincing()) return;
        if (best && found.matches == best->first.matches) tied = true;
        if (!best || found.matches > best->first.matches) {
            best.emplace(found, std::move(assignment));
            tied = false;
        }
    };
    for (const std::size_t balance : columns) {
        for (const std::size_t a : columns) {
            if (a == balance) continue;
            if (stopped()) return false;
            tried();
            consider(confirmation(sample, balance, Flow{a, {}, {}}, false, direction),
                     {{balance, ColumnRole::balance}, {a, ColumnRole::amount}});
            for (const std::size_t b : columns) {
                if (b == balance || b == a) continue;
                tried();
                consider(confirmation(sample, balance, Flow{{}, a, b}, false, direction),
                         {{balance, ColumnRole::balance}, {a, ColumnRole::moneyIn}, {b, ColumnRole::moneyOut}});
            }
        }
    }
    if (!best || tied) return false;
    for (const auto& [column, role] : best->second) {
        // A balance printed before each line is not the balance after it that lines carry.
        if (role != ColumnRole::balance || !best->first.before) roles[column] = role;
    }
    return true;
}

// The first column left without a role whose values are all direction words, when the amounts
// carry no sign; else the first whose values are mostly such words, whose other values then
// leave the mapping for the user to check rather than read as money in.
std::optional<std::size_t> directionColumnOf(const std::vector<ColumnRole>& roles, const Sample& sample,
                                             std::size_t width, const Stopped& stopped) {
    const auto amount = firstWith(roles, ColumnRole::amount);
    if (!amount || has(roles, ColumnRole::moneyIn) || has(roles, ColumnRole::moneyOut)) return std::nullopt;
    const bool signedAmounts = std::any_of(sample.begin(), sample.end(), [&](const auto* row) {
        const auto value = StatementCell::amount(cellAt(*row, *amount));
        return value && value->isNegative();
    });
    if (signedAmounts) return std::nullopt;
    for (const double share : {0.99, 0.5}) {
        for (std::size_t column = 0; column < width && !stopped(); ++column) {
            if (roles[column] != ColumnRole::ignore) continue;
            if (mostly(
                    sample, column, [](std::string_view v) { return StatementCell::direction(v).has_value(); },
                    share)) {
                return column;
            }
        }
    }
    return std::nullopt;
}

// The rows a mapping reads: from `firstRow`, past its header.
std::size_t firstLineRow(const StatementMapping& mapping, const CSVTable& table) {
    const auto first = static_cast<std::size_t>(std::max(mapping.firstRow, 0));
    return std::min(table.rows.size(), first + (mapping.hasHeader ? 1 : 0));
}

// Words that make a line a balance or a total when its text holds nothing else.
const std::unordered_set<std::string_view>& balanceWordSet() {
    static const std::unordered_set<std::string_view> words{
        "balance",      "saldo",       "solde",        "kontostand",
        "anfangssaldo", "endsaldo",    "schlusssaldo", "startsaldo",
        "beginsaldo",   "eindsaldo",   "saldi",        "\u043E\u0441\u0442\u0430\u0442\u043E\u043A",
        "\u6B8B\u9AD8", "\u4F59\u989D"};
    return words;
}

const std::unordered_set<std::string_view>& totalWordSet() {
    static const std::unordered_set<std::string_view> words{
        "total",        "totals",      "subtotal", "summe",
        "gesamt",       "totaal",      "totale",   "\u0438\u0442\u043E\u0433\u043E",
        "\u5408\u8A08", "\u5408\u8BA1"};
    return words;
}

// Words that may stand beside those: which balance, of when.
const std::unordered_set<std::string_view>& balanceFillers() {
    static const std::unordered_set<std::string_view> words{
        "opening",   "closing",  "start",    "starting", "end",          "ending", "beginning", "initial",  "final",
        "new",       "old",      "previous", "current",  "available",    "ledger", "brought",   "carried",  "forward",
        "b",         "f",        "c",        "bf",       "cf",           "of",     "the",       "day",      "period",
        "statement", "account",  "per",      "on",       "as",           "at",     "to",        "iniziale", "finale",
        "inicial",   "anterior", "actual",   "nuevo",    "initiale",     "ancien", "nouveau",   "alter",    "neuer",
        "neu",       "alt",      "am",       "vom",      "zum",          "begin",  "eind",      "nieuw",    "oud",
        "al",        "du",       "au",       "grand",    "transactions", "sum"};
    return words;
}

const std::unordered_set<std::string>& pendingTexts() {
    static const std::unordered_set<std::string> texts{"pending",           "pending transaction", "vorgemerkt",
                                                       "umsatz vorgemerkt", "in behandeling",      "en attente",
                                                       "pendiente",         "in sospeso",          "pendente"};
    return texts;
}

// Whether a text cell says, with nothing else, that its row is a balance (or a total) line.
bool saysOnly(std::string_view cell, const std::unordered_set<std::string_view>& key) {
    const std::vector<std::string> words = HeaderText::wordsOf(cell);
    bool named = false;
    for (const std::string& word : words) {
        if (key.contains(word)) {
            named = true;
        } else if (!balanceFillers().contains(word) &&
                   !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    return named;
}

// Whether the amount columns mark credits with "CR" and nothing as a debit: a minus, "DR",
// "DB" or parentheses anywhere make the marks read as they stand.
bool creditMarked(const std::vector<std::size_t>& columns, const CSVTable& table, std::size_t from) {
    bool credit = false;
    for (std::size_t i = from; i < table.rows.size(); ++i) {
        for (const std::size_t column : columns) {
            const std::string_view cell = cellAt(table.rows[i], column);
            if (cell.empty()) continue;
            const std::optional<bool> mark = StatementCell::directionMark(cell);
            if (mark == false) return false;
            if (mark == true) {
                credit = true;
                continue;
            }
            const auto value = StatementCell::amount(cell);
            if (value && value->isNegative()) return false;
        }
    }
    return credit;
}

// What an empty direction cell says when the direction columns name one direction only: a card
// statement marks its payments "CR" and leaves its purchases blank. None when they name both or
// neither, and an empty cell says nothing.
std::optional<bool> blankDirectionOf(const std::vector<std::size_t>& columns, const CSVTable& table,
                                     std::size_t from) {
    bool in = false;
    bool out = false;
    for (std::size_t i = from; i < table.rows.size() && !(in && out); ++i) {
        for (const std::size_t column : columns) {
            if (const std::optional<bool> says = StatementCell::direction(cellAt(table.rows[i], column))) {
                (*says ? in : out) = true;
            }
        }
    }
    if (in == out) return std::nullopt;
    return !in;
}

Sample sampleOf(const CSVTable& table, std::size_t from) { return sampleRows(table, from); }

bool isMoney(ColumnRole role) {
    return role == ColumnRole::amount || role == ColumnRole::moneyIn || role == ColumnRole::moneyOut;
}

// How a mapping reads the rows of a table: the columns of each role and what the whole table
// says of signs worked out once, then one row at a time. Borrows the mapping and the table,
// which outlive it.
class RowReader {
public:
    /// `decimals`, the minor units of the statement's currency, decide a decimal mark the
    /// file's amounts leave open (`amountMark`); without them such a mark reads as grouping.
    RowReader(const StatementMapping& mapping, const CSVTable& table, std::optional<int> decimals = std::nullopt);
    /// The first row read, past the header.
    [[nodiscard]] std::size_t from() const { return from_; }
    /// The line row `i` gives, or why it gives none.
    [[nodiscard]] std::variant<BankLine, SkippedRow> read(std::size_t i) const;
    /// Whether row `i` is surely not dropped with its amount cells holding something: they are
    /// empty, or its date, an amount and the direction it needs read. Costs a few cells, where
    /// `read` looks at every cell of the row.
    [[nodiscard]] bool plainlyReads(std::size_t i) const;

private:
    [[nodiscard]] std::optional<Decimal> firstAmount(const std::vector<std::string>& row,
                                                     const std::vector<std::size_t>& columns) const;
    /// A cell's amount, read with the file's decimal mark.
    [[nodiscard]] std::optional<Decimal> amountOf(std::string_view cell) const;
    /// What the direction columns say of the row: money in (true), out, or none.
    [[nodiscard]] std::optional<bool> direction(const std::vector<std::string>& row) const;
    const StatementMapping& mapping_;
    const CSVTable& table_;
    std::size_t from_;
    std::vector<std::size_t> dates_, descriptions_, amounts_, ins_, outs_, balances_, directions_;
    bool unmarkedIsOut_ = false;
    std::optional<bool> blankDirection_;
    std::optional<DecimalMark> mark_;
};

// Whether the roles a dropped row puts in doubt are the date's (a row without a date) rather than
// the money's (no readable amount or direction).
bool doubtsTheDate(SkipReason reason) { return reason == SkipReason::noDate; }

bool isMoneyOrDirection(ColumnRole role) { return isMoney(role) || role == ColumnRole::direction; }

// Why the mapping would drop a row whose amount cells are not all empty (no date, no readable
// amount, no direction), the first such row's; none when every such row gives a line. A reason
// `trusted` vouches for (the header names the columns it doubts) drops its row without asking,
// and the search goes on. Reads only the few cells that decide, and the whole row where they do
// not read.
std::optional<SkipReason> doubtedReason(const StatementMapping& mapping, const CSVTable& table,
                                        const std::function<bool(SkipReason)>& trusted, const Stopped& stopped) {
    if (!isComplete(mapping) || stopped()) return std::nullopt;
    const RowReader reader(mapping, table);
    for (std::size_t i = reader.from(); i < table.rows.size(); ++i) {
        if (i % 1024 == 0 && stopped()) return std::nullopt;
        if (reader.plainlyReads(i)) continue;
        const std::variant<BankLine, SkippedRow> read = reader.read(i);
        const auto* skipped = std::get_if<SkippedRow>(&read);
        if (skipped != nullptr && isDropped(skipped->reason) && !trusted(skipped->reason)) return skipped->reason;
    }
    return std::nullopt;
}

// The column whose cells keep the mapping from reading the file with confidence, as a sentence:
// among the columns that hold the money (or mostly amounts, without a role), the dates and the
// directions, the first row where one holds what does not read though the row has an amount.
// Empty when no column looks so.
std::string columnToCheck(const StatementMapping& mapping, const CSVTable& table) {
    const std::size_t from = firstLineRow(mapping, table);
    const Sample sample = sampleOf(table, from);
    std::vector<std::size_t> money, dates, directions;
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
        const ColumnRole given = role(mapping, column);
        const bool free = given == ColumnRole::ignore;
        if (isMoney(given) || (free && mostly(sample, column, StatementCell::isAmountOnly, 0.5))) {
            money.push_back(column);
        } else if (given == ColumnRole::date || (free && mostly(sample, column, isAnyDate, 0.5))) {
            dates.push_back(column);
        } else if (given == ColumnRole::direction ||
                   (free && mostly(
                                sample, column,
                                [](std::string_view v) { return StatementCell::direction(v).has_value(); }, 0.5))) {
            directions.push_back(column);
        }
    }
    const std::optional<bool> blankDirection = blankDirectionOf(directions, table, from);
    const auto sentence = [&](std::size_t column, std::size_t row, const std::string& what) {
        const auto header = static_cast<std::size_t>(std::max(mapping.firstRow, 0));
        std::string name = "column " + std::to_string(column + 1);
        if (mapping.hasHeader && header < table.rows.size() && !cellAt(table.rows[header], column).empty()) {
            name += " (\u201C" + std::string(cellAt(table.rows[header], column)) + "\u201D)";
        }
        return "Check " + name + ": row " + std::to_string(row + 1) + " " + what + ".";
    };
    const auto quoted = [](std::string_view cell) { return "\u201C" + std::string(cell) + "\u201D"; };
    for (std::size_t i = from; i < table.rows.size(); ++i) {
        const auto& row = table.rows[i];
        if (nonTransactionLine(row)) continue;
        bool anyMoney = false;
        for (const std::size_t column : money) {
            const std::string_view cell = cellAt(row, column);
            if (cell.empty()) continue;
            anyMoney = true;
            if (!StatementCell::amount(cell)) {
                return sentence(column, i, "holds " + quoted(cell) + ", which Kelvo can\u2019t read as an amount");
            }
        }
        if (!anyMoney) continue;
        if (!dates.empty() && std::none_of(dates.begin(), dates.end(), [&](std::size_t column) {
                return StatementCell::date(cellAt(row, column), mapping.dateOrder).has_value();
            })) {
            const std::string_view cell = cellAt(row, dates.front());
            return sentence(dates.front(), i,
                            cell.empty() ? std::string("has an amount and no date")
                                         : "holds " + quoted(cell) + ", which Kelvo can\u2019t read as a date");
        }
        if (!directions.empty() && std::none_of(directions.begin(), directions.end(), [&](std::size_t column) {
                return StatementCell::direction(cellAt(row, column)).has_value();
            })) {
            const std::string_view cell = cellAt(row, directions.front());
            if (!cell.empty()) {
                return sentence(directions.front(), i, "says " + quoted(cell) + ", neither money in nor money out");
            }
            if (!blankDirection) {
                return sentence(directions.front(), i,
                                "leaves it empty, where other rows say money in or money out");
            }
        }
    }
    return {};
}

} // namespace

std::optional<SkipReason> nonTransactionLine(const std::vector<std::string>& row) {
    for (const std::string& cell : row) {
        if (cell.empty() || StatementCell::isAmountOnly(cell) || isAnyDate(cell)) continue;
        if (saysOnly(cell, balanceWordSet())) return SkipReason::balance;
        if (saysOnly(cell, totalWordSet())) return SkipReason::total;
        if (pendingTexts().contains(UnicodeText::lowercased(cell))) return SkipReason::pending;
    }
    return std::nullopt;
}

std::vector<int> StatementLines::skippedRows() const {
    std::vector<int> rows;
    rows.reserve(skipped.size());
    for (const SkippedRow& row : skipped) rows.push_back(row.row);
    return rows;
}

std::string StatementLines::summary() const { return readSummary(lines.size(), skipped); }

ColumnRole role(const StatementMapping& mapping, std::size_t column) {
    return column < mapping.roles.size() ? mapping.roles[column] : ColumnRole::ignore;
}

bool isComplete(const StatementMapping& mapping) {
    const auto& roles = mapping.roles;
    return has(roles, ColumnRole::date) && has(roles, ColumnRole::description) &&
           (has(roles, ColumnRole::amount) || has(roles, ColumnRole::moneyIn) || has(roles, ColumnRole::moneyOut));
}

StatementMapping detect(const CSVTable& table, bool monthFirst, const DetectionControl& control) {
    const Stopped stopped{control.stop};
    StatementMapping mapping;
    const std::size_t width = table.columnCount();
    const TableStart start = tableStarts(table).front();
    mapping.firstRow = static_cast<int>(start.row);
    mapping.hasHeader = start.hasHeader;
    mapping.roles.assign(width, ColumnRole::ignore);
    const Sample sample = sampleOf(table, firstLineRow(mapping, table));

    if (mapping.hasHeader) {
        // A header split over two lines reads joined when that names more roles.
        std::vector<ColumnRole> roles = rolesFromTitles(table.rows[start.row], sample, width, stopped);
        const std::vector<std::string> joined = joinedTitles(table, start.row);
        if (joined != table.rows[start.row]) {
            std::vector<ColumnRole> fromJoined = rolesFromTitles(joined, sample, width, stopped);
            if (given(fromJoined) > given(roles)) roles = std::move(fromJoined);
        }
        mapping.roles = std::move(roles);
    }
    // The roles the header's titles gave, which a row that does not read never takes away.
    const std::vector<ColumnRole> titled = mapping.roles;
    auto& roles = mapping.roles;

    if (!has(roles, ColumnRole::date)) {
        for (std::size_t column = 0; column < width && !stopped(); ++column) {
            if (roles[column] == ColumnRole::ignore && mostly(sample, column, isAnyDate)) {
                roles[column] = ColumnRole::date;
                break;
            }
        }
    }

    std::vector<std::string> dates;
    if (const auto column = firstWith(roles, ColumnRole::date)) {
        for (const auto* row : sample) {
            if (const std::string_view value = cellAt(*row, *column); !value.empty()) dates.emplace_back(value);
        }
    }
    mapping.dateOrder = dateOrder(dates, monthFirst);

    const std::optional<bool> direction = oldestFirst(sample, firstWith(roles, ColumnRole::date), mapping.dateOrder);

    const bool anyAmount =
        has(roles, ColumnRole::amount) || has(roles, ColumnRole::moneyIn) || has(roles, ColumnRole::moneyOut);
    if (!anyAmount) {
        std::vector<std::size_t> qualifying;
        for (std::size_t column = 0; column < width && !stopped(); ++column) {
            if (roles[column] == ColumnRole::ignore && mostly(sample, column, StatementCell::isAmountOnly)) {
                qualifying.push_back(column);
            }
        }
        const auto balance = firstWith(roles, ColumnRole::balance);
        if (qualifying.size() == 1) {
            roles[qualifying.front()] = ColumnRole::amount;
        } else if (qualifying.size() >= 2 && qualifying.size() + (balance ? 1 : 0) <= balanceColumnLimit) {
            // Which is which only a running balance can tell; a guess would post reference or
            // account numbers as money, or money out as money in. Past the limit the user is
            // asked (`missingColumns`): every assignment tried costs the cube of the columns.
            if (balance) {
                qualifying.push_back(*balance);
                roles[*balance] = ColumnRole::ignore;
                if (!rolesFromBalance(roles, qualifying, sample, direction, control))
                    roles[*balance] = ColumnRole::balance;
            } else {
                (void)rolesFromBalance(roles, qualifying, sample, direction, control);
            }
        }
        // Where no balance told them apart, columns of plain whole numbers beside the one column
        // whose values read as money are references ("05/01/2024,12345,-3.50"): that one is the
        // amount. Two that read as money (money in and out, an amount and a balance) are left for
        // the user.
        if (qualifying.size() >= 2 && std::none_of(roles.begin(), roles.end(), isMoney)) {
            std::vector<std::size_t> written;
            for (const std::size_t column : qualifying) {
                if (roles[column] == ColumnRole::ignore && !plainNumbers(sample, column)) written.push_back(column);
            }
            if (written.size() == 1) roles[written.front()] = ColumnRole::amount;
        }
    }

    if (const auto direction = directionColumnOf(roles, sample, width, stopped))
        roles[*direction] = ColumnRole::direction;

    if (!has(roles, ColumnRole::description)) {
        std::optional<std::size_t> best;
        std::size_t bestLength = 0;
        for (std::size_t column = 0; column < width && !stopped(); ++column) {
            if (roles[column] != ColumnRole::ignore) continue;
            std::size_t length = 0;
            for (const auto* row : sample) length += StatementCell::characterCount(cellAt(*row, column));
            if (!best || length > bestLength) {
                best = column;
                bestLength = length;
            }
        }
        if (best) roles[*best] = ColumnRole::description;
    }

    // A running balance that rises with negative amounts says a minus is money in.
    mapping.signs = SignStyle::minusIsOut;
    const auto amount = firstWith(roles, ColumnRole::amount);
    const auto balance = firstWith(roles, ColumnRole::balance);
    if (amount && balance && !has(roles, ColumnRole::direction)) {
        const Confirmation asWritten = confirmation(sample, *balance, Flow{amount, {}, {}}, false, direction);
        const Confirmation negated = confirmation(sample, *balance, Flow{amount, {}, {}}, true, direction);
        if (negated.convincing() && negated.matches > asWritten.matches) mapping.signs = SignStyle::minusIsIn;
    }

    // A row the guess would drop though its amount cells hold something is a reason to ask, not
    // to skip: the roles it cannot trust are left for the user (`missingColumns` names the
    // column to check). Where the header's titles named every role in doubt, the titles are
    // trusted and the row is dropped and reported, as any row that does not read.
    const auto doubted = [](SkipReason reason, ColumnRole role) {
        return doubtsTheDate(reason) ? role == ColumnRole::date : isMoneyOrDirection(role);
    };
    const auto trusted = [&](SkipReason reason) {
        for (std::size_t column = 0; column < roles.size(); ++column) {
            if (doubted(reason, roles[column]) && titled[column] != roles[column]) return false;
        }
        return true;
    };
    if (const auto doubt = doubtedReason(mapping, table, trusted, stopped)) {
        for (ColumnRole& given : roles) {
            if (doubted(*doubt, given)) given = ColumnRole::ignore;
        }
    }
    return mapping;
}

StatementMapping rememberedFor(const StatementMapping& remembered, const CSVTable& table) {
    StatementMapping mapping = remembered;
    const std::vector<TableStart> starts = tableStarts(table);
    const auto fitting = std::find_if(starts.begin(), starts.end(),
                                      [&](const TableStart& s) { return s.hasHeader == remembered.hasHeader; });
    mapping.firstRow = static_cast<int>(fitting != starts.end() ? fitting->row : starts.front().row);
    return mapping;
}

std::pair<StatementMapping, bool> chosenMapping(const StatementMapping* remembered, const StatementMapping& detected,
                                                const CSVTable& table) {
    if (remembered == nullptr || remembered->roles.size() != table.columnCount()) return {detected, false};
    const std::vector<TableStart> starts = tableStarts(table);
    const bool startsSo = std::any_of(starts.begin(), starts.end(),
                                      [&](const TableStart& s) { return s.hasHeader == remembered->hasHeader; });
    if (!startsSo) return {detected, false};
    StatementMapping fitted = rememberedFor(*remembered, table);
    if (isComplete(detected) && lines(fitted, table).lines.size() < lines(detected, table).lines.size()) {
        return {detected, false};
    }
    return {std::move(fitted), true};
}

std::string missingColumns(const StatementMapping& mapping, const CSVTable& table) {
    if (isComplete(mapping)) return {};
    const auto& roles = mapping.roles;
    std::vector<std::string> missing;
    if (!has(roles, ColumnRole::date)) missing.emplace_back("the date");
    if (!has(roles, ColumnRole::description)) missing.emplace_back("the description");
    const bool anyAmount =
        has(roles, ColumnRole::amount) || has(roles, ColumnRole::moneyIn) || has(roles, ColumnRole::moneyOut);
    std::string text = "Set ";
    if (!anyAmount) {
        const Sample sample = sampleOf(table, firstLineRow(mapping, table));
        std::vector<std::size_t> amounts;
        for (std::size_t column = 0; column < table.columnCount(); ++column) {
            if (role(mapping, column) == ColumnRole::ignore && mostly(sample, column, StatementCell::isAmountOnly)) {
                amounts.push_back(column + 1);
            }
        }
        // Past the columns a balance is tried on, the first few are named and the rest counted.
        constexpr std::size_t named = 5;
        if (amounts.size() + (has(roles, ColumnRole::balance) ? 1 : 0) > balanceColumnLimit) {
            std::string list;
            for (std::size_t i = 0; i < named; ++i) list += (i == 0 ? "" : ", ") + std::to_string(amounts[i]);
            missing.emplace_back("which column holds the amount, or the money in and the money out: " +
                                 std::to_string(amounts.size()) + " columns hold numbers (" + list + " and " +
                                 std::to_string(amounts.size() - named) +
                                 " more), too many for Kelvo to tell apart by a running balance");
        } else if (amounts.size() >= 2) {
            std::string list;
            for (std::size_t i = 0; i < amounts.size(); ++i) {
                list += (i == 0 ? "" : i + 1 == amounts.size() ? " and " : ", ") + std::to_string(amounts[i]);
            }
            missing.emplace_back("which of columns " + list +
                                 " holds the amount, or the money in and the money out (Kelvo can't tell them apart)");
        } else {
            missing.emplace_back("the amount column, or the money in and money out columns");
        }
    }
    for (std::size_t i = 0; i < missing.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    }
    text += ".";
    if (const std::string check = columnToCheck(mapping, table); !check.empty()) text += " " + check;
    return text;
}

DateOrder dateOrder(std::span<const std::string> samples, bool monthFirst) {
    std::vector<std::string_view> kept;
    for (const std::string& text : samples) {
        if (StatementCell::startsWithNumber(text)) kept.push_back(text);
    }
    if (kept.empty()) return DateOrder::ymd;
    const bool yearFirst = std::all_of(kept.begin(), kept.end(), [](std::string_view text) {
        const std::size_t end = text.find_first_not_of("/-.");
        if (end == std::string_view::npos) return false;
        const std::size_t mark = text.find_first_of("/-.", end);
        return StatementCell::characterCount(
                   text.substr(end, mark == std::string_view::npos ? std::string_view::npos : mark - end)) == 4;
    });
    if (yearFirst) return DateOrder::ymd;
    const auto readsAll = [&](DateOrder order) {
        return std::all_of(kept.begin(), kept.end(),
                           [&](std::string_view text) { return StatementCell::date(text, order).has_value(); });
    };
    const bool dmy = readsAll(DateOrder::dmy);
    const bool mdy = readsAll(DateOrder::mdy);
    if (dmy && !mdy) return DateOrder::dmy;
    if (mdy && !dmy) return DateOrder::mdy;
    return monthFirst ? DateOrder::mdy : DateOrder::dmy;
}

namespace {

RowReader::RowReader(const StatementMapping& mapping, const CSVTable& table, std::optional<int> decimals)
    : mapping_(mapping), table_(table), from_(firstLineRow(mapping, table)) {
    for (std::size_t column = 0; column < mapping.roles.size(); ++column) {
        switch (mapping.roles[column]) {
        case ColumnRole::ignore: break;
        case ColumnRole::date: dates_.push_back(column); break;
        case ColumnRole::description: descriptions_.push_back(column); break;
        case ColumnRole::amount: amounts_.push_back(column); break;
        case ColumnRole::moneyIn: ins_.push_back(column); break;
        case ColumnRole::moneyOut: outs_.push_back(column); break;
        case ColumnRole::balance: balances_.push_back(column); break;
        case ColumnRole::direction: directions_.push_back(column); break;
        }
    }
    unmarkedIsOut_ = directions_.empty() && creditMarked(amounts_, table, from_);
    blankDirection_ = blankDirectionOf(directions_, table, from_);
    // The statement writes all its amounts one way: the cells of every amount column decide.
    NumberMarks marks;
    for (std::size_t i = from_; i < table.rows.size(); ++i) {
        for (const auto* columns : {&amounts_, &ins_, &outs_, &balances_}) {
            for (const std::size_t column : *columns) marks.add(cellAt(table.rows[i], column));
        }
    }
    mark_ = amountMark(marks, decimals.value_or(0));
}

std::optional<Decimal> RowReader::amountOf(std::string_view cell) const {
    return mark_ ? StatementCell::amount(cell, *mark_) : StatementCell::amount(cell);
}

std::optional<Decimal> RowReader::firstAmount(const std::vector<std::string>& row,
                                              const std::vector<std::size_t>& columns) const {
    for (const std::size_t column : columns) {
        if (auto value = amountOf(cellAt(row, column))) return value;
    }
    return std::nullopt;
}

std::optional<bool> RowReader::direction(const std::vector<std::string>& row) const {
    bool blank = true;
    for (const std::size_t column : directions_) {
        blank = blank && cellAt(row, column).empty();
        if (const std::optional<bool> in = StatementCell::direction(cellAt(row, column))) return in;
    }
    return blank ? blankDirection_ : std::nullopt;
}

bool RowReader::plainlyReads(std::size_t i) const {
    const auto& row = table_.rows[i];
    const auto filled = [&](std::size_t c) { return !cellAt(row, c).empty(); };
    if (std::none_of(amounts_.begin(), amounts_.end(), filled) && std::none_of(ins_.begin(), ins_.end(), filled) &&
        std::none_of(outs_.begin(), outs_.end(), filled)) {
        return true;
    }
    const bool fromAmount = firstAmount(row, amounts_).has_value();
    if (!fromAmount && !firstAmount(row, ins_) && !firstAmount(row, outs_)) return false;
    if (std::none_of(dates_.begin(), dates_.end(), [&](std::size_t c) {
            return StatementCell::date(cellAt(row, c), mapping_.dateOrder).has_value();
        })) {
        return false;
    }
    return !fromAmount || directions_.empty() || direction(row).has_value();
}

std::variant<BankLine, SkippedRow> RowReader::read(std::size_t i) const {
    const auto& row = table_.rows[i];
    const int number = static_cast<int>(i) + 1;
    const auto skip = [&](SkipReason reason) { return SkippedRow{number, reason, {}}; };
    const auto magnitudes = [&](const std::vector<std::size_t>& columns) {
        Decimal sum;
        for (const std::size_t column : columns) {
            if (auto value = amountOf(cellAt(row, column))) sum += value->magnitude();
        }
        return sum;
    };
    const bool anyFigure = std::any_of(row.begin(), row.end(), [](const std::string& cell) {
        return StatementCell::isAmountOnly(cell) || isAnyDate(cell);
    });
    // A balance or total line carries its figure or its day; a row of words alone (the column
    // titles read as a row, a heading) is no such line and is told as a row without either.
    if (const auto kind = nonTransactionLine(row)) {
        const bool figureLine = *kind == SkipReason::balance || *kind == SkipReason::total;
        if (anyFigure || !figureLine) return skip(*kind);
    }

    std::optional<LocalDate> date;
    for (const std::size_t column : dates_) {
        if ((date = StatementCell::date(cellAt(row, column), mapping_.dateOrder))) break;
    }
    std::string text;
    for (const std::size_t column : descriptions_) {
        const std::string_view cell = cellAt(row, column);
        if (cell.empty()) continue;
        if (!text.empty()) text += " \xC2\xB7 ";
        text += cell;
    }
    std::optional<Decimal> amount = firstAmount(row, amounts_);
    std::optional<SkipReason> unread;
    if (amount && !directions_.empty()) {
        if (const std::optional<bool> in = direction(row)) {
            amount = *in ? amount->magnitude() : -amount->magnitude();
        } else {
            unread = SkipReason::noDirection;
        }
    } else if (amount) {
        if (unmarkedIsOut_ && !amount->isZero()) {
            const bool marked = std::any_of(amounts_.begin(), amounts_.end(), [&](std::size_t c) {
                return StatementCell::directionMark(cellAt(row, c)) == true;
            });
            if (!marked) amount = -amount->magnitude();
        }
        if (mapping_.signs == SignStyle::minusIsIn && !unmarkedIsOut_) amount = -*amount;
    }
    if (!amount) {
        const Decimal in = magnitudes(ins_);
        const Decimal out = magnitudes(outs_);
        if (!in.isZero() || !out.isZero()) {
            amount = in - out;
        } else if (firstAmount(row, ins_) || firstAmount(row, outs_)) {
            amount = Decimal();
        }
    }
    if (!date && !amount) return skip(anyFigure ? SkipReason::noDate : SkipReason::note);
    if (!date) return skip(SkipReason::noDate);
    if (unread) return skip(*unread);
    if (!amount) return skip(SkipReason::noAmount);
    if (amount->isZero()) return skip(SkipReason::zero);
    return BankLine{.row = number,
                    .date = *date,
                    .text = std::move(text),
                    .amount = *amount,
                    .balance = firstAmount(row, balances_)};
}

} // namespace

StatementLines lines(const StatementMapping& mapping, const CSVTable& table, std::optional<int> currencyDecimals) {
    StatementLines result;
    const RowReader reader(mapping, table, currencyDecimals);
    const std::size_t above =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(mapping.firstRow, 0)), reader.from());
    for (std::size_t i = 0; i < above; ++i) {
        result.skipped.push_back(SkippedRow{static_cast<int>(i) + 1, SkipReason::aboveTable, {}});
    }
    for (std::size_t i = reader.from(); i < table.rows.size(); ++i) {
        std::variant<BankLine, SkippedRow> read = reader.read(i);
        if (auto* line = std::get_if<BankLine>(&read)) {
            result.lines.push_back(std::move(*line));
        } else {
            result.skipped.push_back(std::get<SkippedRow>(read));
        }
    }
    return result;
}

std::optional<DateOrderFix> dateOrderFix(const StatementMapping& mapping, const CSVTable& table) {
    if (!isComplete(mapping) || !lines(mapping, table).lines.empty()) return std::nullopt;
    std::optional<DateOrderFix> best;
    for (const DateOrder order : {DateOrder::ymd, DateOrder::mdy, DateOrder::dmy}) {
        if (order == mapping.dateOrder) continue;
        StatementMapping tried = mapping;
        tried.dateOrder = order;
        const std::size_t count = lines(tried, table).lines.size();
        if (count > 0 && (!best || count > best->rows)) best = DateOrderFix{order, count};
    }
    return best;
}

std::vector<std::string> samples(const StatementMapping& mapping, std::size_t column, const CSVTable& table,
                                 std::size_t count) {
    std::vector<std::string> result;
    for (std::size_t i = firstLineRow(mapping, table); i < table.rows.size() && result.size() < count; ++i) {
        const std::string_view cell = cellAt(table.rows[i], column);
        if (!cell.empty()) result.emplace_back(cell);
    }
    return result;
}

} // namespace kelvo
