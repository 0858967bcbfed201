/*
 * Lays out one row of controls over the holdings table and draws the hairline below it. Data comes
 * in through setProps, which pushes a whole set of props into child widgets made once in the
 * constructor; picks go out through the three callbacks, and nothing here records a pick. The chip
 * is a private button class that paints itself, so its size and its drawing have to agree.
 */
#include "app/views/investments/GroupBar.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/views/investments/model/HoldingGroups.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"

namespace kelvo {

namespace {

// The chip that clears the account filter: its text and a small cross on the accent tint.
class FilterClear : public KitButton {
public:
    explicit FilterClear(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("investmentsClearAccount"));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    // The size policy is fixed, so a new title needs updateGeometry to make the layout ask
    // sizeHint again, and update to repaint when the new text happens to be just as wide.
    void setTitle(const QString& title) {
        title_ = title;
        setAccessibleName(title);
        updateGeometry();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Margin, text, gap, cross, margin: a text 100 wide gives 9 + 100 + 5 + 9 + 9 = 132.
        // paintEvent repeats these numbers and this font, so change them together or the text and
        // cross drift apart.
        return {9 + Painting::textWidth(Theme::system(12, QFont::Medium), title_) + 5 + 9 + 9, 24};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::accentSubtle), QColor(Qt::transparent), 0);
        const QFont font = Theme::system(12, QFont::Medium);
        const int textWidth = Painting::textWidth(font, title_);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Mirrored by hand for right-to-left. With a width of 132 and a text of 100, the text
        // starts at 132 - 9 - 100 = 23 and the cross below at 9, leaving the same gap of 5 as
        // left-to-right.
        const QRect textRect(rtl ? width() - 9 - textWidth : 9, 0, textWidth, height());
        painter.setFont(font);
        painter.setPen(Theme::color(ColorRole::accentText));
        Painting::drawText(painter, QRectF(textRect), Qt::AlignVCenter | Qt::AlignHCenter, title_);
        const QPixmap cross = Painting::symbol(this, QStringLiteral("xmark"), 9, Icons::Weight::semibold, ColorRole::accentText);
        const QSizeF size = cross.deviceIndependentSize();
        const double x = rtl ? 9 : 9 + textWidth + 5;
        painter.drawPixmap(QPointF(x, (height() - size.height()) / 2), cross);
    }

private:
    QString title_;
};

} // namespace

GroupBar::GroupBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("investmentsGroupBar"));
    setFixedHeight(44);
    Painting::followTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(10);
    label_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Group by"), this);
    row->addWidget(label_);
    tabs_ = new Tabs(this);
    tabs_->setObjectName(QStringLiteral("investmentsGrouping"));
    // The callback is looked up at the time of the pick, so the owner may set it after
    // construction or leave it empty.
    tabs_->onSelect = [this](const QString& item) { if (onGrouping) onGrouping(item.toStdString()); };
    row->addWidget(tabs_);
    auto* chip = new FilterClear(this);
    iconHelp(chip, kelvo::tr("Show every holding"));
    chip->onClick = [this] { if (onClearFilter) onClearFilter(); };
    chip_ = chip;
    row->addWidget(chip_);
    sold_ = new Toggle(Toggle::Style::checkbox, this);
    sold_->setObjectName(QStringLiteral("investmentsShowSold"));
    sold_->setToolTip(kelvo::tr("Sold-out holdings and holdings with no trades yet"));
    sold_->onToggle = [this](bool on) { if (onShowClosed) onShowClosed(on); };
    row->addWidget(sold_);
    row->addStretch(1);
}

void GroupBar::setProps(const Props& props) {
    label_->setVisible(props.showsLabel);
    Tabs::Props tabs;
    // The tabs carry the raw text of each grouping, so props.grouping has to be one of these texts
    // to match a tab, and onGrouping hands the same text back.
    for (InvestmentGrouping grouping : InvestmentGroupings::all())
        tabs.items.push_back(QString::fromUtf8(InvestmentGroupings::rawText(grouping).data(),
                                               static_cast<qsizetype>(InvestmentGroupings::rawText(grouping).size())));
    tabs.selection = QString::fromStdString(props.grouping);
    tabs_->setProps(tabs);
    chip_->setVisible(props.filter.has_value());
    // The cast holds because the constructor puts a FilterClear, and nothing else, in chip_.
    // Without a filter the hidden chip keeps its last title.
    if (props.filter) static_cast<FilterClear*>(chip_)->setTitle(*props.filter);
    sold_->setVisible(props.soldLabel.has_value());
    if (props.soldLabel) sold_->setProps({*props.soldLabel, props.showClosed, true});
}

void GroupBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

} // namespace kelvo

#include "moc_GroupBar.cpp"
