#include "app/views/banking/ImportStatementSheet.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <optional>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/FilePanels.h"
#include "app/store/state/LedgerState.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/banking/ImportReviewList.h"
#include "app/views/banking/StatementImport.h"
#include "app/views/banking/model/ImportColumns.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/PanelFolder.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/form/SheetFooter.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementColumns.h"
#include "core/money/ShortDateOrder.h"

namespace kelvo {

namespace {

using ImportSheetModel::Mark;
using Step = ImportSheetModel::Step;

// The sheet's title on a step: the import's until it is done.
QString sheetTitle(Step step) {
    return step == Step::result ? kelvo::tr("Statement imported") : kelvo::tr("Import statement");
}

// The header row: the title, the file chip and the step marks, painted. Assistive technologies
// read the title as its name, the file as its description, and as its rows the title as a
// heading and the three steps in the order they stand, each saying whether it is done, current
// or to come, the step the sheet is on as the selected one.
class SheetHeader : public QWidget {
public:
    SheetHeader(Step step, QString name, QWidget* parent)
        : QWidget(parent), step_(step), name_(std::move(name)) {
        setFixedHeight(56);
        setObjectName(QStringLiteral("importHeader"));
        setAccessibleName(sheetTitle(step_));
        setAccessibleDescription(showsChip() ? name_ : QString());
        // Row 0 is the title; row 1 on, the steps.
        const auto stepAt = [](int row) { return steps_.at(static_cast<std::size_t>(row - 1)); };
        PaintedRows rows;
        rows.count = [] { return static_cast<int>(steps_.size()) + 1; };
        rows.text = [this, stepAt](int row) {
            if (row == 0) return sheetTitle(step_);
            return ImportSheetModel::stepNumber(stepAt(row)) + QLatin1Char(' ') +
                   *ImportSheetModel::stepLabel(stepAt(row));
        };
        rows.rect = [this](int row) {
            if (row == 0) return titleRect().toAlignedRect();
            const Placed placed = marks().at(static_cast<std::size_t>(row - 1));
            return placed.badge.united(placed.label).toAlignedRect();
        };
        rows.pressable = [](int) { return false; };
        rows.press = [](int) {};
        rows.heading = [](int row) { return row == 0; };
        rows.chosen = [this, stepAt](int row) { return row > 0 && stepAt(row) == step_; };
        // Where the sheet stands in words, as the tick, the filled badge and the bold label show it.
        rows.description = [this, stepAt](int row) {
            if (row == 0) return QString();
            switch (ImportSheetModel::mark(stepAt(row), step_)) {
            case Mark::done: return kelvo::tr("done");
            case Mark::current: return kelvo::tr("current step");
            case Mark::ahead: return kelvo::tr("to come");
            }
            return QString();
        };
        exposeRows(this, std::move(rows));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const BankingPaint::Mirror m = mirror();
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
        const QString heading = sheetTitle(step_);
        const double titleWidth = titleRect().width();
        BankingPaint::line(painter, titleRect(), heading, titleFont(), ColorRole::textPrimary);

        const std::vector<Placed> placed = marks();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Step step = steps_[i];
            const Mark mark = ImportSheetModel::mark(step, step_);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(mark == Mark::done      ? ColorRole::positiveSubtle
                                          : mark == Mark::current ? ColorRole::textPrimary
                                                                  : ColorRole::bgActive));
            painter.drawEllipse(placed[i].badge);
            painter.restore();
            if (mark == Mark::done) {
                BankingPaint::symbol(painter, placed[i].badge, QStringLiteral("checkmark"), 8, ColorRole::positive,
                                     direction, devicePixelRatioF());
            } else {
                BankingPaint::line(painter, placed[i].badge, ImportSheetModel::stepNumber(step),
                                   Theme::system(10, QFont::DemiBold),
                                   mark == Mark::current ? ColorRole::bgElevated : ColorRole::textTertiary, Qt::AlignHCenter);
            }
            BankingPaint::line(painter, placed[i].label, *ImportSheetModel::stepLabel(step), labelFont(step),
                               mark == Mark::current ? ColorRole::textPrimary : ColorRole::textTertiary);
            if (placed[i].chevron)
                BankingPaint::symbol(painter, *placed[i].chevron, QStringLiteral("chevron.forward"), 9,
                                     ColorRole::textDisabled, direction, devicePixelRatioF());
        }
        const double marksLeft = this->width() - 24 - marksWidth();

        // The file chip on the columns and review steps.
        if (showsChip()) {
            const QFont chipFont = Theme::amount(11);
            const double iconSide = Icons::pixelsForPoints(10);
            const double room = std::max(0.0, marksLeft - 8 - (24 + titleWidth + 10));
            const double chipWidth = std::min({300.0, room, 8 + iconSide + 5 + BankingPaint::width(chipFont, name_) + 8});
            if (chipWidth > 40) {
                const QRectF chip = m.at(24 + titleWidth + 10, (height() - 22) / 2.0, chipWidth, 22);
                Painting::roundedBox(painter, chip, 5, Theme::color(ColorRole::bgActive), {}, 0);
                const BankingPaint::Mirror c{chip, direction == Qt::RightToLeft};
                BankingPaint::symbol(painter, c.at(8, chip.top(), iconSide, 22), QStringLiteral("doc"), 10,
                                     ColorRole::textSecondary, direction, devicePixelRatioF());
                painter.save();
                painter.setFont(chipFont);
                painter.setPen(Theme::color(ColorRole::textSecondary));
                const double textWidth = chipWidth - 8 - iconSide - 5 - 8;
                const QString shown = QFontMetricsF(chipFont).elidedText(name_, Qt::ElideMiddle, textWidth);
                Painting::drawText(painter, c.at(8 + iconSide + 5, chip.top(), textWidth, 22),
                                   Qt::AlignLeading | Qt::AlignVCenter, shown);
                painter.restore();
            }
        }
    }

private:
    // Where a step's mark stands: its number's (or tick's) badge, its label, and the chevron
    // after it to the next step.
    struct Placed {
        QRectF badge;
        QRectF label;
        std::optional<QRectF> chevron;
    };
    static constexpr std::array<Step, 3> steps_{Step::file, Step::columns, Step::review};
    [[nodiscard]] QRectF titleRect() const {
        return mirror().at(24, 0, BankingPaint::width(titleFont(), sheetTitle(step_)) + 2, height());
    }
    [[nodiscard]] bool showsChip() const { return (step_ == Step::columns || step_ == Step::review) && !name_.isEmpty(); }
    [[nodiscard]] static QFont titleFont() { return Theme::system(17, QFont::DemiBold); }
    [[nodiscard]] QFont labelFont(Step mark) const {
        return Theme::system(12.5, mark == step_ ? QFont::DemiBold : QFont::Normal);
    }
    [[nodiscard]] BankingPaint::Mirror mirror() const {
        return {QRectF(rect()), layoutDirection() == Qt::RightToLeft};
    }
    [[nodiscard]] static double chevronSide() { return Icons::pixelsForPoints(9); }
    [[nodiscard]] double marksWidth() const {
        double width = 0;
        for (std::size_t i = 0; i < steps_.size(); ++i)
            width += 18 + 6 + BankingPaint::width(labelFont(steps_[i]), *ImportSheetModel::stepLabel(steps_[i])) +
                     (i + 1 < steps_.size() ? 10 + chevronSide() + 10 : 0);
        return width;
    }
    // The marks, from the trailing end, in this widget's coordinates.
    [[nodiscard]] std::vector<Placed> marks() const {
        const BankingPaint::Mirror m = mirror();
        std::vector<Placed> placed;
        double x = this->width() - 24 - marksWidth();
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            Placed mark;
            mark.badge = m.at(x, (height() - 18) / 2.0, 18, 18);
            x += 18 + 6;
            const double labelWidth = BankingPaint::width(labelFont(steps_[i]), *ImportSheetModel::stepLabel(steps_[i])) + 1;
            mark.label = m.at(x, 0, labelWidth, height());
            x += labelWidth;
            if (i + 1 < steps_.size()) {
                x += 10;
                mark.chevron = m.at(x, 0, chevronSide(), height());
                x += chevronSide() + 10;
            }
            placed.push_back(mark);
        }
        return placed;
    }
    Step step_;
    QString name_;
};

// The state a sheet opens with: on the result step with a result, else on the file step
// without a table, the review step when `review`, the columns step otherwise.
ImportStatementForm opening(StatementFile file, const Workspace& books, bool review,
                            std::optional<StatementImportResult> result) {
    ImportStatementForm form;
    form.file = std::move(file);
    form.bankID = form.file.bankID;
    form.result = std::move(result);
    std::tie(form.mapping, form.saved) =
        ImportSheetModel::mapping(form.file.table.value_or(CSVTable()), form.bankID, books);
    form.step = form.result ? Step::result : !form.file.table ? Step::file : review ? Step::review : Step::columns;
    if (review && form.bankID && form.file.table) {
        const int decimals = ImportSheetModel::currency(books, form.bankID).minorUnits();
        const StatementLines read = lines(form.mapping, *form.file.table, decimals);
        form.candidates = importCandidates(books, read.lines, *form.bankID);
        form.rows = ImportReview::choices(form.candidates);
        form.repeated = ImportReview::repeatedNumbers(books, form.candidates);
    }
    return form;
}

} // namespace

ImportStatementSheet::ImportStatementSheet(AppStore& store, ViewContext& context, StatementFile file,
                                           const Workspace& books, bool review,
                                           std::optional<StatementImportResult> result, std::function<void()> close,
                                           QWidget* parent)
    : QWidget(parent),
      store_(store),
      context_(context),
      close_(std::move(close)),
      host_(new FormHost<ImportStatementForm>(opening(std::move(file), books, review, std::move(result)), this)),
      load_(new StatementLoad(this)),
      layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("importStatementSheet"));
    setAcceptDrops(true);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    connect(load_, &StatementLoad::finished, this, &ImportStatementSheet::loaded);
    connect(load_, &StatementLoad::progressed, this,
            [this](double share) { edit([share](ImportStatementForm& f) { f.loadShare = share; }); });
    // A change of the books (an undo, an agent) shows at once: names, hints and rows follow.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] { host_->requestRefresh(); });
    // Ctrl+Return, from anywhere in the sheet, moves on as the step's forward button does.
    saveOnControlReturn(this, [this] {
        if (footer_) footer_->press(forwardAction(step()));
    });
    rebuild();
}

ImportStatementSheet::~ImportStatementSheet() { load_->cancel(); }

ImportReviewList* ImportStatementSheet::reviewList() const { return reviewList_.data(); }

const Account* ImportStatementSheet::bank() const { return bankID() ? store_.account(*bankID()) : nullptr; }

StatementLines ImportStatementSheet::parsed() const {
    return lines(mapping(), file().table.value_or(CSVTable()), currency().minorUnits());
}

CurrencyCode ImportStatementSheet::currency() const { return ImportSheetModel::currency(store_.workspace(), bankID()); }

void ImportStatementSheet::edit(const std::function<void(ImportStatementForm&)>& change) {
    host_->edit(change);
    queueRebuild();
}

void ImportStatementSheet::queueRebuild() {
    if (built_ == step() || rebuildQueued_) return;
    rebuildQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildQueued_ = false;
        rebuild();
    });
}

void ImportStatementSheet::rebuild() {
    if (page_) {
        page_->hide();
        page_->deleteLater();
    }
    footer_ = nullptr;
    page_ = new QWidget(this);
    auto* column = new QVBoxLayout(page_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header(page_));
    // Called by its title, not by the first words a step shows.
    setAccessibleName(sheetTitle(step()));
    switch (step()) {
    case Step::file: column->addWidget(fileStep(page_), 1); break;
    case Step::columns: column->addWidget(columnsStep(page_), 1); break;
    case Step::review: column->addWidget(reviewStep(page_), 1); break;
    case Step::result: column->addWidget(resultStep(page_), 1); break;
    }
    layout_->addWidget(page_);
    // Shown now rather than on the next turn, so that its controls can take the focus.
    if (isVisible()) page_->show();
    built_ = step();
    host_->refreshNow();
    // A new step shown in the window takes the focus into its first control, as the sheet did
    // when it opened: the control that had it went with the step before. A focus outside the
    // sheet (a popover, another window) is left where it is.
    if (isVisible()) {
        const QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == this || (isAncestorOf(focused) && !page_->isAncestorOf(focused)))
            OverlayLayer::focusFirstField(page_);
    }
    // The step's width is its own; where it stands and how tall it is, the overlay layer decides.
    setFixedWidth(static_cast<int>(ImportSheetModel::width(step())));
    updateGeometry();
    Q_EMIT rebuilt();
}

void ImportStatementSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgElevated));
}

QWidget* ImportStatementSheet::header(QWidget* parent) {
    return new SheetHeader(step(), QString::fromStdString(file().name), parent);
}

void ImportStatementSheet::pickBank(const std::optional<Uuid>& id) {
    const Workspace& books = store_.workspace();
    edit([&](ImportStatementForm& f) {
        f.bankID = id;
        if (f.file.table) std::tie(f.mapping, f.saved) = ImportSheetModel::mapping(*f.file.table, f.bankID, books);
    });
}

void ImportStatementSheet::load(const std::filesystem::path& path) {
    load_->start(path, Format::shortDatesMonthFirst(), statementEncoding(store_.workspace(), bank()));
    edit([](ImportStatementForm& f) { f.loadShare = 0; });
}

void ImportStatementSheet::cancelLoad() {
    load_->cancel();
    host_->requestRefresh();
}

void ImportStatementSheet::loaded(const StatementOutcome& outcome) {
    if (const auto* problem = std::get_if<StatementProblem>(&outcome)) {
        edit([&](ImportStatementForm& f) { f.fileError = *problem; });
        return;
    }
    const StatementLoaded& read = std::get<StatementLoaded>(outcome);
    const auto& remembered = store_.workspace().statementMappings;
    const bool hasBank = bank() != nullptr;
    edit([&](ImportStatementForm& f) {
        f.fileError.reset();
        f.file.table = read.read.table;
        f.file.name = read.read.name;
        // The remembered mapping when it fits, else the one the reader detected.
        const auto found = f.bankID ? remembered.find(*f.bankID) : remembered.end();
        std::tie(f.mapping, f.saved) =
            chosenMapping(found != remembered.end() ? &found->second : nullptr, read.detected, *f.file.table);
        if (hasBank) f.step = Step::columns;
    });
}

void ImportStatementSheet::chooseFile() {
    // What to pick is the panel's title; its file types name the types. It starts where the
    // program's other panels do, and the folder chosen is where the next one starts.
    const QString path = PanelFolder::remember(QFileDialog::getOpenFileName(
        this, kelvo::tr("Choose a statement (CSV or Excel) downloaded from your bank’s website"), PanelFolder::start(),
        tableFileFilters().join(QStringLiteral(";;"))));
    // A file chosen hides the button that opened the panel while it is read, and the step it
    // leads to takes the keys once it is read: the window's keeper gives the keyboard back
    // there, or to what stands for the reading meanwhile, never by a control of this step.
    if (!path.isEmpty()) {
        load(path.toStdString());
        return;
    }
    // The panel took the keyboard and gives it back to no control of the sheet: the step's
    // first control has it again, so the next key (Escape, Tab) reaches the sheet.
    activateWindow();
    OverlayLayer::focusFirstField(page_);
}

void ImportStatementSheet::setStep(Step step) {
    edit([step](ImportStatementForm& f) { f.step = step; });
}

void ImportStatementSheet::setRole(ColumnRole role, std::size_t column) {
    edit([&](ImportStatementForm& f) { f.mapping = ImportColumns::withRole(std::move(f.mapping), role, column); });
}

void ImportStatementSheet::setMapping(StatementMapping mapping) {
    edit([&](ImportStatementForm& f) { f.mapping = std::move(mapping); });
}

void ImportStatementSheet::detectAgain() {
    edit([](ImportStatementForm& f) {
        f.mapping = detect(f.file.table.value_or(CSVTable()), Format::shortDatesMonthFirst());
        f.saved = false;
    });
}

void ImportStatementSheet::startReview() {
    if (!bankID()) return;
    const Workspace& books = store_.workspace();
    const StatementLines read = parsed();
    edit([&](ImportStatementForm& f) {
        f.candidates = importCandidates(books, read.lines, *f.bankID);
        f.rows = ImportReview::choices(f.candidates);
        f.repeated = ImportReview::repeatedNumbers(books, f.candidates);
        f.chipFilter = "all";
        f.step = Step::review;
    });
}

void ImportStatementSheet::setChipFilter(const std::string& filter) {
    edit([&](ImportStatementForm& f) { f.chipFilter = filter; });
}

void ImportStatementSheet::editRow(std::size_t candidate, const std::function<void(ImportReview::RowChoice&)>& change) {
    if (candidate >= candidates().size() || !rows().contains(candidates()[candidate].line.row)) return;
    edit([&](ImportStatementForm& f) { change(f.rows.at(f.candidates[candidate].line.row)); });
    if (reviewList_) reviewList_->touch(candidate);
}

void ImportStatementSheet::finish() {
    // Once posted, the sheet shows the result: a second click posts nothing.
    if (!bankID() || result() || step() != Step::review) return;
    const ImportReview::Picked picked = ImportReview::picked(candidates(), rows(), store_.workspace());
    const StatementLines read = parsed();
    std::optional<StatementImportResult> posted =
        StatementImport::run(store_, picked.choices, candidates(), *bankID(), file().name, picked.rules, mapping(),
                             file().table.value_or(CSVTable()), read.lines);
    if (!posted) return;
    host_->edit([&](ImportStatementForm& f) {
        f.result = std::move(posted);
        f.step = Step::result;
    });
    rebuild();
}

void ImportStatementSheet::undoImport() {
    if (!result()) return;
    const std::optional<Uuid> change = ImportResult::importChange(*result(), store_.workspace());
    if (change && !store_.undoChange(*change, false)) return;
    if (close_) close_();
}

void ImportStatementSheet::reconcile() {
    if (!result()) return;
    const Uuid id = result()->bankID;
    store_.editState<LedgerState>([&](LedgerState& s) { s.ledgerAccountID = id; });
    store_.setScreen(Screen::reconciliation);
    if (close_) close_();
}

bool ImportStatementSheet::stepBack() {
    switch (step()) {
    case Step::columns: setStep(Step::file); return true;
    case Step::review: setStep(Step::columns); return true;
    default: return false;
    }
}

QString ImportStatementSheet::forwardAction(Step step) {
    switch (step) {
    case Step::file: return QStringLiteral("importContinue");
    case Step::columns: return QStringLiteral("importReview");
    case Step::review: return QStringLiteral("importFinish");
    case Step::result: return QStringLiteral("importDone");
    }
    return {};
}

void ImportStatementSheet::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && step() == Step::result && footer_ &&
        footer_->press(QStringLiteral("importDone")))
        return;
    QWidget::keyPressEvent(event);
}

void ImportStatementSheet::dragEnterEvent(QDragEnterEvent* event) {
    if (step() != Step::file || !event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    edit([](ImportStatementForm& f) { f.dropping = true; });
}

void ImportStatementSheet::dragLeaveEvent(QDragLeaveEvent*) {
    edit([](ImportStatementForm& f) { f.dropping = false; });
}

void ImportStatementSheet::dropEvent(QDropEvent* event) {
    edit([](ImportStatementForm& f) { f.dropping = false; });
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    load(urls.front().toLocalFile().toStdString());
}

} // namespace kelvo

#include "moc_ImportStatementSheet.cpp"
