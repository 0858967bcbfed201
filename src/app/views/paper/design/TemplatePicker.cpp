#include "app/views/paper/design/TemplatePicker.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/paper/design/SamplePaperView.h"
#include "app/views/paper/model/DesignSample.h"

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

TemplatePicker::TemplatePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("templatePicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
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
        column->addWidget(title);
        auto* badge = new SampleBadge(thumbnail);
        button->onClick = [this, design] {
            if (onPick) onPick(design);
        };
        row->addWidget(button);
        cards_.push_back({design, button, thumbnail, badge});
    }
    row->addStretch(1);
}

void TemplatePicker::setProps(const Props& props, const Workspace& books, LocalDate today) {
    const BusinessDocument* latest = DesignSample::latestInvoice(books);
    const bool sample = latest == nullptr;
    const BusinessDocument document = sample ? DesignSample::cardSample(books, today) : *latest;
    const double scale = props.cardWidth / 612;
    for (const Card& card : cards_) {
        PaperRequest request;
        request.document = document;
        request.forPrint = true;
        request.templateDesign = card.design;
        request.accentHex = props.accent;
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
}

} // namespace kelvo
