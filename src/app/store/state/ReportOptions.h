#pragma once

#include <cstdint>
#include <optional>

#include "core/dates/DatePreset.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/CashBasis.h"
#include "core/records/BusinessDocument.h"
#include "core/reports/AgingOptions.h"
#include "core/reports/Report.h"
#include "core/reports/ReportScale.h"

namespace kelvo {

/// The settings of one report screen: the period or as-of date it covers, its columns, what it
/// is compared with, the side of an aging report, scale, basis and display toggles. Kept by
/// the store per report kind while the program runs; never stored in the books.
struct ReportOptions {
    DatePreset preset = DatePreset::thisMonth;
    AsOfPreset asOf = AsOfPreset::today;
    /// A whole calendar month picked for the report (only its year and month count).
    std::optional<LocalDate> month;
    std::optional<LocalDate> customFrom;
    std::optional<LocalDate> customTo;
    /// An as-of day picked for a position report.
    std::optional<LocalDate> day;
    ReportLayout layout = ReportLayout::single;
    /// The layout the user last picked, kept while the period does not allow it.
    std::optional<ReportLayout> chosenLayout;
    ReportComparison comparison = ReportComparison::none;
    /// Which side an aging report shows: invoices (receivables) or bills (payables).
    DocumentKind aging = DocumentKind::invoice;
    ReportScale amounts = ReportScale::full;
    ReportBasis basis = ReportBasis::accrual;
    bool showsEmpty = false;
    bool showsCodes = true;
    AgingOptions agingView = AgingOptions::standard();

    friend bool operator==(const ReportOptions&, const ReportOptions&) = default;
};

} // namespace kelvo
