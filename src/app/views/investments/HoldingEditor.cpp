/*
 * Builds the sheet that adds or edits one holding, with a form host at its centre. Controls bound
 * to the host are filled from the form on refresh, and their callbacks write back through host
 * editors. What depends on the books, such as whether trades lock the type and currency, is worked
 * out into shown_ first in each refresh, and the controls read it from there. Saving, archiving
 * and deleting go through the store, with done_ barring a second run while one is under way and
 * after it succeeds.
 */
#include "app/views/investments/HoldingEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/HoldingNamePickers.h"
#include "app/views/investments/TypeTile.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Holdings.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// The object name is how the field is found again: the end of the constructor looks three of them
// up by these strings, so a renamed field has to be renamed there too.
template <class Field = TextField>
Field* namedField(const char* name, QWidget* parent) {
    auto* made = new Field(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Made without a parent: the caller hands the row to another layout with addLayout, which then
// owns it.
QHBoxLayout* line() {
    auto* made = new QHBoxLayout;
    made->setSpacing(12);
    return made;
}

// The form keeps "no name" as an empty string while the pickers take an empty optional. This
// converts one way, and value_or("") in the onPick callbacks converts back.
std::optional<std::string> chosenName(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

} // namespace

// An empty holding opens the form for a new one. The order of the body matters: the refresh that
// fills shown_ is registered before the build calls add theirs, the footer exists before the
// Return handler can press it, and the first refresh runs once every control is in place.
HoldingEditor::HoldingEditor(AppStore& store, ViewContext&, const std::optional<Holding>& holding, LocalDate today,
                             std::optional<std::string> heldAt, std::optional<std::string> group,
                             std::function<void()> close, std::optional<sheets::NewTrade> forTrade,
                             QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)), forTrade_(std::move(forTrade)),
      host_(new FormHost<HoldingEditorForm>(HoldingEditorForm::open(holding, store.workspace().reporting, today,
                                                                    std::move(heldAt), std::move(group),
                                                                    Format::state().locale),
                                            this)) {
    setObjectName(QStringLiteral("holdingEditor"));
    // What the books say of the holding, before any control reads it, and again when the books
    // change while the sheet is open.
    host_->onRefresh(this, [this] {
        // Trades and the archived flag are read from the current books, not from the copy the
        // sheet opened with. If the holding is no longer in the books, the archived flag falls
        // back to that copy; for a new holding it is false.
        const Workspace& books = store_.workspace();
        const HoldingEditorForm& f = host_->form();
        Shown shown;
        shown.trades = f.tradeCount(books);
        shown.locked = shown.trades > 0;
        const Holding* now = f.original ? kelvo::holding(books, f.original->id) : nullptr;
        shown.archived = now ? now->isArchived : f.original && f.original->isArchived;
        shown_ = shown;
    });
    // A trade added or an archive undone elsewhere changes the books without touching the form, so
    // the form's own edits would not bring the locks and buttons up to date.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 12);
    stack->setSpacing(10);
    buildType(stack, content);
    buildNames(stack, content);
    buildPlace(stack, content);
    buildTerms(stack, content);
    buildValuation(stack, content);
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    const HoldingEditorForm& f = host_->form();
    // Set once, from the form as opened: the title does not follow later typing, and the
    // explanatory text is given only for a new holding.
    scaffold->setProps({f.title(),
                        f.original ? std::nullopt
                                   : std::optional<QString>(QString::fromUtf8(textKey(
                                         "Something you own that has a price or a value. Then record the buy, or the "
                                         "amount you already held."))),
                        560, false});
    layout->addWidget(scaffold);
    // The string has to match the id of the save button in buildFooter. save() checks canSave
    // itself, so an incomplete form is turned away on this path as well.
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("holdingSave")); });
    host_->refreshNow();
    // A stored name longer than its field reads from its start until the field is typed in.
    for (const char* name : {"holdingName", "holdingSymbol", "holdingUnit"})
        if (auto* field = findChild<TextField*>(QString::fromLatin1(name))) field->editor()->setCursorPosition(0);
}

void HoldingEditor::buildType(QVBoxLayout* stack, QWidget* content) {
    auto* grid = new QWidget(content);
    auto* tiles = new QGridLayout(grid);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(8);
    int index = 0;
    std::vector<TypeTile*> made;
    // One tile for each case of the enum, so a new investment type gets its tile without a change
    // here.
    for (const auto& [type, stored] : enumCases(InvestmentType{})) {
        (void)stored;
        auto* tile = new TypeTile(type, grid);
        made.push_back(tile);
        tile->setCheckable(true);
        // The callback runs long after this turn of the loop, so it holds its own copy of the
        // type.
        const InvestmentType picked = type;
        tile->onClick = host_->editor([picked](HoldingEditorForm& f) { f.type = picked; });
        host_->onRefresh(tile, [this, tile] {
            // The form says which is chosen.
            tile->setChecked(tile->type() == host_->form().type);
            tile->setEnabled(!shown_.locked);
            tile->update();
        });
        // Four tiles to a row, filled row by row: index 5 lands in row 1, column 1, counting from
        // zero.
        tiles->addWidget(tile, index / 4, index % 4);
        ++index;
    }
    // The types are one choice: one stop of the keys, on the chosen one, the arrows choosing, each
    // heard as a radio button.
    auto* choice = new ChoiceGroup(grid, made);
    // Reads the checked state the tiles' own refreshes have just set, so it is registered after
    // them. Registered earlier, it would pick out the tile of the previous choice.
    host_->onRefresh(grid, [choice, made] {
        choice->chooseWhere(made, [](const TypeTile* tile) { return tile->isChecked(); });
    });
    auto* row = new FormRow(TextKey("Type"), grid, std::nullopt, content);
    host_->onRefresh(row, [this, row] {
        const std::int64_t trades = shown_.trades;
        // No hint while unlocked. A single trade has its own fixed sentence, and other counts go
        // through the plural lookup, so 3 trades read "Locked: it has 3 trades".
        row->setHintText(!shown_.locked ? QString()
                         : trades == 1  ? kelvo::tr("Locked: it has 1 trade")
                                        : kelvo::trn("Locked: it has %ld trades", "Locked: it has 1 trade", trades));
    });
    stack->addWidget(row);
}

void HoldingEditor::buildNames(QVBoxLayout* stack, QWidget* content) {
    auto* names = line();
    auto* name = host_->bind(namedField("holdingName", content), [](const HoldingEditorForm& f) {
        return TextField::Props{QString::fromStdString(f.name), textKey("e.g. Apple"), true, Qt::AlignLeading};
    });
    name->onEdited = host_->editor([](HoldingEditorForm& f, const QString& text) { f.name = text.toStdString(); });
    names->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, content), 1, Qt::AlignTop);
    auto* symbol = host_->bind(namedField("holdingSymbol", content), [](const HoldingEditorForm& f) {
        return TextField::Props{QString::fromStdString(f.symbol), textKey("Optional"), true, Qt::AlignLeading};
    });
    symbol->setFixedWidth(110);
    symbol->onEdited = host_->editor([](HoldingEditorForm& f, const QString& text) { f.symbol = text.toStdString(); });
    names->addWidget(new FormRow(TextKey("Symbol"), symbol, std::nullopt, content), 0, Qt::AlignTop);
    auto* unit = host_->bind(namedField("holdingUnit", content), [](const HoldingEditorForm& f) {
        return TextField::Props{QString::fromStdString(f.unit), f.unitPlaceholder(), true, Qt::AlignLeading};
    });
    unit->setFixedWidth(110);
    unit->onEdited = host_->editor([](HoldingEditorForm& f, const QString& text) { f.unit = text.toStdString(); });
    auto* unitRow = new FormRow(TextKey("Unit"), unit, std::nullopt, content);
    // A type that counts money has no unit. buildTerms shows the rate, payment and maturity line
    // on the same property, so exactly one of the two is offered for a type.
    host_->onRefresh(unitRow, [this, unitRow] { unitRow->setVisible(!properties(host_->form().type).countsMoney); });
    names->addWidget(unitRow, 0, Qt::AlignTop);
    stack->addLayout(names);
}

void HoldingEditor::buildPlace(QVBoxLayout* stack, QWidget* content) {
    auto* place = line();
    auto* heldAt = host_->bind(new NamePicker(content), [this](const HoldingEditorForm& f) {
        return holdingNamePickerProps(store_.workspace(), HoldingNameKind::heldAt, chosenName(f.heldAt));
    });
    heldAt->setObjectName(QStringLiteral("holdingHeldAt"));
    heldAt->onPick = host_->editor(
        [](HoldingEditorForm& f, const std::optional<std::string>& name) { f.heldAt = name.value_or(""); });
    place->addWidget(new FormRow(TextKey("Held at"), heldAt, TextKey("A broker, exchange, bank, wallet or safe box"), content),
                     1, Qt::AlignTop);
    auto* currency = host_->bind(new CurrencyPicker(content), [this](const HoldingEditorForm& f) {
        return CurrencyPicker::Props{&store_.workspace(), f.currency, true, std::vector<CurrencyCode>{}};
    });
    currency->setObjectName(QStringLiteral("holdingCurrency"));
    currency->onSelect = host_->editor([](HoldingEditorForm& f, const CurrencyCode& code) { f.currency = code; });
    auto* currencyRow = new FormRow(TextKey("Currency"), currency, std::nullopt, content);
    host_->onRefresh(currencyRow, [this, currency, currencyRow] {
        // The picker and its hint read the same flag as the type tiles, so type and currency lock
        // and unlock together as trades come and go in the books.
        currency->setEnabled(!shown_.locked);
        currencyRow->setHintText(shown_.locked ? kelvo::tr("Fixed once it has trades.") : QString());
    });
    place->addWidget(currencyRow, 1, Qt::AlignTop);
    stack->addLayout(place);

    auto* books = line();
    // This field has no onEdited: its text is worked out from the form and the books at each
    // refresh, and nothing typed could reach the form.
    auto* account = host_->bind(namedField("holdingAccount", content), [this](const HoldingEditorForm& f) {
        return TextField::Props{f.accountText(store_.workspace()), QString(), false, Qt::AlignLeading};
    });
    // Read once while the sheet is built. The hint about the account being made is given only for
    // a holding that is not stored yet.
    const bool adding = !host_->form().original;
    books->addWidget(new FormRow(TextKey("Account"), account,
                                 adding ? std::optional(TextKey("Made for you the first time, under 1600 Investments."))
                                        : std::nullopt,
                                 content),
                     1, Qt::AlignTop);
    auto* group = host_->bind(new NamePicker(content), [this](const HoldingEditorForm& f) {
        return holdingNamePickerProps(store_.workspace(), HoldingNameKind::group, chosenName(f.group));
    });
    group->setObjectName(QStringLiteral("holdingGroup"));
    group->onPick = host_->editor(
        [](HoldingEditorForm& f, const std::optional<std::string>& name) { f.group = name.value_or(""); });
    books->addWidget(new FormRow(TextKey("Group (optional)"), group, std::nullopt, content), 1, Qt::AlignTop);
    stack->addLayout(books);
}

void HoldingEditor::buildTerms(QVBoxLayout* stack, QWidget* content) {
    // The rate's hint stands under the whole line of terms, where it reads on one line.
    auto* terms = new QWidget(content);
    auto* termsColumn = new QVBoxLayout(terms);
    termsColumn->setContentsMargins(0, 0, 0, 0);
    termsColumn->setSpacing(6);
    auto* termsRow = line();
    termsColumn->addLayout(termsRow);
    auto* rateBox = new QWidget(terms);
    auto* rateLine = new QHBoxLayout(rateBox);
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(6);
    // The rate travels as text in both directions and is not turned into a number here, so 7.125
    // comes back with the digits that were typed.
    auto* rate = host_->bind(namedField<NumberField>("holdingRate", rateBox), [](const HoldingEditorForm& f) {
        // A rate below zero is no coupon: its minus is refused and marked, not dropped on saving.
        return NumberField::Props{.text = QString::fromStdString(f.rate), .placeholder = QStringLiteral("4.25"), .negative = false};
    });
    rate->onEdited = host_->editor([](HoldingEditorForm& f, const QString& text) { f.rate = text.toStdString(); });
    rateLine->addWidget(rate, 1);
    rateLine->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("% a year"), rateBox));
    auto* rateRow = new FormRow(QString(), rateBox, terms);
    host_->onRefresh(rateRow, [this, rateRow] {
        rateRow->setLabelText(host_->form().type == InvestmentType::bonds ? kelvo::tr("Coupon") : kelvo::tr("Interest"));
    });
    termsRow->addWidget(rateRow, 1, Qt::AlignTop);
    auto* every = host_->bind(new ASelect(terms), [](const HoldingEditorForm& f) {
        // The values are months between payments, with 0 standing for a single payment at
        // maturity: picking "Quarterly" stores 3 in f.every. The number is what the form keeps, so
        // the labels can change freely but the values cannot.
        std::vector<SelectOption<int>> pays{{0, kelvo::tr("At maturity").toStdString()},
                                            {1, kelvo::tr("Monthly").toStdString()},
                                            {3, kelvo::tr("Quarterly").toStdString()},
                                            {6, kelvo::tr("Twice a year").toStdString()},
                                            {12, kelvo::tr("Yearly").toStdString()}};
        return ASelect::Props{selectOptions(pays), QVariant(static_cast<int>(f.every)),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    every->setObjectName(QStringLiteral("holdingPays"));
    every->onPick = selectPick<int>(host_->editor([](HoldingEditorForm& f, const int& months) { f.every = months; }));
    termsRow->addWidget(new FormRow(TextKey("Pays"), every, std::nullopt, terms), 1, Qt::AlignTop);
    auto* maturityBox = new QWidget(terms);
    auto* maturityLine = new QHBoxLayout(maturityBox);
    maturityLine->setContentsMargins(0, 0, 0, 0);
    maturityLine->setSpacing(6);
    auto* hasMaturity = host_->bind(new Toggle(Toggle::Style::checkbox, maturityBox), [](const HoldingEditorForm& f) {
        return Toggle::Props{QString(), f.hasMaturity, true};
    });
    hasMaturity->setObjectName(QStringLiteral("holdingHasMaturity"));
    hasMaturity->onToggle = host_->editor([](HoldingEditorForm& f, bool on) { f.hasMaturity = on; });
    maturityLine->addWidget(hasMaturity);
    auto* maturity = host_->bind(new ADateField(maturityBox), [this](const HoldingEditorForm& f) {
        return ADateField::Props{f.maturity, store_.today()};
    });
    maturity->setObjectName(QStringLiteral("holdingMaturity"));
    maturity->onChange = host_->editor([](HoldingEditorForm& f, LocalDate day) { f.maturity = day; });
    // Clearing the check box only disables the date. f.maturity keeps its day, so ticking the box
    // again brings the same date back.
    host_->onRefresh(maturity, [this, maturity] { maturity->setEnabled(host_->form().hasMaturity); });
    maturityLine->addWidget(maturity, 1);
    auto* maturityRow = new FormRow(TextKey("Matures"), maturityBox, std::nullopt, terms);
    // The check box says whether the holding matures: the row's label names it, and the date.
    hasMaturity->setAccessibleName(kelvo::tr("Matures"));
    termsRow->addWidget(maturityRow, 1, Qt::AlignTop);
    termsColumn->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                           kelvo::tr("Every digit is kept: 7.125 stays 7.125."), terms, true));
    host_->onRefresh(terms, [this, terms] { terms->setVisible(properties(host_->form().type).countsMoney); });
    stack->addWidget(terms);
}

void HoldingEditor::buildValuation(QVBoxLayout* stack, QWidget* content) {
    // Segment 0 is market value and segment 1 is cost. The labels, the selected index and the
    // onPick callback each rely on that order, so reorder all three together.
    auto* valuation = host_->bind(new ASegmented(content), [this](const HoldingEditorForm& f) {
        return ASegmented::Props{{kelvo::tr("Market value"), kelvo::tr("Cost")},
                                 f.shownValuation(store_.workspace()) == InvestmentValuation::market ? 0U : 1U, false};
    });
    valuation->setObjectName(QStringLiteral("holdingValuation"));
    valuation->onPick = host_->editor(
        [](HoldingEditorForm& f, std::size_t index) { f.valuation = index == 0 ? "market" : "cost"; });
    auto* row = new FormRow(TextKey("Valued at"), valuation, std::nullopt, content);
    host_->onRefresh(row, [this, row] { row->setHintText(host_->form().valuationHint(store_.workspace())); });
    stack->addWidget(row);
}

// The buttons are declared here once, with their ids and actions; the bound function below gives
// each its text and state on every refresh. The two lists are matched by position, so both must
// keep the order delete, archive, cancel, save.
SheetFooter* HoldingEditor::buildFooter() {
    auto* footer = new SheetFooter({{QStringLiteral("holdingDelete"), SheetFooter::Side::leading, [this] { remove(); }, false},
                                    {QStringLiteral("holdingArchive"), SheetFooter::Side::leading, [this] { archive(); }},
                                    {QStringLiteral("holdingCancel"), SheetFooter::Side::trailing,
                                     [this] {
                                         // Closing may destroy this sheet and close_ with it, so a
                                         // local copy is called and stays alive until the call
                                         // returns.
                                         if (const std::function<void()> close = close_) close();
                                     }, false},
                                    {QStringLiteral("holdingSave"), SheetFooter::Side::trailing, [this] { (void)save(); }}});
    return host_->bind(footer, [this](const HoldingEditorForm& f) {
        const bool stored = f.original.has_value();
        SheetFooter::Props props;
        // Delete is for a stored holding without trades, Archive or Restore for one with trades.
        // The two conditions exclude each other, and a new holding meets neither. Because locked
        // comes from the books, the first trade recorded while the sheet is open swaps one for the
        // other.
        props.buttons.push_back({TextKey("Delete"), SheetFooter::Look::destructive, !done_, stored && !shown_.locked});
        props.buttons.push_back({shown_.archived ? TextKey("Restore") : TextKey("Archive"), SheetFooter::Look::plain,
                                 !done_, stored && shown_.locked,
                                 shown_.archived ? QStringLiteral("tray.and.arrow.up") : QStringLiteral("archivebox")});
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({stored ? TextKey("Save") : TextKey("Add holding"), SheetFooter::Look::primary, canSave(f)});
        return props;
    });
}

// The single test behind both the look of the save button and save() itself. A new holding needs
// only a form that can be saved, even if nothing was changed since it opened; done_ turns the
// answer to false once a change is running or has gone through.
bool HoldingEditor::canSave(const HoldingEditorForm& form) const {
    // A stored holding saves only a change.
    return !done_ && form.canSave() && (!form.original || host_->isDirty());
}

// Refreshes directly instead of requesting it, so the controls already show the change when this
// returns.
void HoldingEditor::edit(const std::function<void(HoldingEditorForm&)>& change) {
    host_->edit(change);
    host_->refreshNow();
}

// Shared by delete and archive; the title is worded for a refusal. done_ is raised before the
// store is called, so a second press during the change does nothing. On refusal it is lowered
// again and the sheet stays open with its buttons back; on success it stays raised while the sheet
// closes.
void HoldingEditor::run(const QString& title, const std::function<void(Workspace&)>& change) {
    if (done_) return;
    done_ = true;
    host_->requestRefresh();
    if (!store_.perform(title, change)) {
        done_ = false;
        host_->requestRefresh();
        return;
    }
    if (const std::function<void()> close = close_) close();
}

void HoldingEditor::remove() {
    if (const std::optional<Holding>& stored = host_->form().original) {
        // The id is copied out and captured by value, so the change does not depend on a reference
        // into the form.
        const Uuid id = stored->id;
        run(QString::fromUtf8(textKey("Couldn’t delete")), [id](Workspace& books) { deleteHolding(books, id); });
    }
}

void HoldingEditor::archive() {
    if (const std::optional<Holding>& stored = host_->form().original) {
        // Taken from the same flag that chooses between "Archive" and "Restore", so the press does
        // what the button says even when the holding was archived elsewhere after the sheet
        // opened.
        const bool archiving = !shown_.archived;
        const Uuid id = stored->id;
        run(QString::fromUtf8(textKey("Couldn’t save")),
            [id, archiving](Workspace& books) { HoldingEditorForm::setArchived(books, id, archiving); });
    }
}

// Returns false without touching the books when the form cannot be saved, and false with the sheet
// still open when the store refuses. It does not use run() because it has more to do after
// success: return to a waiting trade or close, then bring a new holding into view.
bool HoldingEditor::save() {
    // Works on a copy, so the checks, the record and the saved change all see the same values
    // whatever a refresh or an edit does to the host's form meanwhile.
    const HoldingEditorForm form = host_->form();
    if (!canSave(form)) return false;
    const Locale locale = Format::state().locale;
    // The record is made before the change runs, so its id is at hand afterwards for the trade and
    // for the focus. One locale is read and used for both the record and the save, so typed
    // numbers are read the same way in each.
    const Holding made = form.record(store_.workspace(), locale);
    const bool added = !form.original;
    done_ = true;
    host_->requestRefresh();
    // The form as opened goes along with the edited one, so the save has both states to compare
    // with the books it is given.
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t save the holding")),
                        [&](Workspace& books) { form.save(books, host_->opened(), made, locale); })) {
        done_ = false;
        host_->requestRefresh();
        return false;
    }
    // From here on the sheet may be destroyed, by closing or by another sheet taking its place.
    // The store outlives it, so a pointer to it is kept in a local, and after either branch only
    // locals are used: store, added and made.
    AppStore* store = &store_;
    // Only a newly added holding returns to the trade. The new sheet takes this one's place, so
    // close_ is not called on this path; an edited holding closes even if a trade was passed in.
    if (added && forTrade_) {
        // Back to the trade it was added for, with it chosen.
        sheets::NewTrade trade = *forTrade_;
        trade.holdingID = made.id;
        store->setSheet(EditorSheet{std::move(trade)});
    } else if (const std::function<void()> close = close_) {
        close();
    }
    // The screen behind brings a new holding into view.
    if (added) store->setFocusRecordID(made.id);
    return true;
}

} // namespace kelvo

#include "moc_HoldingEditor.cpp"
