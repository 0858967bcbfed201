#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/store/Screen.h"
#include "core/base/Uuid.h"
#include "core/records/BusinessDocument.h"
#include "core/records/ReportKind.h"

namespace kelvo {

/// The records the store asks a page to select when it is built (read, never cleared, here).
struct PageFocus {
    std::optional<Uuid> record;
    std::optional<Uuid> document;
    std::optional<Uuid> recurring;
};

/// How the page of one screen is built: its identity and the state it starts in. A page lives
/// while its screen, identity and the store's format version stay; a new identity (another
/// record focused) builds it anew, so an unchanged focus keeps everything the user did on it.
struct PageRoute {
    Screen screen = Screen::overview;
    /// The page's identity beyond its screen: a prefix and the focused id ("goals-", "bills-"
    /// and an id), "journal", or empty.
    std::string identity;
    /// The record the page opens with selected.
    std::optional<Uuid> selectedID;
    /// The tab (or grouping) the page opens on, an English name; empty when it has none.
    std::string_view tab;
    /// Invoices or bills, for the documents page.
    std::optional<DocumentKind> documentKind;
    /// The report of a report page.
    std::optional<ReportKind> reportKind;
    /// The user preference the page binds part of its state to (read when built, written by the
    /// page): "analyticsRange", "chartStarterNoticeDismissed" or "taxMatchNoticesSeen".
    std::optional<std::string_view> preference;

    friend bool operator==(const PageRoute&, const PageRoute&) = default;
};

/// The route of `screen` with the store's focused records. Pure.
[[nodiscard]] PageRoute pageRoute(Screen screen, const PageFocus& focus);

/// The months the analytics page shows when "analyticsRange" holds no whole number above 0.
inline constexpr int defaultAnalyticsRange = 12;

} // namespace kelvo
