#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/views/kit/model/SelectOption.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Locale.h"
#include "core/records/Account.h"
#include "core/records/TaxCode.h"

namespace kelvo {

/// The tax code editor's state: the code as edited, its rate as typed in percent, and the code
/// and rate text as the editor opened them. A stored rate is shown with every digit it has and
/// written back unchanged unless its text is edited. A plain value.
struct TaxCodeForm {
    bool isNew = true;
    TaxCode code;
    std::string rateText;
    TaxCode original;
    std::string openedRate;

    /// The form on `code`, or on a new sales code with a fresh id, at rate 0; the rate text in
    /// `locale` without grouping, empty for a new code (its placeholder shows the 0).
    [[nodiscard]] static TaxCodeForm open(const std::optional<TaxCode>& code, const Locale& locale);

    /// "New tax code" or "Edit tax code".
    [[nodiscard]] QString title() const;
    /// The new code's guidance, or the code and how many posted lines use it.
    [[nodiscard]] QString subtitle(std::int64_t usage) const;

    /// The rate text read in percent: the number typed, or 0 for a new code's empty field;
    /// none while the text is no number.
    [[nodiscard]] std::optional<Decimal> typedRate(const Locale& locale) const;
    /// The code or the rate text differs from how the editor opened.
    [[nodiscard]] bool hasChanges() const;
    /// Changes, a code and a name as typed (not trimmed), a rate that reads as a number, and no
    /// `refusal` in `books`.
    [[nodiscard]] bool canSave(const Workspace& books, const Locale& locale) const;
    /// Why the books would refuse the code as typed, as the sentence the editor shows in place:
    /// its code is another code's, letter case aside, or its rate lies outside 0 to 100 %
    /// (`taxCodeRefusal`); none while the rate text is no number or nothing refuses it.
    [[nodiscard]] std::optional<QString> refusal(const Workspace& books, const Locale& locale) const;
    /// The code Save stores: the typed rate divided by 100 when its text was edited, else the
    /// stored rate unchanged; none while the rate text is no number.
    [[nodiscard]] std::optional<TaxCode> saved(const Locale& locale) const;
    /// The code Save stores into `books`: a new one as `saved` gives it; an edited one as it is
    /// in the books now, by id, with only the fields the form changed since it opened taken from
    /// the form (a field the user left keeps what an agent may have written meanwhile). None
    /// while the rate text is no number, and none for an edited code no longer in the books: it
    /// is not made again.
    [[nodiscard]] std::optional<TaxCode> applied(const Workspace& books, const Locale& locale) const;
    /// An edited code that is no longer in `books`.
    [[nodiscard]] bool removedSinceOpened(const Workspace& books) const;

    /// Chooses the return frequency (none: no schedule), keeping the day and month of the
    /// schedule there was, else the 15th of April.
    void chooseFrequency(std::optional<FilingSchedule::Every> every);
    /// Sets the schedule's month or day; nothing without a schedule.
    void chooseMonth(int month);
    void chooseDay(int day);

    friend bool operator==(const TaxCodeForm&, const TaxCodeForm&) = default;
};

/// The lists and texts of the tax code editor.
namespace TaxCodeTexts {

/// The number of lines of posted entries tagged with the tax code `id`. One walk over the
/// entries: the editor works it out once per state of the books.
[[nodiscard]] std::int64_t usage(const Workspace& books, const Uuid& id);

/// The kinds in their order with their labels ("Sales", "Purchase", ... in the tax-kind
/// context).
[[nodiscard]] std::vector<std::pair<TaxCode::Kind, QString>> kinds();
/// The return-due options: none ("No return to file" for an exempt code, else "Not tracked"),
/// monthly, quarterly, yearly.
[[nodiscard]] std::vector<SelectOption<std::optional<FilingSchedule::Every>>> frequencies(TaxCode::Kind kind);
/// The months 1 to 12 by their stand-alone names.
[[nodiscard]] std::vector<SelectOption<int>> months();
/// The days 1 to 31 by their ordinal labels in the app's language.
[[nodiscard]] std::vector<SelectOption<int>> days();
/// Where the deadline of `schedule` shows on the Calendar. A day out of range is brought into
/// the month and a month outside 1 to 12 to the nearest one, so a stored oddity never fails.
[[nodiscard]] QString calendarHint(const FilingSchedule& schedule);
/// Whether `account` may take a code's tax: a liability account that is no bank account.
[[nodiscard]] bool postsTo(const Account& account);

} // namespace TaxCodeTexts

} // namespace kelvo
