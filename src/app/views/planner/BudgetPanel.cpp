#include "app/views/planner/BudgetPanel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/model/BudgetModel.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

constexpr double panelPad = 20;
constexpr double panelHeader = 44;
constexpr double summaryHeight = 18 + 34 + 14 + 28;
constexpr double historyHeight = 24 + 70 + 18 + 20;
constexpr double entryHeight = 44;
constexpr double actionsHeight = 56;

} // namespace

namespace LimitBar {

void paint(QPainter& painter, const QRectF& rect, const BudgetStatus& status, bool rightToLeft) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgActive));
    const double r = rect.height() / 2;
    painter.drawRoundedRect(rect, r, r);
    const double w = rect.width() * BudgetModel::fill(status);
    const RowPaint::Mirror m{rect, rightToLeft};
    if (w > 0) {
        painter.setBrush(Theme::color(BudgetModel::budgetColor(status)));
        painter.drawRoundedRect(m.at(0, rect.top(), w, rect.height()), r, r);
    }
    if (const std::optional<double> mark = BudgetModel::limitMark(status)) {
        painter.setBrush(Theme::color(ColorRole::bgSurface));
        painter.drawRect(m.at(rect.width() * *mark - 1, rect.top() - 2, 2, rect.height() + 4));
    }
    painter.restore();
}

} // namespace LimitBar

BudgetPanel::BudgetPanel(AppStore& store, bool inlineForm, QWidget* parent)
    : QWidget(parent), store_(store), inline_(inlineForm) {
    setObjectName(inlineForm ? QStringLiteral("plannerBudgetPanelInline") : QStringLiteral("plannerBudgetPanel"));
    close_ = new SymbolButton(QStringLiteral("xmark"), 24, 11, Icons::Weight::semibold, this);
    close_->setObjectName(QStringLiteral("plannerBudgetClose"));
    close_->setRole(ColorRole::textTertiary);
    close_->setAccessibleName(kelvo::tr("Close"));
    close_->setVisible(!inlineForm);
    close_->onClick = [this] {
        if (onClose) onClose();
    };
    alerts_ = new Toggle(Toggle::Style::switchStyle, this);
    alerts_->setObjectName(QStringLiteral("plannerBudgetAlerts"));
    BooksLock::mark(alerts_);
    alerts_->onToggle = [this](bool on) {
        const Uuid id = status_.budget.id;
        store_.perform(kelvo::tr("Couldn’t update"), [id, on](Workspace& books) {
            for (std::size_t i = 0; i < books.budgets.size(); ++i)
                if (books.budgets[i].id == id) {
                    Budget budget = books.budgets[i];
                    budget.alerts = on;
                    books.budgets.replace(i, std::move(budget));
                    return;
                }
        });
    };
    remove_ = new StyledButton(this);
    remove_->setObjectName(QStringLiteral("plannerBudgetRemove"));
    BooksLock::mark(remove_);
    remove_->setProps({textKey("Remove…"), false, false, true, std::nullopt});
    remove_->onClick = [this] {
        const Uuid id = status_.budget.id;
        const QPointer<BudgetPanel> self(this);
        askToRemove(store_, {kelvo::tr("Remove this budget?"),
                             kelvo::tr("Overview stops warning about this account. You can undo this from Activity."),
                             kelvo::tr("Remove"),
                             [id](Workspace& books) { books.budgets.eraseIf([&id](const Budget& b) { return b.id == id; }); },
                             [self] {
                                 if (self && self->onClose) self->onClose();
                             }});
    };
    edit_ = new StyledButton(this);
    edit_->setObjectName(QStringLiteral("plannerBudgetEdit"));
    BooksLock::mark(edit_);
    edit_->setProps({textKey("Edit limit"), false, false, true, std::nullopt});
    edit_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditBudget{status_.budget}}); };
    ledger_ = new PlannerLink(kelvo::tr("Ledger"), std::nullopt, ColorRole::accentText, this);
    ledger_->onClick = [this] {
        const Uuid account = status_.account.id;
        const LocalDate first = month_.startOfMonth();
        store_.editState<LedgerState>([account, first](LedgerState& state) {
            state.ledgerAccountID = account;
            state.ledgerRange = DateRange{first, first.endOfMonth()};
        });
        store_.setScreen(Screen::generalLedger);
    };
    Painting::followTheme(this);
}

void BudgetPanel::setStatus(std::shared_ptr<const PlannerBooks> books, const BudgetStatus& status, LocalDate month,
                            bool closed) {
    books_ = std::move(books);
    status_ = status;
    month_ = month;
    closed_ = closed;
    alerts_->setProps({textKey("Warn on Overview at 80% and 100%"), status.budget.alerts, true});
    if (inline_) setFixedHeight(heightFor(width()));
    place();
    update();
}

double BudgetPanel::contentHeight() const {
    const std::size_t count = books_ ? BudgetModel::entries(*books_, status_, month_, inline_ ? 3 : 6).size() : 0;
    return 28 + (count == 0 ? 24 : entryHeight * static_cast<double>(count)) + 12;
}

int BudgetPanel::heightFor(int) const {
    if (inline_) return static_cast<int>(std::max(summaryHeight + historyHeight, contentHeight() + 40 + actionsHeight) + 2 * panelPad);
    return static_cast<int>(panelHeader + panelPad + 22 + summaryHeight + historyHeight + contentHeight() + 40 + actionsHeight);
}

void BudgetPanel::resizeEvent(QResizeEvent*) { place(); }

void BudgetPanel::place() {
    const QRectF bounds(rect());
    const auto put = [&](QWidget* widget, double x, double y, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(x, y, w, h)).toRect());
    };
    if (inline_) {
        const double right = width() - panelPad - 300;
        const double entries = panelPad + contentHeight();
        put(ledger_, width() - panelPad - ledger_->sizeHint().width(), panelPad + 4, ledger_->sizeHint().width(), 18);
        put(alerts_, right, entries, 300, 32);
        put(remove_, right, entries + 40, remove_->sizeHint().width(), remove_->sizeHint().height());
        put(edit_, width() - panelPad - edit_->sizeHint().width(), entries + 40, edit_->sizeHint().width(),
            edit_->sizeHint().height());
        return;
    }
    put(close_, width() - 12 - 24, (panelHeader - 24) / 2, 24, 24);
    const double top = panelHeader + panelPad + 22 + summaryHeight + historyHeight;
    put(ledger_, width() - panelPad - ledger_->sizeHint().width(), top + 4, ledger_->sizeHint().width(), 18);
    put(alerts_, panelPad, top + contentHeight(), width() - 2 * panelPad, 32);
    const double actions = height() - actionsHeight + (actionsHeight - remove_->sizeHint().height()) / 2;
    put(remove_, panelPad, actions, remove_->sizeHint().width(), remove_->sizeHint().height());
    put(edit_, width() - panelPad - edit_->sizeHint().width(), actions, edit_->sizeHint().width(),
        edit_->sizeHint().height());
}

void BudgetPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (!books_ || event->button() != Qt::LeftButton) return;
    // A click on an entry row opens the entry among the transactions.
    const double left = inline_ ? width() - panelPad - 300 : panelPad;
    const double top = inline_ ? panelPad + 28
                               : panelHeader + panelPad + 22 + summaryHeight + historyHeight + 28;
    const std::vector<BudgetModel::EntryRow> rows = BudgetModel::entries(*books_, status_, month_, inline_ ? 3 : 6);
    QPointF local = event->position();
    if (layoutDirection() == Qt::RightToLeft) local.setX(width() - local.x());
    if (local.x() < left || local.x() > left + (inline_ ? 300 : width() - 2 * panelPad)) return;
    const double index = (local.y() - top) / entryHeight;
    if (index < 0 || index >= static_cast<double>(rows.size())) return;
    ScreenHandOver::showEntry(store_, rows[static_cast<std::size_t>(index)].id);
}

bool BudgetPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    for (const auto& [rect, text] : bars_)
        if (rect.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), text, this);
            return true;
        }
    QToolTip::hideText();
    return true;
}

void BudgetPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!books_) return;
    const QRectF bounds(rect());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const RowPaint::Mirror m{bounds, rtl};
    const CurrencyCode& currency = books_->reporting();
    double y = panelPad;
    double x = panelPad;
    double columnWidth = width() - 2 * panelPad;
    if (inline_) {
        painter.fillRect(bounds, Painting::tinted(ColorRole::bgHover, 0.5));
        Painting::hairline(painter, bounds, Painting::LineEdge::top, ColorRole::borderSubtle, layoutDirection());
        columnWidth = width() - 2 * panelPad - 300 - 24;
    } else {
        CardPaint::surface(painter, bounds, false);
        RowPaint::line(painter, m.at(panelPad, 0, 200, panelHeader), kelvo::tr("Spending limit"), Theme::uiSmall(),
                       ColorRole::textTertiary);
        Painting::hairline(painter, QRectF(0, 0, width(), panelHeader), Painting::LineEdge::bottom, ColorRole::border,
                           layoutDirection());
        y = panelHeader + panelPad;
        RowPaint::line(painter, m.at(x, y, columnWidth, 22), QString::fromStdString(status_.account.displayName()),
                       Theme::system(16, QFont::DemiBold), ColorRole::textPrimary);
        y += 22;
    }
    // Summary: the month's spending of its limit, the bar, the chip and the month.
    const QString spent = PlannerText::money(status_.actual, currency);
    const QFont big = Theme::amount(22, QFont::Medium);
    const double spentWidth = RowPaint::width(big, spent);
    RowPaint::line(painter, m.at(x, y + 4, spentWidth, 30), spent, big, ColorRole::textPrimary);
    RowPaint::line(painter, m.at(x + spentWidth + 8, y + 12, columnWidth - spentWidth - 8, 20),
                   kelvo::tr("of %@ limit", PlannerText::money(status_.budget.monthly, currency)), Theme::uiSmall(),
                   ColorRole::textTertiary);
    y += 40;
    LimitBar::paint(painter, m.at(x, y, columnWidth, 6), status_, rtl);
    y += 14;
    const CardChip chip = BudgetModel::panelChip(status_, currency);
    const QSizeF chipSize = CardPaint::chipSize(chip);
    CardPaint::chip(painter, this, m.at(x, y, chipSize.width(), chipSize.height()).topLeft(), chip);
    RowPaint::line(painter, m.at(x + chipSize.width() + 8, y, columnWidth - chipSize.width() - 8, chipSize.height()),
                   BudgetModel::panelMonth(month_, closed_), Theme::uiSmall(), ColorRole::textTertiary);
    y += 28 + 12;

    // The last six months.
    const BudgetModel::History history = BudgetModel::history(*books_, status_, month_);
    RowPaint::line(painter, m.at(x, y, columnWidth, 20), kelvo::tr("Last 6 months"), Theme::uiMedium(),
                   ColorRole::textPrimary);
    RowPaint::line(painter, m.at(x, y, columnWidth, 20), history.average, Theme::amount(11), ColorRole::textTertiary,
                   Qt::AlignTrailing);
    y += 24;
    const double barWidth = (columnWidth - 30) / 6;
    bars_.clear();
    for (std::size_t i = 0; i < history.heights.size(); ++i) {
        const double h = std::max(2.0, 60 * history.heights[i]);
        bars_.emplace_back(m.at(x + (barWidth + 6) * static_cast<double>(i), y, barWidth, 64),
                           SpokenText::titled(PlannerText::date(history.months[i], "yMMMM", true),
                                              PlannerText::money(history.amounts[i], currency)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(history.colors[i] == ColorRole::textTertiary ? Painting::tinted(ColorRole::textTertiary, 0.5)
                                                                      : Theme::color(history.colors[i]));
        painter.drawRoundedRect(m.at(x + (barWidth + 6) * static_cast<double>(i), y + 64 - h, barWidth, h), 2, 2);
        const bool last = i + 1 == history.heights.size();
        RowPaint::line(painter, m.at(x + (barWidth + 6) * static_cast<double>(i), y + 68, barWidth, 16),
                       PlannerText::date(history.months[i], "LLL", true),
                       last ? Theme::system(12, QFont::DemiBold) : Theme::uiSmall(),
                       last ? ColorRole::textPrimary : ColorRole::textTertiary, Qt::AlignCenter);
    }
    painter.fillRect(m.at(x, y + 64 - 60 * history.limitHeight, columnWidth, 1),
                     Painting::tinted(ColorRole::textSecondary, 0.6));
    y += 88;
    RowPaint::line(painter, m.at(x, y, columnWidth, 18), history.sentence, Theme::uiSmall(), ColorRole::textTertiary);

    // The entries behind the month's figure.
    if (inline_) {
        x = width() - panelPad - 300;
        y = panelPad;
        columnWidth = 300;
    } else {
        y += 30;
    }
    RowPaint::line(painter, m.at(x, y, columnWidth, 26), PlannerText::date(month_.startOfMonth(), "LLLL", true),
                   Theme::uiMedium(), ColorRole::textPrimary);
    y += 28;
    const std::vector<BudgetModel::EntryRow> rows = BudgetModel::entries(*books_, status_, month_, inline_ ? 3 : 6);
    if (rows.empty()) {
        RowPaint::line(painter, m.at(x, y, columnWidth, 20),
                       kelvo::tr("Nothing booked here in %@.", PlannerText::date(month_.startOfMonth(), "LLLL", false)),
                       Theme::uiSmall(), ColorRole::textTertiary);
        return;
    }
    const QRectF card = m.at(x, y, columnWidth, entryHeight * static_cast<double>(rows.size()));
    Painting::roundedBox(painter, card, 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double top = y + entryHeight * static_cast<double>(i);
        const QFont amount = Theme::amount(12, QFont::Medium);
        const double aw = RowPaint::width(amount, rows[i].amount);
        RowPaint::line(painter, m.at(x + 12, top + 6, columnWidth - 36 - aw, 17), rows[i].title, Theme::ui(),
                       ColorRole::textPrimary);
        RowPaint::line(painter, m.at(x + 12, top + 24, columnWidth - 36 - aw, 14), rows[i].details, Theme::uiSmall(),
                       ColorRole::textTertiary);
        RowPaint::line(painter, m.at(x + columnWidth - 12 - aw, top, aw, entryHeight), rows[i].amount, amount,
                       ColorRole::textPrimary, Qt::AlignTrailing);
        if (i + 1 < rows.size())
            Painting::hairline(painter, m.at(x, top, columnWidth, entryHeight), Painting::LineEdge::bottom,
                               ColorRole::borderSubtle, layoutDirection());
    }
    if (!inline_)
        Painting::hairline(painter, QRectF(0, height() - actionsHeight, width(), actionsHeight), Painting::LineEdge::top,
                           ColorRole::border, layoutDirection());
}

} // namespace kelvo

#include "moc_BudgetPanel.cpp"
