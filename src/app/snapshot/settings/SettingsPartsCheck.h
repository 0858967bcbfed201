#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/snapshot/settings/SettingsBooksFixture.h"
#include "core/records/BusinessDocument.h"

namespace kelvo::Snapshot {

/// The number of pages in PDF bytes, counted from the page objects the file holds (not from
/// whatever wrote it); -1 when the bytes are no PDF.
[[nodiscard]] int pdfPageCount(std::string_view pdf);

/// The sample invoice the check lays out: three lines worth 2430 in USD, issued 2026-12-21, paid
/// `paid` (none: nothing) on 2026-12-29, its lines booked to `income`.
[[nodiscard]] BusinessDocument partsSample(const std::optional<Decimal>& paid, const Uuid& income);

/// Compares the page split the previews show with the PDF pages the export writes, for the
/// invoices of the "base" books and for a sample invoice in three payment states under every
/// template; prints one line per document, sample and check, then "parts check: all good" or
/// the number that failed. With `writePDFs` each tested PDF goes into `folder`. Returns the
/// number of failed checks.
int runSettingsPartsCheck(const SettingsBooksFixture& fixture, const std::filesystem::path& folder, bool writePDFs);

} // namespace kelvo::Snapshot
