#include "app/views/recurring/RecurringEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/OptionList.h"
#include "app/views/kit/model/RateText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/recurring/RecurringParts.h"
#include "app/views/recurring/model/RecurringWording.h"
#include "app/views/recurring/model/SchedulePreview.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceEditing.h"
#include "core/dates/DayOfMonth.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Brand.h"

namespace kelvo {

namespace {

using Form = RecurringEditorForm;
using namespace RecurringParts;

// One button of the kind bar: a symbol and a label, on the active fill when chosen.
class KindButton : public KitButton {
public:
    KindButton(QString symbol, QString label, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), label_(std::move(label)) {
        setFixedHeight(30);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(label_);
        Painting::followTheme(this);
    }
    void setChosen(bool chosen) {
        if (chosen == chosen_) return;
        chosen_ = chosen;
        update();
    }
    // A segment is as wide as its text needs; where the bar has too little room for all of
    // them, the text steps down to the smallest size before it would be cut.
    [[nodiscard]] QSize sizeHint() const override { return {needs(largest), 30}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {needs(smallest), 30}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        if (chosen_) Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgActive), {}, 0);
        double points = largest;
        while (points > smallest && needs(points) > width()) points -= 0.5;
        const QFont font = Theme::system(points, QFont::Medium);
        const int textWidth = Painting::textWidth(font, label_);
        const QPixmap symbol = Painting::symbol(this, symbol_, 11, Icons::Weight::regular,
                                                chosen_ ? ColorRole::textPrimary : ColorRole::textTertiary);
        const QSizeF size = symbol.deviceIndependentSize();
        const double total = size.width() + 6 + textWidth;
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const double left = (width() - total) / 2;
        const double symbolX = rtl ? left + textWidth + 6 : left;
        const double textX = rtl ? left : left + size.width() + 6;
        painter.drawPixmap(QPointF(symbolX, (height() - size.height()) / 2), symbol);
        painter.setFont(font);
        painter.setPen(Theme::color(chosen_ ? ColorRole::textPrimary : ColorRole::textSecondary));
        painter.drawText(QRectF(textX, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignHCenter, label_);
    }

private:
    static constexpr double largest = 12;
    static constexpr double smallest = 10;
    [[nodiscard]] int needs(double points) const {
        return 12 + 6 + Painting::textWidth(Theme::system(points, QFont::Medium), label_) + 16;
    }
    QString symbol_;
    QString label_;
    bool chosen_ = false;
};

// One choice of what a due run does: symbol, title and detail, and a radio mark.
class DueOption : public TappableRow {
public:
    DueOption(const QString& symbol, const QString& title, const QString& detail, QWidget* parent) : TappableRow(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 9, 12 + 16 + 8, 9);
        row->setSpacing(10);
        icon_ = RecurringParts::icon(symbol, 16, 12, ColorRole::textTertiary, this);
        row->addWidget(icon_, 0, Qt::AlignTop);
        auto* texts = new QWidget(this);
        texts->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* column = new QVBoxLayout(texts);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(label(Theme::uiMedium(), ColorRole::textPrimary, title, texts));
        column->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, detail, texts, true));
        row->addWidget(texts, 1);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        Painting::followTheme(this);
    }
    void setChosen(bool chosen) {
        chosen_ = chosen;
        icon_->setRole(chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
        setSelected(chosen);
        update();
    }
    [[nodiscard]] QSize sizeHint() const override { return layout()->sizeHint(); }
    [[nodiscard]] QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return layout()->heightForWidth(width); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8,
                             Theme::color(chosen_ ? ColorRole::accentSubtle : ColorRole::bgSurface),
                             Theme::color(chosen_ ? ColorRole::accentMark : ColorRole::border), 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRectF radio(rtl ? 12 : width() - 12 - 16, (height() - 16) / 2.0, 16, 16);
        const double ring = chosen_ ? 4 : 1.5;
        painter.setPen(QPen(Theme::color(chosen_ ? ColorRole::accentMark : ColorRole::borderStrong), ring));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(radio.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    }

private:
    SymbolButton* icon_;
    bool chosen_ = false;
};

// A field with the needed mark: a 1.5 warning outline over it and "Needed to save" under it.
class Needed : public QWidget {
public:
    Needed(QWidget* field, QWidget* parent) : QWidget(parent), field_(field) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(field);
        note_ = label(Theme::uiSmall(), ColorRole::warning, kelvo::tr("Needed to save"), this);
        column->addWidget(note_);
        note_->hide();
        Painting::followTheme(this);
    }
    void setMarked(bool marked) {
        marked_ = marked;
        note_->setVisible(marked);
        update();
    }

public:
    // The outline is drawn over the field by an overlay child, so it lies above the field.
    class Outline : public QWidget {
    public:
        Outline(Needed* owner) : QWidget(owner), owner_(owner) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    protected:
        void paintEvent(QPaintEvent*) override {
            if (!owner_->marked_) return;
            QPainter painter(this);
            Painting::roundedBox(painter, QRectF(rect()), 6, QColor(Qt::transparent), Theme::color(ColorRole::warning), 1.5);
        }

    private:
        Needed* owner_;
    };
    void placeOutline() {
        if (!outline_) outline_ = new Outline(this);
        outline_->setGeometry(field_->geometry());
        outline_->raise();
        outline_->update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        placeOutline();
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        placeOutline();
    }

private:
    QWidget* field_;
    TextLabel* note_;
    Outline* outline_ = nullptr;
    bool marked_ = false;
};

QString uuidText(const std::optional<Uuid>& id) { return id ? QString::fromStdString(id->toString()) : QString(); }
std::optional<Uuid> uuidOf(const QVariant& value) {
    const QString text = value.toString();
    if (text.isEmpty()) return std::nullopt;
    return Uuid::parse(text.toStdString());
}

TextField* textField(const char* name, QWidget* parent) {
    auto* field = new TextField(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

QWidget* hbox(QWidget* parent, int spacing, QHBoxLayout*& row) {
    auto* box = new QWidget(parent);
    row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return box;
}

QWidget* vbox(QWidget* parent, int spacing, QVBoxLayout*& column) {
    auto* box = new QWidget(parent);
    column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return box;
}

// A caption like a form row's label.
TextLabel* caption(const QString& text, QWidget* parent) {
    return label(Theme::uiMedium(), ColorRole::textSecondary, text, parent);
}

// A money sign as the rate caption writes it.
QString sign(const CurrencyCode& code) { return RateText::moneySign(code); }

} // namespace

/// The widgets of the sheet, made once; `refresh` sets what they show.
struct RecurringEditor::Parts {
    QWidget* content = nullptr;
    // Left column.
    std::vector<KindButton*> kinds;
    TextLabel* kindHint = nullptr;
    TextField* name = nullptr;
    QWidget* entryFields = nullptr;
    MoneyField* amount = nullptr;
    CurrencyPicker* amountCurrency = nullptr;
    QWidget* rateLine = nullptr;
    TextLabel* converted = nullptr;
    TextLabel* rateText = nullptr;
    KitButton* rateChange = nullptr;
    QWidget* rateFieldRow = nullptr;
    TextLabel* rateCaption = nullptr;
    TextField* rate = nullptr;
    ASelect* debit = nullptr;
    Needed* debitNeeded = nullptr;
    ASelect* credit = nullptr;
    Needed* creditNeeded = nullptr;
    Toggle* varies = nullptr;
    QWidget* variesBlock = nullptr;
    QWidget* documentFields = nullptr;
    FormRow* contactRow = nullptr;
    TextLabel* contactCaption = nullptr;
    ASelect* contact = nullptr;
    Needed* contactNeeded = nullptr;
    CurrencyPicker* documentCurrency = nullptr;
    ASelect* terms = nullptr;
    QWidget* documentRateRow = nullptr;
    TextLabel* documentRateCaption = nullptr;
    TextField* documentRate = nullptr;
    QWidget* brandRow = nullptr;
    ASelect* brand = nullptr;
    TextLabel* referenceCaption = nullptr;
    TextField* reference = nullptr;
    QWidget* languageRow = nullptr;
    ASelect* language = nullptr;
    QWidget* billVaries = nullptr;
    Toggle* billVariesToggle = nullptr;
    // Right column: schedule.
    TextField* every = nullptr;
    ASelect* unit = nullptr;
    TextLabel* onWord = nullptr;
    ASelect* weekday = nullptr;
    ASelect* monthDay = nullptr;
    ASelect* month = nullptr;
    ASelect* yearDay = nullptr;
    TextLabel* startCaption = nullptr;
    ADateField* date = nullptr;
    TextLabel* startHint = nullptr;
    ASelect* shift = nullptr;
    ASegmented* ends = nullptr;
    ADateField* endDate = nullptr;
    FieldChrome* timesBox = nullptr;
    QLineEdit* times = nullptr;
    QVBoxLayout* runsBox = nullptr;
    QWidget* runsContent = nullptr;
    // Due.
    NoticeCard* variesNotice = nullptr;
    QWidget* dueRow = nullptr;
    QWidget* dueColumn = nullptr;
    std::vector<std::pair<DueAction, DueOption*>> entryOptions;
    std::vector<std::pair<DueAction, DueOption*>> invoiceOptions;
    std::vector<std::pair<DueAction, DueOption*>> billOptions;
    // Lines.
    QWidget* linesSection = nullptr;
    TextLabel* linesCount = nullptr;
    QVBoxLayout* linesColumn = nullptr;
    std::vector<Uuid> shownLines;
    QWidget* totals = nullptr;
    TextLabel* subtotal = nullptr;
    TextLabel* tax = nullptr;
    TextLabel* totalLabel = nullptr;
    TextLabel* total = nullptr;
    // Footer.
    SymbolButton* noteIcon = nullptr;
    SymbolButton* warnIcon = nullptr;
    TextLabel* note = nullptr;
    StyledButton* saveButton = nullptr;
};

RecurringEditor::RecurringEditor(AppStore& store, ViewContext& context, std::optional<RecurringItem> item,
                                 LocalDate today, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), today_(today), close_(std::move(close)),
      form_(Form::open(item, store.workspace().reporting, today)), parts_(std::make_unique<Parts>()) {
    setObjectName(QStringLiteral("recurringEditor"));
    if (item)
        for (const RecurringItem& stored : store_.workspace().recurring)
            if (stored.id == item->id) storedAtOpen_ = stored;
    build();
    acceptOnReturn(this, [this] { save(); });
    const auto readBooks = [this] {
        analytics_ = std::make_unique<AnalyticsBooks>(store_.workspace());
        madeBefore_ = form_.madeBefore(store_.workspace());
    };
    readBooks();
    connect(&store_, &AppStore::workspaceChanged, this, [this, readBooks] {
        readBooks();
        refresh();
    });
    refresh();
}

RecurringEditor::~RecurringEditor() = default;

void RecurringEditor::change(const std::function<void(Form&)>& edit) {
    edit(form_);
    refresh();
}

void RecurringEditor::chooseKind(Form::Makes makes) {
    const Form::Makes before = form_.makes;
    form_.makes = makes;
    form_.carryOver(before, makes, store_.workspace());
    refresh();
}

void RecurringEditor::build() {
    Parts& p = *parts_;
    auto* content = new QWidget;
    p.content = content;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(16);
    QHBoxLayout* columnsRow = nullptr;
    QWidget* columns = hbox(content, 0, columnsRow);
    columnsRow->setAlignment(Qt::AlignTop);

    // Left column.
    QVBoxLayout* left = nullptr;
    QWidget* leftBox = vbox(columns, 16, left);
    leftBox->setFixedWidth(400);
    {
        QVBoxLayout* kindColumn = nullptr;
        QWidget* kindBox = vbox(leftBox, 6, kindColumn);
        kindColumn->addWidget(caption(kelvo::tr("What it makes"), kindBox));
        auto* bar = new Box(ColorRole::bgSurface, ColorRole::border, 8, kindBox);
        auto* barRow = new QHBoxLayout(bar);
        barRow->setContentsMargins(3, 3, 3, 3);
        barRow->setSpacing(2);
        const struct {
            Form::Makes makes;
            const char* symbol;
            const char* label;
            const char* name;
        } kinds[] = {{Form::Makes::entry, "book", textKey("Entry"), "recurringKindEntry"},
                     {Form::Makes::invoice, "doc.text", textKey("Invoice"), "recurringKindInvoice"},
                     {Form::Makes::bill, "doc.plaintext", textKey("Bill"), "recurringKindBill"}};
        for (const auto& kind : kinds) {
            auto* button = new KindButton(QString::fromLatin1(kind.symbol), kelvo::tr(kind.label), bar);
            button->setObjectName(QString::fromLatin1(kind.name));
            const Form::Makes makes = kind.makes;
            button->onClick = [this, makes] { chooseKind(makes); };
            // The bar shares its width in proportion to what each text needs, so a long
            // translation gets the room the short ones leave.
            barRow->addWidget(button, button->sizeHint().width());
            p.kinds.push_back(button);
        }
        kindColumn->addWidget(bar);
        p.kindHint = label(Theme::uiSmall(), ColorRole::textTertiary, {}, kindBox, true);
        kindColumn->addWidget(p.kindHint);
        left->addWidget(kindBox);
    }
    p.name = textField("recurringName", leftBox);
    p.name->onEdited = [this](const QString& text) { change([&](Form& f) { f.name = text.toStdString(); }); };
    left->addWidget(new FormRow(TextKey("Name"), p.name, std::nullopt, leftBox));

    // Entry fields.
    QVBoxLayout* entry = nullptr;
    p.entryFields = vbox(leftBox, 16, entry);
    {
        QHBoxLayout* amountRow = nullptr;
        QWidget* amountBox = hbox(p.entryFields, 8, amountRow);
        p.amount = new MoneyField(amountBox);
        p.amount->setObjectName(QStringLiteral("recurringAmount"));
        p.amount->setMinimumHeight(52);
        p.amount->onChange = [this](const std::string& text) { change([&](Form& f) { f.amount = text; }); };
        amountRow->addWidget(p.amount, 1);
        p.amountCurrency = new CurrencyPicker(amountBox);
        p.amountCurrency->setObjectName(QStringLiteral("recurringCurrency"));
        p.amountCurrency->setMinimumHeight(52);
        p.amountCurrency->onSelect = [this](const CurrencyCode& code) {
            change([&](Form& f) {
                f.currency = code;
                if (code != store_.workspace().reporting) f.refreshRate(store_.workspace(), today_, false);
            });
        };
        amountRow->addWidget(p.amountCurrency);
        entry->addWidget(new FormRow(TextKey("Amount"), amountBox, std::nullopt, p.entryFields));

        QVBoxLayout* rate = nullptr;
        p.rateLine = vbox(p.entryFields, 6, rate);
        p.rateLine->setContentsMargins(0, -8, 0, 0);
        QHBoxLayout* rateTop = nullptr;
        QWidget* top = hbox(p.rateLine, 6, rateTop);
        rateTop->addWidget(icon(QStringLiteral("arrow.left.arrow.right"), 14, 10, ColorRole::textTertiary, top,
                                Icons::Weight::regular),
                           0, Qt::AlignTop);
        QVBoxLayout* rateTexts = nullptr;
        QWidget* texts = vbox(top, 2, rateTexts);
        p.converted = label(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, {}, texts);
        p.rateText = label(Theme::uiSmall(), ColorRole::textTertiary, {}, texts, true);
        rateTexts->addWidget(p.converted);
        rateTexts->addWidget(p.rateText);
        rateTop->addWidget(texts, 1);
        p.rateChange = link(kelvo::tr("Change"), "recurringRateChange", top);
        p.rateChange->onClick = [this] { change([](Form& f) { f.editingRate = true; }); };
        rateTop->addWidget(p.rateChange, 0, Qt::AlignTop);
        rate->addWidget(top);
        QHBoxLayout* fieldRow = nullptr;
        p.rateFieldRow = hbox(p.rateLine, 8, fieldRow);
        p.rateCaption = label(Theme::uiSmall(), ColorRole::textSecondary, {}, p.rateFieldRow);
        fieldRow->addWidget(p.rateCaption);
        p.rate = textField("recurringRate", p.rateFieldRow);
        p.rate->setFixedWidth(120);
        p.rate->onEdited = [this](const QString& text) { change([&](Form& f) { f.rate = text.toStdString(); }); };
        fieldRow->addWidget(p.rate);
        fieldRow->addStretch(1);
        rate->addWidget(p.rateFieldRow);
        entry->addWidget(p.rateLine);

        const auto accountSelect = [&](const char* name, const char* placeholder, const char* symbol, bool debit) {
            auto* select = new ASelect(p.entryFields);
            select->setObjectName(QString::fromLatin1(name));
            select->onPick = [this, debit](const QVariant& value) {
                change([&](Form& f) { (debit ? f.debitID : f.creditID) = uuidOf(value); });
            };
            ASelect::Props props;
            props.placeholder = QString::fromUtf8(placeholder);
            props.symbol = QString::fromLatin1(symbol);
            props.lines = 2;
            select->setProps(props);
            return select;
        };
        p.debit = accountSelect("recurringDebit", textKey("Choose account · e.g. 6200 · Rent"), "tag", true);
        p.debitNeeded = new Needed(p.debit, p.entryFields);
        entry->addWidget(new FormRow(TextKey("For (debit)"), p.debitNeeded, std::nullopt, p.entryFields));
        p.credit = accountSelect("recurringCredit", textKey("Choose account · e.g. 1010 · Bank"), "building.columns", false);
        p.creditNeeded = new Needed(p.credit, p.entryFields);
        entry->addWidget(
            new FormRow(TextKey("Paid from (credit)"), p.creditNeeded, std::nullopt, p.entryFields));
    }
    const auto variesBlock = [this](QWidget* parent, Toggle*& toggle) {
        QVBoxLayout* column = nullptr;
        QWidget* block = vbox(parent, 4, column);
        toggle = new Toggle(Toggle::Style::checkbox, block);
        toggle->setObjectName(QStringLiteral("recurringVaries"));
        toggle->onToggle = [this](bool on) { change([&](Form& f) { f.varies = on; }); };
        column->addWidget(toggle);
        auto* note = label(Theme::uiSmall(), ColorRole::textTertiary,
                           kelvo::tr("Each run waits as a draft with the last amount; the forecast uses the average of the last three."),
                           block, true);
        note->setContentsMargins(24, 0, 0, 0);
        column->addWidget(note);
        return block;
    };
    p.variesBlock = variesBlock(p.entryFields, p.varies);
    entry->addWidget(p.variesBlock);
    left->addWidget(p.entryFields);

    // Document fields.
    QVBoxLayout* document = nullptr;
    p.documentFields = vbox(leftBox, 16, document);
    {
        QVBoxLayout* contactColumn = nullptr;
        QWidget* contactBox = vbox(p.documentFields, 6, contactColumn);
        p.contactCaption = caption({}, contactBox);
        contactColumn->addWidget(p.contactCaption);
        p.contact = new ASelect(contactBox);
        p.contact->setObjectName(QStringLiteral("recurringContact"));
        p.contact->onPick = [this](const QVariant& value) {
            change([&](Form& f) { f.chooseContact(uuidOf(value), store_.workspace(), today_); });
        };
        p.contactNeeded = new Needed(p.contact, contactBox);
        contactColumn->addWidget(p.contactNeeded);
        document->addWidget(contactBox);

        QHBoxLayout* termsRow = nullptr;
        QWidget* termsBox = hbox(p.documentFields, 12, termsRow);
        termsRow->setAlignment(Qt::AlignTop);
        p.documentCurrency = new CurrencyPicker(termsBox);
        p.documentCurrency->setObjectName(QStringLiteral("recurringDocumentCurrency"));
        p.documentCurrency->onSelect = [this](const CurrencyCode& code) {
            change([&](Form& f) {
                f.currency = code;
                f.refreshRate(store_.workspace(), today_, true);
            });
        };
        termsRow->addWidget(new FormRow(TextKey("Currency"), p.documentCurrency, std::nullopt, termsBox), 1);
        p.terms = new ASelect(termsBox);
        p.terms->setObjectName(QStringLiteral("recurringTerms"));
        p.terms->onPick = [this](const QVariant& value) { change([&](Form& f) { f.dueDays = value.toLongLong(); }); };
        termsRow->addWidget(new FormRow(TextKey("Payment terms"), p.terms, std::nullopt, termsBox), 1);
        document->addWidget(termsBox);

        QVBoxLayout* rateColumn = nullptr;
        p.documentRateRow = vbox(p.documentFields, 6, rateColumn);
        p.documentRateCaption = caption({}, p.documentRateRow);
        rateColumn->addWidget(p.documentRateCaption);
        p.documentRate = textField("recurringDocumentRate", p.documentRateRow);
        p.documentRate->setFixedWidth(160);
        p.documentRate->onEdited = [this](const QString& text) { change([&](Form& f) { f.rate = text.toStdString(); }); };
        rateColumn->addWidget(p.documentRate);
        rateColumn->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary,
                                    kelvo::tr("Each one is made at the rate in your books on its date; this is the fallback."),
                                    p.documentRateRow, true));
        document->addWidget(p.documentRateRow);

        QHBoxLayout* brandRow = nullptr;
        QWidget* brandBox = hbox(p.documentFields, 12, brandRow);
        brandRow->setAlignment(Qt::AlignTop);
        p.brand = new ASelect(brandBox);
        p.brand->setObjectName(QStringLiteral("recurringBrand"));
        p.brand->onPick = [this](const QVariant& value) { change([&](Form& f) { f.brandID = uuidOf(value); }); };
        p.brandRow = new FormRow(TextKey("Brand"), p.brand, std::nullopt, brandBox);
        brandRow->addWidget(p.brandRow, 1);
        QVBoxLayout* referenceColumn = nullptr;
        QWidget* referenceBox = vbox(brandBox, 6, referenceColumn);
        p.referenceCaption = caption({}, referenceBox);
        referenceColumn->addWidget(p.referenceCaption);
        p.reference = textField("recurringReference", referenceBox);
        p.reference->onEdited = [this](const QString& text) { change([&](Form& f) { f.reference = text.toStdString(); }); };
        referenceColumn->addWidget(p.reference);
        brandRow->addWidget(referenceBox, 1);
        document->addWidget(brandBox);

        p.language = new ASelect(p.documentFields);
        p.language->setObjectName(QStringLiteral("recurringLanguage"));
        p.language->onPick = [this](const QVariant& value) {
            const QString code = value.toString();
            change([&](Form& f) { f.language = code.isEmpty() ? std::nullopt : std::optional(code.toStdString()); });
        };
        p.languageRow = new FormRow(TextKey("Invoice language"), p.language, std::nullopt, p.documentFields);
        document->addWidget(p.languageRow);
        p.billVaries = variesBlock(p.documentFields, p.billVariesToggle);
        document->addWidget(p.billVaries);
    }
    left->addWidget(p.documentFields);
    left->addStretch(1);
    columnsRow->addWidget(leftBox, 0, Qt::AlignTop);
    columnsRow->addSpacing(28);
    auto* divider = new Box(ColorRole::border, ColorRole::border, 0, columns);
    divider->setFixedWidth(1);
    columnsRow->addWidget(divider);
    columnsRow->addSpacing(28);

    // Right column: the schedule picker and the due choice.
    QVBoxLayout* right = nullptr;
    QWidget* rightBox = vbox(columns, 16, right);
    {
        QVBoxLayout* picker = nullptr;
        QWidget* pickerBox = vbox(rightBox, 14, picker);
        pickerBox->setObjectName(QStringLiteral("recurringSchedule"));
        picker->addWidget(label(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Schedule"), pickerBox));
        QVBoxLayout* repeats = nullptr;
        QWidget* repeatsBox = vbox(pickerBox, 6, repeats);
        repeats->addWidget(caption(kelvo::tr("Repeats"), repeatsBox));
        QHBoxLayout* repeatRow = nullptr;
        QWidget* repeatLine = hbox(repeatsBox, 8, repeatRow);
        repeatRow->addWidget(label(Theme::ui(), ColorRole::textSecondary, kelvo::tr("Every"), repeatLine));
        parts_->every = textField("recurringEvery", repeatLine);
        parts_->every->setFixedWidth(52);
        parts_->every->onEdited = [this](const QString& text) {
            const QString kept = RecurringEditorText::digitsOnly(text, 3);
            change([&](Form& f) { f.every = kept.toStdString(); });
        };
        repeatRow->addWidget(parts_->every);
        const auto select = [&](const char* name, int width, QWidget* parent) {
            auto* box = new ASelect(parent);
            box->setObjectName(QString::fromLatin1(name));
            box->setFixedWidth(width);
            return box;
        };
        p.unit = select("recurringUnit", 110, repeatLine);
        p.unit->onPick = [this](const QVariant& value) {
            change([&](Form& f) { f.unit = static_cast<Form::Unit>(value.toInt()); });
        };
        repeatRow->addWidget(p.unit);
        p.onWord = label(Theme::ui(), ColorRole::textSecondary, {}, repeatLine);
        repeatRow->addWidget(p.onWord);
        p.weekday = select("recurringWeekday", 130, repeatLine);
        p.weekday->onPick = [this](const QVariant& value) { change([&](Form& f) { f.weekday = value.toInt(); }); };
        repeatRow->addWidget(p.weekday);
        p.monthDay = select("recurringMonthDay", 90, repeatLine);
        p.monthDay->onPick = [this](const QVariant& value) { change([&](Form& f) { f.day = value.toInt(); }); };
        repeatRow->addWidget(p.monthDay);
        p.month = select("recurringMonth", 120, repeatLine);
        p.month->onPick = [this](const QVariant& value) { change([&](Form& f) { f.month = value.toInt(); }); };
        repeatRow->addWidget(p.month);
        p.yearDay = select("recurringYearDay", 64, repeatLine);
        p.yearDay->onPick = [this](const QVariant& value) { change([&](Form& f) { f.day = value.toInt(); }); };
        repeatRow->addWidget(p.yearDay);
        repeatRow->addStretch(1);
        repeats->addWidget(repeatLine);
        picker->addWidget(repeatsBox);

        QHBoxLayout* whenRow = nullptr;
        QWidget* when = hbox(pickerBox, 12, whenRow);
        whenRow->setAlignment(Qt::AlignTop);
        QVBoxLayout* startColumn = nullptr;
        QWidget* startBox = vbox(when, 6, startColumn);
        p.startCaption = caption({}, startBox);
        startColumn->addWidget(p.startCaption);
        p.date = new ADateField(startBox);
        p.date->setObjectName(QStringLiteral("recurringStart"));
        p.date->onChange = [this](LocalDate day) {
            change([&](Form& f) { (f.isRunning(store_.workspace()) ? f.next : f.start) = day; });
        };
        startColumn->addWidget(p.date);
        p.startHint = label(Theme::uiSmall(), ColorRole::textTertiary, {}, startBox, true);
        startColumn->addWidget(p.startHint);
        startColumn->addStretch(1);
        whenRow->addWidget(startBox, 1);
        QVBoxLayout* weekendColumn = nullptr;
        QWidget* weekendBox = vbox(when, 6, weekendColumn);
        weekendColumn->addWidget(caption(kelvo::tr("If it falls on a weekend"), weekendBox));
        p.shift = new ASelect(weekendBox);
        p.shift->setObjectName(QStringLiteral("recurringShift"));
        p.shift->onPick = [this](const QVariant& value) {
            change([&](Form& f) { f.shift = static_cast<ShiftRule>(value.toInt()); });
        };
        weekendColumn->addWidget(p.shift);
        weekendColumn->addStretch(1);
        whenRow->addWidget(weekendBox, 1);
        picker->addWidget(when);

        QVBoxLayout* endColumn = nullptr;
        QWidget* endBox = vbox(pickerBox, 6, endColumn);
        endColumn->addWidget(caption(kelvo::tr("Ends"), endBox));
        QHBoxLayout* endRow = nullptr;
        QWidget* endLine = hbox(endBox, 10, endRow);
        p.ends = new ASegmented(endLine);
        p.ends->setObjectName(QStringLiteral("recurringEnds"));
        p.ends->onPick = [this](std::size_t index) { change([&](Form& f) { f.ends = static_cast<Form::Ends>(index); }); };
        endRow->addWidget(p.ends);
        p.endDate = new ADateField(endLine);
        p.endDate->setObjectName(QStringLiteral("recurringEndDate"));
        p.endDate->setFixedWidth(150);
        p.endDate->onChange = [this](LocalDate day) { change([&](Form& f) { f.endDate = day; }); };
        endRow->addWidget(p.endDate);
        p.timesBox = new FieldChrome(endLine);
        p.timesBox->setFixedWidth(150);
        p.times = new QLineEdit(p.timesBox);
        p.times->setObjectName(QStringLiteral("recurringTimes"));
        p.times->setFrame(false);
        p.times->setPlaceholderText(QString::fromStdString(L10n::number(12)));
        p.times->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        p.times->setFont(Theme::amount(12));
        p.times->setStyleSheet(QStringLiteral("background: transparent;"));
        connect(p.times, &QLineEdit::textEdited, this, [this](const QString& text) {
            const QString kept = RecurringEditorText::digitsOnly(text, 4);
            change([&](Form& f) { f.times = kept.toStdString(); });
        });
        p.timesBox->contentLayout()->addWidget(p.times, 1);
        p.timesBox->contentLayout()->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("times"), p.timesBox));
        endRow->addWidget(p.timesBox);
        endRow->addStretch(1);
        endColumn->addWidget(endLine);
        picker->addWidget(endBox);

        auto* runs = new Box(ColorRole::bgApp, ColorRole::border, 8, pickerBox);
        runs->setObjectName(QStringLiteral("recurringNextRuns"));
        p.runsBox = new QVBoxLayout(runs);
        p.runsBox->setContentsMargins(12, 12, 12, 12);
        p.runsBox->setSpacing(4);
        QHBoxLayout* headRow = nullptr;
        QWidget* head = hbox(runs, 6, headRow);
        headRow->addWidget(icon(QStringLiteral("calendar"), 14, 11, ColorRole::textSecondary, head));
        headRow->addWidget(label(Theme::system(12, QFont::Medium), ColorRole::textSecondary, kelvo::tr("Next runs"), head), 1);
        head->setContentsMargins(0, 0, 0, 2);
        p.runsBox->addWidget(head);
        picker->addWidget(runs);
        right->addWidget(pickerBox);

        QVBoxLayout* due = nullptr;
        QWidget* dueBox = vbox(rightBox, 8, due);
        due->addWidget(label(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("When it’s due"), dueBox));
        p.variesNotice = new NoticeCard(dueBox);
        p.variesNotice->setProps({QStringLiteral("doc.badge.ellipsis"),
                                  kelvo::tr("The amount varies, so each one waits as a draft for you to check."),
                                  NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        due->addWidget(p.variesNotice);
        const auto option = [this](std::vector<std::pair<DueAction, DueOption*>>& list, QWidget* parent,
                                   DueAction action, const char* symbol, const char* title, const char* detail) {
            auto* choice = new DueOption(QString::fromLatin1(symbol), kelvo::tr(title), kelvo::tr(detail), parent);
            choice->setObjectName(QStringLiteral("recurringDue_") + QString::fromLatin1(enumName(action).data()));
            choice->onClick = [this, action] { change([&](Form& f) { f.dueAction = action; }); };
            list.emplace_back(action, choice);
            return choice;
        };
        QVBoxLayout* entryColumn = nullptr;
        p.dueColumn = vbox(dueBox, 6, entryColumn);
        entryColumn->addWidget(option(p.entryOptions, p.dueColumn, DueAction::createDraft, "doc.badge.plus",
                                      textKey("Create a draft"), textKey("Waits in Transactions for you to confirm.")));
        entryColumn->addWidget(option(p.entryOptions, p.dueColumn, DueAction::record, "bolt", textKey("Record it"),
                                      textKey("Posts on the date without asking.")));
        entryColumn->addWidget(option(p.entryOptions, p.dueColumn, DueAction::remind, "bell", textKey("Remind me"),
                                      textKey("Only a reminder; you record it yourself.")));
        due->addWidget(p.dueColumn);
        QHBoxLayout* documentRow = nullptr;
        p.dueRow = hbox(dueBox, 8, documentRow);
        documentRow->setAlignment(Qt::AlignTop);
        documentRow->addWidget(option(p.invoiceOptions, p.dueRow, DueAction::createDraft, "doc.badge.plus",
                                      textKey("Draft to check"), textKey("Waits in Invoices as a draft.")), 1);
        documentRow->addWidget(option(p.invoiceOptions, p.dueRow, DueAction::record, "paperplane", textKey("Issue it"),
                                      textKey("Numbered and posted on the date.")), 1);
        documentRow->addWidget(option(p.billOptions, p.dueRow, DueAction::createDraft, "doc.badge.plus",
                                      textKey("Draft to check"), textKey("Waits in Bills as a draft.")), 1);
        documentRow->addWidget(option(p.billOptions, p.dueRow, DueAction::record, "checkmark.circle", textKey("Enter it"),
                                      textKey("Posted to what you owe on the date.")), 1);
        due->addWidget(p.dueRow);
        right->addWidget(dueBox);
    }
    right->addStretch(1);
    columnsRow->addWidget(rightBox, 1, Qt::AlignTop);
    contentColumn->addWidget(columns);

    // The document lines under both columns.
    auto* linesSection = new Bar(0, Painting::LineEdge::top, ColorRole::border, content);
    linesSection->setMinimumHeight(0);
    linesSection->setMaximumHeight(QWIDGETSIZE_MAX);
    p.linesSection = linesSection;
    auto* linesColumn = new QVBoxLayout(linesSection);
    linesColumn->setContentsMargins(0, 16, 0, 0);
    linesColumn->setSpacing(10);
    QHBoxLayout* linesHead = nullptr;
    QWidget* head = hbox(linesSection, 8, linesHead);
    linesHead->addWidget(label(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Lines"), head));
    p.linesCount = label(Theme::uiSmall(), ColorRole::textTertiary, {}, head);
    linesHead->addWidget(p.linesCount);
    linesHead->addStretch(1);
    linesColumn->addWidget(head);
    auto* cards = new QWidget;
    p.linesColumn = new QVBoxLayout(cards);
    p.linesColumn->setContentsMargins(0, 0, 0, 0);
    p.linesColumn->setSpacing(8);
    linesColumn->addWidget(new SheetScrollingPart(150, cards, linesSection));
    QHBoxLayout* linesFoot = nullptr;
    QWidget* foot = hbox(linesSection, 20, linesFoot);
    linesFoot->setAlignment(Qt::AlignTop);
    KitButton* add = link(kelvo::tr("Add line"), "recurringAddLine", foot);
    add->onClick = [this] { change([](Form& f) { f.lines.push_back(Form::blankLine()); }); };
    linesFoot->addWidget(add, 0, Qt::AlignTop);
    linesFoot->addStretch(1);
    auto* totals = new Box(ColorRole::bgSurface, ColorRole::border, 8, foot);
    totals->setObjectName(QStringLiteral("recurringTotals"));
    totals->setFixedWidth(320);
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(1, 1, 1, 1);
    totalsColumn->setSpacing(0);
    const auto totalRow = [&](const QString& name, TextLabel*& value, int height, bool strong, TextLabel** title) {
        QHBoxLayout* row = nullptr;
        QWidget* line = strong ? static_cast<QWidget*>(new Box(ColorRole::bgApp, ColorRole::bgApp, 0, totals))
                               : new QWidget(totals);
        row = new QHBoxLayout(line);
        row->setContentsMargins(12, 0, 12, 0);
        line->setFixedHeight(height);
        TextLabel* caption = label(strong ? Theme::system(12, QFont::DemiBold) : Theme::uiSmall(),
                                   strong ? ColorRole::textPrimary : ColorRole::textSecondary, name, line);
        row->addWidget(caption, 1);
        if (title) *title = caption;
        value = label(strong ? Theme::amount(13, QFont::DemiBold) : Theme::amount(12), ColorRole::textPrimary, {}, line);
        row->addWidget(value);
        totalsColumn->addWidget(line);
    };
    totalRow(kelvo::tr("Subtotal"), p.subtotal, 28, false, nullptr);
    totalRow(kelvo::tr("Tax"), p.tax, 28, false, nullptr);
    totalRow({}, p.total, 34, true, &p.totalLabel);
    p.totals = totals;
    linesFoot->addWidget(totals);
    linesColumn->addWidget(foot);
    contentColumn->addWidget(linesSection);

    // Footer.
    auto* footer = new QWidget;
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(0, 0, 0, 0);
    footerRow->setSpacing(8);
    p.noteIcon = icon(QStringLiteral("info.circle"), 14, 11, ColorRole::textTertiary, footer);
    footerRow->addWidget(p.noteIcon, 0, Qt::AlignTop);
    p.warnIcon = icon(QStringLiteral("exclamationmark.circle"), 14, 11, ColorRole::warning, footer);
    footerRow->addWidget(p.warnIcon, 0, Qt::AlignTop);
    p.note = label(Theme::uiSmall(), ColorRole::textTertiary, {}, footer, true);
    p.note->setObjectName(QStringLiteral("recurringFooterNote"));
    p.note->setMaximumHeight(QFontMetrics(Theme::uiSmall()).lineSpacing() * 2 + 2);
    footerRow->addWidget(p.note, 1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("sheetCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] { if (const auto done = close_) done(); };
    footerRow->addWidget(cancel);
    p.saveButton = new StyledButton(footer);
    p.saveButton->setObjectName(QStringLiteral("sheetConfirm"));
    p.saveButton->onClick = [this] { save(); };
    footerRow->addWidget(p.saveButton);

    scaffold_ = new SheetScaffold(content, footer, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
}

void RecurringEditor::refreshLines() {
    Parts& p = *parts_;
    std::vector<Uuid> ids;
    for (const Form::Line& line : form_.lines) ids.push_back(line.id);
    const Workspace& books = store_.workspace();
    if (ids != p.shownLines) {
        while (QLayoutItem* item = p.linesColumn->takeAt(0)) {
            if (QWidget* widget = item->widget()) {
                widget->hide();
                widget->deleteLater();
            }
            delete item;
        }
        p.shownLines = ids;
        for (const Form::Line& line : form_.lines) {
            const Uuid id = line.id;
            auto* card = new Box(ColorRole::bgSurface, ColorRole::border, 8, p.linesColumn->parentWidget());
            card->setObjectName(QStringLiteral("recurringLine"));
            auto* row = new QHBoxLayout(card);
            row->setContentsMargins(10, 8, 10, 8);
            row->setSpacing(8);
            const auto edit = [this, id](const std::function<void(Form::Line&)>& apply) {
                change([&](Form& f) {
                    for (Form::Line& each : f.lines)
                        if (each.id == id) apply(each);
                });
            };
            auto* description = textField("recurringLineDescription", card);
            description->setProps({QString::fromStdString(line.description), QString::fromUtf8(textKey("Description"))});
            description->onEdited = [edit](const QString& text) { edit([&](Form::Line& l) { l.description = text.toStdString(); }); };
            row->addWidget(description, 3);
            auto* quantity = textField("recurringLineQuantity", card);
            quantity->setFixedWidth(56);
            quantity->setProps({QString::fromStdString(line.quantity), QStringLiteral("1"), true, Qt::AlignTrailing});
            quantity->onEdited = [edit](const QString& text) { edit([&](Form::Line& l) { l.quantity = text.toStdString(); }); };
            row->addWidget(quantity);
            auto* price = textField("recurringLinePrice", card);
            price->setFixedWidth(96);
            price->setProps({QString::fromStdString(line.price), QString::fromUtf8(textKey("Price")), true, Qt::AlignTrailing});
            price->onEdited = [edit](const QString& text) { edit([&](Form::Line& l) { l.price = text.toStdString(); }); };
            row->addWidget(price);
            auto* account = new AccountPicker(card);
            account->setObjectName(QStringLiteral("recurringLineAccount"));
            account->setFixedWidth(200);
            account->setProps({&books, line.accountID, {}, QString::fromUtf8(textKey("Account")), 1, {}});
            account->onSelect = [edit](const std::optional<Uuid>& picked) { edit([&](Form::Line& l) { l.accountID = picked; }); };
            row->addWidget(account);
            auto* taxCode = new ASelect(card);
            taxCode->setObjectName(QStringLiteral("recurringLineTax"));
            ASelect::Props taxes;
            taxes.options.push_back({QVariant(QString()), kelvo::tr("No tax").toStdString()});
            for (const TaxCode& code : books.taxCodes)
                taxes.options.push_back({QVariant(uuidText(code.id)), code.name});
            // As wide as the longest code name, within bounds that leave the description its room;
            // a longer name is cut only past the upper bound.
            double taxWidth = 130;
            for (const AnyOption& option : taxes.options)
                taxWidth = std::max(taxWidth, OptionListModel::hugWidth(option.label, 210, false, interfaceMeasurer()));
            taxCode->setFixedWidth(static_cast<int>(std::ceil(taxWidth)));
            taxes.selection = QVariant(uuidText(line.taxCodeID));
            taxCode->setProps(taxes);
            taxCode->onPick = [edit](const QVariant& value) { edit([&](Form::Line& l) { l.taxCodeID = uuidOf(value); }); };
            row->addWidget(taxCode);
            auto* remove = new SymbolButton(QStringLiteral("minus.circle"), 22, 12, Icons::Weight::regular, card);
            remove->setObjectName(QStringLiteral("recurringLineRemove"));
            remove->setRole(ColorRole::textTertiary);
            iconHelp(remove, kelvo::tr("Remove line"));
            remove->setEnabled(form_.lines.size() > 1);
            remove->onClick = [this, id] {
                change([&](Form& f) {
                    if (f.lines.size() <= 1) return;
                    std::erase_if(f.lines, [&](const Form::Line& l) { return l.id == id; });
                });
            };
            row->addWidget(remove);
            p.linesColumn->addWidget(card);
        }
    }
    const auto count = static_cast<std::int64_t>(form_.lines.size());
    p.linesCount->setText(kelvo::trn("%ld lines", "1 line", count));
    const std::optional<BusinessDocument> document = form_.linesDocument();
    p.totals->setVisible(document.has_value());
    if (document) {
        const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
        const Decimal subtotal = document->subtotal();
        const Decimal tax = document->tax(codes);
        const auto plain = [&](const Decimal& value) { return RecurringWording::plainAmount(value, form_.currency); };
        p.subtotal->setText(plain(subtotal));
        p.tax->setText(plain(tax));
        const QString code = QString::fromStdString(form_.currency.rawValue());
        p.totalLabel->setText(form_.makes == Form::Makes::bill ? kelvo::tr("Each bill (%@)", code)
                                                               : kelvo::tr("Each invoice (%@)", code));
        p.total->setText(QString::fromStdString(Format::money(subtotal + tax, form_.currency)));
    }
}

void RecurringEditor::refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    Parts& p = *parts_;
    const Workspace& books = store_.workspace();
    const bool entry = form_.makes == Form::Makes::entry;
    const bool invoice = form_.makes == Form::Makes::invoice;
    const bool foreign = form_.currency != books.reporting;
    scaffold_->setProps({form_.title(books), form_.subtitle(books, store_.today(), madeBefore_), entry ? 940.0 : 1000.0, false,
                         std::nullopt, false});
    const Form::Makes kinds[] = {Form::Makes::entry, Form::Makes::invoice, Form::Makes::bill};
    for (std::size_t i = 0; i < p.kinds.size(); ++i) p.kinds[i]->setChosen(kinds[i] == form_.makes);
    p.kindHint->setText(form_.kindHint());
    p.name->setProps({QString::fromStdString(form_.name),
                      QString::fromUtf8(invoice ? textKey("e.g. Retainer · Acme") : textKey("e.g. Office rent"))});
    const std::optional<std::string> missing = form_.firstMissing();
    const bool marks = !form_.name.empty() || !form_.original;

    // Entry fields.
    p.entryFields->setVisible(entry);
    p.amount->setProps({form_.amount, form_.currency, std::nullopt, false, 0, 20});
    p.amountCurrency->setProps({&books, form_.currency, false, form_.currencies(books)});
    const std::optional<Decimal> rate = form_.parsedRate(books);
    p.rateLine->setVisible(foreign);
    if (foreign) {
        const std::optional<Decimal> typed = NumberInput::parse(form_.amount, Format::state().locale);
        const Decimal amount = typed.value_or(Decimal(0));
        p.converted->setVisible(rate && amount.signum() > 0);
        if (rate && amount.signum() > 0)
            p.converted->setText(FigureText::isolated(
                QStringLiteral("= ") + QString::fromStdString(Format::money(
                                           (amount / *rate).rounded(books.reporting.minorUnits(), RoundingMode::plain),
                                           books.reporting))));
        p.rateText->setText(rate ? BidiText::joined({RateText::rateText(*rate, form_.currency, books.reporting),
                                                     kelvo::tr("used for each run")})
                                 : kelvo::tr("Enter the exchange rate."));
        p.rateChange->setVisible(!form_.editingRate);
        p.rateFieldRow->setVisible(form_.editingRate || !rate);
        p.rateCaption->setText(kelvo::tr("Rate · %@ per %@", sign(form_.currency), sign(books.reporting)));
        p.rate->setProps({QString::fromStdString(form_.rate), {}, true, Qt::AlignTrailing});
    }
    std::vector<AnyOption> accounts;
    for (const SelectOption<Uuid>& option : form_.accountOptions(books))
        accounts.push_back({QVariant(uuidText(option.value)), option.label, std::nullopt, option.section});
    ASelect::Props debit = p.debit->props();
    debit.options = accounts;
    debit.selection = QVariant(uuidText(form_.debitID));
    p.debit->setProps(debit);
    ASelect::Props credit = p.credit->props();
    credit.options = accounts;
    credit.selection = QVariant(uuidText(form_.creditID));
    p.credit->setProps(credit);
    p.debitNeeded->setMarked(marks && missing == "debit");
    p.creditNeeded->setMarked(marks && missing == "credit");
    const Toggle::Props variesProps{QString::fromUtf8(textKey("The amount changes each time")), form_.varies, true};
    p.varies->setProps(variesProps);
    p.billVariesToggle->setProps(variesProps);

    // Document fields.
    p.documentFields->setVisible(!entry);
    if (!entry) {
        p.contactCaption->setText(invoice ? kelvo::tr("Customer") : kelvo::tr("Supplier"));
        ASelect::Props contacts;
        for (const Contact& contact : books.contacts) {
            const bool fits = invoice ? contact.kind != Contact::Kind::vendor : contact.kind != Contact::Kind::customer;
            if (!fits || (contact.isArchived && contact.id != form_.contactID)) continue;
            contacts.options.push_back({QVariant(uuidText(contact.id)), contact.name});
        }
        contacts.selection = QVariant(uuidText(form_.contactID));
        contacts.placeholder = QString::fromUtf8(invoice ? textKey("Choose customer") : textKey("Choose supplier"));
        contacts.symbol = QStringLiteral("building.2");
        p.contact->setProps(contacts);
        p.contactNeeded->setMarked(marks && missing == "contact");
        p.documentCurrency->setProps({&books, form_.currency, true, std::nullopt});
        ASelect::Props terms;
        terms.options.push_back({QVariant(qlonglong(0)), kelvo::tr("Due on receipt").toStdString()});
        for (const int days : {7, 14, 15, 30, 45, 60})
            terms.options.push_back(
                {QVariant(qlonglong(days)), kelvo::trn("%ld days to pay", "1 day to pay", days).toStdString()});
        terms.selection = QVariant(qlonglong(form_.dueDays));
        p.terms->setProps(terms);
        p.documentRateRow->setVisible(foreign);
        p.documentRateCaption->setText(kelvo::tr("Rate · %@ per %@", sign(form_.currency), sign(books.reporting)));
        p.documentRate->setProps({QString::fromStdString(form_.rate), {}, true, Qt::AlignTrailing});
        p.brandRow->setVisible(invoice && !books.brands.empty());
        if (invoice && !books.brands.empty()) {
            ASelect::Props brands;
            brands.options.push_back({QVariant(QString()), books.name});
            for (const Brand& brand : books.brands) brands.options.push_back({QVariant(uuidText(brand.id)), brand.name});
            brands.selection = QVariant(uuidText(form_.brandID));
            p.brand->setProps(brands);
        }
        p.referenceCaption->setText(invoice ? kelvo::tr("Reference or PO") : kelvo::tr("Their account or reference"));
        p.reference->setProps({QString::fromStdString(form_.reference), QString::fromUtf8(textKey("Optional"))});
        p.languageRow->setVisible(invoice);
        p.billVaries->setVisible(!invoice);
        if (invoice) {
            ASelect::Props languages;
            for (const SelectOption<std::string>& option : form_.languageOptions(books))
                languages.options.push_back({QVariant(QString::fromStdString(option.value)), option.label});
            languages.selection = QVariant(form_.language ? QString::fromStdString(*form_.language) : QString());
            p.language->setProps(languages);
        }
    }

    // Schedule.
    const bool running = form_.isRunning(books);
    p.every->setProps({RecurringEditorText::shownDigits(form_.every), QString::fromStdString(L10n::number(1)), true,
                       Qt::AlignTrailing});
    p.every->editor()->setFont(Theme::amount(12));
    const QString everyText = QString::fromStdString(form_.every);
    ASelect::Props units;
    for (int unit = 0; unit < 4; ++unit)
        units.options.push_back({QVariant(unit), SchedulePreview::unitLabel(unit, everyText).toStdString()});
    units.selection = QVariant(static_cast<int>(form_.unit));
    p.unit->setProps(units);
    p.onWord->setVisible(form_.unit != Form::Unit::days);
    p.onWord->setText(form_.unit == Form::Unit::months ? kelvo::tr("on the") : kelvo::tr("on"));
    p.weekday->setVisible(form_.unit == Form::Unit::weeks);
    p.monthDay->setVisible(form_.unit == Form::Unit::months);
    p.month->setVisible(form_.unit == Form::Unit::years);
    p.yearDay->setVisible(form_.unit == Form::Unit::years);
    ASelect::Props weekdays;
    for (int weekday = 1; weekday <= 7; ++weekday)
        weekdays.options.push_back({QVariant(weekday), RecurringWording::weekdayName(weekday).toStdString()});
    weekdays.selection = QVariant(static_cast<int>(form_.weekday));
    p.weekday->setProps(weekdays);
    ASelect::Props monthDays;
    ASelect::Props yearDays;
    for (int day = 1; day <= 31; ++day) {
        monthDays.options.push_back({QVariant(day), RecurringWording::dayLabel(day).toStdString()});
        yearDays.options.push_back({QVariant(day), L10n::number(day)});
    }
    monthDays.selection = yearDays.selection = QVariant(static_cast<int>(form_.day));
    p.monthDay->setProps(monthDays);
    p.yearDay->setProps(yearDays);
    ASelect::Props months;
    for (int month = 1; month <= 12; ++month)
        months.options.push_back({QVariant(month), RecurringWording::date(LocalDate(2026, month, 1), "LLLL", true).toStdString()});
    months.selection = QVariant(static_cast<int>(form_.month));
    p.month->setProps(months);
    p.startCaption->setText(running ? kelvo::tr("Next on") : kelvo::tr("Starts"));
    p.date->setProps({running ? form_.next : form_.start, store_.today()});
    const bool startsTomorrow = !form_.isSaved(books) && form_.start == store_.today().addingDays(1);
    p.startHint->setVisible(running || startsTomorrow);
    p.startHint->setText(running ? kelvo::tr("Moving it moves the runs after it.")
                                 : kelvo::tr("Starts tomorrow, so nothing is due at once."));
    ASelect::Props shifts;
    shifts.options = {{QVariant(0), kelvo::tr("Keep the date").toStdString()},
                      {QVariant(1), kelvo::tr("Friday before").toStdString()},
                      {QVariant(2), kelvo::tr("Monday after").toStdString()}};
    shifts.selection = QVariant(static_cast<int>(form_.shift));
    p.shift->setProps(shifts);
    p.ends->setProps({{kelvo::tr("Never"), kelvo::tr("On a date"), kelvo::tr("After")}, static_cast<std::size_t>(form_.ends), true});
    p.endDate->setVisible(form_.ends == Form::Ends::onDate);
    p.endDate->setProps({form_.endDate, store_.today()});
    p.timesBox->setVisible(form_.ends == Form::Ends::after);
    if (const QString times = RecurringEditorText::shownDigits(form_.times); p.times->text() != times) p.times->setText(times);

    const std::optional<RecurringItem> built = form_.built(books, store_.today());
    const SchedulePreview preview = SchedulePreview::of(built ? *built : form_.schedulePreview(books));
    if (p.runsContent) {
        p.runsContent->hide();
        p.runsContent->deleteLater();
    }
    QVBoxLayout* runs = nullptr;
    p.runsContent = vbox(p.runsBox->parentWidget(), 4, runs);
    if (preview.rows.empty())
        runs->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("None to come."), p.runsContent));
    for (const SchedulePreview::Row& run : preview.rows) {
        QHBoxLayout* row = nullptr;
        QWidget* line = hbox(p.runsContent, 8, row);
        row->addWidget(label(Theme::uiSmall(), ColorRole::textPrimary, run.date, line));
        row->addStretch(1);
        if (run.note) row->addWidget(label(Theme::system(11), ColorRole::textTertiary, *run.note, line));
        if (run.amount) row->addWidget(label(Theme::amount(11), ColorRole::textSecondary, *run.amount, line));
        runs->addWidget(line);
    }
    if (preview.tail) runs->addWidget(label(Theme::system(11), ColorRole::textTertiary, *preview.tail, p.runsContent, true));
    p.runsBox->addWidget(p.runsContent);

    // When it's due.
    const bool variesNotice = form_.varies && !invoice;
    p.variesNotice->setVisible(variesNotice);
    p.dueColumn->setVisible(!variesNotice && entry);
    p.dueRow->setVisible(!variesNotice && !entry);
    for (auto& [action, option] : p.entryOptions) option->setChosen(form_.dueAction == action);
    for (auto& [action, option] : p.invoiceOptions) {
        option->setVisible(invoice);
        option->setChosen(form_.dueAction == action);
    }
    for (auto& [action, option] : p.billOptions) {
        option->setVisible(form_.makes == Form::Makes::bill);
        option->setChosen(form_.dueAction == action);
    }

    // Lines.
    p.linesSection->setVisible(!entry);
    if (!entry) refreshLines();

    // Footer.
    const std::optional<QString> missingLine = form_.missingLine(books);
    const std::optional<QString> info = missingLine ? std::nullopt : form_.infoLine(books, store_.today(), *analytics_);
    p.note->setVisible(missingLine || info);
    p.noteIcon->setVisible(!missingLine && info);
    p.warnIcon->setVisible(missingLine.has_value());
    if (missingLine) {
        p.note->setText(*missingLine);
        p.note->setRole(ColorRole::warning);
    } else if (info) {
        p.note->setText(*info);
        p.note->setRole(ColorRole::textTertiary);
    }
    p.saveButton->setProps({QString::fromUtf8(textKey("Save")), true, false, built.has_value(), QStringLiteral("checkmark")});
    refreshing_ = false;
}

void RecurringEditor::save() {
    const std::optional<RecurringItem> built = form_.built(store_.workspace(), store_.today());
    if (!built) return;
    if (storedAtOpen_) {
        const RecurringItem* now = nullptr;
        for (const RecurringItem& stored : store_.workspace().recurring)
            if (stored.id == storedAtOpen_->id) now = &stored;
        if (!now || !(*now == *storedAtOpen_)) {
            const QString name = QString::fromStdString(storedAtOpen_->name);
            Confirmation prompt;
            if (now) {
                prompt.title = kelvo::tr("“%@” changed while you were editing it", name);
                prompt.message = kelvo::tr("Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.", name);
            } else {
                prompt.title = kelvo::tr("“%@” was removed while you were editing it", name);
                prompt.message = kelvo::tr("“%@” left the books after this editor opened. Saving puts what you typed here back in.", name);
            }
            prompt.button = kelvo::tr("Save anyway");
            prompt.destructive = true;
            QPointer<RecurringEditor> self(this);
            const RecurringItem item = *built;
            prompt.action = [self, item] { if (self) self->saveNow(item); };
            store_.setConfirmation(std::move(prompt));
            return;
        }
    }
    saveNow(*built);
}

void RecurringEditor::saveNow(const RecurringItem& item) {
    if (!store_.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { kelvo::save(books, item); })) return;
    if (const auto done = close_) done();
}

} // namespace kelvo

#include "moc_RecurringEditor.cpp"
