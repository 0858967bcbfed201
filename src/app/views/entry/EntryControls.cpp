/*
 * Builds the controls of an entry form: a segmented kind picker, an amount with its currency menu,
 * a compact amount with a sign, and a labelled block around another widget. The picker and the
 * amount widgets are driven from outside: the caller pushes state in through `setSelection` or
 * `setProps`, and user input goes back through `onPick`, `onText` or `onCurrency`. The amount
 * widgets record typed text in `props_` before they report it, while a picked kind or currency is
 * only reported and takes effect once the caller sets it. Frames and segments are painted here
 * rather than by the child fields.
 */
#include "app/views/entry/EntryControls.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

struct KindSegmentText {
    TransactionKind kind;
    const char* label;
    const char* symbol;
    const char* name;
};

// The order here is the order on screen, and `KindPicker` relies on it: `segments_[i]` is built
// from `kindSegments[i]`, and later lookups pair the two by index.
constexpr KindSegmentText kindSegments[] = {
    {TransactionKind::moneyOut, "Money out", "arrow.up.right", "kindMoneyOut"},
    {TransactionKind::moneyIn, "Money in", "arrow.down.left", "kindMoneyIn"},
    {TransactionKind::transfer, "Transfer", "arrow.left.arrow.right", "kindTransfer"},
    {TransactionKind::journal, "Journal", "book", "kindJournal"},
};

// The labels, marked for the translation tables where the table above holds them.
[[maybe_unused]] constexpr const char* kindLabels[] = {textKey("Money out"), textKey("Money in"), textKey("Transfer"),
                                                       textKey("Journal")};

// One segment: the symbol and the label side by side, centred; the selected one on the active
// background.
class KindSegment : public KitButton {
public:
    KindSegment(const KindSegmentText& text, QWidget* parent) : KitButton(parent), text_(text) {
        setObjectName(QString::fromLatin1(text.name));
        setCheckable(true);
        setFixedHeight(30);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The label is only painted, not set as the button's text, so assistive tools get it from
        // here.
        setAccessibleName(trKit(text.label));
        Painting::followTheme(this);
    }
    // Room for the symbol (13), the gap (6) and 16 of padding beside the label: a label 60 wide
    // asks for 95 by 30.
    [[nodiscard]] QSize sizeHint() const override {
        const QFont font = Theme::system(12, QFont::Medium);
        return QSize(Painting::textWidth(font, trKit(text_.label)) + 13 + 6 + 16, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        if (!isEnabled()) painter.setOpacity(0.5);
        const bool selected = isChecked();
        if (selected) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), {}, 0);
        const QFont font = Theme::system(12, QFont::Medium);
        const QString label = trKit(text_.label);
        const QPixmap icon = Painting::symbol(this, QString::fromLatin1(text_.symbol), 11, Icons::Weight::semibold,
                                              selected ? ColorRole::textPrimary : ColorRole::textTertiary);
        // The pixmap's size is in device pixels, while the layout here is in logical ones: 22
        // pixels at a ratio of 2 take 11.
        const double iconWidth = icon.width() / icon.devicePixelRatio();
        const double textWidth = Painting::textWidth(font, label);
        const double total = iconWidth + 6 + textWidth;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Centres symbol, gap and label as one group, then swaps their order for right-to-left.
        // With a width of 120, a symbol of 12 and a label of 60, the total is 78 and x is 21: the
        // symbol goes at 21 and the label at 39, or mirrored, the label at 21 and the symbol at
        // 87.
        double x = (width() - total) / 2;
        const double iconX = rtl ? x + textWidth + 6 : x;
        const double textX = rtl ? x : x + iconWidth + 6;
        painter.drawPixmap(QPointF(iconX, (height() - icon.height() / icon.devicePixelRatio()) / 2), icon);
        painter.setFont(font);
        painter.setPen(Theme::color(selected ? ColorRole::textPrimary : ColorRole::textSecondary));
        Painting::drawText(painter, QRectF(textX, 0, textWidth, height()), Qt::AlignCenter, label);
    }

private:
    KindSegmentText text_;
};

} // namespace

KindPicker::KindPicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("kindPicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(2);
    for (const KindSegmentText& text : kindSegments) {
        auto* segment = new KindSegment(text, this);
        const TransactionKind kind = text.kind;
        segment->onClick = [this, kind] {
            // The segment shows the selection the editor sets, not the click.
            setSelection(selection_);
            // `selection_` still holds the old kind here; the highlight moves only when the owner
            // answers with `setSelection`.
            if (onPick) onPick(kind);
        };
        row->addWidget(segment, 1);
        segments_.push_back(segment);
    }
    choice_ = new ChoiceGroup(this, segments_);
    // Must follow the creation of `choice_`, which `setSelection` dereferences.
    setSelection(selection_);
    Painting::followTheme(this);
}

// Sets the shown kind without running `onPick`, so the owner can call it from its own handler
// without a loop.
void KindPicker::setSelection(TransactionKind kind) {
    selection_ = kind;
    for (std::size_t i = 0; i < segments_.size(); ++i) segments_[i]->setChecked(kindSegments[i].kind == kind);
    // Reads the checked states, so it has to come after the loop that sets them.
    choice_->chooseWhere(segments_, [](const QAbstractButton* segment) { return segment->isChecked(); });
}

// Gives null for a kind that has no row in `kindSegments`.
QAbstractButton* KindPicker::segment(TransactionKind kind) const {
    for (std::size_t i = 0; i < segments_.size(); ++i)
        if (kindSegments[i].kind == kind) return segments_[i];
    return nullptr;
}

void KindPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border),
                         1);
}

AmountField::AmountField(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);
    menu_ = new ASelect(this);
    menu_->setObjectName(QStringLiteral("currencyMenu"));
    menu_->onPick = selectPick<CurrencyCode>([this](const CurrencyCode& code) {
        if (onCurrency) onCurrency(code);
    });
    row->addWidget(menu_, 0, Qt::AlignVCenter);
    field_ = new MoneyField(this);
    field_->setObjectName(QStringLiteral("amountText"));
    field_->onChange = [this](const std::string& text) {
        // Kept in step with the typing so that a caller echoing the same text back hits the early
        // return in `setProps`, while a different text still reaches the field.
        props_.text = text;
        if (onText) onText(text);
    };
    // The inner field is unframed, so a focus change has to repaint this widget's border.
    field_->onFocus = [this](bool focused) {
        focused_ = focused;
        update();
    };
    // The frame is the field's: it marks an amount the field refuses as the field's own does.
    connect(field_, &TextField::readingChanged, this, qOverload<>(&QWidget::update));
    row->addWidget(field_, 1);
    Painting::followTheme(this);
    setProps(props_);
}

void AmountField::setProps(const Props& props) {
    // The placeholder is filled in further down, so an empty one means the children were never
    // configured. Without this test the constructor's call, which passes `props_` itself, would
    // compare equal and set up nothing.
    const bool first = menu_->props().placeholder.isEmpty();
    if (!first && props == props_) return;
    props_ = props;
    setFixedHeight(props.large ? 52 : 32);
    std::vector<SelectOption<CurrencyCode>> options;
    for (const CurrencyCode& code : props.currencies) {
        SelectOption<CurrencyCode> option;
        option.value = code;
        option.label = code.rawValue();
        options.push_back(std::move(option));
    }
    ASelect::Props menu;
    menu.options = selectOptions(options);
    menu.selection = QVariant::fromValue(props.currency);
    menu.placeholder = QString::fromUtf8(textKey("Choose…"));
    menu.chip = true;
    menu.listWidth = 260;
    menu.lines = 1;
    menu_->setProps(menu);
    nameByRow(menu_, trKit("Currency"), props.label);
    // With fewer than two currencies there is nothing to choose, so the menu is disabled even
    // while the amount stays editable.
    menu_->setEnabled(props.enabled && props.currencies.size() >= 2);
    // Starts from the field's present props, so settings not named here keep their values.
    MoneyField::Props field = field_->moneyProps();
    field.text = props.text;
    field.currency = props.currency;
    field.size = 13;
    field.large = props.large;
    field.framed = false;
    field.sign = true;
    field.enabled = props.enabled;
    field_->setProps(field);
    setEnabled(props.enabled);
    if (!props.enabled) {
        // One effect is enough for repeated disabled updates. The widget owns it, and setting null
        // below deletes it.
        if (!graphicsEffect()) {
            auto* dim = new QGraphicsOpacityEffect(this);
            dim->setOpacity(0.7);
            setGraphicsEffect(dim);
        }
    } else if (graphicsEffect()) {
        setGraphicsEffect(nullptr);
    }
    update();
}

void AmountField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool refused = !field_->refusal().isEmpty();
    // A refusal outranks focus: a focused field with a refused amount gets the negative colour,
    // not the accent. Either state thickens the line from 1 to 1.5.
    const ColorRole border = refused ? ColorRole::negative : focused_ ? ColorRole::accentMark : ColorRole::border;
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgSurface), Theme::color(border),
                         focused_ || refused ? 1.5 : 1);
}

SymbolMoneyField::SymbolMoneyField(QWidget* parent) : MoneyField(parent) {
    // Takes the base field's `onChange` for its own bookkeeping, so users of this class listen on
    // `onText`; replacing `onChange` would leave `props_.text` and the sign stale. `onText` runs
    // last because nothing may touch the members after it.
    onChange = [this](const std::string& text) {
        props_.text = text;
        refreshSign();
        if (onText) onText(text); // may delete this field
    };
    setProps(props_);
}

void SymbolMoneyField::setProps(const Props& props) {
    props_ = props;
    MoneyField::Props field = moneyProps();
    field.text = props.text;
    field.currency = props.currency;
    field.size = 12;
    field.enabled = props.enabled;
    field.completesDecimals = true;
    // Quiet passes a present but empty placeholder, which differs from passing none at all.
    field.placeholder = props.quiet ? std::optional<QString>(QString()) : std::nullopt;
    field.sign = true;
    MoneyField::setProps(field);
    refreshSign();
}

// `focused_` is set first so that a `refreshSign` during the base call already sees the new state.
// The base call may also end in this field's deletion, hence the guarded pointer before members
// are used again.
void SymbolMoneyField::focusChanged(bool focused) {
    const QPointer<SymbolMoneyField> alive(this);
    focused_ = focused;
    MoneyField::focusChanged(focused);
    if (alive) refreshSign();
}

// Hides the sign only when all three hold: quiet, empty and not focused. A quiet field shows it on
// focus, and keeps it after focus leaves if it holds "5".
void SymbolMoneyField::refreshSign() { signLabel()->setVisible(!(props_.quiet && props_.text.empty() && !focused_)); }

// `content` must not be null; it is reparented to the block, which then deletes it as its child.
// `setLabel` comes last because it needs both `label_` and `content_`.
FieldBlock::FieldBlock(const QString& label, QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    label_ = new TextLabel(Theme::uiMedium(), ColorRole::textSecondary, this);
    head->addWidget(label_);
    head->addStretch(1);
    note_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    // A note too long for the row loses its beginning and keeps its end.
    note_->setElide(Qt::ElideLeft);
    note_->hide();
    head->addWidget(note_, 0);
    column->addLayout(head);
    content->setParent(this);
    column->addWidget(content);
    hint_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    hint_->setWraps(true);
    hint_->hide();
    column->addWidget(hint_);
    setLabel(label);
}

// Translates the key first and compares the shown text, so a repeated label does no work. An empty
// label names nothing.
void FieldBlock::setLabel(const QString& label) {
    const QString shown = trKit(label.toStdString());
    if (shown == label_->text()) return;
    label_->setText(shown);
    if (!shown.isEmpty()) nameByLabel(label_, content_);
}

void FieldBlock::setNote(const std::optional<QString>& note) {
    note_->setVisible(note.has_value());
    note_->setText(note.value_or(QString()));
}

// With no hint and `keepRoom`, the label stays visible but blank at one line's height; without
// `keepRoom` it is hidden and takes no space. The height is a minimum, so a hint that wraps to two
// lines still grows the block.
void FieldBlock::setHint(const std::optional<QString>& hint, bool keepRoom) {
    hint_->setMinimumHeight(keepRoom ? QFontMetrics(hint_->font()).height() : 0);
    hint_->setVisible(hint.has_value() || keepRoom);
    hint_->setText(hint.value_or(QString()));
}

} // namespace kelvo

#include "moc_EntryControls.cpp"
