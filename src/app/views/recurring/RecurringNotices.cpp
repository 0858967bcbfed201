/*
 * Provides the button for due items and two notice boxes, one for the result of a run and one for
 * arriving from Bills. The fixed parts are built in the constructors, while
 * RecurringResultNotice::setNotice makes its links anew for each notice. Clicks in the notices go
 * to function members that are looked up at the click, so they may be set later, and an unset one
 * does nothing. Each widget paints its own rounded box and reads its colours from the theme as it
 * paints.
 */
#include "app/views/recurring/RecurringNotices.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/recurring/RecurringParts.h"

namespace kelvo {

DueButton::DueButton(QWidget* parent) : KitButton(parent) {
    setObjectName(QStringLiteral("recurringDue"));
    setCursor(Qt::PointingHandCursor);
    // With a fixed policy the button is exactly as large as sizeHint() says, so its width follows
    // the title.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void DueButton::setTitle(const QString& title) {
    // An unchanged title stops here and causes no new layout or repaint.
    if (title == title_) return;
    title_ = title;
    setAccessibleName(title);
    updateGeometry();
    update();
}

// Margin, symbol, gap, title and margin: a title 80 wide gives 10 + 12 + 6 + 80 + 10 = 118.
// paintEvent uses the same margin and gap, so change them together.
QSize DueButton::sizeHint() const { return {10 + 12 + 6 + Painting::textWidth(Theme::uiMedium(), title_) + 10, 28}; }

void DueButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::warningSubtle),
                         Painting::tinted(ColorRole::warning, 0.7), 1);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPixmap clock = Painting::symbol(this, QStringLiteral("clock"), 11, Icons::Weight::semibold, ColorRole::warning);
    const QSizeF size = clock.deviceIndependentSize();
    // The sides are swapped by hand for right to left. At width 118 with a symbol 12 wide and a
    // title of 80, the symbol goes to 96 and the title to 96 - 6 - 80 = 10; left to right they
    // start at 10 and 28.
    const double symbolX = rtl ? width() - 10 - size.width() : 10;
    painter.drawPixmap(QPointF(symbolX, (height() - size.height()) / 2), clock);
    painter.setFont(Theme::uiMedium());
    painter.setPen(Theme::color(ColorRole::warning));
    const int textWidth = Painting::textWidth(Theme::uiMedium(), title_);
    const double textX = rtl ? symbolX - 6 - textWidth : symbolX + size.width() + 6;
    painter.drawText(QRectF(textX, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignHCenter, title_);
}

RecurringResultNotice::RecurringResultNotice(QWidget* parent)
    : QWidget(parent), row_(new QHBoxLayout(this)), text_(nullptr), links_(nullptr) {
    setObjectName(QStringLiteral("recurringResult"));
    row_->setContentsMargins(14, 10, 14, 10);
    row_->setSpacing(10);
    row_->addWidget(RecurringParts::icon(QStringLiteral("checkmark.circle"), 16, 13, ColorRole::positive, this));
    text_ = RecurringParts::label(Theme::system(12, QFont::Medium), ColorRole::textPrimary, {}, this, true);
    // The stretch gives the text all spare width and keeps the links at the trailing end.
    row_->addWidget(text_, 1);
    row_->addSpacing(8);
    Painting::followTheme(this);
}

void RecurringResultNotice::setNotice(const RecurringRunNotice& notice) {
    text_->setText(notice.text());
    // On the first call this is null and nothing happens. Later it takes the old buttons with it
    // as children, and Qt drops the deleted widget from the row's layout.
    delete links_;
    links_ = new QWidget(this);
    auto* links = new QHBoxLayout(links_);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(10);
    if (!notice.draftEntries.empty()) {
        KitButton* drafts = RecurringParts::link(kelvo::tr("Drafts in Transactions"), "recurringResultDrafts", links_,
                                                 QStringLiteral("arrow.forward"));
        drafts->onClick = [this] { if (openDrafts) openDrafts(); };
        links->addWidget(drafts);
    }
    // At most two documents get a link, however many the run made; with five, the first two are
    // shown.
    for (std::size_t i = 0; i < notice.documents.size() && i < 2; ++i) {
        const RecurringRunNotice::Document& document = notice.documents[i];
        const QString title = document.number.empty() ? kelvo::tr("Draft") : QString::fromStdString(document.number);
        KitButton* open =
            RecurringParts::link(title, "recurringResultDocument", links_, QStringLiteral("arrow.forward"));
        // Copied into the handler because `notice` is only a reference for this call, while the
        // click comes later.
        const Uuid id = document.id;
        const DocumentKind kind = document.kind;
        open->onClick = [this, id, kind] { if (openDocument) openDocument(id, kind); };
        links->addWidget(open);
    }
    // The close button belongs to the links widget, so it is rebuilt with it and does not exist
    // before the first setNotice.
    auto* closeButton = new SymbolButton(QStringLiteral("xmark"), 18, 10, Icons::Weight::semibold, links_);
    closeButton->setObjectName(QStringLiteral("recurringResultClose"));
    closeButton->setRole(ColorRole::textTertiary);
    iconHelp(closeButton, kelvo::tr("Close"));
    closeButton->onClick = [this] { if (close) close(); };
    links->addWidget(closeButton);
    // Added last each time, so the links come after the text and the spacing again.
    row_->addWidget(links_, 0, Qt::AlignVCenter);
}

void RecurringResultNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::positiveSubtle),
                         Painting::tinted(ColorRole::positive, 0.35), 1);
}

FromBillsNotice::FromBillsNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recurringFromBills"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    row->addWidget(RecurringParts::icon(QStringLiteral("arrow.backward"), 14, 11, ColorRole::textSecondary, this));
    row->addWidget(RecurringParts::label(
                       Theme::uiSmall(), ColorRole::textSecondary,
                       kelvo::tr("From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card."),
                       this, true),
                   1);
    KitButton* clearButton = RecurringParts::link(kelvo::tr("Clear filter"), "recurringFromBillsClear", this);
    // The click only calls out; the notice does not hide itself, which is left to its owner.
    clearButton->onClick = [this] { if (clear) clear(); };
    row->addWidget(clearButton);
    Painting::followTheme(this);
}

void FromBillsNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgHover), Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_RecurringNotices.cpp"
