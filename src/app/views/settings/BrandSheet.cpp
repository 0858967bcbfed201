/*
 * Edits one brand in a sheet whose fields all work on a single draft, the BrandForm held by host_.
 * Controls are bound both ways: a function turns the form into the control's props, and an editor
 * writes what the user did back into the form. Pieces that also depend on the books, such as the
 * next number and the bank line, are redrawn by onRefresh callbacks, which a change of the
 * workspace triggers too. The books stay untouched until save() merges the draft into the stored
 * brand or a confirmed askDelete() removes it. Both end by calling close_, which belongs to the
 * sheet's owner.
 */
#include "app/views/settings/BrandSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/kit/pickers/BrandColorPicker.h"
#include "app/views/settings/PaymentDetailsCard.h"
#include "app/views/settings/model/BusinessPage.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

// Shared by the two ways a save can fail in save(), so that both alerts carry the same title.
const char* const couldNotSaveBrand = textKey("Couldn’t save the brand");

// Wraps the English key as it stands, without kelvo::tr. Use it where a control's props or the
// store's perform() take the key, and kelvo::tr where finished text is wanted.
QString sheetKey(const char* english) { return QString::fromUtf8(english); }

// Two pieces side by side in equal columns 12 apart, aligned at their tops.
QWidget* brandColumns(QWidget* left, QWidget* right, QWidget* parent) {
    // Both pieces are moved under the new pair, whatever parent they were made with, so they live
    // and die with it. Equal stretch gives each half of the width.
    auto* pair = new QWidget(parent);
    auto* pairRow = row(pair, 12);
    left->setParent(pair);
    right->setParent(pair);
    pairRow->addWidget(left, 1, Qt::AlignTop);
    pairRow->addWidget(right, 1, Qt::AlignTop);
    return pair;
}

} // namespace

/// A card-shaped choice of the bank details: title over a one-line detail, on the accent's
/// subtle fill with an accent outline while chosen.
class BrandChoiceCard : public KitButton {
public:
    // The card starts blank: its texts and state come from show(), and its action from onClick.
    // That is looked up at the click and may still be unset, so it can be assigned after
    // construction.
    explicit BrandChoiceCard(QWidget* parent) : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* lines = column(this, 2);
        lines->setContentsMargins(12, 8, 12, 8);
        title_ = SettingsLayout::text(QString(), Theme::system(12.5, QFont::Medium), ColorRole::textPrimary, false, this);
        // A long business name is cut to the card rather than widening the sheet.
        title_->setElide(Qt::ElideRight);
        title_->keepLeading();
        detail_ = SettingsLayout::text(QString(), Theme::system(11), ColorRole::textTertiary, false, this);
        detail_->setElide(Qt::ElideRight);
        detail_->keepLeading();
        lines->addWidget(title_);
        lines->addWidget(detail_);
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (onClick) onClick();
        });
    }
    // This name hides QWidget::show() for the class, so a call without arguments does not compile
    // on a BrandChoiceCard. It is called on each refresh, and a repaint of the frame is asked for
    // only when the chosen state really flips.
    void show(const QString& title, const QString& detail, bool on) {
        title_->setText(title);
        detail_->setText(detail);
        setAccessibleName(title);
        if (on_ != on) {
            on_ = on;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double width = on_ ? 1.5 : 1;
        // A pen draws half its width on either side of the path. The box is drawn in by that half
        // so the outline is not clipped at the widget's edge: at 1.5 each side moves in 0.75, and
        // a card 200 wide gets a box of 198.5.
        const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.setPen(QPen(Theme::color(on_ ? ColorRole::accentMark : ColorRole::border), width));
        painter.setBrush(Theme::color(on_ ? ColorRole::accentSubtle : ColorRole::bgSurface));
        painter.drawRoundedRect(box, 8, 8);
    }

private:
    TextLabel* title_;
    TextLabel* detail_;
    bool on_ = false;
};

// The host must exist before the sections, since each of them binds its controls to it. The footer
// is made after them and given to the scaffold together with the content.
BrandSheet::BrandSheet(AppStore& store, const Brand& brand, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<BrandForm>(BrandForm::opened(brand, store.workspace()), this)) {
    setObjectName(QStringLiteral("brandSheet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* sections = column(content, 18);
    sections->addWidget(identity(content));
    sections->addWidget(logo(content));
    sections->addWidget(contact(content));
    sections->addWidget(printedAs(content));
    sections->addWidget(invoices(content));
    sections->addWidget(payments(content));
    footer_ = footer();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    layout->addWidget(scaffold);
    // Title and subtitle are worked out again on each refresh, so the heading follows a name being
    // typed and a renamed workspace.
    host_->onRefresh(scaffold, [this, scaffold] {
        const Workspace& books = store_.workspace();
        SheetScaffold::Props props;
        props.title = host_->form().title(books);
        props.subtitle = kelvo::tr("A brand of %@. Only what you fill in here prints; the tax ID can come from Business.",
                                   QString::fromStdString(books.name));
        props.width = 720;
        props.scrolls = true;
        scaffold->setProps(props);
    });
    // The shortcut covers the sheet and its children, so it works while a field has the keys. It
    // presses the footer's button by its name instead of calling save(), which keeps a single
    // route for both.
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] { (void)footer_->press(QStringLiteral("brandSave")); });
    // The next number, the business's bank line and whether the brand is stored come from the
    // books.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
}

// Frames one part of the sheet: heading, optional hint, then the content, which is moved under the
// new block. Title and hint are English keys and are translated here. A null hint leaves its line
// out, as for Identity, Invoices and Payment details.
QWidget* BrandSheet::section(const char* title, const char* hint, QWidget* content, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* parts = column(block, 10);
    parts->setContentsMargins(0, 0, 0, 6);
    auto* heading = new QWidget(block);
    auto* headingLines = column(heading, 2);
    headingLines->addWidget(text(kelvo::tr(title), Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, true, heading));
    if (hint) headingLines->addWidget(text(kelvo::tr(hint), Theme::uiSmall(), ColorRole::textTertiary, true, heading));
    parts->addWidget(heading);
    content->setParent(block);
    parts->addWidget(content);
    return block;
}

// Binds a field to one optional text of the draft, chosen by a pointer to member, so email, phone
// and website share this code. The placeholder is captured as a bare pointer and read again on
// refreshes. It must therefore outlive the field, as a string literal does.
TextField* BrandSheet::boundField(TextMember member, const char* placeholder, QWidget* parent) {
    auto* field = host_->bind(new TextField(parent), [member, placeholder](const BrandForm& form) {
        // A text that is not set shows as an empty field, which lets the placeholder through.
        const std::optional<std::string>& value = form.draft.*member;
        return TextField::Props{value ? QString::fromStdString(*value) : QString(), sheetKey(placeholder)};
    });
    field->onEdited = host_->editor(
        [member](BrandForm& form, const QString& typed) { form.draft.*member = BusinessPage::storedText(typed); });
    return field;
}

QWidget* BrandSheet::identity(QWidget* parent) {
    auto* content = new QWidget(parent);
    name_ = host_->bind(new TextField(content), [](const BrandForm& form) {
        return TextField::Props{QString::fromStdString(form.draft.name), sheetKey(textKey("e.g. Fit Studio"))};
    });
    name_->setObjectName(QStringLiteral("brandName"));
    // The name goes through rename() where other fields write to the draft directly. Keep it so,
    // because the form is thereby told of the rename and not just left with a different text.
    name_->onEdited = host_->editor([](BrandForm& form, const QString& typed) { form.rename(typed.toStdString()); });
    column(content, 0)->addWidget(new FormRow(TextKey("Brand name"), name_, std::nullopt, content));
    return section(textKey("Identity"), nullptr, content, parent);
}

QWidget* BrandSheet::logo(QWidget* parent) {
    // The slot keeps the brand's original, its crop and the printed logo together; the colour
    // is also the accent of the brand's documents.
    auto* content = new QWidget(parent);
    auto* parts = column(content, 6);
    // The slot is given the draft's name and colour as well as the picture, so it follows edits
    // made in those controls. An empty name is replaced by the words “Brand name”.
    logo_ = host_->bind(new LogoSlot(content), [](const BrandForm& form) {
        const Brand& draft = form.draft;
        return LogoSlot::Props{{LogoProcessing::asBytes(draft.logoPNG), LogoProcessing::asBytes(draft.logoSource),
                                draft.logoCrop, draft.logoSymbol},
                               draft.color,
                               draft.name.empty() ? kelvo::tr("Brand name") : QString::fromStdString(draft.name)};
    });
    logo_->setObjectName(QStringLiteral("brandLogo"));
    // The four parts are written in one edit because they describe one picture. A crop kept from
    // the previous original would cut the new one in the wrong place.
    logo_->onChange = host_->editor([](BrandForm& form, const LogoSlot::Logo& logo) {
        form.draft.logoPNG = LogoProcessing::asData(logo.png);
        form.draft.logoSource = LogoProcessing::asData(logo.source);
        form.draft.logoCrop = logo.crop;
        form.draft.logoSymbol = logo.symbol;
    });
    parts->addWidget(logo_);
    parts->addSpacing(8);
    auto* colorCaption = text(kelvo::tr("Brand colour · accents and the Bold band"), Theme::uiSmall(),
                              ColorRole::textSecondary, true, content);
    parts->addWidget(colorCaption);
    // The picker receives the printed logo beside the colour, so a logo changed in the slot above
    // reaches it with the next refresh.
    colors_ = host_->bind(new BrandColorPicker(content), [](const BrandForm& form) {
        return BrandColorPicker::Props{form.draft.color, form.draft.logoPNG};
    });
    colors_->setObjectName(QStringLiteral("brandColor"));
    // The colour's hex field is read out by the caption above the picker.
    nameByLabel(colorCaption, colors_);
    // An empty optional is a valid answer and is stored as it is: the brand then has no colour of
    // its own.
    colors_->onChange = host_->editor(
        [](BrandForm& form, const std::optional<std::string>& color) { form.draft.color = color; });
    parts->addWidget(colors_);
    return section(textKey("Logo"),
                   textKey("Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always "
                           "shows your workspace."),
                   content, parent);
}

QWidget* BrandSheet::contact(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = column(content, 12);
    rows->addWidget(brandColumns(
        new FormRow(TextKey("Email"), boundField(&Brand::email, textKey("e.g. hello@fitstudio.example"), content),
                    std::nullopt, content),
        new FormRow(TextKey("Phone"), boundField(&Brand::phone, textKey("e.g. +62 21 555 0123"), content),
                    std::nullopt, content),
        content));
    // An empty right half. It keeps Website at half width, directly below Email, where a lone
    // field would stretch across the sheet.
    auto* filler = new QWidget(content);
    filler->setFixedHeight(1);
    rows->addWidget(brandColumns(new FormRow(TextKey("Website"),
                                        boundField(&Brand::website, textKey("e.g. fitstudio.example"), content),
                                        std::nullopt, content),
                            filler, content));
    // Bound by hand because boundField() makes one-line fields and this one grows. It follows the
    // same rule: an unset address shows as empty text, and typed text passes through storedText()
    // before it reaches the draft.
    auto* address = host_->bind(new GrowingTextField(content), [](const BrandForm& form) {
        return GrowingTextField::Props{QString::fromStdString(form.draft.address.value_or(std::string())),
                                       sheetKey(textKey("Optional, e.g. the shop or studio")), 4, true};
    });
    address->setObjectName(QStringLiteral("brandAddress"));
    address->onEdited = host_->editor(
        [](BrandForm& form, const QString& typed) { form.draft.address = BusinessPage::storedText(typed); });
    rows->addWidget(new FormRow(TextKey("Address"), address, std::nullopt, content));
    return section(textKey("Contact details"),
                   textKey("Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill "
                           "in prints; nothing is taken from Business."),
                   content, parent);
}

// The upper part is a live preview and takes no input. The name has a label of its own that stays,
// while the lines below it sit in a separate holder so that showLetterhead() can clear and refill
// them without touching the name.
QWidget* BrandSheet::printedAs(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = column(content, 12);
    auto* paper = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, ColorRole::border, 1, 1, 6}, content);
    paper->setObjectName(QStringLiteral("brandLetterhead"));
    auto* lines = column(paper, 3);
    lines->setContentsMargins(14, 12, 14, 12);
    TextLabel* letterName = text(QString(), Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, true, paper);
    lines->addWidget(letterName);
    auto* linesHolder = new QWidget(paper);
    QVBoxLayout* letterLines = column(linesHolder, 3);
    lines->addWidget(linesHolder);
    host_->onRefresh(paper, [this, letterLines, letterName] { showLetterhead(letterLines, letterName); });
    rows->addWidget(paper);

    auto* toggleLine = new QWidget(content);
    auto* toggleRow = row(toggleLine, 16);
    const QString taxTitle = kelvo::tr("Show the company’s tax ID and registration number");
    toggleRow->addWidget(SettingsLayout::labelColumn(taxTitle,
                                                     kelvo::tr("Off leaves them off this brand’s invoices. Most "
                                                               "countries expect them on invoices that charge tax."),
                                                     toggleLine),
                         1, Qt::AlignVCenter);
    // The switch is made without a handler and gets one two steps below, so that its changes run
    // through the host like the other edits. It reads the answer from showsTaxID() but writes the
    // stored field taxIDOnInvoices.
    Toggle* taxSwitch = host_->bind(SettingsLayout::settingsSwitch(true, true, nullptr, toggleLine),
                                    [](const BrandForm& form) { return Toggle::Props{QString(), form.draft.showsTaxID(), true}; });
    taxSwitch->onToggle = host_->editor([](BrandForm& form, bool on) { form.draft.taxIDOnInvoices = on; });
    taxSwitch->setObjectName(QStringLiteral("brandTaxID"));
    taxSwitch->setAccessibleName(taxTitle);
    toggleRow->addWidget(taxSwitch, 0, Qt::AlignVCenter);
    rows->addWidget(toggleLine);
    return section(textKey("Printed on invoices as"),
                   textKey("Exactly what prints at the top of this brand’s invoices. To name the company behind it, add "
                           "that to the footer note."),
                   content, parent);
}

QWidget* BrandSheet::invoices(QWidget* parent) {
    auto* content = new QWidget(parent);
    prefix_ = host_->bind(new TextField(content), [](const BrandForm& form) {
        return TextField::Props{QString::fromStdString(form.draft.prefix), sheetKey(textKey("e.g. FIT-"))};
    });
    prefix_->setObjectName(QStringLiteral("brandPrefix"));
    prefix_->editor()->setFont(Theme::amount(12));
    prefix_->onEdited = host_->editor([](BrandForm& form, const QString& typed) { form.draft.prefix = typed.toStdString(); });
    auto* prefixRow = new FormRow(TextKey("Invoice prefix"), prefix_, std::nullopt, content);
    // The hint needs the books and today's date besides the draft, so it is set by a refresh
    // callback. Typing a prefix and a document added elsewhere both bring it up to date.
    host_->onRefresh(prefixRow, [this, prefixRow] {
        prefixRow->setHintText(host_->form().nextHint(store_.workspace(), store_.today()));
    });
    // The button saves before it leaves, because the design page works on the stored brand. If the
    // save fails, save() returns before the page is opened.
    design_ = SettingsControls::secondary(kelvo::tr("Open Invoice design"), QStringLiteral("doc.richtext"),
                                          [this] { (void)save(true); }, content);
    design_->setObjectName(QStringLiteral("brandDesign"));
    // Whether the brand is new is asked of the books each time, so the label changes once the
    // brand is stored.
    host_->onRefresh(design_, [this] {
        const bool isNew = host_->form().isNew(store_.workspace());
        design_->setProps({isNew ? sheetKey(textKey("Save first, then design")) : sheetKey(textKey("Open Invoice design")),
                           QStringLiteral("doc.richtext")});
    });
    auto* designHolder = new QWidget(content);
    auto* designRow = row(designHolder, 0);
    designRow->addWidget(design_, 0);
    designRow->addStretch(1);
    column(content, 0)->addWidget(
        brandColumns(prefixRow, new FormRow(TextKey("Design, layout and titles"), designHolder, std::nullopt, content),
                content));
    return section(textKey("Invoices"), nullptr, content, parent);
}

// Two cards choose between the business's bank details and the brand's own. The blocks below
// belong to the second choice. Both parts follow form.ownBank, so a click only edits the form and
// the refresh moves the highlight and shows or hides the blocks.
QWidget* BrandSheet::payments(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* parts = column(content, 12);
    auto* choices = new QWidget(content);
    auto* choiceRow = row(choices, 8);
    auto* sameBank = new BrandChoiceCard(choices);
    sameBank->setObjectName(QStringLiteral("brandSameBank"));
    sameBank->onClick = host_->editor([](BrandForm& form) { form.chooseBusinessBank(); });
    auto* ownBank = new BrandChoiceCard(choices);
    ownBank->setObjectName(QStringLiteral("brandOwnBank"));
    ownBank->onClick = host_->editor([](BrandForm& form) { form.chooseOwnBank(); });
    // One callback sets both cards from the same flag, with opposite values, so exactly one of
    // them is highlighted after a refresh.
    host_->onRefresh(choices, [this, sameBank, ownBank] {
        const BrandForm& form = host_->form();
        const Workspace& books = store_.workspace();
        sameBank->show(kelvo::tr("Same as %@", QString::fromStdString(books.name)),
                       BrandForm::paymentLine(books.profile.paymentDetails), !form.ownBank);
        ownBank->show(kelvo::tr("Its own bank details"),
                      form.ownBank ? BrandForm::paymentLine(form.draft.paymentDetails) : kelvo::tr("For a separate account"),
                      form.ownBank);
    });
    choiceRow->addWidget(sameBank, 1, Qt::AlignVCenter);
    choiceRow->addWidget(ownBank, 1, Qt::AlignVCenter);
    parts->addWidget(choices);

    auto* ownBlocks = new QWidget(content);
    auto* blocks = column(ownBlocks, 12);
    auto* cards = new QWidget(ownBlocks);
    QVBoxLayout* cardsColumn = column(cards, 12);
    blocks->addWidget(cards);
    // One card per block of bank details, kept by the block's id while the block stays, so the
    // field being typed in keeps its caret.
    auto list = std::make_shared<KeyedWidgets<std::string, PaymentDetailsCard>>();
    host_->onRefresh(ownBlocks, [this, list, ownBlocks, cards, cardsColumn] {
        const BrandForm& form = host_->form();
        ownBlocks->setVisible(form.ownBank);
        // With the business's bank chosen the list passed on is empty, even if the draft still
        // holds blocks. Details not set at all count as an empty list too.
        const std::vector<PaymentDetails> shown =
            form.ownBank ? form.draft.paymentDetails.value_or(std::vector<PaymentDetails>{}) : std::vector<PaymentDetails>{};
        std::vector<std::string> keys;
        for (const PaymentDetails& block : shown) keys.push_back(block.id.toString());
        // The first function makes a card for a key that has none yet, the second brings a card up
        // to date at its position. The keys come from `shown` in the same order, so the key's
        // index is also the index of its block.
        const std::vector<PaymentDetailsCard*>& made = list->sync(cardsColumn, 0, keys, [this, &shown, &keys, cards](const std::string& key) {
            const PaymentDetails& block = shown[static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin())];
            auto* card = new PaymentDetailsCard(store_.workspace(), block, cards);
            const Uuid id = block.id;
            // The change looks its block up by id when it runs. An index taken now would point at
            // another block once an earlier one is removed. If the block or the whole list is gone
            // by then, nothing happens.
            card->edit = [this, id](std::function<void(PaymentDetails&)> change) {
                host_->edit([&](BrandForm& f) {
                    if (!f.draft.paymentDetails) return;
                    for (PaymentDetails& entry : *f.draft.paymentDetails)
                        if (entry.id == id) change(entry);
                });
            };
            // Also goes by id, and leaves an emptied list in place: the brand keeps its own bank
            // details chosen, with no blocks in them.
            card->remove = host_->editor([id](BrandForm& f) {
                if (f.draft.paymentDetails)
                    std::erase_if(*f.draft.paymentDetails, [&id](const PaymentDetails& entry) { return entry.id == id; });
            });
            return card;
        }, [&shown](PaymentDetailsCard* card, std::size_t at) {
            // Details are passed on only when they differ, so a card whose own edit caused this
            // refresh is not filled again under the user's caret.
            if (!(card->detail() == shown[at])) card->setDetail(shown[at]);
            // Places count from 1. When the first of two blocks is removed, the second keeps its
            // card and moves from place 2 to place 1.
            card->setPlace(at + 1);
        });
        // An empty holder would still take up the column's spacing of 12 above the add link, so it
        // is hidden while there are no cards.
        cards->setVisible(!made.empty());
    });
    auto* add = new IconLink(ownBlocks);
    add->setObjectName(QStringLiteral("brandAddPayment"));
    add->setProps({kelvo::tr("Add details for another currency"), QStringLiteral("plus"), false, Theme::uiMedium(),
                   ColorRole::accentText});
    // The new block's first field takes the keys.
    add->onClick = [this, list] {
        // The currencies are read from the books at the click, not when the sheet is built, so one
        // added meanwhile counts.
        const std::vector<CurrencyCode> choices = BusinessPage::currencyChoices(store_.workspace());
        host_->edit([&](BrandForm& form) {
            form.addBlock(choices);
            // The new block is the last one. Its id is left with the list inside the edit, before
            // a refresh has made the card, and the focus waits for that card.
            if (form.draft.paymentDetails && !form.draft.paymentDetails->empty())
                list->focusWhenShown(form.draft.paymentDetails->back().id.toString());
        });
    };
    blocks->addWidget(add, 0, Qt::AlignLeading);
    parts->addWidget(ownBlocks);
    return section(textKey("Payment details"), nullptr, content, parent);
}

// Buttons are made once with their names, sides and actions. Their wording and state come from the
// binding below, which runs again as the form changes.
SheetFooter* BrandSheet::footer() {
    auto* made = new SheetFooter({{QStringLiteral("brandDelete"), SheetFooter::Side::leading, [this] { askDelete(); }, false},
                                  {QStringLiteral("brandCancel"), SheetFooter::Side::trailing,
                                   [this] {
                                       if (close_) close_();
                                   }, false},
                                  {QStringLiteral("brandSave"), SheetFooter::Side::trailing, [this] { (void)save(false); }}});
    return host_->bind(made, [this](const BrandForm& form) {
        SheetFooter::Props props;
        // Props carry no names and are matched by position, so they must follow the order above:
        // delete, cancel, save. Delete depends on the brand being in the books, and askDelete()
        // checks the same again.
        props.buttons.push_back({TextKey("Delete brand…"), SheetFooter::Look::destructive, true,
                                 !form.isNew(store_.workspace())});
        props.buttons.push_back({TextKey("Cancel")});
        // Saving is offered when there is something to save: a new brand, or a change.
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, form.canSave() && form.changed()});
        return props;
    });
}

StyledButton* BrandSheet::saveButton() const { return footer_->button(QStringLiteral("brandSave")); }

StyledButton* BrandSheet::deleteButton() const { return footer_->button(QStringLiteral("brandDelete")); }

// Lets a caller change the draft from outside by the same route as the controls, so the sheet
// refreshes as it does after typing.
void BrandSheet::edit(const std::function<void(BrandForm&)>& change) { host_->edit(change); }

// Runs on each refresh but rebuilds the lines only when they differ from those last shown. The
// lines come from letterhead(), fed with the unsaved draft, so edits show before they are stored.
void BrandSheet::showLetterhead(QVBoxLayout* letterLines, TextLabel* letterName) {
    const BrandForm& form = host_->form();
    // A number keeps its own direction inside a translated label.
    const LetterheadLabel label = [](std::string_view format, std::string_view value) {
        const std::string isolated = BidiText::isolated(value);
        return kelvo::tr(format, QString::fromStdString(isolated)).toStdString();
    };
    std::vector<QString> lines;
    for (const std::string& line : letterhead(store_.workspace().profile, &form.draft, false, label))
        lines.push_back(QString::fromStdString(line));
    const QString name = QString::fromStdString(form.draft.name);
    // A name of spaces alone counts as missing: “  ” trims to nothing and “Brand name” stands in.
    // Otherwise the name is shown untrimmed. This comes before the early return below, so a rename
    // shows even when the lines stay the same.
    letterName->setText(UnicodeText::trimmingWhitespace(form.draft.name).empty() ? kelvo::tr("Brand name") : name);
    // A single empty line stands for “nothing to print”. Without it the first pass would compare
    // an empty list with the still empty shownLines_, return early and leave the holder blank
    // instead of showing the note.
    if (lines.empty()) lines.push_back(QString());
    if (lines == shownLines_) return;
    shownLines_ = lines;
    // takeAt() hands over the layout item but not the widget in it, so both are deleted. Dropping
    // the item alone would leave the old label lying in the holder.
    while (QLayoutItem* item = letterLines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* holder = letterLines->parentWidget();
    const bool nothing = shownLines_.size() == 1 && shownLines_.front().isEmpty();
    if (nothing) {
        letterLines->addWidget(
            text(kelvo::tr("Nothing else prints yet."), Theme::uiSmall(), ColorRole::textTertiary, true, holder));
        return;
    }
    for (const QString& line : shownLines_)
        letterLines->addWidget(text(line, Theme::uiSmall(), ColorRole::textSecondary, true, holder));
}

// Returns true once the brand is stored. When the store refuses the change the sheet stays open
// with its draft, so the user can try again.
bool BrandSheet::save(bool thenDesign) {
    // A copy, because storing changes the books and closing ends the sheet, and the values being
    // saved must not shift under either.
    const BrandForm form = host_->form();
    // Asks only whether the draft can be saved, not whether it changed as the footer's button
    // does. Opening the design from an unchanged brand therefore passes here.
    if (!form.canSave()) return false;
    const Uuid id = form.draft.id;
    AppStore& store = store_;
    // A brand removed since the sheet opened is not made again: the sheet says so and closes.
    if (form.original && !brandWithID(store.workspace(), id)) {
        store.setAlert(AlertMessage{Uuid::random(), kelvo::tr(couldNotSaveBrand),
                                    kelvo::tr("That record is no longer in the books, so its editor was closed.")});
        if (close_) close_();
        return false;
    }
    // The edits go onto the brand as the books hold it now: a field not changed here keeps what
    // an agent or another window wrote meanwhile.
    if (!store.perform(sheetKey(couldNotSaveBrand),
                       [&form, &id](Workspace& books) { (void)saveBrand(books, form.savedOver(brandWithID(books, id))); }))
        return false;
    // Closing deletes the sheet later; nothing of it is used after this.
    if (close_) close_();
    if (thenDesign) {
        // The brand is chosen before the page opens, so the design page finds it already selected.
        // Store and id are locals here, since close_ has run by now.
        store.editState<SettingsState>([id](SettingsState& state) { state.invoiceDesignBrand = id; });
        store.openSettings(SettingsSection::invoiceDesign);
    }
    return true;
}

// Only asks. The deletion sits in the confirmation's action and runs if the user agrees. A brand
// that is not in the books has nothing to delete, so no question is raised.
void BrandSheet::askDelete() {
    const Workspace& books = store_.workspace();
    const BrandForm& form = host_->form();
    if (form.isNew(books)) return;
    const Uuid id = form.draft.id;
    // The prompt names the brand as stored, not as half-edited here.
    const Brand* stored = brandWithID(books, id);
    const QString name = QString::fromStdString(stored ? stored->name : form.draft.name);
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete %@?", name);
    // The message is worded from the number of documents that use the brand, counted when the
    // question is asked.
    confirmation.message = BrandForm::deleteMessage(documentCount(books, id), QString::fromStdString(books.name));
    confirmation.button = kelvo::tr("Delete brand");
    confirmation.destructive = true;
    // The answer may come after the sheet is gone. The action therefore holds the store, the id
    // and a guarded pointer: the deletion does not need the sheet, and closing is skipped when
    // there is none left.
    AppStore* store = &store_;
    QPointer<BrandSheet> self(this);
    confirmation.action = [store, self, id] {
        store->perform(kelvo::tr("Couldn’t delete the brand"), [id](Workspace& books) { deleteBrand(books, id); });
        if (self && self->close_) self->close_();
    };
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_BrandSheet.cpp"
