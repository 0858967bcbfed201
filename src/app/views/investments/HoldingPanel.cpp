/*
 * Shows one holding in a side panel: a header bar, a scrolling body that depends on the holding's
 * kind, and a footer of commands. Props come in through setProps, which either refreshes the two
 * stepping buttons or has rebuild throw the whole content away and make it anew. Rebuild asks the
 * model for the inputs of the holding and hands them to the builders of each part, which turn the
 * model's texts and colours into widgets. The inputs live only as long as that rebuild, so click
 * handlers hold their own copies of ids and records. Commands go out through the store and
 * InvestmentActions, while closing and choosing another holding go through the panel's close and
 * select callbacks, which are read at the click and may be unset.
 */
#include "app/views/investments/HoldingPanel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/ValueVsCostChart.h"
#include "app/views/investments/model/HoldingPanelFacts.h"
#include "app/views/investments/model/HoldingPanelModel.h"
#include "app/views/investments/InvestmentActions.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/lists/PaidBar.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using namespace InvestmentsParts;

// The name is the object name by which the button can be found, not a text on screen. The help
// text is set by iconHelp, as the button itself shows a symbol only.
SymbolButton* barButton(const QString& symbol, const QString& help, const char* name, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 24, 12, Icons::Weight::regular, parent);
    button->setRole(ColorRole::textTertiary);
    button->setObjectName(QString::fromLatin1(name));
    iconHelp(button, help);
    return button;
}

// A line of a card, with a hairline along its top unless it is the first.
class CardRow : public QWidget {
public:
    CardRow(bool first, QWidget* parent) : QWidget(parent), first_(first) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        // Rows draw the line above themselves, so a card of three rows has two lines, one between
        // each pair, and none along the card's own top.
        if (first_) return;
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
    }

private:
    bool first_;
};

// Trailing may be null, which leaves the title alone at the start of the row. The layout comes
// back without an owner, so the caller must add it to another layout; the parent given is for the
// title, and trailing needs one of its own.
QHBoxLayout* headingRow(const QString& title, QWidget* trailing, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(text(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, title, parent));
    row->addStretch(1);
    if (trailing) row->addWidget(trailing);
    return row;
}

// The column has no owner until it is added to another layout. It is no widget, so what goes into
// it is made with the enclosing widget as parent.
QVBoxLayout* stack(int spacing) {
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// Opens the price sheet of the holding `id`.
std::function<void()> priceSheet(AppStore* store, const Uuid& id) {
    // The id is captured by value because the click comes long after the inputs it was read from
    // are gone. The store is held by pointer and has to outlive the button.
    return [store, id] { store->setSheet(EditorSheet{sheets::HoldingPrice{id}}); };
}

// A missing symbol gives a button with its title alone. Titles arrive here as text keys, without a
// call to tr at the places that make these buttons.
HeaderButton* button(HeaderButton::Kind kind, const QString& title, std::optional<QString> symbol, const char* name,
                     QWidget* parent) {
    auto* made = new HeaderButton(kind, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setHeaderCompact(false);
    made->setProps({title, std::move(symbol)});
    return made;
}

} // namespace

// The panel is empty after construction, with only its background to paint; content comes with the
// first setProps.
HoldingPanel::HoldingPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("holdingPanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

void HoldingPanel::setProps(Props props) {
    // The comparison must come before the props are moved into the member. The order of the list
    // is left out on purpose of the test: a re-sorted list changes only which neighbours can be
    // reached, so the content and its scroll position can stay. The built_ flag makes the first
    // call build even when its props equal the default ones.
    const bool same = built_ && props.basis == props_.basis && props.generation == props_.generation &&
                      props.holdingID == props_.holdingID && props.replacesList == props_.replacesList &&
                      props.listCount == props_.listCount;
    props_ = std::move(props);
    if (same) {
        // From A, B, C to B, A, C with A shown, nothing is rebuilt, but A now has a neighbour on
        // both sides, so the buttons need a fresh look.
        updateStepping();
        return;
    }
    built_ = true;
    rebuild();
}

void HoldingPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

void HoldingPanel::updateStepping() {
    const HoldingPanelModel::Stepping steps = HoldingPanelModel::stepping(props_.order, props_.holdingID);
    // The buttons are null when the last rebuild found nothing to show, so each is tested first. A
    // side without a neighbour gives no value, and its button is disabled.
    if (previous_) previous_->setEnabled(steps.previous.has_value());
    if (next_) next_->setEnabled(steps.next.has_value());
}

void HoldingPanel::rebuild() {
    if (content_) {
        // The old content is hidden at once and deleted later, from the event loop. A rebuild can
        // follow from a click on one of its own buttons, and deleting that button here would pull
        // it away while its handler is still running. Being hidden, the old content takes no room
        // in the layout beside the new one.
        content_->hide();
        content_->deleteLater();
        content_ = nullptr;
    }
    // Both buttons belong to the content being dropped, so the pointers are cleared before either
    // early return below; otherwise updateStepping would reach for deleted widgets.
    previous_ = next_ = nullptr;
    // Without a basis, or with an id for which the model finds no inputs, the panel stays blank.
    // The next setProps that differs builds it again.
    if (!props_.basis) return;
    const std::optional<HoldingPanelInputs> found = HoldingPanelModel::inputs(*props_.basis, props_.holdingID);
    if (!found) return;
    // This refers to a local value that ends with rebuild. Builders may read it freely, but a
    // handler that runs later must capture copies.
    const HoldingPanelInputs& in = *found;

    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    layout_->addWidget(content_);
    column->addWidget(buildHeader(in));

    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    // The body starts without a parent, and the scroll area takes it over in setWidget below,
    // after its layout is filled.
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(20, 20, 20, 20);
    bodyColumn->setSpacing(18);
    addTitle(bodyColumn, in, body);
    addNotice(bodyColumn, in, body);
    addKindSection(bodyColumn, in, body);
    // A holding without trades gets the prompts to record its first one. The activity card depends
    // on the trades themselves instead, so it is left out whenever that list is empty.
    if (in.kind == HoldingPanelKind::noTrades) addFirstSteps(bodyColumn, in, body);
    addFacts(bodyColumn, in, body);
    if (!in.trades.empty()) addActivity(bodyColumn, in, body);
    // The stretch takes up the spare height, so a short body stays at the top and its sections are
    // not spread apart.
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    // The scroll area gets all the height that the header and footer leave. Both of these stand
    // outside it and stay in place while the body scrolls.
    column->addWidget(scroll, 1);
    column->addWidget(buildFooter(in));
}

QWidget* HoldingPanel::buildHeader(const HoldingPanelInputs& in) {
    auto* header = new EdgeStrip(44, Painting::LineEdge::bottom, content_);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 0);
    headerRow->setSpacing(10);
    // When the panel stands in the list's place, the way back is an arrow and the list's title
    // with its count. Both do the same as the close button at the other end. The count is part of
    // this header, which is why setProps rebuilds when it changes.
    if (props_.replacesList) {
        auto* back = new QHBoxLayout;
        back->setSpacing(4);
        auto* arrow = new SymbolButton(QStringLiteral("arrow.backward"), 16, 12, Icons::Weight::regular, header);
        arrow->setRole(ColorRole::accentText);
        arrow->setObjectName(QStringLiteral("holdingPanelBack"));
        arrow->onClick = [this] { if (close) close(); };
        auto* title = link(HoldingPanelModel::listTitle(props_.listCount), Theme::uiMedium(), "holdingPanelList", header);
        title->onClick = [this] { if (close) close(); };
        back->addWidget(arrow);
        back->addWidget(title);
        headerRow->addLayout(back);
        // A card of 1 by 14 in the border colour serves as the upright rule between the way back
        // and the caption.
        auto* rule = new Card(ColorRole::border, header, 0);
        rule->setFixedSize(1, 14);
        headerRow->addWidget(rule);
    }
    // The caption takes the stretch, which pushes the three buttons to the end of the bar.
    headerRow->addWidget(text(Theme::system(12), ColorRole::textTertiary, HoldingPanelModel::caption(in), header), 1);
    previous_ = barButton(QStringLiteral("chevron.up"), kelvo::tr("Previous"), "holdingPanelPrevious", header);
    // The neighbour is worked out at the click, not when the button is made, because the order can
    // change without a rebuild. A captured id could then lead to a holding that is no longer next
    // to this one.
    previous_->onClick = [this] {
        if (const auto to = HoldingPanelModel::stepping(props_.order, props_.holdingID).previous; to && select) select(*to);
    };
    next_ = barButton(QStringLiteral("chevron.down"), kelvo::tr("Next"), "holdingPanelNext", header);
    next_->onClick = [this] {
        if (const auto to = HoldingPanelModel::stepping(props_.order, props_.holdingID).next; to && select) select(*to);
    };
    auto* closeButton = barButton(QStringLiteral("xmark"), kelvo::tr("Close"), "holdingPanelClose", header);
    closeButton->onClick = [this] { if (close) close(); };
    headerRow->addWidget(previous_);
    headerRow->addWidget(next_);
    headerRow->addWidget(closeButton);
    // Fresh buttons start enabled, so their state is set here, once both exist.
    updateStepping();
    return header;
}

void HoldingPanel::addTitle(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    const HoldingTitle title = HoldingPanelModel::title(in);
    auto* titleColumn = stack(6);
    auto* name = text(Theme::system(17, QFont::DemiBold), ColorRole::textPrimary, title.name, body, true);
    name->setObjectName(QStringLiteral("holdingPanelName"));
    titleColumn->addWidget(name);
    titleColumn->addSpacing(6);
    if (title.caption) titleColumn->addWidget(text(Theme::uiSmall(), ColorRole::textSecondary, *title.caption, body));
    auto* figure = new Figure(title.figure, title.figureColor, 26, body);
    figure->setObjectName(QStringLiteral("holdingPanelFigure"));
    titleColumn->addWidget(figure);
    // The line is made when it has text or when the model hides it. A title with neither gets no
    // widget and no gap.
    if (!title.line.isEmpty() || title.lineHidden) {
        // A sentence with figures in it ("+$62.00 interest so far"): the text face.
        auto* line = text(Theme::system(12), title.lineColor, title.line, body, true);
        line->setObjectName(QStringLiteral("holdingPanelLine"));
        // A hidden widget normally gives up its place in a layout. Keeping its size holds the
        // room, so the sections below do not jump when the line is shown or hidden.
        QSizePolicy keep = line->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        line->setSizePolicy(keep);
        line->setVisible(!title.lineHidden);
        titleColumn->addWidget(line);
    }
    bodyColumn->addLayout(titleColumn);
}

void HoldingPanel::addNotice(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    // No notice adds nothing to the column, not even an empty card.
    if (const std::optional<HoldingNotice> notice = HoldingPanelModel::notice(in)) {
        auto* card = new NoticeCard(body);
        card->setObjectName(QStringLiteral("holdingPanelNotice"));
        NoticeCard::Props look{notice->symbol, notice->text, notice->tone, std::nullopt, std::nullopt};
        // Whatever the link's wording, it opens the price sheet of this holding.
        if (notice->link) look.link = NoticeCard::Link{*notice->link, priceSheet(&store_, in.holding.id)};
        card->setProps(std::move(look));
        bodyColumn->addWidget(card);
    }
}

void HoldingPanel::addKindSection(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    // At most one section is added: a chart for a market holding, the balance card for foreign
    // currency, the term bar for a deposit. Other kinds pass through and add nothing.
    if (in.kind == HoldingPanelKind::market) {
        bodyColumn->addWidget(
            new ValueVsCostChart(ValueVsCost::points(in.books(), in.holding, in.today()), in.reporting(), body));
        return;
    }
    if (in.kind == HoldingPanelKind::foreignCurrency) {
        addBalance(bodyColumn, in, body);
        return;
    }
    if (in.kind == HoldingPanelKind::termDeposit) {
        // The model may have no term to give for a deposit, and then the section is left out
        // whole, heading included.
        if (const std::optional<HoldingTerm> term = HoldingPanelModel::term(in)) {
            auto* section = stack(6);
            section->addLayout(headingRow(kelvo::tr("Term"), text(Theme::uiSmall(), ColorRole::textTertiary, term->months, body),
                                          body));
            auto* bar = new PaidBar(body);
            // The bar takes a part and its whole, so the elapsed and total lengths go in as they
            // are, without working out a share here.
            bar->setProps({Decimal(term->elapsed), Decimal(term->total)});
            section->addWidget(bar);
            auto* dates = new QHBoxLayout;
            dates->addWidget(text(Theme::system(11), ColorRole::textTertiary, term->start, body));
            dates->addStretch(1);
            dates->addWidget(text(Theme::system(11), ColorRole::textTertiary, term->end, body));
            section->addLayout(dates);
            bodyColumn->addLayout(section);
        }
    }
}

// Builds a card of two rows: the amount in its own currency beside its value in the reporting
// currency, and below it the rate with a link to change it.
void HoldingPanel::addBalance(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    AppStore* store = &store_;
    const HoldingBalance balance = HoldingPanelModel::balance(in);
    auto* section = stack(8);
    section->addLayout(headingRow(kelvo::tr("Balance"),
                                  text(Theme::uiSmall(), ColorRole::textTertiary, balance.currencies, body), body));
    auto* card = new Card(ColorRole::bgElevated, body);
    card->setObjectName(QStringLiteral("holdingBalance"));
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // The strip is wanted only for the line along its bottom. The header and footer give it a
    // height, but here its limits are opened again, so the row grows with its one or two lines of
    // text.
    auto* first = new EdgeStrip(0, Painting::LineEdge::bottom, card);
    first->setMinimumHeight(0);
    first->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* firstRow = new QHBoxLayout(first);
    firstRow->setContentsMargins(12, 12, 12, 12);
    firstRow->setSpacing(10);
    // The dot stands in a column as wide as the rate's symbol below it.
    auto* dotColumn = new QWidget(first);
    // With the 12 margin before it and the gap of 10 after it, the text starts at 12 + 14 + 10 =
    // 36 from the card's edge, in line with the rate below.
    dotColumn->setFixedWidth(14);
    auto* dotPlace = new QVBoxLayout(dotColumn);
    // The top margin of 5 lowers the dot to the first line of text, and the stretch beneath keeps
    // it there when a second line makes the row taller.
    dotPlace->setContentsMargins(0, 5, 0, 0);
    dotPlace->addWidget(new Dot([] { return Theme::color(ColorRole::warning); }, 7, dotColumn), 0, Qt::AlignHCenter);
    dotPlace->addStretch(1);
    firstRow->addWidget(dotColumn);
    auto* nativeColumn = stack(2);
    nativeColumn->addWidget(text(Theme::amount(13, QFont::Medium), ColorRole::textPrimary, balance.native, first));
    if (balance.nativeDetail)
        nativeColumn->addWidget(text(Theme::system(11), ColorRole::textTertiary, *balance.nativeDetail, first));
    firstRow->addLayout(nativeColumn, 1);
    firstRow->addWidget(text(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, balance.reporting, first), 0,
                        Qt::AlignTop);
    lines->addWidget(first);
    auto* second = new QWidget(card);
    auto* secondRow = new QHBoxLayout(second);
    secondRow->setContentsMargins(12, 12, 12, 12);
    secondRow->setSpacing(10);
    secondRow->addWidget(symbol(QStringLiteral("arrow.left.arrow.right"), 14, 11, ColorRole::textTertiary, second), 0,
                         Qt::AlignTop);
    auto* rateColumn = stack(2);
    rateColumn->addWidget(text(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, balance.rate, second));
    rateColumn->addWidget(text(Theme::system(11), ColorRole::textTertiary, balance.rateNote, second));
    secondRow->addLayout(rateColumn, 1);
    auto* change = link(kelvo::tr("Change"), Theme::uiSmall(), "holdingChangeRate", second);
    // The link leads to the currencies, not to a sheet of this holding, as the rate is not set on
    // the holding here.
    change->onClick = [store] { InvestmentActions::openCurrencies(*store); };
    secondRow->addWidget(change, 0, Qt::AlignTop);
    lines->addWidget(second);
    section->addWidget(card);
    bodyColumn->addLayout(section);
}

void HoldingPanel::addFirstSteps(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    AppStore* store = &store_;
    // Copied for the two click handlers, which run after the inputs are gone.
    const Uuid id = in.holding.id;
    auto* card = new Card(std::nullopt, body);
    card->setObjectName(QStringLiteral("holdingFirstSteps"));
    auto* steps = new QVBoxLayout(card);
    steps->setContentsMargins(16, 16, 16, 16);
    steps->setSpacing(10);
    steps->addWidget(symbol(QStringLiteral("plus.circle"), 20, 15, ColorRole::textSecondary, card), 0, Qt::AlignHCenter);
    auto* prompt = text(Theme::uiSmall(), ColorRole::textSecondary,
                        kelvo::tr("Record the buy, or the amount you already held when you started the books."), card,
                        true);
    prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    steps->addWidget(prompt);
    auto* buttons = new QHBoxLayout;
    // Stretches on both sides of the pair keep the buttons in the middle of the card.
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* held = button(HeaderButton::Kind::secondary, QString::fromUtf8(textKey("Already held…")), std::nullopt,
                        "holdingAlreadyHeld", card);
    // Both buttons open the same new-trade flow for this holding and differ only in the kind it
    // starts with: an opening for what was held before the books began, a buy for a purchase.
    held->onClick = [store, id] { InvestmentActions::newTrade(*store, id, TradeKind::opening); };
    auto* buy = button(HeaderButton::Kind::primary, QString::fromUtf8(textKey("Record buy")), QStringLiteral("plus"),
                       "holdingFirstBuy", card);
    buy->onClick = [store, id] { InvestmentActions::newTrade(*store, id, TradeKind::buy); };
    buttons->addWidget(held);
    buttons->addWidget(buy);
    buttons->addStretch(1);
    steps->addLayout(buttons);
    bodyColumn->addWidget(card);
}

void HoldingPanel::addFacts(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    auto* facts = stack(9);
    for (const HoldingFact& fact : HoldingPanelFacts::facts(in)) {
        auto* row = new PanelFact(body);
        row->setProps({fact.label, fact.value, fact.color});
        // The fact with the last price needs a link beside its value. A widget with the value and
        // the link is therefore given to the row in place of the plain text set above.
        if (fact.lastPrice) {
            auto* value = new QWidget;
            auto* valueRow = new QHBoxLayout(value);
            valueRow->setContentsMargins(0, 0, 0, 0);
            valueRow->setSpacing(6);
            valueRow->addWidget(text(Theme::ui(), fact.color, fact.value, value));
            auto* update = link(kelvo::tr("Update"), Theme::ui(), "holdingUpdatePrice", value);
            update->onClick = priceSheet(&store_, in.holding.id);
            valueRow->addWidget(update);
            // The stretch keeps the link next to the price instead of letting the two spread over
            // the row.
            valueRow->addStretch(1);
            row->setValueWidget(value);
        }
        facts->addWidget(row);
    }
    bodyColumn->addLayout(facts);
}

void HoldingPanel::addActivity(QVBoxLayout* bodyColumn, const HoldingPanelInputs& in, QWidget* body) {
    AppStore* store = &store_;
    auto* section = stack(8);
    // The link's text counts all the trades in the inputs, whatever number of rows the card below
    // shows.
    auto* all = link(HoldingPanelFacts::activityLink(in.trades.size()), Theme::uiSmall(), "holdingAllTrades", body);
    // Transactions are opened by the holding's account, not by the holding's own id.
    const Uuid account = in.holding.accountID;
    all->onClick = [store, account] { InvestmentActions::openTransactions(*store, account); };
    section->addLayout(headingRow(kelvo::tr("Activity"), all, body));
    auto* card = new Card(ColorRole::bgElevated, body);
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    const std::vector<HoldingActivityRow> rows = HoldingPanelFacts::activity(in);
    // The dates' column is as wide as its widest date, so none is cut (an Arabic month is a
    // whole word), and as wide in every row, so the descriptions start at one edge.
    const QFontMetrics dateMetrics(Theme::uiSmall());
    // 46 is the least width. If the widest date measures 60, the column is 60 + 2 = 62; if it
    // measures 40, then 42 is below the least and 46 stays. The metrics must be those of the font
    // the dates are drawn in, or a date could be cut.
    int dateWidth = 46;
    for (const HoldingActivityRow& activity : rows)
        dateWidth = std::max(dateWidth, dateMetrics.horizontalAdvance(activity.date) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HoldingActivityRow& activity = rows[i];
        auto* line = new CardRow(i == 0, card);
        line->setObjectName(QStringLiteral("holdingTrade"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        auto* day = text(Theme::uiSmall(), ColorRole::textTertiary, activity.date, line);
        day->setObjectName(QStringLiteral("holdingTradeDate"));
        day->setFixedWidth(dateWidth);
        row->addWidget(day);
        // The description and its smaller second line share a column that takes the row's spare
        // width. The second line is made only when there is text for it.
        auto* texts = stack(2);
        texts->addWidget(text(Theme::ui(), ColorRole::textPrimary, activity.description, line, true));
        if (!activity.meta.isEmpty())
            texts->addWidget(text(Theme::system(11), ColorRole::textTertiary, activity.meta, line));
        row->addLayout(texts, 1);
        row->addSpacing(8);
        if (activity.amount) {
            auto* amount = text(Theme::amount(12), activity.amountColor, *activity.amount, line);
            // The amount keeps its natural width, so when the panel is narrow the wrapping
            // description gives way and not the figure.
            amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            row->addWidget(amount);
        }
        const InvestmentTrade* trade = nullptr;
        for (const InvestmentTrade* candidate : in.trades)
            if (candidate->id == activity.tradeID) trade = candidate;
        if (!trade) continue;
        // The menu's handlers keep the trade by value, because the pointer leads into inputs that
        // are gone by the time the menu opens.
        const InvestmentTrade copy = *trade;
        const std::optional<Uuid> entryID = activity.entryID;
        const QString number = activity.entryNumber;
        // Qt sends the signal connected below only under this policy. The row is also the
        // connection's context, so the handler goes when the row does.
        line->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(line, &QWidget::customContextMenuRequested, line, [line, store, copy, entryID, number](const QPoint&) {
            std::vector<DropdownItem> items;
            items.push_back(changingBooks({kelvo::tr("Edit trade"), QStringLiteral("pencil"), false, std::nullopt, false,
                                           [store, copy] { store->setSheet(EditorSheet{sheets::EditTrade{copy}}); }}));
            // The item for the entry appears only when the row has one. It is not wrapped in
            // changingBooks as the edit and delete items are, since it opens the entry and changes
            // nothing.
            if (entryID)
                items.push_back({kelvo::tr("Open entry %@", number), QStringLiteral("doc.text"), false, std::nullopt,
                                 false, [store, entryID] { InvestmentActions::openEntry(*store, *entryID); }});
            items.push_back(changingBooks({kelvo::tr("Delete trade"), QStringLiteral("trash"), true, std::nullopt, false,
                                           [store, copy] { InvestmentActions::confirmDeleteTrade(*store, copy); }}));
            // The width is measured in a statement of its own, before the items are moved into the
            // menu. Inside the call the order of arguments is not fixed, and the list could
            // already be empty.
            const int width = menuWidth(items);
            openDropdownMenu(line, std::move(items), width);
        });
        lines->addWidget(line);
    }
    section->addWidget(card);
    bodyColumn->addLayout(section);
}

// Builds the strip below the scrolling body: the menu of further commands at the start, and the
// buttons for archiving and for recording a trade at the end.
QWidget* HoldingPanel::buildFooter(const HoldingPanelInputs& in) {
    AppStore* store = &store_;
    const Holding holding = in.holding;
    const Uuid id = holding.id;
    auto* footer = new EdgeStrip(56, Painting::LineEdge::top, content_);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 12, 16, 12);
    footerRow->setSpacing(8);
    auto* more = new PanelMoreMenu(footer);
    more->setObjectName(QStringLiteral("holdingPanelMore"));
    std::vector<DropdownItem> items;
    // The menu item and the button for a sold-out holding share this handler, so they behave
    // alike. The panel closes only when the archiving reports success; otherwise it stays open on
    // the same holding.
    const auto archive = [this, store, holding] {
        if (InvestmentActions::archive(*store, holding) && close) close();
    };
    // The model decides which commands are offered and in what order; the switch only ties each to
    // its handler. A new action needs a case here, or its item would carry an empty function.
    for (HoldingMenuAction action : HoldingPanelModel::menu(in)) {
        const auto [key, icon] = HoldingPanelModel::menuItem(action);
        std::function<void()> run;
        switch (action) {
        case HoldingMenuAction::edit:
            run = [store, holding] { store->setSheet(EditorSheet{sheets::EditHolding{holding}}); };
            break;
        case HoldingMenuAction::updatePrice: run = priceSheet(store, id); break;
        case HoldingMenuAction::opening: run = [store, id] { InvestmentActions::newTrade(*store, id, TradeKind::opening); }; break;
        case HoldingMenuAction::split: run = [store, id] { InvestmentActions::newTrade(*store, id, TradeKind::split); }; break;
        case HoldingMenuAction::archive: run = archive; break;
        }
        // Each of the holding's commands changes it.
        items.push_back(changingBooks({kelvo::tr(key), QString::fromLatin1(icon), false, std::nullopt, false, std::move(run)}));
    }
    more->setProps({std::move(items)});
    footerRow->addWidget(more);
    footerRow->addStretch(1);
    // Once everything is sold, archiving is the likely next step, so it gets a button of its own
    // beside the one for a new trade.
    if (in.kind == HoldingPanelKind::soldOut) {
        auto* archiveButton = button(HeaderButton::Kind::secondary, QString::fromUtf8(textKey("Archive")), QStringLiteral("archivebox"),
                                     "holdingArchive", footer);
        BooksLock::mark(archiveButton);
        archiveButton->onClick = archive;
        footerRow->addWidget(archiveButton);
    }
    // Only the title follows the holding's kind. The click starts a new trade of kind buy whatever
    // the title says.
    auto* primary = button(HeaderButton::Kind::primary, QString::fromUtf8(HoldingPanelModel::primaryTitle(in.kind)),
                           QStringLiteral("plus"), "holdingRecordTrade", footer);
    BooksLock::mark(primary);
    primary->onClick = [store, id] { InvestmentActions::newTrade(*store, id, TradeKind::buy); };
    footerRow->addWidget(primary);
    return footer;
}

} // namespace kelvo

#include "moc_HoldingPanel.cpp"
