/*
 * Builds three widgets of the statement page: a tab strip that changes form with its width, a
 * banner with two texts, and a holder that may draw a line on its leading edge. The strip keeps
 * its tabs in three forms at once, and setProps fills them all alike, so a change of width only
 * swaps which one is visible. A pick in whichever form shows ends in the same onSelect. The banner
 * and the holder paint their own background and leave their contents to layouts.
 */
#include "app/views/reconciliation/SessionParts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/reconciliation/ReconciliationParts.h"
#include "app/views/reconciliation/model/StatementFilter.h"

namespace kelvo {

namespace {

// The dropdown's button: the current tab's title and a chevron, 26 high on the hover fill.
class TabMenuLabel : public QWidget {
public:
    explicit TabMenuLabel(QWidget* parent) : QWidget(parent) {
        setFixedHeight(26);
        Painting::followTheme(this);
    }
    // Takes the name of QWidget::show but only sets the title. The new title changes the width
    // asked for, so the geometry is updated as well as the picture.
    void show(const QString& title) {
        title_ = title;
        updateGeometry();
        update();
    }
    // Must add up to what paintEvent draws: with a title 40 wide the chevron starts at 10 + 40 + 6
    // = 56, and 10 stay free after it.
    [[nodiscard]] QSize sizeHint() const override {
        return {static_cast<int>(10 + RowPaint::width(font(), title_) + 6 + Icons::pixelsForPoints(9) + 10), 26};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, Theme::color(ColorRole::bgHover),
                             Theme::color(ColorRole::borderStrong), 1);
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        // One more than the measured width for the text; the gap of 5 below then makes up the 6
        // counted in sizeHint.
        const double textWidth = RowPaint::width(font(), title_) + 1;
        RowPaint::line(painter, m.at(10, 0, textWidth, height()), title_, font(), ColorRole::textPrimary);
        RowPaint::symbol(painter, m.at(10 + textWidth + 5, 0, Icons::pixelsForPoints(9), height()),
                         QStringLiteral("chevron.up.chevron.down"), 9, ColorRole::textTertiary, layoutDirection(),
                         devicePixelRatioF());
    }

private:
    [[nodiscard]] static QFont font() { return Theme::system(12, QFont::Medium); }
    QString title_;
};

} // namespace

SessionTabs::SessionTabs(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sessionTabs"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    counted_ = new Tabs(this);
    counted_->setObjectName(QStringLiteral("sessionTabsCounted"));
    plain_ = new Tabs(this);
    plain_->setObjectName(QStringLiteral("sessionTabsPlain"));
    for (Tabs* tabs : {counted_, plain_}) {
        // Reads the strip's onSelect at the time of the pick, so it may be set after construction,
        // and a pick without one does nothing.
        tabs->onSelect = [this](const QString& tab) {
            if (onSelect) onSelect(tab);
        };
    }
    auto* label = new TabMenuLabel(nullptr);
    menuLabel_ = label;
    menu_ = new ADropdown(label, this);
    menu_->setObjectName(QStringLiteral("sessionTabsMenu"));
}

// Counts go to the first strip only; the second gets an empty map, which is what makes it
// narrower. Ends in choose, since new titles or counts can change which form fits.
void SessionTabs::setProps(const QString& selection, const std::map<QString, int>& counts, bool card) {
    const std::map<QString, QString> labels = StatementFilter::labels(card);
    counted_->setProps({StatementFilter::tabs, selection, counts, labels});
    plain_->setProps({StatementFilter::tabs, selection, {}, labels});
    std::vector<DropdownItem> items;
    for (const QString& tab : StatementFilter::tabs) {
        // The tab is captured by value, as the item's callback runs long after this loop.
        items.push_back({StatementFilter::title(tab, card), std::nullopt, false, std::nullopt, tab == selection, [this, tab] {
                             if (onSelect) onSelect(tab);
                         }});
    }
    menu_->setProps({std::move(items), 200, false});
    // The cast holds because the constructor puts nothing but a TabMenuLabel in this field, whose
    // type is unknown to the header.
    static_cast<TabMenuLabel*>(menuLabel_)->show(StatementFilter::title(selection, card));
    // Called by the tab it shows, as the tabs it stands for are.
    menu_->setAccessibleName(StatementFilter::title(selection, card));
    menu_->updateGeometry();
    updateGeometry();
    choose();
}

// Asks for the widest form's room, whichever form shows; asking for the current one would keep the
// strip from growing back to the counts.
QSize SessionTabs::sizeHint() const { return counted_->sizeHint(); }

// The dropdown's size, so that a layout may squeeze the strip below the width of its tabs.
QSize SessionTabs::minimumSizeHint() const { return menu_->sizeHint(); }

void SessionTabs::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    choose();
}

bool SessionTabs::event(QEvent* event) {
    // A form's size changes without this strip's: the tabs a first setProps makes show only
    // once the event loop runs, when the strip was hidden until then (a statement reopened
    // from the start column). The form is chosen again from the sizes they have now.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        choose();
    }
    return QWidget::event(event);
}

// Takes the first form whose hint fits, an exact fit included, and places it by hand, as the strip
// has no layout. With hints of 420 and 340, a width of 380 gives form 1 and a width of 300 the
// dropdown, which is taken without a test.
void SessionTabs::choose() {
    form_ = counted_->sizeHint().width() <= width() ? 0 : plain_->sizeHint().width() <= width() ? 1 : 2;
    counted_->setVisible(form_ == 0);
    plain_->setVisible(form_ == 1);
    menu_->setVisible(form_ == 2);
    QWidget* shown = form_ == 0 ? static_cast<QWidget*>(counted_) : form_ == 1 ? static_cast<QWidget*>(plain_) : menu_;
    const QSize size = shown->sizeHint();
    const int x = layoutDirection() == Qt::RightToLeft ? width() - size.width() : 0;
    // Centred in height: a form 26 high in a strip of 40 starts at 7. The width is capped at the
    // strip's own, which matters for the dropdown, the one form that may be too wide.
    shown->setGeometry(x, (height() - size.height()) / 2, std::min(size.width(), width()), size.height());
}

AgentBanner::AgentBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("agentBanner"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 10, 24, 10);
    layout->setSpacing(10);
    // Kept at the top without stretch, so the symbol stays by the title when the texts make the
    // banner taller.
    layout->addWidget(new BoxedSymbol(QStringLiteral("sparkles"), 13, ColorRole::info, QSize(16, 20), 1, this), 0,
                      Qt::AlignTop);
    auto* texts = columnLayout(2);
    title_ = TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, QString(), this, true);
    message_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), this, true);
    texts->addWidget(title_);
    texts->addWidget(message_);
    layout->addLayout(texts, 1);
    Painting::followTheme(this);
}

// Sets the texts only; unlike QWidget::show it does not make the banner visible.
void AgentBanner::show(const QString& title, const QString& message) {
    title_->setText(title);
    message_->setText(message);
}

void AgentBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Painting::tinted(ColorRole::info, 0.08));
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
}

SummaryHolder::SummaryHolder(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    Painting::followTheme(this);
}

// The margin of 1 keeps the contents off the hairline, which they would cover, being painted over
// their parent. It lies on the left, or on the right in a right-to-left layout, by the direction
// at the time of the call; without the line the contents take the full width.
void SummaryHolder::setLined(bool lined) {
    lined_ = lined;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    layout()->setContentsMargins(lined && !rtl ? 1 : 0, 0, lined && rtl ? 1 : 0, 0);
    update();
}

void SummaryHolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
    if (lined_) Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, layoutDirection());
}

} // namespace kelvo

#include "moc_SessionParts.cpp"
