/*
 * Builds the whole card once, in the RevenueCard constructor, from a model whose figures and texts
 * are already worked out. The left column takes the share, its bar, the legend and the moves; the
 * right one takes the sources and the recurring box. follow() turns a model link into a click
 * action, which the legend, move and source rows hand to their LinkRow. The click actions keep the
 * address of the store, so the store must outlive the card.
 */
#include "app/views/analytics/RevenueCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

namespace {

using namespace analytics;
using RevenueCardModel::Link;

// Returns an empty function for a row without a link. Otherwise the action holds its own copy of
// the link, since it runs long after the constructor's model reference may have ended; only the
// store is kept by address.
std::function<void()> follow(AppStore& store, const std::optional<Link>& link) {
    if (!link) return {};
    AppStore* s = &store;
    const Link target = *link;
    return [s, target] {
        switch (target.kind) {
        case Link::Kind::contact:
            // The record to focus is set before the screen changes, so it is already in the store
            // when the contacts screen is shown. The recurring item below keeps the same order.
            s->setFocusRecordID(target.id);
            s->setScreen(Screen::contacts);
            break;
        case Link::Kind::recurringItem:
            s->editState<RecurringScreenState>([&](RecurringScreenState& state) { state.focusRecurringID = target.id; });
            s->setScreen(Screen::recurring);
            break;
        case Link::Kind::recurringScreen: s->setScreen(Screen::recurring); break;
        }
    };
}

// The share bar: recurring and one-off capsules 2 apart, or the empty track.
class RevenueShareBar : public QWidget {
public:
    // Copies the four values it paints from, so the bar does not depend on the model after
    // construction. The model decides which parts show; the bar does not derive that from the
    // share.
    explicit RevenueShareBar(const RevenueCardModel::Card& card)
        : share_(card.recurringShare), recurring_(card.showsRecurring), oneOff_(card.showsOneOff), track_(card.showsTrack) {
        setFixedHeight(6);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const double w = width();
        // The left edge of the next capsule: each one drawn moves it on by its width and the gap
        // of 2, so the order of the three calls below matters.
        double x = 0;
        const auto capsule = [&](double width, const QColor& color) {
            painter.setBrush(color);
            painter.drawRoundedRect(CardPaint::visual(this, QRectF(rect()), QRectF(x, 0, width, 6)), 3, 3);
            x += width + 2;
        };
        // The recurring part gives up 1 for its half of the gap: at a width of 200 and a share of
        // 0.25 it is 49 wide and the next capsule starts at 51. A tiny share still gets 4, enough
        // to be seen: a share of 0.01 gives 4 rather than 1.
        if (recurring_) capsule(std::max(w * share_ - 1, 4.0), swatchColor(CardSwatch::recurring));
        // Takes what is left rather than its own share, so it ends exactly at the right edge: 200
        // - 51 = 149 in the example above, or the full width when no recurring part was drawn. The
        // floor of 0 keeps a very narrow bar from giving a negative width.
        if (oneOff_) capsule(std::max(w - x, 0.0), swatchColor(CardSwatch::oneOff));
        // The track is given the full width from x, which fits only while neither capsule was
        // drawn and x is still 0.
        if (track_) capsule(w, Theme::color(ColorRole::bgActive));
    }

private:
    double share_;
    bool recurring_;
    bool oneOff_;
    bool track_;
};

// The recurring box: a rounded panel that shows the Recurring screen on a click.
class RecurringBox : public TappableRow {
public:
    RecurringBox() { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The tint is looked up at each paint rather than stored, so a repaint is enough to show a
        // changed theme.
        Painting::roundedBox(painter, QRectF(rect()), 8, Painting::tinted(ColorRole::bgHover, 0.6), QColor(), 0);
    }
};

// "New" or "Lost" on its rounded tint.
class MoveBadge : public QWidget {
public:
    MoveBadge(QString text, bool lit) : text_(std::move(text)), lit_(lit) {
        // The parameter has been moved from by now, so the body reads the member text_ instead.
        setAccessibleName(text_);
        // Measured with the same font that paintEvent sets; a change to one needs the other, or
        // the word no longer fits. The extra 12 leaves 6 on either side of the centred text: a
        // word 24 wide gives a badge of 36.
        setFixedSize(Painting::textWidth(Theme::system(11, QFont::Medium), text_) + 12, 18);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 4, Theme::color(lit_ ? ColorRole::positiveSubtle : ColorRole::bgHover),
                             QColor(), 0);
        painter.setFont(Theme::system(11, QFont::Medium));
        painter.setPen(Theme::color(lit_ ? ColorRole::positive : ColorRole::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
    bool lit_;
};

// One legend line under the bar. Its dot must use the swatch of the matching capsule, as colour is
// what ties the two together; the title takes the stretch, which pushes the amount to the far end.
LinkRow* legendRow(const RevenueCardModel::Row& row, CardSwatch swatch, AppStore& store) {
    auto* result = new LinkRow(44, follow(store, row.link));
    result->padVertically(5);
    result->line()->addWidget(new Dot(swatch, 7));
    result->line()->addWidget(titled(row.title, row.note), 1);
    result->line()->addSpacing(8);
    result->line()->addWidget(amount(row.amount, 12, QFont::Normal, row.amountRole));
    return result;
}

LinkRow* moveRow(const RevenueCardModel::MoveRow& row, AppStore& store) {
    auto* result = new LinkRow(30, follow(store, row.link));
    // Only a real item that started is lit. A placeholder row may still read "New", but in the
    // muted colours, and its title below is muted as well.
    const bool lit = row.started && !row.placeholder;
    auto* badge = new MoveBadge(row.started ? kelvo::tr("New") : kelvo::tr("Lost"), lit);
    result->line()->addWidget(badge);
    // A long item name wraps under itself rather than losing its end and the move's date; the
    // row grows from its 30 points to hold the second line, keeping the padding that sets it
    // apart from the next row (one line still fits the 30 points).
    result->padVertically(5);
    const QString text = dotsKeptOnTheirLine(row.title);
    auto* title = TextLabel::made(Theme::ui(), row.placeholder ? ColorRole::textSecondary : ColorRole::textPrimary, text,
                                  result, true);
    title->keepLeading();
    // Ignored makes the layout disregard the title's preferred width, so a long name cannot widen
    // the row and the column; the stretch of 1 then gives it the room left between badge and
    // amount.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    result->line()->addWidget(title, 1);
    result->line()->addSpacing(8);
    result->line()->addWidget(amount(row.amount, 12, QFont::Normal, row.amountRole));
    return result;
}

} // namespace

RevenueCard::RevenueCard(const RevenueCardModel::Card& card, AppStore& store, QWidget* parent) : CardFrame(14, parent) {
    setObjectName(QStringLiteral("analyticsRevenueCard"));
    CardColumn* content = column();
    auto* link = new LinkButton(card.headerLink, ColorRole::accentText);
    link->setObjectName(QStringLiteral("analyticsRevenueRecurring"));
    link->onClick = [s = &store] { s->setScreen(Screen::recurring); };
    content->add(header(kelvo::tr("Revenue"), card.note, {link}));

    auto* columns = new QWidget;
    auto* row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->setAlignment(Qt::AlignTop);

    auto* left = new CardColumn(10);
    left->add(caption(card.shareCaption));
    left->add(amount(card.share, 24, QFont::Medium, card.shareIsZero ? ColorRole::textTertiary : ColorRole::textPrimary));
    // The change chip is optional and comes first; the mix chip is there in both cases, so the
    // line is never empty.
    std::vector<QWidget*> chips;
    if (card.changeChip) chips.push_back(new ChipLabel(*card.changeChip));
    chips.push_back(new ChipLabel(card.mixChip));
    left->add(line(chips, 6));
    left->add(new RevenueShareBar(card));
    // Recurring before one-off, the order in which the bar above paints them.
    left->addRows({legendRow(card.recurringRow, CardSwatch::recurring, store),
                   legendRow(card.oneOffRow, CardSwatch::oneOff, store)});
    // Without income items the caption goes too, so no heading is left standing over an empty
    // list.
    if (card.hasIncomeItems) {
        left->add(caption(card.movesCaption), 4);
        std::vector<QWidget*> moves;
        for (const RevenueCardModel::MoveRow& move : card.moves) moves.push_back(moveRow(move, store));
        left->addRows(moves);
    }
    left->finish();

    auto* right = new CardColumn(10);
    right->add(caption(card.sourcesCaption));
    if (card.sources.empty()) {
        right->add(footnote(kelvo::tr("No revenue in these months.")), 8, 8);
    } else {
        std::vector<QWidget*> rows;
        for (const RevenueCardModel::Row& source : card.sources) {
            // A source without a link still gets a row; follow() then hands it an empty action.
            auto* sourceRow = new LinkRow(44, follow(store, source.link));
            sourceRow->padVertically(5);
            sourceRow->line()->addWidget(titled(source.title, source.note, RowTitle::name), 1);
            sourceRow->line()->addSpacing(8);
            if (source.chip) sourceRow->line()->addWidget(new ChipLabel(*source.chip));
            sourceRow->line()->addWidget(amount(source.amount, 12, QFont::Normal, ColorRole::textPrimary));
            rows.push_back(sourceRow);
        }
        right->addRows(rows);
    }
    // Made without a parent: it joins the card's widgets only through right->add(box) below, once
    // its lines are in place.
    auto* box = new RecurringBox;
    box->setObjectName(QStringLiteral("analyticsRecurringBox"));
    box->setCursor(Qt::PointingHandCursor);
    // The box paints no text itself, its words being in child labels, so it needs a name of its
    // own for screen readers.
    box->setAccessibleName(card.boxTitle);
    box->onClick = [s = &store] { s->setScreen(Screen::recurring); };
    // As narrow as its column and as tall as its wrapped lines there: a button's own policy keeps
    // it as wide as its note on one line, holding the column wider than the card gives it and
    // cutting the note's last line (Japanese, which breaks anywhere, runs one line longer).
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* boxLines = new QVBoxLayout(box);
    boxLines->setContentsMargins(12, 12, 12, 12);
    boxLines->setSpacing(6);
    auto* boxTitle = TextLabel::made(Theme::ui(), ColorRole::textSecondary, card.boxTitle, box, true);
    boxTitle->keepLeading(Qt::AlignTop);
    boxLines->addWidget(boxTitle);
    // Without recurring revenue the amount is left out rather than shown as zero, and the note
    // follows the title directly.
    if (card.hasRecurringRevenue) {
        boxLines->addWidget(
            new FittedLabel(card.boxAmount, Theme::amount(14, QFont::Medium), ColorRole::textPrimary, box));
    }
    auto* note = TextLabel::made(Theme::system(11), ColorRole::textTertiary, card.boxNote, box, true);
    note->keepLeading(Qt::AlignTop);
    boxLines->addWidget(note);
    right->add(box);
    right->finish();

    row->addWidget(left, 1);
    row->addWidget(right, 1);
    // Both columns take equal shares however wide their content would like to be.
    left->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    content->addRow(columns);
    content->finish();
}

} // namespace kelvo

#include "moc_RevenueCard.cpp"
