/*
 * Builds the paper strip and the payment plan section of the invoice editor and keeps their
 * controls in step with the form. Data comes in through `setProps`, which spreads it over controls
 * made earlier in the constructors. An edit goes out through a callback, tested first because the
 * owner may leave it unset, and the form's answer returns as new props. The plan section keeps a
 * copy of its last props, since its term rows are synced from that copy; the strip keeps none.
 * Term rows are matched by term id, so a row and its focus can outlive a change in the list around
 * it.
 */
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// One of the two ways of billing a plan: a radio mark, the title and the detail on a card.
class BillingCard : public KitButton {
public:
    BillingCard(QString title, QString detail, QWidget* parent)
        : KitButton(parent), title_(std::move(title)), detail_(std::move(detail)) {
        // Both cards expand sideways and so share the row's width, while their height comes from
        // `heightForWidth`, as the detail text wraps differently at each width.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        Painting::followTheme(this);
    }
    // A repaint is enough here: the selection changes only colours, mark and border, none of which
    // `heightForWidth` counts.
    void setSelected(bool selected) {
        selected_ = selected;
        update();
    }
    // The size policy set in the constructor doesn't carry the height-for-width flag, so this
    // override is what tells a layout to ask `heightForWidth`.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Adds up the same parts `paintEvent` draws: 12 above, the 18 title line, a gap of 4, the
    // wrapped detail, 12 below. At width 300 the detail wraps within 276, and one that comes out
    // 28 tall makes a card of 74. The font and the 24 taken off the width must match the drawing,
    // or the detail is cut off or leaves a gap.
    [[nodiscard]] int heightForWidth(int width) const override {
        const QRect detail = QFontMetrics(Theme::system(11)).boundingRect(QRect(0, 0, width - 24, 1000),
                                                                          Qt::TextWordWrap, detail_);
        return 12 + 18 + 4 + detail.height() + 12;
    }
    [[nodiscard]] QSize sizeHint() const override { return QSize(300, heightForWidth(300)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(selected_ ? ColorRole::accentSubtle : ColorRole::bgApp),
                             Theme::color(selected_ ? ColorRole::accentMark : ColorRole::border), selected_ ? 1.5 : 1);
        const Qt::LayoutDirection direction = layoutDirection();
        const QPixmap mark = Painting::symbol(this, selected_ ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"),
                                              12, Icons::Weight::regular,
                                              selected_ ? ColorRole::accentMark : ColorRole::textTertiary);
        const QSizeF size = mark.deviceIndependentSize();
        // Positions are worked out left to right and then mirrored. In a card 300 wide, a mark 12
        // wide sits at x 12, or at x 276 when the layout runs right to left.
        const QRect markBox = QStyle::visualRect(direction, rect(), QRect(12, 12, int(size.width()), 18));
        // Centres the mark on the title's 18-tall line: a mark 12 tall is drawn at y 15.
        painter.drawPixmap(QPointF(markBox.left(), 12 + (18 - size.height()) / 2), mark);
        painter.setFont(Theme::system(12.5, QFont::DemiBold));
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // The title starts 8 after the mark, so it follows the mark's real width: with a mark 12
        // wide it starts at 32 and, in a card 300 wide, has 256 left before the margin.
        const int textLeft = 12 + int(size.width()) + 8;
        Painting::drawText(painter, QStyle::visualRect(direction, rect(), QRect(textLeft, 12, width() - textLeft - 12, 18)),
                           Qt::AlignLeading | Qt::AlignVCenter, title_);
        painter.setFont(Theme::system(11));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        // The detail starts at 34, which is the 12 above, the title's 18 and the gap of 4 that
        // `heightForWidth` counts. It runs the full inner width, under the mark as well as the
        // title.
        painter.drawText(QStyle::visualRect(direction, rect(), QRect(12, 34, width() - 24, height() - 34 - 12)),
                         Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, detail_);
    }

private:
    QString title_;
    QString detail_;
    bool selected_ = false;
};

// One row of the terms table.
class TermRowWidget : public QWidget {
public:
    // The row has no callbacks of its own and calls those of `section` directly. The plain pointer
    // holds because the row is made inside `rows_`, a descendant of that section, and is deleted
    // with it at the latest.
    TermRowWidget(PlanSectionView* section, QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 5, 0, 5);
        row->setSpacing(10);
        number_ = textLabel({}, Theme::amount(12), ColorRole::textSecondary, this);
        // The widths 28, 170 and 180 of the number, date and amount are repeated in `TermsHeader`;
        // change them in both places, or the captions no longer fit their columns.
        number_->setFixedWidth(28);
        row->addWidget(number_);
        date_ = new ADateField(this);
        date_->setObjectName(QStringLiteral("termDate"));
        date_->setFixedWidth(170);
        date_->onChange = [this, section](LocalDate day) {
            TermRow changed = term_;
            changed.dueDate = day;
            if (section->onTerm) section->onTerm(changed);
        };
        row->addWidget(date_);
        label_ = new TextField(this);
        label_->setObjectName(QStringLiteral("termLabel"));
        label_->onEdited = [this, section](const QString& text) {
            TermRow changed = term_;
            changed.label = text.toStdString();
            // Kept in the row at once, so an amount typed before the form answers is sent together
            // with this label. It is stored before the callback runs, because the form may answer
            // within that call through `setTerm`, and its term must be the one that stays.
            term_ = changed;
            if (section->onTerm) section->onTerm(changed);
        };
        row->addWidget(label_, 1);
        amount_ = new MoneyField(this);
        amount_->setObjectName(QStringLiteral("termAmount"));
        amount_->setFixedWidth(180);
        amount_->onChange = [this, section](const std::string& text) {
            TermRow changed = term_;
            changed.amount = text;
            term_ = changed;
            if (section->onTerm) section->onTerm(changed);
        };
        row->addWidget(amount_);
        // Remove and the lock share one slot of fixed width and `setTerm` shows exactly one of
        // them, so the amount beside them doesn't move when a term becomes locked.
        auto* slot = new QWidget(this);
        slot->setFixedWidth(20);
        auto* slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        // The id is read when the button is pressed, since the row is built before `setTerm` gives
        // it a term.
        remove_ = iconButton(QStringLiteral("minus.circle"), kelvo::tr("Remove"), slot, [this, section] {
            if (section->onRemoveTerm) section->onRemoveTerm(term_.id);
        });
        remove_->setFixedSize(20, 24);
        lock_ = symbolMark(QStringLiteral("lock"), 11, ColorRole::textTertiary, slot, Icons::Weight::regular, 20);
        slotLayout->addWidget(remove_);
        slotLayout->addWidget(lock_);
        row->addWidget(slot);
    }
    // Refills the whole row from the form's term, replacing the row's own copy. `position` counts
    // from 1 and can change while the row stays: when the second of three terms is removed, the
    // third row becomes number 2, so its number and the names of its controls are set again each
    // time.
    void setTerm(const TermRow& term, int position, const CurrencyCode& currency, bool details, bool removable,
                 LocalDate today) {
        // Stored before the fields are filled: their handlers start from `term_`, so one that ran
        // during the filling would build on this term and not on the former one.
        term_ = term;
        const QString number = QString::fromStdString(L10n::number(position));
        number_->setText(number);
        // Called by their columns' captions and, as every term has the same ones, its number.
        nameByRow(date_, kelvo::tr("Due date"), number);
        nameByRow(label_, kelvo::tr("Label"), number);
        nameByRow(amount_, kelvo::tr("Amount"), number);
        rowButtonHelp(remove_, kelvo::tr("Remove"), number);
        date_->setProps({term.dueDate, today});
        date_->setEnabled(!term.billed);
        // The example text follows the position, not the term: when the first term is removed, the
        // next one takes it over. The label stays open to edits even on a billed term or in
        // details mode.
        label_->setProps({QString::fromStdString(term.label),
                          position == 1 ? QString::fromUtf8(textKey("e.g. Deposit")) : QString(), true, Qt::AlignLeading});
        // Details mode closes the amount but not the date, which only billing closes. An unbilled
        // term in details mode therefore shows the lock while its date and label can still change;
        // a billed one keeps only its label open.
        amount_->setProps({term.amount, currency, QString(), false, 0, 12, Qt::AlignTrailing, !details && !term.billed});
        const bool locked = term.billed || details;
        remove_->setVisible(!locked);
        remove_->setEnabled(removable);
        lock_->setVisible(locked);
    }

private:
    // The term as the form last gave it, with a label or amount typed since. The handlers send a
    // whole term, so the fields the user didn't touch come from here.
    TermRow term_;
    TextLabel* number_;
    ADateField* date_;
    TextField* label_;
    MoneyField* amount_;
    SymbolButton* remove_;
    QWidget* lock_;
};

// The header of the terms table, with its hairline.
class TermsHeader : public QWidget {
public:
    explicit TermsHeader(QWidget* parent) : QWidget(parent) {
        setFixedHeight(24);
        Painting::followTheme(this);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        // A width of 0 marks the column that stretches, as the label field does in the rows. The
        // "#" is shown as it stands and isn't looked up for translation.
        const auto caption = [&](const char* text, int width, Qt::Alignment align) {
            auto* label = textLabel(text[0] == '#' ? QStringLiteral("#") : trKit(text), Theme::caption(),
                                    ColorRole::textTertiary, this);
            label->setAlignment(align | Qt::AlignVCenter);
            if (width > 0) label->setFixedWidth(width);
            row->addWidget(label, width > 0 ? 0 : 1);
        };
        caption("#", 28, Qt::AlignLeading);
        caption(textKey("Due date"), 170, Qt::AlignLeading);
        caption(textKey("Label"), 0, Qt::AlignLeading);
        caption(textKey("Amount"), 180, Qt::AlignTrailing);
        row->addSpacing(20);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    }
};

} // namespace

// Makes every widget of the strip once, including those hidden at first; `setProps` later only
// fills, tints, shows or hides them.
PaperStripView::PaperStripView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("paperStrip"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    box_ = new RoundedBox(this);
    outer->addWidget(box_);
    auto* column = new QVBoxLayout(box_);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    auto* first = new QHBoxLayout;
    first->setSpacing(10);
    first->addWidget(symbolMark(QStringLiteral("translate"), 13, ColorRole::textSecondary, box_));
    auto* paper = textLabel(trKit("Paper"), Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, box_);
    paper->setElide(Qt::ElideNone);
    first->addWidget(paper);
    first->addSpacing(6);
    // Adds the caption to the row at the moment of the call, so the order of the calls below is
    // the order on screen: each caption has to come right before its control.
    const auto caption = [&](const char* key) {
        auto* label = textLabel(trKit(key), Theme::uiSmall(), ColorRole::textSecondary, box_);
        label->setElide(Qt::ElideNone);
        first->addWidget(label);
    };
    caption(textKey("Language"));
    language_ = new ASelect(box_);
    language_->setObjectName(QStringLiteral("paperLanguage"));
    language_->setAccessibleName(trKit(textKey("Language")));
    // The type named here must be the one `setProps` wraps in the `QVariant` of the current
    // choice, an optional string, where no value is a choice of its own and is passed on like any
    // other.
    language_->onPick = selectPick<std::optional<std::string>>([this](const std::optional<std::string>& code) {
        if (onLanguage) onLanguage(code);
    });
    first->addWidget(language_);
    caption(textKey("Currency"));
    currency_ = new CurrencyPicker(box_);
    currency_->setObjectName(QStringLiteral("paperCurrency"));
    currency_->onSelect = [this](const CurrencyCode& code) {
        if (onCurrency) onCurrency(code);
    };
    first->addWidget(currency_);
    first->addStretch(1);
    caption(textKey("Written"));
    sample_ = new PaperChip(box_);
    sample_->setObjectName(QStringLiteral("paperSample"));
    first->addWidget(sample_);
    column->addLayout(first);
    rateRow_ = new QWidget(box_);
    auto* rateLayout = new QHBoxLayout(rateRow_);
    rateLayout->setContentsMargins(23, 0, 0, 0);
    rate_ = new DocumentRateLine(rateRow_);
    rate_->onChange = [this](const std::string& text) {
        if (onRate) onRate(text);
    };
    rateLayout->addWidget(rate_);
    column->addWidget(rateRow_);
    hintRow_ = new QWidget(box_);
    auto* hintLayout = new QHBoxLayout(hintRow_);
    hintLayout->setContentsMargins(0, 2, 0, 0);
    hintLayout->setSpacing(8);
    // Both marks are made here and `setProps` shows one of them: the triangle when the strip is
    // overridden, the circle otherwise.
    hintSymbol_ = symbolMark(QStringLiteral("info.circle"), 11, ColorRole::textSecondary, hintRow_);
    hintWarning_ = symbolMark(QStringLiteral("exclamationmark.triangle"), 11, ColorRole::warning, hintRow_);
    hintLayout->addWidget(hintSymbol_, 0, Qt::AlignTop);
    hintLayout->addWidget(hintWarning_, 0, Qt::AlignTop);
    auto* hintColumn = new QVBoxLayout;
    hintColumn->setSpacing(2);
    hint_ = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, hintRow_, true);
    hintColumn->addWidget(hint_);
    design_ = new TextButton(trKit("Change in Invoice design"), ColorRole::accentText, Theme::system(12, QFont::Medium),
                             hintRow_);
    design_->setObjectName(QStringLiteral("paperDesign"));
    design_->onClick = [this] {
        if (onDesign) onDesign();
    };
    hintColumn->addWidget(design_, 0, Qt::AlignLeading);
    hintLayout->addLayout(hintColumn, 1);
    column->addWidget(hintRow_);
}

// Shows what the caller has already decided: tint, sample, hint and the overridden state arrive
// worked out in `props.strip`, and nothing is compared here. `locked` closes the currency and the
// rate field and isn't applied to the language.
void PaperStripView::setProps(const Props& props) {
    using Tint = EditorTexts::PaperStrip::Tint;
    const EditorTexts::PaperStrip& strip = props.strip;
    switch (strip.tint) {
    case Tint::warning: box_->setLook({ColorRole::warningSubtle, 0.5, ColorRole::warning, 1.5, 8}); break;
    case Tint::none: box_->setLook({ColorRole::bgSurface, 1, ColorRole::border, 1, 8}); break;
    case Tint::info: box_->setLook({ColorRole::bgSurface, 1, ColorRole::borderStrong, 1.5, 8}); break;
    }
    const bool tinted = strip.tint != Tint::none;
    // For an untinted strip this comes out as info, which is why both uses below check `tinted`
    // first.
    const ColorRole tint = strip.tint == Tint::warning ? ColorRole::warning : ColorRole::info;
    language_->setProps({props.languages, QVariant::fromValue(props.language), QString::fromUtf8(textKey("Choose…")),
                         std::nullopt, false, 260, 1, 280});
    currency_->setProps({props.books, props.currency, false, std::nullopt});
    currency_->setEnabled(!props.locked);
    sample_->setText(strip.sample);
    // Said as the sample reads, without the marks that keep its figure whole where it is drawn.
    sample_->setAccessibleName(SpokenText::plain(strip.sample));
    sample_->setTint(tinted ? std::optional<ColorRole>(tint) : std::nullopt);
    rateRow_->setVisible(strip.showsRateLine);
    // While hidden, the rate line keeps its former props. When it is shown again it gets new ones
    // within this same call, before anything is painted.
    if (strip.showsRateLine)
        rate_->setProps({props.books, props.rate, props.currency, props.date, props.total, std::nullopt,
                         ColorRole::textTertiary, !props.locked});
    hintRow_->setVisible(strip.hint.has_value());
    if (strip.hint) hint_->setText(*strip.hint);
    hintSymbol_->setVisible(!strip.overridden);
    hintWarning_->setVisible(strip.overridden);
    // The symbol is given its own name back, so only its colour changes. The cast is needed
    // because the member is kept as a plain `QWidget`.
    if (auto* mark = dynamic_cast<SymbolIcon*>(hintSymbol_)) mark->setSymbol(mark->name(), tinted ? tint : ColorRole::textSecondary);
    // The button lies inside the hint row, so an overridden strip without a hint doesn't show it
    // either.
    design_->setVisible(strip.overridden);
}

// Builds both the "off" and the "on" look of the section at once, from top to bottom: the switch,
// the notice, the controls for an even split, then the cards and the table. `setProps` picks which
// of them are visible.
PlanSectionView::PlanSectionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("planSection"));
    Painting::followTheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    auto* head = new QHBoxLayout;
    head->setSpacing(10);
    toggle_ = new Toggle(Toggle::Style::checkbox, this);
    toggle_->setObjectName(QStringLiteral("planToggle"));
    toggle_->setFont(Theme::system(13, QFont::DemiBold));
    toggle_->onToggle = [this](bool on) {
        if (onToggle) onToggle(on);
    };
    head->addWidget(toggle_, 0, Qt::AlignTop);
    explanation_ = textLabel(trKit("One invoice paid in parts. Each term has its own due date, so a late term is "
                                   "flagged on its own."),
                             Theme::system(11.5), ColorRole::textTertiary, this, true);
    head->addWidget(explanation_, 1);
    column->addLayout(head);

    auto* notice = new RoundedBox(this);
    notice->setLook({ColorRole::bgHover, 1, ColorRole::border, 1, 6});
    auto* noticeRow = new QHBoxLayout(notice);
    noticeRow->setContentsMargins(10, 10, 10, 10);
    noticeRow->setSpacing(8);
    noticeRow->addWidget(symbolMark(QStringLiteral("info.circle"), 12, ColorRole::textSecondary, notice), 0, Qt::AlignTop);
    noticeRow->addWidget(textLabel(trKit("Add a line with a price first. The terms split the invoice total, so "
                                         "there’s nothing to split yet."),
                                   Theme::uiSmall(), ColorRole::textSecondary, notice, true),
                         1);
    notice_ = notice;
    column->addWidget(notice_);

    controls_ = new QWidget(this);
    auto* controls = new QHBoxLayout(controls_);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(8);
    const auto caption = [&](const char* key) {
        auto* label = textLabel(trKit(key), Theme::uiSmall(), ColorRole::textSecondary, controls_);
        label->setElide(Qt::ElideNone);
        controls->addWidget(label);
    };
    caption(textKey("Terms"));
    count_ = new ASelect(controls_);
    count_->setObjectName(QStringLiteral("planCount"));
    count_->setFixedWidth(64);
    count_->onPick = selectPick<std::int64_t>([this](const std::int64_t& count) {
        if (onTermCount) onTermCount(count);
    });
    controls->addWidget(count_);
    caption(textKey("Every"));
    interval_ = new ASelect(controls_);
    interval_->setObjectName(QStringLiteral("planInterval"));
    interval_->setFixedWidth(120);
    // An interval travels as an `int`: `setProps` casts the enum for the options and for the
    // current choice, and the pick is cast back here. All three have to use the same type.
    interval_->onPick = selectPick<int>([this](const int& interval) {
        if (onInterval) onInterval(static_cast<PlanInterval>(interval));
    });
    controls->addWidget(interval_);
    caption(textKey("First due"));
    firstDue_ = new ADateField(controls_);
    firstDue_->setObjectName(QStringLiteral("planFirstDue"));
    firstDue_->setFixedWidth(170);
    firstDue_->onChange = [this](LocalDate day) {
        if (onFirstDue) onFirstDue(day);
    };
    controls->addWidget(firstDue_);
    controls->addStretch(1);
    // Needs no member: its look is fixed here, and it appears and goes with `controls_`.
    auto* spread = new HeaderButton(HeaderButton::Kind::secondary, controls_);
    spread->setObjectName(QStringLiteral("planSpread"));
    spread->setProps({QString::fromUtf8(textKey("Spread evenly")), QStringLiteral("square.split.2x1"), ColorRole::accent,
                      ColorRole::onAccent, false, true});
    spread->onClick = [this] {
        if (onSpread) onSpread();
    };
    controls->addWidget(spread);
    column->addWidget(controls_);

    planned_ = new QWidget(this);
    auto* planned = new QVBoxLayout(planned_);
    planned->setContentsMargins(0, 0, 0, 0);
    planned->setSpacing(12);
    auto* cardsRow = new QHBoxLayout;
    cardsRow->setSpacing(10);
    // The order matters beyond the screen: `setProps` tells the cards apart by index and takes the
    // first to be `eachTerm`.
    const std::pair<PlanBilling, std::pair<const char*, const char*>> billings[] = {
        {PlanBilling::eachTerm,
         {textKey("Bill each term on its date"),
          textKey("For work done over time. Each term becomes income, and is owed, on its own date.")}},
        {PlanBilling::upFront,
         {textKey("Bill the whole amount now"),
          textKey("For goods or finished work. All income today; the terms only set when it’s paid.")}}};
    for (const auto& [billing, texts] : billings) {
        auto* card = new BillingCard(kelvo::tr(texts.first), kelvo::tr(texts.second), planned_);
        card->setObjectName(billing == PlanBilling::eachTerm ? QStringLiteral("planEachTerm")
                                                             : QStringLiteral("planUpFront"));
        card->setAccessibleName(kelvo::tr(texts.first));
        card->setAccessibleDescription(kelvo::tr(texts.second));
        // `billing` refers into an array that ends with the constructor, so the handler holds its
        // own copy of the value.
        const PlanBilling chosen = billing;
        card->onClick = [this, chosen] {
            if (onBilling) onBilling(chosen);
        };
        cardsRow->addWidget(card);
        cards_.push_back(card);
    }
    planned->addLayout(cardsRow);
    auto* table = new QWidget(planned_);
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->setSpacing(0);
    tableLayout->addWidget(new TermsHeader(table));
    // The rows have a container to themselves, so `syncRows` can place them from index 0 without
    // counting the header above or the closing line below.
    rows_ = new QWidget(table);
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    tableLayout->addWidget(rows_);
    auto* closing = new QHBoxLayout;
    closing->setContentsMargins(0, 8, 0, 0);
    closing->setSpacing(6);
    addTerm_ = new TextButton(trKit("Add term"), ColorRole::accentText, Theme::uiMedium(), table);
    addTerm_->setObjectName(QStringLiteral("planAddTerm"));
    addTerm_->setSymbol(QStringLiteral("plus"), false, 12);
    addTerm_->onClick = [this] {
        // Set before the callback, because the form may add the term and come back through
        // `setProps` within the call, and `syncRows` must already find the flag.
        termAdded_ = true;
        if (onAddTerm) onAddTerm();
    };
    closing->addWidget(addTerm_);
    closing->addStretch(1);
    check_ = new QWidget(table);
    auto* checkRow = new QHBoxLayout(check_);
    checkRow->setContentsMargins(0, 0, 0, 0);
    checkRow->setSpacing(6);
    checkText_ = textLabel({}, Theme::system(11.5), ColorRole::positive, check_);
    checkText_->setElide(Qt::ElideNone);
    checkRow->addWidget(checkText_);
    closing->addWidget(check_);
    tableLayout->addLayout(closing);
    planned->addWidget(table);
    column->addWidget(planned_);
}

// With the plan on, there are three cases. Without a total, the notice shows over a dimmed table;
// with a total, the split controls show as well; in details mode with a total, those controls are
// hidden and the table stays.
void PlanSectionView::setProps(const Props& props) {
    // Must come first, as `syncRows` reads the stored props and not the argument.
    props_ = props;
    const bool on = props.planOn;
    toggle_->setProps({QString::fromUtf8(textKey("Split into payments")), on, !props.details});
    explanation_->setVisible(!on);
    const bool total = props.total.has_value();
    notice_->setVisible(on && !total);
    controls_->setVisible(on && total && !props.details);
    planned_->setVisible(on);
    // With the plan off, the rest keeps its last state, hidden: the rows stay too and are matched
    // by id again once the plan is back on.
    if (!on) return;
    std::vector<SelectOption<std::int64_t>> counts;
    // Counts of terms, in the number style's digits.
    for (std::int64_t n = 2; n <= 24; ++n) counts.push_back({n, L10n::number(n)});
    count_->setProps({selectOptions(counts), QVariant::fromValue(props.termCount), QString::fromUtf8(textKey("Choose…")),
                      std::nullopt, false, 260, 1, std::nullopt});
    std::vector<SelectOption<int>> intervals;
    for (PlanInterval interval : {PlanInterval::week, PlanInterval::twoWeeks, PlanInterval::month, PlanInterval::quarter})
        intervals.push_back({static_cast<int>(interval), EditorTexts::intervalName(interval).toStdString()});
    interval_->setProps({selectOptions(intervals), QVariant::fromValue(static_cast<int>(props.interval)),
                         QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    firstDue_->setProps({props.firstDue, props.today});
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto* card = static_cast<BillingCard*>(cards_[i]);
        // Both sides false also means selected: with `upFront`, card 0 gives true == false and
        // isn't selected, card 1 gives false == false and is.
        card->setSelected((i == 0) == (props.billing == PlanBilling::eachTerm));
        card->setEnabled(!props.details && total);
    }
    if (!total) {
        // The widget owns its effect and deletes the former one when given another or null, so
        // making a new one at each refresh leaks nothing. The effect covers the children as well,
        // so cards and table fade together.
        auto* effect = new QGraphicsOpacityEffect(planned_);
        effect->setOpacity(0.45);
        planned_->setGraphicsEffect(effect);
    } else {
        planned_->setGraphicsEffect(nullptr);
    }
    // Disabling the container also disables the rows and "Add term", whatever their own state. The
    // effect above only changes how they look.
    planned_->setEnabled(total);
    syncRows();
    addTerm_->setVisible(!props.details);
    check_->setVisible(props.check.has_value());
    if (props.check) {
        // The mark is made anew at each check, as both its symbol and its colour can change.
        // Deleting the former one also takes it out of the layout, and on the first pass the
        // pointer is null, which `delete` ignores. Index 0 puts the new one before the text.
        delete checkSymbol_;
        checkSymbol_ = symbolMark(props.check->symbol, 11, props.check->role, check_);
        static_cast<QHBoxLayout*>(check_->layout())->insertWidget(0, checkSymbol_);
        checkText_->setText(props.check->text);
        checkText_->setRole(props.check->role);
    }
}

// Brings the rows in line with the terms by id. The focus request has to come before the sync, as
// afterwards a new term can't be told from an old one: with rows for A and B and terms A, B and C
// after "Add term", only C has no row yet and gets the focus.
void PlanSectionView::syncRows() {
    std::vector<Uuid> ids;
    ids.reserve(props_.terms.size());
    for (const TermRow& term : props_.terms) {
        ids.push_back(term.id);
        // The term "Add term" brought has the keys in its first field.
        if (termAdded_ && !termRows_.find(term.id)) termRows_.focusWhenShown(term.id);
    }
    // The flag serves one sync only, so terms that appear later in another way, as from an even
    // split, don't take the focus.
    termAdded_ = false;
    // The ids are in the order of `props_.terms`, so the index given to the second function finds
    // the row's term. The first makes an empty row and can ignore the id, since the second fills
    // it.
    termRows_.sync(
        rowsLayout_, 0, ids, [this](const Uuid&) { return new TermRowWidget(this, rows_); },
        [this](QWidget* row, std::size_t i) {
            // Positions count from 1, and Remove is enabled only from two terms up, so the last
            // remaining term can't be removed.
            static_cast<TermRowWidget*>(row)->setTerm(props_.terms[i], static_cast<int>(i) + 1, props_.currency,
                                                      props_.details, props_.terms.size() >= 2, props_.today);
        });
}

void PlanSectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The section draws its own box behind its children. The colours are looked up at each paint,
    // so a repaint is all it takes to pick up a changed theme.
    Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
}

} // namespace kelvo
