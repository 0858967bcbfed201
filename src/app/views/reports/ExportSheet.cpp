#include "app/views/reports/ExportSheet.h"

#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/model/ReportCsv.h"
#include "core/base/CSVText.h"
#include "core/base/TextKey.h"
#include "core/platform/FileIO.h"
#include "core/tax/TaxLinesExport.h"

namespace kelvo {

namespace {

std::optional<std::filesystem::path> desktopSavePanel(QWidget* parent, const QString& name, bool pdf) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filter = pdf ? kelvo::tr("PDF documents") + QStringLiteral(" (*.pdf)")
                               : kelvo::tr("Comma-separated text") + QStringLiteral(" (*.csv)");
    const QString chosen = QFileDialog::getSaveFileName(parent, pdf ? kelvo::tr("Export PDF") : kelvo::tr("Export CSV"),
                                                        folder + QLatin1Char('/') + name, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

QHBoxLayout* row(QWidget* parent, int spacing) {
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Takes every row out of `rows`: gone from sight at once, deleted once the click that got
// here has returned.
void clearRows(QVBoxLayout* rows) {
    while (QLayoutItem* item = rows->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// One row of the "Include" list: the check box with its title and badge, and under it the
// detail line with its "Edit" link.
QWidget* includeRow(const ExportIncludeItem& item, bool on, const std::function<void(bool)>& toggle,
                    const std::function<void()>& edit) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 5, 0, 5);
    column->setSpacing(2);
    auto* top = new QWidget(box);
    auto* topRow = row(top, 8);
    auto* check = new Toggle(Toggle::Style::checkbox, top);
    check->setObjectName(QStringLiteral("exportInclude-") + QString::number(static_cast<int>(item.field)));
    check->setProps({item.title, on, true});
    check->onToggle = toggle;
    topRow->addWidget(check);
    if (item.badge) {
        auto* badge = new Badge(top);
        const ColorRole tone = item.badge->second ? ColorRole::positive : ColorRole::warning;
        badge->setProps({item.badge->first, tone, tone,
                         item.badge->second ? QStringLiteral("checkmark") : QStringLiteral("exclamationmark.triangle"),
                         0.12});
        topRow->addWidget(badge);
    }
    topRow->addStretch(1);
    column->addWidget(top);
    if (item.detail) {
        auto* detailLine = new QWidget(box);
        auto* detailRow = row(detailLine, 6);
        detailRow->setContentsMargins(22, 0, 0, 0);
        // The detail names what the part holds and may run long (a translated sentence, a
        // profile's name): it wraps in the row's width, the "Edit" link at the row's end.
        auto* detail = new TextLabel(Theme::system(11), ColorRole::textTertiary, detailLine);
        detail->setObjectName(QStringLiteral("exportIncludeDetail"));
        detail->setWraps(true);
        detail->setText(*item.detail);
        detailRow->addWidget(detail, 1);
        if (item.edits && edit) {
            auto* link = new LinkButton(detailLine);
            link->setObjectName(QStringLiteral("exportEditProfile"));
            link->setTitle(kelvo::tr("Edit"));
            QObject::connect(link, &QAbstractButton::clicked, link, edit);
            detailRow->addWidget(link, 0, Qt::AlignTop);
        }
        column->addWidget(detailLine);
    }
    return box;
}

} // namespace

ExportSheet::ExportSheet(AppStore& store, ExportTarget target, ExportParts parts, std::function<void()> close,
                         bool pack, QWidget* parent)
    : QWidget(parent), store_(store), target_(std::move(target)), parts_(std::move(parts)), close_(std::move(close)),
      choices_(ExportChoices::initial(store, target_, pack)) {
    setObjectName(QStringLiteral("exportSheet"));
    savePanel = desktopSavePanel;

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // A report can be exported alone or as part of the month-end pack.
    packSwitch_ = new ASegmented(content);
    packSwitch_->setObjectName(QStringLiteral("exportPackSwitch"));
    packSwitch_->setVisible(target_.kind == ExportTarget::Kind::report);
    packSwitch_->onPick = [this](std::size_t index) {
        ExportChoices next = choices_;
        next.pack = index == 1;
        setChoices(next);
    };
    column->addWidget(packSwitch_);

    single_ = new QWidget(content);
    auto* singleColumn = new QVBoxLayout(single_);
    singleColumn->setContentsMargins(0, 0, 0, 0);
    singleColumn->setSpacing(14);
    column->addWidget(single_);
    pack_ = new QWidget(content);
    packRows_ = new QVBoxLayout(pack_);
    packRows_->setContentsMargins(0, 0, 0, 0);
    packRows_->setSpacing(10);
    column->addWidget(pack_);

    // The analytics page's period and cards.
    analytics_ = new QWidget(single_);
    analyticsRows_ = new QVBoxLayout(analytics_);
    analyticsRows_->setContentsMargins(0, 0, 0, 0);
    analyticsRows_->setSpacing(8);
    singleColumn->addWidget(analytics_);

    // Format.
    auto* formatRow = new QWidget(single_);
    auto* formatLayout = row(formatRow, 10);
    formatLayout->addWidget(paneLabel(textKey("Format")));
    formatLayout->addStretch(1);
    hint_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, formatRow);
    formatLayout->addWidget(hint_);
    format_ = new ASegmented(formatRow);
    format_->setObjectName(QStringLiteral("exportFormat"));
    format_->setFixedWidth(120);
    format_->onPick = [this](std::size_t index) {
        ExportChoices next = choices_;
        next.pdf = index == 0;
        setChoices(next);
    };
    formatLayout->addWidget(format_);
    singleColumn->addWidget(formatRow);

    // Include.
    include_ = new QWidget(single_);
    auto* includeColumn = new QVBoxLayout(include_);
    includeColumn->setContentsMargins(0, 0, 0, 0);
    includeColumn->setSpacing(2);
    includeColumn->addWidget(paneLabel(textKey("Include")));
    auto* rows = new QWidget(include_);
    includeRows_ = new QVBoxLayout(rows);
    includeRows_->setContentsMargins(0, 0, 0, 0);
    includeRows_->setSpacing(0);
    includeColumn->addWidget(rows);
    singleColumn->addWidget(include_);

    // Paper.
    paperRow_ = new QWidget(content);
    auto* paperLayout = row(paperRow_, 8);
    paperLayout->addWidget(paneLabel(textKey("Paper")));
    paperLayout->addStretch(1);
    orientation_ = new ASegmented(paperRow_);
    orientation_->setObjectName(QStringLiteral("exportOrientation"));
    orientation_->onPick = [this](std::size_t index) {
        ExportChoices next = choices_;
        next.landscape = index == 1;
        setChoices(next);
    };
    paperLayout->addWidget(orientation_);
    paper_ = new ASelect(paperRow_);
    paper_->setObjectName(QStringLiteral("exportPaper"));
    paper_->setFixedWidth(128);
    paper_->onPick = selectPick<int>([this](const int& value) {
        ExportChoices next = choices_;
        next.paper = static_cast<PaperSize>(value);
        setChoices(next);
    });
    paperLayout->addWidget(paper_);
    column->addWidget(paperRow_);

    // Password.
    passwordPane_ = new QWidget(content);
    auto* passwordColumn = new QVBoxLayout(passwordPane_);
    passwordColumn->setContentsMargins(0, 0, 0, 0);
    passwordColumn->setSpacing(6);
    protect_ = new Toggle(Toggle::Style::checkbox, passwordPane_);
    protect_->setObjectName(QStringLiteral("exportProtect"));
    protect_->onToggle = [this](bool on) {
        ExportChoices next = choices_;
        next.protect = on;
        setChoices(next);
        if (on) password_->editor()->setFocus();
    };
    passwordColumn->addWidget(protect_);
    password_ = new TextField(passwordPane_);
    password_->setObjectName(QStringLiteral("exportPassword"));
    password_->editor()->setEchoMode(QLineEdit::Password);
    password_->onEdited = [this](const QString& text) {
        ExportChoices next = choices_;
        next.password = text.toStdString();
        setChoices(next);
    };
    passwordColumn->addWidget(password_);
    passwordHint_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), passwordPane_, true);
    passwordHint_->setObjectName(QStringLiteral("exportPasswordHint"));
    passwordColumn->addWidget(passwordHint_);
    column->addWidget(passwordPane_);

    notice_ = new NoticeCard(content);
    notice_->setObjectName(QStringLiteral("exportOpenNotice"));
    column->addWidget(notice_);
    column->addStretch(1);

    // Buttons.
    auto* footer = new QWidget;
    auto* footerRow = row(footer, 8);
    summary_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, footer);
    summary_->setObjectName(QStringLiteral("exportSummary"));
    footerRow->addWidget(summary_);
    footerRow->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("exportCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (const std::function<void()> closing = close_) closing();
    };
    footerRow->addWidget(cancel);
    export_ = new StyledButton(footer);
    export_->setObjectName(QStringLiteral("exportRun"));
    export_->onClick = [this] { exportNow(); };
    footerRow->addWidget(export_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    // The month-end pack's list is taller than a small window: a fade at the cut edge shows
    // that the form scrolls, scroll bar or not.
    if (auto* middle = scaffold_->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        new ScrollFade(middle, ColorRole::bgElevated);
    connect(&store_, &AppStore::workspaceChanged, this, &ExportSheet::refresh);
    connect(&store_, &AppStore::todayChanged, this, &ExportSheet::refresh);
    refresh();
    acceptOnReturn(this, [this] { exportNow(); });
}

bool ExportSheet::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The overlay places a sheet at its size when it opens and never measures it again: a form
    // that grew (the password field, the open-period notice) asks it to, so nothing slips
    // under the buttons.
    if (event->type() == QEvent::LayoutRequest)
        if (auto* layer = qobject_cast<OverlayLayer*>(parentWidget())) layer->refit();
    return handled;
}

QString ExportSheet::sheetTitle() const {
    if (!choices_.pack && target_.kind == ExportTarget::Kind::taxReturn && parts_.taxReturnTitles) {
        if (const std::optional<TaxReturn> found = ExportSheetModel::taxReturn(store_, target_)) {
            const auto [returnTitle, periodTitle] = parts_.taxReturnTitles(*found);
            return kelvo::tr("Export %@", BidiText::joined({returnTitle, periodTitle}));
        }
    }
    return ExportSheetModel::title(store_, target_, choices_);
}

QWidget* ExportSheet::paneLabel(const char* key) {
    // The heading's text is looked up here; callers pass the English key.
    auto* label = new TextLabel(Theme::system(12, QFont::Medium), ColorRole::textSecondary);
    label->setText(kelvo::tr(key));
    return label;
}

void ExportSheet::setChoices(const ExportChoices& choices) {
    if (choices == choices_) return;
    choices_ = choices;
    refresh();
}

void ExportSheet::rebuildInclude() {
    clearRows(includeRows_);
    const std::vector<ExportIncludeItem> items = ExportSheetModel::includeItems(store_, target_, choices_);
    include_->setVisible(!items.empty());
    for (const ExportIncludeItem& item : items) {
        using F = ExportIncludeItem::Field;
        const bool on = item.field == F::branded      ? choices_.branded
                        : item.field == F::commentary ? choices_.commentary
                        : item.field == F::taxCSV     ? choices_.taxCSV
                                                      : choices_.comparison;
        const F field = item.field;
        const auto toggle = [this, field](bool value) {
            ExportChoices next = choices_;
            if (field == F::branded) next.branded = value;
            if (field == F::commentary) next.commentary = value;
            if (field == F::comparison) next.comparison = value;
            if (field == F::taxCSV) next.taxCSV = value;
            // Rebuilding the rows deletes the clicked box later, after its click.
            setChoices(next);
        };
        AppStore* store = &store_;
        includeRows_->addWidget(
            includeRow(item, on, toggle, [store] { store->openSettings(SettingsSection::business); }));
    }
}

void ExportSheet::rebuildAnalytics() {
    clearRows(analyticsRows_);
    const bool shown = target_.kind == ExportTarget::Kind::insight && ExportSheetModel::isAnalytics(target_);
    analytics_->setVisible(shown);
    if (!shown) return;
    const AnalyticsPeriod period = AnalyticsPeriod::of(store_.workspace(), store_.today(), std::nullopt, choices_.months);
    analyticsRows_->addWidget(paneLabel(textKey("Period")));
    auto* periodRow = new QWidget;
    auto* periodLayout = row(periodRow, 10);
    auto* month = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, periodRow);
    month->setText(ReportCaptions::date(period.month, "yMMMM", true));
    periodLayout->addWidget(month);
    auto* span = new ASegmented(periodRow);
    span->setObjectName(QStringLiteral("exportMonths"));

    static constexpr int spans[] = {6, 12, 24};
    std::size_t selected = 1;
    for (std::size_t i = 0; i < std::size(spans); ++i)
        if (spans[i] == choices_.months) selected = i;
    span->setProps({{kelvo::trn("%ldM", "%ldM", 6), kelvo::trn("%ldM", "%ldM", 12), kelvo::trn("%ldM", "%ldM", 24)},
                    selected,
                    false});
    // The spans as the language writes them ("١٢ شهرًا") may need more than the usual width:
    // their texts and some air around each.
    span->setFixedWidth(std::max(128, span->sizeHint().width() + 3 * 10));
    span->onPick = [this](std::size_t index) {
        ExportChoices next = choices_;
        next.months = spans[std::min<std::size_t>(index, 2)];
        setChoices(next);
    };
    periodLayout->addWidget(span);
    auto* range = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, periodRow);
    range->setText(kelvo::tr("%@, as on the page",
                             printedMonthSpan(period.rangeFrom(), period.months.back().start.startOfMonth())));
    periodLayout->addWidget(range);
    periodLayout->addStretch(1);
    analyticsRows_->addWidget(periodRow);
    if (!choices_.pdf) return;

    const std::vector<AnalyticsSection> available = ExportSheetModel::availableSections(store_);
    auto* cardsHead = new QWidget;
    auto* headLayout = row(cardsHead, 8);
    headLayout->addWidget(paneLabel(textKey("Cards")));
    headLayout->addStretch(1);
    auto* counter = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, cardsHead);
    counter->setText(kelvo::tr("%ld of %ld cards", static_cast<std::int64_t>(choices_.sections.size()),
                               static_cast<std::int64_t>(available.size())));
    headLayout->addWidget(counter);
    analyticsRows_->addWidget(cardsHead);
    auto* grid = new QWidget;
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(10);
    gridLayout->setVerticalSpacing(8);
    for (std::size_t i = 0; i < available.size(); ++i) {
        const AnalyticsSection section = available[i];
        auto* check = new Toggle(Toggle::Style::checkbox, grid);
        check->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        check->setProps({kelvo::tr(AnalyticsPrint::sectionTitle(section)), choices_.sections.contains(section), true});
        check->onToggle = [this, section](bool on) {
            ExportChoices next = choices_;
            if (on) {
                next.sections.insert(section);
            } else {
                next.sections.erase(section);
            }
            setChoices(next);
        };
        gridLayout->addWidget(check, static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignLeading);
    }
    analyticsRows_->addWidget(grid);
}

void ExportSheet::rebuildPack() {
    clearRows(packRows_);
    if (!choices_.pack) return;
    const auto partToggle = [this](PackPart part) {
        return [this, part](bool on) {
            ExportChoices next = choices_;
            if (on) {
                next.parts.insert(part);
            } else {
                next.parts.erase(part);
            }
            setChoices(next);
        };
    };
    const auto section = [](const QString& heading, const QString& counter) {
        auto* line = new QWidget;
        auto* layout = row(line, 8);
        auto* title = new TextLabel(Theme::system(12, QFont::Medium), ColorRole::textSecondary, line);
        title->setText(heading);
        layout->addWidget(title);
        layout->addStretch(1);
        auto* count = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, line);
        count->setText(counter);
        layout->addWidget(count);
        return line;
    };

    // Month.
    auto* monthRow = new QWidget;
    auto* monthLayout = row(monthRow, 8);
    monthLayout->addWidget(paneLabel(textKey("Month")));
    monthLayout->addStretch(1);
    auto* month = new ASelect(monthRow);
    month->setObjectName(QStringLiteral("exportPackMonth"));
    month->setFixedWidth(200);
    std::vector<SelectOption<QString>> months;
    for (const LocalDate first : ExportSheetModel::packMonths(store_)) {
        SelectOption<QString> option;
        option.value = QString::fromStdString(first.toString());
        option.label = ReportCaptions::date(first, "yMMMM", true).toStdString();
        months.push_back(std::move(option));
    }
    month->setProps({selectOptions(months), QVariant::fromValue(QString::fromStdString(choices_.month.toString())),
                     QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    month->onPick = selectPick<QString>([this](const QString& picked) {
        if (const std::optional<LocalDate> day = LocalDate::parse(picked.toStdString())) {
            ExportChoices next = choices_;
            next.month = *day;
            setChoices(next);
        }
    });
    monthLayout->addWidget(month);
    packRows_->addWidget(monthRow);

    ExportIncludeItem compare;
    compare.title = kelvo::tr("Compare with the month before");
    compare.detail = kelvo::tr("The pack’s statements show %@ beside %@, with Change",
                               ReportCaptions::date(choices_.month.addingMonths(-1), "yMMMM", true),
                               ReportCaptions::date(choices_.month, "yMMMM", true));
    packRows_->addWidget(includeRow(compare, choices_.packCompare, [this](bool on) {
        ExportChoices next = choices_;
        next.packCompare = on;
        setChoices(next);
    }, {}));

    // Statements, each with what it covers and its check.
    static constexpr PackPart statements[] = {PackPart::profitAndLoss, PackPart::balanceSheet, PackPart::cashFlow,
                                              PackPart::trialBalance, PackPart::receivables};
    const std::vector<Report> reports =
        MonthEndPack::reports(store_.workspace(), choices_.month, {std::begin(statements), std::end(statements)},
                              choices_.packCompare);
    int chosen = 0;
    for (const PackPart part : statements) chosen += choices_.parts.contains(part) ? 1 : 0;
    auto* statementPane = new QWidget;
    auto* statementColumn = new QVBoxLayout(statementPane);
    statementColumn->setContentsMargins(0, 0, 0, 0);
    statementColumn->setSpacing(2);
    statementColumn->addWidget(section(kelvo::tr("Statements"), kelvo::tr("%ld of %ld", chosen, 5)));
    for (const PackPart part : statements) {
        const ReportKind kind = part == PackPart::receivables ? ReportKind::receivablesAging
                                : part == PackPart::profitAndLoss ? ReportKind::profitAndLoss
                                : part == PackPart::balanceSheet  ? ReportKind::balanceSheet
                                : part == PackPart::cashFlow      ? ReportKind::cashFlow
                                                                  : ReportKind::trialBalance;
        ExportIncludeItem item;
        item.title = kelvo::tr(packPartName(part));
        for (const Report& report : reports) {
            if (report.kind != kind) continue;
            item.detail = ExportSheetModel::packDetail(store_, report, choices_);
            if (const std::optional<QString> passed = MonthEndPack::check(store_.workspace(), report))
                item.badge = std::pair{*passed, true};
            break;
        }
        statementColumn->addWidget(includeRow(item, choices_.parts.contains(part), partToggle(part), {}));
    }
    packRows_->addWidget(statementPane);

    // Extras.
    static constexpr PackPart extras[] = {PackPart::cover, PackPart::commentary, PackPart::analytics,
                                          PackPart::forecast};
    int extrasChosen = 0;
    for (const PackPart part : extras) extrasChosen += choices_.parts.contains(part) ? 1 : 0;
    auto* extraPane = new QWidget;
    auto* extraColumn = new QVBoxLayout(extraPane);
    extraColumn->setContentsMargins(0, 0, 0, 0);
    extraColumn->setSpacing(2);
    extraColumn->addWidget(section(trc("Extras", "pack"), kelvo::tr("%ld of %ld", extrasChosen, 4)));
    for (const PackPart part : extras) {
        ExportIncludeItem item;
        item.title = kelvo::tr(packPartName(part));
        item.detail = ExportSheetModel::extraDetail(store_, part, choices_);
        extraColumn->addWidget(includeRow(item, choices_.parts.contains(part), partToggle(part), {}));
    }
    packRows_->addWidget(extraPane);
}

void ExportSheet::refresh() {
    SheetScaffold::Props frame;
    frame.title = sheetTitle();
    frame.subtitle = ExportSheetModel::subtitle(store_, target_, choices_);
    if (frame.subtitle->isEmpty()) frame.subtitle.reset();
    frame.width = 480;
    scaffold_->setProps(frame);

    packSwitch_->setProps({{kelvo::tr("This report"), kelvo::tr("Month-end pack")}, choices_.pack ? 1u : 0u, false});
    single_->setVisible(!choices_.pack);
    pack_->setVisible(choices_.pack);
    rebuildPack();
    rebuildAnalytics();
    const bool pdf = choices_.pdf || choices_.pack;
    hint_->setText(ExportSheetModel::hint(target_, choices_.pdf));
    format_->setProps({{QStringLiteral("PDF"), QStringLiteral("CSV")}, choices_.pdf ? 0u : 1u, false});
    rebuildInclude();

    // A tax return prints on its own paper.
    paperRow_->setVisible(pdf && !ExportSheetModel::taxReturn(store_, target_));
    orientation_->setProps({{trc("Portrait", "paper"), trc("Landscape", "paper")},
                            choices_.landscape ? 1u : 0u, true});
    std::vector<SelectOption<int>> papers;
    for (const PaperSize size : {PaperSize::letter, PaperSize::a4}) {
        SelectOption<int> option;
        option.value = static_cast<int>(size);
        option.label = kelvo::tr(paperName(size)).toStdString();
        papers.push_back(std::move(option));
    }
    paper_->setProps({selectOptions(papers), QVariant::fromValue(static_cast<int>(choices_.paper)),
                      QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});

    passwordPane_->setVisible(pdf);
    protect_->setProps({QString::fromUtf8(textKey("Password-protect the PDF")), choices_.protect, true});
    password_->setVisible(choices_.protect);
    password_->setProps({QString::fromStdString(choices_.password),
                         QString::fromUtf8(textKey("At least 6 characters")), true, Qt::AlignLeading});
    const QString passwordHint = ExportSheetModel::passwordHint(choices_);
    passwordHint_->setText(passwordHint);
    passwordHint_->setVisible(choices_.protect && !passwordHint.isEmpty());

    const std::optional<LocalDate> open =
        choices_.pack ? ExportSheetModel::packOpenEnd(store_, choices_) : ExportSheetModel::openEnd(store_, target_);
    notice_->setVisible(open.has_value());
    if (open) {
        const QString text = choices_.pack
                                 ? kelvo::tr("%@ isn’t closed yet.", ReportCaptions::date(open->startOfMonth(), "yMMMM", true)) +
                                       u' ' + kelvo::tr("Every page is marked “Open · figures can change”.")
                                 : ExportSheetModel::openNotice(*open, choices_.pdf);
        // A period that has ended can be closed from here: the sheet goes, the window asks.
        std::optional<NoticeCard::Link> link;
        if (*open <= store_.today()) {
            const LocalDate through = *open;
            AppStore* store = &store_;
            link = NoticeCard::Link{kelvo::tr("Close the books through %@…", ReportCaptions::date(through, "yMMMd")),
                                    [this, store, through] {
                                        // Closing the sheet may delete this link and its action:
                                        // everything needed after it is copied first.
                                        const std::function<void()> closing = close_;
                                        AppStore* const offerTo = store;
                                        const LocalDate day = through;
                                        if (closing) closing();
                                        offerTo->setCloseOffer(day);
                                    }};
        }
        notice_->setProps({QStringLiteral("lock.open"), text, NoticeCard::Tone::warning, std::nullopt, std::move(link)});
    }

    summary_->setText(ExportSheetModel::summary(store_, target_, choices_, ReportPaper::measurer()));
    const bool enabled = !ExportSheetModel::cannotExport(target_, choices_);
    export_->setProps({ExportSheetModel::exportLabel(choices_), true, false, enabled});
    export_->setEnabled(enabled);
}

bool ExportSheet::exportNow() {
    if (ExportSheetModel::cannotExport(target_, choices_)) return false;
    std::optional<TaxReturn> taxReturn;
    if (target_.kind == ExportTarget::Kind::taxReturn && !choices_.pack) {
        taxReturn = ExportSheetModel::taxReturn(store_, target_);
        if (!taxReturn) return false;
    }
    QString name = QString::fromStdString(ExportSheetModel::fileName(store_, target_, choices_));
    if (taxReturn && parts_.taxReturnTitles) {
        const auto [returnTitle, periodTitle] = parts_.taxReturnTitles(*taxReturn);
        QString joined = returnTitle + u' ' + periodTitle;
        name = joined.replace(u'/', u'-') + (choices_.pdf ? QStringLiteral(".pdf") : QStringLiteral(".csv"));
    }
    const bool pdf = choices_.pdf || choices_.pack;
    const std::optional<std::filesystem::path> path = savePanel ? savePanel(this, name, pdf) : std::nullopt;
    if (!path) return false;
    try {
        if (choices_.pack) {
            const ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices_);
            ReportPaper::writePDF(ReportPaper::packPages(ReportOptionsStore::context(store_), choices_.month,
                                                         choices_.parts, options, choices_.packCompare),
                                  options.pageWidth(), options.pageHeight(), *path);
            if (choices_.protect) {
                if (!parts_.protect) throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
                parts_.protect(*path, choices_.password);
            }
            if (const std::function<void()> closing = close_) closing();
            return true;
        }
        const ReportContext context = ReportOptionsStore::context(store_);
        if (target_.kind == ExportTarget::Kind::insight && !choices_.pack) {
            const bool analytics = ExportSheetModel::isAnalytics(target_);
            if (choices_.pdf) {
                ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices_);
                options.commentary = false;
                options.landscape = false;
                const std::vector<PrintedPage> pages =
                    analytics ? ReportPaper::analyticsPages(context, std::nullopt, choices_.months,
                                                            ExportSheetModel::chosenSections(store_, choices_), options,
                                                            1, 1)
                              : std::vector<PrintedPage>{ReportPaper::forecastPage(context, std::nullopt, options, 1, 1)};
                ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), *path);
                if (choices_.protect) {
                    if (!parts_.protect) throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
                    parts_.protect(*path, choices_.password);
                }
            } else if (analytics) {
                writeFileAtomically(*path, AnalyticsPrint::csv(store_.workspace(),
                                                               AnalyticsPeriod::of(store_.workspace(), store_.today(),
                                                                                   std::nullopt, choices_.months)));
            } else {
                writeFileAtomically(*path, ForecastPrint::csv(store_.workspace(),
                                                              ForecastPrint::rows(store_.workspace(), store_.today(),
                                                                                  std::nullopt)));
            }
            if (const std::function<void()> closing = close_) closing();
            return true;
        }
        if (taxReturn) {
            if (choices_.pdf) {
                if (!parts_.taxReturnPaper.writePDF) throw std::runtime_error("Couldn\u2019t make the PDF.");
                parts_.taxReturnPaper.writePDF(store_, *taxReturn, *path);
                if (choices_.protect) {
                    if (!parts_.protect) throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
                    parts_.protect(*path, choices_.password);
                }
                if (choices_.taxCSV) {
                    std::filesystem::path beside = *path;
                    beside.replace_extension("csv");
                    writeFileAtomically(beside, taxLinesCSV(store_.workspace(), taxReturn->period.start,
                                                            taxReturn->period.end));
                }
            } else {
                writeFileAtomically(*path,
                                    taxLinesCSV(store_.workspace(), taxReturn->period.start, taxReturn->period.end));
            }
            if (const std::function<void()> closing = close_) closing();
            return true;
        }
        if (target_.kind == ExportTarget::Kind::ledger) {
            if (!parts_.ledgerLines) throw std::runtime_error("Couldn\u2019t read the general ledger.");
            const std::vector<std::vector<std::string>> lines = parts_.ledgerLines(
                store_.workspace(), target_.accountID, target_.from, target_.to, target_.query, store_.today());
            if (choices_.pdf) {
                const ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices_);
                ReportPaper::writePDF(ReportPaper::ledgerPages(context, lines,
                                                               ExportSheetModel::ledgerTitle(store_, target_),
                                                               target_.from, target_.to, options),
                                      options.pageWidth(), options.pageHeight(), *path);
                if (choices_.protect) {
                    if (!parts_.protect) throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
                    parts_.protect(*path, choices_.password);
                }
            } else {
                std::string text;
                for (const std::vector<std::string>& line : lines) appendCSVRow(text, line);
                writeFileAtomically(*path, text);
            }
            if (const std::function<void()> closing = close_) closing();
            return true;
        }
        const Report report = ExportSheetModel::exportReport(store_, target_.report, choices_);
        if (choices_.pdf) {
            const ReportWriterOptions options = ExportSheetModel::writerOptions(store_, target_, choices_);
            ReportPaper::writePDF(ReportPaper::reportPages(context, report, options), options.pageWidth(),
                                  options.pageHeight(), *path);
            if (choices_.protect) {
                if (!parts_.protect) throw std::runtime_error("Couldn\u2019t protect the PDF with a password.");
                parts_.protect(*path, choices_.password);
            }
        } else {
            writeFileAtomically(*path, ReportCsv::text(context, report));
        }
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t export"), QString::fromUtf8(error.what())});
        return false;
    }
    if (const std::function<void()> closing = close_) closing();
    return true;
}

QWidget* makeExportSheet(const EditorSheet& sheet, AppStore& store, const ExportParts& parts,
                         std::function<void()> close) {
    const auto* exporting = std::get_if<sheets::Export>(&sheet);
    const std::optional<ExportTarget> target =
        exporting ? ExportTarget::parse(exporting->targetID, exporting->query) : std::nullopt;
    const bool offered = target && (target->kind == ExportTarget::Kind::report ||
                                    target->kind == ExportTarget::Kind::pack ||
                                    (target->kind == ExportTarget::Kind::ledger && parts.ledgerLines) ||
                                    target->kind == ExportTarget::Kind::taxReturn ||
                                    target->kind == ExportTarget::Kind::insight);
    if (offered)
        return new ExportSheet(store, *target, parts, std::move(close));
    // Exports of other kinds are not written by this program yet: a sheet that says so.
    auto* note = new TextLabel(Theme::ui(), ColorRole::textSecondary);
    note->setWraps(true);
    note->setText(kelvo::tr("This export isn’t available in this version yet."));
    auto* footer = new QWidget;
    auto* footerRow = row(footer, 8);
    footerRow->addStretch(1);
    auto* done = new StyledButton(footer);
    done->setObjectName(QStringLiteral("exportCancel"));
    done->setProps({QString::fromUtf8(textKey("Close")), true});
    done->onClick = close;
    footerRow->addWidget(done);
    auto* frame = new SheetScaffold(note, footer);
    frame->setObjectName(QStringLiteral("exportUnavailable"));
    frame->setProps({target ? ExportSheetModel::title(store, *target, {}) : kelvo::tr("Export"), std::nullopt, 480});
    return frame;
}

} // namespace kelvo

#include "moc_ExportSheet.cpp"
