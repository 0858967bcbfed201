/*
 * Builds the sheet that creates or edits a goal. A FormHost holds the form being edited: bound
 * controls derive their props from it, and their callbacks write back through the host. The first
 * refresh step works out the indexed books and the draft goal into facts_, which the controls, the
 * preview and the footer then read, so it has to be registered before they are built. Saving works
 * out the draft afresh and hands it to the store, while deleting goes through the store's
 * confirmation; either way the sheet closes through the callback given at construction.
 */
#include "app/views/goals/GoalEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/goals/GoalActions.h"
#include "app/views/goals/GoalParts.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/FormHost.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

// The card of one kind of goal: its symbol and title over a line of text, outlined and
// filled while it is the chosen kind.
class GoalKindCard : public TappableRow {
public:
    // The card paints its own texts, so its title and line are also given to assistive technology
    // here.
    GoalKindCard(QString symbol, QString title, QString line, QWidget* parent)
        : TappableRow(parent), symbol_(std::move(symbol)), title_(std::move(title)), line_(std::move(line)) {
        setAccessibleName(title_);
        setAccessibleDescription(line_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The height adds up what paintEvent draws: margins of 10 above and below, a title of 18,
        // a gap of 3 and a line of 15, 56 in all.
        setFixedHeight(20 + 18 + 3 + 15);
        Painting::followTheme(this);
    }
    // The flag drives the painting in this class, while setSelected passes the same state on to
    // the row it is based on; the two must change together.
    void setChosen(bool chosen) {
        chosen_ = chosen;
        setSelected(chosen);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRectF box = QRectF(rect());
        Painting::roundedBox(painter, box, 8, Theme::color(chosen_ ? ColorRole::bgActive : ColorRole::bgSurface),
                             Theme::color(chosen_ ? ColorRole::textSecondary : ColorRole::border), chosen_ ? 1.5 : 1);
        // Places are given from the leading edge of this inset box, and the mirror flips them for
        // a right-to-left layout.
        const RowPaint::Mirror mirror{box.adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        const ColorRole role = chosen_ ? ColorRole::textPrimary : ColorRole::textSecondary;
        RowPaint::symbol(painter, mirror.at(0, 10, 15, 18), symbol_, 13, role, layoutDirection(), devicePixelRatioF());
        // The 45 is the two insets of 12 plus the 21 at which the title starts: a card 200 wide
        // has 176 inside, and the title fills 21 to 176.
        RowPaint::line(painter, mirror.at(21, 10, box.width() - 45, 18), title_, Theme::system(13, QFont::DemiBold), role);
        RowPaint::line(painter, mirror.at(0, 31, box.width() - 24, 15), line_, Theme::system(11), ColorRole::textTertiary);
    }

private:
    QString symbol_;
    QString title_;
    QString line_;
    bool chosen_ = false;
};

// The preview of the draft: its name and caption, its bar and its state.
class GoalPreviewCard : public QWidget {
public:
    explicit GoalPreviewCard(QWidget* parent) : QWidget(parent) {
        // Margins of 12 above and below a content band of 36, the same band paintEvent centres the
        // chip in.
        setFixedHeight(12 + 36 + 12);
        Painting::followTheme(this);
    }
    void setPreview(GoalPreview preview) {
        preview_ = std::move(preview);
        // The texts are painted, not laid out as labels, so they are joined here into a name that
        // can be read out.
        setAccessibleName(preview_ ? SpokenText::joined({preview_->name, preview_->caption, preview_->chip.text})
                                   : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Nothing is painted until the first preview arrives; the code below dereferences it
        // freely.
        if (!preview_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect());
        Painting::roundedBox(painter, box, 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        painter.translate(0, 12);
        const RowPaint::Mirror mirror{QRectF(12, 0, box.width() - 24, 36), layoutDirection() == Qt::RightToLeft};
        const double inner = box.width() - 24;
        const QSizeF chip = CardPaint::chipSize(preview_->chip);
        // The text gets what the chip, the bar of 120 and two gaps of 12 leave over. With 400
        // inside and a chip of 80 that is 176, so the bar spans 188 to 308 and the chip starts at
        // 320. In a narrow card the text still keeps 40.
        const double text = std::max(40.0, inner - chip.width() - 12 - 120 - 12);
        RowPaint::line(painter, mirror.at(0, 0, text, 18), preview_->name, Theme::system(13, QFont::DemiBold),
                       ColorRole::textPrimary);
        RowPaint::line(painter, mirror.at(0, 20, text, 16), preview_->caption, Theme::amount(10.5), ColorRole::textTertiary);
        paintGoalBar(painter, mirror.at(text + 12, 12, 120, 12), GoalBarModel(preview_->status), 6, layoutDirection());
        const QRectF chipBox = mirror.at(inner - chip.width(), (36 - chip.height()) / 2, chip.width(), chip.height());
        CardPaint::chip(painter, this, chipBox.topLeft(), preview_->chip);
    }

private:
    std::optional<GoalPreview> preview_;
};

// The host is created with its form already opened, from the goal given or for a new one, so the
// rest of the constructor can read form() at once.
GoalEditor::GoalEditor(AppStore& store, ViewContext&, const std::optional<Goal>& goal, LocalDate today,
                       std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<GoalEditorForm>(GoalEditorForm::open(goal, today, store.workspace(), Format::state().locale),
                                         this)) {
    setObjectName(QStringLiteral("goalEditor"));
    // The books' index and the draft are worked out before any control reads them, and again
    // when the books change while the sheet is open.
    host_->onRefresh(this, [this] {
        const AnalyticsBooks& books = index_.of(store_.books());
        // facts_ keeps a pointer to the index and not a copy, so it is set again at each refresh
        // together with the draft worked out from it.
        facts_ = {&books, host_->form().draft(books, store_.today(), Format::state().locale)};
    });
    // The index is invalidated before the refresh is requested, so that the refresh builds on the
    // changed books. With the host as context the connection ends when the host is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        index_.invalidate();
        host_->requestRefresh();
    });
    QWidget* content = buildForm();
    footer_ = buildFooter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new SheetScaffold(content, footer_, this);
    const bool isNew = !host_->form().existing;
    scaffold->setProps({isNew ? textKey("New goal") : textKey("Edit goal"),
                        QString::fromUtf8(textKey("Kelvo checks it against your books every day.")), 500, false});
    layout->addWidget(scaffold);
    // Return goes through the footer's save button by its id, so the id here must match the one
    // buildFooter gives that action.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("goalSave")); });
}

GoalEditor::~GoalEditor() = default;

const GoalEditorForm& GoalEditor::form() const { return host_->form(); }

// Builds the controls from top to bottom. bind() covers what a control shows, and a row's
// onRefresh covers its label, hint and visibility, so a change of kind or measure reshapes the
// sheet without rebuilding it. The content has no parent yet; the constructor passes it to the
// scaffold.
QWidget* GoalEditor::buildForm() {
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(16);
    // Captures nothing, so the refresh steps below can each keep a copy. Any kind other than
    // guardrail is treated as a target.
    const auto guardrail = [](const GoalEditorForm& f) { return f.kind == Goal::Kind::guardrail; };

    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(8);
    auto* targetCard = new GoalKindCard(QStringLiteral("flag"), kelvo::tr("Target"), kelvo::tr("Reach a number by a date"), content);
    targetCard->setObjectName(QStringLiteral("goalKindTarget"));
    // The click changes the form and not the card; the refresh below then marks the chosen one.
    targetCard->onClick = [this] { host_->edit([](GoalEditorForm& f) { f.pickKind(Goal::Kind::target); }); };
    auto* guardrailCard = new GoalKindCard(QStringLiteral("shield"), kelvo::tr("Guardrail"),
                                           kelvo::tr("A line you don’t want to cross"), content);
    guardrailCard->setObjectName(QStringLiteral("goalKindGuardrail"));
    guardrailCard->onClick = [this] { host_->edit([](GoalEditorForm& f) { f.pickKind(Goal::Kind::guardrail); }); };
    // The two kinds are one choice: one Tab stop on the chosen kind, the arrows choose, and each
    // is heard as a radio button checked while chosen.
    auto* kindChoice = new ChoiceGroup(content, std::vector<GoalKindCard*>{targetCard, guardrailCard});
    // Both cards and the choice group take their state from the same form value, so one card is
    // chosen and the other is not, whichever way the kind was changed.
    host_->onRefresh(targetCard, [this, targetCard, guardrailCard, guardrail, kindChoice] {
        targetCard->setChosen(!guardrail(host_->form()));
        guardrailCard->setChosen(guardrail(host_->form()));
        kindChoice->setChosen(guardrail(host_->form()) ? guardrailCard : targetCard);
    });
    kinds->addWidget(targetCard, 1);
    kinds->addWidget(guardrailCard, 1);
    stack->addLayout(kinds);

    // The measure, with today's value of it under the list.
    auto* measure = host_->bind(new ASelect(content), [this](const GoalEditorForm& f) {
        // The options depend on the books and on today's date, so they are worked out at refresh
        // and not once at construction. The choice travels through the QVariant as an int.
        return ASelect::Props{selectOptions(f.options(*facts_.books, store_.today())),
                              QVariant::fromValue(static_cast<int>(f.choice)), QString::fromUtf8(textKey("Choose…")),
                              std::nullopt, false, 340, 1, std::nullopt};
    });
    measure->setObjectName(QStringLiteral("goalMeasure"));
    // The reverse of the conversion above: the picked int is cast back to the enum, so option
    // values must be values of GoalMetricChoice.
    measure->onPick = selectPick<int>(
        host_->editor([](GoalEditorForm& f, const int& picked) { f.choice = static_cast<GoalMetricChoice>(picked); }));
    auto* measureRow = new FormRow(TextKey("Measure"), measure, std::nullopt, content);
    host_->onRefresh(measureRow, [this, measureRow] {
        // When the measure has no value to show for today, the hint is emptied rather than left at
        // the previous measure's text.
        measureRow->setHintText(host_->form().nowText(*facts_.books, store_.today()).value_or(QString()));
    });
    stack->addWidget(measureRow);

    auto* account = host_->bind(new AccountPicker(content), [this](const GoalEditorForm& f) {
        return AccountPicker::Props{&facts_.books->books(), f.accountID,
                                    [](const Account& a) { return a.type == AccountType::expense; },
                                    QString::fromUtf8(textKey("Choose account")), 1, {}};
    });
    account->setObjectName(QStringLiteral("goalAccount"));
    account->onSelect = host_->editor([](GoalEditorForm& f, const std::optional<Uuid>& id) { f.accountID = id; });
    auto* accountRow = new FormRow(TextKey("Account"), account, std::nullopt, content);
    // The account matters to the spending measure alone. Hiding the row does not itself clear the
    // accountID in the form.
    host_->onRefresh(accountRow, [this, accountRow] {
        accountRow->setVisible(host_->form().choice == GoalMetricChoice::spending);
    });
    stack->addWidget(accountRow);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(10);
    auto* direction = host_->bind(new ASelect(content), [](const GoalEditorForm& f) {
        std::vector<SelectOption<int>> directions(2);
        // The values are the enum's own numbers, which lets onPick cast the picked one straight
        // back.
        directions[0].value = static_cast<int>(Goal::Direction::atLeast);
        directions[0].label = kelvo::tr("At least").toStdString();
        directions[1].value = static_cast<int>(Goal::Direction::atMost);
        directions[1].label = kelvo::tr("At most").toStdString();
        return ASelect::Props{selectOptions(directions), QVariant::fromValue(static_cast<int>(f.direction)),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt};
    });
    direction->setObjectName(QStringLiteral("goalDirection"));
    direction->onPick = selectPick<int>(
        host_->editor([](GoalEditorForm& f, const int& picked) { f.direction = static_cast<Goal::Direction>(picked); }));
    auto* directionRow = new FormRow(TextKey("Should be"), direction, std::nullopt, content);
    directionRow->setFixedWidth(118);
    // A guardrail and a target share the direction field; the wording of the label is what
    // differs.
    host_->onRefresh(directionRow, [this, directionRow, guardrail] {
        directionRow->setLabelText(guardrail(host_->form()) ? kelvo::tr("Should stay") : kelvo::tr("Should be"));
    });
    figures->addWidget(directionRow, 0, Qt::AlignTop);

    // The amount: a money field for money measures, a plain number for the others.
    auto* amount = new QWidget(content);
    auto* amountColumn = new QVBoxLayout(amount);
    amountColumn->setContentsMargins(0, 0, 0, 0);
    amountColumn->setSpacing(0);
    // Both conditions are needed: while the form yields no metric the plain field is shown, even
    // if the choice itself is one of money.
    const auto typesMoney = [](const GoalEditorForm& f) { return f.metric() && GoalEditorForm::typesMoney(f.choice); };
    auto* money = host_->bind(new MoneyField(amount), [this](const GoalEditorForm& f) {
        // The amount is in the books' reporting currency, and whether a minus sign is accepted
        // depends on the measure.
        return MoneyField::Props{f.target, facts_.books->books().reporting, QString(),
                                 GoalEditorForm::allowsNegative(f.choice), 0, 12};
    });
    money->setObjectName(QStringLiteral("goalAmountMoney"));
    money->setFixedHeight(30);
    // The form keeps the amount as the text typed, so a half-typed number can stay in the field
    // while no draft can be made from it yet.
    money->onChange = host_->editor([](GoalEditorForm& f, const std::string& text) { f.target = text; });
    amountColumn->addWidget(money);
    auto* plain = host_->bind(new NumberField(amount), [](const GoalEditorForm& f) {
        // Overdue and margin are the two measures treated as percentages here, which changes the
        // second text of the props from 0 to 15.
        const bool percent = f.choice == GoalMetricChoice::overdue || f.choice == GoalMetricChoice::margin;
        return NumberField::Props{QString::fromStdString(f.target), QString::fromUtf8(percent ? textKey("15") : textKey("0"))};
    });
    plain->setObjectName(QStringLiteral("goalAmountPlain"));
    plain->setFixedHeight(30);
    plain->editor()->setFont(Theme::amount(12));
    plain->onEdited = host_->editor([](GoalEditorForm& f, const QString& text) { f.target = text.toStdString(); });
    amountColumn->addWidget(plain);
    auto* amountRow = new FormRow(TextKey("Amount"), amount, std::nullopt, content);
    host_->onRefresh(amountRow, [this, amountRow, money, plain, typesMoney, guardrail] {
        const GoalEditorForm& f = host_->form();
        amountRow->setLabelText(guardrail(f) ? kelvo::tr("Limit") : kelvo::tr("Amount"));
        // The two conditions are exact opposites, so one field is visible at any time and never
        // both.
        money->setVisible(typesMoney(f));
        plain->setVisible(!typesMoney(f));
    });
    figures->addWidget(amountRow, 1, Qt::AlignTop);

    // When: a target's deadline, or how often a guardrail is checked.
    auto* when = new QWidget(content);
    auto* whenColumn = new QVBoxLayout(when);
    whenColumn->setContentsMargins(0, 0, 0, 0);
    whenColumn->setSpacing(0);
    TextLabel* checked = TextLabel::made(Theme::ui(), ColorRole::textSecondary, QString(), when);
    checked->keepLeading();
    checked->setFixedHeight(28);
    whenColumn->addWidget(checked);
    auto* deadline = host_->bind(new ADateField(when), [this](const GoalEditorForm& f) {
        return ADateField::Props{f.deadline, store_.today()};
    });
    deadline->setObjectName(QStringLiteral("goalDeadline"));
    deadline->onChange = host_->editor([](GoalEditorForm& f, LocalDate day) { f.deadline = day; });
    whenColumn->addWidget(deadline);
    auto* whenRow = new FormRow(TextKey("By"), when, std::nullopt, content);
    whenRow->setFixedWidth(150);
    // A guardrail shows how it is checked in place of a date. Hiding the date field leaves the
    // deadline in the form as it was.
    host_->onRefresh(whenRow, [this, whenRow, checked, deadline, guardrail] {
        const GoalEditorForm& f = host_->form();
        whenRow->setLabelText(guardrail(f) ? kelvo::tr("Checked") : kelvo::tr("By"));
        checked->setVisible(guardrail(f));
        checked->setText(f.checked());
        deadline->setVisible(!guardrail(f));
    });
    figures->addWidget(whenRow, 0, Qt::AlignTop);
    stack->addLayout(figures);

    auto* fill = host_->bind(new ASegmented(content), [this](const GoalEditorForm& f) {
        const std::array<QString, 2> labels = f.fillLabels(*facts_.books, store_.today());
        // The second segment, index 1, stands for counting from the start and the first for the
        // other way; onPick below maps the index back by the same rule.
        return ASegmented::Props{{labels[0], labels[1]}, f.countFromStart ? 1U : 0U, false};
    });
    fill->setObjectName(QStringLiteral("goalFill"));
    fill->onPick = host_->editor([](GoalEditorForm& f, std::size_t index) { f.countFromStart = index == 1; });
    auto* fillRow = new FormRow(TextKey("Fill the bar from"), fill, std::nullopt, content);
    host_->onRefresh(fillRow, [this, fillRow] {
        const GoalEditorForm& f = host_->form();
        // The explanation is worked out when the row is shown and skipped otherwise, so a hidden
        // row may still hold an older hint.
        fillRow->setVisible(f.showsFill());
        if (f.showsFill()) fillRow->setHintText(f.fillExplanation(*facts_.books, store_.today(), Format::state().locale));
    });
    stack->addWidget(fillRow);

    // The name, with the name written for the goal as its placeholder.
    auto* name = host_->bind(new TextField(content), [this](const GoalEditorForm& f) {
        // The draft's name serves as the placeholder. While the form cannot make a draft, an
        // example stands in, with 50,000 written in the reporting currency.
        return TextField::Props{QString::fromStdString(f.name), facts_.draft ? QString::fromStdString(facts_.draft->name)
                                                                             : kelvo::tr("e.g. %@ MRR by June", exampleTarget(Decimal(50000), facts_.books->books().reporting))};
    });
    name->setObjectName(QStringLiteral("goalName"));
    name->setFixedHeight(30);
    name->onEdited = host_->editor([](GoalEditorForm& f, const QString& text) { f.name = text.toStdString(); });
    auto* nameRow = new FormRow(TextKey("Name"), name, std::nullopt, content);
    // The trimmed name decides, so a name of spaces still counts as not given.
    host_->onRefresh(nameRow, [this, nameRow] {
        nameRow->setHintText(host_->form().trimmedName().empty() ? kelvo::tr("Written for you · type to rename")
                                                                 : kelvo::tr("Your name"));
    });
    stack->addWidget(nameRow);

    auto* preview = new GoalPreviewCard(content);
    preview->setObjectName(QStringLiteral("goalPreview"));
    auto* previewRow = new FormRow(TextKey("Preview"), preview, std::nullopt, content);
    host_->onRefresh(previewRow, [this, previewRow, preview] {
        // The row disappears while there is no draft. The second test is needed besides, since the
        // draft is dereferenced to make the preview.
        previewRow->setVisible(facts_.draft.has_value());
        if (facts_.draft) preview->setPreview(goalPreview(*facts_.books, *facts_.draft, store_.today()));
    });
    stack->addWidget(previewRow);
    return content;
}

SheetFooter* GoalEditor::buildFooter() {
    // Whether the goal is new is read once, when the footer is built, and captured by the props
    // below, so the actions and the buttons agree on whether there is a Delete.
    const bool isNew = !host_->form().existing;
    std::vector<SheetFooter::Action> actions;
    // The actions are listed in the order in which the props below list their buttons: Delete
    // first for a stored goal, then Cancel, then Save. Adding or moving one means doing the same
    // in the other list.
    if (!isNew) actions.push_back({QStringLiteral("goalDelete"), SheetFooter::Side::leading, [this] { askDelete(); }, false});
    actions.push_back({QStringLiteral("goalCancel"), SheetFooter::Side::trailing, [this] { closeSheet(); }, false});
    actions.push_back({QStringLiteral("goalSave"), SheetFooter::Side::trailing, [this] { (void)save(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this, isNew](const GoalEditorForm& f) {
        SheetFooter::Props props;
        if (!isNew) props.buttons.push_back({TextKey("Delete goal…"), SheetFooter::Look::destructive});
        props.buttons.push_back({TextKey("Cancel")});
        // A stored goal saves once something in it changed.
        const bool changed = facts_.draft && (isNew || GoalChanges::changes(*f.existing, *facts_.draft));
        // Save needs a draft in both cases. A new goal needs nothing more, a stored one must also
        // differ from its saved state, and once saved_ is set the button is off.
        props.buttons.push_back({isNew ? TextKey("Create goal") : TextKey("Save"), SheetFooter::Look::primary,
                                 changed && !saved_});
        // Why saving is not possible yet.
        props.status = f.reason(Format::state().locale).value_or(QString());
        return props;
    });
}

void GoalEditor::closeSheet() {
    // The callback is copied before the call because it may destroy this editor, and close_ with
    // it; the copy lives until the call returns. An empty callback does nothing.
    if (const std::function<void()> close = close_) close();
}

// Returns true when the store accepted the change and the sheet was asked to close; a repeated
// press, an incomplete form and a refusal return false.
bool GoalEditor::save() {
    // One press saves once: a second press (a double click, Return held) finds it done.
    if (saved_) return false;
    const GoalEditorForm& form = host_->form();
    // The draft is worked out again from the store's present books and date and not taken from
    // facts_, which dates from the last refresh.
    const std::optional<Goal> draft = form.draft(index_.of(store_.books()), store_.today(), Format::state().locale);
    if (!draft) return false;
    // Set before the store is called, so that a press arriving while the change is being made
    // already finds it.
    saved_ = true;
    const bool existing = form.existing.has_value();
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t save")), [&](Workspace& books) {
            if (existing) GoalChanges::save(books, *draft);
            else GoalChanges::add(books, *draft);
        })) {
        // A refused change leaves the sheet open with its input, and clearing the flag lets the
        // user try again.
        saved_ = false;
        // saved_ is not part of the form, so resetting it repaints nothing by itself; the refresh
        // lets the footer work out the button's state anew.
        host_->requestRefresh();
        return false;
    }
    closeSheet();
    return true;
}

// Asks, and changes nothing itself: the deletion happens in the action, once the question is
// answered. A new goal has nothing stored to delete.
void GoalEditor::askDelete() {
    if (!host_->form().existing) return;
    // A copy of the stored goal, not the edited draft, so the question names it as it is in the
    // books.
    const Goal goal = *host_->form().existing;
    Confirmation confirmation = GoalActions::deleteQuestion(goal, store_.workspace().reporting);
    AppStore* store = &store_;
    // The actions may run after the sheet is gone. The QPointer turns null when the editor is
    // destroyed, while the store is reached through its own pointer, so the change is still made
    // without the editor.
    QPointer<GoalEditor> self(this);
    const Uuid id = goal.id;
    // The sheet closes whatever the outcome; the store has shown its alert when it refused.
    confirmation.action = [store, self, id] {
        store->perform(QString::fromUtf8(textKey("Couldn’t delete")), [&](Workspace& books) { GoalChanges::remove(books, id); });
        if (self) self->closeSheet();
    };
    // An archived goal gets no second choice, since archiving it again would change nothing.
    if (!goal.isArchived)
        confirmation.secondary = Confirmation::Secondary{kelvo::tr("Archive instead"), [store, self, id] {
            // This goes straight to the store and not through GoalActions::archive, so no toast
            // with an Undo is set here.
            store->perform(QString::fromUtf8(textKey("Couldn’t archive")),
                           [&](Workspace& books) { GoalChanges::setArchived(books, id, true); });
            if (self) self->closeSheet();
        }};
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_GoalEditor.cpp"
