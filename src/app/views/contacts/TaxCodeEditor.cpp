/*
 * Edits one tax code in a form that is separate from the books until Save. Each control is bound
 * to the host's `TaxCodeForm`: its editor writes to the form, and a refresh brings the form's
 * values back to the controls, title and footer. Changes in the store refresh the sheet too, but
 * don't overwrite what was typed. `save` checks the form and asks first if the stored code has
 * changed meanwhile; `commit` then applies the form to the current books and closes the sheet if
 * that succeeds.
 */
#include "app/views/contacts/TaxCodeEditor.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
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

// Read on each call instead of being kept, so that opening the form, checking the typed rate and
// applying it all use the locale in force at that moment.
Locale numbers() { return Format::state().locale; }

} // namespace

TaxCodeEditor::TaxCodeEditor(AppStore& store, ViewContext& context, const std::optional<TaxCode>& code,
                             std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), close_(std::move(close)),
      host_(new FormHost<TaxCodeForm>(TaxCodeForm::open(code, numbers()), this)) {
    setObjectName(QStringLiteral("taxCodeEditor"));
    // Kept in a member because the subtitle is made again on every refresh, keystrokes included,
    // while the usage only needs working out again when the books change.
    usage_ = TaxCodeTexts::usage(store_.workspace(), host_->form().original.id);
    // Usage and counter are brought up to date before the refresh is requested, since the handlers
    // it runs read both. The form itself is left alone, so edits in progress survive a change made
    // elsewhere.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        usage_ = TaxCodeTexts::usage(store_.workspace(), host_->form().original.id);
        // Tells the "Posts to" row that its account options may be stale, without comparing the
        // accounts themselves.
        ++booksChanges_;
        host_->requestRefresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* form = buildForm();
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(form, footer_, this);
    host_->bind(scaffold, [this](const auto& form) {
        SheetScaffold::Props frame;
        frame.shownTitle = form.title();
        frame.subtitle = form.subtitle(usage_);
        frame.width = 480;
        return frame;
    });
    layout->addWidget(scaffold);
    dropMeasures(this);
    // Goes through the footer's button, as a click does. The id must stay the one given in
    // `buildFooter`.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("taxCodeSave")); });
}

// Lays out the fields in order and binds each to the form. Rows that depend on the kind are
// disabled or hidden by refresh handlers and never taken out, so the user can switch the kind back
// and forth without the controls being rebuilt.
QWidget* TaxCodeEditor::buildForm() {
    auto* form = new FormColumn(440);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* code = host_->bind(new TextField(form), [](const TaxCodeForm& f) {
        return TextField::Props{QString::fromStdString(f.code.code), QString::fromUtf8(textKey("VAT-11"))};
    });
    code->setObjectName(QStringLiteral("taxCodeCode"));
    code->onEdited = host_->editor([](TaxCodeForm& f, const QString& typed) { f.code.code = typed.toStdString(); });
    auto* codeRow = new FormRow(TextKey("Code"), code, std::nullopt, form);
    codeRow->setFixedWidth(150);
    auto* rateRow = new QWidget(form);
    auto* rateLine = new QHBoxLayout(rateRow);
    rateLine->setContentsMargins(0, 0, 0, 0);
    rateLine->setSpacing(6);
    // A number: at the end the amount fields put theirs.
    auto* rate = host_->bind(new NumberField(rateRow), [](const TaxCodeForm& f) {
        // The rate stays text in the form and is read as a number only when checked or applied. A
        // half-typed rate such as "7." therefore isn't rewritten by the refresh that follows the
        // keystroke.
        return NumberField::Props{.text = QString::fromStdString(f.rateText), .placeholder = QStringLiteral("0"), .negative = false};
    });
    rate->setObjectName(QStringLiteral("taxCodeRate"));
    rate->onEdited = host_->editor([](TaxCodeForm& f, const QString& typed) { f.rateText = typed.toStdString(); });
    rateLine->addWidget(rate, 1);
    auto* percent = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, rateRow);
    percent->setText(QStringLiteral("%"));
    rateLine->addWidget(percent);
    // Decided once, while the form is built: only a code that already existed gets the hint.
    const std::optional<TextKey> rateHint =
        host_->form().isNew ? std::nullopt : std::optional<TextKey>(TextKey("Every digit is kept."));
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(codeRow, 0, Qt::AlignTop);
    top->addWidget(new FormRow(TextKey("Rate (%)"), rateRow, rateHint, form), 1, Qt::AlignTop);
    column->addLayout(top);

    auto* name = host_->bind(new GrowingTextField(form), [](const TaxCodeForm& f) {
        return GrowingTextField::Props{QString::fromStdString(f.code.name), QString::fromUtf8(textKey("e.g. Value added tax")), 3,
                                       false};
    });
    name->setObjectName(QStringLiteral("taxCodeName"));
    name->onEdited = host_->editor([](TaxCodeForm& f, const QString& typed) { f.code.name = typed.toStdString(); });
    // Return in this field is given the same action as Return elsewhere in the sheet.
    name->onReturn = [this] { footer_->press(QStringLiteral("taxCodeSave")); };
    column->addWidget(new FormRow(TextKey("Name"), name, std::nullopt, form));

    // The segments know positions, the form knows kinds, and the order of `TaxCodeTexts::kinds()`
    // ties them together. Picking the second segment gives index 1, which stores `kinds[1].first`;
    // the next refresh finds that kind at `i` = 1 and selects the same segment.
    auto* kind = host_->bind(new ASegmented(form), [](const TaxCodeForm& f) {
        ASegmented::Props props;
        props.fitsText = true;
        const auto kinds = TaxCodeTexts::kinds();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            props.labels.push_back(kinds[i].second);
            if (kinds[i].first == f.code.kind) props.selected = i;
        }
        return props;
    });
    kind->setObjectName(QStringLiteral("taxCodeKind"));
    kind->onPick = host_->editor([](TaxCodeForm& f, std::size_t index) {
        const auto kinds = TaxCodeTexts::kinds();
        // An index past the list leaves the kind as it was instead of reading beyond the end.
        if (index < kinds.size()) f.code.kind = kinds[index].first;
    });
    column->addWidget(new FormRow(TextKey("Kind"), kind, std::nullopt, form));

    auto* postsTo = new QWidget(form);
    auto* postsColumn = new QVBoxLayout(postsTo);
    postsColumn->setContentsMargins(0, 0, 0, 0);
    postsColumn->setSpacing(6);
    auto* account = new AccountPicker(postsTo);
    account->setObjectName(QStringLiteral("taxCodePostsTo"));
    // The picker can give none, which clears the account in the form.
    account->onSelect = host_->editor([](TaxCodeForm& f, const std::optional<Uuid>& picked) { f.code.payableAccountID = picked; });
    postsColumn->addWidget(account);
    auto* postsToHint = hint(postsTo);
    postsToHint->setText(kelvo::tr("Exempt sales are listed on sales returns; nothing is owed on them."));
    postsColumn->addWidget(postsToHint);
    auto* postsToRow = new FormRow(TextKey("Posts to"), postsTo, std::nullopt, form);
    // The account options are made again only when the books, the choice or the kind changed.
    struct Shown {
        int booksChanges = -1;
        std::optional<Uuid> account;
        bool exempt = false;
        bool operator==(const Shown&) const = default;
    };
    // What was last shown lives behind a shared pointer: it has to last from one refresh to the
    // next, and the handler, which isn't mutable, can still write through the pointer.
    host_->onRefresh(postsToRow, [this, account, postsToHint, postsToRow, shown = std::make_shared<std::optional<Shown>>()] {
        const TaxCodeForm& f = host_->form();
        const bool exempt = f.code.kind == TaxCode::Kind::exempt;
        postsToHint->setVisible(exempt);
        // Only the row is disabled. The account stays in the form, so changing the kind to exempt
        // and back shows the earlier pick again.
        postsToRow->setEnabled(!exempt);
        const Shown now{booksChanges_, f.code.payableAccountID, exempt};
        // Typing in the name leaves all three values equal, so the options are kept; picking
        // another account or a change in the books makes them differ. On the first refresh `shown`
        // is empty, which equals no value, so the picker is always filled once.
        if (*shown == now) return;
        *shown = now;
        AccountPicker::Props picker;
        picker.books = &store_.workspace();
        picker.selection = f.code.payableAccountID;
        // Limits the offered accounts to those `TaxCodeTexts::postsTo` accepts; the selection is
        // set separately above.
        picker.filter = [](const Account& offered) { return TaxCodeTexts::postsTo(offered); };
        picker.placeholder = QString::fromUtf8(exempt ? textKey("Exempt codes post nowhere") : textKey("No account"));
        // One line, as high as the sheet's other fields; a name longer than the field is cut
        // there, while the open list is as wide as the longest name needs.
        picker.lines = 1;
        picker.listFits = true;
        account->setProps(picker);
    });
    column->addWidget(postsToRow);

    auto* returnDue = host_->bind(new ASelect(form), [](const TaxCodeForm& f) {
        // The select's values are optionals, so having no return due is a choice like the others.
        // `selectPick` below must name the same optional type, because the value travels in a
        // `QVariant` and is read back by type.
        const std::optional<FilingSchedule::Every> every =
            f.code.filing ? std::optional<FilingSchedule::Every>(f.code.filing->every) : std::nullopt;
        // The list is made on each refresh because the frequencies offered depend on the kind.
        return ASelect::Props{selectOptions(TaxCodeTexts::frequencies(f.code.kind)), QVariant::fromValue(every),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    returnDue->setObjectName(QStringLiteral("taxCodeReturnDue"));
    returnDue->onPick = selectPick<std::optional<FilingSchedule::Every>>(
        host_->editor([](TaxCodeForm& f, const std::optional<FilingSchedule::Every>& every) { f.chooseFrequency(every); }));
    auto* returnRow = new FormRow(TextKey("Return due"), returnDue, std::nullopt, form);
    // Exempt codes have no return to schedule here, so the row is disabled along with "Posts to",
    // and `buildSchedule` hides the month and day on the same condition.
    host_->onRefresh(returnRow, [this, returnRow] { returnRow->setEnabled(host_->form().code.kind != TaxCode::Kind::exempt); });
    column->addWidget(returnRow);
    column->addWidget(buildSchedule(form));
    column->addStretch(1);
    return form;
}

// Builds the month, day and hint below "Return due". The widgets exist from the start, and one
// handler shows what the chosen frequency needs: month and day for a yearly return, the day alone
// for the others, nothing without a schedule.
QWidget* TaxCodeEditor::buildSchedule(QWidget* parent) {
    auto* schedule = new QWidget(parent);
    auto* scheduleColumn = new QVBoxLayout(schedule);
    scheduleColumn->setContentsMargins(0, 0, 0, 0);
    scheduleColumn->setSpacing(6);
    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    // The month and day lists do not change: made once.
    auto* month = new ASelect(schedule);
    month->setObjectName(QStringLiteral("taxCodeMonth"));
    // Picks go through the form's `chooseMonth`, and days through `chooseDay`, instead of being
    // written straight to `filing`, which is optional and may be empty.
    month->onPick = selectPick<int>(host_->editor([](TaxCodeForm& f, const int& picked) { f.chooseMonth(picked); }));
    auto* monthRow = new FormRow(TextKey("Month"), month, std::nullopt, schedule);
    choices->addWidget(monthRow, 1, Qt::AlignTop);
    auto* day = new ASelect(schedule);
    day->setObjectName(QStringLiteral("taxCodeDay"));
    day->onPick = selectPick<int>(host_->editor([](TaxCodeForm& f, const int& picked) { f.chooseDay(picked); }));
    auto* dayRow = new FormRow(TextKey("Day"), day, std::nullopt, schedule);
    choices->addWidget(dayRow, 0, Qt::AlignTop);
    // Takes up the space beside the day when the month is hidden, which keeps the day at the left
    // at its fixed width.
    auto* dayFiller = new QWidget(schedule);
    dayFiller->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    choices->addWidget(dayFiller, 1);
    scheduleColumn->addLayout(choices);
    auto* calendarHint = hint(schedule);
    calendarHint->setObjectName(QStringLiteral("taxCodeCalendarHint"));
    scheduleColumn->addWidget(calendarHint);
    // Shared so that the handler holds pointers to the two lists and copying it doesn't copy them.
    const auto months = std::make_shared<std::vector<AnyOption>>(selectOptions(TaxCodeTexts::months()));
    const auto days = std::make_shared<std::vector<AnyOption>>(selectOptions(TaxCodeTexts::days()));
    host_->onRefresh(schedule, [this, schedule, month, monthRow, day, dayRow, dayFiller, calendarHint, months, days] {
        const TaxCodeForm& f = host_->form();
        // Both conditions count: a code switched to exempt may still carry a schedule in the form.
        // When this is false the handler returns before `*f.code.filing` is read.
        const bool scheduled = f.code.filing && f.code.kind != TaxCode::Kind::exempt;
        schedule->setVisible(scheduled);
        if (!scheduled) return;
        const FilingSchedule& filing = *f.code.filing;
        const bool yearly = filing.every == FilingSchedule::Every::yearly;
        monthRow->setVisible(yearly);
        if (yearly)
            month->setProps({*months, QVariant::fromValue(filing.month), QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260,
                             1, std::nullopt});
        day->setProps({*days, QVariant::fromValue(filing.day), QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1,
                       std::nullopt});
        // For a yearly return the month stretches and the day is 120 wide beside it. Otherwise the
        // month is hidden, the day is 160 wide and the filler stretches in the month's place.
        dayRow->setFixedWidth(yearly ? 120 : 160);
        dayFiller->setVisible(!yearly);
        calendarHint->setText(TaxCodeTexts::calendarHint(filing));
    });
    return schedule;
}

// Cancel and Save stand in the same order in the actions and in the props' buttons, as the two
// lists are paired by position. The props are made again on each refresh, so Save and the status
// follow every edit.
SheetFooter* TaxCodeEditor::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("taxCodeCancel"), SheetFooter::Side::trailing, [this] {
                           // A local copy is called because closing may destroy the editor and the
                           // member holding the function.
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("taxCodeSave"), SheetFooter::Side::trailing, [this] { save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this](const TaxCodeForm& f) {
        const Workspace& books = store_.workspace();
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        // Uses the same `canSave` test as `save`, with the books and locale of the moment, so the
        // button and the action agree.
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, f.canSave(books, numbers())});
        // Why Save is off for the code or rate as typed, beside it, as the other editors say it.
        if (const std::optional<QString> refusal = f.refusal(books, numbers())) {
            props.status = *refusal;
            props.tone = SheetFooter::Tone::warning;
        }
        return props;
    });
}

// Decides whether the user must be asked before the form is committed. It writes nothing itself;
// both ways on lead to `commit`.
void TaxCodeEditor::save() {
    const TaxCodeForm& form = host_->form();
    // Checked here as well as on the button, since the form or the books may have changed after
    // the footer was last refreshed.
    if (saving_ || !form.canSave(store_.workspace(), numbers())) return;
    const TaxCode* stored = nullptr;
    for (const TaxCode& candidate : store_.workspace().taxCodes) {
        if (candidate.id == form.code.id) {
            stored = &candidate;
            break;
        }
    }
    // For a new code, finding its id in the books at all counts as a change. For an existing one
    // it is a stored code that differs from `original`: if the name was "VAT" on opening and is
    // "Sales VAT" now, the user is asked. One that was removed gives false here and is left to
    // `commit`, which refuses it with an alert.
    const bool changedElsewhere = form.isNew ? stored != nullptr : stored && !(*stored == form.original);
    if (!changedElsewhere) {
        commit();
        return;
    }
    // Another writer changed the code after the sheet opened: the user is asked first, and
    // saving then applies only the fields the user changed to the code as it is by then.
    QPointer<TaxCodeEditor> self(this);
    // The answer may come after the editor has been closed and destroyed. The `QPointer` is null
    // by then, and confirming does nothing.
    store_.setConfirmation(changedWhileEditing(QString::fromStdString(form.code.code), [self] {
        if (self) self->commit();
    }));
}

// Applies the form to the books. It makes its own checks because it may run long after `save` did,
// once the user has answered the confirmation, and the books may have moved on in between.
void TaxCodeEditor::commit() {
    if (saving_) return;
    const TaxCodeForm& form = host_->form();
    if (form.removedSinceOpened(store_.workspace())) {
        // Another writer removed it after the sheet opened: saving would bring it back.
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t save"),
                                     kelvo::tr("“%@” was removed while you were editing it", form.original.code)});
        return;
    }
    // Worked out from the books as they are now, not as they were on opening. None means the form
    // can't be applied, and the sheet stays open.
    const std::optional<TaxCode> code = form.applied(store_.workspace(), numbers());
    if (!code) return;
    // Raised while the store works, so that a second Save arriving during `perform` is turned away
    // by both `save` and `commit`.
    saving_ = true;
    // `kelvo::save` has to be qualified: a plain `save` would find this class's own method, which
    // takes no arguments.
    const bool saved = store_.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { kelvo::save(books, *code); });
    saving_ = false;
    if (saved) {
        // Closing comes last and only after success; a failed save leaves the sheet open with what
        // was typed.
        if (const std::function<void()> close = close_) close();
    }
}

// Gives null for any other kind of sheet. An editor is made without a parent, so the caller has to
// place or own it.
QWidget* makeTaxCodeEditor(const EditorSheet& sheet, AppStore& store, ViewContext& context,
                           std::function<void()> close) {
    const auto* edit = std::get_if<sheets::EditTaxCode>(&sheet);
    if (!edit) return nullptr;
    std::optional<TaxCode> code = edit->taxCode;
    if (code) {
        // The request's copy may be older than the books, so the stored code with the same id
        // replaces it. Otherwise `original` would differ from the stored code from the start, and
        // `save` would ask about a change made before the sheet opened. If no code matches, the
        // request's copy is kept.
        for (const TaxCode& stored : store.workspace().taxCodes)
            if (stored.id == code->id) code = stored;
    }
    return new TaxCodeEditor(store, context, code, std::move(close));
}

} // namespace kelvo

#include "moc_TaxCodeEditor.cpp"
