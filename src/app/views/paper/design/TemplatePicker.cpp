/*
 * Shows five invoice templates as cards with printed thumbnails, with a row of accent colours
 * below when asked for. setProps drives it all: build makes the widgets anew only when the compact
 * or accent flag changes, while selection, title fonts and widths are brought up to date on each
 * call. The thumbnails are printed again only when what they depend on differs or the cards are
 * new. A click reaches the owner through onPick or onAccent, and the painted selection moves only
 * with the next setProps.
 */
#include "app/views/paper/design/TemplatePicker.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BrandPalette.h"
#include "app/views/kit/model/ColorPanel.h"
#include "app/views/kit/model/PaperSize.h"
#include "app/views/kit/model/TemplateName.h"
#include "app/views/paper/design/SamplePaperView.h"
#include "app/views/paper/model/DesignSample.h"
#include "app/views/paper/model/TemplateCards.h"

namespace kelvo {

namespace {

// The cards' height is this share of their width: the upper part of the page.
constexpr double shownShare = 0.836;

// One card: a plain button holding the thumbnail and the title, filled and ringed in the
// accent's selection colours when it is the template chosen.
class CardButton : public KitButton {
public:
    explicit CardButton(QWidget* parent) : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    // Painting follows on_, not the button's checked flag, so a click that toggles the flag leaves
    // the look alone until setProps calls this. Setting both here brings them back in step.
    void setOn(bool on) {
        on_ = on;
        setChecked(on);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        if (on_) {
            // The box is drawn in by half its line width, 0.75 for a line of 1.5 and 0.5 for the
            // line of 1 below, so the whole stroke stays within the button.
            Painting::roundedBox(painter, QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8,
                                 Theme::color(ColorRole::accentSubtle), Theme::color(ColorRole::accentMark), 1.5);
        } else {
            Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, QColor(Qt::transparent),
                                 Theme::color(ColorRole::border), 1);
        }
    }

private:
    bool on_ = false;
};

// The "Sample" badge of a card that shows the sample rather than a real invoice.
class SampleBadge : public QWidget {
public:
    explicit SampleBadge(QWidget* parent) : QWidget(parent) {
        // The mouse passes through the badge, as it does through the thumbnail and the labels, so
        // a click anywhere on a card reaches the button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Painting::followTheme(this);
        const QString text = kelvo::tr("Sample");
        // The extra 10 leaves 5 on either side of the centred word. The font measured here must
        // stay the one paintEvent draws with, or the width no longer fits the text.
        setFixedSize(Painting::textWidth(Theme::system(9, QFont::Medium), text) + 10, 15);
        setAccessibleName(text);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 4, Theme::color(ColorRole::bgActive), QColor(), 0);
        painter.setFont(Theme::system(9, QFont::Medium));
        painter.setPen(Theme::color(ColorRole::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, kelvo::tr("Sample"));
    }
};

// The title font of a card, shrunk to fit `width` down to three quarters of its size. The
// theme's fonts are sized in pixels (their point size reads -1), so the pixel size steps down.
QFont fittedTitle(bool compact, const QString& text, int width) {
    const QFont base = compact ? Theme::system(10.5, QFont::Medium) : Theme::uiMedium();
    QFont shrunk = Painting::fitting(base, {text}, width);
    // For a base of 13 pixels the floor is 9.75, rounded to 10: a title that would fit only at 8
    // is set at 10, and the label elides what is left over. The bound of 1 keeps the value valid
    // for setPixelSize, which needs a size above zero.
    const int least = std::max(1, static_cast<int>(std::lround(base.pixelSize() * 0.75)));
    if (shrunk.pixelSize() < least) shrunk.setPixelSize(least);
    return shrunk;
}

} // namespace

// The row of accent colours: "Colour", then one 18 dot per colour of the palette; the dot of
// the shown accent is ringed 3 outside in the primary text colour. Painted in one widget, so
// the rings may reach into the 6 between the dots.
class AccentRow : public QWidget {
public:
    explicit AccentRow(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("templateAccents"));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    void setShown(std::optional<std::string> shown) {
        shown_ = std::move(shown);
        update();
    }
    std::function<void(const std::string&)> onPick;
    [[nodiscard]] QSize sizeHint() const override {
        // dotRect starts the first dot at the label's width + 10 and steps by 24, so the last of n
        // dots ends at the label's width + 4 + 24n; ringReach then leaves room for its ring. A
        // change to the spacing there has to be made here too.
        return {labelWidth() + 4 + static_cast<int>(brandPalette.size()) * (dot + 6) + ringReach, rowHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::LayoutDirection direction = layoutDirection();
        // Positions are worked out from left to right and mirrored here for right-to-left layouts.
        // mouseReleaseEvent mirrors them the same way, so clicks meet the dots where they are
        // painted.
        const auto visual = [&](const QRect& r) { return QStyle::visualRect(direction, rect(), r); };
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textSecondary));
        Painting::drawText(painter, visual(QRect(0, 0, labelWidth(), height())), Qt::AlignLeading | Qt::AlignVCenter,
                           kelvo::tr("Colour"));
        for (std::size_t i = 0; i < brandPalette.size(); ++i) {
            const QRect box = visual(dotRect(i));
            const std::string hex(brandPalette[i]);
            // A palette entry that does not parse as a colour is drawn grey and can still be
            // picked.
            const QColor fill = ColorPanelModel::colorFromHex(hex).value_or(QColor(Qt::gray));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(QRectF(box));
            // The colours are compared as text, so no dot is ringed when there is no accent or
            // when it is not one of the palette's strings.
            if (shown_ && *shown_ == hex) {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(Theme::color(ColorRole::textPrimary), 2));
                // Grown by 4 and drawn 2 wide, the ring covers the band from 3 to 5 outside the
                // dot, which is just what ringReach reserves above and below.
                painter.drawEllipse(QRectF(box).adjusted(-4, -4, 4, 4));
            }
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint point = event->position().toPoint();
        // Each target grows by 3, half the gap between dots, so neighbours meet without
        // overlapping: a dot at x takes x - 3 to x + 20, and the next begins at x + 21. A click on
        // the label picks nothing.
        for (std::size_t i = 0; i < brandPalette.size(); ++i)
            if (QStyle::visualRect(layoutDirection(), rect(), dotRect(i)).adjusted(-3, -3, 3, 3).contains(point)) {
                if (onPick) onPick(std::string(brandPalette[i]));
                return;
            }
    }

private:
    static constexpr int dot = 18;
    static constexpr int ringReach = 5;
    static constexpr int rowHeight = dot + 2 * ringReach;
    [[nodiscard]] int labelWidth() const { return Painting::textWidth(Theme::uiSmall(), kelvo::tr("Colour")); }
    [[nodiscard]] QRect dotRect(std::size_t index) const {
        const int x = labelWidth() + 4 + 6 + static_cast<int>(index) * (dot + 6);
        return {x, ringReach, dot, dot};
    }
    std::optional<std::string> shown_;
};

TemplatePicker::TemplatePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("templatePicker"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
}

void TemplatePicker::build(bool compact, bool showsAccent) {
    if (built_ == std::pair{compact, showsAccent}) return;
    built_ = std::pair{compact, showsAccent};
    // A rebuild may be set off by a click on one of the old cards, whose handler is then still
    // running, so they are deleted later from the event loop. Hiding them at once keeps them from
    // showing beside the new ones.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // The entries point into the content just given up, so they go before new ones are added.
    cards_.clear();
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* cards = new QWidget(content_);
    cardsRow_ = new QHBoxLayout(cards);
    cardsRow_->setContentsMargins(0, 0, 0, 0);
    for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                         InvoiceTemplate::modern, InvoiceTemplate::formal}) {
        auto* button = new CardButton(cards);
        button->setObjectName(QStringLiteral("templateCard"));
        button->setCheckable(true);
        button->setAccessibleName(templateName(design));
        auto* inside = new QVBoxLayout(button);
        const int margin = compact ? 4 : 6;
        inside->setContentsMargins(margin, margin, margin, margin);
        inside->setSpacing(6);
        auto* thumbnail = new SamplePaperView(button);
        thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(thumbnail, 0, Qt::AlignLeading);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* title = TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, templateName(design), button);
        title->setElide(Qt::ElideRight);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title->keepLeading());
        TextLabel* description = nullptr;
        if (!compact) {
            description = TextLabel::made(Theme::system(11), ColorRole::textTertiary,
                                                kelvo::tr(TemplateCards::description(design)), button);
            description->setElide(Qt::ElideRight);
            description->setAttribute(Qt::WA_TransparentForMouseEvents);
            texts->addWidget(description->keepLeading());
        }
        inside->addLayout(texts);
        // As a child of the thumbnail the badge moves along with it, and setProps can place it in
        // the thumbnail's own coordinates.
        auto* badge = new SampleBadge(thumbnail);
        // onPick is looked up at the click, so the owner may set or replace it after the cards are
        // made.
        button->onClick = [this, design] {
            if (onPick) onPick(design);
        };
        cardsRow_->addWidget(button);
        cards_.push_back({design, button, thumbnail, badge, title, description});
    }
    cardsRow_->addStretch(1);
    // The cards are one stop of the keys, on the chosen design; the arrows choose among them.
    std::vector<QAbstractButton*> buttons;
    // CardButton is local to this file, so Card keeps its button under another type. The cast back
    // holds because the loop above stores nothing but CardButtons.
    for (const Card& card : cards_) buttons.push_back(static_cast<CardButton*>(card.button));
    choice_ = new ChoiceGroup(cards, buttons);
    column->addWidget(cards);
    // The former row goes away with the old content, so the pointer is cleared even when no new
    // row follows; setProps takes null to mean that there is none.
    accentRow_ = nullptr;
    if (showsAccent) {
        accentRow_ = new AccentRow(content_);
        accentRow_->onPick = [this](const std::string& hex) {
            if (onAccent) onAccent(hex);
        };
        column->addWidget(accentRow_, 0, Qt::AlignLeading);
    }
    column_->addWidget(content_);
}

void TemplatePicker::setProps(const Props& props, const Workspace& books, LocalDate today) {
    // This is worked out before build, which records the new pair and would make the comparison
    // false every time. New cards have empty thumbnails, so they must be filled even if the
    // thumbnails' inputs have not changed.
    const bool fresh = built_ != std::pair{props.compactCards, props.showsAccent};
    build(props.compactCards, props.showsAccent);
    cardsRow_->setSpacing(TemplateCards::spacing(props.compactCards, props.cardWidth));
    const std::optional<std::string> accent = TemplateCards::shownAccent(props.accent, props.logoColor);
    if (accentRow_) accentRow_->setShown(accent);
    // The labels take whole pixels, while the thumbnails' scale below uses the unrounded width.
    const int width = static_cast<int>(std::round(props.cardWidth));
    for (const Card& card : cards_) {
        static_cast<CardButton*>(card.button)->setOn(card.design == props.selected);
        if (card.design == props.selected) choice_->setChosen(static_cast<CardButton*>(card.button));
        card.title->setFont(fittedTitle(props.compactCards, card.title->text(), width));
        card.title->setFixedWidth(width);
        if (card.description) card.description->setFixedWidth(width);
    }
    TemplateCards::Thumbnails shown =
        TemplateCards::thumbnails(books, accent, props.previewBrand, regionalPaper(), props.cardWidth, today);
    // The selection is not among the inputs compared, so a call that changes only the chosen card
    // ends here without resolving five pages again.
    if (!fresh && shown == thumbnails_) return;
    thumbnails_ = std::move(shown);
    const bool sample = !thumbnails_.latest;
    const BusinessDocument document = sample ? DesignSample::cardSample(books, today) : *thumbnails_.latest;
    // A card width of 153 gives a scale of 0.25. The shown height of 0.836 * 612 = 511.6 then
    // comes to 127.9, so the thumbnail is 128 high. The paper plays no part in that height.
    const double scale = props.cardWidth / 612;
    for (const Card& card : cards_) {
        // The five requests differ only in the template, so the cards show the same document side
        // by side.
        PaperRequest request;
        request.document = document;
        request.forPrint = true;
        request.templateDesign = card.design;
        request.accentHex = accent;
        request.previewBrand = props.previewBrand;
        if (sample) request.sampleCustomer = kelvo::tr("Sample customer").toStdString();
        request.paper = thumbnails_.paper;
        request.fillsPage = true;
        card.thumbnail->setPaper(HeldPaper::make(books, request, today), std::nullopt, scale, 4, false,
                                 shownShare * 612);
        card.badge->setVisible(sample);
        // The badge sits 5 in from the top trailing corner.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // This has to follow setPaper, which gives the thumbnail its width: at 153, with a badge
        // 40 wide, x is 108, or 5 when mirrored.
        card.badge->move(rtl ? 5 : card.thumbnail->width() - card.badge->width() - 5, 5);
    }
}

} // namespace kelvo
