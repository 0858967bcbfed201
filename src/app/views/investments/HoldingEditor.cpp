#include "app/views/investments/HoldingEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/investments/HoldingNamePickers.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/TypeTile.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/investments/Holdings.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using InvestmentsParts::sheetButtons;

QWidget* field(const QString& label, QWidget* control, QWidget* parent, TextLabel** hint = nullptr,
               TextLabel** labelOut = nullptr) {
    auto* row = new QWidget(parent);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, label, row);
    if (labelOut) *labelOut = title;
    column->addWidget(title);
    column->addWidget(control);
    if (hint) {
        *hint = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), row, true);
        column->addWidget(*hint);
    }
    return row;
}

template <class Field = TextField>
Field* textField(const char* name, QWidget* parent) {
    auto* made = new Field(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

} // namespace

HoldingEditor::HoldingEditor(AppStore& store, ViewContext&, const std::optional<Holding>& holding, LocalDate today,
                             std::optional<std::string> heldAt, std::optional<std::string> group,
                             std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("holdingEditor"));
    form_ = HoldingEditorForm::open(holding, store_.workspace().reporting, today, std::move(heldAt), std::move(group),
                                    Format::state().locale);
    opened_ = form_;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 12);
    stack->setSpacing(10);

    auto* grid = new QWidget(content);
    auto* tiles = new QGridLayout(grid);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(8);
    int index = 0;
    for (const auto& [type, stored] : enumCases(InvestmentType{})) {
        (void)stored;
        auto* tile = new TypeTile(type, grid);
        tile->setCheckable(true);
        const InvestmentType picked = type;
        tile->onClick = [this, picked] { edit([picked](HoldingEditorForm& f) { f.type = picked; }); };
        tiles->addWidget(tile, index / 4, index % 4);
        tiles_.push_back(tile);
        ++index;
    }
    stack->addWidget(field(kelvo::tr("Type"), grid, content, &typeHint_));

    auto* names = new QHBoxLayout;
    names->setSpacing(12);
    name_ = textField("holdingName", content);
    name_->onEdited = [this](const QString& text) { edit([&](HoldingEditorForm& f) { f.name = text.toStdString(); }); };
    names->addWidget(field(kelvo::tr("Name"), name_, content), 1, Qt::AlignTop);
    symbol_ = textField("holdingSymbol", content);
    symbol_->setFixedWidth(110);
    symbol_->onEdited = [this](const QString& text) { edit([&](HoldingEditorForm& f) { f.symbol = text.toStdString(); }); };
    names->addWidget(field(kelvo::tr("Symbol"), symbol_, content), 0, Qt::AlignTop);
    unit_ = textField("holdingUnit", content);
    unit_->setFixedWidth(110);
    unit_->onEdited = [this](const QString& text) { edit([&](HoldingEditorForm& f) { f.unit = text.toStdString(); }); };
    unitRow_ = field(kelvo::tr("Unit"), unit_, content);
    names->addWidget(unitRow_, 0, Qt::AlignTop);
    stack->addLayout(names);

    auto* place = new QHBoxLayout;
    place->setSpacing(12);
    heldAt_ = new NamePicker(content);
    heldAt_->setObjectName(QStringLiteral("holdingHeldAt"));
    heldAt_->onPick = [this](const std::optional<std::string>& name) {
        edit([&](HoldingEditorForm& f) { f.heldAt = name.value_or(""); });
    };
    TextLabel* heldAtHint = nullptr;
    place->addWidget(field(kelvo::tr("Held at"), heldAt_, content, &heldAtHint), 1, Qt::AlignTop);
    heldAtHint->setText(kelvo::tr("A broker, exchange, bank, wallet or safe box"));
    currency_ = new CurrencyPicker(content);
    currency_->setObjectName(QStringLiteral("holdingCurrency"));
    currency_->onSelect = [this](const CurrencyCode& code) { edit([&](HoldingEditorForm& f) { f.currency = code; }); };
    place->addWidget(field(kelvo::tr("Currency"), currency_, content, &currencyHint_), 1, Qt::AlignTop);
    stack->addLayout(place);

    auto* books = new QHBoxLayout;
    books->setSpacing(12);
    account_ = textField("holdingAccount", content);
    books->addWidget(field(kelvo::tr("Account"), account_, content, &accountHint_), 1, Qt::AlignTop);
    group_ = new NamePicker(content);
    group_->setObjectName(QStringLiteral("holdingGroup"));
    group_->onPick = [this](const std::optional<std::string>& name) {
        edit([&](HoldingEditorForm& f) { f.group = name.value_or(""); });
    };
    books->addWidget(field(kelvo::tr("Group (optional)"), group_, content), 1, Qt::AlignTop);
    stack->addLayout(books);

    // The rate's hint stands under the whole line of terms, where it reads on one line.
    terms_ = new QWidget(content);
    auto* termsColumn = new QVBoxLayout(terms_);
    termsColumn->setContentsMargins(0, 0, 0, 0);
    termsColumn->setSpacing(6);
    auto* termsRow = new QHBoxLayout;
    termsRow->setSpacing(12);
    termsColumn->addLayout(termsRow);
    auto* rateBox = new QWidget(terms_);
    auto* rateLine = new QHBoxLayout(rateBox);
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(6);
    rate_ = textField<NumberField>("holdingRate", rateBox);
    rate_->onEdited = [this](const QString& text) { edit([&](HoldingEditorForm& f) { f.rate = text.toStdString(); }); };
    rateLine->addWidget(rate_, 1);
    rateLine->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("% a year"), rateBox));
    termsRow->addWidget(field(QString(), rateBox, terms_, nullptr, &rateLabel_), 1, Qt::AlignTop);
    every_ = new ASelect(terms_);
    every_->setObjectName(QStringLiteral("holdingPays"));
    every_->onPick = selectPick<int>([this](const int& months) { edit([months](HoldingEditorForm& f) { f.every = months; }); });
    termsRow->addWidget(field(kelvo::tr("Pays"), every_, terms_), 1, Qt::AlignTop);
    auto* maturityBox = new QWidget(terms_);
    auto* maturityLine = new QHBoxLayout(maturityBox);
    maturityLine->setContentsMargins(0, 0, 0, 0);
    maturityLine->setSpacing(6);
    hasMaturity_ = new Toggle(Toggle::Style::checkbox, maturityBox);
    hasMaturity_->setObjectName(QStringLiteral("holdingHasMaturity"));
    hasMaturity_->onToggle = [this](bool on) { edit([on](HoldingEditorForm& f) { f.hasMaturity = on; }); };
    maturityLine->addWidget(hasMaturity_);
    maturity_ = new ADateField(maturityBox);
    maturity_->setObjectName(QStringLiteral("holdingMaturity"));
    maturity_->onChange = [this](LocalDate day) { edit([day](HoldingEditorForm& f) { f.maturity = day; }); };
    maturityLine->addWidget(maturity_, 1);
    termsRow->addWidget(field(kelvo::tr("Matures"), maturityBox, terms_), 1, Qt::AlignTop);
    termsColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                           kelvo::tr("Every digit is kept: 7.125 stays 7.125."), terms_, true));
    stack->addWidget(terms_);

    valuation_ = new ASegmented(content);
    valuation_->setObjectName(QStringLiteral("holdingValuation"));
    valuation_->onPick = [this](std::size_t index) {
        edit([index](HoldingEditorForm& f) { f.valuation = index == 0 ? "market" : "cost"; });
    };
    stack->addWidget(field(kelvo::tr("Valued at"), valuation_, content, &valuationHint_));

    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    remove_ = new StyledButton(footer);
    remove_->setObjectName(QStringLiteral("holdingDelete"));
    remove_->setProps({QString::fromUtf8(textKey("Delete")), false, true, true});
    remove_->onClick = [this] {
        if (const std::optional<Holding> stored = form_.original) {
            const Uuid id = stored->id;
            run(QString::fromUtf8(textKey("Couldn’t delete")), [id](Workspace& books) { deleteHolding(books, id); });
        }
    };
    footerRow->addWidget(remove_);
    archive_ = new StyledButton(footer);
    archive_->setObjectName(QStringLiteral("holdingArchive"));
    archive_->onClick = [this] {
        if (const std::optional<Holding>& stored = form_.original) {
            const Holding* now = kelvo::holding(store_.workspace(), stored->id);
            const bool archive = !(now ? now->isArchived : stored->isArchived);
            const Uuid id = stored->id;
            run(QString::fromUtf8(textKey("Couldn’t save")),
                [id, archive](Workspace& books) { HoldingEditorForm::setArchived(books, id, archive); });
        }
    };
    footerRow->addWidget(archive_);
    footerRow->addStretch(1);
    primary_ = sheetButtons(footerRow, footer, "holding", [this] {
            if (const std::function<void()> close = close_) close();
        }, [this] { (void)save(); });

    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)save(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    refresh();
    // A stored name longer than its field reads from its start until the field is typed in.
    for (TextField* field : {name_, symbol_, unit_}) field->editor()->setCursorPosition(0);
}

void HoldingEditor::edit(const std::function<void(HoldingEditorForm&)>& change) {
    change(form_);
    refresh();
}

void HoldingEditor::refresh() {
    const Workspace& books = store_.workspace();
    const std::int64_t trades = form_.tradeCount(books);
    const bool locked = trades > 0;
    const bool countsMoney = properties(form_.type).countsMoney;
    scaffold_->setProps({form_.title(),
                         form_.original ? std::nullopt
                                        : std::optional<QString>(QString::fromUtf8(textKey(
                                              "Something you own that has a price or a value. Then record the buy, or "
                                              "the amount you already held."))),
                         560, false, std::nullopt, false});
    for (TypeTile* tile : tiles_) {
        tile->setChecked(tile->type() == form_.type);
        tile->setEnabled(!locked);
        tile->update();
    }
    typeHint_->setVisible(locked);
    typeHint_->setText(trades == 1 ? kelvo::tr("Locked: it has 1 trade")
                                   : kelvo::trn("Locked: it has %ld trades", "Locked: it has 1 trade", trades));
    name_->setProps({QString::fromStdString(form_.name), textKey("e.g. Apple"), true, Qt::AlignLeading});
    symbol_->setProps({QString::fromStdString(form_.symbol), textKey("Optional"), true, Qt::AlignLeading});
    unitRow_->setVisible(!countsMoney);
    unit_->setProps({QString::fromStdString(form_.unit), form_.unitPlaceholder(), true, Qt::AlignLeading});
    heldAt_->setProps(holdingNamePickerProps(books, HoldingNameKind::heldAt,
                                             form_.heldAt.empty() ? std::nullopt : std::optional<std::string>(form_.heldAt)));
    currency_->setProps({&books, form_.currency, true, std::vector<CurrencyCode>{}});
    currency_->setEnabled(!locked);
    currencyHint_->setVisible(locked);
    currencyHint_->setText(kelvo::tr("Fixed once it has trades."));
    account_->setProps({form_.accountText(books), QString(), false, Qt::AlignLeading});
    accountHint_->setVisible(!form_.original);
    accountHint_->setText(kelvo::tr("Made for you the first time, under 1600 Investments."));
    group_->setProps(holdingNamePickerProps(books, HoldingNameKind::group,
                                            form_.group.empty() ? std::nullopt : std::optional<std::string>(form_.group)));
    terms_->setVisible(countsMoney);
    rateLabel_->setText(form_.type == InvestmentType::bonds ? kelvo::tr("Coupon") : kelvo::tr("Interest"));
    rate_->setProps({QString::fromStdString(form_.rate), QStringLiteral("4.25")});
    std::vector<SelectOption<int>> pays{{0, kelvo::tr("At maturity").toStdString()},
                                        {1, kelvo::tr("Monthly").toStdString()},
                                        {3, kelvo::tr("Quarterly").toStdString()},
                                        {6, kelvo::tr("Twice a year").toStdString()},
                                        {12, kelvo::tr("Yearly").toStdString()}};
    every_->setProps({selectOptions(pays), QVariant(static_cast<int>(form_.every)), QString::fromUtf8(textKey("Choose…")),
                      std::nullopt, false, 260, 1, std::nullopt});
    hasMaturity_->setProps({QString(), form_.hasMaturity, true});
    maturity_->setProps({form_.maturity, store_.today()});
    maturity_->setEnabled(form_.hasMaturity);
    valuation_->setProps({{kelvo::tr("Market value"), kelvo::tr("Cost")},
                          form_.shownValuation(books) == InvestmentValuation::market ? 0U : 1U, false});
    valuationHint_->setText(form_.valuationHint(books));
    remove_->setVisible(form_.original && !locked);
    archive_->setVisible(form_.original && locked);
    const Holding* now = form_.original ? kelvo::holding(books, form_.original->id) : nullptr;
    const bool archived = now ? now->isArchived : form_.original && form_.original->isArchived;
    archive_->setProps({archived ? QString::fromUtf8(textKey("Restore")) : QString::fromUtf8(textKey("Archive")), false,
                        false, true, archived ? QStringLiteral("tray.and.arrow.up") : QStringLiteral("archivebox")});
    const bool enabled = !done_ && form_.canSave();
    primary_->setProps({form_.original ? QString::fromUtf8(textKey("Save")) : QString::fromUtf8(textKey("Add holding")), true,
                        false, enabled});
    primary_->setEnabled(enabled);
}

void HoldingEditor::run(const QString& title, const std::function<void(Workspace&)>& change) {
    if (done_) return;
    done_ = true;
    if (!store_.perform(title, change)) {
        done_ = false;
        refresh();
        return;
    }
    if (const std::function<void()> close = close_) close();
}

bool HoldingEditor::save() {
    if (done_ || !form_.canSave()) return false;
    const Holding made = form_.record(store_.workspace(), Format::state().locale);
    const bool added = !form_.original;
    done_ = true;
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t save the holding")), [this, &made](Workspace& books) {
            form_.save(books, opened_, made, Format::state().locale);
        })) {
        done_ = false;
        refresh();
        return false;
    }
    AppStore* store = &store_;
    if (const std::function<void()> close = close_) close();
    // The screen behind brings a new holding into view.
    if (added) store->setFocusRecordID(made.id);
    return true;
}

} // namespace kelvo

#include "moc_HoldingEditor.cpp"
