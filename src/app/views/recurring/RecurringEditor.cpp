/*
 * Builds the sheet in which one recurring entry, invoice or bill is written and saved. The
 * controls are views of a single form held by the form host: an edit changes the form, and a
 * refresh then sets the controls again from it. The constructor registers the handler that fills
 * `built_` ahead of the controls, since the footer and the preview of the next runs read that
 * value. A change in the books remakes the analytics and `madeBefore_` and then asks for the same
 * refresh. Saving runs from the footer or the keyboard through save(), which compares the stored
 * item with the copy taken at opening, to saveNow(), which writes the item and closes the sheet.
 */
#include "app/views/recurring/RecurringEditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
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
#include "core/documents/DocumentFigures.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/dates/DayOfMonth.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/records/Brand.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo {

namespace {

using Form = RecurringEditorForm;
using namespace RecurringParts;

// One button of the kind bar: a symbol and a label, on the active fill when chosen.
class KindButton : public KitButton {
public:
    // The height is fixed and the width may grow, so the bar can share its whole width among the
    // buttons. Both strings are moved into the members here, and the body below must read
    // `label_`, since `label` has already been emptied into it.
    KindButton(QString symbol, QString label, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), label_(std::move(label)) {
        setFixedHeight(30);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(label_);
        Painting::followTheme(this);
    }
    // Called at each refresh of the form, changed or not; the early return spares a repaint when
    // the state is the same.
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
        // Tries 12, 11.5, 11, 10.5 and 10 points and stops at the first at which needs() fits the
        // width. A label that is 60 wide at 12 points needs 94, so a button 90 wide steps down
        // until the label measures 56 or less. At 10 points the loop ends whether the text fits or
        // not.
        double points = largest;
        while (points > smallest && needs(points) > width()) points -= 0.5;
        const QFont font = Theme::system(points, QFont::Medium);
        const int textWidth = Painting::textWidth(font, label_);
        const QPixmap symbol = Painting::symbol(this, symbol_, 11, Icons::Weight::regular,
                                                chosen_ ? ColorRole::textPrimary : ColorRole::textTertiary);
        const QSizeF size = symbol.deviceIndependentSize();
        // Symbol, gap and text are centred as one group. With a symbol 11 wide, a text of 50 and a
        // button of 107, the group is 67 wide and starts at 20: the text stands at 37. Right to
        // left the two change places, the text at 20 and the symbol at 20 + 50 + 6 = 76.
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
    // The width the button needs for its label at this size: 34 of fixed room plus the text as
    // measured. The size hints and the loop in paintEvent share this sum, so the layout and the
    // drawing agree on when the text fits. The 6 is the same gap that paintEvent leaves between
    // symbol and text; change them together.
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
    // The right margin of 36 leaves room for the radio mark, which is painted and not laid out: in
    // a left-to-right row it lies 12 from the edge, is 16 across, and has 8 clear before the text.
    // The layout knows nothing of the mark, so these numbers must follow those in paintEvent.
    DueOption(const QString& symbol, const QString& title, const QString& detail, QWidget* parent) : TappableRow(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 9, 12 + 16 + 8, 9);
        row->setSpacing(10);
        icon_ = RecurringParts::icon(symbol, 16, 12, ColorRole::textTertiary, this);
        row->addWidget(icon_, 0, Qt::AlignTop);
        auto* texts = new QWidget(this);
        // The labels cover most of the row. Without this attribute they would be the target of a
        // press on them; with it, the mouse goes through them and their container to the row
        // itself.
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
        // One of a group of choices, heard as a radio button: the group says which is chosen.
        setCheckable(false);
        Painting::followTheme(this);
    }
    // Sets the state that paintEvent draws and that chosen() reports. The icon is a child widget
    // with its own colour, so it has to be told apart from the repaint of the row.
    void setChosen(bool chosen) {
        chosen_ = chosen;
        icon_->setRole(chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
        update();
    }
    // Read by the choice group in buildDue to find which option holds the keys. It gives what the
    // last setChosen() left, so the option's own refresh handler has to run before the group's.
    [[nodiscard]] bool chosen() const { return chosen_; }
    [[nodiscard]] QSize sizeHint() const override { return layout()->sizeHint(); }
    [[nodiscard]] QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    // The row's height depends on its width, as the detail text may take more lines in a narrow
    // row. This and heightForWidth() pass the question on to the row's layout, so a parent layout
    // can ask for the height at the width it means to give.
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
        // The chosen mark is a thick ring, the others a thin one. A pen is drawn half on each side
        // of its path, so the circle is drawn in by half the ring and stays 16 across outside: a
        // ring of 4 leaves a hole of 8, a ring of 1.5 a hole of 13.
        const double ring = chosen_ ? 4 : 1.5;
        painter.setPen(QPen(Theme::color(chosen_ ? ColorRole::accentMark : ColorRole::borderStrong), ring));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(radio.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    }

private:
    SymbolButton* icon_;
    bool chosen_ = false;
};

// A field with the needed mark: a 1.5 warning outline over it and "Needed to save" under it,
// whose line stays kept while the mark is elsewhere, so the fields below never move as it goes.
class Needed : public QWidget {
public:
    // Wraps a control that was made elsewhere: adding it to this layout makes it a child of this
    // widget, whatever parent it had. The caller then places the wrapper in its row, not the
    // field, and the field is destroyed along with the wrapper.
    Needed(QWidget* field, QWidget* parent) : QWidget(parent), field_(field) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(field);
        note_ = label(Theme::uiSmall(), ColorRole::warning, kelvo::tr("Needed to save"), this);
        // A layout gives a hidden widget no room unless its size policy says to keep it. The
        // policy is read from the label, changed in that one point and set again, so the rest of
        // what the label asks for stands.
        QSizePolicy kept = note_->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        note_->setSizePolicy(kept);
        column->addWidget(note_);
        note_->hide();
        Painting::followTheme(this);
    }
    // Shows or hides the note and asks for a repaint. The outline is not shown or hidden itself:
    // it reads `marked_` when it is painted and draws nothing while that is false.
    void setMarked(bool marked) {
        marked_ = marked;
        note_->setVisible(marked);
        update();
    }

public:
    // The outline is drawn over the field by an overlay child, so it lies above the field.
    class Outline : public QWidget {
    public:
        // The outline covers the whole field, so it must let the mouse through or the field could
        // not be clicked. It is a child of the widget it reads from and dies with it, so `owner_`
        // stays valid as long as the outline lives.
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
    // Makes the outline the first time and lays it exactly over the field; both are children of
    // this widget, so their geometry is in the same coordinates. raise() puts it above the field,
    // without which its line would be hidden behind it. Called whenever the wrapper is resized or
    // shown, since no layout looks after the outline.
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

// An id as the text a select carries in its options, with an empty text for no id. uuidOf() reads
// it back the same way, so a choice such as "No tax" or an item without a brand goes out and
// returns as nullopt.
QString uuidText(const std::optional<Uuid>& id) { return id ? QString::fromStdString(id->toString()) : QString(); }
// The id behind a picked option. An empty text means that nothing is chosen and is answered before
// the parser sees it; any other text gives what Uuid::parse makes of it.
std::optional<Uuid> uuidOf(const QVariant& value) {
    const QString text = value.toString();
    if (text.isEmpty()) return std::nullopt;
    return Uuid::parse(text.toStdString());
}

template <class Field = TextField>
Field* textField(const char* name, QWidget* parent) {
    // The object name is a plain Latin-1 identifier and not a text for the user, so it is not
    // translated. The field belongs to `parent` from the start, though a wrapper or a row it is
    // placed in may take it over.
    auto* field = new Field(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// A count of the schedule bound to `member` of the form, `shown` its placeholder: kept as typed,
// a text that holds no whole number stays as it is, refused.
NumberField* countField(FormHost<Form>& host, const char* name, std::string Form::* member, std::int64_t shown,
                        QWidget* parent) {
    // `shown` goes into the placeholder and is not written to the form, so a count left empty
    // stays empty there. Both handlers are kept by the host and the field after this function has
    // returned, which is why they capture the member pointer and the number by value.
    auto* field = host.bind(textField<NumberField>(name, parent), [member, shown](const Form& f) {
        return NumberField::Props{.text = QString::fromStdString(f.*member),
                                  .placeholder = QString::fromStdString(L10n::number(shown)),
                                  .negative = false,
                                  .count = true};
    });
    field->editor()->setFont(Theme::amount(12));
    // The text goes into the form as typed, with no parsing here. The field then gets the same
    // text back at the next refresh, so a half-typed number is not rewritten under the user's
    // hands.
    field->onEdited = host.editor([member](Form& f, const QString& text) { f.*member = text.toStdString(); });
    return field;
}

// Makes a box with a horizontal layout and hands back both: the box as the result, the layout
// through `row`, which may point at nothing before the call. `parent` may be null where the box is
// given to a form row afterwards, as buildRepeats and buildEnds do.
QWidget* hbox(QWidget* parent, int spacing, QHBoxLayout*& row) {
    auto* box = new QWidget(parent);
    row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return box;
}

// The vertical counterpart of hbox(), with the same contract. Its margins are zero too, so nested
// boxes line up at their edges and the distance between rows comes from `spacing` alone.
QWidget* vbox(QWidget* parent, int spacing, QVBoxLayout*& column) {
    auto* box = new QWidget(parent);
    column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return box;
}

// A money sign as the rate caption writes it.
QString sign(const CurrencyCode& code) { return RateText::moneySign(code); }

// One document line as a card: description, quantity, price, discount (while the lines show
// discounts), account, tax code and a remove button. It shows the line its props give and never
// changes them itself: an edit leaves as a change for the form's line (`onChange`), and the card
// shows it once the form gives it back.
class RecurringLineCard : public Box {
public:
    struct Props {
        RecurringEditorForm::Line line;
        const Workspace* books = nullptr; ///< read during `setProps` only
        bool canRemove = false;
        /// The line is a bill's: its account list opens on costs, an invoice's on income.
        bool bill = false;
        /// The discount field shows ("Add discount" was pressed, or a line has one).
        bool showsDiscount = false;
        /// The line's place in the list, from 1: its controls are called by it.
        std::size_t number = 1;
    };
    using Change = std::function<void(RecurringEditorForm::Line&)>;
    // Makes the controls once and wires each to changed(). Their texts, choices and names come
    // with setProps(), which has to be called before the card is of use: until then its controls
    // have neither a value nor a name for screen readers.
    explicit RecurringLineCard(QWidget* parent) : Box(ColorRole::bgSurface, ColorRole::border, 8, parent) {
        setObjectName(QStringLiteral("recurringLine"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 8, 10, 8);
        row->setSpacing(8);
        description_ = textField("recurringLineDescription", this);
        // The change given to changed() refers to `text` by reference, so whoever takes it in
        // `onChange` must apply it before returning and must not keep it for later. The same holds
        // for the other fields of the card.
        description_->onEdited = [this](const QString& text) {
            changed([&](RecurringEditorForm::Line& l) { l.description = text.toStdString(); });
        };
        // The description is the one control with a stretch; the others have set widths or their
        // own size. It therefore takes the room left over, and gives it up when the discount field
        // appears.
        row->addWidget(description_, 3);
        quantity_ = textField<NumberField>("recurringLineQuantity", this);
        quantity_->setFixedWidth(56);
        quantity_->onEdited = [this](const QString& text) {
            changed([&](RecurringEditorForm::Line& l) { l.quantity = text.toStdString(); });
        };
        row->addWidget(quantity_);
        price_ = textField<NumberField>("recurringLinePrice", this);
        price_->setFixedWidth(96);
        price_->onEdited = [this](const QString& text) {
            changed([&](RecurringEditorForm::Line& l) { l.price = text.toStdString(); });
        };
        row->addWidget(price_);
        // An amount off the line or a percentage of it, as the one-off editors take it.
        discount_ = textField<NumberField>("recurringLineDiscount", this);
        discount_->setFixedWidth(104);
        discount_->editor()->setFont(Theme::amount(12));
        discount_->setToolTip(trKit("Type 10% for a percentage, or an amount off the line."));
        discount_->onEdited = [this](const QString& text) {
            changed([&](RecurringEditorForm::Line& l) { l.discount = text.toStdString(); });
        };
        row->addWidget(discount_);
        account_ = new AccountPicker(this);
        account_->setObjectName(QStringLiteral("recurringLineAccount"));
        account_->setFixedWidth(200);
        account_->onSelect = [this](const std::optional<Uuid>& picked) {
            changed([&](RecurringEditorForm::Line& l) { l.accountID = picked; });
        };
        row->addWidget(account_);
        tax_ = new ASelect(this);
        tax_->setObjectName(QStringLiteral("recurringLineTax"));
        tax_->onPick = [this](const QVariant& value) {
            changed([&](RecurringEditorForm::Line& l) { l.taxCodeID = uuidOf(value); });
        };
        row->addWidget(tax_);
        remove_ = new SymbolButton(QStringLiteral("minus.circle"), 22, 12, Icons::Weight::regular, this);
        remove_->setObjectName(QStringLiteral("recurringLineRemove"));
        remove_->setRole(ColorRole::textTertiary);
        // The callback is looked up at each click, so it can be set after the card is made, as
        // buildLines does.
        remove_->onClick = [this] {
            if (onRemove) onRemove();
        };
        row->addWidget(remove_);
    }
    void setProps(const Props& props) {
        // Named for screen readers as the document editor's lines are, the card having no labels
        // of its own: by its column and, as every line has the same ones, by the line's number.
        if (props.number != named_) {
            named_ = props.number;
            const QString number = QString::number(props.number);
            nameByRow(description_, kelvo::tr("Description"), number);
            nameByRow(quantity_, kelvo::tr("Quantity"), number);
            nameByRow(price_, kelvo::tr("Price"), number);
            nameByRow(discount_, kelvo::tr("Discount"), number);
            nameByRow(account_, kelvo::tr("Account"), number);
            nameByRow(tax_, kelvo::tr("Tax code"), number);
            rowButtonHelp(remove_, kelvo::tr("Remove line"), number);
        }
        const RecurringEditorForm::Line& line = props.line;
        description_->setProps({QString::fromStdString(line.description), QString::fromUtf8(textKey("Description"))});
        quantity_->setProps({QString::fromStdString(line.quantity), QStringLiteral("1")});
        price_->setProps({QString::fromStdString(line.price), QString::fromUtf8(textKey("Price"))});
        // A hidden discount field is still given its text below, so it is up to date at the moment
        // it is shown.
        discount_->setVisible(props.showsDiscount);
        discount_->setProps({QString::fromStdString(line.discount), QString::fromUtf8(textKey("10% or 500")), true, true});
        // A discount that does not read shows in red, as in the one-off editors.
        QPalette palette = discount_->editor()->palette();
        // The colour is set at every refresh for both cases, so a discount that reads again loses
        // the red, and a change of theme is picked up at the next refresh.
        palette.setColor(QPalette::Text, Theme::color(line.discountReads() ? ColorRole::textPrimary : ColorRole::negative));
        discount_->editor()->setPalette(palette);
        // A line's account is most likely income on an invoice and a cost on a bill: those come
        // first, before the balance sheet's accounts.
        account_->setProps({props.books, line.accountID, {}, QString::fromUtf8(textKey("Account")), 1,
                            props.bill ? std::vector<AccountType>{AccountType::expense}
                                       : std::vector<AccountType>{AccountType::income}});
        // "No tax" comes first and carries an empty id. A line without a tax code gives the same
        // empty text as its selection below, so that option shows as chosen.
        ASelect::Props taxes;
        taxes.options.push_back({QVariant(QString()), kelvo::tr("No tax").toStdString()});
        // `books` is followed without a check, though it is null by default in Props: a caller
        // must set it. The options hold copies of the names and ids, and nothing here keeps the
        // pointer.
        for (const TaxCode& code : props.books->taxCodes) taxes.options.push_back({QVariant(uuidText(code.id)), code.name});
        // As wide as the longest code name, within bounds that leave the description its room;
        // a longer name is cut only past the upper bound.
        double taxWidth = 130;
        // Takes the widest option, with 130 as the least. Options of 96 and 151.2 give 151.2,
        // which is rounded up to 152 so that the fraction does not cut the last letter; if all of
        // them are short, the select stays at 130.
        for (const AnyOption& option : taxes.options)
            taxWidth = std::max(taxWidth, OptionListModel::hugWidth(option.label, 210, false, interfaceMeasurer()));
        tax_->setFixedWidth(static_cast<int>(std::ceil(taxWidth)));
        taxes.selection = QVariant(uuidText(line.taxCodeID));
        tax_->setProps(taxes);
        // The caller allows removal while there is more than one line. The form's own edit in
        // buildLines checks the same thing again, so the list does not run empty even if a click
        // gets through.
        remove_->setEnabled(props.canRemove);
    }
    std::function<void(const Change&)> onChange;
    std::function<void()> onRemove;
    /// The card's discount field, where "Add discount" puts the keys.
    [[nodiscard]] QWidget* discountField() const { return discount_->editor(); }

private:
    // The way out of the card for its edits. It leaves the card's own controls alone and does
    // nothing if no one listens; the new value arrives with the next setProps().
    void changed(const Change& change) {
        if (onChange) onChange(change);
    }
    // The row's own controls, children of the row: they die with it.
    TextField* description_;
    // These three hold text and not numbers, in the card as in the form's line, so what cannot be
    // read as a number is kept and can be corrected.
    NumberField* quantity_;
    NumberField* price_;
    NumberField* discount_;
    AccountPicker* account_;
    ASelect* tax_;
    SymbolButton* remove_;
    std::size_t named_ = 0; // the number its controls are called by; none yet
};

// One run in the preview of the next runs: its date, and its note and amount when it has them.
class RunLine : public QWidget {
public:
    // The stretch between the date and the rest holds the date at the start and pushes the note
    // and the amount to the end, so the dates of the rows stand under one another.
    explicit RunLine(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        date_ = label(Theme::uiSmall(), ColorRole::textPrimary, {}, this);
        note_ = label(Theme::system(11), ColorRole::textTertiary, {}, this);
        amount_ = label(Theme::amount(11), ColorRole::textSecondary, {}, this);
        row->addWidget(date_);
        row->addStretch(1);
        row->addWidget(note_);
        row->addWidget(amount_);
    }
    // A row is used again for whichever run now has its place, so both the visibility and the text
    // are set each time. If the earlier run had a note and this one has none, the old note is
    // hidden and emptied.
    void setRun(const SchedulePreview::Row& run) {
        date_->setText(run.date);
        note_->setVisible(run.note.has_value());
        note_->setText(run.note.value_or(QString()));
        amount_->setVisible(run.amount.has_value());
        amount_->setText(run.amount.value_or(QString()));
    }

private:
    TextLabel* date_;
    TextLabel* note_;
    TextLabel* amount_;
};

// The days of what `item` made, as the books hold it now; none for a new item.
std::vector<LocalDate> madeDates(const Workspace& books, const std::optional<RecurringItem>& item) {
    // A copy of the dates, in the order of the records, taken once when the constructor opens the
    // form. An item that is given but has no records yet gives an empty list, as a new one does.
    std::vector<LocalDate> days;
    if (!item) return days;
    for (const RecurringRecord& record : recurringRecords(books, *item)) days.push_back(record.date);
    return days;
}

} // namespace

// `item` is empty for a new recurring item. The form is opened in the initialiser list, so the
// body can use `host_` at once. The order in the body matters: first the copies taken at opening,
// then the figures from the books, then the handler that fills `built_`, then the controls.
RecurringEditor::RecurringEditor(AppStore& store, ViewContext& context, std::optional<RecurringItem> item,
                                 LocalDate today, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), today_(today), close_(std::move(close)),
      host_(new FormHost<Form>(Form::open(item, store.workspace().reporting, today, madeDates(store.workspace(), item)),
                               this)) {
    setObjectName(QStringLiteral("recurringEditor"));
    // What the untouched form builds. Changes are judged against this and not against the stored
    // item, so anything the form itself fills in or writes differently on opening does not count
    // as an edit by the user.
    openedBuilt_ = host_->form().built(store_.workspace(), store_.today());
    // Looks for the item in the books by its id and keeps a copy as it stood at opening. If the
    // caller passes an item that the books do not hold, such as a prefilled one, this stays empty:
    // Save is then offered without a change, and save() has no earlier state to compare with.
    if (item)
        for (const RecurringItem& stored : store_.workspace().recurring)
            if (stored.id == item->id) storedAtOpen_ = stored;
    // Takes again what is derived from the whole books. It runs once here, before the first
    // refresh, because the footer follows `analytics_` without checking it for null.
    const auto readBooks = [this] {
        analytics_ = std::make_unique<AnalyticsBooks>(store_.workspace());
        madeBefore_ = host_->form().madeBefore(store_.workspace());
    };
    readBooks();
    // The figures are read again before the refresh is asked for, so the handlers do not show new
    // books with old figures. `host_` is the context of the connection, which ends when the host
    // is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, [this, readBooks] {
        readBooks();
        host_->requestRefresh();
    });
    // The item the form builds, before any control reads it.
    host_->onRefresh(this, [this] { built_ = host_->form().built(store_.workspace(), store_.today()); });

    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(16);
    QHBoxLayout* columnsRow = nullptr;
    // The columns take the row's height and end on a stretch each, never aligned to its top: a
    // column so aligned kept the height it had before a row came into it (a foreign customer's
    // rate), drawing its controls squashed under one another.
    QWidget* columns = hbox(content, 0, columnsRow);

    // Left column: what it makes, the name, and the entry's or the document's fields.
    QVBoxLayout* left = nullptr;
    QWidget* leftBox = vbox(columns, 16, left);
    // The left column has a fixed width and the right one the stretch, so a wider sheet gives its
    // extra room to the schedule.
    leftBox->setFixedWidth(400);
    left->addWidget(buildKind(leftBox));
    // The example in the placeholder follows the kind: an invoice gets one of its own, an entry
    // and a bill share the other. It is worked out with the rest of the props, so it changes as
    // soon as the kind does.
    auto* name = host_->bind(textField("recurringName", leftBox), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.name),
                                QString::fromUtf8(f.makes == Form::Makes::invoice ? textKey("e.g. Retainer · Acme")
                                                                                  : textKey("e.g. Office rent"))};
    });
    name->onEdited = host_->editor([](Form& f, const QString& text) { f.name = text.toStdString(); });
    left->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, leftBox));
    // The fields of an entry and those of a document are both built now, and each box shows itself
    // for its own kinds. Choosing another kind thus hides and shows widgets without making or
    // destroying them.
    left->addWidget(buildEntryFields(leftBox));
    left->addWidget(buildDocumentFields(leftBox));
    left->addStretch(1);
    columnsRow->addWidget(leftBox);
    columnsRow->addSpacing(28);
    auto* divider = new Box(ColorRole::border, ColorRole::border, 0, columns);
    divider->setFixedWidth(1);
    columnsRow->addWidget(divider);
    columnsRow->addSpacing(28);

    // Right column: the schedule and the due choice.
    QVBoxLayout* right = nullptr;
    QWidget* rightBox = vbox(columns, 16, right);
    QVBoxLayout* schedule = nullptr;
    // The parts of the schedule stand in one box of their own, closer to one another than to the
    // due choice below it. They are laid out in the order in which these calls add them.
    QWidget* scheduleBox = vbox(rightBox, 14, schedule);
    scheduleBox->setObjectName(QStringLiteral("recurringSchedule"));
    schedule->addWidget(label(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Schedule"), scheduleBox));
    schedule->addWidget(buildRepeats(scheduleBox));
    schedule->addWidget(buildStartAndWeekend(scheduleBox));
    schedule->addWidget(buildEnds(scheduleBox));
    schedule->addWidget(buildNextRuns(scheduleBox));
    right->addWidget(scheduleBox);
    right->addWidget(buildDue(rightBox));
    right->addStretch(1);
    columnsRow->addWidget(rightBox, 1);
    contentColumn->addWidget(columns);
    // The document lines under both columns.
    contentColumn->addWidget(buildLines(content));

    footer_ = buildFooter();
    saveOnControlReturn(this, [this] {
        // The button as it stands after the last key.
        if (host_->refreshQueued()) host_->refreshNow();
        // Goes through the footer's button and not straight to save(). The id is the one
        // buildFooter gives to the Save action, so the two must be changed together.
        footer_->press(QStringLiteral("sheetConfirm"));
    });
    auto* scaffold = new SheetScaffold(content, footer_, this);
    // Title and subtitle depend on both the form and the books, so they are made anew at each
    // refresh. `madeBefore_` is the value readBooks took last, which spares going through the
    // books for it here.
    host_->onRefresh(scaffold, [this, scaffold] {
        const Form& f = host_->form();
        const Workspace& books = store_.workspace();
        scaffold->setProps({f.title(books), f.subtitle(books, store_.today(), madeBefore_),
                            f.makes == Form::Makes::entry ? 940.0 : 1000.0, false});
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
}

RecurringEditor::~RecurringEditor() = default;

// An edit from outside the sheet's own controls. It goes through the host like theirs do, so the
// refresh that follows shows it in every control that reads the changed field.
void RecurringEditor::change(const std::function<void(Form&)>& edit) { host_->edit(edit); }

// Sets the kind and lets the form carry over what it can, both inside one edit, so no refresh sees
// the new kind with the old fields. The old kind has to be read before it is overwritten, since
// carryOver needs both.
void RecurringEditor::chooseKind(Form::Makes makes) {
    host_->edit([&](Form& f) {
        const Form::Makes before = f.makes;
        f.makes = makes;
        f.carryOver(before, makes, store_.workspace());
    });
}

QWidget* RecurringEditor::buildKind(QWidget* parent) {
    auto* bar = new Box(ColorRole::bgSurface, ColorRole::border, 8, nullptr);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(3, 3, 3, 3);
    barRow->setSpacing(2);
    // One row per button: the kind, its symbol, the key of its label and its object name. The
    // order here is the order on the bar and that of the two lists filled below.
    const struct {
        Form::Makes makes;
        const char* symbol;
        const char* label;
        const char* name;
    } kinds[] = {{Form::Makes::entry, "book", textKey("Entry"), "recurringKindEntry"},
                 {Form::Makes::invoice, "doc.text", textKey("Invoice"), "recurringKindInvoice"},
                 {Form::Makes::bill, "doc.plaintext", textKey("Bill"), "recurringKindBill"}};
    // `buttons` and `made` run in parallel: the button at an index stands for the kind at the same
    // index. They are copied into the refresh handler, which outlives this function.
    std::vector<KindButton*> buttons;
    std::vector<Form::Makes> made;
    for (const auto& kind : kinds) {
        auto* button = new KindButton(QString::fromLatin1(kind.symbol), kelvo::tr(kind.label), bar);
        button->setObjectName(QString::fromLatin1(kind.name));
        const Form::Makes makes = kind.makes;
        button->onClick = [this, makes] { chooseKind(makes); };
        host_->onRefresh(button, [this, button, makes] { button->setChosen(host_->form().makes == makes); });
        // The bar shares its width in proportion to what each text needs, so a long
        // translation gets the room the short ones leave.
        barRow->addWidget(button, button->sizeHint().width());
        buttons.push_back(button);
        made.push_back(makes);
    }
    // The kinds are one stop of the keys, on the chosen one, and the arrows choose among them.
    auto* choice = new ChoiceGroup(bar, buttons);
    host_->onRefresh(bar, [this, choice, buttons, made] {
        // Finds the form's kind in the list and takes the button at that place. For a bill the
        // search ends at 2 and gives the third button; a kind that is not listed gives 3, which
        // equals the size, and so no button instead of a read past the end.
        const auto at = std::ranges::find(made, host_->form().makes) - made.begin();
        choice->setChosen(at < std::ssize(buttons) ? buttons[static_cast<std::size_t>(at)] : nullptr);
    });
    auto* row = new FormRow(TextKey("What it makes"), bar, std::nullopt, parent);
    host_->onRefresh(row, [this, row] { row->setHintText(host_->form().kindHint()); });
    return row;
}

// The fields of an entry: amount and currency, the rate of a foreign amount, the two accounts
// and whether the amount varies.
QWidget* RecurringEditor::buildEntryFields(QWidget* parent) {
    QVBoxLayout* entry = nullptr;
    QWidget* fields = vbox(parent, 16, entry);
    // Hiding the box hides all its fields, but their values stay in the form. That is why a
    // field's own handler need not ask which kind is shown.
    host_->onRefresh(fields, [this, fields] { fields->setVisible(host_->form().makes == Form::Makes::entry); });
    QHBoxLayout* amountRow = nullptr;
    QWidget* amountBox = hbox(fields, 8, amountRow);
    auto* amount = host_->bind(new MoneyField(amountBox), [](const Form& f) {
        return MoneyField::Props{f.amount, f.currency, std::nullopt, false, 0, 20};
    });
    amount->setObjectName(QStringLiteral("recurringAmount"));
    amount->setMinimumHeight(52);
    amount->onChange = host_->editor([](Form& f, const std::string& text) { f.amount = text; });
    amountRow->addWidget(amount, 1);
    // The picker offers the currencies that the form lists for an entry, while the one in the
    // document fields passes no such list. Both write to the same `f.currency`.
    auto* currency = host_->bind(new CurrencyPicker(amountBox), [this](const Form& f) {
        const Workspace& books = store_.workspace();
        return CurrencyPicker::Props{&books, f.currency, false, f.currencies(books)};
    });
    currency->setObjectName(QStringLiteral("recurringCurrency"));
    currency->setMinimumHeight(52);
    // A new rate is looked up for a foreign currency alone, since an amount in the reporting
    // currency needs none and its rate line is hidden. The day used is `today_`, the one the
    // editor was opened with.
    currency->onSelect = host_->editor([this](Form& f, const CurrencyCode& code) {
        f.currency = code;
        if (code != store_.workspace().reporting) f.refreshRate(store_.workspace(), today_, false);
    });
    amountRow->addWidget(currency);
    // The rate line of a foreign amount stands closer under it than the next field does.
    QVBoxLayout* amountColumn = nullptr;
    QWidget* amountBlock = vbox(fields, 8, amountColumn);
    amountColumn->addWidget(new FormRow(TextKey("Amount"), amountBox, std::nullopt, amountBlock));
    amountColumn->addWidget(buildEntryRate(amountBlock));
    entry->addWidget(amountBlock);

    // The options both account pickers offer, made once per refresh before they read them.
    auto accounts = std::make_shared<std::vector<AnyOption>>();
    // The list is shared by this handler and both selects, which all live on after the function
    // returns; a shared pointer keeps it for as long as one of them does. The handler is
    // registered before the selects are bound, and clears the list first so that options do not
    // pile up from one refresh to the next.
    host_->onRefresh(fields, [this, accounts] {
        accounts->clear();
        for (const SelectOption<Uuid>& option : host_->form().accountOptions(store_.workspace()))
            accounts->push_back({QVariant(uuidText(option.value)), option.label, std::nullopt, option.section});
    });
    // Makes the debit or the credit select inside its wrapper. `placeholder` and `symbol` must be
    // string literals: the handler keeps the bare pointers and reads them at each refresh. The
    // captures by reference in the outer lambda serve during this function alone.
    const auto accountSelect = [&](const char* name, const char* placeholder, const char* symbol, bool debit) {
        auto* select = host_->bind(new ASelect(fields), [accounts, placeholder, symbol, debit](const Form& f) {
            ASelect::Props props;
            props.options = *accounts;
            props.selection = QVariant(uuidText(debit ? f.debitID : f.creditID));
            props.placeholder = QString::fromUtf8(placeholder);
            props.symbol = QString::fromLatin1(symbol);
            props.lines = 2;
            return props;
        });
        select->setObjectName(QString::fromLatin1(name));
        // `debit` picks the side for writing just as it does for reading above, so one lambda
        // serves both accounts. Picking an option with an empty id clears the account.
        select->onPick = host_->editor([debit](Form& f, const QVariant& value) { (debit ? f.debitID : f.creditID) = uuidOf(value); });
        auto* needed = new Needed(select, fields);
        // Nothing is marked while an item that was opened from an existing one has an empty name.
        // Otherwise the mark goes to the one field that firstMissing() names: if it answers
        // "debit", the credit select stays unmarked even if it is empty too, and gets its mark
        // when its turn comes.
        host_->onRefresh(needed, [this, needed, debit] {
            const Form& f = host_->form();
            const bool marks = !f.name.empty() || !f.original;
            needed->setMarked(marks && f.firstMissing() == (debit ? "debit" : "credit"));
        });
        return needed;
    };
    entry->addWidget(new FormRow(TextKey("For (debit)"),
                                 accountSelect("recurringDebit", textKey("Choose account · e.g. 6200 · Rent"), "tag", true),
                                 std::nullopt, fields));
    entry->addWidget(new FormRow(
        TextKey("Paid from (credit)"),
        accountSelect("recurringCredit", textKey("Choose account · e.g. 1010 · Bank"), "building.columns", false),
        std::nullopt, fields));
    entry->addWidget(buildVaries(fields));
    return fields;
}
// The rate line of a foreign amount: what it comes to in the reporting currency, the rate
// used, and a field for it (opened by "Change", or by itself while no rate reads and kept once
// typed in).
QWidget* RecurringEditor::buildEntryRate(QWidget* parent) {
    // Builds the line once and leaves all that varies to the handler at its end: whether it shows
    // at all, the converted amount, the rate in words, and whether the field or the "Change" link
    // is there.
    QVBoxLayout* rate = nullptr;
    QWidget* rateLine = vbox(parent, 6, rate);
    rateLine->setObjectName(QStringLiteral("recurringRateLine"));
    QHBoxLayout* rateTop = nullptr;
    QWidget* top = hbox(rateLine, 6, rateTop);
    rateTop->addWidget(
        icon(QStringLiteral("arrow.left.arrow.right"), 14, 10, ColorRole::textTertiary, top, Icons::Weight::regular), 0,
        Qt::AlignTop);
    QVBoxLayout* rateTexts = nullptr;
    QWidget* texts = vbox(top, 2, rateTexts);
    TextLabel* converted = label(Theme::system(12, QFont::DemiBold), ColorRole::textPrimary, {}, texts);
    TextLabel* rateText = label(Theme::uiSmall(), ColorRole::textTertiary, {}, texts, true);
    rateTexts->addWidget(converted);
    rateTexts->addWidget(rateText);
    rateTop->addWidget(texts, 1);
    KitButton* rateChange = link(kelvo::tr("Change"), "recurringRateChange", top);
    rateTop->addWidget(rateChange, 0, Qt::AlignTop);
    rate->addWidget(top);
    QHBoxLayout* fieldRow = nullptr;
    QWidget* rateFieldRow = hbox(rateLine, 8, fieldRow);
    TextLabel* rateCaption = label(Theme::uiSmall(), ColorRole::textSecondary, {}, rateFieldRow);
    fieldRow->addWidget(rateCaption);
    // A rate is above zero: a minus is refused and marked, as a document's rate field does.
    auto* field = host_->bind(textField<NumberField>("recurringRate", rateFieldRow), [](const Form& f) {
        return NumberField::Props{.text = QString::fromStdString(f.rate), .negative = false};
    });
    field->setFixedWidth(120);
    // "Change" opens the field for typing: it shows at once and takes the focus.
    rateChange->onClick = [this, field] {
        host_->edit([](Form& f) { f.editingRate = true; });
        // Without this the field would still be hidden when the focus is given to it, as the edit
        // by itself may leave the refresh queued. Selecting the whole text lets the first key
        // replace the old rate.
        host_->refreshNow();
        field->editor()->setFocus(Qt::OtherFocusReason);
        field->editor()->selectAll();
    };
    field->onEdited = host_->editor([](Form& f, const QString& text) {
        f.rate = text.toStdString();
        // The field the user types in stays, though the rate now reads.
        f.editingRate = true;
    });
    fieldRow->addWidget(field);
    fieldRow->addStretch(1);
    rate->addWidget(rateFieldRow);
    // The handler keeps copies of the pointers to the labels and the field row, all of which are
    // children of `rateLine`. For an amount in the reporting currency it hides the line and stops,
    // leaving the texts as they were.
    host_->onRefresh(rateLine, [=, this] {
        const Workspace& books = store_.workspace();
        const Form& f = host_->form();
        const bool foreign = f.currency != books.reporting;
        rateLine->setVisible(foreign);
        if (!foreign) return;
        const std::optional<Decimal> parsed = f.parsedRate(books);
        // An amount that is empty or cannot be read counts as zero here, and zero hides the
        // converted amount. So while the user is typing nothing wrong is shown, and the rate below
        // stays.
        const Decimal amount = NumberInput::parse(f.amount, Format::state().locale).value_or(Decimal(0));
        converted->setVisible(parsed && amount.signum() > 0);
        // The rate says how many units of the foreign currency make one of the reporting currency,
        // hence the division: 110 at a rate of 1.10 shows as 100. The result is rounded to the
        // decimals that the reporting currency has.
        if (parsed && amount.signum() > 0)
            converted->setText(FigureText::isolated(
                QStringLiteral("= ") +
                QString::fromStdString(Format::money(
                    (amount / *parsed).rounded(books.reporting.minorUnits(), RoundingMode::plain), books.reporting))));
        rateText->setText(parsed ? BidiText::joined({RateText::rateText(*parsed, f.currency, books.reporting),
                                                     kelvo::tr("used for each run")})
                                 : kelvo::tr("Enter the exchange rate."));
        rateChange->setVisible(!f.editingRate);
        // The field shows while it is being edited or while no rate reads. In the second case the
        // "Change" link above may show beside it, since that one goes by `editingRate` alone;
        // pressing it then takes the keys to the field.
        rateFieldRow->setVisible(f.editingRate || !parsed);
        rateCaption->setText(kelvo::tr("Rate · %@ per %@", sign(f.currency), sign(books.reporting)));
    });
    return rateLine;
}

// "The amount changes each time", under the entry's fields and under a bill's.
QWidget* RecurringEditor::buildVaries(QWidget* parent) {
    // Called twice, for the entry's fields and for the document's, so there are two checkboxes on
    // the one `f.varies`. At most one of them is seen: the other lies in a box that is hidden, or
    // is hidden by buildDocumentFields on an invoice.
    QVBoxLayout* column = nullptr;
    QWidget* block = vbox(parent, 4, column);
    auto* toggle = host_->bind(new Toggle(Toggle::Style::checkbox, block), [](const Form& f) {
        return Toggle::Props{QString::fromUtf8(textKey("The amount changes each time")), f.varies, true};
    });
    toggle->setObjectName(QStringLiteral("recurringVaries"));
    toggle->onToggle = host_->editor([](Form& f, bool on) { f.varies = on; });
    column->addWidget(toggle);
    auto* note = label(Theme::uiSmall(), ColorRole::textTertiary,
                       kelvo::tr("Each run waits as a draft with the last amount; the forecast uses the average of the last three."),
                       block, true);
    note->setContentsMargins(24, 0, 0, 0);
    column->addWidget(note);
    return block;
}

// The fields of an invoice or a bill: the contact, currency and terms, the fallback rate, brand
// and reference, the invoice's language or the bill's varying amount.
QWidget* RecurringEditor::buildDocumentFields(QWidget* parent) {
    QVBoxLayout* document = nullptr;
    QWidget* fields = vbox(parent, 16, document);
    host_->onRefresh(fields, [this, fields] { fields->setVisible(host_->form().makes != Form::Makes::entry); });
    // Asks the form at the moment it is called and not when the fields are built. It is copied
    // into several refresh handlers, which is why it captures nothing local.
    const auto invoice = [this] { return host_->form().makes == Form::Makes::invoice; };

    auto* contact = host_->bind(new ASelect(fields), [this](const Form& f) {
        const bool invoices = f.makes == Form::Makes::invoice;
        ASelect::Props contacts;
        for (const Contact& each : store_.workspace().contacts) {
            // An invoice offers every contact that is not purely a vendor, a bill every one that
            // is not purely a customer. A contact of a kind other than these two fits both.
            const bool fits = invoices ? each.kind != Contact::Kind::vendor : each.kind != Contact::Kind::customer;
            // Archived contacts are left out, except the one the item already has: without that
            // exception an older item would open with its customer or supplier missing from the
            // list, as if none were chosen.
            if (!fits || (each.isArchived && each.id != f.contactID)) continue;
            contacts.options.push_back({QVariant(uuidText(each.id)), each.name});
        }
        contacts.selection = QVariant(uuidText(f.contactID));
        contacts.placeholder = QString::fromUtf8(invoices ? textKey("Choose customer") : textKey("Choose supplier"));
        contacts.symbol = QStringLiteral("building.2");
        return contacts;
    });
    contact->setObjectName(QStringLiteral("recurringContact"));
    // Goes through the form's chooseContact and not a plain assignment. It is given the books and
    // the day as well, so whatever else follows from the contact is settled in the same edit.
    contact->onPick = host_->editor(
        [this](Form& f, const QVariant& value) { f.chooseContact(uuidOf(value), store_.workspace(), today_); });
    auto* contactNeeded = new Needed(contact, fields);
    // The same rule as for the accounts of an entry: no mark while an item opened from an existing
    // one has an empty name, and otherwise a mark only if the contact is the field that
    // firstMissing() names.
    host_->onRefresh(contactNeeded, [this, contactNeeded] {
        const Form& f = host_->form();
        contactNeeded->setMarked((!f.name.empty() || !f.original) && f.firstMissing() == "contact");
    });
    auto* contactRow = new FormRow(QString(), contactNeeded, fields);
    host_->onRefresh(contactRow, [contactRow, invoice] {
        contactRow->setLabelText(invoice() ? kelvo::tr("Customer") : kelvo::tr("Supplier"));
    });
    document->addWidget(contactRow);

    QHBoxLayout* termsRow = nullptr;
    QWidget* termsBox = hbox(fields, 12, termsRow);
    termsRow->setAlignment(Qt::AlignTop);
    auto* currency = host_->bind(new CurrencyPicker(termsBox), [this](const Form& f) {
        return CurrencyPicker::Props{&store_.workspace(), f.currency, true, std::nullopt};
    });
    currency->setObjectName(QStringLiteral("recurringDocumentCurrency"));
    // Unlike the entry's picker this asks for the rate whatever the currency is, and passes true
    // as the last argument where that one passes false.
    currency->onSelect = host_->editor([this](Form& f, const CurrencyCode& code) {
        f.currency = code;
        f.refreshRate(store_.workspace(), today_, true);
    });
    termsRow->addWidget(new FormRow(TextKey("Currency"), currency, std::nullopt, termsBox), 1);
    // The options carry the number of days as their value, with 0 for due on receipt, and a pick
    // writes that number straight into `dueDays`. The words are made at each refresh, with a form
    // of their own for a single day.
    auto* terms = host_->bind(new ASelect(termsBox), [](const Form& f) {
        ASelect::Props props;
        props.options.push_back({QVariant(qlonglong(0)), kelvo::tr("Due on receipt").toStdString()});
        for (const int days : {7, 14, 15, 30, 45, 60})
            props.options.push_back(
                {QVariant(qlonglong(days)), kelvo::trn("%ld days to pay", "1 day to pay", days).toStdString()});
        props.selection = QVariant(qlonglong(f.dueDays));
        return props;
    });
    terms->setObjectName(QStringLiteral("recurringTerms"));
    terms->onPick = host_->editor([](Form& f, const QVariant& value) { f.dueDays = value.toLongLong(); });
    termsRow->addWidget(new FormRow(TextKey("Payment terms"), terms, std::nullopt, termsBox), 1);
    document->addWidget(termsBox);

    document->addWidget(buildDocumentRate(fields));
    document->addWidget(buildBrandAndReference(fields));

    auto* language = host_->bind(new ASelect(fields), [this](const Form& f) {
        ASelect::Props languages;
        for (const SelectOption<std::string>& option : f.languageOptions(store_.workspace()))
            languages.options.push_back({QVariant(QString::fromStdString(option.value)), option.label});
        languages.selection = QVariant(f.language ? QString::fromStdString(*f.language) : QString());
        return languages;
    });
    language->setObjectName(QStringLiteral("recurringLanguage"));
    // An empty code stands for no language set on the item, and becomes nullopt in the form. The
    // selection above turns nullopt back into the empty code, so the two lines must agree.
    language->onPick = host_->editor([](Form& f, const QVariant& value) {
        const QString code = value.toString();
        f.language = code.isEmpty() ? std::nullopt : std::optional(code.toStdString());
    });
    auto* languageRow = new FormRow(TextKey("Invoice language"), language, std::nullopt, fields);
    document->addWidget(languageRow);
    QWidget* billVaries = buildVaries(fields);
    // One handler settles both rows, so an invoice shows its language and a bill the checkbox, and
    // never both. The document box itself is hidden for an entry.
    host_->onRefresh(languageRow, [languageRow, billVaries, invoice] {
        languageRow->setVisible(invoice());
        billVaries->setVisible(!invoice());
    });
    document->addWidget(billVaries);
    return fields;
}

QWidget* RecurringEditor::buildDocumentRate(QWidget* fields) {
    // The field keeps its width at the row's start.
    QHBoxLayout* rateLine = nullptr;
    QWidget* rateBox = hbox(fields, 0, rateLine);
    auto* rate = host_->bind(textField<NumberField>("recurringDocumentRate", rateBox), [](const Form& f) {
        return NumberField::Props{.text = QString::fromStdString(f.rate), .negative = false};
    });
    rate->setFixedWidth(160);
    // Writes the same `f.rate` as the entry's rate field. It leaves `editingRate` alone, because
    // this field shows for every foreign currency and does not have to be opened first.
    rate->onEdited = host_->editor([](Form& f, const QString& text) { f.rate = text.toStdString(); });
    rateLine->addWidget(rate);
    rateLine->addStretch(1);
    auto* rateRow = new FormRow(QString(), rateBox, fields);
    rateRow->setHintText(kelvo::tr("Each one is made at the rate in your books on its date; this is the fallback."));
    // The label is empty when the row is made and gets its text here, because it names both
    // currencies and has to follow the one that is picked.
    host_->onRefresh(rateRow, [this, rateRow] {
        const Workspace& books = store_.workspace();
        const Form& f = host_->form();
        rateRow->setVisible(f.currency != books.reporting);
        rateRow->setLabelText(kelvo::tr("Rate · %@ per %@", sign(f.currency), sign(books.reporting)));
    });
    return rateRow;
}

QWidget* RecurringEditor::buildBrandAndReference(QWidget* fields) {
    const auto invoice = [this] { return host_->form().makes == Form::Makes::invoice; };
    QHBoxLayout* brandLayout = nullptr;
    QWidget* brandBox = hbox(fields, 12, brandLayout);
    brandLayout->setAlignment(Qt::AlignTop);
    auto* brand = host_->bind(new ASelect(brandBox), [this](const Form& f) {
        const Workspace& books = store_.workspace();
        ASelect::Props brands;
        // The first option bears the name of the books and an empty id, which stands for an item
        // without a brand. An item whose `brandID` is empty therefore shows this option as chosen.
        brands.options.push_back({QVariant(QString()), books.name});
        for (const Brand& each : books.brands) brands.options.push_back({QVariant(uuidText(each.id)), each.name});
        brands.selection = QVariant(uuidText(f.brandID));
        return brands;
    });
    brand->setObjectName(QStringLiteral("recurringBrand"));
    brand->onPick = host_->editor([](Form& f, const QVariant& value) { f.brandID = uuidOf(value); });
    auto* brandRow = new FormRow(TextKey("Brand"), brand, std::nullopt, brandBox);
    host_->onRefresh(brandRow, [this, brandRow, invoice] {
        // The brand row needs both an invoice and at least one brand in the books. While it is
        // hidden the layout gives it no room, so the reference beside it takes the whole width.
        brandRow->setVisible(invoice() && !store_.workspace().brands.empty());
    });
    brandLayout->addWidget(brandRow, 1);
    auto* reference = host_->bind(textField("recurringReference", brandBox), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.reference), QString::fromUtf8(textKey("Optional"))};
    });
    reference->onEdited = host_->editor([](Form& f, const QString& text) { f.reference = text.toStdString(); });
    auto* referenceRow = new FormRow(QString(), reference, brandBox);
    host_->onRefresh(referenceRow, [referenceRow, invoice] {
        referenceRow->setLabelText(invoice() ? kelvo::tr("Reference or PO") : kelvo::tr("Their account or reference"));
    });
    brandLayout->addWidget(referenceRow, 1);
    return brandBox;
}

// "Every n days, weeks, months or years", on a weekday, a day of the month or a day of a month.
QWidget* RecurringEditor::buildRepeats(QWidget* parent) {
    QHBoxLayout* repeatRow = nullptr;
    // Made without a parent, as the form row at the end of the function takes it. Its parts are
    // added from left to right in the order of the code, so moving a call below also moves its
    // control on the line.
    QWidget* repeatLine = hbox(nullptr, 8, repeatRow);
    repeatRow->addWidget(label(Theme::ui(), ColorRole::textSecondary, kelvo::tr("Every"), repeatLine));
    auto* every = countField(*host_, "recurringEvery", &Form::every, 1, repeatLine);
    every->setFixedWidth(52);
    repeatRow->addWidget(every);
    // A select of whole numbers, `options(form)` its choices and `selected(form)` the chosen one.
    const auto select = [&](const char* name, int width, auto options, auto selected, auto pick) {
        auto* box = host_->bind(new ASelect(repeatLine), [options, selected](const Form& f) {
            ASelect::Props props;
            props.options = options(f);
            props.selection = QVariant(static_cast<int>(selected(f)));
            return props;
        });
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedWidth(width);
        box->onPick = host_->editor([pick](Form& f, const QVariant& value) { pick(f, value.toInt()); });
        repeatRow->addWidget(box);
        return box;
    };
    auto* unit = select(
        "recurringUnit", 110,
        [](const Form& f) {
            std::vector<AnyOption> units;
            // The names of the units are made with the count as typed, so they are worked out at
            // each refresh and can agree with it in number.
            const QString everyText = QString::fromStdString(f.every);
            // The value of each option is the number of a Form::Unit, from 0 to 3, and the pick
            // casts it straight back. The enum has to keep these four numbers for the list to mean
            // what it shows.
            for (int each = 0; each < 4; ++each)
                units.push_back({QVariant(each), SchedulePreview::unitLabel(each, everyText).toStdString()});
            return units;
        },
        [](const Form& f) { return f.unit; }, [](Form& f, int value) { f.unit = static_cast<Form::Unit>(value); });
    TextLabel* onWord = label(Theme::ui(), ColorRole::textSecondary, {}, repeatLine);
    repeatRow->addWidget(onWord);
    const auto weekdays = [](const Form&) {
        std::vector<AnyOption> options;
        for (int weekday = 1; weekday <= 7; ++weekday)
            options.push_back({QVariant(weekday), RecurringWording::weekdayName(weekday).toStdString()});
        return options;
    };
    auto* weekday = select("recurringWeekday", 130, weekdays, [](const Form& f) { return f.weekday; },
                           [](Form& f, int value) { f.weekday = value; });
    const auto monthDays = [](const Form&) {
        std::vector<AnyOption> options;
        // All 31 days are offered whatever the schedule, as a day of the month has to serve long
        // and short months alike.
        for (int day = 1; day <= 31; ++day) options.push_back({QVariant(day), RecurringWording::dayLabel(day).toStdString()});
        return options;
    };
    auto* monthDay = select("recurringMonthDay", 90, monthDays, [](const Form& f) { return f.day; },
                            [](Form& f, int value) { f.day = value; });
    const auto months = [](const Form&) {
        std::vector<AnyOption> options;
        // The year and the day serve to make a valid date for each month; the pattern "LLLL"
        // writes the month's name alone, in the form it has when it stands by itself.
        for (int month = 1; month <= 12; ++month)
            options.push_back(
                {QVariant(month), RecurringWording::date(LocalDate(2026, month, 1), "LLLL", true).toStdString()});
        return options;
    };
    auto* month = select("recurringMonth", 120, months, [](const Form& f) { return f.month; },
                         [](Form& f, int value) { f.month = value; });
    const auto yearDays = [](const Form&) {
        std::vector<AnyOption> options;
        for (int day = 1; day <= 31; ++day) options.push_back({QVariant(day), L10n::number(day)});
        return options;
    };
    // Writes the same `f.day` as the select for months. With 15 chosen under months, a switch to
    // years shows 15 here as well.
    auto* yearDay = select("recurringYearDay", 64, yearDays, [](const Form& f) { return f.day; },
                           [](Form& f, int value) { f.day = value; });
    // Called by what each stands for in "every 2 months on the 3rd", the choice their value.
    unit->setAccessibleName(kelvo::tr("Unit"));
    for (ASelect* day : {weekday, monthDay, yearDay}) day->setAccessibleName(kelvo::tr("Day"));
    month->setAccessibleName(kelvo::tr("Month"));
    repeatRow->addStretch(1);
    // Which controls follow the unit: days show none, weeks the weekday, months the day of the
    // month, years the month and its day. The word before them is "on the" for months, "on" for
    // weeks and years, and is hidden for days.
    host_->onRefresh(repeatLine, [=, this] {
        const Form::Unit shown = host_->form().unit;
        onWord->setVisible(shown != Form::Unit::days);
        onWord->setText(shown == Form::Unit::months ? kelvo::tr("on the") : kelvo::tr("on"));
        weekday->setVisible(shown == Form::Unit::weeks);
        monthDay->setVisible(shown == Form::Unit::months);
        month->setVisible(shown == Form::Unit::years);
        yearDay->setVisible(shown == Form::Unit::years);
    });
    (void)unit;
    return new FormRow(TextKey("Repeats"), repeatLine, std::nullopt, parent);
}

// When it starts (or, once running, its next run) and what a run on a weekend does.
QWidget* RecurringEditor::buildStartAndWeekend(QWidget* parent) {
    QHBoxLayout* whenRow = nullptr;
    QWidget* when = hbox(parent, 12, whenRow);
    whenRow->setAlignment(Qt::AlignTop);
    auto* date = host_->bind(new ADateField(when), [this](const Form& f) {
        // One date field serves two dates of the form: the next run of an item that is running,
        // and the start of any other. onChange asks the same question again, so an edit goes to
        // the date that is shown.
        return ADateField::Props{f.isRunning(store_.workspace()) ? f.next : f.start, store_.today()};
    });
    date->setObjectName(QStringLiteral("recurringStart"));
    date->onChange = host_->editor([this](Form& f, LocalDate day) { (f.isRunning(store_.workspace()) ? f.next : f.start) = day; });
    auto* startRow = new FormRow(QString(), date, when);
    host_->onRefresh(startRow, [this, startRow] {
        const Workspace& books = store_.workspace();
        const Form& f = host_->form();
        const bool running = f.isRunning(books);
        startRow->setLabelText(running ? kelvo::tr("Next on") : kelvo::tr("Starts"));
        // The hint is meant for an item not yet saved that starts on the day after today: with
        // today the 14th, a start on the 15th shows it and one on the 16th does not. Both are read
        // at the refresh, so it goes as soon as another date is picked.
        const bool startsTomorrow = !f.isSaved(books) && f.start == store_.today().addingDays(1);
        // The hint's lines stay kept as it goes, so the fields below stay where they are.
        startRow->setHintText(running          ? kelvo::tr("Moving it moves the runs after it.")
                              : startsTomorrow ? kelvo::tr("Starts tomorrow, so nothing is due at once.")
                                               : QString(),
                              true);
    });
    whenRow->addWidget(startRow, 1, Qt::AlignTop);
    auto* shift = host_->bind(new ASelect(when), [](const Form& f) {
        ASelect::Props shifts;
        // The values 0, 1 and 2 are numbers of ShiftRule and are cast straight back in onPick. The
        // order of the texts therefore has to match the order of that enum.
        shifts.options = {{QVariant(0), kelvo::tr("Keep the date").toStdString()},
                          {QVariant(1), kelvo::tr("Friday before").toStdString()},
                          {QVariant(2), kelvo::tr("Monday after").toStdString()}};
        shifts.selection = QVariant(static_cast<int>(f.shift));
        return shifts;
    });
    shift->setObjectName(QStringLiteral("recurringShift"));
    shift->onPick = host_->editor([](Form& f, const QVariant& value) { f.shift = static_cast<ShiftRule>(value.toInt()); });
    whenRow->addWidget(new FormRow(TextKey("If it falls on a weekend"), shift, std::nullopt, when), 1, Qt::AlignTop);
    return when;
}

// Never, on a date, or after a number of times.
QWidget* RecurringEditor::buildEnds(QWidget* parent) {
    QHBoxLayout* endRow = nullptr;
    QWidget* endLine = hbox(nullptr, 10, endRow);
    auto* ends = host_->bind(new ASegmented(endLine), [](const Form& f) {
        // The index of a segment is the number of a Form::Ends, both here and in onPick, so the
        // three texts have to stand in the order of the enum.
        return ASegmented::Props{{kelvo::tr("Never"), kelvo::tr("On a date"), kelvo::tr("After")},
                                 static_cast<std::size_t>(f.ends), true};
    });
    ends->setObjectName(QStringLiteral("recurringEnds"));
    ends->onPick = host_->editor([](Form& f, std::size_t index) { f.ends = static_cast<Form::Ends>(index); });
    endRow->addWidget(ends);
    auto* endDate = host_->bind(new ADateField(endLine), [this](const Form& f) {
        return ADateField::Props{f.endDate, store_.today()};
    });
    endDate->setObjectName(QStringLiteral("recurringEndDate"));
    endDate->setLeastWidth(150);
    endDate->onChange = host_->editor([](Form& f, LocalDate day) { f.endDate = day; });
    endRow->addWidget(endDate);
    // The count of times, and the word after it in its frame.
    auto* times = countField(*host_, "recurringTimes", &Form::times, 12, endLine);
    // The width is for the whole frame, which holds the number and the word after it. The word is
    // added to the field's own layout below, so it lies inside the frame and not beside it.
    times->setFixedWidth(150);
    // The word is never cut: the editor gives up its room first.
    TextLabel* timesWord = label(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("times"), times);
    timesWord->setElide(Qt::ElideNone);
    times->contentLayout()->addWidget(timesWord);
    endRow->addWidget(times);
    endRow->addStretch(1);
    // The date and the count are hidden, not cleared: the form keeps both, and going from one
    // ending to another and back finds what was entered before.
    host_->onRefresh(endLine, [this, endDate, times] {
        const Form& f = host_->form();
        endDate->setVisible(f.ends == Form::Ends::onDate);
        times->setVisible(f.ends == Form::Ends::after);
    });
    return new FormRow(TextKey("Ends"), endLine, std::nullopt, parent);
}

// The next runs of the schedule as typed, one row per run kept by its place.
QWidget* RecurringEditor::buildNextRuns(QWidget* parent) {
    auto* runs = new Box(ColorRole::bgApp, ColorRole::border, 8, parent);
    runs->setObjectName(QStringLiteral("recurringNextRuns"));
    auto* column = new QVBoxLayout(runs);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(4);
    QHBoxLayout* headRow = nullptr;
    QWidget* head = hbox(runs, 6, headRow);
    headRow->addWidget(icon(QStringLiteral("calendar"), 14, 11, ColorRole::textSecondary, head));
    headRow->addWidget(label(Theme::system(12, QFont::Medium), ColorRole::textSecondary, kelvo::tr("Next runs"), head), 1);
    head->setContentsMargins(0, 0, 0, 2);
    column->addWidget(head);
    TextLabel* none = label(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("None to come."), runs);
    column->addWidget(none);
    auto* rowsBox = new QWidget(runs);
    auto* rows = new QVBoxLayout(rowsBox);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    column->addWidget(rowsBox);
    TextLabel* tail = label(Theme::system(11), ColorRole::textTertiary, {}, runs, true);
    column->addWidget(tail);
    // The rows live on from one refresh to the next. The pointer is shared so that the handler,
    // which is kept after this function returns, owns the list.
    auto lines = std::make_shared<KeyedWidgets<std::size_t, RunLine>>();
    host_->onRefresh(runs, [this, none, rows, rowsBox, tail, lines] {
        const RecurringItem previewed = built_ ? *built_ : host_->form().schedulePreview(store_.workspace());
        const SchedulePreview preview =
            SchedulePreview::of(previewed, store_.today(), host_->form().madeBeforeDay(previewed.start));
        none->setVisible(preview.rows.empty());
        // The keys are the places themselves: three runs give 0, 1 and 2. A change of the schedule
        // thus writes new texts into the same rows, and a row is made or dropped when the number
        // of runs changes.
        std::vector<std::size_t> places(preview.rows.size());
        std::iota(places.begin(), places.end(), std::size_t{0});
        const std::vector<RunLine*>& shown =
            lines->sync(rows, 0, places, [rowsBox](std::size_t) { return new RunLine(rowsBox); });
        // sync() gives one widget for each key in the same order, so the index into `shown` is
        // also the index into the rows of the preview.
        for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setRun(preview.rows[i]);
        tail->setVisible(preview.tail.has_value());
        tail->setText(preview.tail.value_or(QString()));
    });
    return runs;
}

// What a due run does: three choices for an entry, two for an invoice or a bill; a notice
// instead when the amount varies (an entry's or a bill's).
QWidget* RecurringEditor::buildDue(QWidget* parent) {
    QVBoxLayout* due = nullptr;
    QWidget* dueBox = vbox(parent, 8, due);
    due->addWidget(label(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("When it’s due"), dueBox));
    // The notice has one text for all kinds, so its props are set once here. Whether it or the
    // choices are seen is settled by the handler at the end of the function.
    auto* variesNotice = new NoticeCard(dueBox);
    variesNotice->setProps({QStringLiteral("doc.badge.ellipsis"),
                            kelvo::tr("The amount varies, so each one waits as a draft for you to check."),
                            NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
    due->addWidget(variesNotice);
    // The choices: an entry's stacked, an invoice's or a bill's side by side; each shown for its
    // kind only.
    const struct {
        Form::Makes makes;
        DueAction action;
        const char* symbol;
        const char* title;
        const char* detail;
    } choices[] = {
        {Form::Makes::entry, DueAction::createDraft, "doc.badge.plus", textKey("Create a draft"),
         textKey("Waits in Transactions for you to confirm.")},
        {Form::Makes::entry, DueAction::record, "bolt", textKey("Record it"), textKey("Posts on the date without asking.")},
        {Form::Makes::entry, DueAction::remind, "bell", textKey("Remind me"),
         textKey("Only a reminder; you record it yourself.")},
        {Form::Makes::invoice, DueAction::createDraft, "doc.badge.plus", textKey("Draft to check"),
         textKey("Waits in Invoices as a draft.")},
        {Form::Makes::invoice, DueAction::record, "paperplane", textKey("Issue it"),
         textKey("Numbered and posted on the date.")},
        {Form::Makes::bill, DueAction::createDraft, "doc.badge.plus", textKey("Draft to check"),
         textKey("Waits in Bills as a draft.")},
        {Form::Makes::bill, DueAction::record, "checkmark.circle", textKey("Enter it"),
         textKey("Posted to what you owe on the date.")},
    };
    QVBoxLayout* entryColumn = nullptr;
    QWidget* dueColumn = vbox(dueBox, 6, entryColumn);
    due->addWidget(dueColumn);
    QHBoxLayout* documentRow = nullptr;
    QWidget* dueRow = hbox(dueBox, 8, documentRow);
    documentRow->setAlignment(Qt::AlignTop);
    // The choices of each kind of item, which show alone.
    std::map<Form::Makes, std::vector<DueOption*>> kinds;
    // Makes one option for each row of the table and puts it in the stacked column or in the
    // side-by-side row by its kind. Within a kind the options keep the order of the table, which
    // is also the order given to its choice group.
    for (const auto& each : choices) {
        const bool entries = each.makes == Form::Makes::entry;
        auto* choice = new DueOption(QString::fromLatin1(each.symbol), kelvo::tr(each.title), kelvo::tr(each.detail),
                                     entries ? dueColumn : dueRow);
        const DueAction action = each.action;
        const Form::Makes makes = each.makes;
        // The name is made from the action alone, so options of different kinds share it: the
        // draft option of an entry, an invoice and a bill are all found by the same name, and at
        // most one of them is visible.
        choice->setObjectName(QStringLiteral("recurringDue_") + QString::fromLatin1(enumName(action).data()));
        // The kinds share one `f.dueAction`. The action `record` therefore shows as "Record it" on
        // an entry, "Issue it" on an invoice and "Enter it" on a bill.
        choice->onClick = host_->editor([action](Form& f) { f.dueAction = action; });
        host_->onRefresh(choice, [this, choice, makes, action] {
            const Form& f = host_->form();
            choice->setVisible(f.makes == makes);
            choice->setChosen(f.dueAction == action);
        });
        if (entries) entryColumn->addWidget(choice);
        else documentRow->addWidget(choice, 1);
        kinds[makes].push_back(choice);
    }
    // The choices of a kind are one stop of the keys, on the chosen one, and the arrows choose.
    for (const auto& [makes, options] : kinds) {
        auto* group = new ChoiceGroup(dueBox, options);
        // Registered after the handlers of the options, because it asks each of them for chosen(),
        // which theirs have set.
        host_->onRefresh(group, [group, options] {
            group->chooseWhere(options, [](const DueOption* option) { return option->chosen(); });
        });
    }
    due->addWidget(dueRow);
    host_->onRefresh(dueBox, [this, variesNotice, dueColumn, dueRow] {
        const Form& f = host_->form();
        // An invoice ignores `f.varies`, since it does not offer that checkbox and the form may
        // still hold a tick made under another kind. For the rest a tick means a draft each time,
        // so the choices would have nothing to decide.
        const bool varies = f.varies && f.makes != Form::Makes::invoice;
        const bool entries = f.makes == Form::Makes::entry;
        // Of the notice, the stacked choices and the side-by-side ones, exactly one is visible:
        // the notice if the amount varies, else the one for the kind.
        variesNotice->setVisible(varies);
        dueColumn->setVisible(!varies && entries);
        dueRow->setVisible(!varies && !entries);
    });
    return dueBox;
}

// The lines of an invoice or a bill, one card per line kept by its id, with "Add line" and the
// totals.
QWidget* RecurringEditor::buildLines(QWidget* parent) {
    auto* section = new Bar(0, Painting::LineEdge::top, ColorRole::border, parent);
    // The bar serves here as a section with a line along its top. Opening both limits of its
    // height lets the layout give it as much as the lines and totals need.
    section->setMinimumHeight(0);
    section->setMaximumHeight(QWIDGETSIZE_MAX);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(10);
    QHBoxLayout* linesHead = nullptr;
    QWidget* head = hbox(section, 8, linesHead);
    linesHead->addWidget(label(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, kelvo::tr("Lines"), head));
    TextLabel* count = label(Theme::uiSmall(), ColorRole::textTertiary, {}, head);
    linesHead->addWidget(count);
    linesHead->addStretch(1);
    column->addWidget(head);
    auto* cards = new QWidget;
    auto* cardsColumn = new QVBoxLayout(cards);
    cardsColumn->setContentsMargins(0, 0, 0, 0);
    cardsColumn->setSpacing(8);
    // The cards are kept by the id of their line and not by its place, so removing the first line
    // leaves the others' cards, with their cursor and focus, as they are. The list is shared by
    // the refresh handler and the two buttons below.
    auto list = std::make_shared<KeyedWidgets<Uuid, RecurringLineCard>>();
    // The foot under the lines, made first: the lines made with each refresh are put before
    // its "Add line" in Tab's order.
    QHBoxLayout* linesFoot = nullptr;
    QWidget* foot = hbox(section, 20, linesFoot);
    linesFoot->setAlignment(Qt::AlignTop);
    QVBoxLayout* buttons = nullptr;
    QWidget* buttonsBox = vbox(foot, 6, buttons);
    QHBoxLayout* adds = nullptr;
    QWidget* addsRow = hbox(buttonsBox, 16, adds);
    KitButton* add = link(kelvo::tr("Add line"), "recurringAddLine", addsRow);
    // The new line's first field takes the keys.
    add->onClick = host_->editor([list](Form& f) {
        // The card of the new line does not exist yet when this runs, as cards are made at the
        // refresh. The list is therefore told the id now and gives the focus once a card with that
        // id is shown.
        f.lines.push_back(Form::blankLine());
        list->focusWhenShown(f.lines.back().id);
    });
    adds->addWidget(add);
    KitButton* addDiscount = link(trKit("Add discount"), "recurringAddDiscount", addsRow);
    // The button goes once pressed: the first line's discount, which it shows, takes the keys.
    addDiscount->onClick = host_->editor([list](Form& f) {
        // The discounts show on all lines from here on. The check for an empty list guards
        // front(), which may not be called on an empty vector; without lines the column still
        // opens but no field takes the keys.
        f.discountOn = true;
        if (!f.lines.empty())
            list->focusWhenShown(f.lines.front().id, [](RecurringLineCard* card) { return card->discountField(); });
    });
    adds->addWidget(addDiscount);
    adds->addStretch(1);
    buttons->addWidget(addsRow);
    TextLabel* discountHint = label(Theme::uiSmall(), ColorRole::textTertiary,
                                    trKit("Type 10% for a percentage, or an amount off the line."), buttonsBox, true);
    buttons->addWidget(discountHint);
    host_->onRefresh(buttonsBox, [this, addDiscount, discountHint] {
        const bool shows = host_->form().showsDiscount();
        // Goes by showsDiscount() and not by `discountOn` alone. The button and the hint take
        // turns, so the one is there exactly when the other is not.
        addDiscount->setVisible(!shows);
        discountHint->setVisible(shows);
    });
    host_->onRefresh(section, [this, section, count, cards, cardsColumn, list, add] {
        const Form& f = host_->form();
        section->setVisible(f.makes != Form::Makes::entry);
        count->setText(kelvo::trn("%ld lines", "1 line", static_cast<std::int64_t>(f.lines.size())));
        std::vector<Uuid> ids;
        ids.reserve(f.lines.size());
        // The ids are passed in the order of the form's lines, which is the order of the cards on
        // the sheet and also the index `i` used further down.
        for (const Form::Line& line : f.lines) ids.push_back(line.id);
        const std::vector<RecurringLineCard*>& made = list->sync(cardsColumn, 0, ids, [this, cards](const Uuid& id) {
            auto* card = new RecurringLineCard(cards);
            // The callbacks are set once, when the card is made, so they hold the line's id and
            // not its index, which shifts as lines are removed. An edit for a line that has gone
            // finds no match and changes nothing.
            card->onChange = [this, id](const RecurringLineCard::Change& change) {
                host_->edit([&](Form& form) {
                    for (Form::Line& line : form.lines)
                        if (line.id == id) change(line);
                });
            };
            card->onRemove = host_->editor([id](Form& form) {
                // Keeps the last line whatever the button's state, so the form of an invoice or a
                // bill is not left without lines by this route. With more than one, exactly those
                // with this id go.
                if (form.lines.size() > 1) std::erase_if(form.lines, [&](const Form::Line& l) { return l.id == id; });
            });
            return card;
        }, [&](RecurringLineCard* card, std::size_t i) {
            card->setProps({f.lines[i], &store_.workspace(), f.lines.size() > 1,
                            f.makes == RecurringEditorForm::Makes::bill, f.showsDiscount(), i + 1});
        });
        // Drawn above "Add line" and the sheet's buttons, the lines are reached before them,
        // though they are made once the form is.
        placeInTabOrderBefore(std::vector<QWidget*>(made.begin(), made.end()), add);
    });
    column->addWidget(new SheetScrollingPart(150, cards, section));
    linesFoot->addWidget(buttonsBox, 1, Qt::AlignTop);
    linesFoot->addWidget(buildTotals(foot));
    column->addWidget(foot);
    return section;
}

QWidget* RecurringEditor::buildTotals(QWidget* parent) {
    auto* totals = new Box(ColorRole::bgSurface, ColorRole::border, 8, parent);
    totals->setObjectName(QStringLiteral("recurringTotals"));
    totals->setFixedWidth(320);
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(1, 1, 1, 1);
    totalsColumn->setSpacing(0);
    // Adds one row to the box and returns the label of its amount for the refresh handler to fill.
    // `title` and `sub` are optional outputs: `title` for a caption that changes later, `sub` for
    // a second line under it. Rows stand in the order of the calls.
    const auto totalRow = [&](const QString& name, int height, bool strong, TextLabel** title,
                              TextLabel** sub = nullptr) {
        QWidget* line = strong ? static_cast<QWidget*>(new Box(ColorRole::bgApp, ColorRole::bgApp, 0, totals))
                               : new QWidget(totals);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(12, 0, 12, 0);
        TextLabel* caption = label(strong ? Theme::system(12, QFont::DemiBold) : Theme::uiSmall(),
                                   strong ? ColorRole::textPrimary : ColorRole::textSecondary, name, line);
        if (sub) {
            // A second line under the caption, shown when it has something to say: the row
            // grows to hold it.
            line->setMinimumHeight(height);
            auto* captions = new QVBoxLayout;
            captions->setContentsMargins(0, 6, 0, 6);
            captions->setSpacing(1);
            captions->addWidget(caption);
            *sub = label(Theme::system(11), ColorRole::textTertiary, {}, line);
            captions->addWidget(*sub);
            row->addLayout(captions, 1);
        } else {
            line->setFixedHeight(height);
            row->addWidget(caption, 1);
        }
        if (title) *title = caption;
        TextLabel* value =
            label(strong ? Theme::amount(13, QFont::DemiBold) : Theme::amount(12), ColorRole::textPrimary, {}, line);
        row->addWidget(value);
        totalsColumn->addWidget(line);
        return value;
    };
    TextLabel* discounts = nullptr;
    TextLabel* subtotal = totalRow(kelvo::tr("Subtotal"), 28, false, nullptr, &discounts);
    TextLabel* tax = totalRow(kelvo::tr("Tax"), 28, false, nullptr);
    TextLabel* totalLabel = nullptr;
    TextLabel* total = totalRow({}, 34, true, &totalLabel);
    host_->onRefresh(totals, [=, this] {
        const Form& f = host_->form();
        const std::optional<BusinessDocument> document = f.linesDocument();
        // Without a document to add up, the whole box is hidden and its old figures are left
        // unread. The check has to come before `document` is used below.
        totals->setVisible(document.has_value());
        if (!document) return;
        const Workspace& books = store_.workspace();
        const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
        // Subtotal and tax are worked out by the document itself, the same type that a real
        // invoice or bill uses, with the tax codes of the books. Nothing is added up from the
        // texts on the cards.
        const Decimal sub = document->subtotal();
        const Decimal taxed = document->tax(codes);
        subtotal->setText(RecurringWording::plainAmount(sub, f.currency));
        // The lines' discounts are already off the subtotal: said under it, not taken off again.
        const Decimal discount = discountTotal(*document);
        discounts->setText(discount.isZero() ? QString()
                                             : kelvo::tr("After %@ of discounts",
                                                         QString::fromStdString(Format::money(discount, f.currency))));
        discounts->setVisible(!discount.isZero());
        tax->setText(RecurringWording::plainAmount(taxed, f.currency));
        const QString code = QString::fromStdString(f.currency.rawValue());
        totalLabel->setText(f.makes == Form::Makes::bill ? kelvo::tr("Each bill (%@)", code)
                                                         : kelvo::tr("Each invoice (%@)", code));
        // The sum of the two figures above, with the discount not taken off a second time. One
        // line of 1,000 with 10% off gives a subtotal of 900; with a tax of 180 on it the total is
        // 1,080, and 100 is named as the discount.
        total->setText(QString::fromStdString(Format::money(sub + taxed, f.currency)));
    });
    return totals;
}

SheetFooter* RecurringEditor::buildFooter() {
    // The actions hold what the buttons do, and the props in the handler below how they look. The
    // two lists go together by their order, Cancel first and Save second.
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, [this] {
                           // Calls a copy of the callback. Closing may destroy this editor and
                           // `close_` with it, and a function must not be destroyed while it is
                           // running; the local copy lasts until the call is over.
                           if (const auto done = close_) done();
                       }, false});
    actions.push_back({QStringLiteral("sheetConfirm"), SheetFooter::Side::trailing, [this] { save(); }});
    auto* footer = host_->bind(new SheetFooter(std::move(actions)), [this](const Form& f) {
        const Workspace& books = store_.workspace();
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        // A stored item with nothing changed has nothing to save.
        const bool changes = built_ && !(storedAtOpen_ && built_ == openedBuilt_);
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, changes, true, QStringLiteral("checkmark")});
        // Why it cannot be saved yet, else what each run brings.
        if (const std::optional<QString> missing = f.missingLine(books)) {
            props.status = *missing;
            props.tone = SheetFooter::Tone::warning;
        } else {
            props.status = f.infoLine(books, store_.today(), *analytics_).value_or(QString());
        }
        return props;
    });
    return footer;
}

// Tells whether closing would lose something. A form never edited holds nothing, and an edited new
// item does. For a stored one the built items are compared, so an edit that was undone by hand
// does not count, while a form that no longer builds differs from the one at opening and does.
bool RecurringEditor::holdsEdits() const {
    if (!host_->isDirty()) return false;
    return !storedAtOpen_ || !(built_ == openedBuilt_);
}

void RecurringEditor::save() {
    // Builds the item again from the form as it is now, since `built_` dates from the last refresh
    // and an edit may have come after it. If it cannot be built, nothing happens; the footer
    // already shows what is missing.
    const std::optional<RecurringItem> built = form().built(store_.workspace(), store_.today());
    if (!built) return;
    // Only an item that was in the books at opening can have been removed or changed there
    // meanwhile. Others go straight to saveNow().
    if (storedAtOpen_) {
        const RecurringItem* now = nullptr;
        for (const RecurringItem& stored : store_.workspace().recurring)
            if (stored.id == storedAtOpen_->id) now = &stored;
        // The name comes from the copy taken at opening, because the item may no longer be in the
        // books and the form may hold a new name that the user has not saved.
        const QString name = QString::fromStdString(storedAtOpen_->name);
        if (!now) {
            // Another writer removed it after the sheet opened: saving would bring it back.
            store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t save"),
                                         kelvo::tr("“%@” was removed while you were editing it", name)});
            return;
        }
        // Compares the item now in the books with the copy from opening, not with what the form
        // builds. If it was opened at 500 and the books now have 600, the question is asked, even
        // if the user has typed 600 too.
        if (!(*now == *storedAtOpen_)) {
            Confirmation prompt;
            prompt.title = kelvo::tr("“%@” changed while you were editing it", name);
            prompt.message = kelvo::tr("Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.", name);
            prompt.button = kelvo::tr("Save anyway");
            prompt.destructive = true;
            // The answer comes later, when the editor may be gone. QPointer turns null if it has
            // been destroyed, and the action then does nothing.
            QPointer<RecurringEditor> self(this);
            // A copy, since `built` ends with this function while the action waits. What is saved
            // is thus the item as it was when Save was pressed.
            const RecurringItem item = *built;
            prompt.action = [self, item] { if (self) self->saveNow(item); };
            store_.setConfirmation(std::move(prompt));
            // Nothing has been written yet: the sheet stays open, and saveNow() runs if the user
            // confirms.
            return;
        }
    }
    saveNow(*built);
}

// Writes the item and then closes. If perform() reports failure the function stops there, so the
// sheet stays open with all that was typed. Both ways of saving end here, and the checks made in
// save() are not repeated.
void RecurringEditor::saveNow(const RecurringItem& item) {
    // `kelvo::save` has to be written in full: inside this class a plain `save` finds the member
    // function without arguments and hides the one that writes to the books.
    if (!store_.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { kelvo::save(books, item); })) return;
    // A copy for the same reason as in the footer's Cancel: the call may destroy this editor, so
    // no member may be touched after it.
    if (const auto done = close_) done();
}

} // namespace kelvo

#include "moc_RecurringEditor.cpp"
