/*
 * Builds the sheet for entering or changing one trade and records it in the books. The form host
 * holds what is typed; controls write into the form through editors, and a refresh first
 * recomputes shown_ (the chosen holding, the draft, the overselling check and the preview lines)
 * and then lets the controls read it. Rows for the different kinds are built once and shown or
 * hidden by kind and holding. Return and the Save button both go through the footer to save(),
 * which checks, records through the store and closes. saved_ keeps one sheet from recording twice.
 */
#include "app/views/investments/TradeEditor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingHistoryQueries.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace {

using namespace InvestmentsParts;

// The reference points to one object per thread that each call overwrites, so it follows a change
// of the number format but is not a snapshot. Code that needs the same locale throughout a longer
// step takes a copy, as save() does.
const Locale& numberLocale() {
    static thread_local Locale current{"en_US"};
    current = Format::state().locale;
    return current;
}

// The small currency sign before an amount field.
class CurrencyChip : public QWidget {
public:
    // Fixed in both directions, so the chip takes just the width of its sign plus 10 pixels and
    // leaves the rest of the line to the field beside it.
    explicit CurrencyChip(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    void setCurrency(const CurrencyCode& currency) {
        sign_ = RateText::moneySign(currency);
        // A new sign can be wider or narrower, so the layout has to ask sizeHint() again besides
        // the repaint.
        updateGeometry();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        return {Painting::textWidth(Theme::system(11, QFont::Medium), sign_) + 10, 18};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 4, Theme::color(ColorRole::bgActive), QColor(Qt::transparent), 0);
        painter.setFont(Theme::system(11, QFont::Medium));
        painter.setPen(Theme::color(ColorRole::textSecondary));
        painter.drawText(rect(), Qt::AlignCenter, sign_);
    }

private:
    QString sign_;
};

// Returned without a parent: it belongs to nobody until the caller passes it to addLayout() or
// setLayout(), as the callers here do.
QHBoxLayout* row(int spacing = 12) {
    auto* made = new QHBoxLayout;
    made->setContentsMargins(0, 0, 0, 0);
    made->setSpacing(spacing);
    return made;
}

// One line of the preview card, made for its look and kept while the card has a line of that
// look at its place; `setLine` shows what it says now.
class PreviewRow : public QWidget {
public:
    // The look is settled here for good: a note has no amount label and a total has heavier fonts.
    // That is why the preview keys its rows by look as well as place, and makes a new row when the
    // look at a place changes.
    PreviewRow(TradePreviewLine::Look look, QWidget* parent) : QWidget(parent), look_(look) {
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        using L = TradePreviewLine::Look;
        const bool total = look == L::total;
        // Every line wraps: a sale's cost says how it was taken ("Coût de 40 actions · moyenne de
        // ce que vous avez payé, 10,00 € chacune"), longer in other languages than the card is wide.
        label_ = look == L::note ? TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), this, true)
                                 : TextLabel::made(total ? Theme::uiMedium() : Theme::ui(), ColorRole::textSecondary,
                                                   QString(), this, true);
        line->addWidget(label_, 1);
        if (look == L::note) return;
        amount_ = TextLabel::made(Theme::amount(12, total ? QFont::DemiBold : QFont::Medium), ColorRole::textPrimary,
                                  QString(), this);
        // The amount keeps its natural width, and the label, which has the stretch, wraps in what
        // is left.
        amount_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        line->addWidget(amount_, 0, Qt::AlignTop);
    }
    void setLine(const TradePreviewLine& line) {
        label_->setText(line.label);
        if (!amount_) return;
        const bool total = look_ == TradePreviewLine::Look::total;
        label_->setRole(line.quiet ? ColorRole::textTertiary : total ? ColorRole::textPrimary : ColorRole::textSecondary);
        amount_->setText(line.amount);
        amount_->setRole(line.quiet ? ColorRole::textTertiary : line.amountColor);
    }

private:
    TradePreviewLine::Look look_;
    TextLabel* label_;
    TextLabel* amount_ = nullptr;
};

// The kinds entered as a quantity at a price; the quantity and price rows show for these.
bool figuresKind(TradeKind kind) {
    return kind == TradeKind::buy || kind == TradeKind::sell || kind == TradeKind::opening;
}

} // namespace

// With `typed`, the form goes on from what was entered before the sheet gave way to the holding
// editor, and `trade`, `kind` and `today` are not used; without it, the form opens from those
// three. The build steps add their rows to the stack in the order the user sees them. The refresh
// at the end gives the rows their first texts and visibility, so it has to come after everything
// is built.
TradeEditor::TradeEditor(AppStore& store, ViewContext&, const std::optional<InvestmentTrade>& trade,
                         std::optional<Uuid> holdingID, TradeKind kind, LocalDate today, std::function<void()> close,
                         std::shared_ptr<const sheets::TypedTrade> typed, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<TradeEditorForm>(
          typed ? TradeEditorForm::resume(typed->form, holdingID, store.workspace(), numberLocale())
                : TradeEditorForm::open(trade, holdingID, kind, store.workspace(), today, numberLocale()),
          this)) {
    setObjectName(QStringLiteral("tradeEditor"));
    // A trade typed before keeps the rate it had, or was given for its new holding.
    if (!typed) host_->edit([&](TradeEditorForm& f) { f.fillRate(store_.workspace(), numberLocale()); });
    // Called after fillRate(), so that the rate filled in is part of the form as opened rather
    // than a change by the user; canRecord() asks isDirty() before it lets a stored trade be
    // saved.
    host_->markOpened();
    // What the form and the books make of the trade, worked out before any control reads it,
    // and again when the books change while the sheet is open.
    host_->onRefresh(this, [this] {
        // Filled from scratch and put in place whole, so nothing of a previous holding lingers:
        // without a holding, the flags and unit words stay at their defaults.
        Shown shown;
        // Kept in the same struct as `chosen`, which points into these books. The two must be
        // replaced together, or the pointer would refer to books no longer held here.
        shown.books = store_.books();
        const Workspace& books = *shown.books;
        const Locale& here = numberLocale();
        const TradeEditorForm& f = host_->form();
        shown.chosen = f.holding(books);
        shown.draft = f.draft(books, here);
        // No value means there is no overselling to report. Otherwise it holds what could be sold,
        // not the excess: selling 50 with 40 held gives 40, and selling with nothing held gives 0.
        // The quantity row and the oversell card both rely on this.
        shown.oversold = shown.draft ? kelvo::oversold(books, *shown.draft) : std::nullopt;
        // Without a holding the chips and money fields still need a currency, and take the
        // reporting one.
        shown.currency = shown.chosen ? shown.chosen->currency : books.reporting;
        if (shown.chosen) {
            shown.bond = shown.chosen->type == InvestmentType::bonds;
            shown.deposit = shown.chosen->type == InvestmentType::deposits;
            shown.countsUnits = !properties(shown.chosen->type).countsMoney;
            shown.unitWord = InvestmentTexts::unitWord(*shown.chosen);
            shown.unitOne = kelvo::tr(InvestmentTexts::unitSingular(unitLabel(*shown.chosen)));
        }
        shown.lines = f.preview(books, here);
        shown_ = std::move(shown);
    });
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);
    buildKindAndHolding(stack, content);
    buildFigures(stack, content);
    buildOversell(stack, content);
    buildValueAndIncome(stack, content);
    buildCash(stack, content);
    buildRate(stack, content);
    buildNoteAndPreview(stack, content);
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    const TradeEditorForm& f = host_->form();
    const std::optional<const char*> subtitle = f.subtitle();
    scaffold->setProps({QString::fromUtf8(f.title()),
                        subtitle ? std::optional<QString>(QString::fromUtf8(*subtitle)) : std::nullopt, 560, false});
    layout->addWidget(scaffold);
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("tradeSave")); });
    host_->refreshNow();
}

// Refreshes before returning, so shown_ and the controls already match the changed form when the
// caller goes on.
void TradeEditor::edit(const std::function<void(TradeEditorForm&)>& change) {
    host_->edit(change);
    host_->refreshNow();
}

void TradeEditor::buildKindAndHolding(QVBoxLayout* stack, QWidget* content) {
    auto* kinds = host_->bind(new ASegmented(content), [](const TradeEditorForm& f) {
        // The segment index is the position in everydayTradeKinds, both here and in onPick. A kind
        // outside that list has no index, so nothing is selected and the refresh below hides the
        // switch.
        const auto everyday = std::find(everydayTradeKinds.begin(), everydayTradeKinds.end(), f.kind);
        std::vector<QString> labels;
        for (TradeKind each : everydayTradeKinds) labels.push_back(kelvo::tr(tradeKindTitle(each)));
        return ASegmented::Props{labels,
                                 everyday == everydayTradeKinds.end()
                                     ? std::nullopt
                                     : std::optional<std::size_t>(static_cast<std::size_t>(everyday - everydayTradeKinds.begin())),
                                 false};
    });
    kinds->setObjectName(QStringLiteral("tradeKind"));
    kinds->setAccessibleName(kelvo::tr("Kind"));
    // The pick changes just the kind; what was typed in the other fields stays in the form, so
    // going from buy to sell and back loses nothing.
    kinds->onPick = host_->editor([](TradeEditorForm& f, std::size_t index) {
        if (index < everydayTradeKinds.size()) f.kind = everydayTradeKinds[index];
    });
    // The kind of a stored trade stays; the kinds that are not everyday ones show no switch.
    const bool editing = host_->form().original.has_value();
    kinds->setEnabled(!editing);
    host_->onRefresh(kinds, [this, kinds] {
        const TradeKind kind = host_->form().kind;
        kinds->setVisible(std::find(everydayTradeKinds.begin(), everydayTradeKinds.end(), kind) != everydayTradeKinds.end());
    });
    stack->addWidget(kinds);

    // Ids travel through the select as text and are parsed back in onPick; text that is not an id
    // changes nothing. An empty QVariant stands for no holding chosen yet.
    auto* holding = host_->bind(new ASelect(content), [this](const TradeEditorForm& f) {
        std::vector<SelectOption<QString>> holdings;
        for (const Holding* each : f.holdingChoices(store_.workspace()))
            holdings.push_back({QString::fromStdString(each->id.toString()), displayName(*each),
                                each->heldAt.empty() ? std::nullopt : std::optional<std::string>(each->heldAt),
                                std::string(properties(each->type).title)});
        return ASelect::Props{selectOptions(holdings),
                              f.holdingID ? QVariant(QString::fromStdString(f.holdingID->toString())) : QVariant(),
                              QString::fromUtf8(textKey("Choose holding")), std::nullopt, false, 320, 1, std::nullopt, true};
    });
    holding->setObjectName(QStringLiteral("tradeHolding"));
    holding->setEnabled(!editing);
    holding->onPick = selectPick<QString>(host_->editor([this](TradeEditorForm& f, const QString& id) {
        if (const std::optional<Uuid> picked = Uuid::parse(id.toStdString()))
            f.chooseHolding(store_.workspace(), *picked, numberLocale());
    }));
    auto* holdingBlock = new QWidget(content);
    auto* holdingColumn = new QVBoxLayout(holdingBlock);
    holdingColumn->setContentsMargins(0, 0, 0, 0);
    holdingColumn->setSpacing(6);
    holdingColumn->addWidget(new FormRow(TextKey("Holding"), holding, std::nullopt, holdingBlock));
    auto* hint = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), holdingBlock);
    host_->onRefresh(hint, [this, hint] {
        // The text needs the holding, so it is set only while there is one; otherwise the label is
        // hidden and its old text does not matter.
        if (shown_.chosen) hint->setText(host_->form().hint(store_.workspace(), *shown_.chosen, numberLocale()));
        hint->setVisible(shown_.chosen != nullptr);
    });
    holdingColumn->addWidget(hint);
    // A stored trade keeps its holding, so the link is made for new trades alone.
    if (!editing) {
        auto* add = link(kelvo::tr("+ New holding…"), Theme::uiSmall(), "tradeNewHolding", holdingBlock);
        // The holding editor takes this sheet's place and gives it back with what was typed.
        add->onClick = [this] {
            const TradeEditorForm& f = host_->form();
            // A copy of the form goes along in shared ownership, because this sheet and its host
            // may be gone once setSheet() has run. When a trade sheet is made again with that
            // copy, the constructor resumes from it with the holding it is given.
            sheets::NewTrade trade{f.holdingID, f.kind, std::make_shared<const sheets::TypedTrade>(sheets::TypedTrade{f})};
            store_.setSheet(EditorSheet{sheets::EditHolding{std::nullopt, std::move(trade)}});
        };
        holdingColumn->addWidget(add);
    }
    stack->addWidget(holdingBlock);
}

// Builds the fields for several kinds in one line and leaves it to the refresh callbacks to show
// those that fit: quantity and price for buy, sell and opening, an amount for income and fee, tax
// for income, a ratio for a split. The date has no such callback and stays for every kind.
void TradeEditor::buildFigures(QVBoxLayout* stack, QWidget* content) {
    // Date, quantity, price, amounts and the split ratio, side by side.
    auto* figures = row();
    auto* date = host_->bind(new ADateField(content), [this](const TradeEditorForm& f) {
        return ADateField::Props{f.date, store_.today()};
    });
    date->setObjectName(QStringLiteral("tradeDate"));
    date->onChange = host_->editor([this](TradeEditorForm& f, LocalDate day) { f.chooseDate(store_.workspace(), day, numberLocale()); });
    figures->addWidget(new FormRow(TextKey("Date"), date, std::nullopt, content), 0, Qt::AlignTop);

    auto* quantityBox = new QWidget(content);
    auto* quantityColumn = new QVBoxLayout(quantityBox);
    quantityColumn->setContentsMargins(0, 0, 0, 0);
    quantityColumn->setSpacing(4);
    auto* quantityLine = row(6);
    // The text is shared with "Units added" in the income row: both fields edit f.quantity. They
    // are never on show together, because this row is hidden for income and that one shows for
    // income alone.
    auto* quantity = host_->bind(new NumberField(quantityBox), [](const TradeEditorForm& f) {
        return NumberField::Props{.text = QString::fromStdString(f.quantity), .placeholder = QStringLiteral("0"), .negative = false};
    });
    quantity->setObjectName(QStringLiteral("tradeQuantity"));
    quantity->editor()->setFont(Theme::amount(12));
    quantity->onEdited = host_->editor([](TradeEditorForm& f, const QString& text) { f.quantity = text.toStdString(); });
    quantityLine->addWidget(quantity, 1);
    auto* unit = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), quantityBox);
    quantityLine->addWidget(unit);
    quantityColumn->addLayout(quantityLine);
    auto* oversoldLine = TextLabel::made(Theme::system(11), ColorRole::negative, QString(), quantityBox, true);
    oversoldLine->setObjectName(QStringLiteral("tradeOversold"));
    quantityColumn->addWidget(oversoldLine);
    auto* quantityRow = new FormRow(QString(), quantityBox, content);
    // Bonds are entered by face value and deposits by amount, so the label follows the type, and
    // the unit word shows just for holdings that count units rather than money.
    host_->onRefresh(quantityRow, [this, quantityRow, unit, oversoldLine] {
        const Shown& s = shown_;
        quantityRow->setVisible(s.chosen && figuresKind(host_->form().kind));
        quantityRow->setLabelText(s.bond ? kelvo::tr("Face value") : s.deposit ? kelvo::tr("Amount") : kelvo::tr("Quantity"));
        unit->setVisible(s.countsUnits);
        unit->setText(s.unitWord);
        // The wording depends on how much is held: above zero the line names that amount, at zero
        // there is none to name.
        if (s.oversold)
            oversoldLine->setText(s.oversold->signum() > 0
                                      ? kelvo::tr("More than the %@ held", InvestmentTexts::quantityText(*s.chosen, *s.oversold))
                                      : kelvo::tr("Nothing held to sell on this date"));
        oversoldLine->setVisible(s.oversold.has_value());
    });
    figures->addWidget(quantityRow, 1, Qt::AlignTop);
    figures->addWidget(buildPrice(content), 1, Qt::AlignTop);

    // One amount field serves two kinds; the label turns it into the gross amount of income or the
    // plain amount of a fee.
    auto* amountRow = new FormRow(QString(), buildMoneyChip(&TradeEditorForm::amount, "tradeAmount", content), content);
    host_->onRefresh(amountRow, [this, amountRow] {
        const TradeKind kind = host_->form().kind;
        amountRow->setVisible(shown_.chosen && (kind == TradeKind::income || kind == TradeKind::fee));
        amountRow->setLabelText(kind == TradeKind::income ? kelvo::tr("Gross amount") : kelvo::tr("Amount"));
    });
    figures->addWidget(amountRow, 1, Qt::AlignTop);
    auto* taxRow = new FormRow(TextKey("Tax withheld"), buildMoneyChip(&TradeEditorForm::tax, "tradeTax", content),
                               std::nullopt, content);
    host_->onRefresh(taxRow, [this, taxRow] { taxRow->setVisible(shown_.chosen && host_->form().kind == TradeKind::income); });
    figures->addWidget(taxRow, 1, Qt::AlignTop);
    auto* ratio = host_->bind(new NumberField(content), [](const TradeEditorForm& f) {
        return NumberField::Props{.text = QString::fromStdString(f.ratio), .placeholder = QStringLiteral("2"), .negative = false};
    });
    ratio->setObjectName(QStringLiteral("tradeRatio"));
    ratio->editor()->setFont(Theme::amount(12));
    ratio->onEdited = host_->editor([](TradeEditorForm& f, const QString& text) { f.ratio = text.toStdString(); });
    auto* ratioRow = new FormRow(TextKey("New units per old one"), ratio,
                                 TextKey("2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split"), content);
    host_->onRefresh(ratioRow, [this, ratioRow] { ratioRow->setVisible(host_->form().kind == TradeKind::split); });
    figures->addWidget(ratioRow, 1, Qt::AlignTop);
    stack->addLayout(figures);
}

// Makes two fields for the one text f.price, a bare one for bonds and one with a currency chip for
// the rest, and shows one of them by the holding's type. Both are bound with the same props and
// editor, so whichever is visible shows and changes the same price.
QWidget* TradeEditor::buildPrice(QWidget* content) {
    // A bond's price is a percentage of its face, without a currency sign; any other price has
    // the holding's currency sign before it.
    auto* priceBox = new QWidget(content);
    auto* priceLine = new QHBoxLayout(priceBox);
    priceLine->setContentsMargins(0, 0, 0, 0);
    priceLine->setSpacing(6);
    const auto priceProps = [](const TradeEditorForm& f) {
        return NumberField::Props{.text = QString::fromStdString(f.price), .placeholder = QStringLiteral("0"), .negative = false};
    };
    const auto typePrice = [](TradeEditorForm& f, const QString& text) { f.price = text.toStdString(); };
    auto* bondPrice = host_->bind(new NumberField(priceBox), priceProps);
    bondPrice->setObjectName(QStringLiteral("tradeBondPrice"));
    bondPrice->editor()->setFont(Theme::amount(12));
    bondPrice->onEdited = host_->editor(typePrice);
    priceLine->addWidget(bondPrice, 1);
    auto* chipPrice = new QWidget(priceBox);
    auto* chipLine = new QHBoxLayout(chipPrice);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(6);
    auto* chip = new CurrencyChip(chipPrice);
    chipLine->addWidget(chip);
    auto* exactPrice = host_->bind(new NumberField(chipPrice), priceProps);
    exactPrice->setObjectName(QStringLiteral("tradePrice"));
    exactPrice->editor()->setFont(Theme::amount(12));
    exactPrice->onEdited = host_->editor(typePrice);
    chipLine->addWidget(exactPrice, 1);
    priceLine->addWidget(chipPrice, 1);
    auto* priceRow = new FormRow(QString(), priceBox, content);
    host_->onRefresh(priceRow, [this, priceRow, bondPrice, chipPrice, chip] {
        const Shown& s = shown_;
        const TradeKind kind = host_->form().kind;
        // A deposit has no price row: its quantity is already the money, labelled "Amount" in the
        // row before.
        priceRow->setVisible(s.chosen && figuresKind(kind) && !s.deposit);
        // For an opening the label asks what was paid, for a buy or sale what the price is. In
        // both cases it says per cent of face for a bond and per unit otherwise.
        if (kind == TradeKind::opening)
            priceRow->setLabelText(s.bond ? kelvo::tr("Paid (% of face)") : kelvo::tr("Paid per %@", s.unitOne));
        else priceRow->setLabelText(s.bond ? kelvo::tr("Price (% of face)") : kelvo::tr("Price per %@", s.unitOne));
        bondPrice->setVisible(s.bond);
        chipPrice->setVisible(!s.bond);
        chip->setCurrency(s.currency);
    });
    return priceRow;
}

// One builder for the amount, tax and fees fields. `text` is a pointer to a string member of the
// form, captured by value in the callbacks, so each call gives a field that reads and writes its
// own member: with &TradeEditorForm::fees, f.*text is f.fees. The caller puts the returned box
// into a row and decides when that row shows.
QWidget* TradeEditor::buildMoneyChip(std::string TradeEditorForm::*text, const char* name, QWidget* content) {
    auto* box = new QWidget(content);
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* chip = new CurrencyChip(box);
    line->addWidget(chip);
    // The chip is not bound to the form, so it needs its own refresh to follow the currency when
    // another holding is chosen.
    host_->onRefresh(chip, [this, chip] { chip->setCurrency(shown_.currency); });
    auto* field = host_->bind(new MoneyField(box), [this, text](const TradeEditorForm& f) {
        return MoneyField::Props{f.*text, shown_.currency, QString(), false, 0};
    });
    field->setObjectName(QString::fromLatin1(name));
    field->onChange = host_->editor([text](TradeEditorForm& f, const std::string& typed) { f.*text = typed; });
    line->addWidget(field, 1);
    return box;
}

void TradeEditor::buildOversell(QVBoxLayout* stack, QWidget* content) {
    // The notice of a sale of more than was held, with its two ways out.
    auto* oversell = new Card(ColorRole::negativeSubtle, content);
    oversell->setObjectName(QStringLiteral("tradeOversell"));
    auto* oversellRow = new QHBoxLayout(oversell);
    oversellRow->setContentsMargins(12, 10, 12, 10);
    oversellRow->setSpacing(10);
    oversellRow->addWidget(symbol(QStringLiteral("exclamationmark.circle"), 16, 13, ColorRole::negative, oversell), 0,
                           Qt::AlignTop);
    auto* oversellColumn = new QVBoxLayout;
    oversellColumn->setSpacing(8);
    auto* text = TextLabel::made(Theme::uiSmall(), ColorRole::textPrimary, QString(), oversell, true);
    oversellColumn->addWidget(text);
    auto* ways = row();
    auto* sellAll = new HeaderButton(HeaderButton::Kind::secondary, oversell);
    sellAll->setObjectName(QStringLiteral("tradeSellAll"));
    sellAll->setHeaderCompact(false);
    // Asks the form again instead of reading shown_, so the figure fits the form as it is at the
    // press. With 50 typed and 40 held, the quantity becomes 40; the sale is then covered, and the
    // next refresh hides the card.
    sellAll->onClick = host_->editor([this](TradeEditorForm& f) {
        if (const std::optional<Decimal> held = f.oversold(store_.workspace(), numberLocale()))
            f.quantity = NumberInput::exact(*held, numberLocale(), 0);
    });
    ways->addWidget(sellAll);
    auto* missing = link(kelvo::tr("Record the missing buy…"), Theme::uiSmall(), "tradeMissingBuy", oversell);
    // Turns the sale being entered into the buy that is missing: with 50 typed and 40 held, the
    // quantity becomes 50 - 40 = 10 and the kind becomes buy. Both numbers are read before the
    // form is changed. The sale itself is not kept, so the user enters it after recording the buy.
    missing->onClick = host_->editor([this](TradeEditorForm& f) {
        const std::optional<Decimal> held = f.oversold(store_.workspace(), numberLocale());
        const Decimal wanted = NumberInput::parse(f.quantity, numberLocale()).value_or(Decimal(0));
        if (!held) return;
        f.quantity = NumberInput::exact(wanted - *held, numberLocale(), 0);
        f.kind = TradeKind::buy;
    });
    ways->addWidget(missing);
    ways->addStretch(1);
    oversellColumn->addLayout(ways);
    oversellRow->addLayout(oversellColumn, 1);
    host_->onRefresh(oversell, [this, oversell, text, sellAll] {
        const Shown& s = shown_;
        const TradeEditorForm& f = host_->form();
        // A stored trade being edited does not get the card, since its kind must stay and one of
        // the two ways out changes the kind. The red line under the quantity and the footer still
        // tell of the overselling.
        const bool shown = !f.original && s.chosen && s.draft && s.oversold;
        if (shown) {
            text->setText(kelvo::tr("You can sell at most %@ on %@. If your broker shows more, a buy is missing: "
                                    "record it first, then the sale.",
                                    InvestmentTexts::quantityText(*s.chosen, *s.oversold),
                                    InvestmentTexts::date(f.date, "yMMMd")));
            // With nothing held there is nothing to sell, which leaves recording the missing buy
            // as the one way out.
            sellAll->setVisible(s.oversold->signum() > 0);
            const QString held = properties(s.chosen->type).countsMoney ? InvestmentTexts::money(*s.oversold, s.chosen->currency)
                                                                       : InvestmentTexts::exactNumber(*s.oversold);
            sellAll->setProps({kelvo::tr("Sell all %@", held)});
        }
        oversell->setVisible(shown);
    });
    stack->addWidget(oversell);
}

void TradeEditor::buildValueAndIncome(QVBoxLayout* stack, QWidget* content) {
    // Entered in the reporting currency, not the holding's, which is why the label names the
    // currency and the field has no chip.
    auto* valueThen = host_->bind(new MoneyField(content), [this](const TradeEditorForm& f) {
        return MoneyField::Props{f.valueThen, store_.workspace().reporting, QString(), false, 0};
    });
    valueThen->setObjectName(QStringLiteral("tradeValueThen"));
    valueThen->onChange = host_->editor([](TradeEditorForm& f, const std::string& text) { f.valueThen = text; });
    auto* valueRow = new FormRow(QString(), valueThen, content);
    valueRow->setHintText(kelvo::tr("Optional. Valued at market, it goes in at this value; the difference from what you "
                                    "paid is opening equity, not a gain this year."));
    host_->onRefresh(valueRow, [this, valueRow] {
        const Workspace& books = store_.workspace();
        const Shown& s = shown_;
        // Four conditions must hold: an opening, a chosen holding, one valued at market in these
        // books, and not a deposit. The pointer is tested before atMarket() gets the holding it
        // points to.
        valueRow->setVisible(host_->form().kind == TradeKind::opening && s.chosen &&
                             TradeEditorForm::atMarket(books, *s.chosen) && !s.deposit);
        valueRow->setLabelText(kelvo::tr("Worth on that date (%@)", books.reporting.rawValue()));
    });
    stack->addWidget(valueRow);

    auto* incomeRow = new QWidget(content);
    auto* incomeLine = row();
    incomeRow->setLayout(incomeLine);
    auto* incomeKind = host_->bind(new ASelect(incomeRow), [this](const TradeEditorForm& f) {
        // The choices depend on the holding's type, so they are rebuilt from shown_. Without a
        // holding the list is empty, and the whole row is hidden then.
        std::vector<SelectOption<int>> kinds;
        if (shown_.chosen)
            for (InvestmentIncomeKind each : TradeEditorForm::incomeChoices(shown_.chosen->type))
                kinds.push_back({static_cast<int>(each), kelvo::tr(incomeKindTitle(each)).toStdString()});
        return ASelect::Props{selectOptions(kinds), QVariant(static_cast<int>(f.incomeKind)),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    incomeKind->setObjectName(QStringLiteral("tradeIncomeKind"));
    incomeKind->onPick = selectPick<int>(host_->editor([](TradeEditorForm& f, const int& picked) {
        f.incomeKind = static_cast<InvestmentIncomeKind>(picked);
    }));
    incomeLine->addWidget(new FormRow(TextKey("Kind"), incomeKind, std::nullopt, incomeRow), 1, Qt::AlignTop);
    auto* reinvestBox = new QWidget(incomeRow);
    auto* reinvestLine = new QHBoxLayout(reinvestBox);
    reinvestLine->setContentsMargins(0, 0, 0, 0);
    reinvestLine->setSpacing(8);
    auto* reinvested = host_->bind(new Toggle(Toggle::Style::checkbox, reinvestBox), [this](const TradeEditorForm& f) {
        return Toggle::Props{kelvo::tr("Bought more %@", shown_.unitWord), f.reinvested, true};
    });
    reinvested->setObjectName(QStringLiteral("tradeReinvested"));
    reinvested->onToggle = host_->editor([](TradeEditorForm& f, bool on) { f.reinvested = on; });
    reinvestLine->addWidget(reinvested);
    auto* unitsAdded = host_->bind(new NumberField(reinvestBox), [](const TradeEditorForm& f) {
        return NumberField::Props{.text = QString::fromStdString(f.quantity), .placeholder = textKey("Units added"), .negative = false};
    });
    unitsAdded->setObjectName(QStringLiteral("tradeUnitsAdded"));
    unitsAdded->setAccessibleName(trKit("Units added"));
    unitsAdded->onEdited = host_->editor([](TradeEditorForm& f, const QString& text) { f.quantity = text.toStdString(); });
    // Units are asked for once the box is ticked; unticking it hides the field but leaves the
    // typed text in the form.
    host_->onRefresh(unitsAdded, [this, unitsAdded] { unitsAdded->setVisible(host_->form().reinvested); });
    reinvestLine->addWidget(unitsAdded, 1);
    incomeLine->addWidget(new FormRow(TextKey("Reinvested"), reinvestBox, std::nullopt, incomeRow), 1, Qt::AlignTop);
    host_->onRefresh(incomeRow, [this, incomeRow] {
        incomeRow->setVisible(shown_.chosen && host_->form().kind == TradeKind::income);
    });
    stack->addWidget(incomeRow);
}

void TradeEditor::buildCash(QVBoxLayout* stack, QWidget* content) {
    auto* cashLine = row();
    auto* feesRow = new FormRow(TextKey("Fees"), buildMoneyChip(&TradeEditorForm::fees, "tradeFees", content),
                                std::nullopt, content);
    host_->onRefresh(feesRow, [this, feesRow] {
        const TradeKind kind = host_->form().kind;
        feesRow->setVisible(shown_.chosen && (kind == TradeKind::buy || kind == TradeKind::sell));
    });
    cashLine->addWidget(feesRow, 1, Qt::AlignTop);
    auto* cash = new AccountPicker(content);
    cash->setObjectName(QStringLiteral("tradeCash"));
    // Set in a refresh because the props hold a pointer to the store's current books, which must
    // be renewed when the books change. The filter offers bank accounts on the asset side alone.
    host_->onRefresh(cash, [this, cash] {
        cash->setProps({&store_.workspace(), host_->form().cashID,
                        [](const Account& account) { return account.isBank && account.type == AccountType::asset; },
                        QString::fromUtf8(textKey("Choose account")), 1, {}});
    });
    cash->onSelect = host_->editor([](TradeEditorForm& f, const std::optional<Uuid>& id) { f.cashID = id; });
    auto* cashRow = new FormRow(QString(), cash, content);
    host_->onRefresh(cashRow, [this, cashRow] {
        const TradeEditorForm& f = host_->form();
        const TradeKind kind = f.kind;
        // No account is asked for where no cash moves: an opening records something already owned,
        // a split changes the number of units, and reinvested income turns straight into units.
        // For the rest, the label tells whether money comes in, from a sale or income, or goes
        // out.
        cashRow->setVisible(kind != TradeKind::opening && kind != TradeKind::split &&
                            !(kind == TradeKind::income && f.reinvested));
        cashRow->setLabelText(kind == TradeKind::sell || kind == TradeKind::income ? kelvo::tr("Paid into")
                                                                                    : kelvo::tr("Paid from"));
    });
    cashLine->addWidget(cashRow, 1, Qt::AlignTop);
    stack->addLayout(cashLine);
}

void TradeEditor::buildRate(QVBoxLayout* stack, QWidget* content) {
    // The exchange rate the trade uses, and where it comes from. Each part shows or hides only
    // when what it depends on changes, never around a key typed into the rate.
    auto* rateLine = new Card(ColorRole::bgHover, content, 6);
    rateLine->setObjectName(QStringLiteral("tradeRateLine"));
    rateLine->setFixedHeight(32);
    auto* rateRow = new QHBoxLayout(rateLine);
    rateRow->setContentsMargins(12, 0, 12, 0);
    rateRow->setSpacing(8);
    rateRow->addWidget(symbol(QStringLiteral("arrow.left.arrow.right"), 14, 11, ColorRole::textTertiary, rateLine));
    auto* rateText = TextLabel::made(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, QString(), rateLine);
    rateRow->addWidget(rateText);
    auto* rateSource = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), rateLine);
    rateRow->addWidget(rateSource, 1);
    auto* change = link(kelvo::tr("Change"), Theme::uiSmall(), "tradeRateChange", rateLine);
    rateRow->addWidget(change);
    stack->addWidget(rateLine);
    auto* rateEntry = new QWidget(content);
    auto* rateEntryRow = new QHBoxLayout(rateEntry);
    rateEntryRow->setContentsMargins(0, 0, 0, 0);
    rateEntryRow->setSpacing(8);
    auto* entryLabel = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), rateEntry);
    rateEntryRow->addWidget(entryLabel, 1);
    auto* rate = host_->bind(new NumberField(rateEntry), [this](const TradeEditorForm& f) {
        // The placeholder offers the books' rate for the trade's date while the field is empty. It
        // stays blank without a holding or where the books have no rate for that date.
        const std::optional<Decimal> bookRate =
            shown_.chosen ? store_.workspace().rates.rate(shown_.chosen->currency, f.date) : std::nullopt;
        return NumberField::Props{.text = QString::fromStdString(f.rate),
                                  .placeholder = bookRate ? QString::fromStdString(Format::exchangeRate(*bookRate)) : QString(),
                                  .negative = false};
    });
    rate->setObjectName(QStringLiteral("tradeRate"));
    rate->setFixedWidth(140);
    rate->onEdited = host_->editor([](TradeEditorForm& f, const QString& text) { f.rate = text.toStdString(); });
    rateEntryRow->addWidget(rate);
    // "Change" goes once pressed: the rate it opens for typing shows at once and takes the keys.
    change->onClick = [this, rate] {
        host_->edit([](TradeEditorForm& f) { f.editingRate = true; });
        // Has to come between the edit and the focus: the edit marks the rate as being typed, this
        // makes the field visible, and then it can take the keys. Selecting the text lets the
        // first key replace the rate already there.
        host_->refreshNow();
        rate->editor()->setFocus(Qt::OtherFocusReason);
        rate->editor()->selectAll();
    };
    stack->addWidget(rateEntry);
    host_->onRefresh(rateLine, [this, rateLine, rateText, rateSource, change, rateEntry, entryLabel, rate] {
        const Workspace& books = store_.workspace();
        const TradeEditorForm& f = host_->form();
        const Holding* chosen = shown_.chosen;
        // A rate matters when the holding's currency differs from the reporting one; a split moves
        // no money and needs none. In the other cases the line and the entry field are both
        // hidden.
        const bool foreign = chosen && chosen->currency != books.reporting && f.kind != TradeKind::split;
        const std::optional<Decimal> bookRate = foreign ? books.rates.rate(chosen->currency, f.date) : std::nullopt;
        if (foreign) {
            const std::optional<Decimal> typed = NumberInput::parse(f.rate, numberLocale());
            const std::optional<Decimal> shown = typed ? typed : bookRate;
            rateText->setText(shown ? RateText::rateText(*shown, chosen->currency, books.reporting)
                                    : kelvo::tr("No rate for this date"));
            // Typing the same number as the books' rate does not make it a special one. After
            // "Change", with a book rate of 1.10, a typed 1.12 is named as typed for this trade,
            // while 1.10 is still credited to Settings.
            const bool typedHere = typed && f.editingRate && (!bookRate || *typed != *bookRate);
            rateSource->setText(typedHere ? kelvo::tr("typed for this trade")
                                          : kelvo::tr("%@ · from Settings › Currencies", InvestmentTexts::date(f.date, "MMMd")));
            // The rate counts units of the holding's currency for one of the reporting currency.
            // With a dollar holding in euro books the label reads "USD per EUR", and 1.10 means
            // 1.10 dollars to the euro.
            entryLabel->setText(kelvo::tr("%@ per %@", chosen->currency.rawValue(), books.reporting.rawValue()));
            rate->editor()->setAccessibleName(entryLabel->text());
        }
        rateLine->setVisible(foreign);
        // With a rate in the books, the line has the link and the entry field is hidden until the
        // link is pressed. Without one there is nothing to change, so the field is open from the
        // start and the link is hidden.
        change->setVisible(foreign && !f.editingRate && bookRate);
        rateEntry->setVisible(foreign && (f.editingRate || !bookRate));
    });
}

void TradeEditor::buildNoteAndPreview(QVBoxLayout* stack, QWidget* content) {
    auto* memo = host_->bind(new TextField(content), [](const TradeEditorForm& f) {
        return TextField::Props{QString::fromStdString(f.memo), textKey("Optional"), true, Qt::AlignLeading};
    });
    memo->setObjectName(QStringLiteral("tradeMemo"));
    memo->onEdited = host_->editor([](TradeEditorForm& f, const QString& text) { f.memo = text.toStdString(); });
    auto* noteRow = new FormRow(TextKey("Note"), memo, std::nullopt, content);
    // Buys and sales go without a note row; hiding it leaves text typed before in the form.
    host_->onRefresh(noteRow, [this, noteRow] {
        const TradeKind kind = host_->form().kind;
        noteRow->setVisible(kind == TradeKind::income || kind == TradeKind::fee || kind == TradeKind::opening ||
                            kind == TradeKind::split);
    });
    stack->addWidget(noteRow);

    auto* preview = new Card(ColorRole::bgSurface, content);
    preview->setObjectName(QStringLiteral("tradePreview"));
    auto* previewLines = new QVBoxLayout(preview);
    previewLines->setContentsMargins(12, 12, 12, 12);
    previewLines->setSpacing(6);
    // One row per line, kept by its place and look.
    auto rows = std::make_shared<KeyedWidgets<std::pair<std::size_t, int>, PreviewRow>>();
    // `rows` is shared because the callback is stored and outlives this method; the callback's
    // copy keeps the record of made rows from one refresh to the next.
    host_->onRefresh(preview, [this, preview, previewLines, rows] {
        const std::vector<TradePreviewLine>& lines = shown_.lines;
        std::vector<std::pair<std::size_t, int>> keys;
        // A key pairs place and look. If the third line turns from an ordinary one into a total,
        // its key changes and a new row is made; if just its text or amount changes, the same row
        // stays and setLine() rewrites it.
        for (std::size_t i = 0; i < lines.size(); ++i) keys.emplace_back(i, static_cast<int>(lines[i].look));
        const std::vector<PreviewRow*>& made = rows->sync(previewLines, 0, keys, [preview, &lines](const auto& key) {
            return new PreviewRow(lines[key.first].look, preview);
        });
        for (std::size_t i = 0; i < made.size(); ++i) made[i]->setLine(lines[i]);
        preview->setVisible(shown_.draft && !lines.empty());
    });
    stack->addWidget(preview);
    // Under a sale's preview: what the other cost method would give.
    auto* otherMethod = new QWidget(content);
    otherMethod->setObjectName(QStringLiteral("tradeOtherMethod"));
    auto* otherMethodRow = new QHBoxLayout(otherMethod);
    otherMethodRow->setContentsMargins(0, 0, 0, 0);
    otherMethodRow->setSpacing(8);
    // A button used as a picture: the settings below let mouse events pass through it and keep it
    // out of the tab order.
    auto* otherMethodIcon = new SymbolButton(QStringLiteral("info.circle"), 14, 11, Icons::Weight::regular, otherMethod);
    otherMethodIcon->setRole(ColorRole::textTertiary);
    otherMethodIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    otherMethodIcon->setFocusPolicy(Qt::NoFocus);
    otherMethodRow->addWidget(otherMethodIcon, 0, Qt::AlignTop);
    auto* otherMethodText = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), otherMethod, true);
    otherMethodRow->addWidget(otherMethodText->keepLeading(Qt::AlignTop), 1);
    // The form is asked just when there is a draft with preview lines and no overselling, since
    // comparing cost methods for more units than are held would mean nothing. It may still answer
    // with no text, and the row then hides.
    host_->onRefresh(otherMethod, [this, otherMethod, otherMethodText] {
        const std::optional<QString> text = shown_.draft && !shown_.lines.empty() && !shown_.oversold
                                                ? host_->form().otherMethod(store_.workspace(), numberLocale())
                                                : std::nullopt;
        otherMethod->setVisible(text.has_value());
        otherMethodText->setText(text.value_or(QString()));
    });
    stack->addWidget(otherMethod);
}

// Actions and button props are matched by position: Cancel first, Save second, in both lists. The
// ids name the buttons for press(), which the Return key uses.
SheetFooter* TradeEditor::buildFooter() {
    auto* footer = new SheetFooter({{QStringLiteral("tradeCancel"), SheetFooter::Side::trailing,
                                     [this] {
                                         // Runs a copy, since closing may destroy the sheet, and
                                         // close_ with it, during the call.
                                         if (const std::function<void()> close = close_) close();
                                     }, false},
                                    {QStringLiteral("tradeSave"), SheetFooter::Side::trailing, [this] { (void)save(); }}});
    // The status says what the trade will post, or why it cannot be recorded yet.
    return host_->bind(footer, [this](const TradeEditorForm& f) {
        const Workspace& books = store_.workspace();
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        // Off once a save has begun, so the button shows what save() would refuse.
        props.buttons.push_back({TextKey(f.primaryTitle()), SheetFooter::Look::primary, !saved_ && canRecord(f)});
        // The first matching case gives the status. Overselling comes before a missing rate, and
        // the posting is described when neither applies; if there is nothing to describe yet, the
        // status is empty.
        if (shown_.oversold) {
            props.status = f.kind == TradeKind::sell ? kelvo::tr("Fix the quantity to record the sale")
                                                     : kelvo::tr("Fix the quantity");
            props.tone = SheetFooter::Tone::negative;
        } else if (f.lacksRate(books, numberLocale())) {
            // The engine's own refusal, said before the press.
            props.status = kelvo::tr("Enter an exchange rate above zero.");
            props.tone = SheetFooter::Tone::warning;
        } else {
            props.status = f.posting(books, numberLocale()).value_or(QString());
        }
        return props;
    });
}

// A new trade can be recorded as soon as the form allows it. A stored one must also differ from
// what was opened, so pressing Save without a change does nothing.
bool TradeEditor::canRecord(const TradeEditorForm& form) const {
    return form.canRecord(store_.workspace(), numberLocale()) && (!form.original || host_->isDirty());
}

bool TradeEditor::save() {
    // One press records once: a second press (a double click, Return held) finds it done.
    const Locale here = numberLocale();
    // A copy, like the locale, so that what is checked is also what is recorded, even if the
    // host's form changes meanwhile.
    const TradeEditorForm form = host_->form();
    if (saved_ || !canRecord(form)) return false;
    // The trade may have been removed while the sheet was open, so it is looked up by id in the
    // current books. If it is gone, an alert says so, the sheet closes and nothing is recorded.
    if (form.original) {
        const auto& trades = store_.workspace().trades;
        if (std::none_of(trades.begin(), trades.end(), [&](const InvestmentTrade& t) { return t.id == form.original->id; })) {
            store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr(form.failureTitle()),
                                         kelvo::tr("That record is no longer in the books, so its editor was closed.")});
            if (const std::function<void()> close = close_) close();
            return false;
        }
    }
    // Set before the store is called, so that a second press during the change is refused. A
    // failed change clears it, and the sheet stays open with everything typed.
    saved_ = true;
    host_->requestRefresh();
    if (!store_.perform(QString::fromUtf8(form.failureTitle()), [&](Workspace& books) { form.record(books, here); })) {
        saved_ = false;
        host_->requestRefresh();
        return false;
    }
    // No member may be touched after this call, as the sheet may be gone.
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_TradeEditor.cpp"
