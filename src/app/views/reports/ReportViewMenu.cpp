/*
 * Builds the view menu of a report: a content widget that fills itself from the stored options,
 * and the toolbar button that makes one at each opening. A pick copies the options its control was
 * built with, changes one field and sends the result up through the content's and then the
 * button's onOptions. The content changes none of its own state on a pick; it waits for
 * ReportViewMenu::setProps, which hands it the report and so rebuilds the controls from the store.
 * The new options therefore have to be stored before setProps is called.
 */
#include "app/views/reports/ReportViewMenu.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportToolbarModel.h"

namespace kelvo {

namespace {

// A setting row of the menu: the title, a gap, the control; at least 34 high. The title names
// the control, as the kit's form row names its field, so a screen reader and a test find the
// switch or the segments by the words beside them.
QWidget* settingRow(const QString& title, QWidget* control) {
    auto* row = new QWidget;
    row->setMinimumHeight(34);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 0, 10, 0);
    line->setSpacing(12);
    auto* label = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary);
    label->setText(title);
    line->addWidget(label->keepLeading());
    line->addStretch(1);
    line->addWidget(control);
    nameByLabel(label, control);
    return row;
}

QWidget* note(const QString& text) {
    auto* label = new TextLabel(Theme::system(11), ColorRole::textTertiary);
    label->setWraps(true);
    label->setText(text);
    label->setContentsMargins(10, 0, 10, 6);
    return label->keepLeading(Qt::AlignTop);
}

// `selected` and the index given to `pick` both count from 0 in the order of `labels`, so a
// caller's index test must follow the order of its labels.
QWidget* segmented(const std::vector<QString>& labels, std::size_t selected, std::function<void(std::size_t)> pick) {
    auto* control = new ASegmented;
    control->setProps({labels, selected, true});
    control->onPick = std::move(pick);
    return control;
}

QWidget* toggle(bool on, std::function<void(bool)> flip) {
    auto* control = new Toggle(Toggle::Style::switchStyle);
    control->setProps({QString(), on, true});
    control->onToggle = std::move(flip);
    return control;
}

} // namespace

ReportViewMenuContent::ReportViewMenuContent(AppStore& store, ReportKind kind,
                                             std::function<void(const ReportOptions&)> onOptions, QWidget* parent)
    : QWidget(parent), store_(store), kind_(kind), onOptions_(std::move(onOptions)) {
    setObjectName(QStringLiteral("reportViewMenu"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(6, 6, 6, 6);
    column_->setSpacing(0);
    // The width follows from the kind alone, so a rebuild changes only the height. It is the same
    // value the button is given for its popover.
    setFixedWidth(static_cast<int>(ReportToolbarModel::viewSections(kind).width));
}

// Rebuilds even when the report is the same, since the options in the store may have changed
// without it.
void ReportViewMenuContent::setReport(const Report& report) {
    report_ = report;
    rebuild();
}

void ReportViewMenuContent::store(const ReportOptions& options) {
    if (onOptions_) onOptions_(options);
}

// The steps depend on their order: the keys are noted before the old controls go, the options are
// read afresh, and the size, the layer and the keys are settled only once the new controls stand.
void ReportViewMenuContent::rebuild() {
    // The old controls go from sight now and are deleted later: one of them may be running the
    // pick that brought the rebuild. The keys stay in the menu meanwhile (a control hidden with
    // them would pass them out of it, which closes it) and go on to the control built anew in
    // the place of theirs.
    const std::optional<FocusPlace> keys = FocusPlace::inside(this);
    if (keys) setFocus(Qt::OtherFocusReason);
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // The handlers below each hold a copy of these options. An older copy would write back
    // settings changed since, so a rebuild has to follow each change.
    const ReportOptions options = ReportOptionsStore::options(store_, kind_);
    const ReportToolbarModel::ViewSections sections = ReportToolbarModel::viewSections(kind_);
    if (sections.basis) {
        column_->addWidget(settingRow(
            kelvo::tr("Basis"), segmented({kelvo::tr("Accrual"), kelvo::trc("Cash", "basis")},
                                          options.basis == ReportBasis::cash ? 1 : 0, [this, options](std::size_t index) {
                                              // The captured options are const inside the handler,
                                              // so the change is made on a copy; the other
                                              // settings go along unchanged.
                                              ReportOptions next = options;
                                              next.basis = index == 1 ? ReportBasis::cash : ReportBasis::accrual;
                                              store(next);
                                          })));
        column_->addWidget(menuDivider());
    }
    if (sections.aging) {
        // Refers into the local `options`, so it is good only during this call; the handlers
        // capture `options` by value and not this reference.
        const AgingOptions& aging = options.agingView;
        column_->addWidget(settingRow(
            kelvo::tr("Age by"),
            segmented({kelvo::tr("Due date"), kelvo::tr("Invoice date")},
                      aging.ageBy == AgingOptions::AgeBy::invoiceDate ? 1 : 0, [this, options](std::size_t index) {
                          ReportOptions next = options;
                          next.agingView.ageBy =
                              index == 1 ? AgingOptions::AgeBy::invoiceDate : AgingOptions::AgeBy::dueDate;
                          store(next);
                      })));
        auto* periods = new QWidget;
        auto* group = new QHBoxLayout(periods);
        group->setContentsMargins(0, 0, 0, 0);
        group->setSpacing(6);
        auto* count = new ASelect;
        count->setObjectName(QStringLiteral("reportAgingPeriods"));
        std::vector<SelectOption<int>> counts;
        for (const int choice : AgingOptions::periodChoices()) counts.push_back({choice, std::to_string(choice)});
        count->setProps({selectOptions(counts), QVariant::fromValue(aging.periods), QStringLiteral("Choose…"),
                         std::nullopt, false, 80, 1, 70});
        count->onPick = selectPick<int>([this, options](const int& value) {
            ReportOptions next = options;
            next.agingView.periods = value;
            store(next);
        });
        auto* times = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
        times->setText(QStringLiteral("×"));
        auto* length = new ASelect;
        length->setObjectName(QStringLiteral("reportAgingLength"));
        const std::vector<QString> lengthLabels = ReportToolbarModel::lengthLabels();
        // The order must match lengthLabels, as the select deals in positions and not in lengths:
        // picking position 2 stores days30.
        const AgingOptions::Length lengths[] = {AgingOptions::Length::days7, AgingOptions::Length::days14,
                                                AgingOptions::Length::days30, AgingOptions::Length::month};
        std::vector<SelectOption<int>> lengthOptions;
        for (std::size_t i = 0; i < 4 && i < lengthLabels.size(); ++i)
            lengthOptions.push_back({static_cast<int>(i), lengthLabels[i].toStdString()});
        // A length that matches none of the four leaves position 0 selected. A stored days14 gives
        // 1, a stored month gives 3.
        int lengthIndex = 0;
        for (int i = 0; i < 4; ++i)
            if (lengths[i] == aging.length) lengthIndex = i;
        length->setProps({selectOptions(lengthOptions), QVariant::fromValue(lengthIndex), QStringLiteral("Choose…"),
                          std::nullopt, false, 140, 1, 120});
        length->onPick = selectPick<int>([this, options, lengths](const int& index) {
            ReportOptions next = options;
            // The clamp keeps the position inside the four lengths: 5 would give 3 and -1 would
            // give 0.
            next.agingView.length = lengths[std::clamp(index, 0, 3)];
            store(next);
        });
        group->addWidget(count);
        group->addWidget(times);
        group->addWidget(length);
        column_->addWidget(settingRow(kelvo::tr("Periods"), periods));
        // Both notes of this section are worded from the aging options of this build, so they
        // change with a pick only through the rebuild that follows it.
        column_->addWidget(note(ReportToolbarModel::agingColumnsNote(aging)));
        column_->addWidget(settingRow(kelvo::tr("Show invoices"), toggle(aging.showsInvoices, [this, options](bool on) {
                                          ReportOptions next = options;
                                          next.agingView.showsInvoices = on;
                                          store(next);
                                      })));
        column_->addWidget(note(ReportToolbarModel::showInvoicesNote(aging)));
        column_->addWidget(menuDivider());
    }
    auto* header = new TextLabel(Theme::system(11), ColorRole::textTertiary);
    header->setText(kelvo::tr("Amounts"));
    header->setContentsMargins(10, 4, 10, 4);
    column_->addWidget(header->keepLeading());
    const std::vector<ReportMenuRow> amounts = ReportToolbarModel::amountRows(report_, options);
    const std::vector<ReportScale> scales = ReportToolbarModel::amountScales();
    std::vector<ReportMenuRowView*> amountRows;
    // Row i stands for scale i, so amountRows and amountScales must keep the same order; anything
    // beyond the shorter list is left out.
    for (std::size_t i = 0; i < amounts.size() && i < scales.size(); ++i) {
        const ReportMenuRow& shown = amounts[i];
        auto* row = new ReportMenuRowView(shown);
        row->setObjectName(QStringLiteral("reportAmounts-") + QString::fromUtf8(enumName(scales[i]).data()));
        amountRows.push_back(row);
        const ReportScale scale = scales[i];
        row->onClick = [this, options, scale] {
            ReportOptions next = options;
            next.amounts = scale;
            store(next);
        };
        column_->addWidget(row);
    }
    // The amounts are one choice, as the basis is: the menu stays open, so the arrows choose.
    (new ChoiceGroup(this, amountRows))->chooseWhere(amountRows, [](const ReportMenuRowView* row) { return row->isOn(); });
    // One divider serves both switches, and it is left out when neither follows.
    if (sections.showsEmpty || sections.showsCodes) column_->addWidget(menuDivider());
    if (sections.showsEmpty)
        column_->addWidget(settingRow(kelvo::tr("Show accounts with no activity"),
                                      toggle(options.showsEmpty, [this, options](bool on) {
                                          ReportOptions next = options;
                                          next.showsEmpty = on;
                                          store(next);
                                      })));
    if (sections.showsCodes)
        column_->addWidget(settingRow(kelvo::tr("Show account codes"), toggle(options.showsCodes, [this, options](bool on) {
                                          ReportOptions next = options;
                                          next.showsCodes = on;
                                          store(next);
                                      })));
    // Inside an open popover the new rows show at once, and the layer fits the surface to them.
    if (isVisible())
        for (int i = 0; i < column_->count(); ++i)
            if (QWidget* widget = column_->itemAt(i)->widget()) widget->show();
    adjustSize();
    // The new height has to be set before the layer refits to it. At the first build the content
    // has no parent yet, as the button's menu function fills it before handing it over, so there
    // is no layer to refit.
    if (parentWidget()) OverlayLayer::of(this)->refit();
    if (keys) keys->restoreIn(this);
}

ReportViewMenu::ReportViewMenu(AppStore& store, ReportKind kind, QWidget* parent)
    : ToolbarMenuButton(parent), store_(store), kind_(kind) {
    setObjectName(QStringLiteral("reportView"));
    // Runs at each opening, so the menu starts from the report last given to setProps. The content
    // is filled before it is returned and so already has its size when the popover takes it.
    menu = [this]() -> QWidget* {
        auto* content = new ReportViewMenuContent(store_, kind_, [this](const ReportOptions& options) {
            // Looked up at the time of the pick, so onOptions may be set after the button is made;
            // the toolbar does so right after the constructor.
            if (onOptions) onOptions(options);
        });
        content->setReport(report_);
        // Remembered so that setProps can reach an open menu.
        content_ = content;
        return content;
    };
}

void ReportViewMenu::setProps(const Report& report, bool compact) {
    report_ = report;
    setButton({QStringLiteral("slider.horizontal.3"), std::nullopt, kelvo::trc("View", "report menu"), compact,
               static_cast<int>(ReportToolbarModel::viewSections(kind_).width)});
    // With the menu open this rebuilds its controls in place, possibly from inside the handler of
    // one of them.
    if (content_) content_->setReport(report_);
}

} // namespace kelvo
