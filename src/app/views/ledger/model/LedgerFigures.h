#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/SummaryBar.h"
#include "core/base/RecordList.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

class LedgerModel;
struct LedgerSection;
class LedgerNames;
struct Workspace;

/// The figures and notes around the general ledger table: the one-account figures strip, the
/// all-accounts summary bar, the notice about the books and the empty state. Pure functions of
/// the model and the books; texts in the interface language.
namespace LedgerFigures {

/// One figure of the strip: what it is, its value written, an optional small note.
struct StatFigure {
    QString label;
    QString value;
    std::optional<QString> note;
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const StatFigure&, const StatFigure&) = default;
};

/// The sentence naming an account type and its normal side.
[[nodiscard]] QString normalBalanceNote(AccountType type);

/// The note beside the account's name: its kind and normal side, the yearly restart of income
/// and expense accounts, and the first foreign currency it holds named in `language`.
[[nodiscard]] QString kindNote(const Account& account, const CurrencyCode& reporting, const std::string& language);

/// What the strip's figures depend on beyond the section.
struct StripInputs {
    LocalDate start;
    LocalDate end;
    bool filtering = false;
    CurrencyCode reporting = CurrencyCode::usd();
    int fiscalStartMonth = 1;
    /// The account is the books' retained-earnings account.
    bool retained = false;
    /// A fiscal year starts after `start` and on or before `end`.
    bool yearStartInside = false;
};
/// Opening, debits, credits, net change (when it means something), closing and lines; four
/// figures while searching.
[[nodiscard]] std::vector<StatFigure> figures(const LedgerSection& section, const StripInputs& inputs);

/// The all-accounts summary bar: its figures and its trailing count.
struct Summary {
    std::vector<SummaryFigure> figures;
    QString trailing;
};
[[nodiscard]] Summary summary(const LedgerModel& model, bool searching, const CurrencyCode& reporting);

/// A notice above the table.
struct Notice {
    QString symbol;
    QString text;
    friend bool operator==(const Notice&, const Notice&) = default;
};
/// What the notice rules need.
struct NoticeInputs {
    /// The shown account; none: all accounts.
    const Account* account = nullptr;
    /// Its section (one account only).
    const LedgerSection* section = nullptr;
    LocalDate start;
    LocalDate end;
    /// The name of the dates from `start` through `end`: the chosen period's title, or the
    /// dates a search looks through while searching.
    std::string periodTitle;
    bool retained = false;
    /// Earlier years' net debit of the account through the day before the fiscal year of
    /// `end` starts (income and expense accounts).
    Decimal earlierNetDebit;
    /// The fiscal year of `end` starts on this day.
    LocalDate yearStart;
    /// The search as typed (none: blanks alone), and the names it finds entries by.
    std::string_view query;
    const LedgerNames* names = nullptr;
};
/// The first notice that applies: voided entries only, the yearly restart, earlier years'
/// earnings, closed books; none otherwise. `voided` are the void entries of the books. While
/// searching, the voided entries are those the search finds on any date, as Transactions
/// finds them with Show voided, and the notice says how many match.
[[nodiscard]] std::optional<Notice> notice(const Workspace& books, const LedgerModel& model,
                                           const std::vector<const JournalEntry*>& voided, const NoticeInputs& inputs);

/// The day the fiscal year containing `day` starts.
[[nodiscard]] LocalDate fiscalYearStart(LocalDate day, int fiscalStartMonth);

/// The empty state in place of rows: no results while searching, a period not yet begun, or
/// nothing posted.
struct Empty {
    enum class Kind { noResults, notStarted, nothing } kind = Kind::nothing;
    QString symbol;
    QString title;
    QString message;
};
[[nodiscard]] Empty empty(bool searching, LocalDate today, LocalDate start, LocalDate end,
                          const std::string& periodTitle);

/// The note of an account's heading row in the all-accounts ledger: its type, and "Bank
/// account" for a money account.
[[nodiscard]] QString headerNote(const Account& account);

/// "1 line" or "%ld lines".
[[nodiscard]] QString linesText(int lines);

} // namespace LedgerFigures

} // namespace kelvo
