/*
 * Builds the small display pieces an entry form is assembled from: a text link with an optional
 * symbol, a wrapped text beside a symbol, and the note, posting preview, document callout and rate
 * line made out of such pieces. The composite widgets create their children once in the
 * constructor, and a setter later fills them from a ready-made model value and shows or hides what
 * that value lacks. Nothing here works out bookkeeping figures or changes an entry. Clicks and
 * typed text leave through callbacks such as `onApply` and `onRate`, and the outcome comes back
 * through the next setter call.
 */
#include "app/views/entry/EntryFormParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// Comes without a picture, which `paintSymbol` sets. The parent owns the label, so callers keep a
// pointer only if they repaint or hide it later.
QLabel* symbolLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The label holds a finished pixmap, not the symbol's name or role, so showing another symbol or
// colour takes another call.
void paintSymbol(QLabel* label, const QString& symbol, double points, ColorRole role) {
    label->setPixmap(Painting::symbol(label, symbol, points, Icons::Weight::regular, role));
}

} // namespace

// MARK: - SymbolLink

SymbolLink::SymbolLink(const QString& title, std::optional<QString> symbol, const QFont& font, ColorRole role,
                       QWidget* parent)
    : KitButton(parent), symbol_(std::move(symbol)), role_(role) {
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setTitle(title);
    Painting::followTheme(this);
}

void SymbolLink::setTitle(const QString& title) {
    // An unchanged title stops here, so repeating the same text causes neither a new layout pass
    // nor a repaint.
    if (title == text()) return;
    setText(title);
    // The title is drawn by hand in `paintEvent`, so the name read out by assistive tools is kept
    // equal to it here.
    setAccessibleName(title);
    // The size policy is fixed, which makes `sizeHint` the link's actual size; without this call
    // the layout would keep the width of the previous title.
    updateGeometry();
    update();
}

QSize SymbolLink::sizeHint() const {
    // The 6 is the gap between symbol and title and must match the one in `paintEvent`: a symbol
    // 13 wide reserves 19. The font has to be sized in pixels, since `QFont::pixelSize()` returns
    // -1 for a font sized in points.
    const int icon = symbol_ ? static_cast<int>(Icons::pixelsForPoints(font().pixelSize())) + 6 : 0;
    // The height is the font's plus 4 but at least 20, so a 14 pixel font gives 20 and an 18 pixel
    // font gives 22.
    return withRingRoom(QSize(icon + Painting::textWidth(font(), text()), std::max(20, fontMetrics().height() + 4)));
}

void SymbolLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Applied before any drawing, so whatever it sets on the painter covers both the symbol and
    // the title.
    feedback_.apply(painter);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF room(clearOfRing());
    double x = 0;
    if (symbol_) {
        const QPixmap icon = Painting::symbol(this, *symbol_, font().pixelSize(), Icons::Weight::semibold, role_);
        // A pixmap counts device pixels while the painter works in logical ones: 26 pixels at a
        // ratio of 2 take up 13.
        const double w = icon.width() / icon.devicePixelRatio();
        const double h = icon.height() / icon.devicePixelRatio();
        painter.drawPixmap(QPointF(rtl ? room.right() - w : room.left(), (height() - h) / 2), icon);
        x = w + 6;
    }
    painter.setPen(Theme::color(isEnabled() ? role_ : ColorRole::textDisabled));
    const double textWidth = room.width() - x;
    // The title gets the room the symbol leaves. With a room 100 wide and x at 19 it has 81,
    // starting 19 in from the left, or at the left edge in a right-to-left layout, where the
    // symbol sits on the right.
    const QRectF area = rtl ? QRectF(room.left(), 0, textWidth, height()) : QRectF(room.left() + x, 0, textWidth, height());
    Painting::drawText(painter, area, Qt::AlignLeading | Qt::AlignVCenter, text());
}

// MARK: - SymbolText

SymbolText::SymbolText(const QFont& font, double symbolPoints, int spacing, bool centred, QWidget* parent)
    : QWidget(parent), symbolPoints_(symbolPoints) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    symbol_ = symbolLabel(this);
    // Top alignment keeps the symbol beside the first line when the text wraps; centring suits a
    // text of one line.
    row->addWidget(symbol_, 0, centred ? Qt::AlignVCenter : Qt::AlignTop);
    text_ = new TextLabel(font, ColorRole::textSecondary, this);
    text_->setWraps(true);
    row->addWidget(text_, 1);
}

void SymbolText::show(const QString& text, const std::optional<QString>& symbol, ColorRole textRole,
                      ColorRole symbolRole, int maxLines) {
    text_->setRole(textRole);
    text_->setText(text);
    // Caps the height rather than cutting the text: two lines at a spacing of 16 allow 34. Zero or
    // less sets no cap in this call.
    if (maxLines > 0) text_->setMaximumHeight(text_->fontMetrics().lineSpacing() * maxLines + 2);
    // A hidden widget takes no room in a Qt layout, so without a symbol the text starts at the
    // leading edge.
    symbol_->setVisible(symbol.has_value());
    if (symbol) paintSymbol(symbol_, *symbol, symbolPoints_, symbolRole);
}

QString SymbolText::text() const { return text_->text(); }

// MARK: - EditingNoteCard

EditingNoteCard::EditingNoteCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("editingNote"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    body_ = new SymbolText(Theme::uiSmall(), 13, 10, false, this);
    layout->addWidget(body_);
    Painting::followTheme(this);
}

void EditingNoteCard::setNote(const EntryTracking::EditingNote& note) {
    // A positive note tints only its symbol; the words keep the secondary colour either way.
    body_->show(note.text, note.symbol, ColorRole::textSecondary,
                note.positive ? ColorRole::positive : ColorRole::textSecondary);
}

void EditingNoteCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSidebar), Theme::color(ColorRole::border),
                         1);
}

// MARK: - PostingPreviewBox

PostingPreviewBox::PostingPreviewBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("postingPreview"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    auto* book = symbolLabel(this);
    paintSymbol(book, QStringLiteral("book"), 11, ColorRole::textTertiary);
    header->addWidget(book);
    auto* title = new TextLabel(Theme::system(11, QFont::Medium), ColorRole::textTertiary, this);
    title->setText(kelvo::tr("Will post"));
    header->addWidget(title);
    header->addStretch(1);
    transferNote_ = new TextLabel(Theme::system(11), ColorRole::textTertiary, this);
    transferNote_->setText(kelvo::tr("Not income or expense: it moves money between your accounts"));
    transferNote_->setElide(Qt::ElideRight);
    // Stays hidden until `setRows` is told that the entry is a transfer.
    transferNote_->hide();
    header->addWidget(transferNote_, 0);
    column->addLayout(header);
    empty_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    empty_->setWraps(true);
    empty_->setText(kelvo::tr("Fill in the amount and accounts to see the journal lines."));
    column->addWidget(empty_);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(6);
    column->addLayout(rows_);
    Painting::followTheme(this);
}

void PostingPreviewBox::setRows(const std::vector<PostingPreview::Row>& rows, bool transfer) {
    // Both visibilities are set before the comparison below, because `transfer` is not part of the
    // rows: the same rows with a different flag must still switch the note.
    transferNote_->setVisible(transfer);
    empty_->setVisible(rows.empty());
    // Equal rows keep their widgets, so a refresh that changes nothing in the preview rebuilds
    // nothing.
    if (rows == shown_) return;
    shown_ = rows;
    // `takeAt` hands over the layout item but not its widget, so each is disposed of separately.
    // The widget goes through `deleteLater`, which waits for the event loop, while the item can be
    // deleted at once.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    for (const PostingPreview::Row& row : rows) {
        auto* line = new QWidget(this);
        auto* cells = new QHBoxLayout(line);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setSpacing(8);
        auto* side = new TextLabel(Theme::amount(11), ColorRole::textTertiary, line);
        side->setText(row.side);
        side->setMinimumWidth(18);
        cells->addWidget(side);
        auto* account = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, line);
        account->setText(row.account);
        account->setElide(Qt::ElideRight);
        cells->addWidget(account, 0);
        if (row.conversion) {
            auto* conversion = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, line);
            conversion->setText(*row.conversion);
            conversion->setElide(Qt::ElideRight);
            cells->addWidget(conversion, 0);
        }
        // The stretch takes up the spare width, which pushes the amounts to the trailing edge,
        // where they line up from row to row.
        cells->addStretch(1);
        auto* amount = new TextLabel(Theme::amount(12), ColorRole::textSecondary, line);
        amount->setText(row.amount);
        cells->addWidget(amount);
        rows_->addWidget(line);
        // Shown now, so the sheet measures the rows on this turn rather than after it fitted.
        line->show();
    }
}

void PostingPreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The faint outline keeps the box apart from a light sheet, whose surface is as white as it.
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                         Theme::color(ColorRole::borderSubtle), 1);
}

// MARK: - OpenDocumentCallout

OpenDocumentCallout::OpenDocumentCallout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("openDocumentCallout"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    auto* symbol = symbolLabel(this);
    paintSymbol(symbol, QStringLiteral("doc.text"), 15, ColorRole::accentText);
    row->addWidget(symbol, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    headline_ = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, this);
    headline_->setWraps(true);
    column->addWidget(headline_);
    explanation_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    explanation_->setWraps(true);
    column->addWidget(explanation_);
    column->addSpacing(6);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    apply_ = new HeaderButton(HeaderButton::Kind::primary, this);
    apply_->setObjectName(QStringLiteral("recordAsPayment"));
    apply_->setHeaderCompact(false);
    apply_->onClick = [this] {
        // Looked up at the click, so the callback may be assigned after construction. Calling an
        // empty `std::function` would throw, hence the check.
        if (onApply) onApply();
    };
    actions->addWidget(apply_);
    // Created without a title; `setCallout` supplies the wording.
    keep_ = new SymbolLink(QString(), std::nullopt, Theme::uiSmall(), ColorRole::textSecondary, this);
    keep_->setObjectName(QStringLiteral("keepEntry"));
    keep_->onClick = [this] {
        if (onKeep) onKeep();
    };
    actions->addWidget(keep_);
    actions->addStretch(1);
    column->addLayout(actions);
    row->addLayout(column, 1);
    Painting::followTheme(this);
}

// The wording of the headline, the explanation and both actions comes from the callout, so it must
// be set before the widget has anything to say.
void OpenDocumentCallout::setCallout(const OpenDocumentMatch::Callout& callout) {
    headline_->setText(callout.headline);
    explanation_->setText(callout.explanation);
    apply_->setProps({callout.apply, QStringLiteral("banknote"), ColorRole::accent, ColorRole::onAccent});
    keep_->setTitle(callout.keep);
}

void OpenDocumentCallout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::accentSubtle),
                         Painting::tinted(ColorRole::accent, 0.7), 1);
}

// MARK: - RateLineView

RateLineView::RateLineView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rateLine"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    auto* arrows = symbolLabel(this);
    paintSymbol(arrows, QStringLiteral("arrow.left.arrow.right"), 10, ColorRole::textTertiary);
    line->addWidget(arrows);
    missing_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    line->addWidget(missing_);
    value_ = new TextLabel(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, this);
    line->addWidget(value_);
    detail_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    // Eliding in the middle keeps both the start and the end of a long detail readable.
    detail_->setElide(Qt::ElideMiddle);
    line->addWidget(detail_);
    change_ = new SymbolLink(kelvo::tr("Change rate"), std::nullopt, Theme::system(12, QFont::Medium),
                             ColorRole::accentText, this);
    change_->setObjectName(QStringLiteral("changeRate"));
    change_->onClick = [this] {
        if (onChangeRate) onChangeRate();
    };
    line->addSpacing(6);
    line->addWidget(change_);
    line->addStretch(1);
    column->addLayout(line);
    // The label, field and hint share one container, so `setLine` shows or hides them together.
    row_ = new QWidget(this);
    auto* rateRow = new QHBoxLayout(row_);
    rateRow->setContentsMargins(0, 0, 0, 0);
    rateRow->setSpacing(8);
    rowLabel_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, row_);
    rateRow->addWidget(rowLabel_);
    rate_ = new NumberField(row_);
    rate_->setObjectName(QStringLiteral("rateField"));
    rate_->setFixedWidth(120);
    rate_->editor()->setFont(Theme::amount(12));
    rate_->onEdited = [this](const QString& text) {
        // Passes on the text as typed, in UTF-8 and unparsed, so the receiver has to cope with an
        // empty or half-written number.
        if (onRate) onRate(text.toStdString());
    };
    rateRow->addWidget(rate_);
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, row_);
    note->setWraps(true);
    note->setText(kelvo::tr("From your rates for this date. Change it to match your bank."));
    rateRow->addWidget(note, 1);
    column->addWidget(row_);
}

void RateLineView::focusRate() {
    rate_->editor()->setFocus(Qt::OtherFocusReason);
    // With the old rate selected, the first key typed replaces it. The field can take keys only
    // while its row is shown, which `setLine` decides.
    rate_->editor()->selectAll();
}

void RateLineView::setLine(const RateLine::Line& line, const std::string& rate) {
    missing_->setVisible(line.missing.has_value());
    // An absent value also clears the text, so a hidden label keeps no words from an earlier line.
    missing_->setText(line.missing.value_or(QString()));
    value_->setVisible(line.value.has_value());
    value_->setText(line.value.value_or(QString()));
    // The detail and the missing-rate message exclude each other, while the value is shown or
    // hidden on its own.
    detail_->setVisible(!line.missing);
    detail_->setText(line.detail);
    change_->setVisible(line.offersChange);
    row_->setVisible(line.showsRow);
    rowLabel_->setText(line.rowLabel);
    // The rate arrives apart from the line, as text in the same UTF-8 form that `onRate` sends
    // out.
    rate_->setProps({QString::fromStdString(rate), QString()});
}

} // namespace kelvo

#include "moc_EntryFormParts.cpp"
