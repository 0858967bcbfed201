/*
 * Builds the business page once and from then on only feeds it values. The constructor lays out
 * one card per subject, and the builders leave pointers to their controls in members. A control's
 * handler calls a setter, which hands store_.perform a small edit of the workspace. refresh() goes
 * the other way and writes the stored values into those same controls. Two parts follow the books
 * more closely: the letterhead is built anew by each refresh, and the payment cards are matched to
 * their blocks by id.
 */
#include "app/views/settings/BusinessSettings.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/settings/AppIconCard.h"
#include "app/views/settings/DangerZone.h"
#include "app/views/settings/IconPicker.h"
#include "app/views/settings/PaymentDetailsCard.h"
#include "app/views/settings/model/BusinessPage.h"
#include "app/views/settings/model/LanguagePage.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Every edit on this page passes this text to perform(). It stays an English key here and is
// translated at each call, not once when the program starts.
const char* const couldNotSave = "Couldn’t save";

// Decodes a UTF-8 literal without translating it, for props that take the English key. Plain
// Latin-1 decoding would spoil characters such as the ellipsis in “Choose…”.
QString key(const char* english) { return QString::fromUtf8(english); }

// Two pieces side by side in equal columns `spacing` apart, aligned at their tops; the page
// stands them one above the other when the room is narrow.
QWidget* columns(QWidget* left, QWidget* right, int spacing, QWidget* parent) {
    auto* pair = new QWidget(parent);
    // fitColumns() finds the pairs by this name, so a pair named otherwise would stay side by side
    // at every width.
    pair->setObjectName(QStringLiteral("columnPair"));
    auto* pairRow = row(pair, spacing);
    // Both pieces come in with another parent, often the card's content. From here the pair owns
    // them and they are deleted with it.
    left->setParent(pair);
    right->setParent(pair);
    pairRow->addWidget(left, 1, Qt::AlignTop);
    pairRow->addWidget(right, 1, Qt::AlignTop);
    return pair;
}

} // namespace

// The order of the steps matters: the builders create the controls, and refresh() uses them
// without checking for null, so it can run only after all of them, the danger zone included.
BusinessSettings::BusinessSettings(AppStore& store, ViewContext& context, QWidget* parent)
    : SettingsPage(store, context, parent) {
    setObjectName(QStringLiteral("businessSettings"));
    addItem(SettingsLayout::pageTitle(kelvo::tr("Business"),
                                      kelvo::tr("Who these books belong to, and your main brand: shown in the sidebar "
                                                "and on invoices, statements and reports."),
                                      this));
    // Everything above the danger zone is the books' profile.
    addItem(BooksLock::mark(logoGroup()));
    addItem(BooksLock::mark(identityGroup()));
    addItem(BooksLock::mark(contactGroup()));
    addItem(BooksLock::mark(legalGroup()));

    // The holder stays for the life of the page while the letterhead inside it is replaced. Its
    // column is the layout refresh() hands to replace().
    letterheadHolder_ = new QWidget(this);
    column(letterheadHolder_, 0);
    addItem(BooksLock::mark(group(textKey("Printed on invoices as"), nullptr, letterheadHolder_)));
    addItem(BooksLock::mark(invoicesGroup()));

    auto* payments = new QWidget(this);
    auto* paymentsColumn = column(payments, 14);
    // The cards have a holder of their own inside the payments column, so refreshCards() can hide
    // it when there are no blocks. The 14 of spacing goes with it, and the link below stays in
    // reach.
    auto* cards = new QWidget(payments);
    cardsColumn_ = column(cards, 12);
    paymentsColumn->addWidget(cards);
    auto* add = new IconLink(payments);
    add->setObjectName(QStringLiteral("addPaymentDetails"));
    add->setProps({kelvo::tr("Add payment details"), QStringLiteral("plus"), false, Theme::uiMedium(),
                   ColorRole::accentText});
    add->onClick = [this] { addPaymentDetails(); };
    paymentsColumn->addWidget(add, 0, Qt::AlignLeading);
    addItem(BooksLock::mark(group(textKey("Payment details"),
                                  textKey("Printed on unpaid invoices in that currency, and left off once they’re paid."),
                                  payments)));

    addItem(new SymbolCaption(QStringLiteral("checkmark"),
                              kelvo::tr("Changes save as you type, and can be undone with Ctrl+Z or in Activity."),
                              Theme::system(11), ColorRole::textTertiary, true, this));
    danger_ = new DangerZone(store, this);
    addItem(danger_);
    followBooks();
    connect(&store_, &AppStore::fileChanged, this, &SettingsPage::requestRefresh);
    // Beside a chat panel lying over the page, the page keeps to the room left in sight.
    keepInSight([this] { fitColumns(); });
    // Gives the controls their first values. Until here they hold only what their builders passed,
    // such as a switch that is on and an empty number line.
    refresh();
}

// Only turns layouts and never rebuilds a widget, so a field keeps its focus and caret while the
// page is resized. With a room of 500 the logos stand one above the other (500 < 560), the paired
// fields stay side by side (500 is not under 480) and the icon pickers keep ten tiles to a row.
// With 430 all three take their narrow form.
void BusinessSettings::fitColumns() {
    // The app icon's swatches need about half of a wide page: in a narrow room the two places
    // stand one above the other, and so do the paired fields a little later.
    constexpr double logosSideBySide = 560;
    constexpr double fieldsSideBySide = 480;
    // The comparisons below are strict: a room of exactly 480 still keeps the fields side by side.
    const double room = visibleWidth();
    logoPair_->setDirection(room < logosSideBySide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    const QBoxLayout::Direction fields = room < fieldsSideBySide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // The search goes through all descendants, so a pair nested deep in a card needs no
    // registering. A widget of that name without a box layout is passed over.
    for (QWidget* pair : findChildren<QWidget*>(QStringLiteral("columnPair")))
        if (auto* layout = qobject_cast<QBoxLayout*>(pair->layout())) layout->setDirection(fields);
    // Ten symbol tiles to a row need more than the card has beside a chat panel.
    constexpr double tenSymbols = 440;
    for (IconPicker* picker : findChildren<IconPicker*>()) picker->setTilesPerRow(room < tenSymbols ? 5 : 10);
}

// Takes English keys and translates them here, so callers pass textKey() and not an already
// translated text. A null hint leaves the line under the title out. The content is built under the
// page and moves into the card, which owns it afterwards.
QWidget* BusinessSettings::group(const char* title, const char* hint, QWidget* content) {
    auto* card = new SettingsCard(SettingsCard::Look{}, this);
    auto* parts = column(card, 14);
    parts->setContentsMargins(20, 20, 20, 20);
    parts->addWidget(SettingsLayout::sectionTitle(
        kelvo::tr(title), hint ? std::optional<QString>(kelvo::tr(hint)) : std::nullopt, card));
    content->setParent(card);
    parts->addWidget(content);
    return card;
}

// Ties one field to one optional text of the profile, in both directions: onEdited stores what is
// typed through setText(), and the entry in texts_ lets refresh() write the stored value back. A
// new profile text needs only one call of this in a builder.
TextField* BusinessSettings::boundField(TextMember member, const char* placeholder, QWidget* parent) {
    auto* field = new TextField(parent);
    field->setProps({QString(), key(placeholder)});
    // A pointer to member names a place in the type and not in one profile, so the handler stays
    // right whichever workspace the edit is applied to.
    field->onEdited = [this, member](const QString& typed) { setText(member, typed); };
    // The plain pointer is enough because the bound fields are never rebuilt while the page lives.
    texts_.push_back({member, field, key(placeholder)});
    return field;
}

QWidget* BusinessSettings::logoGroup() {
    auto* content = new QWidget(this);
    logo_ = new LogoSlot(content);
    logo_->setObjectName(QStringLiteral("businessLogo"));
    logo_->onChange = [this](const LogoSlot::Logo& logo) { setLogo(logo); };
    // This card gets the store itself, so unlike the logo slot it has no handler to set here.
    appIcon_ = new AppIconCard(store_, content);
    // The layout is kept in a member and its widget is not named as a column pair, because these
    // two turn at 560 and the field pairs at 480.
    logoPair_ = row(content, 20);
    logoPair_->addWidget(new FormRow(TextKey("Logo · any shape"), logo_, std::nullopt, content), 1, Qt::AlignTop);
    logoPair_->addWidget(new FormRow(TextKey("App icon · square"), appIcon_, std::nullopt, content), 1, Qt::AlignTop);
    return group(textKey("Logo & app icon"),
                 textKey("Your logo prints on invoices, statements and reports as it is, any shape. The app icon is "
                         "the small square in the sidebar and switcher."),
                 content);
}

QWidget* BusinessSettings::identityGroup() {
    auto* content = new QWidget(this);
    // The name belongs to the workspace and not to the profile, so boundField() can't serve it. It
    // has its own setter, which may refuse the text, and its own line in refresh().
    name_ = new TextField(content);
    name_->setObjectName(QStringLiteral("businessName"));
    // The logo above it only dresses the business: a task opening the page starts at the name.
    OverlayLayer::markFirstField(name_);
    name_->setProps({QString(), key(textKey("e.g. Harbour Design"))});
    name_->onEdited = [this](const QString& typed) { setName(typed); };
    auto* pair = columns(new FormRow(TextKey("Business name"), name_, std::nullopt, content),
                         new FormRow(TextKey("Legal name"),
                                     boundField(&BusinessProfile::legalName, textKey("e.g. Harbour Design Ltd."),
                                                content),
                                     std::nullopt, content),
                         12, content);
    column(content, 0)->addWidget(pair);
    return group(textKey("Identity"), nullptr, content);
}

QWidget* BusinessSettings::contactGroup() {
    auto* content = new QWidget(this);
    auto* rows = column(content, 12);
    // This control is no TextField and so has no entry in texts_. It stores through setText() like
    // the others, but refresh() has to fill it separately.
    address_ = new GrowingTextField(content);
    address_->setObjectName(QStringLiteral("businessAddress"));
    address_->onEdited = [this](const QString& typed) { setText(&BusinessProfile::address, typed); };
    rows->addWidget(
        new FormRow(TextKey("Address"), address_, TextKey("Printed line by line, as you type it."), content));
    rows->addWidget(columns(
        new FormRow(TextKey("Email"), boundField(&BusinessProfile::email, textKey("e.g. billing@example.com"), content),
                    std::nullopt, content),
        new FormRow(TextKey("Phone"), boundField(&BusinessProfile::phone, textKey("e.g. +62 21 555 0123"), content),
                    std::nullopt, content),
        12, content));
    // An empty second half keeps the website field as wide as the email field above it. At a
    // height of 1 it takes almost no room once the pair is stacked.
    auto* filler = new QWidget(content);
    filler->setFixedHeight(1);
    rows->addWidget(columns(new FormRow(TextKey("Website"),
                                        boundField(&BusinessProfile::website, textKey("e.g. example.com"), content),
                                        std::nullopt, content),
                            filler, 12, content));
    return group(textKey("Contact details"),
                 textKey("Printed on every invoice from your main brand, beside the customer or in the footer. Leave "
                         "out what you don’t want to show."),
                 content);
}

QWidget* BusinessSettings::legalGroup() {
    auto* content = new QWidget(this);
    auto* rows = column(content, 12);
    rows->addWidget(columns(
        new FormRow(TextKey("Tax ID"), boundField(&BusinessProfile::taxID, textKey("e.g. NPWP, VAT or EIN"), content),
                    std::nullopt, content),
        new FormRow(TextKey("Registration number"),
                    boundField(&BusinessProfile::registrationNumber, textKey("e.g. NIB, company number"), content),
                    TextKey("Optional. Printed beside the tax ID when your country requires it."), content),
        12, content));
    auto* toggleLine = new QWidget(content);
    auto* toggleRow = row(toggleLine, 16);
    // Used twice: as the label in sight and as the accessible name of the switch, which carries no
    // text itself.
    const QString toggleTitle = kelvo::tr("Show the tax ID and registration number on invoices");
    toggleRow->addWidget(
        SettingsLayout::labelColumn(toggleTitle,
                                    kelvo::tr("Off keeps them in your books but leaves them off invoices and statements "
                                              "from your main brand. Most countries expect them on invoices that "
                                              "charge tax."),
                                    toggleLine),
        1, Qt::AlignVCenter);
    // The state passed here lasts only until the constructor's refresh() sets the switch from the
    // profile.
    taxSwitch_ = SettingsLayout::settingsSwitch(true, true, [this](bool on) { setShowsTaxID(on); }, toggleLine);
    taxSwitch_->setObjectName(QStringLiteral("taxIDOnInvoices"));
    taxSwitch_->setAccessibleName(toggleTitle);
    toggleRow->addWidget(taxSwitch_, 0, Qt::AlignVCenter);
    rows->addWidget(toggleLine);
    return group(textKey("Legal"),
                 textKey("The company behind every brand. Each brand chooses whether its invoices show these numbers."),
                 content);
}

QWidget* BusinessSettings::invoicesGroup() {
    auto* content = new QWidget(this);
    auto* rows = column(content, 12);
    language_ = new ASelect(content);
    language_->setObjectName(QStringLiteral("invoiceLanguage"));
    // An invalid variant means that no language is chosen and is stored as nullopt. refresh()
    // makes the same translation backwards, so the two places must change together.
    language_->onPick = [this](const QVariant& value) {
        setDocumentLanguage(value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt);
    };
    auto* design = SettingsControls::secondary(kelvo::tr("Open Invoice design"), QStringLiteral("doc.richtext"),
                                               [this] { openInvoiceDesign(); }, content);
    design->setObjectName(QStringLiteral("openInvoiceDesign"));
    // The stretch in this holder takes the spare width. Without it the button would be drawn out
    // over its half of the pair.
    auto* designHolder = new QWidget(content);
    auto* designRow = row(designHolder, 0);
    designRow->addWidget(design, 0);
    designRow->addStretch(1);
    rows->addWidget(columns(new FormRow(TextKey("Invoice language"), language_,
                                        TextKey("Customers can have their own."), content),
                            new FormRow(TextKey("Design"), designHolder, std::nullopt, content), 12, content));
    auto* numbers = new QWidget(content);
    // In a narrow room the link stands under the next number, as the paired fields do.
    numbers->setObjectName(QStringLiteral("columnPair"));
    auto* numbersRow = row(numbers, 6);
    // Starts empty. refresh() sets the text, or hides the label when there is no next number to
    // show, and the link beside it stays.
    nextNumber_ = text(QString(), Theme::uiSmall(), ColorRole::textTertiary, false, numbers);
    numbersRow->addWidget(nextNumber_, 0, Qt::AlignVCenter);
    auto* change = new SettingsTextButton(kelvo::tr("Change in Numbering"), Theme::uiSmall(), ColorRole::accentText,
                                          std::nullopt, numbers);
    change->setObjectName(QStringLiteral("changeNumbering"));
    change->onClick = [this] { openNumbering(); };
    numbersRow->addWidget(change, 0, Qt::AlignVCenter);
    numbersRow->addStretch(1);
    rows->addWidget(numbers);
    return group(textKey("Invoices"), textKey("Design, colour, logo, layout and titles are in Invoice design, with a live preview."),
                 content);
}

// Builds a new paper from the books and keeps the name and lines it drew from, which previewName()
// and previewLines() return. The paper has no parent yet: refresh() passes it to replace(), which
// puts it in the holder.
QWidget* BusinessSettings::letterhead() {
    const Workspace& books = store_.workspace();
    shownName_ = BusinessPage::letterheadName(books);
    shownLines_ = BusinessPage::letterheadLines(books);
    auto* paper = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, std::nullopt, 1, 0, 6});
    paper->setObjectName(QStringLiteral("letterhead"));
    auto* lines = column(paper, 3);
    lines->setContentsMargins(14, 12, 14, 12);
    lines->addWidget(text(shownName_.isEmpty() ? kelvo::tr("Brand name") : shownName_,
                          Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, true, paper));
    // Here too the caption is only drawn and shownLines_ stays empty.
    if (shownLines_.empty())
        lines->addWidget(text(kelvo::tr("Nothing else prints yet."), Theme::uiSmall(), ColorRole::textTertiary, true, paper));
    for (const QString& line : shownLines_)
        lines->addWidget(text(line, Theme::uiSmall(), ColorRole::textSecondary, true, paper));
    return paper;
}

// The typed text is turned into its stored form once, before the step. The member is then applied
// to the workspace perform() passes in, not to one read earlier.
void BusinessSettings::setText(TextMember member, const QString& typed) {
    store_.perform(kelvo::tr(couldNotSave), [member, value = BusinessPage::storedText(typed)](Workspace& books) {
        books.profile.*member = value;
    });
}

// A refused name makes no step at all. Selecting all of “Harbour” and deleting it leaves “Harbour”
// in the books, and typing “K” next stores “K”.
void BusinessSettings::setName(const QString& typed) {
    if (!BusinessPage::acceptsName(typed)) return;
    store_.perform(kelvo::tr(couldNotSave), [name = typed.toStdString()](Workspace& books) { books.name = name; });
}

// refresh() reads the setting back through showsTaxID() and not from this field directly.
void BusinessSettings::setShowsTaxID(bool on) {
    store_.perform(kelvo::tr(couldNotSave), [on](Workspace& books) { books.profile.taxIDOnInvoices = on; });
}

void BusinessSettings::setDocumentLanguage(const std::optional<std::string>& code) {
    store_.perform(kelvo::tr(couldNotSave), [code](Workspace& books) { books.profile.documentLanguage = code; });
}

// The pictures are converted while the captures are set up, so the edit itself only assigns.
// refresh() converts the stored data back with asBytes() for the slot.
void BusinessSettings::setLogo(const LogoSlot::Logo& logo) {
    // One step of the books, so an undo never leaves the original, its crop and the printed
    // logo apart. The business has no legacy icon logo here: its symbol is the app icon's.
    store_.perform(kelvo::tr(couldNotSave), [png = LogoProcessing::asData(logo.png), source = LogoProcessing::asData(logo.source),
                                             crop = logo.crop](Workspace& books) {
        books.profile.logoPNG = png;
        books.profile.logoSource = source;
        books.profile.logoCrop = crop;
    });
}

// Takes copies of the blocks and the currency choices before the step, so the edit doesn't depend
// on references into the workspace it is changing.
void BusinessSettings::addPaymentDetails() {
    const Workspace& books = store_.workspace();
    const std::vector<PaymentDetails> shown = books.profile.paymentDetails.value_or(std::vector<PaymentDetails>{});
    const std::vector<CurrencyCode> choices = BusinessPage::currencyChoices(books);
    // Filled by the edit through a reference and read right after perform(). It stays empty when
    // no block was added, and then no card is asked to take the focus.
    std::optional<Uuid> added;
    if (store_.perform(kelvo::tr(couldNotSave), [shown, choices, &added](Workspace& edited) {
            added = BusinessPage::addBlock(edited.profile, shown, choices);
        }) && added)
        // The new block's first field takes the keys when its card comes.
        cards_.focusWhenShown(*added);
}

// The block is looked up by id inside the step, so the edit doesn't depend on where the block
// stood when its card was made.
void BusinessSettings::editPayment(const Uuid& id, const std::function<void(PaymentDetails&)>& change) {
    store_.perform(kelvo::tr(couldNotSave),
                   [id, change](Workspace& books) { BusinessPage::editBlock(books.profile, id, change); });
}

// Leaves the card alone. The next refreshCards() no longer lists the id, and the card goes then.
void BusinessSettings::removePayment(const Uuid& id) {
    store_.perform(kelvo::tr(couldNotSave), [id](Workspace& books) { BusinessPage::removeBlock(books.profile, id); });
}

// The brand is cleared before the section opens, so the design page doesn't come up on a brand
// picked earlier.
void BusinessSettings::openInvoiceDesign() {
    store_.editState<SettingsState>([](SettingsState& state) { state.invoiceDesignBrand.reset(); });
    store_.openSettings(SettingsSection::invoiceDesign);
}

void BusinessSettings::openNumbering() { store_.openSettings(SettingsSection::numbering); }

// Returns null for a member without a bound field. That includes the address, whose control is
// kept outside texts_.
TextField* BusinessSettings::textField(TextMember member) const {
    for (const BoundText& bound : texts_)
        if (bound.member == member) return bound.field;
    return nullptr;
}

// Brings the cards in line with the stored blocks. Each card is matched by its block's id, so one
// in use keeps its focus when another block is added or removed.
void BusinessSettings::refreshCards() {
    const Workspace& books = store_.workspace();
    const std::vector<PaymentDetails> blocks = books.profile.paymentDetails.value_or(std::vector<PaymentDetails>{});
    // Made in the order of blocks, so the position sync() passes to the second callback is also
    // the block's index.
    std::vector<Uuid> ids;
    ids.reserve(blocks.size());
    for (const PaymentDetails& block : blocks) ids.push_back(block.id);
    const std::vector<PaymentDetailsCard*>& shown = cards_.sync(cardsColumn_, 0, ids, [&](const Uuid& id) {
        // Dereferenced below without a check, because each id was taken from this same list.
        const auto block = std::find_if(blocks.begin(), blocks.end(), [&id](const PaymentDetails& b) { return b.id == id; });
        auto* card = new PaymentDetailsCard(books, *block, cardsColumn_->parentWidget());
        // Both handlers hold the id and not the block or its place, so they still mean the right
        // block after others have come or gone.
        card->edit = [this, id](std::function<void(PaymentDetails&)> change) { editPayment(id, change); };
        card->remove = [this, id] { removePayment(id); };
        return card;
    }, [&blocks](PaymentDetailsCard* card, std::size_t at) {
        // A card that already shows its block is left alone, so an edit elsewhere doesn't set its
        // fields again.
        if (!(card->detail() == blocks[at])) card->setDetail(blocks[at]);
        // Places count from one: the block at index 0 is number 1.
        card->setPlace(at + 1);
    });
    cardsColumn_->parentWidget()->setVisible(!shown.empty());
}

// Copies the books into the controls and stores nothing. It must cope with being run after any
// edit, which is why it sets props on existing fields instead of making new ones.
void BusinessSettings::refresh() {
    const Workspace& books = store_.workspace();
    const BusinessProfile& profile = books.profile;
    name_->setProps({QString::fromStdString(books.name), key(textKey("e.g. Harbour Design"))});
    for (const BoundText& bound : texts_) {
        TextField::Props props;
        // The member access binds before the .* operator, so this reads the profile's text that
        // the entry points to. An absent text becomes an empty field, which shows its placeholder.
        const std::optional<std::string>& value = profile.*bound.member;
        props.text = value ? QString::fromStdString(*value) : QString();
        props.placeholder = bound.placeholder;
        bound.field->setProps(props);
    }
    address_->setProps({QString::fromStdString(profile.address.value_or(std::string())),
                        key(textKey("Street, city, postcode, country")), 4, true});
    taxSwitch_->setProps({QString(), profile.showsTaxID(), true});

    // The slot redraws only when what it shows changed, not on every keystroke in a field.
    logo_->setProps({{LogoProcessing::asBytes(profile.logoPNG), LogoProcessing::asBytes(profile.logoSource), profile.logoCrop, std::nullopt},
                     profile.accentHex(),
                     QString::fromStdString(books.name)});
    appIcon_->refresh();

    std::vector<AnyOption> languages;
    for (const LanguagePage::Choice& choice : LanguagePage::documentLanguages())
        languages.push_back({choice.value, choice.label.toStdString()});
    ASelect::Props select;
    select.options = std::move(languages);
    // The counterpart of onPick in invoicesGroup(): no stored language selects the invalid
    // variant.
    select.selection = profile.documentLanguage ? QVariant(QString::fromStdString(*profile.documentLanguage)) : QVariant();
    select.placeholder = key(textKey("Choose…"));
    select.listWidth = 260;
    language_->setProps(select);

    // Depends on today's date as well as on the books. Without a line to show, the label is hidden
    // and takes no space beside the link.
    const std::optional<QString> next = BusinessPage::invoiceNumbersLine(books, store_.today());
    nextNumber_->setText(next.value_or(QString()));
    nextNumber_->setVisible(next.has_value());

    QWidget* fresh = letterhead();
    replace(letterhead_, fresh, static_cast<QBoxLayout*>(letterheadHolder_->layout()));
    refreshCards();
    danger_->refresh();
}

} // namespace kelvo

#include "moc_BusinessSettings.cpp"
