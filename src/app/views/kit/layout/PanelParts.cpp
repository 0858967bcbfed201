/*
 * Draws and arranges the small pieces of a detail panel. Facts and section titles break or cut
 * their texts, and mirror their places, by hand; the agent's mark is put together from child
 * widgets in its constructor, and the menu is a dropdown with a label widget of its own. A fact
 * keeps the lines from `relayout` for `paintEvent`, while `heightForWidth` breaks them again for
 * the width asked, so both must measure alike. A section title keeps its key and translates it
 * whenever it is measured or painted.
 */
#include "app/views/kit/layout/PanelParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include <cmath>

#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FittingLine.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/PanelParts.h"

namespace kelvo {

namespace {

using namespace PanelParts;

// Shared by layout, height and painting, so labels and values start at the same places in every
// fact.
constexpr int labelWidth = static_cast<int>(factLabelWidth);
constexpr int valueX = static_cast<int>(factValueX());

int valueWidthIn(int width) { return static_cast<int>(std::floor(factValueWidth(width))); }

// The height a caller's value widget takes at `width`.
int widgetHeight(const QWidget* widget, int width) {
    // A widget whose height depends on its width must be asked at this width; its size hint may
    // answer for another.
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

QString translatedKey(const QString& key) { return trKit(key.toStdString()); }

// The fixed height, the size hint and the painting all measure by this font, so it is set in one
// place.
QFont sectionTitleFont() { return Theme::system(13, QFont::DemiBold); }

// The label of the more-actions button: an ellipsis on an outlined tile, 30 by 28.
class MoreLabel : public QWidget {
public:
    MoreLabel() {
        setObjectName(QStringLiteral("panelMoreLabel"));
        setFixedSize(30, 28);
        Painting::followTheme(this);
    }
    // A fixed size does not change the hint, and a plain widget without a layout has no valid one,
    // so code that reads the hint gets the size here.
    [[nodiscard]] QSize sizeHint() const override { return QSize(30, 28); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        const QPixmap dots =
            Painting::symbol(this, QStringLiteral("ellipsis"), 13, Icons::Weight::semibold, ColorRole::textSecondary);
        const QSizeF side = dots.deviceIndependentSize();
        // Measured in device-independent units, as `width()` is; the pixmap's raw size is larger
        // on a dense screen and would put the dots off centre.
        painter.drawPixmap(QPointF((width() - side.width()) / 2, (height() - side.height()) / 2), dots);
    }
};

} // namespace

PanelFact::PanelFact(QWidget* parent) : WrappingWidget(360, valueX + 40, parent) {
    setObjectName(QStringLiteral("panelFact"));
    // The base's constructor cannot reach this override, so the lines are first broken here.
    relayout();
}

void PanelFact::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    setAccessibleDescription(props_.value);
    refresh();
}

void PanelFact::setValueWidget(QWidget* value) {
    // Must come before the delete: setting the widget already shown again would otherwise destroy
    // it and then use it.
    if (value == valueWidget_) return;
    // Deleted at once, so a caller must not keep using the widget it set before.
    delete valueWidget_;
    valueWidget_ = value;
    if (value) {
        value->setParent(this);
        value->setFont(Theme::ui());
        // Setting a parent hides a widget, and a child added to a parent already on screen stays
        // hidden until shown.
        value->show();
    }
    refresh();
}

// The taller column decides. Only the value's lines are limited, so a label of three lines beside
// a value cut at two makes the fact three lines high.
int PanelFact::heightForWidth(int width) const {
    const QFont font = Theme::ui();
    const int label = TextBlock::height(font, TextBlock::lines(font, translatedKey(props_.label), labelWidth).size());
    const int value =
        valueWidget_
            ? widgetHeight(valueWidget_, valueWidthIn(width))
            : TextBlock::height(font, TextBlock::lines(font, props_.value, valueWidthIn(width), factValueLines).size());
    return std::max(label, value);
}

void PanelFact::retranslate() {
    const QString label = translatedKey(props_.label);
    setAccessibleName(label);
    // A value the user changes here (a select, a picker) is called by the fact's label, the
    // choice its value, unless it has a name of its own.
    if (valueWidget_) nameByText(label, valueWidget_);
}

void PanelFact::relayout() {
    const QFont font = Theme::ui();
    labelLines_ = TextBlock::lines(font, translatedKey(props_.label), labelWidth);
    // Emptied while a widget stands in, so `valueLines` never reports a text that is not shown.
    valueLines_ =
        valueWidget_ ? QStringList() : TextBlock::lines(font, props_.value, valueWidthIn(width()), factValueLines);
    if (valueWidget_) {
        const int w = valueWidthIn(width());
        valueWidget_->setGeometry(
            QStyle::visualRect(layoutDirection(), rect(), QRect(valueX, 0, w, widgetHeight(valueWidget_, w))));
    }
}

bool PanelFact::event(QEvent* event) {
    // The value widget's size changed (its text did).
    if (event->type() == QEvent::LayoutRequest) {
        // Qt sends this event to a parent without a layout when a child's size hint changes. The
        // fact places the child itself, then tells its own parent that its height may differ too.
        relayout();
        updateGeometry();
    }
    return WrappingWidget::event(event);
}

void PanelFact::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = Theme::ui();
    const Qt::LayoutDirection direction = layoutDirection();
    TextBlock::draw(painter, QRect(0, 0, labelWidth, height()), rect(), direction, labelLines_, font,
                    ColorRole::textTertiary, Qt::AlignLeading);
    if (!valueWidget_)
        TextBlock::draw(painter, QRect(valueX, 0, valueWidthIn(width()), height()), rect(), direction, valueLines_,
                        font, props_.valueColor, Qt::AlignLeading);
}

PanelSectionTitle::PanelSectionTitle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("panelSectionTitle"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Taken from the title's font alone, so the detail changes the width but never the height.
    setFixedHeight(TextBlock::height(sectionTitleFont(), 1));
    Painting::followTheme(this);
}

QString PanelSectionTitle::shownTitle() const {
    return props_.titleAsGiven ? props_.title : translatedKey(props_.title);
}

void PanelSectionTitle::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    setAccessibleName(shownTitle());
    // The detail after the title ("3 lines") is said after its name.
    setAccessibleDescription(props_.detail.value_or(QString()));
    updateGeometry();
    update();
}

QSize PanelSectionTitle::sizeHint() const {
    int width = Painting::textWidth(sectionTitleFont(), shownTitle());
    // The 8 is the gap `paintEvent` leaves: a title 80 wide and a detail 40 wide ask for 128. With
    // a smaller gap here the detail would be cut even at the hinted width.
    if (props_.detail) width += 8 + Painting::textWidth(Theme::uiSmall(), *props_.detail);
    return QSize(width, height());
}

// No least width, since both texts can be cut; a long title cannot force the panel wider.
QSize PanelSectionTitle::minimumSizeHint() const { return QSize(0, height()); }

void PanelSectionTitle::changeEvent(QEvent* event) {
    // The accessible name is stored already translated and has to be set again, and the new words
    // may need another width. The detail is shown as given and stays.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(shownTitle());
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void PanelSectionTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const QFont titleFont = sectionTitleFont();
    const QFontMetricsF metrics(titleFont);
    // Both texts stand on the title's baseline; the smaller detail placed by its own ascent would
    // sit higher.
    const double baseline = metrics.ascent();
    // The title keeps its width first; the detail takes what is left after it.
    const QString title = QFontMetrics(titleFont).elidedText(shownTitle(), Qt::ElideRight, width());
    const int titleWidth = Painting::textWidth(titleFont, title);
    // Text is drawn from the left edge of the mirrored box, so `w` must be the text's own width.
    // In 200, a detail 40 wide at 88 lands at 72 when the layout runs right to left.
    const auto drawAt = [&](int x, int w, const QString& text) {
        const QRect box = QStyle::visualRect(direction, rect(), QRect(x, 0, w, height()));
        painter.drawText(QPointF(box.left(), baseline), text);
    };
    painter.setFont(titleFont);
    painter.setPen(Theme::color(ColorRole::textPrimary));
    drawAt(0, titleWidth, title);
    if (!props_.detail) return;
    const QFont small = Theme::uiSmall();
    const int left = titleWidth + 8;
    // A title that nearly fills the row leaves less than nothing: at 200 wide, a title of 195 puts
    // the detail at 203, and the width is held at 0 instead of -3.
    const QString detail = QFontMetrics(small).elidedText(*props_.detail, Qt::ElideRight, std::max(0, width() - left));
    painter.setFont(small);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    drawAt(left, Painting::textWidth(small, detail), detail);
}

PanelMoreMenu::PanelMoreMenu(QWidget* parent) : ADropdown(new MoreLabel, parent) {
    setObjectName(QStringLiteral("panelMoreMenu"));
    // Qualified, because a plain `tr` inside the class would find Qt's own. The words are handed
    // over translated, so `changeEvent` sets them again.
    iconHelp(this, kelvo::tr("More"));
}

void PanelMoreMenu::setProps(Props props) {
    // Measured first, since the items are moved away on the next line.
    const int width = DropdownListView::widthShowingWhole(props.items, 220);
    ADropdown::setProps({std::move(props.items), width, false});
}

void PanelMoreMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) iconHelp(this, kelvo::tr("More"));
    ADropdown::changeEvent(event);
}

PanelAgentMark::PanelAgentMark(Props props, QWidget* parent) : QWidget(parent) {
    setMinimumHeight(26);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* label = new TextLabel(Theme::ui(), ColorRole::textTertiary, this);
    label->setText(trKit(props.added ? "Added by" : "Changed by"));
    label->setElide(Qt::ElideRight);
    // As wide as the facts' label column, to line up with the labels of the facts. Its fixed
    // height and top alignment keep it beside the badge when the undo drops to a second line.
    label->setFixedSize(static_cast<int>(PanelParts::factLabelWidth), 26);
    line->addWidget(label, 0, Qt::AlignTop);
    // The badge and the moment share one widget because `FittingLine` arranges two parts: this one
    // and the undo.
    auto* who = new QWidget;
    who->setMinimumHeight(26);
    auto* whoLine = new QHBoxLayout(who);
    whoLine->setContentsMargins(0, 0, 0, 0);
    whoLine->setSpacing(8);
    whoLine->addWidget(new AIBadge(props.author, false, who));
    auto* moment = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, who);
    moment->setObjectName(QStringLiteral("agentMarkMoment"));
    moment->setText(props.moment);
    moment->setElide(Qt::ElideRight);
    moment->setToolTip(props.moment);
    whoLine->addWidget(moment);
    auto* undo = new IconLink;
    undo->setObjectName(QStringLiteral("agentMarkUndo"));
    BooksLock::mark(undo);
    undo->setProps({.title = trKit("Undo"), .symbol = QStringLiteral("arrow.uturn.backward"), .font = Theme::uiSmall()});
    undo->setMinimumHeight(26);
    undo->setToolTip(props.undoHelp);
    // The mark keeps no props, so from here on the link alone holds the action.
    undo->onClick = std::move(props.undo);
    line->addWidget(new FittingLine(who, undo, 8, this), 1);
}

} // namespace kelvo

#include "moc_PanelParts.cpp"
