#include "app/views/contacts/TaxCodeEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// A hint under a control that comes and goes, in the form rows' hint style.
TextLabel* hint(QWidget* parent) {
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, parent);
    label->setWraps(true);
    label->keepLeading(Qt::AlignTop);
    return label;
}

Locale numbers() { return Format::state().locale; }

} // namespace

TaxCodeEditor::TaxCodeEditor(AppStore& store, ViewContext& context, const std::optional<TaxCode>& code,
                             std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), close_(std::move(close)),
      form_(TaxCodeForm::open(code, numbers())) {
    setObjectName(QStringLiteral("taxCodeEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scaffold_ = new SheetScaffold(buildForm(), buildFooter(), this);
    layout->addWidget(scaffold_);
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        readBooks();
        refresh();
    });
    readBooks();
    refresh();
    dropMeasures(this);
    acceptOnReturn(this, [this] { save(); });
}

void TaxCodeEditor::readBooks() { usage_ = TaxCodeTexts::usage(store_.workspace(), form_.original.id); }

QWidget* TaxCodeEditor::buildForm() {
    auto* form = new FormColumn(440);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    code_ = new TextField(form);
    code_->setObjectName(QStringLiteral("taxCodeCode"));
    code_->setProps({QString::fromStdString(form_.code.code), QString::fromUtf8(textKey("VAT-11"))});
    code_->onEdited = [this](const QString& typed) {
        form_.code.code = typed.toStdString();
        refresh();
    };
    auto* codeRow = new FormRow(TextKey("Code"), code_, std::nullopt, form);
    codeRow->setFixedWidth(150);
    rateRow_ = new QWidget(form);
    auto* rateLine = new QHBoxLayout(rateRow_);
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(6);
    rate_ = new TextField(rateRow_);
    rate_->setObjectName(QStringLiteral("taxCodeRate"));
    // A number: at the end the amount fields put theirs.
    rate_->setProps({QString::fromStdString(form_.rateText), QStringLiteral("0"), true, Qt::AlignTrailing});
    rate_->onEdited = [this](const QString& typed) {
        form_.rateText = typed.toStdString();
        refresh();
    };
    rateLine->addWidget(rate_, 1);
    auto* percent = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, rateRow_);
    percent->setText(QStringLiteral("%"));
    rateLine->addWidget(percent);
    const std::optional<TextKey> rateHint =
        form_.isNew ? std::nullopt : std::optional<TextKey>(TextKey("Every digit is kept."));
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(codeRow, 0, Qt::AlignTop);
    top->addWidget(new FormRow(TextKey("Rate (%)"), rateRow_, rateHint, form), 1, Qt::AlignTop);
    column->addLayout(top);

    name_ = new GrowingTextField(form);
    name_->setObjectName(QStringLiteral("taxCodeName"));
    name_->setProps({QString::fromStdString(form_.code.name), QString::fromUtf8(textKey("e.g. Value added tax")), 3, false});
    name_->onEdited = [this](const QString& typed) {
        form_.code.name = typed.toStdString();
        refresh();
    };
    name_->onReturn = [this] { save(); };
    column->addWidget(new FormRow(TextKey("Name"), name_, std::nullopt, form));

    kind_ = new ASegmented(form);
    kind_->setObjectName(QStringLiteral("taxCodeKind"));
    kind_->onPick = [this](std::size_t index) {
        const auto kinds = TaxCodeTexts::kinds();
        if (index >= kinds.size()) return;
        form_.code.kind = kinds[index].first;
        refresh();
    };
    column->addWidget(new FormRow(TextKey("Kind"), kind_, std::nullopt, form));

    auto* postsTo = new QWidget(form);
    auto* postsColumn = new QVBoxLayout(postsTo);
    postsColumn->setContentsMargins(0, 0, 0, 0);
    postsColumn->setSpacing(6);
    postsTo_ = new AccountPicker(postsTo);
    postsTo_->setObjectName(QStringLiteral("taxCodePostsTo"));
    postsTo_->onSelect = [this](const std::optional<Uuid>& account) {
        form_.code.payableAccountID = account;
        refresh();
    };
    postsColumn->addWidget(postsTo_);
    postsToHint_ = hint(postsTo);
    postsToHint_->setText(kelvo::tr("Exempt sales are listed on sales returns; nothing is owed on them."));
    postsColumn->addWidget(postsToHint_);
    postsToRow_ = new FormRow(TextKey("Posts to"), postsTo, std::nullopt, form);
    column->addWidget(postsToRow_);

    returnDue_ = new ASelect(form);
    returnDue_->setObjectName(QStringLiteral("taxCodeReturnDue"));
    returnDue_->onPick = selectPick<std::optional<FilingSchedule::Every>>(
        [this](const std::optional<FilingSchedule::Every>& every) {
            form_.chooseFrequency(every);
            refresh();
        });
    returnRow_ = new FormRow(TextKey("Return due"), returnDue_, std::nullopt, form);
    column->addWidget(returnRow_);

    schedule_ = new QWidget(form);
    auto* scheduleColumn = new QVBoxLayout(schedule_);
    scheduleColumn->setContentsMargins(0, 0, 0, 0);
    scheduleColumn->setSpacing(6);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    month_ = new ASelect(schedule_);
    month_->setObjectName(QStringLiteral("taxCodeMonth"));
    month_->onPick = selectPick<int>([this](const int& month) {
        form_.chooseMonth(month);
        refresh();
    });
    monthRow_ = new FormRow(TextKey("Month"), month_, std::nullopt, schedule_);
    choices->addWidget(monthRow_, 1, Qt::AlignTop);
    day_ = new ASelect(schedule_);
    day_->setObjectName(QStringLiteral("taxCodeDay"));
    day_->onPick = selectPick<int>([this](const int& day) {
        form_.chooseDay(day);
        refresh();
    });
    dayRow_ = new FormRow(TextKey("Day"), day_, std::nullopt, schedule_);
    choices->addWidget(dayRow_, 0, Qt::AlignTop);
    dayFiller_ = new QWidget(schedule_);
    dayFiller_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    choices->addWidget(dayFiller_, 1);
    scheduleColumn->addLayout(choices);
    calendarHint_ = hint(schedule_);
    calendarHint_->setObjectName(QStringLiteral("taxCodeCalendarHint"));
    scheduleColumn->addWidget(calendarHint_);
    column->addWidget(schedule_);
    column->addStretch(1);
    return form;
}

QWidget* TaxCodeEditor::buildFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Why Save is off for the code or rate as typed, beside it, as the other editors say it.
    refusal_ = new TextLabel(Theme::uiSmall(), ColorRole::negative, footer);
    refusal_->setObjectName(QStringLiteral("taxCodeRefusal"));
    refusal_->setWraps(true);
    refusal_->hide();
    row->addWidget(refusal_, 1);
    // Keeps the buttons at the end while there is nothing to say.
    row->addStretch(0);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("taxCodeCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] {
        if (const std::function<void()> close = close_) close();
    };
    row->addWidget(cancel);
    saveButton_ = new StyledButton(footer);
    saveButton_->setObjectName(QStringLiteral("taxCodeSave"));
    saveButton_->onClick = [this] { save(); };
    row->addWidget(saveButton_);
    return footer;
}

void TaxCodeEditor::refresh() {
    const Workspace& books = store_.workspace();
    SheetScaffold::Props frame;
    frame.title = form_.title();
    frame.subtitle = form_.subtitle(usage_);
    frame.width = 480;
    scaffold_->setProps(frame);

    const bool exempt = form_.code.kind == TaxCode::Kind::exempt;
    std::vector<QString> labels;
    std::optional<std::size_t> selected;
    const auto kinds = TaxCodeTexts::kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        labels.push_back(kinds[i].second);
        if (kinds[i].first == form_.code.kind) selected = i;
    }
    kind_->setProps({labels, selected, true});

    AccountPicker::Props picker;
    picker.books = &books;
    picker.selection = form_.code.payableAccountID;
    picker.filter = [](const Account& account) { return TaxCodeTexts::postsTo(account); };
    picker.placeholder = QString::fromUtf8(exempt ? textKey("Exempt codes post nowhere") : textKey("No account"));
    // One line, as high as the sheet's other fields; a name longer than the field is cut
    // there, while the open list is as wide as the longest name needs.
    picker.lines = 1;
    picker.listFits = true;
    postsTo_->setProps(picker);
    postsToHint_->setVisible(exempt);
    postsToRow_->setEnabled(!exempt);

    const std::optional<FilingSchedule::Every> every =
        form_.code.filing ? std::optional<FilingSchedule::Every>(form_.code.filing->every) : std::nullopt;
    returnDue_->setProps({selectOptions(TaxCodeTexts::frequencies(form_.code.kind)), QVariant::fromValue(every),
                          QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
    returnRow_->setEnabled(!exempt);

    const bool scheduled = form_.code.filing && !exempt;
    schedule_->setVisible(scheduled);
    if (scheduled) {
        const FilingSchedule& schedule = *form_.code.filing;
        const bool yearly = schedule.every == FilingSchedule::Every::yearly;
        monthRow_->setVisible(yearly);
        if (yearly)
            month_->setProps({selectOptions(TaxCodeTexts::months()), QVariant::fromValue(schedule.month),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
        day_->setProps({selectOptions(TaxCodeTexts::days()), QVariant::fromValue(schedule.day),
                        QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});
        dayRow_->setFixedWidth(yearly ? 120 : 160);
        dayFiller_->setVisible(!yearly);
        calendarHint_->setText(TaxCodeTexts::calendarHint(schedule));
    }

    const std::optional<QString> refusal = form_.refusal(books, numbers());
    refusal_->setText(refusal.value_or(QString()));
    refusal_->setVisible(refusal.has_value());
    const bool enabled = form_.canSave(books, numbers());
    saveButton_->setProps({QString::fromUtf8(textKey("Save")), true, false, enabled});
    saveButton_->setEnabled(enabled);
}

void TaxCodeEditor::save() {
    if (saving_ || !form_.canSave(store_.workspace(), numbers())) return;
    const std::optional<TaxCode> code = form_.saved(numbers());
    if (!code) return;
    const Workspace& books = store_.workspace();
    const TaxCode* stored = nullptr;
    for (const TaxCode& candidate : books.taxCodes) {
        if (candidate.id == code->id) {
            stored = &candidate;
            break;
        }
    }
    const bool changedElsewhere = form_.isNew ? stored != nullptr : (!stored || !(*stored == form_.original));
    if (changedElsewhere) {
        // Another writer changed the code after the sheet opened: ask before writing over it.
        QPointer<TaxCodeEditor> self(this);
        Confirmation confirmation;
        confirmation.title = kelvo::tr("%@ changed while you were editing", code->code);
        confirmation.message = kelvo::tr("Someone else saved a change to it after you opened this editor. Save yours "
                                         "over it, or cancel and look at their change first.");
        confirmation.button = kelvo::tr("Save mine");
        confirmation.destructive = true;
        const TaxCode mine = *code;
        confirmation.action = [self, mine] {
            if (self) self->commit(mine);
        };
        store_.setConfirmation(std::move(confirmation));
        return;
    }
    commit(*code);
}

void TaxCodeEditor::commit(const TaxCode& code) {
    if (saving_) return;
    saving_ = true;
    const bool saved = store_.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { kelvo::save(books, code); });
    saving_ = false;
    if (saved) {
        if (const std::function<void()> close = close_) close();
    }
}

QWidget* makeTaxCodeEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                           std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditTaxCode>(&sheet);
    if (!edit) return nullptr;
    std::optional<TaxCode> code = edit->taxCode;
    if (code) {
        for (const TaxCode& stored : store.workspace().taxCodes)
            if (stored.id == code->id) code = stored;
    }
    return new TaxCodeEditor(store, context, code, std::move(close));
}

} // namespace kelvo

#include "moc_TaxCodeEditor.cpp"
