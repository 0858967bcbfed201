#pragma once

#include <optional>

#include "app/store/state/ReportOptions.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "app/views/reports/model/ReportSettings.h"
#include "app/views/reports/model/ScreenReport.h"

namespace kelvo {

class AppStore;
class Preferences;

/// The report options of the screens as the store keeps them: the options of each kind while
/// its screen is in use (`ReportsState`), the view settings each set of books remembers
/// between launches (in the preferences, not in a snapshot run), and the report they build.
namespace ReportOptionsStore {

/// The options the screen of `kind` uses now: the kept ones, else the defaults with the
/// remembered view settings; a period kind's layout resolved against today.
[[nodiscard]] ReportOptions options(const AppStore& store, ReportKind kind);
/// Keeps `options` for `kind` (both agings share one entry) and remembers their view settings:
/// settings equal to the defaults remove the remembered entry. Nothing is remembered in a
/// snapshot run.
void setOptions(AppStore& store, ReportOptions options, ReportKind kind);
/// Forgets the kept options of `kind`; the remembered view settings stay.
void forget(AppStore& store, ReportKind kind);
/// The remembered settings of `kind` for the books `books`; none when absent or unreadable.
[[nodiscard]] std::optional<ReportSettings::ViewSettings> remembered(const Preferences& preferences,
                                                                     const Uuid& books, ReportKind kind);
/// The context the captions of the store's reports read: its books, today and the aging
/// screen's bucket options. Valid while the store's books stay the same value.
[[nodiscard]] ReportContext context(const AppStore& store);
/// The report of `kind` for `options` (none: the kind's current options) on the store's books.
[[nodiscard]] Report report(const AppStore& store, ReportKind kind, const std::optional<ReportOptions>& options = {});

} // namespace ReportOptionsStore

} // namespace kelvo
