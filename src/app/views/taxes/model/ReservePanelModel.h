#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "app/views/taxes/model/ReturnPanelModel.h"
#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"
#include "core/records/IncomeTaxReserve.h"

namespace kelvo {

struct Workspace;

/// What the income tax reserve panel shows, and its two fields: the income tax rate and what
/// was paid this fiscal year, kept in the books' tax settings. Pure apart from the formats'
/// state the texts are written in.
namespace ReservePanelModel {

/// The figures of the panel for the current fiscal year.
struct View {
    QString header;
    QString title;
    QString period;
    QString amount;
    TaxStatusLine status;
    std::vector<ReturnCardRow> rows;
    /// The paid field's label: "Paid in FY 2026 (USD)".
    QString paidLabel;
    QString note;
};
[[nodiscard]] View view(const IncomeTaxReserve& reserve, LocalDate fiscalStart, LocalDate today,
                        const CurrencyCode& reporting);

/// The two texts as typed, and as they stood when the panel opened or last saved.
struct Fields {
    std::string rate;
    std::string paid;
    std::string openedRate;
    std::string openedPaid;
    friend bool operator==(const Fields&, const Fields&) = default;
};
/// The fields filled from the books: the rate in percent with all its decimals, the amount
/// paid in the fiscal year with the reporting currency's decimals.
[[nodiscard]] Fields open(const Workspace& books, LocalDate fiscalStart, const Locale& locale);

/// What the texts say now.
struct Reading {
    std::optional<Decimal> rate;
    std::optional<Decimal> paid;
    bool rateUnchanged = true;
    bool paidUnchanged = true;
    /// A rate from 0 up to (not including) 100, and a paid amount that reads.
    bool valid = false;
    /// Valid and something changed.
    [[nodiscard]] bool canSave() const { return valid && !(rateUnchanged && paidUnchanged); }
};
/// `fields` read as their fields hold them: the paid amount in the books' `reporting` currency,
/// within its decimals.
[[nodiscard]] Reading read(const Fields& fields, const CurrencyCode& reporting, const Locale& locale);

/// Whether saving would write over a change another hand (an agent) made to the books' rate or
/// to the amount paid in the fiscal year since the panel's texts were filled: a field the user
/// changed whose stored value no longer reads as the text it opened with.
[[nodiscard]] bool overwritesOthers(const Workspace& books, const Fields& fields, const Reading& reading,
                                    LocalDate fiscalStart, const Locale& locale);

/// Writes what changed into the books: the rate (percent ÷ 100, exactly) and the amount paid
/// in the fiscal year starting `fiscalStart` (0 removes it). Does nothing unless `canSave`.
void save(Workspace& books, const Reading& reading, LocalDate fiscalStart);

} // namespace ReservePanelModel
} // namespace kelvo
