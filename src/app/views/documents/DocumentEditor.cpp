/*
 * Builds and drives the sheet that edits invoices, bills, quotes and credit notes. One form value
 * holds the state: controls write to it through the host, and refresh callbacks read it back with
 * the figures derived over the books to set texts, visibility and options. Which rows are built
 * follows from the kind and mode the form opened with. The derivation is registered ahead of the
 * controls because they read its result. Saving builds a document from the form, checks whether
 * another writer removed or changed it, writes it through the store and then closes the sheet.
 */
#include "app/views/documents/DocumentEditor.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/DocumentsState.h"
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
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/PickerOptions.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentNumbering.h"
#include "core/money/Format.h"
#include "core/records/Brand.h"

namespace kelvo {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Makes a box without margins and hands its vertical layout back through `layout`, overwriting
// what the pointer held. The parent may be null; the box then gets one when it is added to a
// layout or container.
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
    // Replaces the label's own drawing, so the text is painted here too, from whatever `setText`
    // last stored.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 5, Painting::tinted(ColorRole::bgActive, 0.5), QColor(), 0);
        painter.setPen(Theme::color(ColorRole::textSecondary));
        painter.setFont(font());
        // The box above fills the whole widget, while the text keeps to the contents rectangle,
        // which leaves out the 8 pixels at either side set in the constructor.
        Painting::drawText(painter, contentsRect(), Qt::AlignVCenter | Qt::AlignLeading, text());
    }
};

// A due-day chip of a bill: the days in the number style's digits (a count beside the word
// "days", not an amount), outlined while they are the due date's.
class DayChip : public TextButton {
public:
    DayChip(std::int64_t days, QWidget* parent)
        : TextButton(QString::fromStdString(L10n::number(days)), ColorRole::textPrimary, Theme::amount(12), parent) {
        // Said with its unit, as the words after the chips read it: "7 days", not "7".
        setToolTip(kelvo::trn("%ld days", "1 day", days));
        setAccessibleName(toolTip());
        setMinimumWidth(28);
    }
    // Besides the outline, this flag is what the bill row's choice group reads back through
    // `outlined()` to know which chip is chosen.
    void setOutlined(bool outlined) {
        outlined_ = outlined;
        update();
    }
    [[nodiscard]] bool outlined() const { return outlined_; }
    [[nodiscard]] QSize sizeHint() const override {
        // Adds 12 pixels to the button's own width but goes no lower than 28: a hint of 20 gives
        // 32, and a hint of 10 would give 22 and so becomes 28.
        return QSize(std::max(28, TextButton::sizeHint().width() + 12), 24);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(ColorRole::bgHover),
                             outlined_ ? Theme::color(ColorRole::textPrimary) : QColor(Qt::transparent), 1);
        // Qt allows one active painter on a widget at a time, so the first must end before the
        // second begins.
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

// One row of the totals under the lines: its label and amount, the total in bold.
class TotalLine : public QWidget {
public:
    explicit TotalLine(QWidget* parent) : QWidget(parent) {
        row_ = new QHBoxLayout(this);
        row_->setSpacing(10);
        // The stretch takes the spare width, which pushes label and amount to the trailing edge.
        row_->addStretch(1);
        auto* labels = new QVBoxLayout;
        labels->setSpacing(1);
        label_ = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, this);
        // The line under the label (the discounts a subtotal is after), ending where it ends.
        sub_ = textLabel({}, Theme::system(11), ColorRole::textTertiary, this);
        sub_->setAlignment(Qt::AlignTrailing);
        labels->addWidget(label_, 0, Qt::AlignTrailing);
        labels->addWidget(sub_, 0, Qt::AlignTrailing);
        value_ = textLabel({}, Theme::amount(12), ColorRole::textSecondary, this);
        // An amount cut short with an ellipsis could be misread, so it is shown whole.
        value_->setElide(Qt::ElideNone);
        row_->addLayout(labels);
        // Aligned to the top so that the amount stays level with the label when a second line
        // appears under it.
        row_->addWidget(value_, 0, Qt::AlignTop);
    }
    // Sets the fonts, roles and margins in both cases, because the editor reuses these widgets by
    // position: a widget that showed a plain row may have to show the bold total after the next
    // refresh, and the other way round.
    void setRow(const EditorTexts::TotalRow& total) {
        row_->setContentsMargins(0, total.strong ? 2 : 0, 0, 0);
        sub_->setText(total.sub.value_or(QString()));
        // A hidden label takes no room in the layout, so a row without a second line is only as
        // tall as its label and amount.
        sub_->setVisible(total.sub.has_value());
        label_->setText(total.label);
        label_->setFont(total.strong ? Theme::system(13, QFont::DemiBold) : Theme::uiSmall());
        label_->setRole(total.strong ? ColorRole::textPrimary : ColorRole::textSecondary);
        value_->setText(total.value);
        value_->setFont(total.strong ? Theme::amount(14, QFont::DemiBold) : Theme::amount(12));
        value_->setRole(total.strong ? ColorRole::textPrimary : ColorRole::textSecondary);
    }

private:
    QHBoxLayout* row_;
    TextLabel* label_;
    TextLabel* sub_;
    TextLabel* value_;
};

// The footer's save buttons, in the order `EditorTexts::footer` lists them.
constexpr const char* saveNames[] = {"editorSave", "editorSaveIssue"};

} // namespace

// Makes an unsaved quote with a fresh id, dated `today`. A quote here is a document of the invoice
// kind that carries a quote status; the caller passes it to the editor as an existing document of
// that kind.
BusinessDocument newQuote(const Workspace& books, LocalDate today) {
    BusinessDocument quote;
    quote.id = Uuid::random();
    quote.kind = DocumentKind::invoice;
    // When no next number can be given, the quote starts with an empty one rather than failing.
    quote.number = nextQuoteNumber(books, today).value_or("");
    quote.issueDate = today;
    // A quote dated 1 March therefore runs until 31 March.
    quote.dueDate = today.addingDays(30);
    quote.currency = books.reporting;
    // Goes with the line above: the quote starts in the books' reporting currency, where one unit
    // is worth one unit.
    quote.rate = Decimal(1);
    quote.status = DocumentStatus::draft;
    quote.quoteStatus = QuoteStatus::open;
    return quote;
}

// The form is opened in the initialiser list because the build methods below read it for the kind
// and mode. The order of the body matters too: first the opening snapshot, then the callback that
// derives figures and option lists, then the controls that use them, and last the scaffold around
// content and footer.
DocumentEditor::DocumentEditor(AppStore& store, ViewContext& context, DocumentPaperParts parts, DocumentKind kind,
                               const std::optional<BusinessDocument>& document, const std::optional<Uuid>& contactID,
                               LocalDate today, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(std::move(parts)), today_(today),
      close_(std::move(close)),
      host_(new FormHost<EditorForm>(
          EditorForm::open(kind, document, contactID, store.workspace(), today, Format::state().locale), this)) {
    setObjectName(QStringLiteral("documentEditor"));
    // What a save would have written at opening, or none when the form builds no document yet. The
    // footer and `holdsEdits` compare against it, so it must be taken before the user can change
    // anything.
    openedBuilt_ = host_->form().built(store_.workspace());
    // What the form derives over the books, and the cards' option lists, before any control
    // reads them; again when the books change while the sheet is open.
    host_->onRefresh(this, [this] {
        // Worked out once per refresh and shared, so the title, totals, footer and line cards show
        // figures of the same state.
        derived_ = host_->form().derive(store_.workspace());
        refreshOptions();
    });
    // Changes to the books from elsewhere, such as a new tax code or brand, reach the open sheet
    // this way, without touching what the user typed.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 0, 24, 16);
    stack->setSpacing(16);
    QVBoxLayout* fields = nullptr;
    QWidget* fieldsBox = column(content, &fields, 16);
    fields->addWidget(buildNotice(fieldsBox));
    fields->addLayout(buildFirstRow(fieldsBox));
    fields->addWidget(buildSecondRow(fieldsBox));
    // Invoices, quotes and credits have no such row and get null back.
    if (QWidget* bill = buildBillRow(fieldsBox)) fields->addWidget(bill);
    stack->addWidget(fieldsBox);
    // The stretch gives spare height to the lines, so the fields above and the totals below keep
    // their natural size.
    stack->addWidget(buildLines(), 1);
    stack->addWidget(buildBottom());
    // Built before the scaffold, which takes it, and kept in a member so that the keyboard
    // shortcut below can press its buttons.
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->onRefresh(scaffold, [this, scaffold] {
        SheetScaffold::Props frame;
        frame.title = EditorTexts::title(host_->form(), derived_);
        frame.subtitle = interfaceDirected(EditorTexts::subtitle(host_->form(), store_.workspace()));
        frame.width = 960;
        scaffold->setProps(frame);
    });
    layout->addWidget(scaffold);

    saveOnControlReturn(this, [this] {
        // The footer presses the default button as it stands after the last key.
        if (host_->refreshQueued()) host_->refreshNow();
        // Worked out afresh, because which button is the default depends on the form and the books
        // as they are now. Its index is then used to find the button's name in `saveNames`.
        const EditorTexts::Footer footer = EditorTexts::footer(host_->form(), derived_, store_.workspace());
        for (std::size_t i = 0; i < footer.buttons.size() && i < std::size(saveNames); ++i)
            if (footer.buttons[i].defaultAction) footer_->press(QString::fromLatin1(saveNames[i]));
    });
}

DocumentEditor::~DocumentEditor() = default;

LineCard* DocumentEditor::card(const Uuid& id) const { return cards_.find(id); }

void DocumentEditor::edit(const std::function<void(EditorForm&)>& change) { host_->edit(change); }

// Builds the box even when there is nothing to say and lets the refresh show or hide it, so a
// notice can come and go with the form and the books.
QWidget* DocumentEditor::buildNotice(QWidget* parent) {
    auto* notice = new RoundedBox(parent);
    notice->setObjectName(QStringLiteral("editorNotice"));
    notice->setLook({ColorRole::bgHover, 1, ColorRole::border, 1, 8});
    auto* noticeRow = new QHBoxLayout(notice);
    noticeRow->setContentsMargins(12, 12, 12, 12);
    noticeRow->setSpacing(10);
    // The notice's symbol follows the mode, which is fixed for the sheet's life.
    if (const std::optional<EditorTexts::Notice> opening = EditorTexts::notice(host_->form(), store_.workspace()))
        noticeRow->addWidget(symbolMark(opening->symbol, 12, ColorRole::textSecondary, notice), 0, Qt::AlignTop);
    auto* noticeTexts = new QVBoxLayout;
    noticeTexts->setSpacing(3);
    TextLabel* title = textLabel({}, Theme::uiMedium(), ColorRole::textPrimary, notice);
    TextLabel* body = textLabel({}, Theme::uiSmall(), ColorRole::textSecondary, notice, true);
    auto* credit = new TextButton({}, ColorRole::accentText, Theme::system(12, QFont::Medium), notice);
    credit->setObjectName(QStringLiteral("editorCreditNote"));
    // The credit note is made for the document as stored, so the click does nothing on a form that
    // has no original.
    credit->onClick = [this] {
        if (const std::optional<BusinessDocument>& original = host_->form().original)
            store_.setSheet(EditorSheet{sheets::CreditNote{original->id}});
    };
    noticeTexts->addWidget(title);
    noticeTexts->addWidget(body);
    noticeTexts->addSpacing(2);
    noticeTexts->addWidget(credit, 0, Qt::AlignLeading);
    noticeRow->addLayout(noticeTexts, 1);
    host_->onRefresh(notice, [this, notice, title, body, credit] {
        const std::optional<EditorTexts::Notice> shown = EditorTexts::notice(host_->form(), store_.workspace());
        notice->setVisible(shown.has_value());
        // With no notice the box is hidden and its old texts stay in place unseen; the lines below
        // need a value to read.
        if (!shown) return;
        title->setText(shown->title);
        body->setText(shown->body);
        // The button belongs to notices that offer a credit note; the others show title and body
        // alone.
        credit->setVisible(shown->creditTitle.has_value());
        if (shown->creditTitle) credit->setTitle(*shown->creditTitle);
    });
    return notice;
}

// First row: contact, number, issue date, due date.
QLayout* DocumentEditor::buildFirstRow(QWidget* parent) {
    // Read while building, for choices that hold for the sheet's life, such as kind and mode. The
    // callbacks ask the host for the form again instead of keeping this reference, so they see the
    // current values.
    const EditorForm& opening = host_->form();
    const bool invoice = opening.kind == DocumentKind::invoice;
    const bool details = opening.mode == EditorMode::details;
    auto* first = new QHBoxLayout;
    first->setSpacing(12);
    auto* contact = host_->bind(new ASelect(parent), [this, invoice](const EditorForm& f) {
        const Workspace& books = store_.workspace();
        // Works out the paper look for whichever contact, currency and brand the option list asks
        // about, so an option can show the look that would follow from choosing it.
        const EditorTexts::LookOf look = [&](const std::optional<Uuid>& contact, const CurrencyCode& currency,
                                             const std::optional<Uuid>& brand) {
            return lookOf(parts_, books, std::nullopt, contact, currency, brand, std::nullopt);
        };
        return ASelect::Props{selectOptions(EditorTexts::contactOptions(f, books, look)), QVariant::fromValue(f.contactID),
                              QString::fromUtf8(textKey("Choose…")),
                              invoice ? QStringLiteral("person") : QStringLiteral("storefront"), false, 360, 2,
                              std::nullopt};
    });
    contact->setObjectName(QStringLiteral("editorContact"));
    // The contact cannot be changed on a credit or in details mode. Details mode also locks the
    // issue date, a bill's currency and adding lines.
    contact->setEnabled(!opening.credited && !details);
    // Goes through the form's own method with the books at hand, as do brand, currency and issue
    // date, whereas fields such as the due date and reference are assigned directly.
    contact->onPick = selectPick<std::optional<Uuid>>(host_->editor(
        [this](EditorForm& f, const std::optional<Uuid>& id) { f.setContact(store_.workspace(), id); }));
    first->addWidget(new FormRow(trKit(EditorTexts::contactLabel(opening).toStdString()), contact, parent), 1,
                     Qt::AlignTop);

    // The column holds both looks of the number at once, and its refresh picks one. While the
    // number is given on issue it shows the "Draft" box, a caption and "Edit"; otherwise it shows
    // the text field, with "Automatic" where the form allows going back and a message when the
    // number is taken.
    QVBoxLayout* number = nullptr;
    QWidget* numberColumn = column(parent, &number, 5);
    auto* numberHead = new QHBoxLayout;
    numberHead->setSpacing(4);
    numberHead->addWidget(textLabel(trKit("Number"), Theme::uiMedium(), ColorRole::textSecondary, numberColumn));
    numberHead->addStretch(1);
    auto* numberEdit = new TextButton(trKit("Edit"), ColorRole::accentText, Theme::system(12, QFont::Medium), numberColumn);
    numberEdit->setObjectName(QStringLiteral("numberEdit"));
    numberEdit->setToolTip(trKit("Type a number"));
    // Called by the field it edits, as the form names it.
    numberEdit->setAccessibleName(rowName(trKit("Edit"), trKit("Number")));
    numberHead->addWidget(numberEdit);
    auto* numberAutomatic = new TextButton(trKit("Automatic"), ColorRole::accentText, Theme::system(12, QFont::Medium),
                                           numberColumn);
    numberAutomatic->setObjectName(QStringLiteral("numberAutomatic"));
    numberAutomatic->setToolTip(trKit("Number it on issue"));
    numberHead->addWidget(numberAutomatic);
    number->addLayout(numberHead);
    auto* numberDisplay = new DraftBox(numberColumn);
    numberDisplay->setText(trKit("Draft"));
    number->addWidget(numberDisplay);
    TextLabel* numberCaption = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, numberColumn);
    numberCaption->setObjectName(QStringLiteral("editorNumberCaption"));
    number->addWidget(numberCaption);
    auto* numberField = new TextField(numberColumn);
    numberField->setObjectName(QStringLiteral("editorNumber"));
    // Named as a form row names its field: this column's head holds buttons beside the label.
    numberField->editor()->setAccessibleName(trKit("Number"));
    numberField->editor()->setFont(Theme::amount(12));
    numberField->onEdited = host_->editor([](EditorForm& f, const QString& text) { f.number = text.toStdString(); });
    number->addWidget(numberField);
    // Each button goes once pressed: "Edit" gives the keys to the number it opens for typing,
    // "Automatic" to "Edit" again.
    numberEdit->onClick = [this, numberField] {
        host_->edit([](EditorForm& f) { f.typingNumber = true; });
        // The text field stays hidden until a refresh has run, and a hidden widget cannot take the
        // keys, so the refresh is done now instead of being left for later.
        host_->refreshNow();
        numberField->editor()->setFocus(Qt::OtherFocusReason);
    };
    numberAutomatic->onClick = [this, numberEdit] {
        // Clears the typed number as well as the flag, so no leftover text remains in the form
        // behind the "Draft" box.
        host_->edit([](EditorForm& f) {
            f.number.clear();
            f.typingNumber = false;
        });
        // Brings "Edit" back into view before it is given the focus, for the same reason as above.
        host_->refreshNow();
        numberEdit->setFocus(Qt::OtherFocusReason);
    };
    TextLabel* numberTaken = textLabel({}, Theme::uiSmall(), ColorRole::negative, numberColumn, true);
    number->addWidget(numberTaken);
    host_->onRefresh(numberColumn, [=, this] {
        const EditorForm& f = host_->form();
        const EditorTexts::NumberField shown = EditorTexts::numberField(f, derived_);
        // The width depends on the state shown, so it is set on each refresh, and the caption
        // below is measured against it.
        numberColumn->setFixedWidth(static_cast<int>(shown.width));
        numberDisplay->setVisible(shown.onIssue);
        numberCaption->setVisible(shown.onIssue);
        numberCaption->setText(shown.caption);
        // On one line, shrinking to no less than 0.8 of its size where the words run longer
        // than the column.
        const double needed = QFontMetricsF(Theme::uiSmall()).horizontalAdvance(shown.caption);
        // A caption 130 wide in a column of 120 gives 0.92, which makes 11 pixels. One 200 wide
        // would need 0.6, is held at 0.8 and gets 9 pixels, which is still too wide for the
        // column.
        const double scale = needed > shown.width ? std::max(0.8, shown.width / needed) : 1.0;
        numberCaption->setFont(Theme::system(std::floor(12 * scale))); // whole pixels, rounded down to fit
        numberEdit->setVisible(shown.onIssue);
        numberAutomatic->setVisible(!shown.onIssue && shown.showsAutomatic);
        numberField->setVisible(!shown.onIssue);
        numberField->setProps({qs(f.number), shown.placeholder, shown.inputEnabled, Qt::AlignLeading});
        numberTaken->setVisible(!shown.onIssue && shown.takenMessage.has_value());
        if (shown.takenMessage) numberTaken->setText(*shown.takenMessage);
    });
    first->addWidget(numberColumn, 0, Qt::AlignTop);

    // Today is asked of the store at each refresh rather than taken from the day the sheet was
    // opened with, so it can move on while the sheet stays open.
    auto* issueDate = host_->bind(new ADateField(parent), [this](const EditorForm& f) {
        return ADateField::Props{f.issueDate, store_.today()};
    });
    issueDate->setObjectName(QStringLiteral("editorIssueDate"));
    issueDate->setFixedWidth(160);
    issueDate->setEnabled(!details);
    // Uses the form's method because a new issue date is worked out against the books; the due
    // date field further down is a plain assignment.
    issueDate->onChange = host_->editor([this](EditorForm& f, LocalDate day) { f.setIssueDate(store_.workspace(), day); });
    first->addWidget(new FormRow(trKit(EditorTexts::dateLabel(opening).toStdString()), issueDate, parent), 0,
                     Qt::AlignTop);

    QVBoxLayout* due = nullptr;
    QWidget* dueColumn = column(parent, &due, 6);
    dueColumn->setFixedWidth(160);
    auto* dueHead = new QHBoxLayout;
    dueHead->setSpacing(4);
    dueHead->addWidget(textLabel(EditorTexts::dueLabel(opening), Theme::uiMedium(), ColorRole::textSecondary, dueColumn));
    dueHead->addStretch(1);
    // The caption exists twice, once as plain text and once inside the dropdown. Both get the same
    // words at each refresh and just one of the two is visible, depending on whether the form
    // offers the presets as a menu.
    TextLabel* dueCaption = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, dueColumn);
    dueCaption->setElide(Qt::ElideNone);
    TextLabel* dueMenuLabel = textLabel({}, Theme::uiSmall(), ColorRole::textTertiary, nullptr);
    dueMenuLabel->setElide(Qt::ElideNone);
    auto* menu = new ADropdown(dueMenuLabel, dueColumn);
    menu->setObjectName(QStringLiteral("editorDueMenu"));
    // Called by the days it shows (its refresh names it), what it offers said after them.
    menu->setToolTip(kelvo::tr("Due in 7, 15, 30 or 45 days"));
    // Each preset counts from the issue date in the form when it is picked, not from today: with
    // an issue date of 10 March, "In 30 days" gives 9 April.
    std::vector<DropdownItem> presets;
    for (const std::int64_t days : duePresets)
        presets.push_back({kelvo::trn("In %ld days", "In 1 day", days), std::nullopt, false, std::nullopt, false,
                           host_->editor([days](EditorForm& f) { f.dueDate = f.issueDate.addingDays(days); })});
    menu->setProps({std::move(presets), 180, false});
    dueHead->addWidget(menu);
    dueHead->addWidget(dueCaption);
    due->addLayout(dueHead);
    auto* dueDate = host_->bind(new ADateField(dueColumn), [this](const EditorForm& f) {
        return ADateField::Props{f.dueDate, store_.today()};
    });
    dueDate->setObjectName(QStringLiteral("editorDueDate"));
    dueDate->setAccessibleName(EditorTexts::dueLabel(opening));
    dueDate->onChange = host_->editor([](EditorForm& f, LocalDate day) { f.dueDate = day; });
    due->addWidget(dueDate);
    host_->onRefresh(dueColumn, [=, this] {
        const EditorForm& f = host_->form();
        // Hides label, menu and field together, so a form without a due date leaves no gap in the
        // row.
        dueColumn->setVisible(EditorTexts::showsDueField(f));
        const QString caption = EditorTexts::dueCaption(f);
        const bool menuShown = EditorTexts::dueCaptionIsMenu(f);
        dueCaption->setText(caption);
        dueCaption->setVisible(!menuShown);
        dueMenuLabel->setText(caption);
        menu->setAccessibleName(caption);
        menu->setVisible(menuShown);
        // The label inside has new words and so perhaps another width; the layout has to be told
        // to ask for the size again.
        menu->updateGeometry();
    });
    first->addWidget(dueColumn, 0, Qt::AlignTop);
    return first;
}

// Second row: brand and reference (with the paper strip) for invoices and quotes; brand and
// reason for credit notes.
QWidget* DocumentEditor::buildSecondRow(QWidget* parent) {
    const EditorForm& opening = host_->form();
    const bool invoice = opening.kind == DocumentKind::invoice;
    auto* box = new QWidget(parent);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(0, 0, 0, 0);
    boxColumn->setSpacing(16);
    auto* brandRow = new QWidget(box);
    // A plain bill shows neither brand nor reference, so the whole row is hidden for it. Credits
    // of either kind keep the row for their reason.
    brandRow->setVisible(invoice || opening.credited);
    auto* brandLayout = new QHBoxLayout(brandRow);
    brandLayout->setContentsMargins(0, 0, 0, 0);
    brandLayout->setSpacing(12);
    auto* brand = host_->bind(new ASelect(brandRow), [this](const EditorForm& f) {
        return ASelect::Props{selectOptions(EditorTexts::brandOptions(store_.workspace())), QVariant::fromValue(f.brandID),
                              QString::fromUtf8(textKey("Choose…")), QStringLiteral("signature"), false, 260, 1,
                              std::nullopt};
    });
    brand->setObjectName(QStringLiteral("editorBrand"));
    brand->onPick = selectPick<std::optional<Uuid>>(host_->editor(
        [this](EditorForm& f, const std::optional<Uuid>& id) { f.setBrand(store_.workspace(), id); }));
    auto* brandField = new FormRow(TextKey("Brand"), brand, std::nullopt, brandRow);
    brandField->setFixedWidth(300);
    // Checked again at each refresh, so the field appears once the books get their first brand and
    // goes with the last one. Bills and vendor credits do not show it.
    host_->onRefresh(brandField, [this, brandField, invoice] {
        brandField->setVisible(invoice && !store_.workspace().brands.empty());
    });
    brandLayout->addWidget(brandField, 0, Qt::AlignTop);
    // The reason is kept in `memo`, the same field that the note in `buildBottom` edits for other
    // documents. That note is left out for credits, so a sheet has one control writing to it.
    if (opening.credited) {
        auto* reason = host_->bind(new TextField(brandRow), [](const EditorForm& f) {
            return TextField::Props{qs(f.memo), QString::fromUtf8(textKey("e.g. Hours not delivered in October")), true,
                                    Qt::AlignLeading};
        });
        reason->setObjectName(QStringLiteral("editorReason"));
        reason->onEdited = host_->editor([](EditorForm& f, const QString& text) { f.memo = text.toStdString(); });
        brandLayout->addWidget(new FormRow(TextKey("Reason on the credit note"), reason, std::nullopt, brandRow), 1,
                               Qt::AlignTop);
    } else {
        auto* reference = host_->bind(new TextField(brandRow), [](const EditorForm& f) {
            return TextField::Props{qs(f.reference),
                                    QString::fromUtf8(textKey("Optional, e.g. the customer’s purchase order")), true,
                                    Qt::AlignLeading};
        });
        reference->setObjectName(QStringLiteral("editorReference"));
        reference->onEdited = host_->editor([](EditorForm& f, const QString& text) { f.reference = text.toStdString(); });
        brandLayout->addWidget(new FormRow(TextKey("Reference or PO number"), reference, std::nullopt, brandRow), 1,
                               Qt::AlignTop);
    }
    boxColumn->addWidget(brandRow);
    // What follows is the paper strip with language, currency, rate and design, which is built for
    // invoices and quotes alone.
    if (!invoice || opening.credited) return box;
    auto* paper = new PaperStripView(box);
    paper->onLanguage = host_->editor([](EditorForm& f, const std::optional<std::string>& code) { f.language = code; });
    paper->onCurrency = host_->editor(
        [this](EditorForm& f, const CurrencyCode& code) { f.setCurrency(store_.workspace(), code); });
    paper->onRate = host_->editor([](EditorForm& f, const std::string& text) { f.rate = text; });
    paper->onDesign = [this] {
        // Closing may destroy this editor, and with it `close_` and `this`. The store pointer and
        // a copy of the callback are therefore taken first, and nothing after the call goes
        // through the editor.
        AppStore* store = &store_;
        if (const std::function<void()> close = close_) close();
        store->openSettings(SettingsSection::invoiceDesign);
    };
    host_->onRefresh(paper, [this, paper] {
        const Workspace& books = store_.workspace();
        // The look is worked out from the form's current language, contact, currency and brand, so
        // the strip follows a choice before anything is saved.
        const EditorForm& f = host_->form();
        const PaperLook page = lookOf(parts_, books, f.language, f.contactID, f.currency, f.brandID,
                                      EditorTexts::paperSource(f, books), f.isQuote());
        PaperStripView::Props strip;
        strip.books = &books;
        strip.language = f.language;
        strip.currency = f.currency;
        strip.rate = f.rate;
        strip.date = f.issueDate;
        strip.total = derived_.builtTotal;
        strip.locked = f.mode == EditorMode::details;
        // The first choice names the language the contact's documents would use, in that
        // language's own name. It is rebuilt with each refresh because the contact can change
        // while the sheet is open.
        strip.languages = selectOptions(
            documentLanguages(kelvo::tr("Customer’s · %@", nativeName(defaultPrintLanguage(books, f.contactID)))));
        strip.strip = EditorTexts::paperStrip(f, books, page);
        paper->setProps(strip);
    });
    boxColumn->addWidget(paper);
    return box;
}

// The row of a bill (not a vendor credit): the due-day chips, the currency and its rate.
QWidget* DocumentEditor::buildBillRow(QWidget* parent) {
    const EditorForm& opening = host_->form();
    // Null tells the constructor to add no row. The other kinds choose their currency in the paper
    // strip, or have no currency choice here at all.
    if (opening.kind == DocumentKind::invoice || opening.credited) return nullptr;
    const bool details = opening.mode == EditorMode::details;
    auto* billRow = new QWidget(parent);
    auto* billColumn = new QVBoxLayout(billRow);
    billColumn->setContentsMargins(0, 0, 0, 0);
    billColumn->setSpacing(10);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(textLabel(trKit("Due in"), Theme::uiSmall(), ColorRole::textSecondary, billRow));
    std::vector<DayChip*> dayChips;
    // The chips and the date field write the same value. A chip sets it outright, counted from the
    // issue date, and a date picked by hand can move the outline to another chip or remove it.
    for (const std::int64_t days : duePresets) {
        auto* chip = new DayChip(days, billRow);
        dayChips.push_back(chip);
        chip->setObjectName(QStringLiteral("dueChip%1").arg(days));
        chip->onClick = host_->editor([days](EditorForm& f) { f.dueDate = f.issueDate.addingDays(days); });
        host_->onRefresh(chip, [this, chip, days] {
            const EditorForm& f = host_->form();
            // Compares the distance between the dates instead of remembering the last click:
            // issued 1 June and due 16 June outlines 15, while due 12 June is 11 days and outlines
            // none.
            chip->setOutlined(editorDays(f.issueDate, f.dueDate) == days);
        });
        chips->addWidget(chip);
    }
    // The due days are one choice: one Tab stop, the arrows choosing among them.
    auto* dueDays = new ChoiceGroup(billRow, dayChips);
    // Reads the outlines that the chips' own callbacks have just set, so it is registered after
    // them.
    host_->onRefresh(billRow, [dueDays, dayChips] {
        dueDays->chooseWhere(dayChips, [](const DayChip* chip) { return chip->outlined(); });
    });
    chips->addWidget(textLabel(EditorTexts::dueChipsUnit(), Theme::uiSmall(), ColorRole::textSecondary, billRow));
    chips->addStretch(1);
    chips->addWidget(textLabel(trKit("Currency"), Theme::uiSmall(), ColorRole::textSecondary, billRow));
    auto* currency = host_->bind(new ASelect(billRow), [this](const EditorForm& f) {
        // The form's own currency goes in first, so the selected value is among the choices even
        // when nothing in the books uses it yet.
        std::vector<CurrencyCode> inUse{f.currency};
        for (const CurrencyCode& code : currenciesInUse(store_.workspace())) inUse.push_back(code);
        return ASelect::Props{selectOptions(PickerOptions::currencies(inUse, false, Format::state().language)),
                              QVariant::fromValue(f.currency), QString::fromUtf8(textKey("Choose…")), std::nullopt, true,
                              340, 1, std::nullopt};
    });
    currency->setObjectName(QStringLiteral("editorBillCurrency"));
    currency->setAccessibleName(trKit("Currency")); // as the label before it reads
    currency->setEnabled(!details);
    currency->onPick = selectPick<CurrencyCode>(
        host_->editor([this](EditorForm& f, const CurrencyCode& code) { f.setCurrency(store_.workspace(), code); }));
    chips->addWidget(currency);
    billColumn->addLayout(chips);
    auto* rate = new DocumentRateLine(billRow);
    rate->onChange = host_->editor([](EditorForm& f, const std::string& text) { f.rate = text; });
    host_->onRefresh(rate, [this, rate, details] {
        const Workspace& books = store_.workspace();
        const EditorForm& f = host_->form();
        // A bill in the reporting currency needs no rate, so the line shows for foreign currencies
        // alone. The rate kept in the form is not cleared by hiding it.
        rate->setVisible(f.currency != books.reporting);
        rate->setProps({&books, f.rate, f.currency, f.issueDate, derived_.builtTotal, std::nullopt,
                        ColorRole::textTertiary, !details});
    });
    billColumn->addWidget(rate);
    return billRow;
}

// Builds the column captions and, under them, the scrolling list of line cards. The captions stay
// outside the scrolling part, so they remain in view when there are many lines.
QWidget* DocumentEditor::buildLines() {
    QVBoxLayout* lines = nullptr;
    QWidget* box = column(nullptr, &lines, 6);
    auto* linesHeader = new QWidget(box);
    auto* header = new QHBoxLayout(linesHeader);
    header->setContentsMargins(9, 0, 9, 0);
    header->setSpacing(8);
    // A width of 0 marks the caption that takes whatever room is left; a positive width is fixed.
    const auto caption = [&](const char* key, int width, Qt::Alignment align) {
        auto* label = textLabel(trKit(key), Theme::caption(), ColorRole::textTertiary, linesHeader);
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
    lines->addWidget(linesHeader);
    auto* cards = new QWidget;
    auto* cardsLayout = new QVBoxLayout(cards);
    cardsLayout->setContentsMargins(0, 0, 0, 1);
    cardsLayout->setSpacing(8);
    // One card per line, kept while the line stays: the card the user types in is never made
    // again. Cards are children of `cards` and deleted with it or when their line goes.
    host_->onRefresh(cards, [this, cards, cardsLayout] {
        // Used by reference within this one refresh, so the ids and the properties below come from
        // the same lines in the same order.
        const std::vector<EditorLine>& formLines = host_->form().lines;
        std::vector<Uuid> ids;
        ids.reserve(formLines.size());
        for (const EditorLine& line : formLines) ids.push_back(line.id);
        // A card is matched to its line by id, not by place. When the second of three lines goes,
        // its card goes with it, and the third card stays and is merely renumbered from 3 to 2.
        cards_.sync(
            cardsLayout, 0, ids,
            [this, cards](const Uuid& id) {
                auto* card = new LineCard(cards);
                // Keeps the id and looks the line up at each change, because a reference into the
                // list would not survive lines being added or removed. If the line is gone, the
                // change has no effect.
                card->onChange = [this, id](const LineCard::Change& change) {
                    host_->edit([&](EditorForm& f) {
                        for (EditorLine& line : f.lines)
                            if (line.id == id) change(line);
                    });
                };
                card->onRemove = host_->editor([id](EditorForm& f) { f.removeLine(id); });
                return card;
            },
            [&](LineCard* card, std::size_t i) { card->setProps(cardProps(formLines[i], i + 1)); });
    });
    lines->addWidget(new SheetScrollingPart(150, cards, box), 1);
    return box;
}

// Runs with every refresh, so it has to cost little when nothing relevant changed. It keeps copies
// of the accounts and tax codes last used and rebuilds the lists when the books no longer share
// storage with those copies.
void DocumentEditor::refreshOptions() {
    const Workspace& books = store_.workspace();
    // The options are the same for every card but one whose account is archived.
    if (accountsSeen_.sharesStorageWith(books.accounts) && taxesSeen_.sharesStorageWith(books.taxCodes) &&
        !accounts_.empty())
        return;
    accountsSeen_ = books.accounts;
    taxesSeen_ = books.taxCodes;
    accounts_ = selectOptions(EditorTexts::accountOptions(books, host_->form().kind, std::nullopt));
    taxes_ = selectOptions(EditorTexts::taxOptions(books));
    // These lists were made from the earlier accounts; `cardProps` makes them again for the lines
    // that need one.
    ownAccounts_.clear();
    // The cards get pointers to the lists, and `accounts_` and `taxes_` keep their addresses when
    // refilled, so the pointer alone would not show that the content changed. The number does.
    ++optionsRevision_;
}

// Gathers what one card shows. `number` counts from 1. The tax and account lists are passed as
// pointers to members of this editor, so `refreshOptions` must have run first in the same refresh,
// as the constructor's first callback sees to.
LineCard::Props DocumentEditor::cardProps(const EditorLine& line, std::size_t number) {
    const EditorForm& f = host_->form();
    LineCard::Props props;
    props.line = line;
    props.number = number;
    props.currency = f.currency;
    props.showsDiscount = derived_.showsDiscount;
    props.locked = f.mode == EditorMode::details;
    // The last remaining line cannot be removed, so the user is not left with an empty list.
    props.canRemove = f.lines.size() > 1;
    props.locale = f.locale;
    props.taxes = &taxes_;
    props.accounts = &accounts_;
    props.optionsRevision = optionsRevision_;
    // An archived account is offered only on the line that uses it.
    if (line.accountID && std::none_of(accounts_.begin(), accounts_.end(), [&](const AnyOption& option) {
            return option.value.value<std::optional<Uuid>>() == line.accountID;
        })) {
        std::vector<AnyOption>& own = ownAccounts_[line.id];
        // Built at the first refresh that needs it and reused at the next ones, until
        // `refreshOptions` empties the map.
        if (own.empty()) own = selectOptions(EditorTexts::accountOptions(store_.workspace(), f.kind, line.accountID));
        props.accounts = &own;
    }
    return props;
}

// Builds what stands below the lines: the line and discount buttons beside the totals, then the
// payment plan where the opened form can have one, then the note.
QWidget* DocumentEditor::buildBottom() {
    const EditorForm& opening = host_->form();
    const bool details = opening.mode == EditorMode::details;
    QVBoxLayout* bottom = nullptr;
    QWidget* box = column(nullptr, &bottom, 16);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    QVBoxLayout* left = nullptr;
    QWidget* leftColumn = column(box, &left, 6);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    auto* addLine = new TextButton(trKit("Add line"), ColorRole::accentText, Theme::uiMedium(), leftColumn);
    addLine->setObjectName(QStringLiteral("editorAddLine"));
    addLine->setSymbol(QStringLiteral("plus"), false, 12);
    addLine->setEnabled(!details);
    // The new line's description takes the keys.
    addLine->onClick = host_->editor([this](EditorForm& f) {
        // The new line is the last one, but its card does not exist until the next refresh. The
        // focus is therefore asked for by id and given once the card is there.
        f.addLine();
        cards_.focusWhenShown(f.lines.back().id);
    });
    buttons->addWidget(addLine);
    auto* addDiscount = new TextButton(trKit("Add discount"), ColorRole::accentText, Theme::uiMedium(), leftColumn);
    addDiscount->setObjectName(QStringLiteral("editorAddDiscount"));
    addDiscount->setSymbol(QStringLiteral("percent"), false, 12);
    // The button goes once pressed: the first line's discount, which it shows, takes the keys.
    addDiscount->onClick = host_->editor([this](EditorForm& f) {
        // No amount is set here; the flag just brings up the discount fields, which start with
        // what the lines hold.
        f.discountOn = true;
        if (!f.lines.empty()) cards_.focusWhenShown(f.lines.front().id, [](LineCard* card) { return card->discountField(); });
    });
    buttons->addWidget(addDiscount);
    buttons->addStretch(1);
    left->addLayout(buttons);
    TextLabel* discountHint = textLabel(trKit("Type 10% for a percentage, or an amount off the line."), Theme::uiSmall(),
                                        ColorRole::textTertiary, leftColumn);
    left->addWidget(discountHint);
    left->addStretch(1);
    host_->onRefresh(leftColumn, [this, addDiscount, discountHint, details] {
        // The button and the hint take turns: one before discounts are shown, the other after. In
        // details mode both are hidden, since the lines are locked.
        addDiscount->setVisible(!derived_.showsDiscount && !details);
        discountHint->setVisible(derived_.showsDiscount && !details);
    });
    top->addWidget(leftColumn, 1);
    QVBoxLayout* totalsLayout = nullptr;
    QWidget* totals = column(box, &totalsLayout, 4);
    totals->setMinimumWidth(260);
    // One row per total, kept by its place.
    auto totalRows = std::make_shared<KeyedWidgets<std::size_t, TotalLine>>();
    // The callback outlives this function, so it holds the row widgets through the shared pointer.
    host_->onRefresh(totals, [this, totals, totalsLayout, totalRows] {
        const std::vector<EditorTexts::TotalRow> rows = EditorTexts::totals(host_->form(), derived_, store_.workspace());
        // The rows have no id of their own, so 0, 1, 2 and so on serve as keys. Going from three
        // rows to four keeps the first three widgets and adds one; each of them is then filled
        // anew.
        std::vector<std::size_t> places(rows.size());
        std::iota(places.begin(), places.end(), std::size_t{0});
        const std::vector<TotalLine*>& shown =
            totalRows->sync(totalsLayout, 0, places, [totals](std::size_t) { return new TotalLine(totals); });
        for (std::size_t i = 0; i < rows.size(); ++i) shown[i]->setRow(rows[i]);
    });
    top->addWidget(totals, 0, Qt::AlignTop);
    bottom->addLayout(top);
    // Decided once for the sheet's life. For a form that can have a plan, the section's own
    // refresh still shows or hides it by the current figures.
    if (opening.canPlan()) bottom->addWidget(buildPlan(box));
    if (!opening.credited) {
        auto* note = host_->bind(new TextField(box), [](const EditorForm& f) {
            return TextField::Props{qs(f.memo), QString::fromUtf8(textKey("Optional, e.g. payment details")), true,
                                    Qt::AlignLeading};
        });
        note->setObjectName(QStringLiteral("editorNote"));
        note->onEdited = host_->editor([](EditorForm& f, const QString& text) { f.memo = text.toStdString(); });
        bottom->addWidget(new FormRow(opening.kind == DocumentKind::invoice ? TextKey("Note on the invoice")
                                                                            : TextKey("Note on the bill"),
                                      note, std::nullopt, box));
    }
    return box;
}

// Connects the payment plan section to the form. Each callback changes the form alone, and the
// refresh sends the result back to the section, so what it shows comes from the form rather than
// from its own controls.
QWidget* DocumentEditor::buildPlan(QWidget* parent) {
    auto* plan = new PlanSectionView(parent);
    plan->onToggle = host_->editor([this](EditorForm& f, bool on) { f.setPlanOn(store_.workspace(), on); });
    plan->onBilling = host_->editor([](EditorForm& f, PlanBilling billing) { f.billing = billing; });
    plan->onTermCount = host_->editor([](EditorForm& f, std::int64_t count) { f.termCount = count; });
    plan->onInterval = host_->editor([](EditorForm& f, PlanInterval interval) { f.interval = interval; });
    plan->onFirstDue = host_->editor([](EditorForm& f, LocalDate day) { f.firstDue = day; });
    plan->onSpread = host_->editor([this](EditorForm& f) { f.spreadEvenly(store_.workspace()); });
    // The section hands over the whole row, which replaces the term with the same id. A row whose
    // term is gone changes nothing.
    plan->onTerm = host_->editor([](EditorForm& f, const TermRow& row) {
        for (TermRow& term : f.terms)
            if (term.id == row.id) term = row;
    });
    // The row's own button asked: the row goes with the refresh on the next turn.
    plan->onRemoveTerm = host_->editor([](EditorForm& f, const Uuid& id) { f.removeTerm(id); });
    plan->onAddTerm = host_->editor([](EditorForm& f) { f.addTerm(); });
    host_->onRefresh(plan, [this, plan] {
        const EditorForm& f = host_->form();
        const bool details = f.mode == EditorMode::details;
        // While editing, the section shows even with the plan off, so that it can be switched on.
        // In details mode it shows just for a document that has a plan.
        plan->setVisible(derived_.canPlan && (!details || f.planOn));
        PlanSectionView::Props props;
        props.planOn = f.planOn;
        props.billing = f.billing;
        props.terms = f.terms;
        props.termCount = f.termCount;
        props.interval = f.interval;
        props.firstDue = f.firstDue;
        props.today = store_.today();
        props.currency = f.currency;
        props.details = details;
        props.total = EditorTexts::planTotal(derived_);
        props.check = EditorTexts::planCheck(f, derived_);
        plan->setProps(props);
    });
    return plan;
}

// Makes the footer with four fixed actions: preview, cancel and two save places. What the save
// places are called and do is asked of the form at each refresh and again at each press.
SheetFooter* DocumentEditor::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("editorPreview"), SheetFooter::Side::trailing, [this] { openPreview(); }});
    actions.push_back({QStringLiteral("editorCancel"), SheetFooter::Side::trailing, [this] {
                           // Called through a copy, because closing may destroy the editor and the
                           // member holding the function while it is still running.
                           if (const std::function<void()> close = close_) close();
                       }, false});
    // At most two save buttons; what each does follows the form.
    for (std::size_t i = 0; i < std::size(saveNames); ++i)
        actions.push_back({QString::fromLatin1(saveNames[i]), SheetFooter::Side::trailing, [this, i] {
                               // Asked again at the press, so the button does what its place means
                               // for the form as it is now, not what it meant when the footer was
                               // built.
                               const EditorTexts::Footer footer =
                                   EditorTexts::footer(host_->form(), derived_, store_.workspace());
                               // A place beyond the list has a hidden button and nothing to do.
                               // The action travels as a number and is turned back into its enum
                               // in `save`.
                               if (i < footer.buttons.size()) save(static_cast<int>(footer.buttons[i].action));
                           }});
    return host_->bind(new SheetFooter(std::move(actions)), [this](const EditorForm& f) {
        const EditorTexts::Footer footer = EditorTexts::footer(f, derived_, store_.workspace());
        // A stored document with nothing changed has nothing to save (issuing a draft is
        // something to do still).
        const bool unchanged = f.openedCopy && derived_.built && derived_.built == openedBuilt_;
        SheetFooter::Props props;
        // The buttons are matched to the actions above by position, so they have to be added in
        // the same order: preview, cancel, then the saves.
        props.buttons.push_back({TextKey("Preview"), SheetFooter::Look::plain, footer.previewEnabled, footer.showsPreview,
                                 QStringLiteral("eye")});
        props.buttons.push_back({TextKey("Cancel")});
        // Fills both save places even when the form offers one or none. The unused ones are marked
        // as not shown, which keeps the positions in step with the actions.
        for (std::size_t i = 0; i < std::size(saveNames); ++i) {
            SheetFooter::Button button;
            if (i < footer.buttons.size()) {
                const EditorTexts::FooterButton& shown = footer.buttons[i];
                button.shownTitle = shown.title;
                button.look = shown.primary ? SheetFooter::Look::primary : SheetFooter::Look::plain;
                button.enabled = shown.enabled && !(unchanged && shown.action != EditorTexts::SaveAction::saveAndIssue);
            } else {
                button.shown = false;
            }
            props.buttons.push_back(std::move(button));
        }
        props.status = footer.summary.value_or(QString());
        // A problem takes the place of the summary in the status text, so the user reads what
        // blocks the save instead of the usual figures.
        if (footer.problem) {
            props.status = *footer.problem;
            props.statusSymbol = QStringLiteral("exclamationmark.circle");
            props.tone = SheetFooter::Tone::warning;
        }
        return props;
    });
}

// Decides whether the form may be written now. It does nothing while a save is running or while
// the form builds no document, refuses a document that was removed meanwhile, asks first about one
// that was changed, and otherwise goes straight to `commit`.
void DocumentEditor::save(int action) {
    if (saving_) return;
    const Workspace& books = store_.workspace();
    // The document is built once here, and this same value is written in the end, even when a
    // question to the user comes in between.
    const std::optional<BusinessDocument> built = form().built(books);
    if (!built) return;
    if (form().removedSinceOpened(books)) {
        // Another writer deleted it after the sheet opened: saving would bring it back.
        const QString name = built->number.empty() ? kelvo::tr("Draft") : qs(built->number);
        store_.setAlert(AlertMessage{Uuid::random(), EditorTexts::failureTitle(*built),
                                     kelvo::tr("%@ was removed while you were editing it", name)});
        return;
    }
    const auto which = static_cast<EditorTexts::SaveAction>(action);
    // Two flags cover three cases: `issued` rewrites a document that is already issued, `issue`
    // saves a draft and issues it, and with neither set the draft is just stored.
    const bool issued = which == EditorTexts::SaveAction::saveIssued;
    const bool issue = which == EditorTexts::SaveAction::saveAndIssue;
    // The number the button named when it was pressed: the books may give another.
    const std::optional<std::string> named = issue ? EditorTexts::numberOnIssue(form(), derived_) : std::nullopt;
    if (form().changedSinceOpened(books)) {
        // Another writer (an agent, through the books file) saved this document after the sheet
        // opened: saving would overwrite that silently, so the user is asked first.
        QPointer<DocumentEditor> self(this);
        // Copied because the confirmation runs after this function has returned and its locals are
        // gone.
        const BusinessDocument document = *built;
        Confirmation confirmation;
        // A document without a number is called "Draft" in the question.
        confirmation.title = kelvo::tr("%@ changed while you were editing", qs(displayNumber(document, "")).isEmpty()
                                                                                ? kelvo::tr("Draft")
                                                                                : qs(document.number));
        confirmation.message = kelvo::tr("Someone else saved a change to it after you opened this editor. Save yours "
                                         "over it, or cancel and look at their change first.");
        confirmation.button = kelvo::tr("Save mine");
        confirmation.destructive = true;
        // The sheet may be closed before the user answers. The guarded pointer is then null and
        // nothing is written.
        confirmation.action = [self, document, issued, issue, named] {
            if (self) self->commit(document, issued, issue, named);
        };
        store_.setConfirmation(std::move(confirmation));
        return;
    }
    commit(*built, issued, issue, named);
}

// Writes the document through the store and, when that succeeds, selects a new one on its screen,
// closes the sheet and reports a number other than the one announced. `named` is the number the
// button promised, or none when nothing is being issued.
void DocumentEditor::commit(const BusinessDocument& document, bool issued, bool issue,
                            const std::optional<std::string>& named) {
    // Checked here as well as in `save`, because the confirmation's answer comes straight to this
    // function.
    if (saving_) return;
    saving_ = true;
    const LocalDate today = store_.today();
    const EditorMode mode = form().mode;
    // Has to be asked before the write: afterwards the document is in the books and would no
    // longer count as new.
    const bool made = form().isNew(store_.workspace());
    // The change is made inside the store's operation, which gets the title to use if it fails and
    // answers whether it went through.
    const bool saved = store_.perform(EditorTexts::failureTitle(document), [&](Workspace& books) {
        if (issued) saveIssuedBody(books, document, mode, today);
        else saveDraftBody(books, document, issue, today);
    });
    // Cleared before the result is looked at, so that after a failure the user can try again. The
    // sheet stays open then, with everything typed.
    saving_ = false;
    if (!saved) return;
    // Another writer may have taken the number the button named: the toast names the one given.
    std::optional<QString> renumbered;
    // Reads the number from the books after the write, since it is given there. If the button
    // named 14 and another writer had taken it, the stored document may carry 15, and the text
    // says so.
    if (const std::optional<std::size_t> at = DocumentIndex::firstPosition(store_.workspace().documents, document.id))
        renumbered = EditorTexts::issuedAsAnother(named, store_.workspace().documents[*at].number);
    // Kept as a local reference because the toast below is set after closing, when this editor may
    // no longer exist.
    AppStore& store = store_;
    // A new invoice or bill saved on its own screen is that screen's choice, its row given the
    // keys, however the editor was opened (the screen's button, the palette from elsewhere).
    const Screen screen = document.kind == DocumentKind::bill ? Screen::bills : Screen::invoices;
    // Applies to new invoices and bills whose list is on screen. Edited documents, quotes, and
    // documents made from another screen leave the selection as it is.
    if (made && !document.isQuote() && store.screen() == screen) {
        store.editState<DocumentsState>([&document](DocumentsState& state) { state.focusDocumentID = document.id; });
        // Needs the editor itself, so it comes before the sheet is closed.
        OverlayLayer::markKeysToChosenRow(this);
    }
    // From here on the function uses its own locals and nothing of the editor, which the callback
    // may have destroyed.
    if (const std::function<void()> close = close_) close();
    if (renumbered) {
        Toast toast;
        toast.symbol = QStringLiteral("exclamationmark.triangle");
        toast.text = *renumbered;
        toast.firm = true;
        store.setToast(std::move(toast));
    }
}

bool DocumentEditor::holdsEdits() const {
    // What a save would write against what it would have written as the sheet opened: a price
    // the field regrouped is no change. A form that builds no document yet (a new invoice
    // without its lines) holds what was typed once it differs from the one opened.
    std::optional<BusinessDocument> now = host_->form().built(store_.workspace());
    if (now && openedBuilt_) {
        now->id = openedBuilt_->id; // a new document is built under a fresh id each time
        return !(*now == *openedBuilt_);
    }
    // One of the two builds a document and the other does not, which is a change in itself, for
    // instance when a new invoice has just become complete.
    if (now || openedBuilt_) return true;
    return host_->isDirty();
}

// Previews the document as the form stands, without saving it. Nothing opens while the form builds
// no document or when the editor is not inside an overlay layer.
void DocumentEditor::openPreview() {
    const std::optional<BusinessDocument> built = form().built(store_.workspace());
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
    layer->openSheet(preview, done);
}

// Opens the editor that fits `sheet`, or returns null for a sheet of another sort and for a credit
// note without its document. The caller gets a widget without a parent.
QWidget* makeDocumentEditor(const EditorSheet& sheet, const std::optional<BusinessDocument>& document, LocalDate today,
                            AppStore& store, ViewContext& context, const DocumentPaperParts& parts,
                            std::function<void()> close) {
    // A document passed in takes precedence over the one the sheet carries, so a caller can supply
    // its own copy.
    if (const auto* open = std::get_if<sheets::Document>(&sheet))
        return new DocumentEditor(store, context, parts, open->kind, document ? document : open->document,
                                  std::nullopt, today, std::move(close));
    if (const auto* fresh = std::get_if<sheets::NewDocument>(&sheet))
        return new DocumentEditor(store, context, parts, fresh->kind, std::nullopt, fresh->contactID, today,
                                  std::move(close));
    if (std::holds_alternative<sheets::NewQuote>(sheet)) {
        // Without a document passed in, a fresh quote is made. Either way the editor receives it
        // as an existing document, not as an empty form.
        const BusinessDocument quote = document ? *document : newQuote(store.workspace(), today);
        return new DocumentEditor(store, context, parts, DocumentKind::invoice, quote, std::nullopt, today,
                                  std::move(close));
    }
    // The kind comes from the document, so the same branch serves credits on invoices and on
    // bills.
    if (std::holds_alternative<sheets::CreditNote>(sheet) && document)
        return new DocumentEditor(store, context, parts, document->kind, document, std::nullopt, today, std::move(close));
    return nullptr;
}

} // namespace kelvo

#include "moc_DocumentEditor.cpp"
