#include "app/views/settings/BrandSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/LogoProcessing.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/kit/pickers/BrandColorPicker.h"
#include "app/views/settings/PaymentDetailsCard.h"
#include "app/views/settings/model/BusinessPage.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentFigures.h"
#include "core/worktools/BrandBook.h"
#include "core/worktools/DocumentBrand.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;
using SettingsLayout::text;

const char* const couldNotSaveBrand = textKey("Couldn’t save the brand");

QString sheetKey(const char* english) { return QString::fromUtf8(english); }

// Two pieces side by side in equal columns 12 apart, aligned at their tops.
QWidget* brandColumns(QWidget* left, QWidget* right, QWidget* parent) {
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

BrandSheet::BrandSheet(AppStore& store, const Brand& brand, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)), form_(BrandForm::of(brand)) {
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
    scaffold_ = new SheetScaffold(content, footer(), this);
    layout->addWidget(scaffold_);
    auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QShortcut::activated, this, [this] {
        if (form_.canSave()) (void)save(false);
    });
    connect(&store_, &AppStore::workspaceChanged, this, &BrandSheet::refresh);
    refresh();
}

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

TextField* BrandSheet::boundField(TextMember member, const char* placeholder, QWidget* parent) {
    auto* field = new TextField(parent);
    field->onEdited = [this, member](const QString& typed) {
        edit([&](BrandForm& form) { form.draft.*member = BusinessPage::storedText(typed); });
    };
    texts_.push_back({member, field, sheetKey(placeholder)});
    return field;
}

QWidget* BrandSheet::identity(QWidget* parent) {
    auto* content = new QWidget(parent);
    name_ = new TextField(content);
    name_->setObjectName(QStringLiteral("brandName"));
    name_->onEdited = [this](const QString& typed) { edit([&](BrandForm& form) { form.rename(typed.toStdString()); }); };
    column(content, 0)->addWidget(new FormRow(TextKey("Brand name"), name_, std::nullopt, content));
    return section(textKey("Identity"), nullptr, content, parent);
}

QWidget* BrandSheet::logo(QWidget* parent) {
    // The slot keeps the brand's original, its crop and the printed logo together; the colour
    // is also the accent of the brand's documents.
    auto* content = new QWidget(parent);
    auto* parts = column(content, 6);
    logo_ = new LogoSlot(content);
    logo_->setObjectName(QStringLiteral("brandLogo"));
    logo_->onChange = [this](const LogoSlot::Logo& logo) {
        edit([&](BrandForm& form) {
            form.draft.logoPNG = LogoProcessing::asData(logo.png);
            form.draft.logoSource = LogoProcessing::asData(logo.source);
            form.draft.logoCrop = logo.crop;
            form.draft.logoSymbol = logo.symbol;
        });
    };
    parts->addWidget(logo_);
    parts->addSpacing(8);
    parts->addWidget(text(kelvo::tr("Brand colour · accents and the Bold band"), Theme::uiSmall(),
                          ColorRole::textSecondary, true, content));
    colors_ = new BrandColorPicker(content);
    colors_->setObjectName(QStringLiteral("brandColor"));
    colors_->onChange = [this](const std::optional<std::string>& color) {
        edit([&](BrandForm& form) { form.draft.color = color; });
    };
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
    auto* filler = new QWidget(content);
    filler->setFixedHeight(1);
    rows->addWidget(brandColumns(new FormRow(TextKey("Website"),
                                        boundField(&Brand::website, textKey("e.g. fitstudio.example"), content),
                                        std::nullopt, content),
                            filler, content));
    address_ = new GrowingTextField(content);
    address_->setObjectName(QStringLiteral("brandAddress"));
    address_->onEdited = [this](const QString& typed) {
        edit([&](BrandForm& form) { form.draft.address = BusinessPage::storedText(typed); });
    };
    rows->addWidget(new FormRow(TextKey("Address"), address_, std::nullopt, content));
    return section(textKey("Contact details"),
                   textKey("Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill "
                           "in prints; nothing is taken from Business."),
                   content, parent);
}

QWidget* BrandSheet::printedAs(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* rows = column(content, 12);
    auto* paper = new SettingsCard(SettingsCard::Look{ColorRole::bgApp, 1, ColorRole::border, 1, 1, 6}, content);
    paper->setObjectName(QStringLiteral("brandLetterhead"));
    auto* lines = column(paper, 3);
    lines->setContentsMargins(14, 12, 14, 12);
    letterName_ = text(QString(), Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, true, paper);
    lines->addWidget(letterName_);
    auto* linesHolder = new QWidget(paper);
    letterLines_ = column(linesHolder, 3);
    lines->addWidget(linesHolder);
    rows->addWidget(paper);

    auto* toggleLine = new QWidget(content);
    auto* toggleRow = row(toggleLine, 16);
    toggleRow->addWidget(SettingsLayout::labelColumn(kelvo::tr("Show the company’s tax ID and registration number"),
                                                     kelvo::tr("Off leaves them off this brand’s invoices. Most "
                                                               "countries expect them on invoices that charge tax."),
                                                     toggleLine),
                         1, Qt::AlignVCenter);
    taxSwitch_ = SettingsLayout::settingsSwitch(
        true, true, [this](bool on) { edit([on](BrandForm& form) { form.draft.taxIDOnInvoices = on; }); }, toggleLine);
    taxSwitch_->setObjectName(QStringLiteral("brandTaxID"));
    toggleRow->addWidget(taxSwitch_, 0, Qt::AlignVCenter);
    rows->addWidget(toggleLine);
    return section(textKey("Printed on invoices as"),
                   textKey("Exactly what prints at the top of this brand’s invoices. To name the company behind it, add "
                           "that to the footer note."),
                   content, parent);
}

QWidget* BrandSheet::invoices(QWidget* parent) {
    auto* content = new QWidget(parent);
    prefix_ = new TextField(content);
    prefix_->setObjectName(QStringLiteral("brandPrefix"));
    prefix_->editor()->setFont(Theme::amount(12));
    prefix_->onEdited = [this](const QString& typed) {
        edit([&](BrandForm& form) { form.draft.prefix = typed.toStdString(); });
    };
    prefixRow_ = new FormRow(TextKey("Invoice prefix"), prefix_, std::nullopt, content);
    design_ = SettingsControls::secondary(kelvo::tr("Open Invoice design"), QStringLiteral("doc.richtext"),
                                          [this] { (void)save(true); }, content);
    design_->setObjectName(QStringLiteral("brandDesign"));
    auto* designHolder = new QWidget(content);
    auto* designRow = row(designHolder, 0);
    designRow->addWidget(design_, 0);
    designRow->addStretch(1);
    column(content, 0)->addWidget(
        brandColumns(prefixRow_, new FormRow(TextKey("Design, layout and titles"), designHolder, std::nullopt, content),
                content));
    return section(textKey("Invoices"), nullptr, content, parent);
}

QWidget* BrandSheet::payments(QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* parts = column(content, 12);
    auto* choices = new QWidget(content);
    auto* choiceRow = row(choices, 8);
    sameBank_ = new BrandChoiceCard(choices);
    sameBank_->setObjectName(QStringLiteral("brandSameBank"));
    sameBank_->onClick = [this] { edit([](BrandForm& form) { form.chooseBusinessBank(); }); };
    ownBank_ = new BrandChoiceCard(choices);
    ownBank_->setObjectName(QStringLiteral("brandOwnBank"));
    ownBank_->onClick = [this] { edit([](BrandForm& form) { form.chooseOwnBank(); }); };
    choiceRow->addWidget(sameBank_, 1, Qt::AlignVCenter);
    choiceRow->addWidget(ownBank_, 1, Qt::AlignVCenter);
    parts->addWidget(choices);

    ownBlocks_ = new QWidget(content);
    auto* blocks = column(ownBlocks_, 12);
    auto* cards = new QWidget(ownBlocks_);
    cardsColumn_ = column(cards, 12);
    blocks->addWidget(cards);
    auto* add = new IconLink(ownBlocks_);
    add->setObjectName(QStringLiteral("brandAddPayment"));
    add->setProps({kelvo::tr("Add details for another currency"), QStringLiteral("plus"), false, Theme::uiMedium(),
                   ColorRole::accentText});
    add->onClick = [this] {
        const std::vector<CurrencyCode> choices = BusinessPage::currencyChoices(store_.workspace());
        edit([&](BrandForm& form) { form.addBlock(choices); });
    };
    blocks->addWidget(add, 0, Qt::AlignLeading);
    parts->addWidget(ownBlocks_);
    return section(textKey("Payment details"), nullptr, content, parent);
}

QWidget* BrandSheet::footer() {
    auto* footer = new QWidget;
    auto* buttons = row(footer, 8);
    auto* remove = new SettingsTextButton(kelvo::tr("Delete brand…"), Theme::uiMedium(), ColorRole::negative,
                                          std::nullopt, footer);
    remove->setObjectName(QStringLiteral("brandDelete"));
    remove->onClick = [this] { askDelete(); };
    delete_ = remove;
    buttons->addWidget(remove, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("brandCancel"));
    cancel->setProps({sheetKey(textKey("Cancel")), false, false, true});
    cancel->onClick = [this] {
        if (close_) close_();
    };
    buttons->addWidget(cancel);
    saveButton_ = new StyledButton(footer);
    saveButton_->setObjectName(QStringLiteral("brandSave"));
    saveButton_->onClick = [this] {
        if (form_.canSave()) (void)save(false);
    };
    buttons->addWidget(saveButton_);
    return footer;
}

void BrandSheet::edit(const std::function<void(BrandForm&)>& change) {
    change(form_);
    refresh();
}

void BrandSheet::refreshLetterhead() {
    const Workspace& books = store_.workspace();
    // A number keeps its own direction inside a translated label.
    const LetterheadLabel label = [](std::string_view format, std::string_view value) {
        const std::string isolated = BidiText::isolated(value);
        return kelvo::tr(format, QString::fromStdString(isolated)).toStdString();
    };
    std::vector<QString> lines;
    for (const std::string& line : letterhead(books.profile, &form_.draft, false, label))
        lines.push_back(QString::fromStdString(line));
    const QString name = QString::fromStdString(form_.draft.name);
    letterName_->setText(trimmingSpacesAndTabs(form_.draft.name).empty() ? kelvo::tr("Brand name") : name);
    if (lines.empty()) lines.push_back(QString());
    if (lines == shownLines_) return;
    shownLines_ = lines;
    while (QLayoutItem* item = letterLines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* holder = letterLines_->parentWidget();
    const bool nothing = shownLines_.size() == 1 && shownLines_.front().isEmpty();
    if (nothing) {
        letterLines_->addWidget(
            text(kelvo::tr("Nothing else prints yet."), Theme::uiSmall(), ColorRole::textTertiary, true, holder));
        return;
    }
    for (const QString& line : shownLines_)
        letterLines_->addWidget(text(line, Theme::uiSmall(), ColorRole::textSecondary, true, holder));
}

void BrandSheet::refreshCards() {
    showPaymentCards(cards_, cardsColumn_, store_.workspace(),
                     form_.draft.paymentDetails.value_or(std::vector<PaymentDetails>{}),
                     [this](PaymentDetailsCard& card, const Uuid& id) {
                         card.edit = [this, id](std::function<void(PaymentDetails&)> change) {
                             edit([&](BrandForm& form) {
                                 if (!form.draft.paymentDetails) return;
                                 for (PaymentDetails& entry : *form.draft.paymentDetails) {
                                     if (entry.id != id) continue;
                                     change(entry);
                                     return;
                                 }
                             });
                         };
                         card.remove = [this, id] {
                             edit([&](BrandForm& form) {
                                 if (form.draft.paymentDetails)
                                     std::erase_if(*form.draft.paymentDetails,
                                                   [&id](const PaymentDetails& entry) { return entry.id == id; });
                             });
                         };
                     });
}

void BrandSheet::refresh() {
    const Workspace& books = store_.workspace();
    const Brand& draft = form_.draft;
    const bool isNew = form_.isNew(books);
    const QString booksName = QString::fromStdString(books.name);

    name_->setProps({QString::fromStdString(draft.name), sheetKey(textKey("e.g. zudivuv"))});
    for (const BoundText& bound : texts_) {
        const std::optional<std::string>& value = draft.*bound.member;
        bound.field->setProps({value ? QString::fromStdString(*value) : QString(), bound.placeholder});
    }
    address_->setProps({QString::fromStdString(draft.address.value_or(std::string())),
                        sheetKey(textKey("Optional, e.g. the shop or studio")), 4, true});

    logo_->setProps({{LogoProcessing::asBytes(draft.logoPNG), LogoProcessing::asBytes(draft.logoSource), draft.logoCrop, draft.logoSymbol},
                     draft.color,
                     draft.name.empty() ? kelvo::tr("Brand name") : QString::fromStdString(draft.name)});
    colors_->setProps({draft.color, draft.logoPNG});

    refreshLetterhead();
    taxSwitch_->setProps({QString(), draft.showsTaxID(), true});

    prefix_->setProps({QString::fromStdString(draft.prefix), sheetKey(textKey("e.g. FIT-"))});
    prefixRow_->setHintText(form_.nextHint(books, store_.today()));
    design_->setProps({isNew ? sheetKey(textKey("Save first, then design")) : sheetKey(textKey("Open Invoice design")),
                       QStringLiteral("doc.richtext")});

    sameBank_->show(kelvo::tr("Same as %@", booksName), BrandForm::paymentLine(books.profile.paymentDetails),
                    !form_.ownBank);
    ownBank_->show(kelvo::tr("Its own bank details"),
                   form_.ownBank ? BrandForm::paymentLine(draft.paymentDetails) : kelvo::tr("For a separate account"),
                   form_.ownBank);
    ownBlocks_->setVisible(form_.ownBank);
    if (form_.ownBank) refreshCards();

    delete_->setVisible(!isNew);
    const bool enabled = form_.canSave();
    saveButton_->setProps({sheetKey(textKey("Save")), true, false, enabled});
    saveButton_->setEnabled(enabled);
    // Last, so that the sheet fits the form as it now shows.
    scaffold_->setProps({form_.title(books),
                         kelvo::tr("A brand of %@. Only what you fill in here prints; the tax ID can come from Business.",
                                   booksName),
                         720, false, std::nullopt, false});
}

bool BrandSheet::save(bool thenDesign) {
    const Brand brand = form_.saved();
    if (!store_.perform(sheetKey(couldNotSaveBrand), [&brand](Workspace& books) { (void)saveBrand(books, brand); })) return false;
    const Uuid id = brand.id;
    AppStore& store = store_;
    // Closing deletes the sheet later; nothing of it is used after this.
    if (close_) close_();
    if (thenDesign) {
        store.editState<SettingsState>([id](SettingsState& state) { state.invoiceDesignBrand = id; });
        store.openSettings(SettingsSection::invoiceDesign);
    }
    return true;
}

void BrandSheet::askDelete() {
    const Workspace& books = store_.workspace();
    if (form_.isNew(books)) return;
    const Uuid id = form_.draft.id;
    // The prompt names the brand as stored, not as half-edited here.
    const Brand* stored = brandWithID(books, id);
    const QString name = QString::fromStdString(stored ? stored->name : form_.draft.name);
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete %@?", name);
    confirmation.message = BrandForm::deleteMessage(documentCount(books, id), QString::fromStdString(books.name));
    confirmation.button = kelvo::tr("Delete brand");
    confirmation.destructive = true;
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
