#pragma once

#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// The saved plain-language commentary on one exact report (its kind, columns and basis, named
/// by the report's key). A new draft for the same key replaces the earlier note.
struct ReportNote {
    /// Identity of the note.
    Uuid id;
    /// The kind of report commented on.
    ReportKind kind = ReportKind::profitAndLoss;
    /// The key of the report commented on.
    std::string key;
    /// One or two sentences.
    std::string summary;
    /// What changed, one point per entry.
    std::vector<std::string> changes;
    /// What to watch.
    std::vector<std::string> watch;
    /// What to do next.
    std::vector<std::string> nextSteps;
    /// Who drafted it, as the drafting side names itself.
    std::string drafter;
    /// When it was drafted: seconds since 2001-01-01 00:00 UTC.
    double created = 0;
    /// The user has changed the text since it was drafted.
    bool edited = false;
    /// The note is printed with the report in exported PDFs.
    bool includeInExport = false;

    /// All eleven fields equal.
    bool operator==(const ReportNote&) const = default;

    /// All eleven keys are always written and required on reading; none has a default.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<ReportNote>;

} // namespace kelvo
