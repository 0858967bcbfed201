/*
 * Lays out a table from fixed-width cells: a heading line, one clickable row per account and a
 * total line. The constructor does all of it from the model's table and keeps nothing afterwards.
 * Heading, rows and total are separate widgets with separate layouts, so their columns agree only
 * because each adds the same cells in the same order, with the same widths and a spacing of 12. A
 * column that is added, dropped or resized has to change in all three. Clicks go out through the
 * actions and the store, which must outlive the card.
 */
#include "app/views/analytics/OperatingCostCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/analytics/AnalyticsActions.h"
#include "app/views/analytics/model/AnalyticsText.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BidiText.h"

namespace kelvo {

namespace {

using namespace analytics;
namespace Op = OperatingCostModel;

// Widths of the figure columns. The amount width is a base that the constructor can widen; change
// and share are used as they stand here.
constexpr int amountWidth = 96;
constexpr int changeWidth = 76;
constexpr int shareWidth = 44;

// A row or heading line with a hairline along one edge.
class RuledLine : public QWidget {
public:
    // The caller picks the edge: the heading line is ruled along its bottom and the total line
    // along its top, so the two enclose the rows.
    RuledLine(Painting::LineEdge edge, int height) : edge_(edge) {
        setFixedHeight(height);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::border, layoutDirection());
    }

private:
    Painting::LineEdge edge_;
};

// The 160 by 3 bar of a row's share.
class CostShareBar : public QWidget {
public:
    // The share is a fraction, where 1.0 stands for the full width.
    explicit CostShareBar(double share) : share_(share) {
        setFixedSize(160, 3);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
        // A share of zero or less leaves the bare track.
        if (share_ <= 0) return;
        painter.setBrush(Theme::color(ColorRole::textTertiary));
        // The fill is 160 times the share, so 0.25 gives 40. A share above 1.0 is held at 1.0 and
        // ends with the track. The rectangle is measured from zero, and CardPaint::visual places
        // it for the widget.
        painter.drawRoundedRect(CardPaint::visual(this, QRectF(rect()), QRectF(0, 0, 160 * std::min(share_, 1.0), 3)), 1.5,
                                1.5);
    }

private:
    double share_;
};

// Puts a widget in a box of fixed width, so a column keeps its place whatever it holds. The box's
// layout makes the content a child of the box, which is why callers can pass widgets made without
// a parent.
QWidget* cell(QWidget* content, int width, Qt::Alignment alignment = Qt::AlignTrailing | Qt::AlignVCenter) {
    auto* box = new QWidget;
    box->setFixedWidth(width);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the content at its own size against the trailing edge instead of
    // stretching it over the cell. Qt swaps the side in a right-to-left layout.
    layout->addWidget(content, 0, alignment);
    return box;
}

// Text too wide for its cell ends in an ellipsis and does not run into the next column.
TextLabel* text(const QString& value, const QFont& font, ColorRole role) {
    auto* label = TextLabel::made(font, role, value, nullptr);
    label->setElide(Qt::ElideRight);
    return label;
}

// The model decides whether the two amounts can be compared in a chip. Where it gives none, a dash
// fills the cell, so the column has no blank places.
QWidget* changeCell(const Decimal& now, const Decimal& before) {
    const Op::Change change = Op::changeChip(now, before);
    // The cast gives both arms of the choice one type; the compiler finds no common type for a
    // ChipLabel and a TextLabel pointer by itself.
    QWidget* content = change.chip ? static_cast<QWidget*>(new ChipLabel(*change.chip))
                                   : text(QStringLiteral("\u2014"), Theme::amount(12), ColorRole::textTertiary);
    return cell(content, changeWidth);
}

} // namespace

OperatingCostCard::OperatingCostCard(const Op::Table& table, const AnalyticsModel& m, bool wide, double amountExtra,
                                     AppStore& store, AnalyticsActions& actions, QWidget* parent)
    : CardFrame(10, parent) {
    setObjectName(QStringLiteral("analyticsOperatingCostCard"));
    CardColumn* content = column();
    // The extra width is scaled by 96 / 110 and cut to a whole number: an extra of 22 gives 19.2,
    // so 19, and a cell of 115. The cap of 1.0 would matter only with a base above 110.
    const int amountCell = amountWidth + static_cast<int>(std::min(amountWidth / 110.0, 1.0) * amountExtra);
    const int scale = m.books->scale();
    const QString previous = AnalyticsText::date(m.month.addingMonths(-1), "LLL");
    const QString current = AnalyticsText::date(m.month, "LLL");
    // Goes along with both ways to the transactions, the header's link and the rows. Each handler
    // keeps its own copy, since this local is gone by the time of a click.
    const QString origin = kelvo::tr("from Analytics · Operating cost");

    auto* link = new LinkButton(kelvo::tr("Transactions"), ColorRole::accentText);
    link->setObjectName(QStringLiteral("analyticsCostTransactions"));
    // No account is passed here, whereas a row passes the id of its own.
    link->onClick = [&actions, origin] { actions.openTransactions(std::nullopt, origin); };
    content->add(header(kelvo::tr("Operating cost"),
                        AnalyticsText::date(m.month, "LLLL") + BidiText::separator() + kelvo::tr("excludes cost of revenue"),
                        {link}));

    const QFont headingFont = Theme::caption();
    auto* headings = new RuledLine(Painting::LineEdge::bottom, 24);
    auto* headingRow = new QHBoxLayout(headings);
    headingRow->setContentsMargins(0, 0, 0, 0);
    headingRow->setSpacing(12);
    auto* category = text(kelvo::tr("Category"), headingFont, ColorRole::textTertiary);
    category->keepLeading();
    // The ignored width and the stretch of 1 make this the one column that gives way when the card
    // is narrow. The first column of the rows and of the total is set up alike.
    category->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headingRow->addWidget(category, 1);
    // The average column exists only in the wide table. The same test stands in the rows and in
    // the total; if one of them differed, its figures would shift by a column.
    if (wide)
        headingRow->addWidget(
            cell(text(kelvo::trn("%ld-mo avg", "1-mo avg", table.bookedMonths), headingFont, ColorRole::textTertiary), amountCell));
    headingRow->addWidget(cell(text(previous, headingFont, ColorRole::textTertiary), amountCell));
    headingRow->addWidget(cell(text(current, headingFont, ColorRole::textTertiary), amountCell));
    headingRow->addWidget(cell(text(kelvo::trc("Change", "difference"), headingFont, ColorRole::textTertiary), changeWidth));
    headingRow->addWidget(cell(text(kelvo::tr("Share"), headingFont, ColorRole::textTertiary), shareWidth));
    // The total line ends in the same 10, so its cells fall under these.
    headingRow->addSpacing(10);
    content->add(headings);

    // Without rows the heading and the total line still stand, with this sentence between them.
    if (table.rows.empty())
        content->add(footnote(kelvo::tr("No operating costs in %@ or %@.", AnalyticsText::date(m.month, "LLL", false),
                                        AnalyticsText::date(m.month.addingMonths(-1), "LLL", false))),
                     6, 6);

    const QFont figureFont = Theme::amount(12);
    const QFont strongFont = Theme::amount(12, QFont::DemiBold);
    std::vector<QWidget*> rows;
    for (const Op::Row& item : table.rows) {
        // The id is copied into the handler, because the item belongs to the caller's table, which
        // need not exist any more when the row is clicked.
        auto* row = new LinkRow(44, [&actions, id = item.account.id, origin] { actions.openTransactions(id, origin); });
        row->line()->setSpacing(12);
        auto* categoryCell = new QWidget;
        auto* stack = new QVBoxLayout(categoryCell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(5);
        // The account's name keeps its line beside the figures, cut where the row is narrow: its
        // tooltip (the row's) holds it whole.
        const QString accountName = QString::fromStdString(item.account.name);
        auto* name = text(accountName, Theme::ui(), ColorRole::textPrimary);
        name->setToolTip(accountName);
        name->keepLeading();
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // A chip can only be second in this list, so a size above 1 further down means that the
        // row is over its budget. A row with no budget, or within it, holds the name alone.
        std::vector<QWidget*> nameLine{name};
        if (item.budget && item.budget->isOver()) {
            auto* chip = new ChipLabel({kelvo::tr("Over budget"), CardChip::Tone::warning, {}});
            chip->setToolTip(Op::overBudgetTip(*item.budget, m.c));
            nameLine.push_back(chip);
        }
        auto* nameRow = new QWidget;
        auto* nameLayout = new QHBoxLayout(nameRow);
        nameLayout->setContentsMargins(0, 0, 0, 0);
        nameLayout->setSpacing(8);
        nameLayout->addWidget(name, 1);
        if (nameLine.size() > 1) nameLayout->addWidget(nameLine[1]);
        stack->addWidget(nameRow);
        // The bar and the share figure at the row's end both start from this month's cost and this
        // month's total, so they describe the same part of the whole.
        stack->addWidget(new CostShareBar(Op::barShare(item.now, table.totalNow)));
        // Keeps the bar's fixed 160 and the chip from forcing the row wider than the heading,
        // which would move the figures out from under their titles.
        categoryCell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->line()->addWidget(categoryCell, 1);
        if (wide)
            row->line()->addWidget(
                cell(text(Op::tableNumber(item.average, scale), figureFont, ColorRole::textTertiary), amountCell));
        row->line()->addWidget(cell(text(Op::tableNumber(item.before, scale), figureFont, ColorRole::textTertiary), amountCell));
        row->line()->addWidget(cell(text(Op::tableNumber(item.now, scale), strongFont, ColorRole::textPrimary), amountCell));
        row->line()->addWidget(changeCell(item.now, item.before));
        row->line()->addWidget(
            cell(text(Op::shareText(item.now, table.totalNow), figureFont, ColorRole::textTertiary), shareWidth));
        rows.push_back(row);
    }
    if (!rows.empty()) content->addRows(rows);

    auto* total = new RuledLine(Painting::LineEdge::top, 40);
    auto* totalRow = new QHBoxLayout(total);
    totalRow->setContentsMargins(0, 0, 0, 0);
    totalRow->setSpacing(12);
    auto* totalLabel = text(kelvo::tr("Total"), Theme::uiMedium(), ColorRole::textPrimary);
    totalLabel->keepLeading();
    totalLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    totalRow->addWidget(totalLabel, 1);
    if (wide)
        totalRow->addWidget(
            cell(text(Op::tableNumber(table.totalAverage, scale), figureFont, ColorRole::textTertiary), amountCell));
    totalRow->addWidget(cell(text(Op::tableNumber(table.totalBefore, scale), figureFont, ColorRole::textTertiary), amountCell));
    totalRow->addWidget(cell(text(Op::tableNumber(table.totalNow, scale), strongFont, ColorRole::textPrimary), amountCell));
    // The total's change compares the two totals; it is not summed from the changes of the rows.
    totalRow->addWidget(changeCell(table.totalNow, table.totalBefore));
    // The whole, written as each row's share is.
    totalRow->addWidget(cell(text(Op::shareText(table.totalNow, table.totalNow), figureFont, ColorRole::textTertiary),
                             shareWidth));
    totalRow->addSpacing(10);
    content->add(total);

    if (table.showsCostOfRevenueNote) {
        auto* note = new QWidget;
        auto* noteRow = new QHBoxLayout(note);
        noteRow->setContentsMargins(0, 0, 0, 0);
        noteRow->setSpacing(6);
        auto* icon = new QLabel;
        icon->setPixmap(Painting::symbol(this, QStringLiteral("info.circle"), 11, Icons::Weight::regular,
                                         ColorRole::textTertiary));
        noteRow->addWidget(icon, 0, Qt::AlignVCenter);
        // The sentence runs on into the link after it: "in" is completed by "Chart of accounts". A
        // translation has to leave the name of that place for the end.
        auto* sentence = TextLabel::made(
            Theme::system(11), ColorRole::textTertiary,
            kelvo::tr("No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in"),
            note, true);
        sentence->keepLeading();
        noteRow->addWidget(sentence, 1);
        auto* chart = new LinkButton(kelvo::tr("Chart of accounts"), ColorRole::accentText);
        chart->setObjectName(QStringLiteral("analyticsChartOfAccounts"));
        chart->onClick = [s = &store] { s->setScreen(Screen::chartOfAccounts); };
        noteRow->addWidget(chart, 0, Qt::AlignVCenter);
        content->add(note);
    }
    content->finish();
}

} // namespace kelvo

#include "moc_OperatingCostCard.cpp"
