/*
 * Builds the panel's widget tree once, with empty texts, and then fills it from the props at each
 * render. The wording, figures and visibility come from SummaryModel and Suggestions; the code
 * here places and paints them. Most widgets are updated in place, while the balance lines and the
 * suggestion card are thrown away and rebuilt when their content differs from what was last shown.
 * Input leaves through the callbacks, and the panel changes only when the page answers with new
 * props. setProps has to come before any input, since the handlers read the stored props.
 */
#include "app/views/reconciliation/SummaryPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/reconciliation/ReconciliationParts.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/Suggestions.h"
#include "app/views/reconciliation/model/SummaryModel.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The strip over the title: code, kind and currency, and the agent's badge at the end.
class TopStrip : public QWidget {
public:
    explicit TopStrip(QWidget* parent) : QWidget(parent) {
        setFixedHeight(40);
        Painting::followTheme(this);
    }
    // Stores what the next paint draws. The strip paints its text itself, with no child label, so
    // the accessible name has to carry the same words. The name hides QWidget::show() for a
    // TopStrip pointer.
    void show(const QString& text, const std::optional<QString>& badge) {
        text_ = text;
        badge_ = badge;
        setAccessibleName(badge ? text + QStringLiteral(", ") + *badge : text);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        // The rects handed to m.at are reckoned from the left edge, as in a left-to-right layout,
        // and the flag tells it when the layout runs the other way.
        const RowPaint::Mirror m{QRectF(rect()), direction == Qt::RightToLeft};
        double badgeWidth = 0;
        if (badge_) {
            const Badge::Props props{*badge_, ColorRole::info, ColorRole::info, QStringLiteral("sparkles")};
            badgeWidth = Badge::widthFor(props, *badge_);
            Badge::paint(painter, m.at(width() - 20 - badgeWidth, (height() - 20) / 2.0, badgeWidth, 20).toRect(), props,
                         *badge_, direction, devicePixelRatioF(), 0.12);
        }
        // The text gets what is left after the two margins of 20, the badge and a gap of 8. At a
        // width of 300 with a badge of 70 that is 182: the text runs from 20 to 202 and the badge
        // starts at 210. The floor of 0 keeps a narrow strip from giving a negative width.
        RowPaint::line(painter, m.at(20, 0, std::max(0.0, width() - 40 - badgeWidth - (badge_ ? 8 : 0)), height()), text_,
                       Theme::system(11), ColorRole::textTertiary);
    }

private:
    QString text_;
    std::optional<QString> badge_;
};

// One line of the balance card: a mark, a label and an amount, bold on the hover fill.
class BalanceLine : public QWidget {
public:
    // Keeps its own copy of the row and has no setter: a changed row is shown by replacing the
    // widget, which setProps does.
    BalanceLine(const SummaryModel::BalanceRow& row, QWidget* parent) : QWidget(parent), row_(row) {
        setFixedHeight(row.bold ? 34 : 30);
        Painting::followTheme(this);
        // Read as the words it shows: its mark, label and amount.
        QStringList words{row.mark, row.label, row.amount};
        // A row without a mark holds an empty string here. Dropping it keeps the spoken name from
        // starting with a stray comma.
        words.removeAll(QString());
        setAccessibleName(words.join(QStringLiteral(", ")));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        if (row_.bold) {
            // Inside the card's rounded outline: the last line's fill would otherwise cover the
            // card's bottom edge and corners.
            painter.save();
            if (const QWidget* card = parentWidget()) {
                QPainterPath shape;
                // The card's rect is moved into this line's coordinates: for a line at (1, 150) in
                // the card, the card's origin is (-1, -150). The outline is then drawn in by one
                // pixel on each side, so the fill stays off the card's edge. This needs the card
                // itself to be the parent widget.
                shape.addRoundedRect(QRectF(QRect(mapFromParent(QPoint(0, 0)), card->size())).adjusted(1, 1, -1, -1), 9, 9);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipPath(shape);
            }
            painter.fillRect(rect(), Theme::color(ColorRole::bgHover));
            // Drops the clip again, so that the hairline and the texts below are drawn over the
            // whole line.
            painter.restore();
        }
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
        const RowPaint::Mirror m{QRectF(rect()), direction == Qt::RightToLeft};
        const double h = height();
        RowPaint::line(painter, m.at(12, 0, 12, h), row_.mark, Theme::amount(12), ColorRole::textTertiary);
        const QFont amountFont = Theme::amount(12, row_.bold ? QFont::DemiBold : QFont::Normal);
        const double amountWidth = RowPaint::width(amountFont, row_.amount) + 1;
        RowPaint::line(painter, m.at(width() - 12 - amountWidth, 0, amountWidth, h), row_.amount, amountFont,
                       ColorRole::textPrimary, Qt::AlignTrailing);
        // The label starts at 30 (margin 12, mark 12, gap 6) and stops 8 short of the amount. With
        // a width of 280 and an amount of 70 it gets 160 and ends at 190, while the amount starts
        // at 198. The amount is measured first because it keeps its full width and the label takes
        // the rest.
        RowPaint::line(painter, m.at(12 + 12 + 6, 0, std::max(0.0, width() - 30 - amountWidth - 8 - 12), h), row_.label,
                       row_.bold ? Theme::uiMedium() : Theme::ui(), row_.bold ? ColorRole::textPrimary : ColorRole::textSecondary);
    }

private:
    SummaryModel::BalanceRow row_;
};

// The footer with its top line.
class Footer : public QWidget {
public:
    explicit Footer(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
        // Drawn after the fill, which would otherwise cover it.
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
    }
};

// The figure of the difference: one line at 28, shrinking to half that to fit.
class Figure : public QWidget {
public:
    // The height is fixed, so a figure that shrinks to fit does not move the sentence below it;
    // the width takes all the row offers.
    explicit Figure(QWidget* parent) : QWidget(parent) {
        setFixedHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    // Takes the text and colour for the next paint. The font size is not worked out here, as it
    // depends on the width at the time of painting.
    void show(const QString& text, ColorRole color) {
        text_ = text;
        color_ = color;
        setAccessibleName(text);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Goes down one step at a time until the text fits or 14 is reached. A text 200 wide at
        // 28, in a room of 180, ends at about 25 if its width follows the size. At 14 the loop
        // stops even when the text is still too wide. Since nothing is kept between paints, a
        // wider panel gets the larger size back.
        double size = 28;
        while (size > 14 && RowPaint::width(Theme::amount(size, QFont::DemiBold), text_) > width()) size -= 1;
        RowPaint::line(painter, QRectF(rect()), text_, Theme::amount(size, QFont::DemiBold), color_);
    }

private:
    QString text_;
    ColorRole color_ = ColorRole::textPrimary;
};

} // namespace

// The panel's Finish button: the title and a check mark filling the width, 32 high, dimmed
// while it waits.
class FinishButton : public KitButton {
public:
    // The class stands outside the unnamed namespace because the panel's header declares it by
    // name for the finish_ member.
    explicit FinishButton(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("summaryFinish"));
        setFixedHeight(32);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The namespace is spelled out because a plain tr inside a QObject class would find
        // QObject::tr first.
        setText(kelvo::tr("Finish reconciliation"));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        // Set before anything is drawn, so the box, the check mark and the title are dimmed
        // together.
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::accent), {}, 0);
        const QFont font = Theme::uiMedium();
        const double side = Icons::pixelsForPoints(12);
        const double textWidth = RowPaint::width(font, text());
        // Mark, gap and title are centred as one run. With a mark of 16 and a title of 118 the run
        // is 140; in a width of 300 it starts at 80 and the title at 102.
        const double run = side + 6 + textWidth;
        const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
        const double start = (width() - run) / 2;
        RowPaint::symbol(painter, m.at(start, 0, side, height()), QStringLiteral("checkmark"), 12, ColorRole::onAccent,
                         layoutDirection(), devicePixelRatioF());
        RowPaint::line(painter, m.at(start + side + 6, 0, textWidth + 1, height()), text(), font, ColorRole::onAccent);
    }
};

namespace {

// Empties a layout and everything nested in it. takeAt hands the item over to the caller, so each
// one is deleted here.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // deleteLater leaves the widget alive until control is back in the event loop; hiding
            // it takes it off the screen at once.
            widget->hide();
            // Not a plain delete: the card's own button may be what started the render that clears
            // it, and its click handler is then still running.
            widget->deleteLater();
        }
        // A nested layout is its own layout item, so deleting the item deletes the layout but not
        // the widgets it arranges. They have to be cleared first.
        if (QLayout* inner = item->layout()) clearLayout(inner);
        delete item;
    }
}

} // namespace

// Makes each fixed widget once and leaves the texts that depend on the props empty until the first
// setProps. The widgets belong to their Qt parents, so the member pointers are only for reaching
// them later.
SummaryPanel::SummaryPanel(ViewContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("summaryPanel"));
    // A QWidget subclass needs this attribute for a style sheet background to be painted.
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll->setObjectName(QStringLiteral("summaryScroll"));
    scroll->setAccessibleName(kelvo::tr("Summary"));
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    auto* strip = new TopStrip(content);
    // Held as a plain QWidget because TopStrip is local to this source file and the header cannot
    // name it. setProps casts it back, so nothing but a TopStrip may be stored here; figure_ works
    // the same way with Figure.
    top_ = strip;
    contentLayout->addWidget(strip);
    auto* sections = new QVBoxLayout;
    sections->setContentsMargins(20, 20, 20, 20);
    sections->setSpacing(18);
    contentLayout->addLayout(sections);
    // Takes the spare height, so the sections stay together at the top of a tall panel.
    contentLayout->addStretch(1);

    // Title.
    auto* title = columnLayout(3);
    name_ = TextLabel::made(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, QString(), content, true);
    statement_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), content, true);
    title->addWidget(name_);
    title->addWidget(statement_);
    sections->addLayout(title);

    // Difference.
    auto* difference = columnLayout(6);
    difference->addWidget(TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::textTertiary,
                                          kelvo::tr("Difference"), content));
    auto* figureRow = rowLayout(8);
    ready_ = new BoxedSymbol(QStringLiteral("checkmark.circle"), 20, ColorRole::positive, QSize(26, 36), 0, content);
    auto* figure = new Figure(content);
    figure->setObjectName(QStringLiteral("summaryDifference"));
    figureRow->addWidget(ready_);
    figureRow->addWidget(figure, 1);
    difference->addLayout(figureRow);
    figure_ = figure;
    sentence_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), content, true);
    difference->addWidget(sentence_);
    sections->addLayout(difference);

    // Meter.
    meter_ = new QWidget(content);
    // The bar and both counts sit in one widget of their own, so a single setVisible on it hides
    // the whole group.
    auto* meterColumn = new QVBoxLayout(meter_);
    meterColumn->setContentsMargins(0, 0, 0, 0);
    meterColumn->setSpacing(6);
    bar_ = new ProgressBar(meter_);
    meterColumn->addWidget(bar_);
    auto* counts = rowLayout(8);
    ticked_ = TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::textPrimary, QString(), meter_);
    left_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), meter_);
    counts->addWidget(ticked_, 1);
    counts->addWidget(left_);
    meterColumn->addLayout(counts);
    sections->addWidget(meter_);

    // Balance.
    auto* balance = columnLayout(8);
    auto* balanceTitle = new PanelSectionTitle(content);
    balanceTitle->setProps({QString::fromUtf8(textKey("Balance"))});
    balance->addWidget(balanceTitle);
    auto* card = new SessionCardFrame(SessionCardFrame::Look{}, content);
    card->setObjectName(QStringLiteral("summaryBalanceCard"));
    auto* cardColumn = new QVBoxLayout(card);
    // Keeps the block and the lines one pixel inside the card's edge, the same inset that
    // BalanceLine clips its fill to.
    cardColumn->setContentsMargins(1, 1, 1, 1);
    cardColumn->setSpacing(0);
    auto* block = new LinedRow(card);
    auto* blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(12, 12, 12, 12);
    blockColumn->setSpacing(6);
    statementLabel_ = TextLabel::made(Theme::ui(), ColorRole::textSecondary, QString(), block);
    field_ = new CurrencyMoneyField(block);
    field_->setObjectName(QStringLiteral("summaryBalance"));
    // Typing on its own saves nothing; the number is read when editing finishes or Tab is pressed.
    field_->onChange = [](const std::string&) {};
    // Qt sends this on Return and when the field loses the focus, so it also follows a Tab that
    // has already saved through the event filter. commit can run twice for that reason.
    connect(field_->editor(), &QLineEdit::editingFinished, this, [this] { commit(); });
    // Tab saves the balance before the keys move, so they go on among the controls it leaves (the
    // suggestion it brings, Finish once it is ready), not to one it takes away.
    field_->editor()->installEventFilter(this);
    cardHint_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), block, true);
    blockColumn->addWidget(statementLabel_);
    blockColumn->addWidget(field_);
    blockColumn->addWidget(cardHint_);
    cardColumn->addWidget(block);
    // Left empty here; setProps puts the balance lines in.
    lines_ = columnLayout(0);
    cardColumn->addLayout(lines_);
    balance->addWidget(card);
    worth_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), content, true);
    balance->addWidget(worth_);
    sections->addLayout(balance);

    // The suggestion.
    suggestion_ = columnLayout(0);
    // The layout keeps its place under the balance section even while it is empty, so
    // refreshSuggestion can add and remove the card without touching its neighbours.
    sections->addLayout(suggestion_);
    scroll->setWidget(content);
    // The scroll area takes all the spare height. The footer is added beside it, not inside the
    // content, so it stays in sight however far the sections are scrolled.
    outer->addWidget(scroll, 1);

    // Footer.
    auto* footer = new Footer(this);
    auto* footerColumn = new QVBoxLayout(footer);
    footerColumn->setContentsMargins(16, 16, 16, 16);
    footerColumn->setSpacing(10);
    confirm_ = new TappableRow(footer);
    confirm_->setObjectName(QStringLiteral("summaryConfirmEmpty"));
    auto* confirmRow = new QHBoxLayout(confirm_);
    confirmRow->setContentsMargins(0, 0, 0, 0);
    confirmRow->setSpacing(8);
    confirmBox_ = new BoxedSymbol(QStringLiteral("square"), 14, ColorRole::textTertiary, QSize(16, 18), 0, confirm_);
    confirmText_ = TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::textPrimary, QString(), confirm_, true);
    // Lets a click on the words fall through to the row around them, which is what handles it.
    confirmText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    confirmRow->addWidget(confirmBox_, 0, Qt::AlignTop);
    confirmRow->addWidget(confirmText_, 1);
    // Asks for the opposite of what the props say now. The tick is not flipped here: the box
    // follows when the page renders with the new value.
    confirm_->onClick = [this] {
        if (onConfirm) onConfirm(!props_.confirmedEmpty);
    };
    footerColumn->addWidget(confirm_);
    auto* reasonRow = rowLayout(8);
    reasonMark_ = new BoxedSymbol(QStringLiteral("lock"), 11, ColorRole::textTertiary, QSize(14, 18), 1, footer);
    reason_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), footer, true);
    reason_->setObjectName(QStringLiteral("summaryReason"));
    reasonRow->addWidget(reasonMark_, 0, Qt::AlignTop);
    reasonRow->addWidget(reason_, 1);
    footerColumn->addLayout(reasonRow);
    finish_ = new FinishButton(footer);
    finish_->onClick = [this] {
        if (onFinish) onFinish();
    };
    footerColumn->addWidget(finish_);
    outer->addWidget(footer);
    Painting::followTheme(this);
}

// Takes the props of one render and brings each part up to date. books and status must both be
// set, as they are dereferenced without a test. The props are stored first because the references
// below point into them and refreshSuggestion reads them from the member.
void SummaryPanel::setProps(SummaryPanelProps props) {
    props_ = std::move(props);
    const Reconciliation& rec = props_.reconciliation;
    const ReconciliationStatus& status = *props_.status;
    const bool card = ReconciliationText::isCard(props_.account);
    // Worked out once and given to both the difference and the footer, so the figure and the
    // explanation beside Finish rest on the same answer.
    const SummaryModel::Block block = status.finishBlock(props_.confirmedEmpty);
    static_cast<TopStrip*>(top_)->show(SummaryModel::topStrip(props_.account, rec), SummaryModel::preparedBadge(rec));
    name_->setText(QString::fromStdString(props_.account.name));
    statement_->setText(SummaryModel::statementLine(*props_.books, rec));

    const SummaryModel::Difference difference =
        SummaryModel::difference(status, block, props_.confirmedEmpty, card, rec.currency);
    ready_->setVisible(difference.ready);
    static_cast<Figure*>(figure_)->show(difference.figure, difference.color);
    sentence_->setText(difference.sentence);

    const std::optional<SummaryModel::Meter> meter = SummaryModel::meter(status, difference.ready);
    // With no meter the group is hidden and keeps its old values, which are set again before it
    // next shows.
    meter_->setVisible(meter.has_value());
    if (meter) {
        bar_->setValue(meter->fraction, meter->tint);
        ticked_->setText(meter->ticked);
        left_->setText(meter->left);
    }

    const SummaryModel::Balance balance = SummaryModel::balance(*props_.books, rec, status, props_.account, props_.today);
    // The model gives the label and the card hint as text keys, which are translated here; its
    // other texts are set as they come.
    statementLabel_->setText(kelvo::tr(balance.statementLabel.toStdString()));
    // The label above the field names what is typed into it.
    field_->editor()->setAccessibleName(statementLabel_->text());
    cardHint_->setVisible(balance.cardHint.has_value());
    if (balance.cardHint) cardHint_->setText(kelvo::tr(balance.cardHint->toStdString()));
    // The typed text is rewritten from the record when another statement shows or its balance
    // changed, the balance this field saved included.
    if (shownID_ != rec.id || shownBalance_ != rec.statementBalance) {
        // Reached on the first render too, since both remembered values start empty. A render that
        // changes neither, such as one after a tick, leaves a half-typed number alone.
        field_->show(SummaryModel::balanceText(rec).toStdString(), rec.currency, 15);
        shownID_ = rec.id;
        shownBalance_ = rec.statementBalance;
    }
    // Lines cannot be updated singly, so any difference in the rows replaces them all, and equal
    // rows keep the widgets that are there.
    if (balance.rows != shownLines_ || lines_->count() == 0) {
        clearLayout(lines_);
        // The panel is only the first parent. Adding the line to the layout moves it under the
        // card, which is the parent its clipped fill relies on.
        for (const SummaryModel::BalanceRow& line : balance.rows) lines_->addWidget(new BalanceLine(line, this));
        shownLines_ = balance.rows;
    }
    worth_->setVisible(balance.worth.has_value());
    if (balance.worth) worth_->setText(*balance.worth);
    // Reads the stored props, so it has to run after they are replaced.
    refreshSuggestion();

    const SummaryModel::Footer footer = SummaryModel::footer(status, block, props_.confirmedEmpty, rec.currency);
    confirm_->setVisible(footer.confirmation.has_value());
    if (footer.confirmation) {
        confirmText_->setText(*footer.confirmation);
        confirm_->setAccessibleName(*footer.confirmation);
        confirmBox_->setSymbol(footer.confirmed ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                               footer.confirmed ? ColorRole::accentMark : ColorRole::textTertiary);
    }
    reasonMark_->setSymbol(footer.ready ? QStringLiteral("checkmark.circle") : QStringLiteral("lock"),
                           footer.ready ? ColorRole::positive : ColorRole::textTertiary);
    reason_->setText(footer.explanation);
    // In the compact layout the button is only hidden; its enabled state is still kept up to date.
    finish_->setVisible(!props_.compact);
    finish_->setEnabled(footer.ready);
}

// Works out the suggestion for the stored props and rebuilds its card only if it differs from the
// one on show. Keeping an unchanged card also keeps its buttons, and with them the keyboard focus.
void SummaryPanel::refreshSuggestion() {
    const std::optional<Suggestions::Card> shown =
        Suggestions::card(*props_.books, props_.reconciliation, props_.account, *props_.status);
    // An empty shownCard_ can mean that nothing was worked out yet or that there was no
    // suggestion; cardShown_ tells the two apart.
    if (cardShown_ && shown == shownCard_) return;
    cardShown_ = true;
    shownCard_ = shown;
    clearLayout(suggestion_);
    if (!shown) return;
    auto* card = new SessionCardFrame(SessionCardFrame::Look{}, this);
    card->setObjectName(QStringLiteral("suggestionCard"));
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(new BoxedSymbol(shown->symbol, 12, shown->tint, QSize(16, 18), 1, card), 0, Qt::AlignTop);
    auto* texts = columnLayout(8);
    texts->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, shown->title, card, true));
    texts->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, shown->text, card, true));
    for (const Suggestions::CardRow& line : shown->rows) {
        auto* box = new SessionCardFrame(SessionCardFrame::Look{ColorRole::bgSurface, 1, ColorRole::border, 1, 6}, card);
        box->setFixedHeight(28);
        auto* boxRow = new QHBoxLayout(box);
        boxRow->setContentsMargins(8, 0, 8, 0);
        boxRow->setSpacing(6);
        boxRow->addWidget(TextLabel::made(Theme::amount(11), ColorRole::textTertiary, line.label, box));
        boxRow->addWidget(TextLabel::made(Theme::system(12, QFont::Medium), ColorRole::textPrimary, line.text, box), 1);
        boxRow->addWidget(TextLabel::made(Theme::amount(11.5, QFont::DemiBold), ColorRole::textPrimary, line.amount, box));
        texts->addWidget(box);
    }
    auto* actions = rowLayout(12);
    auto* button = new StyledButton(card);
    button->setObjectName(QStringLiteral("suggestionAction"));
    button->setFont(Theme::system(12, QFont::DemiBold));
    button->setProps({shown->actionTitle, false, false, true, shown->actionSymbol});
    // The click comes long after this method has returned, so the handler gets its own copies of
    // what it needs from the local card.
    const std::vector<Uuid> ticks = shown->ticks;
    const std::optional<StatementLineNote> adds = shown->adds;
    const bool tickCard = !ticks.empty();
    // One button serves two kinds of card. If the card names lines to tick, they go to onTick and
    // its note is not used; otherwise the note, if there is one, goes to onAdd.
    button->onClick = [this, ticks, adds, tickCard] {
        if (tickCard) {
            if (onTick) onTick(ticks);
        } else if (onAdd) {
            // The preparer is passed on only with a suggested note, and is read from the props at
            // the time of the click, not from when the card was built.
            onAdd(adds, adds ? props_.reconciliation.preparedBy : std::nullopt);
        }
    };
    actions->addWidget(button);
    // The card is made after the panel, so it stood last in the window's order: Tab from the
    // statement balance went on to the footer and the header, and reached the card's button from
    // outside the panel's scroll area, which then left it under the footer. It follows the
    // balance field, where it shows.
    QWidget::setTabOrder(field_->editor(), button);
    // This link adds a line with nothing suggested, so both arguments stay empty. Tab reaches it
    // after the card's main button.
    if (shown->addMissing) {
        auto* more = new IconLink(card);
        more->setObjectName(QStringLiteral("suggestionAddMissing"));
        more->setProps({kelvo::tr("Add missing…"), QStringLiteral("plus"), false, Theme::system(12, QFont::Medium)});
        more->onClick = [this] {
            if (onAdd) onAdd(std::nullopt, std::nullopt);
        };
        actions->addWidget(more);
        QWidget::setTabOrder(button, more);
    }
    actions->addStretch(1);
    texts->addLayout(actions);
    layout->addLayout(texts, 1);
    suggestion_->addWidget(card);
    // Shown now, not on the layout's next turn: a Tab that saved the balance bringing it goes on
    // to its button.
    card->show();
}

// Reads the editor's text as it stands and changes nothing, so it can be asked at any time after
// the first setProps. commit settles the field before it asks.
std::optional<Decimal> SummaryPanel::pendingBalance() const {
    return SummaryModel::committed(field_->editor()->text().toStdString(), props_.reconciliation);
}

// Sees the editor's keys before the editor does. Tab and Shift+Tab save first; with Control, Alt
// or Meta held they are left alone. The event is then passed on, not swallowed, so the focus still
// moves, now among the controls the save left in place.
bool SummaryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_->editor() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            commit();
    }
    return QWidget::eventFilter(watched, event);
}

// The one way a typed balance is saved, from Return, Tab or leaving the field. A second run does
// no harm: with 100 stored and 120 typed, Tab saves 120 and the page renders it back, so when the
// field then loses the focus the typed and stored numbers agree and nothing is sent. A text that
// gives no number is not sent either.
void SummaryPanel::commit() {
    // Return takes what the keys typed as leaving the field would: an edit inside the number
    // settled first.
    field_->settle();
    // A copy runs: the page's render it calls sets the panel's callbacks anew.
    if (const std::optional<Decimal> value = pendingBalance(); value && onBalance) {
        const std::function<void(const Decimal&)> save = onBalance;
        save(*value);
    }
}

} // namespace kelvo

#include "moc_SummaryPanel.cpp"
