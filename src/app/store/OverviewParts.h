#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;

/// The parts of the home screen that other areas build: the rows of the attention centre and
/// the guided setup. The program fills this once at start and hands it to the overview, which
/// so needs nothing of those areas. A part left empty shows nothing (the guided setup: a note).
struct OverviewParts {
    /// Builds, parented to `parent` (which owns them), one row widget for each of the first
    /// `limit` items of the store's attention list, in the list's order, into `rows`, and
    /// returns how many items the list holds in all. A row runs its item on a click as it does
    /// in the attention centre, and closes nothing after.
    std::function<std::size_t(AppStore& store, std::size_t limit, QWidget* parent, std::vector<QWidget*>& rows)>
        attentionRows;
    /// Calls `changed` (while `context` lives) whenever the attention list may have changed.
    std::function<void(AppStore& store, QObject* context, std::function<void()> changed)> watchAttention;
    /// Builds the guided setup for the store's books, parented to `parent`.
    std::function<QWidget*(AppStore& store, ViewContext& context, QWidget* parent)> setupFlow;
};

} // namespace kelvo
