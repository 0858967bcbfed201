#include "app/views/paper/design/TemplatePicker.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/BrandPalette.h"
#include "app/views/kit/model/ColorPanel.h"
#include "app/views/paper/design/SamplePaperView.h"
#include "app/views/paper/model/DesignSample.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The cards' height is this share of their width: the upper part of the page.
constexpr double shownShare = 0.836;

const char* templateTitle(InvoiceTemplate design) {
    switch (design) {
    case InvoiceTemplate::classic: return "Classic";
    case InvoiceTemplate::bold: return "Bold";
    case InvoiceTemplate::minimal: return "Minimal";
    case InvoiceTemplate::modern: return "Modern";
    case InvoiceTemplate::formal: return "Formal";
    }
    return "Classic";
}

const char* templateDescription(InvoiceTemplate design) {
    switch (design) {
    case InvoiceTemplate::classic: return textKey("Ruled and neutral");
    case InvoiceTemplate::bold: return textKey("Brand colour band");
    case InvoiceTemplate::minimal: return textKey("Serif, lots of space");
    case InvoiceTemplate::modern: return textKey("Compact, many lines");
    case InvoiceTemplate::formal: return textKey("Boxed, amount in words");
    }
    return textKey("Ruled and neutral");
}

// One card: a plain button holding the thumbnail and the title, filled and ringed in the
// accent's selection colours when it is the template chosen.
class CardButton : public KitButton {
public:
    explicit CardButton(QWidget* parent) : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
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
        setAttribute(Qt::WA_TransparentForMouseEvents);
        Painting::followTheme(this);
        const QString text = kelvo::tr("Sample");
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

} // namespace

// The colours of the accent row: 18-point dots 6 apart, the accent shown ringed 3 outside its
// dot; a click on a dot hands its colour to `onPick`. One widget, so a ring may reach into the gap.
class AccentDots : public QWidget {
public:
    explicit AccentDots(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("accentDots"));
        setCursor(Qt::PointingHandCursor);
        const int count = static_cast<int>(brandPalette.size());
        setFixedSize(2 * ring + count * dot + (count - 1) * gap, dot + 2 * ring);
        Painting::followTheme(this);
    }
    std::function<void(const std::string&)> onPick;
    void setShown(std::optional<std::string> shown) {
        shown_ = std::move(shown);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& colors = brandPalette;
        for (std::size_t at = 0; at < colors.size(); ++at) {
            const QPointF centre = centreOf(static_cast<int>(at));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ColorPanelModel::colorFromHex(colors[at]).value_or(QColor(Qt::gray)));
            painter.drawEllipse(centre, dot / 2.0, dot / 2.0);
            if (shown_ && *shown_ == colors[at]) {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(Theme::color(ColorRole::textPrimary), 2));
                const double radius = dot / 2.0 + 3 + 1;
                painter.drawEllipse(centre, radius, radius);
            }
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const auto& colors = brandPalette;
        for (std::size_t at = 0; at < colors.size(); ++at) {
            const QPointF offset = event->position() - centreOf(static_cast<int>(at));
            if (QPointF::dotProduct(offset, offset) <= (dot / 2.0 + 3) * (dot / 2.0 + 3)) {
                if (onPick) onPick(std::string(colors[at])); // may set new props
                return;
            }
        }
    }

private:
    static constexpr int dot = 18;
    static constexpr int gap = 6;
    static constexpr int ring = 5;
    [[nodiscard]] QPointF centreOf(int at) const {
        const double fromLeading = ring + at * (dot + gap) + dot / 2.0;
        return {layoutDirection() == Qt::RightToLeft ? width() - fromLeading : fromLeading, height() / 2.0};
    }
    std::optional<std::string> shown_;
};

TemplatePicker::TemplatePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("templatePicker"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    cardRow_ = row;
    stack->addLayout(row);
    for (const InvoiceTemplate design : {InvoiceTemplate::classic, InvoiceTemplate::bold, InvoiceTemplate::minimal,
                                         InvoiceTemplate::modern, InvoiceTemplate::formal}) {
        auto* button = new CardButton(this);
        button->setObjectName(QStringLiteral("templateCard"));
        button->setCheckable(true);
        button->setAccessibleName(kelvo::tr(templateTitle(design)));
        auto* column = new QVBoxLayout(button);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(6);
        auto* thumbnail = new SamplePaperView(button);
        thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(thumbnail, 0, Qt::AlignLeading);
        auto* title = TextLabel::made(Theme::system(10.5, QFont::Medium), ColorRole::textPrimary,
                                      kelvo::tr(templateTitle(design)), button);
        title->setElide(Qt::ElideRight);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* texts = new QVBoxLayout;
        texts->setContentsMargins(0, 0, 0, 0);
        texts->setSpacing(1);
        texts->addWidget(title);
        auto* description =
            TextLabel::made(Theme::system(11), ColorRole::textTertiary, kelvo::tr(templateDescription(design)), button);
        description->setElide(Qt::ElideRight);
        description->setAttribute(Qt::WA_TransparentForMouseEvents);
        description->hide();
        texts->addWidget(description);
        column->addLayout(texts);
        auto* badge = new SampleBadge(thumbnail);
        button->onClick = [this, design] {
            if (onPick) onPick(design);
        };
        row->addWidget(button);
        cards_.push_back({design, button, thumbnail, badge, title, description});
    }
    row->addStretch(1);

    accents_ = new QWidget(this);
    accents_->setObjectName(QStringLiteral("templateAccents"));
    auto* dots = new QHBoxLayout(accents_);
    dots->setContentsMargins(0, 0, 0, 0);
    dots->setSpacing(0);
    dots->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, kelvo::tr("Colour"), accents_));
    // 6 and 4 more after the label, less the room the dots keep for a ring.
    dots->addSpacing(6 + 4 - 5);
    dots_ = new AccentDots(accents_);
    dots_->onPick = [this](const std::string& hex) {
        if (onAccent) onAccent(hex);
    };
    dots->addWidget(dots_);
    dots->addStretch(1);
    accents_->hide();
    stack->addWidget(accents_);
}

void TemplatePicker::setProps(const Props& props, const Workspace& books, LocalDate today) {
    const BusinessDocument* latest = DesignSample::latestInvoice(books);
    const bool sample = latest == nullptr;
    const BusinessDocument document = sample ? DesignSample::cardSample(books, today) : *latest;
    const double scale = props.cardWidth / 612;
    const std::optional<std::string> accent = props.accent ? props.accent : props.logoColor;
    cardRow_->setSpacing(props.compact ? 6 : props.cardWidth < 134 ? 8 : 10);
    for (const Card& card : cards_) {
        const int inset = props.compact ? 4 : 6;
        card.button->layout()->setContentsMargins(inset, inset, inset, inset);
        card.title->setFont(props.compact ? Theme::system(10.5, QFont::Medium) : Theme::uiMedium());
        card.description->setVisible(!props.compact);
        PaperRequest request;
        request.document = document;
        request.forPrint = true;
        request.templateDesign = card.design;
        request.accentHex = accent;
        request.previewBrand = props.previewBrand;
        if (sample) request.sampleCustomer = kelvo::tr("Sample customer").toStdString();
        request.paper = PaperSize::letter;
        request.fillsPage = true;
        card.thumbnail->setPaper(HeldPaper::make(books, request, today), std::nullopt, scale, 4, false,
                                 shownShare * 612);
        static_cast<CardButton*>(card.button)->setOn(card.design == props.selected);
        card.badge->setVisible(sample);
        // The badge sits 5 in from the top trailing corner.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        card.badge->move(rtl ? 5 : card.thumbnail->width() - card.badge->width() - 5, 5);
    }
    accents_->setVisible(props.showsAccent);
    dots_->setShown(accent);
}

} // namespace kelvo
