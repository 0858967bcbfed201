/*
 * Offers a monthly budget for each expense account with recent spending and creates the picked
 * ones together. setBooks splits the suggestions into rows with an amount field and a few rows
 * without spending. Ticks and typed texts are kept by account id in picked_ and amounts_, and
 * chosen() combines them with the suggested limits; the button, the footer total and the creation
 * itself rely on its result. Edits and clicks end in refresh(), which places the real child
 * widgets over the table that paintEvent draws, so the two have to use the same measures.
 */
#include "app/views/planner/SuggestedBudgetsCard.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/model/NumberTakes.h"
#include "app/views/planner/PlannerControls.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// Shared by refresh() and paintEvent, which is what keeps the amount fields on their painted rows.
constexpr double suggestedSide = 16;
constexpr double suggestedHead = 32;
constexpr double suggestedRow = 44;
constexpr double unspentRow = 40;
// The title's 26, a gap of 6 and 40 for the text below it: 72, so the table starts at 88.
constexpr double headingHeight = 26 + 6 + 40;

} // namespace

SuggestedBudgetsCard::SuggestedBudgetsCard(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("plannerSuggestedBudgets"));
    oneAtATime_ = new StyledButton(this);
    oneAtATime_->setObjectName(QStringLiteral("plannerOneAtATime"));
    BooksLock::mark(oneAtATime_);
    oneAtATime_->setProps({textKey("One at a time"), false, false, true, std::nullopt});
    oneAtATime_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditBudget{std::nullopt}}); };
    create_ = new HeaderButton(HeaderButton::Kind::primary, this);
    create_->setObjectName(QStringLiteral("plannerCreateBudgets"));
    BooksLock::mark(create_);
    // The choice is read again at the click, and an empty one stops before the store is called.
    // The list is copied into the task, so the task doesn't depend on the card's later state.
    create_->onClick = [this] {
        const std::vector<std::pair<Uuid, Decimal>> list = chosen();
        if (list.empty()) return;
        store_.perform(kelvo::tr("Couldn’t create budgets"), [list](Workspace& books) { BudgetModel::create(books, list); });
    };
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

// Needs non-null books. picked_ and amounts_ aren't cleared: being kept by account id, an unticked
// row or a typed amount stays with its account even when new books put it in another place.
void SuggestedBudgetsCard::setBooks(std::shared_ptr<const PlannerBooks> books) {
    books_ = std::move(books);
    spent_.clear();
    unspent_.clear();
    for (BudgetModel::Suggestion& suggestion : BudgetModel::suggestions(*books_)) {
        // An average above zero earns a row with a tick box and a field. Of the others, the first
        // three are listed without a field and the rest are dropped.
        if (suggestion.suggestion.average.signum() > 0) spent_.push_back(std::move(suggestion));
        else if (unspent_.size() < 3) unspent_.push_back(std::move(suggestion));
    }
    // Fields are reused by position, so after the two loops fields_ and spent_ have the same
    // length, which refresh() relies on. deleteLater puts off the deletion until the event loop,
    // in case a field is still handling an event.
    while (fields_.size() > spent_.size()) {
        fields_.back()->deleteLater();
        fields_.pop_back();
    }
    while (fields_.size() < spent_.size()) {
        auto* field = new MoneyField(this);
        const std::size_t index = fields_.size();
        field->setObjectName(QStringLiteral("plannerSuggestedAmount%1").arg(index));
        // The field remembers its row, not an account, because setBooks may put another account in
        // that row; the id is looked up when the text changes. The bounds check covers a field
        // that outlived its row.
        field->onChange = [this, index](const std::string& text) {
            if (index >= spent_.size()) return;
            amounts_[spent_[index].suggestion.account.id] = text;
            refresh();
        };
        // A child added to a parent that is already visible stays hidden until it is shown.
        field->show();
        fields_.push_back(field);
    }
    refresh();
}

// The accounts to budget with their amounts, in row order. With a suggested limit of 120, an
// untouched row or a field holding just spaces gives 120, a text held as 150 gives 150, and a
// refused text or an amount of zero leaves the account out.
std::vector<std::pair<Uuid, Decimal>> SuggestedBudgetsCard::chosen() const {
    std::vector<std::pair<Uuid, Decimal>> list;
    for (const auto& row : spent_) {
        const auto tick = picked_.find(row.suggestion.account.id);
        // An account without an entry counts as picked, so rows start ticked and just a stored
        // false takes one out.
        if (tick != picked_.end() && !tick->second) continue;
        // A typed amount counts as its field holds it; an emptied field, the suggested limit. A
        // text the field refuses makes no budget, never the suggestion in its place.
        Decimal amount = row.suggestion.limit;
        if (const auto typed = amounts_.find(row.suggestion.account.id);
            typed != amounts_.end() && typed->second.find_first_not_of(" \t") != std::string::npos) {
            const std::optional<Decimal> held =
                NumberTakes::amount(books_->reporting(), false).held(typed->second, Format::state().locale);
            if (!held) continue;
            amount = *held;
        }
        if (amount.signum() > 0) list.emplace_back(row.suggestion.account.id, amount);
    }
    return list;
}

double SuggestedBudgetsCard::tableTop() const { return headingHeight + 16; }

// Needs books_, so callers make sure they are set. It runs after each change of rows, text, ticks
// or size, and sets the button's words before asking for its size, because the words decide its
// width.
void SuggestedBudgetsCard::refresh() {
    const std::size_t count = chosen().size();
    const bool refused = std::any_of(fields_.begin(), fields_.end(), [](const MoneyField* field) {
        return field->isEnabled() && field->refuses();
    });
    // A finished text: the button finds no key for it and shows it as it is.
    create_->setProps({count == 1
                           ? kelvo::tr("Create 1 budget")
                           : kelvo::trn("Create %ld budgets", "Create 1 budget", static_cast<std::int64_t>(count)),
                       QStringLiteral("checkmark"), ColorRole::systemBlue, ColorRole::white, false, count > 0 && !refused});
    const double table = suggestedHead + suggestedRow * static_cast<double>(spent_.size()) +
                         unspentRow * static_cast<double>(unspent_.size());
    // Three rows with spending and two without make a table of 32 + 132 + 80 = 244, and a card of
    // 88 + 244 + 16 + 32 = 380. A new height can lead back here through resizeEvent; that inner
    // call finds the height already set, so it goes no deeper. bounds is read afterwards to get
    // the new height.
    setFixedHeight(static_cast<int>(tableTop() + table + 16 + 32));
    const QRectF bounds(rect());
    const double footer = tableTop() + table + 16;
    const QSize create = create_->sizeHint();
    // Places are worked out left to right and turned by CardPaint::visual for right-to-left
    // layouts, as the painted parts are by their mirrors.
    create_->setGeometry(CardPaint::visual(this, bounds, QRectF(width() - create.width(), footer, create.width(), 32)).toRect());
    const double inner = width() - 2 * suggestedSide;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Uuid& id = spent_[i].suggestion.account.id;
        const auto tick = picked_.find(id);
        const bool on = tick == picked_.end() || tick->second;
        const auto typed = amounts_.find(id);
        MoneyField::Props money;
        // A typed text is shown exactly as typed, even when blank, so that refreshing during
        // typing doesn't rewrite it. Just an account without an entry shows the suggested limit.
        money.text = typed != amounts_.end()
                         ? typed->second
                         : Format::plain(spent_[i].suggestion.limit, books_->reporting().minorUnits());
        money.currency = books_->reporting();
        money.placeholder = QString();
        money.enabled = on;
        fields_[i]->setProps(money);
        // The 8 centres a field 28 high in a row of 44.
        const double y = tableTop() + suggestedHead + suggestedRow * static_cast<double>(i) + 8;
        fields_[i]->setGeometry(
            CardPaint::visual(this, bounds, QRectF(suggestedSide + inner - 150, y, 150, 28)).toRect());
    }
    const QSize one = oneAtATime_->sizeHint();
    // Stands 8 points before the create button and is centred on its height of 32, so it moves
    // when that button's words change width.
    oneAtATime_->setGeometry(
        CardPaint::visual(this, bounds, QRectF(width() - create.width() - 8 - one.width(), footer + (32 - one.height()) / 2.0,
                                               one.width(), one.height()))
            .toRect());
    update();
}

// The places depend on the width, so a resize needs the full refresh; before the first setBooks
// there is nothing to place.
void SuggestedBudgetsCard::resizeEvent(QResizeEvent*) {
    if (books_) refresh();
}

void SuggestedBudgetsCard::mouseReleaseEvent(QMouseEvent* event) {
    const double y = event->position().y() - tableTop() - suggestedHead;
    // Tested before the cast, since a negative number can't be turned into a std::size_t. Rows
    // start at 88 + 32 = 120: a release at 170 is 50 into them, and 50 / 44 gives index 1. Rows
    // without spending come after the others, so their index is past the end and they can't be
    // ticked.
    if (y < 0) return;
    const auto index = static_cast<std::size_t>(y / suggestedRow);
    if (index >= spent_.size()) return;
    // The tick box and the name toggle the row; the amount field takes its own clicks.
    QPointF local = event->position();
    if (layoutDirection() == Qt::RightToLeft) local.setX(width() - local.x());
    // Matches the limit column in paintEvent: in a card 600 wide, a release beyond 600 - 16 - 170
    // = 414 is ignored.
    if (local.x() > width() - suggestedSide - 170) return;
    const Uuid id = spent_[index].suggestion.account.id;
    const auto tick = picked_.find(id);
    // A missing entry means ticked, so the first click stores false and the next one true.
    picked_[id] = tick != picked_.end() && !tick->second;
    refresh();
}

void SuggestedBudgetsCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!books_) return;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const Qt::LayoutDirection direction = layoutDirection();
    // This mirror spans the whole card, for the heading and footer; the one named m spans the
    // table inside its side margins.
    const RowPaint::Mirror page{QRectF(rect()), rtl};
    RowPaint::line(painter, page.at(0, 0, width(), 26), kelvo::tr("Set monthly limits from what you usually spend"),
                   Theme::system(18, QFont::DemiBold), ColorRole::textPrimary);
    painter.setFont(Theme::ui());
    painter.setPen(Theme::color(ColorRole::textSecondary));
    Painting::drawText(painter, page.at(0, 32, width(), 40), Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap,
                       kelvo::tr("We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%."));

    const double top = tableTop();
    const double height = suggestedHead + suggestedRow * static_cast<double>(spent_.size()) +
                          unspentRow * static_cast<double>(unspent_.size());
    const QRectF table(0, top, width(), height);
    painter.save();
    CardPaint::surface(painter, table, false);
    painter.restore();
    const RowPaint::Mirror m{table.adjusted(suggestedSide, 0, -suggestedSide, 0), rtl};
    const double inner = table.width() - 2 * suggestedSide;
    // Columns are measured back from the trailing edge. In a card 600 wide, inner is 568, the
    // limit starts at 398 and the average at 238; names run from 20 to 230, which leaves 8 before
    // the average.
    const double limitX = inner - 170;
    const double averageX = limitX - 20 - 140;
    const QFont caption = Theme::caption();
    RowPaint::line(painter, m.at(20, top, averageX - 20, suggestedHead), kelvo::tr("Expense account"), caption,
                   ColorRole::textTertiary);
    RowPaint::line(painter, m.at(averageX, top, 140, suggestedHead), kelvo::tr("3-month average"), caption,
                   ColorRole::textTertiary, Qt::AlignTrailing);
    RowPaint::line(painter, m.at(limitX, top, 170, suggestedHead), kelvo::tr("Suggested limit"), caption,
                   ColorRole::textTertiary, Qt::AlignTrailing);
    double y = top + suggestedHead;
    // Rows have to keep the order and height refresh() uses for the fields. The limit column isn't
    // painted here, because the field covers it.
    for (const auto& row : spent_) {
        const auto tick = picked_.find(row.suggestion.account.id);
        const bool on = tick == picked_.end() || tick->second;
        Painting::hairline(painter, QRectF(1, y, width() - 2, suggestedRow), Painting::LineEdge::top,
                           ColorRole::borderSubtle, direction);
        PlannerPaint::checkBox(painter, this, m.at(0, y, 14, suggestedRow), on);
        RowPaint::line(painter, m.at(20, y, averageX - 28, suggestedRow), row.name, Theme::uiMedium(),
                       on ? ColorRole::textPrimary : ColorRole::textTertiary);
        RowPaint::line(painter, m.at(averageX, y, 140, suggestedRow), row.average, Theme::amount(12),
                       ColorRole::textSecondary, Qt::AlignTrailing);
        y += suggestedRow;
    }
    for (const auto& row : unspent_) {
        Painting::hairline(painter, QRectF(1, y, width() - 2, unspentRow), Painting::LineEdge::top, ColorRole::borderSubtle,
                           direction);
        // The lower opacity is for the box alone; restoring it keeps the row's words at full
        // strength.
        painter.save();
        painter.setOpacity(0.5);
        PlannerPaint::checkBox(painter, this, m.at(0, y, 14, unspentRow), false);
        painter.restore();
        RowPaint::line(painter, m.at(20, y, averageX - 28, unspentRow), row.name, Theme::ui(), ColorRole::textTertiary);
        RowPaint::line(painter, m.at(averageX, y, 140, unspentRow), PlannerText::money(Decimal(), books_->reporting()),
                       Theme::amount(12), ColorRole::textTertiary, Qt::AlignTrailing);
        RowPaint::line(painter, m.at(limitX, y, 170, unspentRow), kelvo::tr("nothing spent"), Theme::uiSmall(),
                       ColorRole::textTertiary, Qt::AlignTrailing);
        y += unspentRow;
    }
    // Uses the same chosen() as the create button, so the count and total describe what a click
    // would create.
    const std::vector<std::pair<Uuid, Decimal>> list = chosen();
    Decimal total;
    for (const auto& [id, amount] : list) total += amount;
    const QString money = PlannerText::money(total, books_->reporting());
    // The singular form leaves out the count, so it names the second argument by position to reach
    // the money.
    const QString footer = kelvo::trn("%ld budgets · %@ a month",
                                      "1 budget · %2$@ a month", static_cast<std::int64_t>(list.size()), money);
    RowPaint::line(painter, page.at(0, top + height + 16, width() / 2, 32), footer, Theme::uiSmall(), ColorRole::textSecondary);
}

} // namespace kelvo

#include "moc_SuggestedBudgetsCard.cpp"
