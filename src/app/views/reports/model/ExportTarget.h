#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// What the export sheet exports, read back from the text identity the opening screen gave the
/// store's sheet: a report, the month-end pack, an insight page, the general ledger or a tax
/// return.
struct ExportTarget {
    enum class Kind : std::uint8_t { report, pack, insight, ledger, taxReturn };
    Kind kind = Kind::report;
    /// The report of a report target.
    ReportKind report = ReportKind::profitAndLoss;
    /// The untranslated title of an insight target's kind: "Analytics", "Cash forecast", or
    /// "Scenario" for the forecast with a scenario applied.
    std::string insight;
    /// The scenario applied to a forecast target (it may name no scenario of the books, which
    /// then gives the plain forecast).
    std::optional<Uuid> scenario;
    /// The month an analytics target's page showed (its first day); none: today's month.
    std::optional<LocalDate> month;
    /// The ledger's account (none: all accounts), or a tax return's tax account.
    std::optional<Uuid> accountID;
    /// The ledger's dates, or the first day of a tax return's period in `from`.
    LocalDate from;
    LocalDate to;
    /// The ledger screen's filter text; not part of the identity.
    std::string query;
    /// The months the analytics page showed (6, 12 or 24) when it asked for the export; the
    /// sheet opens on them. Not part of the identity.
    std::optional<int> months;

    /// The text identity: "report-profitAndLoss", "pack", "insight-…" (the analytics page as
    /// "insight-analytics-<month>-<months>", a scenario as "insight-forecast-<scenario>"),
    /// "ledger-<id|all>-<from>-<to>", "tax-<account>-<start>".
    [[nodiscard]] std::string id() const;
    /// The target of an identity; none for a text that names no target.
    [[nodiscard]] static std::optional<ExportTarget> parse(const std::string& id, const std::string& query = {});

    friend bool operator==(const ExportTarget&, const ExportTarget&) = default;
};

} // namespace kelvo
