#include "app/views/goals/GoalEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/goals/GoalParts.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/goals/model/GoalWords.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"

namespace kelvo {

// The card of one kind of goal: its symbol and title over a line of text, outlined and
// filled while it is the chosen kind.
class GoalKindCard : public TappableRow {
public:
    GoalKindCard(QString symbol, QString title, QString line, QWidget* parent)
        : TappableRow(parent), symbol_(std::move(symbol)), title_(std::move(title)), line_(std::move(line)) {
        setAccessibleName(title_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(20 + 18 + 3 + 15);
        Painting::followTheme(this);
    }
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
        const RowPaint::Mirror mirror{box.adjusted(12, 0, -12, 0), layoutDirection() == Qt::RightToLeft};
        const ColorRole role = chosen_ ? ColorRole::textPrimary : ColorRole::textSecondary;
        RowPaint::symbol(painter, mirror.at(0, 10, 15, 18), symbol_, 13, role, layoutDirection(), devicePixelRatioF());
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
        setFixedHeight(12 + 36 + 12);
        Painting::followTheme(this);
    }
    void setPreview(GoalPreview preview) {
        preview_ = std::move(preview);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!preview_) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect());
        Painting::roundedBox(painter, box, 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
        painter.translate(0, 12);
        const RowPaint::Mirror mirror{QRectF(12, 0, box.width() - 24, 36), layoutDirection() == Qt::RightToLeft};
        const double inner = box.width() - 24;
        const QSizeF chip = CardPaint::chipSize(preview_->chip);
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

namespace {

// A plain text button in a role's colour (the footer's "Delete goal…").
class TextButton : public KitButton {
public:
    TextButton(QString title, ColorRole role, QWidget* parent) : KitButton(parent), title_(std::move(title)), role_(role) {
        setAccessibleName(title_);
        setCursor(Qt::PointingHandCursor);
    }
    [[nodiscard]] QSize sizeHint() const override {
        return {static_cast<int>(RowPaint::width(Theme::uiMedium(), title_)) + 2, 28};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        RowPaint::line(painter, QRectF(rect()), title_, Theme::uiMedium(), role_);
    }

private:
    QString title_;
    ColorRole role_;
};

// The reason saving is off: an info symbol and one line.
class ReasonLine : public QWidget {
public:
    ReasonLine(TextLabel*& text, QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(5);
        auto* symbol = new QWidget(this);
        symbol->setFixedSize(14, 14);
        symbol->installEventFilter(this);
        symbol_ = symbol;
        row->addWidget(symbol);
        text = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        row->addWidget(text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == symbol_ && event->type() == QEvent::Paint) {
            QPainter painter(symbol_);
            RowPaint::symbol(painter, QRectF(symbol_->rect()), QStringLiteral("info.circle"), 11, ColorRole::textTertiary,
                             layoutDirection(), devicePixelRatioF());
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget* symbol_ = nullptr;
};

// A field label with an optional figure on its right.
QHBoxLayout* labelRow(const QString& title, TextLabel** trailing, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    TextLabel* label = TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, title, parent);
    label->keepLeading();
    row->addWidget(label);
    row->addStretch(1);
    if (trailing) {
        *trailing = new TextLabel(Theme::amount(10.5), ColorRole::textTertiary, parent);
        row->addWidget(*trailing);
    }
    return row;
}

QVBoxLayout* fieldColumn() {
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    return column;
}

} // namespace

GoalEditor::GoalEditor(AppStore& store, ViewContext&, const std::optional<Goal>& goal, LocalDate today,
                       std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)) {
    setObjectName(QStringLiteral("goalEditor"));
    form_ = GoalEditorForm::open(goal, today, store_.workspace(), Format::state().locale);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(16);

    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(8);
    targetCard_ = new GoalKindCard(QStringLiteral("flag"), kelvo::tr("Target"), kelvo::tr("Reach a number by a date"), content);
    targetCard_->setObjectName(QStringLiteral("goalKindTarget"));
    targetCard_->onClick = [this] { edit([](GoalEditorForm& f) { f.pickKind(Goal::Kind::target); }); };
    guardrailCard_ = new GoalKindCard(QStringLiteral("shield"), kelvo::tr("Guardrail"),
                                      kelvo::tr("A line you don’t want to cross"), content);
    guardrailCard_->setObjectName(QStringLiteral("goalKindGuardrail"));
    guardrailCard_->onClick = [this] { edit([](GoalEditorForm& f) { f.pickKind(Goal::Kind::guardrail); }); };
    kinds->addWidget(targetCard_, 1);
    kinds->addWidget(guardrailCard_, 1);
    stack->addLayout(kinds);

    auto* measure = fieldColumn();
    measure->addLayout(labelRow(kelvo::tr("Measure"), &nowLabel_, content));
    measure_ = new ASelect(content);
    measure_->setObjectName(QStringLiteral("goalMeasure"));
    measure_->onPick = selectPick<int>([this](const int& picked) {
        edit([&](GoalEditorForm& f) { f.choice = static_cast<GoalMetricChoice>(picked); });
    });
    measure->addWidget(measure_);
    stack->addLayout(measure);

    account_ = new AccountPicker(content);
    account_->setObjectName(QStringLiteral("goalAccount"));
    account_->onSelect = [this](const std::optional<Uuid>& id) { edit([&](GoalEditorForm& f) { f.accountID = id; }); };
    accountRow_ = new FormRow(TextKey("Account"), account_, std::nullopt, content);
    stack->addWidget(accountRow_);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(10);
    auto* direction = fieldColumn();
    directionLabel_ = TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, QString(), content);
    directionLabel_->keepLeading();
    direction->addWidget(directionLabel_);
    direction_ = new ASelect(content);
    direction_->setObjectName(QStringLiteral("goalDirection"));
    direction_->onPick = selectPick<int>([this](const int& picked) {
        edit([&](GoalEditorForm& f) { f.direction = static_cast<Goal::Direction>(picked); });
    });
    direction->addWidget(direction_);
    auto* directionBox = new QWidget(content);
    directionBox->setFixedWidth(118);
    directionBox->setLayout(direction);
    direction->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(directionBox, 0, Qt::AlignTop);
    auto* amount = fieldColumn();
    amountLabel_ = TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, QString(), content);
    amountLabel_->keepLeading();
    amount->addWidget(amountLabel_);
    money_ = new MoneyField(content);
    money_->setObjectName(QStringLiteral("goalAmountMoney"));
    money_->setFixedHeight(30);
    money_->onChange = [this](const std::string& text) { edit([&](GoalEditorForm& f) { f.target = text; }); };
    amount->addWidget(money_);
    plain_ = new NumberField(content);
    plain_->setObjectName(QStringLiteral("goalAmountPlain"));
    plain_->setFixedHeight(30);
    plain_->editor()->setFont(Theme::amount(12));
    plain_->onEdited = [this](const QString& text) { edit([&](GoalEditorForm& f) { f.target = text.toStdString(); }); };
    amount->addWidget(plain_);
    figures->addLayout(amount, 1);
    auto* when = fieldColumn();
    whenLabel_ = TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, QString(), content);
    whenLabel_->keepLeading();
    when->addWidget(whenLabel_);
    checked_ = TextLabel::made(Theme::ui(), ColorRole::textSecondary, QString(), content);
    checked_->keepLeading();
    checked_->setFixedHeight(28);
    when->addWidget(checked_);
    deadline_ = new ADateField(content);
    deadline_->setObjectName(QStringLiteral("goalDeadline"));
    deadline_->onChange = [this](LocalDate day) { edit([&](GoalEditorForm& f) { f.deadline = day; }); };
    when->addWidget(deadline_);
    auto* whenBox = new QWidget(content);
    whenBox->setFixedWidth(150);
    when->setContentsMargins(0, 0, 0, 0);
    whenBox->setLayout(when);
    figures->addWidget(whenBox, 0, Qt::AlignTop);
    stack->addLayout(figures);

    fill_ = new QWidget(content);
    auto* fill = fieldColumn();
    fill->setContentsMargins(0, 0, 0, 0);
    fill_->setLayout(fill);
    fill->addLayout(labelRow(kelvo::tr("Fill the bar from"), nullptr, fill_));
    fillChoice_ = new ASegmented(fill_);
    fillChoice_->setObjectName(QStringLiteral("goalFill"));
    fillChoice_->onPick = [this](std::size_t index) { edit([&](GoalEditorForm& f) { f.countFromStart = index == 1; }); };
    fill->addWidget(fillChoice_);
    fillText_ = TextLabel::made(Theme::system(11), ColorRole::textTertiary, QString(), fill_, true);
    fillText_->keepLeading(Qt::AlignTop);
    fill->addWidget(fillText_);
    stack->addWidget(fill_);

    auto* name = fieldColumn();
    name->addLayout(labelRow(kelvo::tr("Name"), &nameTrailing_, content));
    name_ = new TextField(content);
    name_->setObjectName(QStringLiteral("goalName"));
    name_->setFixedHeight(30);
    name_->onEdited = [this](const QString& text) { edit([&](GoalEditorForm& f) { f.name = text.toStdString(); }); };
    name->addWidget(name_);
    stack->addLayout(name);

    previewSection_ = new QWidget(content);
    auto* preview = fieldColumn();
    preview->setContentsMargins(0, 0, 0, 0);
    previewSection_->setLayout(preview);
    preview->addLayout(labelRow(kelvo::tr("Preview"), nullptr, previewSection_));
    preview_ = new GoalPreviewCard(previewSection_);
    preview_->setObjectName(QStringLiteral("goalPreview"));
    preview->addWidget(preview_);
    stack->addWidget(previewSection_);

    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* remove = new TextButton(kelvo::tr("Delete goal…"), ColorRole::negative, footer);
    remove->setObjectName(QStringLiteral("goalDelete"));
    remove->onClick = [this] { askDelete(); };
    delete_ = remove;
    row->addWidget(remove);
    row->addStretch(1);
    reason_ = new ReasonLine(reasonText_, footer);
    row->addWidget(reason_);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("goalCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel")), false, false, true});
    cancel->onClick = [this] { closeSheet(); };
    row->addWidget(cancel);
    saveButton_ = new StyledButton(footer);
    saveButton_->setObjectName(QStringLiteral("goalSave"));
    saveButton_->onClick = [this] { (void)save(); };
    row->addWidget(saveButton_);

    scaffold_ = new SheetScaffold(content, footer, this);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { (void)save(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        index_.invalidate();
        refresh();
    });
    refresh();
}

GoalEditor::~GoalEditor() = default;

const AnalyticsBooks& GoalEditor::analytics() { return index_.of(store_.workspace()); }

void GoalEditor::edit(const std::function<void(GoalEditorForm&)>& change) {
    change(form_);
    refresh();
}

void GoalEditor::closeSheet() {
    if (const std::function<void()> close = close_) close();
}

void GoalEditor::refresh() {
    const AnalyticsBooks& books = analytics();
    const LocalDate today = store_.today();
    const Locale& locale = Format::state().locale;
    const bool isNew = !form_.existing;
    const bool guardrail = form_.kind == Goal::Kind::guardrail;
    targetCard_->setChosen(!guardrail);
    guardrailCard_->setChosen(guardrail);

    const std::optional<QString> now = form_.nowText(books, today);
    nowLabel_->setVisible(now.has_value());
    if (now) nowLabel_->setText(*now);
    measure_->setProps({selectOptions(form_.options(books, today)), QVariant::fromValue(static_cast<int>(form_.choice)),
                        QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 340, 1, std::nullopt});
    const bool spending = form_.choice == GoalMetricChoice::spending;
    accountRow_->setVisible(spending);
    if (spending)
        account_->setProps({&books.books(), form_.accountID,
                            [](const Account& account) { return account.type == AccountType::expense; },
                            QString::fromUtf8(textKey("Choose account")), 1, {}});

    directionLabel_->setText(guardrail ? kelvo::tr("Should stay") : kelvo::tr("Should be"));
    std::vector<SelectOption<int>> directions(2);
    directions[0].value = static_cast<int>(Goal::Direction::atLeast);
    directions[0].label = kelvo::tr("At least").toStdString();
    directions[1].value = static_cast<int>(Goal::Direction::atMost);
    directions[1].label = kelvo::tr("At most").toStdString();
    direction_->setProps({selectOptions(directions), QVariant::fromValue(static_cast<int>(form_.direction)),
                          QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 1, std::nullopt});

    amountLabel_->setText(guardrail ? kelvo::tr("Limit") : kelvo::tr("Amount"));
    const bool money = form_.metric() && GoalEditorForm::typesMoney(form_.choice);
    money_->setVisible(money);
    plain_->setVisible(!money);
    if (money) {
        money_->setProps({form_.target, books.books().reporting, QString(), GoalEditorForm::allowsNegative(form_.choice),
                          0, 12});
    } else {
        const bool percent = form_.choice == GoalMetricChoice::overdue || form_.choice == GoalMetricChoice::margin;
        plain_->setProps({QString::fromStdString(form_.target), QString::fromUtf8(percent ? textKey("15") : textKey("0"))});
    }

    whenLabel_->setText(guardrail ? kelvo::tr("Checked") : kelvo::tr("By"));
    checked_->setVisible(guardrail);
    checked_->setText(form_.checked());
    deadline_->setVisible(!guardrail);
    deadline_->setProps({form_.deadline, store_.today()});

    fill_->setVisible(form_.showsFill());
    if (form_.showsFill()) {
        const std::array<QString, 2> labels = form_.fillLabels(books, today);
        fillChoice_->setProps({{labels[0], labels[1]}, form_.countFromStart ? 1U : 0U, false});
        fillText_->setText(form_.fillExplanation(books, today, locale));
    }

    const std::optional<Goal> draft = form_.draft(books, today, locale);
    nameTrailing_->setText(form_.trimmedName().empty() ? kelvo::tr("Written for you · type to rename")
                                                       : kelvo::tr("Your name"));
    name_->setProps({QString::fromStdString(form_.name),
                     draft ? QString::fromStdString(draft->name) : QString::fromUtf8(textKey("e.g. $50K MRR by June"))});
    previewSection_->setVisible(draft.has_value());
    if (draft) preview_->setPreview(goalPreview(books, *draft, today));

    delete_->setVisible(!isNew);
    const std::optional<QString> reason = form_.reason(locale);
    reason_->setVisible(reason.has_value());
    if (reason) reasonText_->setText(*reason);
    const bool enabled = draft.has_value() && !saved_;
    saveButton_->setProps({isNew ? QString::fromUtf8(textKey("Create goal")) : QString::fromUtf8(textKey("Save")), true,
                           false, enabled});
    saveButton_->setEnabled(enabled);
    // Last, so that the sheet fits the form as it now shows.
    scaffold_->setProps({isNew ? textKey("New goal") : textKey("Edit goal"),
                         QString::fromUtf8(textKey("Kelvo checks it against your books every day.")), 500, false,
                         std::nullopt, false});
}

bool GoalEditor::save() {
    // One press saves once: a second press (a double click, Return held) finds it done.
    if (saved_) return false;
    const std::optional<Goal> draft = form_.draft(analytics(), store_.today(), Format::state().locale);
    if (!draft) return false;
    saved_ = true;
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t save")),
                        [&](Workspace& books) { GoalChanges::put(books, *draft); })) {
        saved_ = false;
        refresh();
        return false;
    }
    closeSheet();
    return true;
}

void GoalEditor::askDelete() {
    if (!form_.existing) return;
    const Goal goal = *form_.existing;
    const QString name = goalDisplayName(goal, store_.workspace().reporting);
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete “%@”?", name);
    confirmation.message = kelvo::tr(
        "It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.");
    confirmation.button = kelvo::tr("Delete");
    confirmation.destructive = true;
    AppStore* store = &store_;
    QPointer<GoalEditor> self(this);
    const Uuid id = goal.id;
    // The sheet closes whatever the outcome; the store has shown its alert when it refused.
    confirmation.action = [store, self, id] {
        store->perform(QString::fromUtf8(textKey("Couldn’t delete")), [&](Workspace& books) { GoalChanges::remove(books, id); });
        if (self) self->closeSheet();
    };
    if (!goal.isArchived)
        confirmation.secondary = Confirmation::Secondary{kelvo::tr("Archive instead"), [store, self, id] {
            store->perform(QString::fromUtf8(textKey("Couldn’t archive")),
                           [&](Workspace& books) { GoalChanges::setArchived(books, id, true); });
            if (self) self->closeSheet();
        }};
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_GoalEditor.cpp"
