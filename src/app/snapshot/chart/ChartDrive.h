#pragma once

#include <QRect>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/snapshot/SnapshotFrame.h"
#include "app/snapshot/chart/ChartAlertHost.h"
#include "app/store/state/ChartState.h"

class QWidget;

namespace kelvo {

class AppStore;
class ChartOfAccountsView;
class Drive;
class ViewContext;

/// What the chart's driven stages do with a live window: the page or a form hosted in a
/// `Drive`, clicks aimed at the controls themselves (their middle, or a place inside them such
/// as a group's menu button), typing into the control that holds the focus, and the line that
/// reports which sheet a button asked the store for. Main thread only.
namespace Snapshot::ChartDrive {

/// The main window over `store` on the chart page in `state` (tab, selection, filters, search).
[[nodiscard]] SnapshotView page(AppStore& store, const ChartState& state);
/// The chart page inside the drive's window; null when it is not there.
[[nodiscard]] ChartOfAccountsView* chartPage(const Drive& drive);

/// A form made by `make` over `store`, in the alert host placed as `placement` says.
using FormMaker = std::function<QWidget*(AppStore& store, ViewContext& context)>;
[[nodiscard]] SnapshotView form(AppStore& store, FormMaker make,
                                ChartAlertHost::Placement placement = ChartAlertHost::Placement::fill);

/// Clicks the middle of `widget`, or the middle of `area` (in `widget`'s coordinates) when
/// given; nothing for a null widget or an empty area.
void click(Drive& drive, QWidget* widget, std::optional<QRect> area = std::nullopt, bool textField = false);
/// The visible control named `name` in the drive's window, its popovers and sheets included
/// (the one on top when several are); null when there is none.
[[nodiscard]] QWidget* control(const Drive& drive, std::string_view name);
/// Clicks the row titled `title` of the open menu (a group's); nothing when no menu shows it.
void clickMenuRow(Drive& drive, const QString& title);
/// Types `text` into the control that has the focus, as key presses do, after selecting what
/// it holds when `replace`; then settles. Nothing when no text control has the focus.
void type(Drive& drive, const QString& text, bool replace = false);

/// The store's sheet as the sheet reports print it: "nil" when none is asked for, else its
/// case and values.
[[nodiscard]] std::string sheetText(const AppStore& store);

} // namespace Snapshot::ChartDrive
} // namespace kelvo
