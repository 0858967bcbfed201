#include "app/views/reports/ExportSheet.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/model/ReportCsv.h"
#include "core/base/TextKey.h"
#include "core/platform/FileIO.h"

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
        auto* detail = new TextLabel(Theme::system(11), ColorRole::textTertiary, detailLine);
        detail->setText(*item.detail);
        detailRow->addWidget(detail);
        if (item.edits && edit) {
            auto* link = new LinkButton(detailLine);
            link->setObjectName(QStringLiteral("exportEditProfile"));
            link->setTitle(kelvo::tr("Edit"));
            QObject::connect(link, &QAbstractButton::clicked, link, edit);
            detailRow->addWidget(link);
        }
        detailRow->addStretch(1);
        column->addWidget(detailLine);
    }
    return box;
}

} // namespace

ExportSheet::ExportSheet(AppStore& store, ExportTarget target, ExportParts parts, std::function<void()> close,
                         QWidget* parent)
    : QWidget(parent), store_(store), target_(std::move(target)), parts_(std::move(parts)), close_(std::move(close)),
      choices_(ExportChoices::initial(store, target_)) {
    setObjectName(QStringLiteral("exportSheet"));
    savePanel = desktopSavePanel;

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // Format.
    auto* formatRow = new QWidget(content);
    auto* formatLayout = row(formatRow, 10);
    formatLayout->addWidget(paneLabel("Format"));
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
    column->addWidget(formatRow);

    // Include.
    include_ = new QWidget(content);
    auto* includeColumn = new QVBoxLayout(include_);
    includeColumn->setContentsMargins(0, 0, 0, 0);
    includeColumn->setSpacing(2);
    includeColumn->addWidget(paneLabel("Include"));
    auto* rows = new QWidget(include_);
    includeRows_ = new QVBoxLayout(rows);
    includeRows_->setContentsMargins(0, 0, 0, 0);
    includeRows_->setSpacing(0);
    includeColumn->addWidget(rows);
    column->addWidget(include_);

    // Paper.
    paperRow_ = new QWidget(content);
    auto* paperLayout = row(paperRow_, 8);
    paperLayout->addWidget(paneLabel("Paper"));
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
    connect(&store_, &AppStore::workspaceChanged, this, &ExportSheet::refresh);
    connect(&store_, &AppStore::todayChanged, this, &ExportSheet::refresh);
    refresh();
    acceptOnReturn(this, [this] { exportNow(); });
}

QWidget* ExportSheet::paneLabel(const char* key) {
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
    while (QLayoutItem* item = includeRows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const std::vector<ExportIncludeItem> items = ExportSheetModel::includeItems(store_, target_, choices_);
    include_->setVisible(!items.empty());
    for (const ExportIncludeItem& item : items) {
        using F = ExportIncludeItem::Field;
        const bool on = item.field == F::branded ? choices_.branded
                        : item.field == F::commentary ? choices_.commentary
                                                      : choices_.comparison;
        const F field = item.field;
        const auto toggle = [this, field](bool value) {
            ExportChoices next = choices_;
            if (field == F::branded) next.branded = value;
            if (field == F::commentary) next.commentary = value;
            if (field == F::comparison) next.comparison = value;
            // Rebuilding the rows deletes the clicked box later, after its click.
            setChoices(next);
        };
        AppStore* store = &store_;
        includeRows_->addWidget(
            includeRow(item, on, toggle, [store] { store->openSettings(SettingsSection::business); }));
    }
}

void ExportSheet::refresh() {
    SheetScaffold::Props frame;
    frame.title = ExportSheetModel::title(store_, target_);
    frame.subtitle = ExportSheetModel::subtitle(store_, target_);
    if (frame.subtitle->isEmpty()) frame.subtitle.reset();
    frame.width = 480;
    scaffold_->setProps(frame);

    hint_->setText(ExportSheetModel::hint(target_, choices_.pdf));
    format_->setProps({{QStringLiteral("PDF"), QStringLiteral("CSV")}, choices_.pdf ? 0u : 1u, false});
    rebuildInclude();

    paperRow_->setVisible(choices_.pdf);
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

    passwordPane_->setVisible(choices_.pdf);
    protect_->setProps({QString::fromUtf8(textKey("Password-protect the PDF")), choices_.protect, true});
    password_->setVisible(choices_.protect);
    password_->setProps({QString::fromStdString(choices_.password),
                         QString::fromUtf8(textKey("At least 6 characters")), true, Qt::AlignLeading});

    const std::optional<LocalDate> open = ExportSheetModel::openEnd(store_, target_);
    notice_->setVisible(open.has_value());
    if (open)
        notice_->setProps({QStringLiteral("lock.open"), ExportSheetModel::openNotice(*open, choices_.pdf),
                           NoticeCard::Tone::warning, std::nullopt, std::nullopt});

    summary_->setText(ExportSheetModel::summary(store_, target_, choices_, ReportPaper::measurer()));
    const bool enabled = !ExportSheetModel::cannotExport(target_, choices_);
    export_->setProps({ExportSheetModel::exportLabel(choices_.pdf), true, false, enabled});
    export_->setEnabled(enabled);
}

bool ExportSheet::exportNow() {
    if (ExportSheetModel::cannotExport(target_, choices_)) return false;
    if (target_.kind != ExportTarget::Kind::report) return false;
    const QString name = QString::fromStdString(ExportSheetModel::fileName(store_, target_, choices_));
    const std::optional<std::filesystem::path> path = savePanel ? savePanel(this, name, choices_.pdf) : std::nullopt;
    if (!path) return false;
    try {
        const Report report = ExportSheetModel::exportReport(store_, target_.report, choices_);
        const ReportContext context = ReportOptionsStore::context(store_);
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
    if (target && target->kind == ExportTarget::Kind::report)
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
    frame->setProps({target ? ExportSheetModel::title(store, *target) : kelvo::tr("Export"), std::nullopt, 480});
    return frame;
}

} // namespace kelvo

#include "moc_ExportSheet.cpp"
