/*
 * Lays out the content of a report screen and keeps what the user did to its table. setReport(), a
 * new width, a column step and a click on a group end in rebuild(), which settles the fit, makes
 * the row views from it and fills the parts from top to bottom. Header, table and result line
 * share one fit and one slide offset, so their columns stay aligned. The key figures are cached
 * apart from this, under a revision count that the store's signals raise.
 */
#include "app/views/reports/ReportBody.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QVariant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ReportScreens.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/reports/KeyFiguresStrip.h"
#include "app/views/reports/ReportTable.h"
#include "app/views/reports/model/KeyFigures.h"
#include "app/views/reports/model/ReportFootnote.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportPage.h"
#include "app/views/reports/model/ReportRowViews.h"

namespace kelvo {

ReportBody::ReportBody(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("reportBody"));
    // These signals only raise the count and rebuild nothing. figuresFor() compares it at the next
    // rebuild, so figures cached before the change are not used again.
    for (auto signal : {&AppStore::workspaceChanged, &AppStore::todayChanged, &AppStore::formatVersionChanged})
        connect(&store_, signal, this, [this] { ++revision_; });
    slide_.setDuration(200);
    slide_.setEasingCurve(QEasingCurve::InOutQuad);
    // One value moves all three parts, so the columns of header, rows and result cannot drift
    // apart during the glide.
    connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double offset = value.toDouble();
        header_->setSlide(offset);
        table_->setSlide(offset);
        result_->setSlide(offset);
    });
    // column_ gets a fixed width at each rebuild; the equal stretches on both sides keep it
    // centred.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 20, 0, 24);
    outer->setSpacing(0);
    column_ = new QWidget;
    auto* stack = new QVBoxLayout(column_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    figures_ = new KeyFiguresStrip;
    stack->addWidget(figures_);
    stack->addSpacing(20);
    // The notice's space below it goes with it, so a report of open books starts its table
    // right under the figures.
    closedBox_ = new QWidget;
    auto* closedLayout = new QVBoxLayout(closedBox_);
    closedLayout->setContentsMargins(0, 0, 0, 16);
    closed_ = new NoticeCard;
    closed_->setObjectName(QStringLiteral("reportClosedNotice"));
    closedLayout->addWidget(closed_);
    stack->addWidget(closedBox_);
    header_ = new ReportHeaderLine;
    // A step moves the columns by whole columns and is drawn at once.
    const auto step = [this](int earlier) {
        // A step that the last fit turns into 0 columns ends here, with no rebuild and no glide.
        const int moved = fit_.steps(earlier);
        if (moved == 0) return;
        shift_ = std::max(0, shift_ + moved);
        rebuild();
        // The new columns are first drawn where the old ones stood, then glide into place;
        // with reduced motion (and in snapshots) they stand in place at once.
        if (Theme::reducesMotion() || Theme::isSnapshot()) return;
        slide_.stop();
        // rebuild() has already made the new fit, so this is the new pitch. With a pitch of 90 and
        // 2 columns moved, the glide runs from -180 to 0; with -1 moved it starts at 90.
        slide_.setStartValue(-fit_.pitch() * moved);
        slide_.setEndValue(0.0);
        slide_.start();
    };
    header_->onStep = step;
    stack->addWidget(header_);
    table_ = new ReportTableList;
    table_->onClick = [this](const ReportRowView& row) { click(row); };
    table_->onStep = step;
    stack->addWidget(table_);
    result_ = new ReportResultLine;
    stack->addWidget(result_);
    stack->addSpacing(16);
    footnote_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    footnote_->setObjectName(QStringLiteral("reportFootnote"));
    footnote_->setWraps(true);
    stack->addWidget(footnote_->keepLeading(Qt::AlignTop));
    warnings_ = new QWidget;
    warnings_->setObjectName(QStringLiteral("reportWarnings"));
    auto* warningList = new QVBoxLayout(warnings_);
    warningList->setContentsMargins(0, 6, 0, 0);
    warningList->setSpacing(4);
    stack->addWidget(warnings_);
    stack->addStretch(1);
    outer->addStretch(1);
    outer->addWidget(column_);
    outer->addStretch(1);
}

void ReportBody::setReport(Report report, ReportOptions options, std::optional<Uuid> drilled) {
    // New options bring the newest columns back; opened groups stay.
    if (shown_ && !(options == options_)) {
        shift_ = 0;
        // Stopping the animation leaves the parts at the offset it last sent, so each one is put
        // back to 0 by hand.
        slide_.stop();
        header_->setSlide(0);
        table_->setSlide(0);
        result_->setSlide(0);
    }
    shown_ = true;
    report_ = std::move(report);
    options_ = std::move(options);
    drilled_ = drilled;
    rebuild();
}

void ReportBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The fit depends on the width, so a change of height alone is ignored. Before the first
    // report there is nothing to lay out.
    if (shown_ && event->size().width() != builtWidth_) rebuild();
}

// The order matters: the fit is settled first, because rows, result and header are made from it,
// and the rows go to the table only after the fit's last change.
void ReportBody::rebuild() {
    const double width = this->width();
    builtWidth_ = width;
    const double tableWidth = ReportPage::tableWidth(report_, width);
    column_->setFixedWidth(static_cast<int>(tableWidth));
    const ReportContext context = ReportOptionsStore::context(store_);
    const std::vector<QString> titles = ReportCaptions::columnTitles(context, report_);
    const ReportFontMeasurer measurer;
    // 24 of the table's width stay out of the fit: a table 900 wide fits its columns into 876.
    fit_ = ReportTableFit::make(report_, options_.amounts, titles, tableWidth - 24, shift_, measurer);
    // The labels do not depend on the fit: measured once, they ask for a wider label column,
    // and the fit is made again when they need more than its least width.
    std::vector<ReportRowView> rows = ReportRowViews::rows(context, report_, fit_, opened_, options_.showsCodes, drilled_);
    std::optional<ReportRowView> result = ReportRowViews::result(context, report_, fit_, options_.showsCodes);
    // Measured on a copy, as the result's label counts too while the table must get the rows
    // without it.
    std::vector<ReportRowView> labelled = rows;
    if (result) labelled.push_back(*result);
    // If the labels need 210 and the first fit gives at least 180, the fit is made again with 210.
    // Rows and result built from the first fit do not match a different one, so they are made
    // again as well; if both fits are equal they are kept.
    if (const double need = ReportRowViews::labelNeed(labelled, measurer); need > fit_.labelMin) {
        const ReportTableFit wider =
            ReportTableFit::make(report_, options_.amounts, titles, tableWidth - 24, shift_, measurer, need);
        if (!(wider == fit_)) {
            fit_ = wider;
            rows = ReportRowViews::rows(context, report_, fit_, opened_, options_.showsCodes, drilled_);
            result = ReportRowViews::result(context, report_, fit_, options_.showsCodes);
        }
    }
    // A shift kept here would come back once a later build slides again.
    if (shift_ > 0 && !fit_.slides()) shift_ = 0;
    const ReportTableFit& fit = fit_;

    figures_->setFigures(report_, figuresFor(context), tableWidth);
    const QString closed = ReportPage::closedText(context, report_);
    if (!closed.isEmpty()) {
        NoticeCard::Props props;
        props.symbol = QStringLiteral("lock");
        props.text = closed;
        props.link = NoticeCard::Link{kelvo::tr("Fiscal year & closing"),
                                      [this] { store_.openSettings(SettingsSection::fiscal); }};
        closed_->setProps(std::move(props));
    }
    closedBox_->setVisible(!closed.isEmpty());
    const std::optional<ReportHeaderView> header = ReportRowViews::header(context, report_, fit);
    if (header) {
        header_->setView(*header, fit, ReportLines::stepperCaption(report_, fit, context.aging, titles));
        header_->show();
    } else {
        header_->hide();
    }
    // The rows are moved away here and must not be read further down.
    table_->setRows(std::move(rows), fit, header);
    // The lines are read as the report they make.
    table_->setAccessibleName(kelvo::tr(screenTitle(reportScreen(report_.kind))));
    result_->setView(std::move(result), ReportRowViews::check(context, report_), fit, header);
    footnote_->setText(ReportFootnote::line(context, report_, options_));
    footnote_->setToolTip(ReportFootnote::help(report_));
    QLayout* list = warnings_->layout();
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<QString> warnings = ReportFootnote::warnings(context, report_, options_);
    for (const QString& text : warnings) {
        auto* line = new TextLabel(Theme::uiSmall(), ColorRole::warning);
        line->setWraps(true);
        line->setText(text);
        list->addWidget(line->keepLeading(Qt::AlignTop));
        // A widget put into a list already on screen stays hidden until shown itself.
        line->show();
    }
    // Hidden when there are none, so that its top margin of 6 takes no room.
    warnings_->setVisible(!warnings.empty());
}

// Keeps one set of tiles. A resize at revision 5 gets the set made at revision 5; once
// workspaceChanged raises the count to 6, the next rebuild works out a new one, as it does for
// other options or another report key. The reference holds until the set is replaced, whereas a
// pointer from keyFigures() keeps an old set alive.
const std::vector<KeyFigure>& ReportBody::figuresFor(const ReportContext& context) {
    std::string report = report_.key();
    if (!keyFigures_ || keyFigures_->revision != revision_ || !(keyFigures_->options == options_) ||
        keyFigures_->report != report)
        keyFigures_ = Figures{revision_, options_, std::move(report),
                              std::make_shared<const std::vector<KeyFigure>>(KeyFigures::figures(context, report_, options_))};
    return *keyFigures_->tiles;
}

// A folded group opens by adding its id. An open one folds, as erase() finds the id and returns 1.
// For other lines erase() returns 0, and the row's target goes to onOpen without a rebuild.
void ReportBody::click(const ReportRowView& row) {
    if (row.foldedCaption) {
        opened_.insert(row.id);
    } else if (opened_.erase(row.id) == 0) {
        if (onOpen) onOpen(row.target);
        return;
    }
    // Comes last because rebuild() gives the table new rows, after which the row passed in may be
    // gone.
    rebuild();
}

} // namespace kelvo
