#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "app/store/state/ReportOptions.h"
#include "app/views/reports/ToolbarMenuButton.h"
#include "core/reports/Report.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;

/// The settings of the view menu: basis, aging, amounts and row options of one report kind.
/// Each change is stored at once through `onOptions`; the content then redraws from the kind's
/// options as the store holds them, while its popover stays open.
class ReportViewMenuContent : public QWidget {
    Q_OBJECT
public:
    ReportViewMenuContent(AppStore& store, ReportKind kind, std::function<void(const ReportOptions&)> onOptions,
                          QWidget* parent = nullptr);
    /// Shows the settings for `report`, the report on screen.
    void setReport(const Report& report);

private:
    void rebuild();
    void store(const ReportOptions& options);

    AppStore& store_;
    ReportKind kind_;
    Report report_;
    std::function<void(const ReportOptions&)> onOptions_;
    QVBoxLayout* column_;
};

/// The toolbar's view menu button and its popover. Kept by the toolbar across its rebuilds, so
/// the popover stays open while the report behind it changes.
class ReportViewMenu : public ToolbarMenuButton {
    Q_OBJECT
public:
    ReportViewMenu(AppStore& store, ReportKind kind, QWidget* parent = nullptr);
    /// The report on screen and whether the toolbar is compact (the symbol alone).
    void setProps(const Report& report, bool compact);
    std::function<void(const ReportOptions&)> onOptions;

private:
    AppStore& store_;
    ReportKind kind_;
    Report report_;
    QPointer<ReportViewMenuContent> content_;
};

} // namespace kelvo
