#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/reports/model/ReportCaptions.h"
#include "core/ledger/LedgerRegister.h"

namespace kelvo {

/// The drill-down panel of one account row: the account's opening balance, movement and
/// closing balance over a report column's period, the register lines of that period, and
/// whether the panel's figure agrees with the report's cell (where that cell is the account's
/// balance or movement: the accrual profit and loss and balance sheet). Built on every redraw from the
/// books as they are, whatever basis the report was made on.
struct ReportDrill {
    /// One fact of the strip.
    struct Fact {
        QString label;
        QString amount;
        QString under;
        friend bool operator==(const Fact&, const Fact&) = default;
    };
    /// One register line.
    struct Line {
        QString date;
        QString number;
        QString description;
        QString amount;
        QString balance;
        Uuid entryID;
        friend bool operator==(const Line&, const Line&) = default;
    };
    /// The agreement badge.
    struct Badge {
        QString text;
        bool matches = true;
        friend bool operator==(const Badge&, const Badge&) = default;
    };

    QString title;
    QString subtitle;
    std::optional<Badge> badge;
    std::vector<Fact> facts;
    /// The last 200 register lines, oldest of them first.
    std::vector<Line> lines;
    /// Every register line of the period.
    int lineCount = 0;
    LocalDate start;
    LocalDate end;

    /// The panel of `account` for the report's column `column`.
    [[nodiscard]] static ReportDrill make(const ReportContext& context, const Account& account, const Report& report,
                                          const ReportColumn& column);
};

} // namespace kelvo
