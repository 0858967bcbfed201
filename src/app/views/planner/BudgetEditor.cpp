#include "app/views/planner/BudgetEditor.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/model/BudgetModel.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

/// "Use" and the chips that fill in the account's average, this month's spending and the
/// limit the budget had; the chip whose value is typed shows as chosen.
class QuickFills : public QWidget {
public:
    struct Chip {
        QString text;
        Decimal value;
    };
    explicit QuickFills(QWidget* parent) : QWidget(parent) {
        setFixedHeight(22);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setChips(std::vector<Chip> chips, std::optional<Decimal> typed) {
        chips_ = std::move(chips);
        typed_ = typed;
        update();
    }
    std::function<void(const Decimal&)> onPick;

protected:
    [[nodiscard]] std::vector<QRectF> rects() const {
        std::vector<QRectF> result;
        double x = RowPaint::width(Theme::uiSmall(), kelvo::tr("Use")) + 6;
        for (const Chip& chip : chips_) {
            const double w = RowPaint::width(Theme::amount(11), chip.text) + 16;
            result.emplace_back(x, 0, w, 22);
            x += w + 6;
        }
        return result;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const std::vector<QRectF> boxes = rects();
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (m.at(boxes[i].x(), 0, boxes[i].width(), 22).contains(event->position()) && onPick) onPick(chips_[i].value);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        RowPaint::line(painter, m.at(0, 0, RowPaint::width(Theme::uiSmall(), kelvo::tr("Use")), 22), kelvo::tr("Use"),
                       Theme::uiSmall(), ColorRole::textTertiary);
        const std::vector<QRectF> boxes = rects();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const bool chosen = typed_ && *typed_ == chips_[i].value;
            const QRectF box = m.at(boxes[i].x(), 0, boxes[i].width(), 22);
            Painting::roundedBox(painter, box, 5, Theme::color(chosen ? ColorRole::bgActive : ColorRole::bgHover), QColor(), 0);
            RowPaint::line(painter, box.adjusted(8, 0, -8, 0), chips_[i].text, Theme::amount(11),
                           chosen ? ColorRole::textPrimary : ColorRole::textSecondary, Qt::AlignCenter);
        }
    }

private:
    std::vector<Chip> chips_;
    std::optional<Decimal> typed_;
};

/// This month against the typed limit: the header with its chip, the bar and the summary.
class LimitPreview : public QWidget {
public:
    explicit LimitPreview(QWidget* parent) : QWidget(parent) {
        setFixedHeight(12 + 20 + 8 + 5 + 8 + 16 + 12);
        Painting::followTheme(this);
    }
    void setPreview(BudgetModel::Preview preview) {
        preview_ = std::move(preview);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{QRectF(rect()).adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        const double inner = width() - 24;
        const QSizeF chip = CardPaint::chipSize(preview_.chip);
        RowPaint::line(painter, m.at(0, 12, inner - chip.width() - 8, 20), preview_.header, Theme::uiSmall(),
                       ColorRole::textSecondary);
        CardPaint::chip(painter, this, m.at(inner - chip.width(), 12, chip.width(), chip.height()).topLeft(), preview_.chip);
        const QRectF track = m.at(0, 40, inner, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawRoundedRect(track, 2.5, 2.5);
        if (preview_.fill > 0) {
            painter.setBrush(Theme::color(preview_.color));
            painter.drawRoundedRect(m.at(0, 40, inner * preview_.fill, 5), 2.5, 2.5);
        }
        RowPaint::line(painter, m.at(0, 53, inner, 16), preview_.summary, Theme::amount(11), ColorRole::textTertiary);
    }

private:
    BudgetModel::Preview preview_;
};

BudgetEditor::BudgetEditor(AppStore& store, ViewContext&, std::optional<Budget> budget, std::function<void()> close,
                           QWidget* parent)
    : QWidget(parent), store_(store), original_(std::move(budget)), close_(std::move(close)) {
    setObjectName(QStringLiteral("budgetEditor"));
    if (original_) {
        account_ = original_->accountID;
        amount_ = Format::plain(original_->monthly, Format::state().reportingScale);
        alerts_ = original_->alerts;
    }
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    picker_ = new AccountPicker(form);
    picker_->setObjectName(QStringLiteral("budgetAccount"));
    picker_->onSelect = [this](const std::optional<Uuid>& account) { setAccount(account); };
    column->addWidget(new FormRow(TextKey("Account"), picker_, std::nullopt, form));
    field_ = new MoneyField(form);
    field_->setObjectName(QStringLiteral("budgetAmount"));
    field_->onChange = [this](const std::string& text) { setAmount(text); };
    limitRow_ = new FormRow(TextKey("Monthly limit"), field_, std::nullopt, form);
    column->addWidget(limitRow_);
    fills_ = new QuickFills(form);
    fills_->setObjectName(QStringLiteral("budgetQuickFills"));
    fills_->onPick = [this](const Decimal& value) { setAmount(Format::plain(value, Format::state().reportingScale)); };
    column->addWidget(fills_);
    preview_ = new LimitPreview(form);
    preview_->setObjectName(QStringLiteral("budgetPreview"));
    column->addWidget(preview_);
    switch_ = new Toggle(Toggle::Style::switchStyle, form);
    switch_->setObjectName(QStringLiteral("budgetAlerts"));
    switch_->onToggle = [this](bool on) {
        alerts_ = on;
        refresh();
    };
    column->addWidget(switch_);
    column->addStretch(1);

    std::optional<std::pair<QString, std::function<void()>>> remove;
    if (original_)
        remove = {{QString::fromUtf8(textKey("Remove…")), [this] {
                       const Uuid id = original_->id;
                       askToRemove(store_, {kelvo::tr("Remove this budget?"),
                                            kelvo::tr("Overview stops warning about this account. You can undo this from Activity."),
                                            kelvo::tr("Remove"),
                                            [id](Workspace& books) {
                                                books.budgets.eraseIf([&id](const Budget& b) { return b.id == id; });
                                            },
                                            close_});
                   }}};
    const SheetFooter footer = sheetFooter(
        QStringLiteral("budget"), std::move(remove),
        [this] {
            if (const std::function<void()> close = close_) close();
        },
        [this] { save(); });
    save_ = footer.save;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new SheetScaffold(form, footer.widget, this);
    layout->addWidget(scaffold_);
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        books_.reset();
        refresh();
    });
    refresh();
    acceptOnReturn(this, [this] { save(); });
}

BudgetEditor::~BudgetEditor() = default;

void BudgetEditor::setAccount(std::optional<Uuid> account) {
    account_ = account;
    refresh();
}

void BudgetEditor::setAmount(std::string text) {
    amount_ = std::move(text);
    refresh();
}

bool BudgetEditor::canSave() const {
    const std::optional<Decimal> limit = BudgetModel::typedLimit(amount_);
    return account_.has_value() && limit && limit->signum() > 0;
}

void BudgetEditor::save() {
    if (!canSave()) return;
    Budget budget;
    budget.id = original_ ? original_->id : Uuid::random();
    budget.accountID = *account_;
    budget.monthly = *BudgetModel::typedLimit(amount_);
    budget.alerts = alerts_;
    if (store_.perform(kelvo::tr("Couldn’t save"), [budget](Workspace& books) { BudgetModel::save(books, budget); }))
        if (const std::function<void()> close = close_) close();
}

void BudgetEditor::refresh() {
    if (!books_) books_ = PlannerBooks::of(store_);
    const PlannerBooks& books = *books_;
    const CurrencyCode& currency = books.reporting();
    scaffold_->setProps({original_ ? QString::fromUtf8(textKey("Edit limit")) : QString::fromUtf8(textKey("New limit")),
                         QString::fromUtf8(textKey("A monthly limit for one expense account.")), 460});
    AccountPicker::Props picker;
    picker.books = &books.books();
    picker.selection = account_;
    const std::optional<Uuid> own = original_ ? std::optional<Uuid>(original_->accountID) : std::nullopt;
    const Workspace* workspace = &books.books();
    picker.filter = [own, workspace](const Account& account) {
        if (account.type != AccountType::expense) return false;
        if (own == account.id) return true;
        return std::ranges::none_of(workspace->budgets, [&](const Budget& b) { return b.accountID == account.id; });
    };
    picker.placeholder = QString::fromUtf8(textKey("Choose account"));
    picker_->setProps(picker);
    MoneyField::Props money;
    money.text = amount_;
    money.currency = currency;
    money.placeholder = QString();
    field_->setProps(money);
    limitRow_->setHintText(BudgetModel::limitHint(amount_));
    const std::optional<Decimal> typed = BudgetModel::typedLimit(amount_);
    fills_->setVisible(account_.has_value());
    preview_->setVisible(account_ && typed && typed->signum() > 0);
    if (account_) {
        std::vector<QuickFills::Chip> chips;
        const Decimal average = BudgetModel::average(books, *account_);
        const Decimal month = BudgetModel::thisMonth(books, *account_);
        chips.push_back({kelvo::tr("3-mo avg %@", PlannerText::money(average, currency)), average});
        chips.push_back({PlannerText::date(books.today().startOfMonth(), "LLL", true) + QLatin1Char(' ') +
                             PlannerText::money(month, currency),
                         month});
        if (original_) chips.push_back({PlannerText::money(original_->monthly, currency), original_->monthly});
        fills_->setChips(std::move(chips), typed);
        if (typed && typed->signum() > 0)
            preview_->setPreview(BudgetModel::preview(*typed, month, books.today(), currency));
    }
    switch_->setProps({QString::fromUtf8(textKey("Warn on Overview at 80% and 100%")), alerts_, true});
    save_->setProps({original_ ? QString::fromUtf8(textKey("Save limit")) : QString::fromUtf8(textKey("Add limit")), true,
                     false, canSave(), std::nullopt});
}

QWidget* makeBudgetEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditBudget>(&sheet);
    if (!edit) return nullptr;
    return new BudgetEditor(store, context, edit->budget, std::move(close));
}

} // namespace kelvo

#include "moc_BudgetEditor.cpp"
