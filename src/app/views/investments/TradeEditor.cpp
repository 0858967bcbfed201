#include "app/views/investments/TradeEditor.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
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
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingHistoryQueries.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"

namespace kelvo {

namespace {

using namespace InvestmentsParts;

const Locale& numberLocale() {
    static thread_local Locale current{"en_US"};
    current = Format::state().locale;
    return current;
}

// A labelled row of the form: its label over the control, an optional hint under it.
QWidget* labelled(TextLabel*& label, const QString& shown, QWidget* control, QWidget* parent,
                  const std::optional<QString>& hint = std::nullopt) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    label = TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, shown, row);
    column->addWidget(label);
    column->addWidget(control);
    if (hint) column->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, *hint, row, true));
    return row;
}

QWidget* labelled(const QString& shown, QWidget* control, QWidget* parent, const std::optional<QString>& hint = std::nullopt) {
    TextLabel* label = nullptr;
    return labelled(label, shown, control, parent, hint);
}

// The small currency sign before an amount field.
class CurrencyChip : public QWidget {
public:
    explicit CurrencyChip(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    void setCurrency(const CurrencyCode& currency) {
        sign_ = RateText::moneySign(currency);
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

QHBoxLayout* row(int spacing = 12) {
    auto* made = new QHBoxLayout;
    made->setContentsMargins(0, 0, 0, 0);
    made->setSpacing(spacing);
    return made;
}

} // namespace

TradeEditor::TradeEditor(AppStore& store, ViewContext&, const std::optional<InvestmentTrade>& trade,
                         std::optional<Uuid> holdingID, TradeKind kind, LocalDate today, std::function<void()> close,
                         QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("tradeEditor"));
    form_ = TradeEditorForm::open(trade, holdingID, kind, store_.workspace(), today, numberLocale());
    form_.fillRate(store_.workspace(), numberLocale());
    build();
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
}

void TradeEditor::edit(const std::function<void(TradeEditorForm&)>& change) {
    change(form_);
    refresh();
}

void TradeEditor::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);
    const Workspace* books = &store_.workspace();
    (void)books;

    kinds_ = new ASegmented(content);
    kinds_->setObjectName(QStringLiteral("tradeKind"));
    kinds_->onPick = [this](std::size_t index) {
        if (index < everydayTradeKinds.size()) edit([&](TradeEditorForm& f) { f.kind = everydayTradeKinds[index]; });
    };
    stack->addWidget(kinds_);

    holding_ = new ASelect(content);
    holding_->setObjectName(QStringLiteral("tradeHolding"));
    holding_->onPick = selectPick<QString>([this](const QString& id) {
        if (const std::optional<Uuid> picked = Uuid::parse(id.toStdString()))
            edit([&](TradeEditorForm& f) { f.chooseHolding(store_.workspace(), *picked, numberLocale()); });
    });
    auto* holdingBlock = new QWidget(content);
    auto* holdingColumn = new QVBoxLayout(holdingBlock);
    holdingColumn->setContentsMargins(0, 0, 0, 0);
    holdingColumn->setSpacing(6);
    holdingColumn->addWidget(labelled(kelvo::tr("Holding"), holding_, holdingBlock));
    holdingHint_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), holdingBlock);
    holdingColumn->addWidget(holdingHint_);
    auto* add = link(kelvo::tr("+ New holding…"), Theme::uiSmall(), "tradeNewHolding", holdingBlock);
    AppStore* store = &store_;
    add->onClick = [store] { store->setSheet(EditorSheet{sheets::EditHolding{}}); };
    newHolding_ = add;
    holdingColumn->addWidget(add);
    stack->addWidget(holdingBlock);

    // Date, quantity, price, amounts and the split ratio, side by side.
    auto* figures = row();
    date_ = new ADateField(content);
    date_->setObjectName(QStringLiteral("tradeDate"));
    date_->onChange = [this](LocalDate day) {
        edit([&](TradeEditorForm& f) { f.chooseDate(store_.workspace(), day, numberLocale()); });
    };
    figures->addWidget(labelled(kelvo::tr("Date"), date_, content), 0, Qt::AlignTop);

    auto* quantityBox = new QWidget(content);
    auto* quantityColumn = new QVBoxLayout(quantityBox);
    quantityColumn->setContentsMargins(0, 0, 0, 0);
    quantityColumn->setSpacing(4);
    auto* quantityLine = row(6);
    quantity_ = new NumberField(quantityBox);
    quantity_->setObjectName(QStringLiteral("tradeQuantity"));
    quantity_->editor()->setFont(Theme::amount(12));
    quantity_->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.quantity = text.toStdString(); }); };
    quantityLine->addWidget(quantity_, 1);
    quantityUnit_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), quantityBox);
    quantityLine->addWidget(quantityUnit_);
    quantityColumn->addLayout(quantityLine);
    oversoldLine_ = TextLabel::made(Theme::system(11), ColorRole::negative, QString(), quantityBox, true);
    quantityColumn->addWidget(oversoldLine_);
    quantityRow_ = labelled(quantityLabel_, QString(), quantityBox, content);
    figures->addWidget(quantityRow_, 1, Qt::AlignTop);

    auto* priceBox = new QWidget(content);
    auto* priceLine = new QHBoxLayout(priceBox);
    priceLine->setContentsMargins(0, 0, 0, 0);
    priceLine->setSpacing(6);
    bondPrice_ = new NumberField(priceBox);
    bondPrice_->setObjectName(QStringLiteral("tradeBondPrice"));
    bondPrice_->editor()->setFont(Theme::amount(12));
    bondPrice_->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.price = text.toStdString(); }); };
    priceLine->addWidget(bondPrice_, 1);
    auto* chipPrice = new QWidget(priceBox);
    auto* chipLine = new QHBoxLayout(chipPrice);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(6);
    auto* priceChip = new CurrencyChip(chipPrice);
    chipLine->addWidget(priceChip);
    auto* exactPrice = new NumberField(chipPrice);
    exactPrice->setObjectName(QStringLiteral("tradePrice"));
    exactPrice->editor()->setFont(Theme::amount(12));
    exactPrice->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.price = text.toStdString(); }); };
    chipLine->addWidget(exactPrice, 1);
    chipPrice_ = chipPrice;
    priceLine->addWidget(chipPrice, 1);
    priceRow_ = labelled(priceLabel_, QString(), priceBox, content);
    figures->addWidget(priceRow_, 1, Qt::AlignTop);

    // A money field with the holding's currency sign before it, bound to one text of the form.
    const auto moneyChip = [this, content](std::string TradeEditorForm::*text, const char* name) {
        auto* box = new QWidget(content);
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto* chip = new CurrencyChip(box);
        line->addWidget(chip);
        auto* field = new MoneyField(box);
        field->setObjectName(QString::fromLatin1(name));
        field->onChange = [this, text](const std::string& typed) { edit([&](TradeEditorForm& f) { f.*text = typed; }); };
        line->addWidget(field, 1);
        refreshers_.push_back([this, chip, field, text] {
            const Holding* chosen = form_.holding(store_.workspace());
            const CurrencyCode currency = chosen ? chosen->currency : store_.workspace().reporting;
            chip->setCurrency(currency);
            field->setProps({form_.*text, currency, QString(), false, 0});
        });
        return box;
    };
    amountRow_ = labelled(amountLabel_, QString(), moneyChip(&TradeEditorForm::amount, "tradeAmount"), content);
    figures->addWidget(amountRow_, 1, Qt::AlignTop);
    taxRow_ = labelled(kelvo::tr("Tax withheld"), moneyChip(&TradeEditorForm::tax, "tradeTax"), content);
    figures->addWidget(taxRow_, 1, Qt::AlignTop);
    ratio_ = new NumberField(content);
    ratio_->setObjectName(QStringLiteral("tradeRatio"));
    ratio_->editor()->setFont(Theme::amount(12));
    ratio_->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.ratio = text.toStdString(); }); };
    ratioRow_ = labelled(kelvo::tr("New units per old one"), ratio_, content,
                         kelvo::tr("2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split"));
    figures->addWidget(ratioRow_, 1, Qt::AlignTop);
    stack->addLayout(figures);

    refreshers_.push_back([this, priceChip, exactPrice] {
        const Holding* chosen = form_.holding(store_.workspace());
        priceChip->setCurrency(chosen ? chosen->currency : store_.workspace().reporting);
        exactPrice->setProps({QString::fromStdString(form_.price), QStringLiteral("0")});
    });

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
    oversellText_ = TextLabel::made(Theme::uiSmall(), ColorRole::textPrimary, QString(), oversell, true);
    oversellColumn->addWidget(oversellText_);
    auto* ways = row();
    auto* sellAll = new HeaderButton(HeaderButton::Kind::secondary, oversell);
    sellAll->setObjectName(QStringLiteral("tradeSellAll"));
    sellAll->setHeaderCompact(false);
    sellAll->onClick = [this] {
        if (const std::optional<Decimal> held = form_.oversold(store_.workspace(), numberLocale()))
            edit([&](TradeEditorForm& f) { f.quantity = NumberInput::exact(*held, numberLocale(), 0); });
    };
    sellAll_ = sellAll;
    ways->addWidget(sellAll);
    auto* missing = link(kelvo::tr("Record the missing buy…"), Theme::uiSmall(), "tradeMissingBuy", oversell);
    missing->onClick = [this] {
        const std::optional<Decimal> held = form_.oversold(store_.workspace(), numberLocale());
        const Decimal wanted = NumberInput::parse(form_.quantity, numberLocale()).value_or(Decimal(0));
        if (held) edit([&](TradeEditorForm& f) {
            f.quantity = NumberInput::exact(wanted - *held, numberLocale(), 0);
            f.kind = TradeKind::buy;
        });
    };
    ways->addWidget(missing);
    ways->addStretch(1);
    oversellColumn->addLayout(ways);
    oversellRow->addLayout(oversellColumn, 1);
    oversell_ = oversell;
    stack->addWidget(oversell);

    valueThen_ = new MoneyField(content);
    valueThen_->setObjectName(QStringLiteral("tradeValueThen"));
    valueThen_->onChange = [this](const std::string& text) { edit([&](TradeEditorForm& f) { f.valueThen = text; }); };
    valueRow_ = labelled(valueLabel_, QString(), valueThen_, content,
                         kelvo::tr("Optional. Valued at market, it goes in at this value; the difference from what you "
                                   "paid is opening equity, not a gain this year."));
    stack->addWidget(valueRow_);

    auto* incomeLine = row();
    incomeKind_ = new ASelect(content);
    incomeKind_->setObjectName(QStringLiteral("tradeIncomeKind"));
    incomeKind_->onPick = selectPick<int>([this](const int& picked) {
        edit([&](TradeEditorForm& f) { f.incomeKind = static_cast<InvestmentIncomeKind>(picked); });
    });
    incomeLine->addWidget(labelled(kelvo::tr("Kind"), incomeKind_, content), 1, Qt::AlignTop);
    auto* reinvestBox = new QWidget(content);
    auto* reinvestLine = new QHBoxLayout(reinvestBox);
    reinvestLine->setContentsMargins(0, 0, 0, 0);
    reinvestLine->setSpacing(8);
    reinvested_ = new Toggle(Toggle::Style::checkbox, reinvestBox);
    reinvested_->setObjectName(QStringLiteral("tradeReinvested"));
    reinvested_->onToggle = [this](bool on) { edit([on](TradeEditorForm& f) { f.reinvested = on; }); };
    reinvestLine->addWidget(reinvested_);
    unitsAdded_ = new NumberField(reinvestBox);
    unitsAdded_->setObjectName(QStringLiteral("tradeUnitsAdded"));
    unitsAdded_->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.quantity = text.toStdString(); }); };
    reinvestLine->addWidget(unitsAdded_, 1);
    incomeLine->addWidget(labelled(kelvo::tr("Reinvested"), reinvestBox, content), 1, Qt::AlignTop);
    incomeRow_ = new QWidget(content);
    incomeRow_->setLayout(incomeLine);
    stack->addWidget(incomeRow_);

    auto* cashLine = row();
    feesRow_ = labelled(kelvo::tr("Fees"), moneyChip(&TradeEditorForm::fees, "tradeFees"), content);
    cashLine->addWidget(feesRow_, 1, Qt::AlignTop);
    cash_ = new AccountPicker(content);
    cash_->setObjectName(QStringLiteral("tradeCash"));
    cash_->onSelect = [this](const std::optional<Uuid>& id) { edit([&](TradeEditorForm& f) { f.cashID = id; }); };
    cashRow_ = labelled(cashLabel_, QString(), cash_, content);
    cashLine->addWidget(cashRow_, 1, Qt::AlignTop);
    stack->addLayout(cashLine);

    // The exchange rate the trade uses, and where it comes from.
    auto* rateLine = new Card(ColorRole::bgHover, content, 6);
    rateLine->setObjectName(QStringLiteral("tradeRateLine"));
    rateLine->setFixedHeight(32);
    auto* rateRow = new QHBoxLayout(rateLine);
    rateRow->setContentsMargins(12, 0, 12, 0);
    rateRow->setSpacing(8);
    rateRow->addWidget(symbol(QStringLiteral("arrow.left.arrow.right"), 14, 11, ColorRole::textTertiary, rateLine));
    rateText_ = TextLabel::made(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, QString(), rateLine);
    rateRow->addWidget(rateText_);
    rateSource_ = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), rateLine);
    rateRow->addWidget(rateSource_, 1);
    auto* change = link(kelvo::tr("Change"), Theme::uiSmall(), "tradeRateChange", rateLine);
    change->onClick = [this] { edit([](TradeEditorForm& f) { f.editingRate = true; }); };
    rateChange_ = change;
    rateRow->addWidget(change);
    rateLine_ = rateLine;
    stack->addWidget(rateLine);
    auto* rateEntry = new QWidget(content);
    auto* rateEntryRow = new QHBoxLayout(rateEntry);
    rateEntryRow->setContentsMargins(0, 0, 0, 0);
    rateEntryRow->setSpacing(8);
    rateEntryLabel_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), rateEntry);
    rateEntryRow->addWidget(rateEntryLabel_, 1);
    rate_ = new NumberField(rateEntry);
    rate_->setObjectName(QStringLiteral("tradeRate"));
    rate_->setFixedWidth(140);
    rate_->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.rate = text.toStdString(); }); };
    rateEntryRow->addWidget(rate_);
    rateEntry_ = rateEntry;
    stack->addWidget(rateEntry);

    memo_ = new TextField(content);
    memo_->setObjectName(QStringLiteral("tradeMemo"));
    memo_->onEdited = [this](const QString& text) { edit([&](TradeEditorForm& f) { f.memo = text.toStdString(); }); };
    noteRow_ = labelled(kelvo::tr("Note"), memo_, content);
    stack->addWidget(noteRow_);

    auto* preview = new Card(ColorRole::bgSurface, content);
    preview->setObjectName(QStringLiteral("tradePreview"));
    previewLines_ = new QVBoxLayout(preview);
    previewLines_->setContentsMargins(12, 12, 12, 12);
    previewLines_->setSpacing(6);
    previewCard_ = preview;
    stack->addWidget(preview);
    // Under a sale's preview: what the other cost method would give.
    auto* otherMethod = new QWidget(content);
    otherMethod->setObjectName(QStringLiteral("tradeOtherMethod"));
    auto* otherMethodRow = new QHBoxLayout(otherMethod);
    otherMethodRow->setContentsMargins(0, 0, 0, 0);
    otherMethodRow->setSpacing(8);
    auto* otherMethodIcon = new SymbolButton(QStringLiteral("info.circle"), 14, 11, Icons::Weight::regular, otherMethod);
    otherMethodIcon->setRole(ColorRole::textTertiary);
    otherMethodIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    otherMethodIcon->setFocusPolicy(Qt::NoFocus);
    otherMethodRow->addWidget(otherMethodIcon, 0, Qt::AlignTop);
    otherMethodText_ = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), otherMethod, true);
    otherMethodRow->addWidget(otherMethodText_->keepLeading(Qt::AlignTop), 1);
    otherMethod_ = otherMethod;
    stack->addWidget(otherMethod);

    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    posting_ = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), footer);
    posting_->setObjectName(QStringLiteral("tradePosting"));
    footerRow->addWidget(posting_, 1);
    primary_ = sheetButtons(footerRow, footer, "trade", [this] {
            if (const std::function<void()> close = close_) close();
        }, [this] { (void)save(); });

    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)save(); });
}

void TradeEditor::refresh() {
    const Workspace& books = store_.workspace();
    const Locale& here = numberLocale();
    const TradeKind kind = form_.kind;
    const bool editing = form_.original.has_value();
    const Holding* chosen = form_.holding(books);
    const std::optional<InvestmentTrade> draft = form_.draft(books, here);
    const std::optional<Decimal> oversold = draft ? kelvo::oversold(books, *draft) : std::nullopt;
    const bool found = chosen != nullptr;
    const bool bond = found && chosen->type == InvestmentType::bonds;
    const bool deposit = found && chosen->type == InvestmentType::deposits;
    const bool countsUnits = found && !properties(chosen->type).countsMoney;
    const QString unitWord = found ? InvestmentTexts::unitWord(*chosen) : QString();
    const QString unitOne = found ? kelvo::tr(InvestmentTexts::unitSingular(unitLabel(*chosen))) : QString();

    const std::optional<const char*> subtitle = form_.subtitle();
    scaffold_->setProps({QString::fromUtf8(form_.title()),
                         subtitle ? std::optional<QString>(QString::fromUtf8(*subtitle)) : std::nullopt, 560, false,
                         std::nullopt, false});

    const auto everyday = std::find(everydayTradeKinds.begin(), everydayTradeKinds.end(), kind);
    kinds_->setVisible(everyday != everydayTradeKinds.end());
    std::vector<QString> labels;
    for (TradeKind each : everydayTradeKinds) labels.push_back(kelvo::tr(tradeKindTitle(each)));
    kinds_->setProps({labels, everyday == everydayTradeKinds.end()
                                  ? std::nullopt
                                  : std::optional<std::size_t>(static_cast<std::size_t>(everyday - everydayTradeKinds.begin())),
                      false});
    kinds_->setEnabled(!editing);

    std::vector<SelectOption<QString>> holdings;
    for (const Holding* each : form_.holdingChoices(books))
        holdings.push_back({QString::fromStdString(each->id.toString()), displayName(*each),
                            each->heldAt.empty() ? std::nullopt : std::optional<std::string>(each->heldAt),
                            std::string(properties(each->type).title)});
    holding_->setProps({selectOptions(holdings),
                        form_.holdingID ? QVariant(QString::fromStdString(form_.holdingID->toString())) : QVariant(),
                        QString::fromUtf8(textKey("Choose holding")), std::nullopt, false, 320, 1, std::nullopt, true});
    holding_->setEnabled(!editing);
    holdingHint_->setVisible(found);
    if (found) holdingHint_->setText(form_.hint(books, *chosen, here));
    newHolding_->setVisible(!editing);

    date_->setProps({form_.date, store_.today()});
    const bool figuresKind = kind == TradeKind::buy || kind == TradeKind::sell || kind == TradeKind::opening;
    quantityRow_->setVisible(found && figuresKind);
    quantityLabel_->setText(bond ? kelvo::tr("Face value") : deposit ? kelvo::tr("Amount") : kelvo::tr("Quantity"));
    quantity_->setProps({QString::fromStdString(form_.quantity), QStringLiteral("0")});
    quantityUnit_->setVisible(countsUnits);
    quantityUnit_->setText(unitWord);
    oversoldLine_->setVisible(oversold.has_value());
    if (oversold) oversoldLine_->setText(kelvo::tr("More than the %@ held", InvestmentTexts::quantityText(*chosen, *oversold)));

    priceRow_->setVisible(found && figuresKind && !deposit);
    if (kind == TradeKind::opening)
        priceLabel_->setText(bond ? kelvo::tr("Paid (% of face)") : kelvo::tr("Paid per %@", unitOne));
    else priceLabel_->setText(bond ? kelvo::tr("Price (% of face)") : kelvo::tr("Price per %@", unitOne));
    bondPrice_->setVisible(bond);
    chipPrice_->setVisible(!bond);
    bondPrice_->setProps({QString::fromStdString(form_.price), QStringLiteral("0")});

    amountRow_->setVisible(found && (kind == TradeKind::income || kind == TradeKind::fee));
    amountLabel_->setText(kind == TradeKind::income ? kelvo::tr("Gross amount") : kelvo::tr("Amount"));
    taxRow_->setVisible(found && kind == TradeKind::income);
    ratioRow_->setVisible(kind == TradeKind::split);
    ratio_->setProps({QString::fromStdString(form_.ratio), QStringLiteral("2")});

    oversell_->setVisible(!editing && found && draft && oversold);
    if (oversold && found) {
        oversellText_->setText(kelvo::tr("You can sell at most %@ on %@. If your broker shows more, a buy is missing: "
                                         "record it first, then the sale.",
                                         InvestmentTexts::quantityText(*chosen, *oversold),
                                         InvestmentTexts::date(form_.date, "yMMMd")));
        sellAll_->setVisible(oversold->signum() > 0);
        const QString held = properties(chosen->type).countsMoney ? InvestmentTexts::money(*oversold, chosen->currency)
                                                                 : InvestmentTexts::exactCount(*oversold);
        static_cast<HeaderButton*>(sellAll_)->setProps({kelvo::tr("Sell all %@", held)});
    }

    valueRow_->setVisible(kind == TradeKind::opening && found && TradeEditorForm::atMarket(books, *chosen) && !deposit);
    valueLabel_->setText(kelvo::tr("Worth on that date (%@)", books.reporting.rawValue()));
    valueThen_->setProps({form_.valueThen, books.reporting, QString(), false, 0});

    incomeRow_->setVisible(found && kind == TradeKind::income);
    if (found) {
        std::vector<SelectOption<int>> kinds;
        for (InvestmentIncomeKind each : TradeEditorForm::incomeChoices(chosen->type))
            kinds.push_back({static_cast<int>(each), kelvo::tr(incomeKindTitle(each)).toStdString()});
        incomeKind_->setProps({selectOptions(kinds), QVariant(static_cast<int>(form_.incomeKind)),
                               QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    }
    reinvested_->setProps({kelvo::tr("Bought more %@", unitWord), form_.reinvested, true});
    unitsAdded_->setVisible(form_.reinvested);
    unitsAdded_->setProps({QString::fromStdString(form_.quantity), textKey("Units added")});

    feesRow_->setVisible(found && (kind == TradeKind::buy || kind == TradeKind::sell));
    cashRow_->setVisible(kind != TradeKind::opening && kind != TradeKind::split &&
                         !(kind == TradeKind::income && form_.reinvested));
    cashLabel_->setText(kind == TradeKind::sell || kind == TradeKind::income ? kelvo::tr("Paid into") : kelvo::tr("Paid from"));
    cash_->setProps({&books, form_.cashID,
                     [](const Account& account) { return account.isBank && account.type == AccountType::asset; },
                     QString::fromUtf8(textKey("Choose account")), 1, {}});

    const bool foreign = found && chosen->currency != books.reporting && kind != TradeKind::split;
    rateLine_->setVisible(foreign);
    rateEntry_->setVisible(false);
    if (foreign) {
        const std::optional<Decimal> bookRate = books.rates.rate(chosen->currency, form_.date);
        const std::optional<Decimal> typed = NumberInput::parse(form_.rate, here);
        const std::optional<Decimal> shown = typed ? typed : bookRate;
        rateText_->setText(shown ? RateText::rateText(*shown, chosen->currency, books.reporting)
                                 : kelvo::tr("No rate for this date"));
        const bool typedHere = typed && form_.editingRate && (!bookRate || *typed != *bookRate);
        rateSource_->setText(typedHere ? kelvo::tr("typed for this trade")
                                       : kelvo::tr("%@ · from Settings › Currencies", InvestmentTexts::date(form_.date, "MMMd")));
        rateChange_->setVisible(!form_.editingRate && bookRate);
        rateEntry_->setVisible(form_.editingRate || !bookRate);
        rateEntryLabel_->setText(kelvo::tr("%@ per %@", chosen->currency.rawValue(), books.reporting.rawValue()));
        rate_->setProps({QString::fromStdString(form_.rate),
                         bookRate ? QString::fromStdString(Format::exchangeRate(*bookRate)) : QString()});
    }
    noteRow_->setVisible(kind == TradeKind::income || kind == TradeKind::fee || kind == TradeKind::opening ||
                         kind == TradeKind::split);
    memo_->setProps({QString::fromStdString(form_.memo), textKey("Optional"), true, Qt::AlignLeading});

    for (const std::function<void()>& refresher : refreshers_) refresher();

    // The preview's lines are texts only, so they are made again.
    while (QLayoutItem* item = previewLines_->takeAt(0)) {
        // Hidden at once: a widget waiting to be deleted must not show through the new ones.
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const std::vector<TradePreviewLine> lines = form_.preview(books, here);
    previewCard_->setVisible(draft && !lines.empty());
    for (const TradePreviewLine& line : lines) {
        auto* shown = new QWidget(previewCard_);
        auto* shownRow = new QHBoxLayout(shown);
        shownRow->setContentsMargins(0, 0, 0, 0);
        shownRow->setSpacing(8);
        using L = TradePreviewLine::Look;
        if (line.look == L::note) {
            shownRow->addWidget(TextLabel::made(Theme::system(11), ColorRole::textTertiary, line.label, shown, true), 1);
        } else {
            const bool total = line.look == L::total;
            shownRow->addWidget(TextLabel::made(total ? Theme::uiMedium() : Theme::ui(),
                                                line.quiet ? ColorRole::textTertiary
                                                           : total ? ColorRole::textPrimary : ColorRole::textSecondary,
                                                line.label, shown),
                                1);
            auto* amount = TextLabel::made(Theme::amount(12, total ? QFont::DemiBold : QFont::Medium),
                                           line.quiet ? ColorRole::textTertiary : line.amountColor, line.amount, shown);
            amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            shownRow->addWidget(amount, 0, Qt::AlignTop);
        }
        previewLines_->addWidget(shown);
    }
    const std::optional<QString> otherMethod =
        draft && !lines.empty() && !oversold ? form_.otherMethod(books, here) : std::nullopt;
    otherMethod_->setVisible(otherMethod.has_value());
    otherMethodText_->setText(otherMethod.value_or(QString()));

    if (oversold) {
        posting_->setRole(ColorRole::negative);
        posting_->setText(kind == TradeKind::sell ? kelvo::tr("Fix the quantity to record the sale")
                                                  : kelvo::tr("Fix the quantity"));
    } else {
        posting_->setRole(ColorRole::textTertiary);
        posting_->setText(form_.posting(books, here).value_or(QString()));
    }
    const bool enabled = !saved_ && form_.canRecord(books, here);
    primary_->setProps({QString::fromUtf8(form_.primaryTitle()), true, false, enabled});
    primary_->setEnabled(enabled);
}

bool TradeEditor::save() {
    // One press records once: a second press (a double click, Return held) finds it done.
    const Locale here = numberLocale();
    if (saved_ || !form_.canRecord(store_.workspace(), here)) return false;
    saved_ = true;
    const TradeEditorForm form = form_;
    if (!store_.perform(QString::fromUtf8(form.failureTitle()), [&](Workspace& books) { form.record(books, here); })) {
        saved_ = false;
        refresh();
        return false;
    }
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_TradeEditor.cpp"
