#include "app/views/documents/DocumentEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/DraftPreview.h"
#include "app/views/documents/EditorParts.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentFigures.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"

namespace kelvo {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QWidget* column(QWidget* parent, QVBoxLayout** layout, int spacing) {
    auto* box = new QWidget(parent);
    *layout = new QVBoxLayout(box);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    (*layout)->setSpacing(spacing);
    return box;
}

// The "Draft" box of a number given on issue.
class DraftBox : public QLabel {
public:
    explicit DraftBox(QWidget* parent) : QLabel(parent) {
        setFont(Theme::amount(12));
        setMinimumHeight(28);
        setContentsMargins(8, 0, 8, 0);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 5, Painting::tinted(ColorRole::bgActive, 0.5), QColor(), 0);
        painter.setPen(Theme::color(ColorRole::textSecondary));
        painter.setFont(font());
        Painting::drawText(painter, contentsRect(), Qt::AlignVCenter | Qt::AlignLeading, text());
    }
};

// A due-day chip of a bill: the days in the interface's digits (a count beside the word
// "days", not an amount), outlined while they are the due date's.
class DayChip : public TextButton {
public:
    DayChip(std::int64_t days, QWidget* parent)
        : TextButton(QString::fromStdString(L10n::number(days)), ColorRole::textPrimary, Theme::amount(12), parent) {
        setToolTip(kelvo::trn("%ld days", "1 day", days));
        setMinimumWidth(28);
    }
    void setOutlined(bool outlined) {
        outlined_ = outlined;
        update();
    }
    [[nodiscard]] QSize sizeHint() const override {
        return QSize(std::max(28, TextButton::sizeHint().width() + 12), 24);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover),
                             outlined_ ? Theme::color(ColorRole::textPrimary) : QColor(Qt::transparent), 1);
        painter.end();
        QPainter text(this);
        text.setPen(Theme::color(ColorRole::textPrimary));
        text.setFont(font());
        text.drawText(rect(), Qt::AlignCenter, this->text());
        (void)event;
    }

private:
    bool outlined_ = false;
};

} // namespace

BusinessDocument newQuote(const Workspace& books, LocalDate today) {
    BusinessDocument quote;
    quote.id = Uuid::random();
    quote.kind = DocumentKind::invoice;
    quote.number = nextQuoteNumber(books, today).value_or("");
    quote.issueDate = today;
    quote.dueDate = today.addingDays(30);
    quote.currency = books.reporting;
    quote.rate = Decimal(1);
    quote.status = DocumentStatus::draft;
    quote.quoteStatus = QuoteStatus::open;
    return quote;
}

DocumentEditor::DocumentEditor(AppStore& store, ViewContext& context, DocumentPaperParts parts, DocumentKind kind,
                               const std::optional<BusinessDocument>& document, const std::optional<Uuid>& contactID,
                               LocalDate today, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(std::move(parts)), today_(today),
      close_(std::move(close)) {
    setObjectName(QStringLiteral("documentEditor"));
    form_ = EditorForm::open(kind, document, contactID, store_.workspace(), today, Format::state().locale);
    build();
    connect(&store_, &AppStore::workspaceChanged, this, [this] { refresh(); });
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, [this] {
        for (std::size_t i = 0; i < saveButtons_.size(); ++i) {
            if (saveButtons_[i]->property("defaultAction").toBool() && saveButtons_[i]->isEnabled())
                this->save(saveActions_[i]);
        }
    });
    refresh();
}

DocumentEditor::~DocumentEditor() = default;

LineCard* DocumentEditor::card(const Uuid& id) const {
    const auto found = cardByID_.find(id);
    return found == cardByID_.end() ? nullptr : found->second;
}

void DocumentEditor::edit(const std::function<void(EditorForm&)>& change) {
    change(form_);
    refresh();
}

void DocumentEditor::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 0, 24, 16);
    stack->setSpacing(16);
    stack->addWidget(buildFields());
    stack->addWidget(buildLines(), 1);
    stack->addWidget(buildBottom());
    scaffold_ = new SheetScaffold(content, buildFooter(), this);
    layout->addWidget(scaffold_);
}

QWidget* DocumentEditor::buildFields() {
    const bool invoice = form_.kind == DocumentKind::invoice;
    const Workspace& books = store_.workspace();
    QVBoxLayout* fields = nullptr;
    QWidget* box = column(nullptr, &fields, 16);
    auto* notice = new RoundedBox(box);
    notice->setObjectName(QStringLiteral("editorNotice"));
    notice->setLook({ColorRole::bgHover, 1, ColorRole::border, 1, 8});
    auto* noticeRow = new QHBoxLayout(notice);
    noticeRow->setContentsMargins(12, 12, 12, 12);
    noticeRow->setSpacing(10);
    auto* noticeTexts = new QVBoxLayout;
    noticeTexts->setSpacing(3);
    noticeTitle_ = textLabel({}, Theme::uiMedium(), ColorRole::textPrimary, notice);
    noticeBody_ = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, notice, true);
    noticeCredit_ = new TextButton({}, ColorRole::accentText, Theme::system(12, QFont::Medium), notice);
    noticeCredit_->setObjectName(QStringLiteral("editorCreditNote"));
    noticeCredit_->onClick = [this] {
        if (form_.original) store_.setSheet(EditorSheet{sheets::CreditNote{form_.original->id}});
    };
    noticeTexts->addWidget(noticeTitle_);
    noticeTexts->addWidget(noticeBody_);
    noticeTexts->addSpacing(2);
    noticeTexts->addWidget(noticeCredit_, 0, Qt::AlignLeading);
    noticeRow->addLayout(noticeTexts, 1);
    notice_ = notice;
    fields->addWidget(notice_);

    // First row: contact, number, issue date, due date.
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    contact_ = new ASelect;
    contact_->setObjectName(QStringLiteral("editorContact"));
    contact_->onPick = selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& id) {
        edit([&](EditorForm& form) { form.setContact(store_.workspace(), id); });
    });
    first->addWidget(new FormRow(trKit(EditorTexts::contactLabel(form_).toStdString()), contact_), 1, Qt::AlignTop);

    QVBoxLayout* number = nullptr;
    numberColumn_ = column(box, &number, 5);
    auto* numberHead = new QHBoxLayout;
    numberHead->setSpacing(4);
    numberHead->addWidget(textLabel(trKit("Number"), Theme::uiMedium(), ColorRole::textSecondary, numberColumn_));
    numberHead->addStretch(1);
    numberEdit_ = new TextButton(trKit("Edit"), ColorRole::accentText, Theme::system(12, QFont::Medium), numberColumn_);
    numberEdit_->setObjectName(QStringLiteral("numberEdit"));
    numberEdit_->setToolTip(trKit("Type a number"));
    numberEdit_->onClick = [this] { edit([](EditorForm& form) { form.typingNumber = true; }); };
    numberHead->addWidget(numberEdit_);
    numberAutomatic_ = new TextButton(trKit("Automatic"), ColorRole::accentText, Theme::system(12, QFont::Medium),
                                      numberColumn_);
    numberAutomatic_->setObjectName(QStringLiteral("numberAutomatic"));
    numberAutomatic_->setToolTip(trKit("Number it on issue"));
    numberAutomatic_->onClick = [this] {
        edit([](EditorForm& form) {
            form.number.clear();
            form.typingNumber = false;
        });
    };
    numberHead->addWidget(numberAutomatic_);
    number->addLayout(numberHead);
    numberDisplay_ = new DraftBox(numberColumn_);
    static_cast<QLabel*>(numberDisplay_)->setText(trKit("Draft"));
    number->addWidget(numberDisplay_);
    numberCaption_ = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, numberColumn_);
    number->addWidget(numberCaption_);
    number_ = new TextField(numberColumn_);
    number_->setObjectName(QStringLiteral("editorNumber"));
    number_->editor()->setFont(Theme::amount(12));
    number_->onEdited = [this](const QString& text) { edit([&](EditorForm& form) { form.number = text.toStdString(); }); };
    number->addWidget(number_);
    numberInput_ = number_;
    numberTaken_ = textLabel({}, Theme::uiSmall(), ColorRole::negative, numberColumn_, true);
    number->addWidget(numberTaken_);
    first->addWidget(numberColumn_, 0, Qt::AlignTop);

    issueDate_ = new ADateField;
    issueDate_->setObjectName(QStringLiteral("editorIssueDate"));
    issueDate_->setFixedWidth(160);
    issueDate_->onChange = [this](LocalDate day) {
        edit([&](EditorForm& form) { form.setIssueDate(store_.workspace(), day); });
    };
    first->addWidget(new FormRow(trKit(EditorTexts::dateLabel(form_).toStdString()), issueDate_), 0, Qt::AlignTop);

    QVBoxLayout* due = nullptr;
    dueColumn_ = column(box, &due, 6);
    dueColumn_->setFixedWidth(160);
    auto* dueHead = new QHBoxLayout;
    dueHead->setSpacing(4);
    dueLabel_ = textLabel(EditorTexts::dueLabel(form_), Theme::uiMedium(), ColorRole::textSecondary, dueColumn_);
    dueHead->addWidget(dueLabel_);
    dueHead->addStretch(1);
    dueCaption_ = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, dueColumn_);
    dueCaption_->setElide(Qt::ElideNone);
    dueMenuLabel_ = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, nullptr);
    dueMenuLabel_->setElide(Qt::ElideNone);
    auto* menu = new ADropdown(dueMenuLabel_, dueColumn_);
    menu->setObjectName(QStringLiteral("editorDueMenu"));
    menu->setToolTip(kelvo::tr("Due in 7, 15, 30 or 45 days"));
    std::vector<DropdownItem> presets;
    for (const std::int64_t days : duePresets) {
        presets.push_back(
            {kelvo::trn("In %ld days", "In 1 day", days), std::nullopt, false, std::nullopt, false,
             [this, days] { edit([&](EditorForm& form) { form.dueDate = form.issueDate.addingDays(days); }); }});
    }
    menu->setProps({std::move(presets), 180, false});
    dueMenu_ = menu;
    dueHead->addWidget(dueMenu_);
    dueHead->addWidget(dueCaption_);
    due->addLayout(dueHead);
    dueDate_ = new ADateField(dueColumn_);
    dueDate_->setObjectName(QStringLiteral("editorDueDate"));
    dueDate_->onChange = [this](LocalDate day) { edit([&](EditorForm& form) { form.dueDate = day; }); };
    due->addWidget(dueDate_);
    first->addWidget(dueColumn_, 0, Qt::AlignTop);
    fields->addLayout(first);

    // Second row: brand and reference (with the paper strip) for invoices and quotes; days,
    // currency and rate for bills; brand and reason for credit notes.
    brandRow_ = new QWidget(box);
    auto* brandLayout = new QHBoxLayout(brandRow_);
    brandLayout->setContentsMargins(0, 0, 0, 0);
    brandLayout->setSpacing(12);
    brand_ = new ASelect;
    brand_->setObjectName(QStringLiteral("editorBrand"));
    brand_->onPick = selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& id) {
        edit([&](EditorForm& form) { form.setBrand(store_.workspace(), id); });
    });
    brandField_ = new FormRow(TextKey("Brand"), brand_);
    brandField_->setFixedWidth(300);
    brandLayout->addWidget(brandField_, 0, Qt::AlignTop);
    reference_ = new TextField;
    reference_->setObjectName(QStringLiteral("editorReference"));
    reference_->onEdited = [this](const QString& text) { edit([&](EditorForm& form) { form.reference = text.toStdString(); }); };
    reason_ = new TextField;
    reason_->setObjectName(QStringLiteral("editorReason"));
    reason_->onEdited = [this](const QString& text) { edit([&](EditorForm& form) { form.memo = text.toStdString(); }); };
    if (form_.credited) {
        brandLayout->addWidget(new FormRow(TextKey("Reason on the credit note"), reason_), 1, Qt::AlignTop);
    } else {
        brandLayout->addWidget(new FormRow(TextKey("Reference or PO number"), reference_), 1,
                               Qt::AlignTop);
    }
    fields->addWidget(brandRow_);
    if (invoice && !form_.credited) {
        paper_ = new PaperStripView(box);
        paper_->onLanguage = [this](const std::optional<std::string>& code) {
            edit([&](EditorForm& form) { form.language = code; });
        };
        paper_->onCurrency = [this](const CurrencyCode& code) {
            edit([&](EditorForm& form) { form.setCurrency(store_.workspace(), code); });
        };
        paper_->onRate = [this](const std::string& text) { edit([&](EditorForm& form) { form.rate = text; }); };
        paper_->onDesign = [this] {
            AppStore* store = &store_;
            if (const std::function<void()> close = close_) close();
            store->openSettings(SettingsSection::invoiceDesign);
        };
        fields->addWidget(paper_);
    }
    if (!invoice && !form_.credited) {
        billRow_ = new QWidget(box);
        auto* billColumn = new QVBoxLayout(billRow_);
        billColumn->setContentsMargins(0, 0, 0, 0);
        billColumn->setSpacing(10);
        auto* chips = new QHBoxLayout;
        chips->setSpacing(8);
        chips->addWidget(textLabel(trKit("Due in"), Theme::uiSmall(), ColorRole::textSecondary, billRow_));
        for (const std::int64_t days : duePresets) {
            auto* chip = new DayChip(days, billRow_);
            chip->setObjectName(QStringLiteral("dueChip%1").arg(days));
            chip->onClick = [this, days] { edit([&](EditorForm& form) { form.dueDate = form.issueDate.addingDays(days); }); };
            chips->addWidget(chip);
            chips_.push_back(chip);
        }
        chips->addWidget(textLabel(EditorTexts::dueChipsUnit(), Theme::uiSmall(), ColorRole::textSecondary, billRow_));
        chips->addStretch(1);
        chips->addWidget(textLabel(trKit("Currency"), Theme::uiSmall(), ColorRole::textSecondary, billRow_));
        billCurrency_ = new ASelect(billRow_);
        billCurrency_->setObjectName(QStringLiteral("editorBillCurrency"));
        billCurrency_->onPick = selectPick<CurrencyCode>([this](const CurrencyCode& code) {
            edit([&](EditorForm& form) { form.setCurrency(store_.workspace(), code); });
        });
        chips->addWidget(billCurrency_);
        billColumn->addLayout(chips);
        billRate_ = new DocumentRateLine(billRow_);
        billRate_->onChange = [this](const std::string& text) { edit([&](EditorForm& form) { form.rate = text; }); };
        billColumn->addWidget(billRate_);
        fields->addWidget(billRow_);
    }
    (void)books;
    return box;
}

QWidget* DocumentEditor::buildLines() {
    QVBoxLayout* lines = nullptr;
    QWidget* box = column(nullptr, &lines, 6);
    linesHeader_ = new QWidget(box);
    auto* header = new QHBoxLayout(linesHeader_);
    header->setContentsMargins(9, 0, 9, 0);
    header->setSpacing(8);
    const auto caption = [&](const char* key, int width, Qt::Alignment align) {
        auto* label = textLabel(trKit(key), Theme::caption(), ColorRole::textTertiary, linesHeader_);
        label->setAlignment(align | Qt::AlignVCenter);
        if (width > 0) label->setFixedWidth(width);
        header->addWidget(label, width > 0 ? 0 : 1);
    };
    caption(textKey("Description"), 0, Qt::AlignLeading);
    caption(textKey("Qty"), 64, Qt::AlignTrailing);
    caption(textKey("Unit"), 84, Qt::AlignLeading);
    caption(textKey("Price"), 130, Qt::AlignTrailing);
    caption(textKey("Amount"), 130, Qt::AlignTrailing);
    header->addSpacing(20);
    lines->addWidget(linesHeader_);
    cards_ = new QWidget;
    cardsLayout_ = new QVBoxLayout(cards_);
    cardsLayout_->setContentsMargins(0, 0, 0, 1);
    cardsLayout_->setSpacing(8);
    lines->addWidget(new SheetScrollingPart(150, cards_, box), 1);
    return box;
}

QWidget* DocumentEditor::buildBottom() {
    QVBoxLayout* bottom = nullptr;
    QWidget* box = column(nullptr, &bottom, 16);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    QVBoxLayout* left = nullptr;
    QWidget* leftColumn = column(box, &left, 6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    addLine_ = new TextButton(trKit("Add line"), ColorRole::accentText, Theme::uiMedium(), leftColumn);
    addLine_->setObjectName(QStringLiteral("editorAddLine"));
    addLine_->setSymbol(QStringLiteral("plus"), false, 12);
    addLine_->onClick = [this] { edit([](EditorForm& form) { form.addLine(); }); };
    buttons->addWidget(addLine_);
    addDiscount_ = new TextButton(trKit("Add discount"), ColorRole::accentText, Theme::uiMedium(), leftColumn);
    addDiscount_->setObjectName(QStringLiteral("editorAddDiscount"));
    addDiscount_->setSymbol(QStringLiteral("percent"), false, 12);
    addDiscount_->onClick = [this] { edit([](EditorForm& form) { form.discountOn = true; }); };
    buttons->addWidget(addDiscount_);
    buttons->addStretch(1);
    left->addLayout(buttons);
    discountHint_ = textLabel(trKit("Type 10% for a percentage, or an amount off the line."), Theme::uiSmall(),
                              ColorRole::textTertiary, leftColumn);
    left->addWidget(discountHint_);
    left->addStretch(1);
    top->addWidget(leftColumn, 1);
    totals_ = column(box, &totalsLayout_, 4);
    totals_->setMinimumWidth(260);
    top->addWidget(totals_, 0, Qt::AlignTop);
    bottom->addLayout(top);
    if (form_.canPlan()) {
        plan_ = new PlanSectionView(box);
        plan_->onToggle = [this](bool on) { edit([&](EditorForm& form) { form.setPlanOn(store_.workspace(), on); }); };
        plan_->onBilling = [this](PlanBilling billing) { edit([&](EditorForm& form) { form.billing = billing; }); };
        plan_->onTermCount = [this](std::int64_t count) { edit([&](EditorForm& form) { form.termCount = count; }); };
        plan_->onInterval = [this](PlanInterval interval) { edit([&](EditorForm& form) { form.interval = interval; }); };
        plan_->onFirstDue = [this](LocalDate day) { edit([&](EditorForm& form) { form.firstDue = day; }); };
        plan_->onSpread = [this] { edit([&](EditorForm& form) { form.spreadEvenly(store_.workspace()); }); };
        plan_->onTerm = [this](const TermRow& row) {
            edit([&](EditorForm& form) {
                for (TermRow& term : form.terms)
                    if (term.id == row.id) term = row;
            });
        };
        plan_->onRemoveTerm = [this](const Uuid& id) {
            // The row's own button asked: it goes on the next turn.
            QTimer::singleShot(0, this, [this, id] { edit([&](EditorForm& form) { form.removeTerm(id); }); });
        };
        plan_->onAddTerm = [this] { edit([](EditorForm& form) { form.addTerm(); }); };
        bottom->addWidget(plan_);
    }
    if (!form_.credited) {
        note_ = new TextField;
        note_->setObjectName(QStringLiteral("editorNote"));
        note_->onEdited = [this](const QString& text) { edit([&](EditorForm& form) { form.memo = text.toStdString(); }); };
        noteRow_ = new FormRow(form_.kind == DocumentKind::invoice ? TextKey("Note on the invoice") : TextKey("Note on the bill"),
                               note_);
        bottom->addWidget(noteRow_);
    }
    return box;
}

QWidget* DocumentEditor::buildFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    summary_ = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, footer);
    static_cast<TextLabel*>(summary_)->setElide(Qt::ElideMiddle);
    row->addWidget(summary_, 1);
    if (form_.kind == DocumentKind::invoice) {
        preview_ = new TextButton(trKit("Preview"), ColorRole::textSecondary, Theme::uiMedium(), footer);
        preview_->setObjectName(QStringLiteral("editorPreview"));
        preview_->setSymbol(QStringLiteral("eye"), false, 12);
        preview_->onClick = [this] { openPreview(); };
        row->addWidget(preview_);
        row->addSpacing(6);
    }
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("editorCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel")), false, false, true});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    // At most two save buttons; their titles and states follow the form.
    for (int i = 0; i < 2; ++i) {
        auto* button = new StyledButton(footer);
        button->setObjectName(i == 0 ? QStringLiteral("editorSave") : QStringLiteral("editorSaveIssue"));
        const int index = i;
        button->onClick = [this, index] {
            if (static_cast<std::size_t>(index) < saveActions_.size()) save(saveActions_[static_cast<std::size_t>(index)]);
        };
        row->addWidget(button);
        saveButtons_.push_back(button);
    }
    return footer;
}

void DocumentEditor::syncCards(const EditorDerived& derived) {
    const Workspace& books = store_.workspace();
    // The options are the same for every card but one whose account is archived.
    if (!accountsSeen_.sharesStorageWith(books.accounts) || !taxesSeen_.sharesStorageWith(books.taxCodes) ||
        accounts_.empty()) {
        accountsSeen_ = books.accounts;
        taxesSeen_ = books.taxCodes;
        accounts_ = selectOptions(EditorTexts::accountOptions(books, form_.kind, std::nullopt));
        taxes_ = selectOptions(EditorTexts::taxOptions(books));
        ownAccounts_.clear();
        ++optionsRevision_;
    }
    std::map<Uuid, LineCard*> kept;
    for (std::size_t i = 0; i < form_.lines.size(); ++i) {
        const EditorLine& line = form_.lines[i];
        LineCard* card = nullptr;
        if (const auto found = cardByID_.find(line.id); found != cardByID_.end()) {
            card = found->second;
            cardByID_.erase(found);
        } else {
            card = new LineCard(cards_);
            const Uuid id = line.id;
            card->onChange = [this](const EditorLine& changed) {
                edit([&](EditorForm& form) {
                    for (EditorLine& l : form.lines)
                        if (l.id == changed.id) l = changed;
                });
            };
            card->onRemove = [this, id] {
                QTimer::singleShot(0, this, [this, id] { edit([&](EditorForm& form) { form.removeLine(id); }); });
            };
        }
        kept[line.id] = card;
        if (cardsLayout_->indexOf(card) != static_cast<int>(i)) cardsLayout_->insertWidget(static_cast<int>(i), card);
        LineCard::Props props;
        props.line = line;
        props.currency = form_.currency;
        props.showsDiscount = derived.showsDiscount;
        props.locked = form_.mode == EditorMode::details;
        props.canRemove = form_.lines.size() > 1;
        props.locale = form_.locale;
        props.taxes = &taxes_;
        props.accounts = &accounts_;
        props.optionsRevision = optionsRevision_;
        // An archived account is offered only on the line that uses it.
        if (line.accountID && std::none_of(accounts_.begin(), accounts_.end(), [&](const AnyOption& option) {
                return option.value.value<std::optional<Uuid>>() == line.accountID;
            })) {
            std::vector<AnyOption>& own = ownAccounts_[line.id];
            if (own.empty()) own = selectOptions(EditorTexts::accountOptions(books, form_.kind, line.accountID));
            props.accounts = &own;
        }
        card->setProps(props);
        card->show();
    }
    for (const auto& [id, card] : cardByID_) delete card;
    cardByID_ = std::move(kept);
}

void DocumentEditor::refresh() {
    const Workspace& books = store_.workspace();
    const EditorDerived derived = form_.derive(books);
    const bool invoice = form_.kind == DocumentKind::invoice;
    const bool details = form_.mode == EditorMode::details;

    SheetScaffold::Props frame;
    frame.title = EditorTexts::title(form_, derived);
    frame.subtitle = interfaceDirected(EditorTexts::subtitle(form_, books));
    frame.width = 960;
    scaffold_->setProps(frame);

    // The notice of an issued document.
    const std::optional<EditorTexts::Notice> notice = EditorTexts::notice(form_, books);
    notice_->setVisible(notice.has_value());
    if (notice) {
        if (!noticeSymbol_) {
            noticeSymbol_ = symbolMark(notice->symbol, 12, ColorRole::textSecondary, notice_);
            static_cast<QHBoxLayout*>(notice_->layout())->insertWidget(0, noticeSymbol_, 0, Qt::AlignTop);
        }
        noticeTitle_->setText(notice->title);
        noticeBody_->setText(notice->body);
        noticeCredit_->setVisible(notice->creditTitle.has_value());
        if (notice->creditTitle) noticeCredit_->setTitle(*notice->creditTitle);
    }

    // First row.
    const EditorTexts::LookOf look = [&](const std::optional<Uuid>& contact, const CurrencyCode& currency,
                                         const std::optional<Uuid>& brand) {
        return lookOf(parts_, books, std::nullopt, contact, currency, brand, std::nullopt);
    };
    contact_->setProps({selectOptions(EditorTexts::contactOptions(form_, books, look)), QVariant::fromValue(form_.contactID),
                        QString::fromUtf8(textKey("Choose…")),
                        invoice ? QStringLiteral("person") : QStringLiteral("storefront"), false, 360, 2, std::nullopt});
    contact_->setEnabled(!form_.credited && !details);
    const EditorTexts::NumberField number = EditorTexts::numberField(form_, derived);
    numberColumn_->setFixedWidth(static_cast<int>(number.width));
    numberDisplay_->setVisible(number.onIssue);
    numberCaption_->setVisible(number.onIssue);
    numberCaption_->setText(number.caption);
    numberEdit_->setVisible(number.onIssue);
    numberAutomatic_->setVisible(!number.onIssue && number.showsAutomatic);
    number_->setVisible(!number.onIssue);
    number_->setProps({qs(form_.number), number.placeholder, number.inputEnabled, Qt::AlignLeading});
    numberTaken_->setVisible(!number.onIssue && number.takenMessage.has_value());
    if (number.takenMessage) numberTaken_->setText(*number.takenMessage);
    issueDate_->setProps({form_.issueDate, store_.today()});
    issueDate_->setEnabled(!details);
    dueColumn_->setVisible(EditorTexts::showsDueField(form_));
    const QString caption = EditorTexts::dueCaption(form_);
    const bool menuShown = EditorTexts::dueCaptionIsMenu(form_);
    dueCaption_->setText(caption);
    dueCaption_->setVisible(!menuShown);
    dueMenuLabel_->setText(caption);
    dueMenu_->setVisible(menuShown);
    dueMenu_->updateGeometry();
    dueDate_->setProps({form_.dueDate, store_.today()});

    // Second row.
    const bool brands = !books.brands.empty() && invoice;
    brandField_->setVisible(brands);
    brand_->setProps({selectOptions(EditorTexts::brandOptions(books)), QVariant::fromValue(form_.brandID),
                      QString::fromUtf8(textKey("Choose…")), QStringLiteral("signature"), false, 260, 1, std::nullopt});
    brandRow_->setVisible(invoice || form_.credited);
    reference_->setProps({qs(form_.reference), QString::fromUtf8(textKey("Optional, e.g. the customer’s purchase order")),
                          true, Qt::AlignLeading});
    reason_->setProps({qs(form_.memo), QString::fromUtf8(textKey("e.g. Hours not delivered in October")), true,
                       Qt::AlignLeading});
    if (paper_) {
        const PaperLook page = lookOf(parts_, books, form_.language, form_.contactID, form_.currency, form_.brandID,
                                      EditorTexts::paperSource(form_, books));
        PaperStripView::Props strip;
        strip.books = &books;
        strip.language = form_.language;
        strip.currency = form_.currency;
        strip.rate = form_.rate;
        strip.date = form_.issueDate;
        strip.total = derived.builtTotal;
        strip.locked = details;
        strip.languages = selectOptions(documentLanguages(
            kelvo::tr("Customer’s · %@", nativeName(defaultPrintLanguage(books, form_.contactID)))));
        strip.strip = EditorTexts::paperStrip(form_, books, page);
        paper_->setProps(strip);
    }
    if (billRow_) {
        const std::int64_t days = editorDays(form_.issueDate, form_.dueDate);
        for (std::size_t i = 0; i < chips_.size(); ++i)
            static_cast<DayChip*>(chips_[i])->setOutlined(duePresets[i] == days);
        std::vector<CurrencyCode> inUse{form_.currency};
        for (const CurrencyCode& code : currenciesInUse(books)) inUse.push_back(code);
        billCurrency_->setProps({selectOptions(PickerOptions::currencies(inUse, false, Format::state().language)),
                                 QVariant::fromValue(form_.currency), QString::fromUtf8(textKey("Choose…")), std::nullopt,
                                 true, 340, 1, std::nullopt});
        billCurrency_->setEnabled(!details);
        billRate_->setVisible(form_.currency != books.reporting);
        billRate_->setProps({&books, form_.rate, form_.currency, form_.issueDate, derived.builtTotal, std::nullopt,
                             ColorRole::textTertiary, !details});
    }

    // Lines and the block under them.
    syncCards(derived);
    addLine_->setEnabled(!details);
    addDiscount_->setVisible(!derived.showsDiscount && !details);
    discountHint_->setVisible(derived.showsDiscount && !details);
    while (QLayoutItem* item = totalsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const EditorTexts::TotalRow& total : EditorTexts::totals(form_, derived, books)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addStretch(1);
        auto* holder = new QWidget(totals_);
        holder->setLayout(row);
        row->setContentsMargins(0, total.strong ? 2 : 0, 0, 0);
        row->addWidget(textLabel(total.label, total.strong ? Theme::system(13, QFont::DemiBold) : Theme::uiSmall(),
                                 total.strong ? ColorRole::textPrimary : ColorRole::textSecondary, holder));
        auto* value = textLabel(total.value, total.strong ? Theme::amount(14, QFont::DemiBold) : Theme::amount(12),
                                total.strong ? ColorRole::textPrimary : ColorRole::textSecondary, holder);
        value->setElide(Qt::ElideNone);
        row->addWidget(value);
        totalsLayout_->addWidget(holder);
    }
    if (plan_) {
        plan_->setVisible(derived.canPlan && (!details || form_.planOn));
        PlanSectionView::Props plan;
        plan.planOn = form_.planOn;
        plan.billing = form_.billing;
        plan.terms = form_.terms;
        plan.termCount = form_.termCount;
        plan.interval = form_.interval;
        plan.firstDue = form_.firstDue;
        plan.today = store_.today();
        plan.currency = form_.currency;
        plan.details = details;
        plan.total = EditorTexts::planTotal(derived);
        plan.check = EditorTexts::planCheck(form_, derived);
        plan_->setProps(plan);
    }
    if (note_) note_->setProps({qs(form_.memo), QString::fromUtf8(textKey("Optional, e.g. payment details")), true,
                                Qt::AlignLeading});

    // The footer.
    const EditorTexts::Footer footer = EditorTexts::footer(form_, derived, books);
    summary_->setText(footer.summary.value_or(QString()));
    if (preview_) preview_->setEnabled(footer.previewEnabled);
    saveActions_.clear();
    for (std::size_t i = 0; i < saveButtons_.size(); ++i) {
        StyledButton* button = saveButtons_[i];
        if (i >= footer.buttons.size()) {
            button->hide();
            continue;
        }
        const EditorTexts::FooterButton& shown = footer.buttons[i];
        button->setProps({shown.title, shown.primary, false, shown.enabled});
        button->setEnabled(shown.enabled);
        button->setProperty("defaultAction", shown.defaultAction);
        button->show();
        saveActions_.push_back(static_cast<int>(shown.action));
    }
}

void DocumentEditor::save(int action) {
    if (saving_) return;
    const Workspace& books = store_.workspace();
    const std::optional<BusinessDocument> built = form_.built(books);
    if (!built) return;
    const auto which = static_cast<EditorTexts::SaveAction>(action);
    const bool issued = which == EditorTexts::SaveAction::saveIssued;
    const bool issue = which == EditorTexts::SaveAction::saveAndIssue;
    if (form_.changedSinceOpened(books)) {
        // Another writer (an agent, through the books file) saved this document after the sheet
        // opened: saving would overwrite that silently, so the user is asked first.
        QPointer<DocumentEditor> self(this);
        const BusinessDocument document = *built;
        Confirmation confirmation;
        confirmation.title = kelvo::tr("%@ changed while you were editing", qs(displayNumber(document, "")).isEmpty()
                                                                                ? kelvo::tr("Draft")
                                                                                : qs(document.number));
        confirmation.message = kelvo::tr("Someone else saved a change to it after you opened this editor. Save yours "
                                         "over it, or cancel and look at their change first.");
        confirmation.button = kelvo::tr("Save mine");
        confirmation.destructive = true;
        confirmation.action = [self, document, issued, issue] {
            if (self) self->commit(document, issued, issue);
        };
        store_.setConfirmation(std::move(confirmation));
        return;
    }
    commit(*built, issued, issue);
}

void DocumentEditor::commit(const BusinessDocument& document, bool issued, bool issue) {
    if (saving_) return;
    saving_ = true;
    const LocalDate today = store_.today();
    const EditorMode mode = form_.mode;
    const bool saved = store_.perform(EditorTexts::failureTitle(document), [&](Workspace& books) {
        if (issued) saveIssuedBody(books, document, mode, today);
        else saveDraftBody(books, document, issue, today);
    });
    saving_ = false;
    if (saved) {
        if (const std::function<void()> close = close_) close();
    }
}

void DocumentEditor::openPreview() {
    const std::optional<BusinessDocument> built = form_.built(store_.workspace());
    if (!built) return;
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!layer) return;
    auto* holder = new QPointer<QWidget>();
    auto done = [layer, holder] {
        if (*holder) layer->closeSheet(*holder);
        delete holder;
    };
    auto* preview = new DraftPreview(store_, context_, parts_, *built, done);
    *holder = preview;
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), preview, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, preview, done);
    layer->openSheet(preview);
}

QWidget* makeDocumentEditor(const EditorSheet& sheet, const std::optional<BusinessDocument>& document, LocalDate today,
                            AppStore& store, ViewContext& context, const DocumentPaperParts& parts,
                            std::function<void()> close) {
    if (const auto* open = std::get_if<sheets::Document>(&sheet))
        return new DocumentEditor(store, context, parts, open->kind, document ? document : open->document,
                                  std::nullopt, today, std::move(close));
    if (const auto* fresh = std::get_if<sheets::NewDocument>(&sheet))
        return new DocumentEditor(store, context, parts, fresh->kind, std::nullopt, fresh->contactID, today,
                                  std::move(close));
    if (std::holds_alternative<sheets::NewQuote>(sheet)) {
        const BusinessDocument quote = document ? *document : newQuote(store.workspace(), today);
        return new DocumentEditor(store, context, parts, DocumentKind::invoice, quote, std::nullopt, today,
                                  std::move(close));
    }
    if (std::holds_alternative<sheets::CreditNote>(sheet) && document)
        return new DocumentEditor(store, context, parts, document->kind, document, std::nullopt, today, std::move(close));
    return nullptr;
}

} // namespace kelvo

#include "moc_DocumentEditor.cpp"
