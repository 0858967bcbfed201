#include "app/views/contacts/StatementSheet.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/StoreBooksDates.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/contacts/StatementPaper.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

std::optional<std::filesystem::path> desktopSavePanel(QWidget* parent, const QString& fileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = QFileDialog::getSaveFileName(parent, tr("Export PDF"), folder + QLatin1Char('/') + fileName,
                                                        tr("PDF documents") + QStringLiteral(" (*.pdf)"));
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

} // namespace

StatementSheet::StatementSheet(AppStore& store, ViewContext& context, const Uuid& contactID, PeriodChoice period,
                               std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), contactID_(contactID), period_(period),
      close_(std::move(close)) {
    setObjectName(QStringLiteral("statementSheet"));
    savePanel = desktopSavePanel;

    auto* content = new FormColumn(680);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    periodPicker_ = new ListPeriodPicker(StoreBooksDates::of(store_), content);
    periodPicker_->setObjectName(QStringLiteral("statementPeriod"));
    periodPicker_->setFixedWidth(292);
    periodPicker_->onPick = [this](const PeriodChoice& choice) { setPeriod(choice); };
    controls->addWidget(new FormRow(TextKey("Period"), periodPicker_, std::nullopt, content), 0,
                        Qt::AlignBottom);
    currencySelect_ = new ASelect(content);
    currencySelect_->setObjectName(QStringLiteral("statementCurrency"));
    currencySelect_->onPick = selectPick<CurrencyCode>([this](const CurrencyCode& code) { setCurrency(code); });
    currencyRow_ = new FormRow(TextKey("Currency"), currencySelect_, std::nullopt, content);
    currencyRow_->setFixedWidth(110);
    controls->addWidget(currencyRow_, 0, Qt::AlignBottom);
    controls->addStretch(1);
    column->addLayout(controls);
    preview_ = new StatementPaperView(content);
    column->addWidget(preview_);
    column->addStretch(1);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("statementCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (const std::function<void()> closing = close_) closing();
    };
    row->addWidget(cancel);
    export_ = new StyledButton(footer);
    export_->setObjectName(QStringLiteral("statementExport"));
    export_->onClick = [this] { exportPDF(); };
    row->addWidget(export_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    connect(&store_, &AppStore::workspaceChanged, this, &StatementSheet::refresh);
    connect(&store_, &AppStore::todayChanged, this, &StatementSheet::refresh);
    refresh();
    dropMeasures(this);
    acceptOnReturn(this, [this] { exportPDF(); });
}

void StatementSheet::setPeriod(const PeriodChoice& period) {
    period_ = period;
    refresh();
}

void StatementSheet::setCurrency(const CurrencyCode& currency) {
    currency_ = currency;
    refresh();
}

void StatementSheet::refresh() {
    const Workspace& books = store_.workspace();
    const DateRange range = ListPeriod::range(period_, StoreBooksDates::of(store_).booksDates());
    sheet_ = StatementSheetModel::sheet(books, contactID_, range, currency_);

    SheetScaffold::Props frame;
    frame.title = sheet_.title;
    frame.subtitle = QString::fromUtf8(
        textKey("Invoices, payments and credits in the period, with what’s still open. Send it to chase payment."));
    frame.width = 720;
    scaffold_->setProps(frame);

    periodPicker_->setProps({period_, false, 292});
    currencyRow_->setVisible(sheet_.offersCurrency());
    if (sheet_.offersCurrency()) {
        std::vector<SelectOption<CurrencyCode>> options;
        for (const CurrencyCode& code : sheet_.currencies) {
            SelectOption<CurrencyCode> option;
            option.value = code;
            option.label = code.rawValue();
            options.push_back(std::move(option));
        }
        currencySelect_->setProps({selectOptions(options), QVariant::fromValue(*sheet_.currency),
                                   QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    }
    preview_->setVisible(sheet_.statement.has_value());
    preview_->setPage(sheet_.statement ? std::optional<StatementPage>(StatementPage::of(books, *sheet_.statement))
                                       : std::nullopt);
    const bool exports = sheet_.statement.has_value();
    export_->setProps({QString::fromUtf8(textKey("Export PDF")), true, false, exports});
    export_->setEnabled(exports);
}

void StatementSheet::exportPDF() {
    if (!sheet_.statement) return;
    const CustomerStatement statement = *sheet_.statement;
    const QString name = QString::fromStdString(StatementSheetModel::fileName(statement));
    const std::optional<std::filesystem::path> path = savePanel ? savePanel(this, name) : std::nullopt;
    if (!path) return;
    try {
        StatementPaper::writePDF(store_.workspace(), statement, *path);
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t export"), QString::fromUtf8(error.what())});
        return;
    }
    if (const std::function<void()> closing = close_) closing();
}

QWidget* makeStatementSheet(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                            std::function<void()> close) {
    const auto* statement = std::get_if<sheets::CustomerStatement>(&sheet);
    if (!statement) return nullptr;
    return new StatementSheet(store, context, statement->contactID, PeriodChoice::ofPreset(DatePreset::thisQuarter),
                              std::move(close));
}

} // namespace kelvo

#include "moc_StatementSheet.cpp"
