/*
 * Lays out the History tab's bar and list and passes the user's choices on through optional
 * callbacks. Data comes in by setProps, which refills the tabs, the year menu, the list or the
 * empty state from what the owner gives. A click goes out by onFilter, onYear, onRow or onShowAll
 * and changes nothing in these two classes, so the owner answers it with another setProps. The
 * year button's face is a small painted widget that the dropdown wraps.
 */
#include "app/views/taxes/HistoryTabView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/taxes/TaxReturnList.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The year menu's button: a calendar, the year shown and a chevron on a hover-coloured box.
class YearLabel : public QWidget {
public:
    explicit YearLabel(QWidget* parent) : QWidget(parent) {
        setFixedHeight(26);
        // Mouse events pass through to the widget behind, so that the dropdown built around this
        // label can receive the clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Painting::followTheme(this);
    }
    void setTitle(const QString& title) {
        // An unchanged title costs no layout or repaint. A new one needs both calls below:
        // sizeHint depends on the width of the title, and paintEvent draws it.
        if (title == title_) return;
        title_ = title;
        updateGeometry();
        update();
    }
    // The sum follows the same steps as paintEvent, so a change to a gap belongs in both. With
    // symbols 14 and 12 pixels wide and a title of 60, the width is 10 + 14 + 6 + 60 + 6 + 12 + 10
    // = 118.
    [[nodiscard]] QSize sizeHint() const override {
        return {10 + symbolWidth(11) + 6 + Painting::textWidth(font12(), title_) + 6 + symbolWidth(9) + 10, 26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, Theme::color(ColorRole::bgHover),
                             Theme::color(ColorRole::borderStrong), 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Here x is the distance from the leading edge and w the width of the piece. Right to left
        // it is mirrored: in a label 118 wide, a piece of 14 at x = 10 is drawn from 118 - 10 - 14
        // = 94. The code below can thus advance x the same way for both directions.
        const auto at = [&](int x, int w) { return rtl ? width() - x - w : x; };
        const QPixmap calendar =
            Painting::symbol(this, QStringLiteral("calendar"), 11, Icons::Weight::regular, ColorRole::textTertiary);
        const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.up.chevron.down"), 9,
                                                 Icons::Weight::semibold, ColorRole::textTertiary);
        int x = 10;
        painter.drawPixmap(QPointF(at(x, symbolWidth(11)), (height() - calendar.deviceIndependentSize().height()) / 2),
                           calendar);
        x += symbolWidth(11) + 6;
        const int textWidth = Painting::textWidth(font12(), title_);
        painter.setFont(font12());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // The rectangle is exactly as wide as the measured text, so left alignment fits in both
        // directions.
        Painting::drawText(painter, QRectF(at(x, textWidth), 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                           title_);
        x += textWidth + 6;
        painter.drawPixmap(QPointF(at(x, symbolWidth(9)), (height() - chevron.deviceIndependentSize().height()) / 2),
                           chevron);
    }

private:
    static QFont font12() { return Theme::system(12, QFont::Medium); }
    // Rounded to whole pixels in one place, so that sizeHint and paintEvent count with the same
    // widths.
    static int symbolWidth(double points) { return qRound(Icons::pixelsForPoints(points)); }
    QString title_;
};

} // namespace

HistoryBar::HistoryBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("taxHistoryBar"));
    Painting::followTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 8, 24, 8);
    row->setSpacing(12);
    filters_ = new Tabs(this);
    filters_->setObjectName(QStringLiteral("taxHistoryFilters"));
    filters_->onSelect = [this](const QString& filter) {
        if (onFilter) onFilter(filter.toStdString());
    };
    row->addWidget(filters_);
    row->addStretch(1);
    // Kept as a plain QWidget pointer because YearLabel is known only inside this source file;
    // setProps casts it back to change the title.
    yearLabel_ = new YearLabel(nullptr);
    years_ = new ADropdown(yearLabel_, this);
    years_->setObjectName(QStringLiteral("taxHistoryYears"));
    row->addWidget(years_);
}

void HistoryBar::setProps(const HistoryTab::Tab& tab, const std::string& filter, const std::optional<LocalDate>& year,
                          int fiscalMonth) {
    Tabs::Props tabs;
    for (std::string_view item : HistoryTab::filters) {
        // A string_view need not end in a null character, so its length is passed along.
        const QString shown = QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
        tabs.items.push_back(shown);
        // A filter without an entry in the counts still gets its tab, with 0.
        const auto count = tab.counts.find(item);
        tabs.counts[shown] = count == tab.counts.end() ? 0 : count->second;
    }
    tabs.selection = QString::fromStdString(filter);
    filters_->setProps(tabs);
    const QString yearTitle = HistoryTab::yearTitle(year, fiscalMonth);
    // The cast holds because the constructor is the one place that sets yearLabel_, and it stores
    // a YearLabel there.
    static_cast<YearLabel*>(yearLabel_)->setTitle(yearTitle);
    years_->setAccessibleName(kelvo::tr("Year: %@", yearTitle));
    ADropdown::Props menu;
    menu.width = 180;
    for (const HistoryTab::YearItem& item : HistoryTab::yearMenu(tab.years, year, fiscalMonth)) {
        DropdownItem entry;
        entry.title = item.title;
        entry.selected = item.selected;
        // The year is copied into the action, which runs when the user picks the entry, long after
        // the loop's item is gone. It is optional, so onYear must also accept an empty value.
        entry.action = [this, chosen = item.year] {
            if (onYear) onYear(chosen);
        };
        menu.items.push_back(std::move(entry));
    }
    years_->setProps(std::move(menu));
}

void HistoryBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

HistoryTabView::HistoryTabView(ViewContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("taxHistoryTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll->setAccessibleName(kelvo::tr("History"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    list_ = new TaxReturnList(content);
    list_->onRow = [this](const std::string& key) {
        if (onRow) onRow(key);
    };
    column->addWidget(list_);
    empty_ = new ActionEmptyState(content);
    empty_->setObjectName(QStringLiteral("taxHistoryEmpty"));
    empty_->setFixedHeight(260);
    column->addWidget(empty_);
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

// Either the list or the empty state is visible, never both. The list takes its new items even
// when it is hidden, so it holds no rows of an earlier call. Without an empty state the function
// stops early and leaves the hidden widget's old texts in place until they are replaced.
void HistoryTabView::setProps(std::vector<TaxListItem> items, std::optional<HistoryTab::Empty> empty) {
    list_->setItems(std::move(items));
    list_->setVisible(!empty);
    empty_->setVisible(empty.has_value());
    if (!empty) return;
    ActionEmptyState::Props props{empty->symbol, empty->title, empty->message, std::nullopt};
    // Without showAll the action stays nullopt, and the empty state is given no button to offer.
    if (empty->showAll)
        props.action = ActionEmptyState::Action{QString::fromUtf8(textKey("Show all")), QStringLiteral("xmark"), false,
                                                [this] {
                                                    if (onShowAll) onShowAll();
                                                }};
    empty_->setProps(std::move(props));
}

} // namespace kelvo

#include "moc_HistoryTabView.cpp"
