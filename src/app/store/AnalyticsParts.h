#pragma once

#include <functional>

#include <QString>

#include "app/store/state/ReportOptions.h"
#include "core/records/ReportKind.h"

namespace kelvo {

class AppStore;

/// The parts of the analytics screen that other areas build: the report screens' options, read
/// and kept as those screens keep them, and the agent chat that answers a question. The program
/// fills this once at start and hands it to the analytics screen, which so needs nothing of
/// those areas. A part left empty falls back: the options kept in the store's report state (the
/// defaults when none), and a question that only opens the chat panel.
struct AnalyticsParts {
    /// The options the report screen of `kind` uses now.
    std::function<ReportOptions(const AppStore& store, ReportKind kind)> reportOptions;
    /// Keeps `options` for the report screen of `kind`, which shows them when next displayed.
    std::function<void(AppStore& store, ReportOptions options, ReportKind kind)> setReportOptions;
    /// Opens the chat panel and hands `question` to the agent chat.
    std::function<void(AppStore& store, const QString& question)> ask;
};

} // namespace kelvo
