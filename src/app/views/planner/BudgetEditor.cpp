/*
 * Builds the sheet that sets, changes or removes the monthly limit of one expense account. A form
 * host holds the form state. Each input writes its edit there, and the bound widgets and refresh
 * callbacks draw themselves again from that state and from the planner's figures. Those figures
 * are made on first use and dropped when the workspace changes. The form is turned into a budget
 * in one place, which decides both whether Save is enabled and what is written. The store is
 * touched only by Save and by a confirmed removal.
 */
#include "app/views/planner/BudgetEditor.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/planner/RemovalPrompt.h"
#include "app/views/planner/model/BudgetModel.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

/// One chip of the quick fills: a button that shows the value it fills in, chosen while that
/// value is typed.
class FillChip : public KitButton {
public:
    explicit FillChip(QWidget* parent) : KitButton(parent) {
        setFixedHeight(22);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    void setChip(const QString& text, bool chosen) {
        // The form's refresh calls this over and over, so an unchanged chip skips the new width
        // and the repaint.
        if (text == text_ && chosen == chosen_) return;
        text_ = text;
        chosen_ = chosen;
        setAccessibleName(text_);
        // The 16 is the 8 of padding on each side that paintEvent leaves around the text. Rounding
        // up keeps the last glyph from being cut: a text 41.3 wide gives 42 + 16 = 58.
        setFixedWidth(static_cast<int>(std::ceil(RowPaint::width(Theme::amount(11), text_))) + 16);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        const QRectF box(rect());
        Painting::roundedBox(painter, box, 5, Theme::color(chosen_ ? ColorRole::bgActive : ColorRole::bgHover),
                             QColor(), 0);
        RowPaint::line(painter, box.adjusted(8, 0, -8, 0), text_, Theme::amount(11),
                       chosen_ ? ColorRole::textPrimary : ColorRole::textSecondary, Qt::AlignCenter);
    }

private:
    QString text_;
    bool chosen_ = false;
};

/// "Use" and the chips that fill in the account's average, this month's spending and the
/// limit the budget had; the chip whose value is typed shows as chosen. Each chip is a button:
/// Tab reaches it and Space or Return fills its value in, as a click does. The chips are made
/// once and kept while the form changes, so the one the keys are on keeps them.
class QuickFills : public QWidget {
public:
    // The text is what the chip shows and may carry a label or a month name. The value is what a
    // click hands on and what is compared with the typed limit.
    struct Chip {
        QString text;
        Decimal value;
    };
    explicit QuickFills(QWidget* parent) : QWidget(parent) {
        setFixedHeight(22);
        setAccessibleName(kelvo::tr("Use"));
        Painting::followTheme(this);
    }
    // Makes the row match the given chips while reusing buttons. Only the tail of the list grows
    // or shrinks, so a button's index never changes during its life, and a button that stays keeps
    // the keyboard focus.
    void setChips(std::vector<Chip> chips, std::optional<Decimal> typed) {
        chips_ = std::move(chips);
        while (buttons_.size() > chips_.size()) {
            delete buttons_.back();
            buttons_.pop_back();
        }
        while (buttons_.size() < chips_.size()) {
            auto* button = new FillChip(this);
            const std::size_t index = buttons_.size();
            button->setObjectName(QStringLiteral("budgetQuickFill-") + QString::number(index));
            // The handler keeps the index, not the value. A reused button therefore fills in the
            // value its chip has now, not the one it had when the button was made.
            button->onClick = [this, index] {
                if (index < chips_.size() && onPick) onPick(chips_[index].value);
            };
            // A child added to a parent that is already on screen stays hidden until it is shown
            // explicitly.
            button->show();
            buttons_.push_back(button);
        }
        // With no typed limit no chip is chosen. Chips of equal value are chosen together: if the
        // average and the earlier limit are both 200, typing 200 marks both.
        for (std::size_t i = 0; i < chips_.size(); ++i)
            buttons_[i]->setChip(chips_[i].text, typed && *typed == chips_[i].value);
        // Has to follow the loop above, because setChip sets the widths that the positions are
        // added up from.
        place();
        update();
    }
    // Gets the value of the pressed chip. While it is empty, a press does nothing.
    std::function<void(const Decimal&)> onPick;

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        RowPaint::line(painter, m.at(0, 0, RowPaint::width(Theme::uiSmall(), kelvo::tr("Use")), 22), kelvo::tr("Use"),
                       Theme::uiSmall(), ColorRole::textTertiary);
    }

private:
    // The chips after "Use", 6 apart.
    void place() {
        // Uses the same mirror as paintEvent, so the word and its chips change sides together in a
        // right-to-left layout. If "Use" is 20 wide, the first chip starts at 26; if that chip is
        // 58 wide, the next starts at 90.
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        double x = RowPaint::width(Theme::uiSmall(), kelvo::tr("Use")) + 6;
        for (FillChip* button : buttons_) {
            button->setGeometry(m.at(x, 0, button->width(), 22).toRect());
            x += button->width() + 6;
        }
    }
    std::vector<Chip> chips_;
    // Children of this widget, matched to chips_ by position; after setChips both lists have the
    // same length.
    std::vector<FillChip*> buttons_;
};

/// This month against the typed limit: the header with its chip, the bar and the summary.
class LimitPreview : public QWidget {
public:
    explicit LimitPreview(QWidget* parent) : QWidget(parent) {
        // From top to bottom: padding, header, gap, bar, gap, summary, padding, 81 in all. The
        // fixed offsets in paintEvent come from this sum: the bar starts at 12 + 20 + 8 = 40 and
        // the summary at 40 + 5 + 8 = 53. Change them together.
        setFixedHeight(12 + 20 + 8 + 5 + 8 + 16 + 12);
        Painting::followTheme(this);
    }
    void setPreview(BudgetModel::Preview preview) {
        preview_ = std::move(preview);
        // The card is only painted and has no child labels, so its texts are joined into the name
        // that a screen reader gets.
        setAccessibleName(SpokenText::joined({preview_.header, preview_.chip.text, preview_.summary}));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        const RowPaint::Mirror m{QRectF(rect()).adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        // The 24 is the 12 taken off each side in the mirror above. The chip keeps its full width,
        // and the header gets what is left, less a gap of 8.
        const double inner = width() - 24;
        const QSizeF chip = CardPaint::chipSize(preview_.chip);
        RowPaint::line(painter, m.at(0, 12, inner - chip.width() - 8, 20), preview_.header, Theme::uiSmall(),
                       ColorRole::textSecondary);
        CardPaint::chip(painter, this, m.at(inner - chip.width(), 12, chip.width(), chip.height()).topLeft(), preview_.chip);
        const QRectF track = m.at(0, 40, inner, 5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawRoundedRect(track, 2.5, 2.5);
        // The fill is a share of the inner width, so it has to be at most 1 to stay on the track.
        // In a card 300 wide, 0.5 paints (300 - 24) * 0.5 = 138. At zero only the empty track
        // shows.
        if (preview_.fill > 0) {
            painter.setBrush(Theme::color(preview_.color));
            painter.drawRoundedRect(m.at(0, 40, inner * preview_.fill, 5), 2.5, 2.5);
        }
        RowPaint::line(painter, m.at(0, 53, inner, 16), preview_.summary, Theme::amount(11), ColorRole::textTertiary);
    }

private:
    BudgetModel::Preview preview_;
};

// Gives the budget the form stands for, or nothing while no account is chosen, the amount can't be
// read as a limit, or the limit is zero or less. An edited budget keeps its own id. A new one uses
// the id made when the sheet opened, so repeated calls describe the same budget.
std::optional<Budget> BudgetEditor::Form::draft() const {
    const std::optional<Decimal> limit = BudgetModel::typedLimit(amount);
    if (!account || !limit || limit->signum() <= 0) return std::nullopt;
    Budget budget;
    budget.id = opened ? opened->id : id;
    budget.accountID = *account;
    budget.monthly = *limit;
    budget.alerts = alerts;
    return budget;
}

// Shared by the footer's Save button and save(), so both follow the same rule.
bool BudgetEditor::Form::canSave() const { return draft().has_value(); }

namespace {

// Makes the starting form. The amount is written as plain text at the reporting scale, the same
// way a quick fill writes it. The random id is used only when no budget was passed in.
BudgetEditor::Form opened(std::optional<Budget> budget) {
    BudgetEditor::Form form;
    form.id = Uuid::random();
    if (budget) {
        form.account = budget->accountID;
        form.amount = Format::plain(budget->monthly, Format::state().reportingScale);
        form.alerts = budget->alerts;
    }
    // Moved last, because the lines above still read from the budget.
    form.opened = std::move(budget);
    return form;
}

} // namespace

// The host is made first, since buildForm and buildFooter both bind their widgets to it and read
// its form.
BudgetEditor::BudgetEditor(AppStore& store, ViewContext&, std::optional<Budget> budget, std::function<void()> close,
                           QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<Form>(opened(std::move(budget)), this)) {
    setObjectName(QStringLiteral("budgetEditor"));
    // The old figures are dropped before the refresh is asked for, so the refresh computes new
    // ones. With the host as the context object, the connection ends when the host is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        books_.reset();
        host_->requestRefresh();
    });
    QWidget* form = buildForm();
    footer_ = buildFooter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(form, footer_, this);
    scaffold->setProps({host_->form().opened ? QString::fromUtf8(textKey("Edit limit")) : QString::fromUtf8(textKey("New limit")),
                        QString::fromUtf8(textKey("A monthly limit for one expense account.")), 460});
    layout->addWidget(scaffold);
    // Return goes through the footer's action, found by its id, so this string has to match the
    // one in buildFooter.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("budgetSave")); });
}

BudgetEditor::~BudgetEditor() = default;

// Makes the figures when first needed and keeps them until the workspace changes. The reference is
// good only until that reset, so fetch it again in each refresh instead of storing it.
const PlannerBooks& BudgetEditor::books() {
    if (!books_) books_ = PlannerBooks::of(store_.books(), store_.today());
    return *books_;
}

QWidget* BudgetEditor::buildForm() {
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // An expense account without a limit of its own yet, or the one this budget is on.
    auto* picker = host_->bind(new AccountPicker(form), [this](const Form& f) {
        AccountPicker::Props props;
        const Workspace* workspace = &books().books();
        props.books = workspace;
        props.selection = f.account;
        // Taken from the budget as opened, not from the current selection, so the original account
        // stays on offer after the user picks another. If Food and Rent have limits and Food's is
        // being edited, the list has Food and the expense accounts without a limit, but not Rent.
        // For a new limit this is empty and matches no account.
        const std::optional<Uuid> own = f.opened ? std::optional<Uuid>(f.opened->accountID) : std::nullopt;
        props.filter = [own, workspace](const Account& account) {
            if (account.type != AccountType::expense) return false;
            if (own == account.id) return true;
            return std::ranges::none_of(workspace->budgets, [&](const Budget& b) { return b.accountID == account.id; });
        };
        props.placeholder = QString::fromUtf8(textKey("Choose account"));
        return props;
    });
    picker->setObjectName(QStringLiteral("budgetAccount"));
    picker->onSelect = host_->editor([](Form& f, const std::optional<Uuid>& account) { f.account = account; });
    column->addWidget(new FormRow(TextKey("Account"), picker, std::nullopt, form));

    auto* field = host_->bind(new MoneyField(form), [this](const Form& f) {
        MoneyField::Props money;
        money.text = f.amount;
        money.currency = books().reporting();
        money.placeholder = QString();
        money.groupsWhenShown = false;
        return money;
    });
    field->setObjectName(QStringLiteral("budgetAmount"));
    field->onChange = host_->editor([](Form& f, const std::string& text) { f.amount = text; });
    auto* limitRow = new FormRow(TextKey("Monthly limit"), field, std::nullopt, form);
    // The row itself is not bound to the form, so its hint is worked out again from the typed text
    // on each refresh.
    host_->onRefresh(limitRow, [this, limitRow] { limitRow->setHintText(BudgetModel::limitHint(host_->form().amount)); });
    column->addWidget(limitRow);

    // The quick fills and the preview of this month against the typed limit.
    auto* fills = new QuickFills(form);
    fills->setObjectName(QStringLiteral("budgetQuickFills"));
    // The pick is stored as amount text, so from here on it is handled exactly like a limit typed
    // by hand.
    fills->onPick = host_->editor(
        [](Form& f, const Decimal& value) { f.amount = Format::plain(value, Format::state().reportingScale); });
    column->addWidget(fills);
    auto* preview = new LimitPreview(form);
    preview->setObjectName(QStringLiteral("budgetPreview"));
    column->addWidget(preview);
    // Chips need only an account; the preview also needs a limit above zero. With an account
    // chosen and 0 typed, the chips show and the preview stays hidden.
    host_->onRefresh(fills, [this, column, fills, preview] {
        const Form& f = host_->form();
        const std::optional<Decimal> typed = BudgetModel::typedLimit(f.amount);
        fills->setVisible(f.account.has_value());
        preview->setVisible(f.account && typed && typed->signum() > 0);
        // The average and this month's spending are worked out for one account, so there is
        // nothing to compute without it.
        if (!f.account) return;
        const PlannerBooks& planner = books();
        const CurrencyCode& currency = planner.reporting();
        std::vector<QuickFills::Chip> chips;
        const Decimal average = BudgetModel::average(planner, *f.account);
        const Decimal month = BudgetModel::thisMonth(planner, *f.account);
        chips.push_back({kelvo::tr("3-mo avg %@", PlannerText::money(average, currency)), average});
        chips.push_back({PlannerText::date(planner.today().startOfMonth(), "LLL", true) + QLatin1Char(' ') +
                             PlannerText::money(month, currency),
                         month});
        // The limit as it was on opening, not as typed, so one press brings it back after other
        // values were tried.
        if (f.opened) chips.push_back({PlannerText::money(f.opened->monthly, currency), f.opened->monthly});
        // Comes before the tab order is set, because this call makes the buttons to be placed in
        // it.
        fills->setChips(std::move(chips), typed);
        // Chips made once an account is chosen come after the form in the window's order: Tab
        // reaches them where they are drawn, between the limit and the switch below.
        placeInTabOrder(column, column->indexOf(fills), {fills});
        if (typed && typed->signum() > 0) preview->setPreview(BudgetModel::preview(*typed, month, planner.today(), currency));
    });

    auto* alerts = host_->bind(new Toggle(Toggle::Style::switchStyle, form), [](const Form& f) {
        return Toggle::Props{QString::fromUtf8(textKey("Warn on Overview at 80% and 100%")), f.alerts, true};
    });
    alerts->setObjectName(QStringLiteral("budgetAlerts"));
    alerts->onToggle = host_->editor([](Form& f, bool on) { f.alerts = on; });
    column->addWidget(alerts);
    column->addStretch(1);
    return form;
}

// The actions here and the buttons in the props below are matched by position. Both lists must
// keep the same order, and Remove must lead both or be absent from both. Whether a budget is being
// edited is settled once, as the footer is built.
SheetFooter* BudgetEditor::buildFooter() {
    const bool editing = host_->form().opened.has_value();
    std::vector<SheetFooter::Action> actions;
    if (editing)
        actions.push_back({QStringLiteral("budgetRemove"), SheetFooter::Side::leading, [this] {
                               // The id is copied so that the removal does not have to read the
                               // form when it runs later.
                               const Uuid id = host_->form().opened->id;
                               askToRemove(store_, {kelvo::tr("Remove this budget?"),
                                                    kelvo::tr("Overview stops warning about this account. You can undo this from Activity."),
                                                    kelvo::tr("Remove"),
                                                    [id](Workspace& books) {
                                                        // Matches by id, so if the budget is already gone
                                                        // nothing is erased.
                                                        books.budgets.eraseIf([&id](const Budget& b) { return b.id == id; });
                                                    },
                                                    close_});
                           }, false});
    actions.push_back({QStringLiteral("budgetCancel"), SheetFooter::Side::trailing, [this] {
                           // Closing may destroy this editor and close_ with it. The local copy
                           // keeps the function alive while it runs; an empty one is skipped.
                           // save() does the same.
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("budgetSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [editing](const Form& f) {
        SheetFooter::Props props;
        if (editing) props.buttons.push_back({TextKey("Remove…"), SheetFooter::Look::destructive});
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({editing ? TextKey("Save limit") : TextKey("Add limit"), SheetFooter::Look::primary, f.canSave()});
        return props;
    });
}

// Checks the form again, since draft() is dereferenced right after. The sheet closes only if the
// store reports success; otherwise it stays open with what was typed.
void BudgetEditor::save() {
    const Form& form = host_->form();
    if (!form.canSave()) return;
    const Budget budget = *form.draft();
    // The change captures copies of the opened and the new budget, so it does not depend on the
    // form while it is applied. The opened one is empty for a new limit.
    const std::optional<Budget> opened = form.opened;
    if (store_.perform(kelvo::tr("Couldn’t save"), [opened, budget](Workspace& books) { BudgetModel::save(books, opened, budget); }))
        if (const std::function<void()> close = close_) close();
}

// Returns null for a sheet of another kind. The editor is made without a parent, so the caller has
// to take ownership of it.
QWidget* makeBudgetEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context, std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditBudget>(&sheet);
    if (!edit) return nullptr;
    return new BudgetEditor(store, context, edit->budget, std::move(close));
}

} // namespace kelvo

#include "moc_BudgetEditor.cpp"
