/*
 * Lays out the controls over a report and turns a pick in one of them into a new set of options.
 * Each setProps call clears the row and builds it again from the props, the store's context and
 * the report; only the view menu is carried over. A pick handler holds a copy of the options it
 * was built with, lets ReportToolbarModel derive the changed ones and hands these to onOptions.
 * The handlers do not refresh their copies, so the owner has to call setProps again after a
 * change, or the next pick would start from the old options.
 */
#include "app/views/reports/ReportToolbar.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/pickers/AsOfPicker.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/reports/ReportViewMenu.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/reports/ToolbarMenuButton.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportSettings.h"
#include "app/views/reports/model/ReportToolbarModel.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

Badge* badge(const QString& text, const QString& symbol, const QString& tooltip) {
    auto* shown = new Badge;
    shown->setProps({text, ColorRole::textSecondary, ColorRole::bgActive, symbol});
    shown->setToolTip(tooltip);
    return shown;
}

// A menu of the toolbar: its button and, made at each opening, its rows stacked 2 apart in a
// 6 margin at the button's popover width, then the note when there is one. A pick runs its
// action (which stores options and rebuilds the toolbar) and then closes the menu.
ToolbarMenuButton* menuButton(const QString& name, const ReportToolbarModel::MenuButton& shown,
                              const std::vector<ReportMenuRow>& rows, std::vector<std::function<void()>> picks,
                              const std::optional<QString>& note) {
    auto* button = new ToolbarMenuButton;
    button->setObjectName(name);
    button->setButton(shown);
    // A pick can rebuild the toolbar, which schedules this very button for deletion. The guarded
    // pointer turns null once the button is gone, so the row handler can tell whether there is
    // still one to close.
    const QPointer<ToolbarMenuButton> self(button);
    // The closure outlives this call and runs once per opening, so it owns copies of the rows and
    // the note and takes over the picks.
    button->menu = [self, rows, picks = std::move(picks), note, width = shown.width]() -> QWidget* {
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("reportMenu"));
        content->setFixedWidth(width);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(2);
        std::vector<ReportMenuRowView*> made;
        // Row i runs pick i, so callers have to build both lists in the same order. With lengths
        // that differ the loop stops at the shorter one: 4 rows and 3 picks show 3 rows.
        for (std::size_t i = 0; i < rows.size() && i < picks.size(); ++i) {
            auto* row = new ReportMenuRowView(rows[i]);
            row->onClick = [self, pick = picks[i]] {
                pick();
                if (self) self->close();
            };
            column->addWidget(row);
            made.push_back(row);
        }
        // One choice: a pick closes the menu, so the arrows only move among the rows.
        (new ChoiceGroup(content, made, ChoiceArrows::move))->chooseWhere(made, [](const ReportMenuRowView* row) {
            return row->isOn();
        });
        if (note) {
            column->addWidget(menuDivider());
            auto* text = new TextLabel(Theme::system(11), ColorRole::textTertiary);
            text->setWraps(true);
            text->setText(*note);
            text->setContentsMargins(10, 0, 10, 2);
            column->addWidget(text->keepLeading(Qt::AlignTop));
        }
        content->adjustSize();
        return content;
    };
    return button;
}

} // namespace

ReportToolbar::ReportToolbar(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("reportToolbar"));
    setFixedHeight(48);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(24, 0, 24, 0);
    row_->setSpacing(8);
    Painting::followTheme(this);
}

void ReportToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
}

void ReportToolbar::setProps(const Props& props, const Report& report) {
    // The old controls go at once from sight; they are deleted later, as one of them may be
    // running the pick that rebuilt the toolbar.
    while (QLayoutItem* item = row_->takeAt(0)) {
        // Taking an item out of the layout leaves its widget a child of the toolbar, so the view
        // menu survives here and is added again further down. Spacers have no widget and go with
        // their item.
        if (QWidget* widget = item->widget(); widget && widget != view_) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const ReportContext context = ReportOptionsStore::context(store_);
    const ReportOptions& options = props.options;
    const int fiscalStart = context.fiscalStart();
    const std::vector<ReportLayout> layouts = ReportSettings::layouts(options, context.today, fiscalStart);
    const ReportToolbarModel::Controls controls =
        ReportToolbarModel::controls(props.kind, options, props.ready, layouts);
    // Copied into the handlers below, which run after this call has returned. onOptions is looked
    // up at the time of the pick, so it may be set or replaced after setProps; while it is empty a
    // pick is dropped.
    auto store = [this](const ReportOptions& next) { if (onOptions) onOptions(next); };

    if (controls.periodPicker) {
        const ReportToolbarModel::PeriodPickerView view = ReportToolbarModel::periodPicker(context, options);
        auto* picker = new PeriodPicker;
        picker->setObjectName(QStringLiteral("reportPeriod"));
        PeriodPicker::Props shown;
        shown.title = view.title;
        shown.presets = view.presets;
        shown.period = view.period;
        shown.locked = view.locked;
        shown.note = view.note;
        if (!props.compact) shown.width = 292;
        // Ranges are worked out when the picker asks, from the books as they stand then but with
        // the day this row was built on. The closure holds a pointer to the store's workspace, not
        // a copy, so the workspace has to outlive the picker.
        shown.presetRange = [books = &store_.workspace(), today = context.today](const std::string& name) {
            return ReportToolbarModel::presetRange(ReportContext{*books, today}, name);
        };
        picker->setProps(std::move(shown));
        picker->onPreset = [store, options](const std::string& name) { store(ReportToolbarModel::pickPreset(options, name)); };
        picker->onMonth = [store, options](LocalDate month) { store(ReportToolbarModel::pickMonth(options, month)); };
        picker->onRange = [store, options](LocalDate from, LocalDate to) {
            store(ReportToolbarModel::pickRange(options, from, to));
        };
        row_->addWidget(picker);
    } else {
        const ReportToolbarModel::AsOfPickerView view = ReportToolbarModel::asOfPicker(context, options);
        auto* picker = new AsOfPicker;
        picker->setObjectName(QStringLiteral("reportAsOf"));
        AsOfPicker::Props shown{view.date, context.today, view.presets, view.locked, std::nullopt};
        if (!props.compact) shown.width = 232;
        picker->setProps(std::move(shown));
        picker->onPick = [store, options, today = context.today, fiscalStart](LocalDate date) {
            store(ReportToolbarModel::pickAsOf(options, date, today, fiscalStart));
        };
        row_->addWidget(picker);
    }

    if (controls.layout) {
        const auto choices = ReportToolbarModel::layoutChoices(layouts);
        if (!choices.empty()) {
            // Stays empty when the stored layout is not among the choices, and the segments are
            // then given no selection. With three choices and the second one stored, it is 1.
            std::optional<std::size_t> selected;
            std::vector<QString> labels;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                labels.push_back(choices[i].second);
                if (choices[i].first == options.layout) selected = i;
            }
            if (props.compact) {
                const ReportToolbarModel::LayoutMenu menu = ReportToolbarModel::layoutMenu(choices, options.layout);
                std::vector<std::function<void()>> picks;
                for (const auto& choice : choices)
                    picks.push_back([store, options, layout = choice.first] {
                        store(ReportToolbarModel::pickLayout(options, layout));
                    });
                row_->addWidget(menuButton(QStringLiteral("reportLayout"), menu.button, menu.rows, std::move(picks),
                                           std::nullopt));
            } else {
                auto* segmented = new ASegmented;
                segmented->setObjectName(QStringLiteral("reportLayout"));
                // Sized to its labels with room around each, as the toolbar gives it no width of its own.
                segmented->setProps({labels, selected, true});
                // The control reports only an index, so the handler keeps the choices the labels
                // were made from: index 1 stores choices[1].first.
                segmented->onPick = [store, options, choices](std::size_t index) {
                    store(ReportToolbarModel::pickLayout(options, choices[index].first));
                };
                row_->addWidget(segmented);
            }
        }
    }

    if (controls.compare) {
        const ReportToolbarModel::CompareMenu menu =
            ReportToolbarModel::compareMenu(context, props.kind, options, props.compact);
        std::vector<std::function<void()>> picks;
        // The picks follow menu.comparisons, which has to run in the same order as menu.rows for a
        // row to store the comparison it shows.
        for (const ReportComparison comparison : menu.comparisons)
            picks.push_back([store, options, comparison] {
                store(ReportToolbarModel::pickComparison(options, comparison));
            });
        row_->addWidget(menuButton(QStringLiteral("reportCompare"), menu.button, menu.rows, std::move(picks), menu.note));
    }

    if (const auto closed = ReportToolbarModel::closedBadge(context, report))
        row_->addWidget(badge(closed->text, QStringLiteral("lock"), closed->tooltip));
    if (const auto view = ReportSettings::viewBadge(options, props.kind))
        row_->addWidget(badge(*view, QStringLiteral("slider.horizontal.3"), QString()));
    // The stretch takes up the free width, which pushes the view menu, Analyse and Export to the
    // trailing edge. Both spacers were removed with the old items, so they do not pile up over
    // rebuilds.
    row_->addSpacing(8);
    row_->addStretch(1);

    // The view menu stays through rebuilds, so its popover stays open while the report changes.
    if (!view_) {
        // Made at the first setProps with the kind given then. Later calls pass it only the report
        // and the compact form, so one toolbar has to stay with one kind of report.
        view_ = new ReportViewMenu(store_, props.kind, this);
        view_->onOptions = [this](const ReportOptions& next) { if (onOptions) onOptions(next); };
    }
    // Needs the new options to be stored already: an open popover rebuilds itself within this call
    // and reads them from the store, not from `props`.
    view_->setProps(report, props.compact);
    row_->addWidget(view_);

    if (controls.analyse) {
        auto* analyse = new HeaderButton(HeaderButton::Kind::secondary);
        analyse->setObjectName(QStringLiteral("reportAnalyse"));
        analyse->setProps({QString::fromUtf8(textKey("Analyse")), QStringLiteral("sparkles"), ColorRole::accent,
                           ColorRole::onAccent, props.compact, true});
        // In compact form the word is given as a tooltip; the accessible name is set in both
        // forms.
        analyse->setToolTip(props.compact ? kelvo::tr("Analyse") : QString());
        analyse->setAccessibleName(kelvo::tr("Analyse"));
        analyse->onClick = [this] { if (onAnalyse) onAnalyse(); };
        row_->addWidget(analyse);
    }
    auto* exportButton = new HeaderButton(HeaderButton::Kind::primary);
    exportButton->setObjectName(QStringLiteral("reportExport"));
    exportButton->setProps({QString::fromUtf8(textKey("Export…")), QStringLiteral("square.and.arrow.down")});
    exportButton->setHeaderCompact(props.compact);
    // The export takes the kind on screen, which is passed apart from the kind whose options the
    // row edits. It is copied because `props` is only borrowed for this call.
    const ReportKind shown = props.shownKind;
    exportButton->onClick = [this, shown] {
        store_.setSheet(EditorSheet{sheets::Export{"report-" + std::string(enumName(shown)), {}}});
    };
    row_->addWidget(exportButton);
}

} // namespace kelvo
