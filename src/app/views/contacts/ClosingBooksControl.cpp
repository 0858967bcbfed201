/*
 * Shows how far the books are closed and lets the user close them through a date, reopen them,
 * revalue investments or look at drafts first. All of it turns on one date, date_, which the
 * picker changes and each showing resets. refresh() derives the visible state from the workspace,
 * today and that date through ClosingModel; the handlers change the store and leave the widgets to
 * refresh(). Closing and reopening wait for a confirmation, while revaluing runs at once.
 */
#include "app/views/contacts/ClosingBooksControl.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/LedgerState.h"
#include "app/views/contacts/ContactWidgets.h"
#include "app/views/contacts/model/ClosingModel.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/base/TextKey.h"
#include "core/books/Closing.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Revaluation.h"

namespace kelvo {

namespace {


} // namespace

// Builds each widget once; later changes go through refresh(), which touches nearly all of the
// member widgets, so it may run only after the last of them exists. The widgets are children of
// this control or of a box inside it, and Qt deletes them with it.
ClosingBooksControl::ClosingBooksControl(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), date_(ClosingModel::proposedDate(store.today())) {
    setObjectName(QStringLiteral("closingBooks"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // The status line.
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(8);
    // This symbol is only a start value, replaced by refresh() before the constructor ends.
    lock_ = new Glyph(QStringLiteral("lock.open"), 13, ColorRole::textSecondary, this);
    lock_->setObjectName(QStringLiteral("closingLock"));
    statusRow->addWidget(lock_);
    status_ = new TextLabel(Theme::ui(), ColorRole::textPrimary, this);
    status_->setObjectName(QStringLiteral("closingStatus"));
    status_->setWraps(true);
    status_->keepLeading();
    statusRow->addWidget(status_, 1);
    reopen_ = new HeaderButton(HeaderButton::Kind::secondary, this);
    reopen_->setObjectName(QStringLiteral("closingReopen"));
    reopen_->setProps({QString::fromUtf8(textKey("Reopen")), QStringLiteral("lock.open")});
    reopen_->onClick = [this] { askToReopen(); };
    statusRow->addWidget(reopen_);
    column->addLayout(statusRow);

    // The close line.
    auto* closeRow = new QHBoxLayout;
    closeRow->setSpacing(8);
    auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    label->setText(kelvo::tr("Close through"));
    closeRow->addWidget(label);
    picker_ = new ADateField(this);
    picker_->setObjectName(QStringLiteral("closingDate"));
    // The picker takes its spoken name from the label beside it, so the label's text has to be set
    // first.
    picker_->setAccessibleName(label->text());
    picker_->setLeastWidth(150);
    picker_->onChange = [this](LocalDate picked) { setDate(picked); };
    closeRow->addWidget(picker_);
    close_ = new HeaderButton(HeaderButton::Kind::primary, this);
    close_->setObjectName(QStringLiteral("closingClose"));
    close_->onClick = [this] { askToClose(); };
    closeRow->addWidget(close_);
    closeRow->addStretch(1);
    column->addLayout(closeRow);

    // The revaluation step.
    revalueBox_ = new BoxFrame(6, ColorRole::bgSurface, ColorRole::border, this);
    revalueBox_->setObjectName(QStringLiteral("closingRevalue"));
    auto* revalueRow = new QHBoxLayout(revalueBox_);
    revalueRow->setContentsMargins(10, 10, 10, 10);
    revalueRow->setSpacing(10);
    revalueSymbol_ = new Glyph(QStringLiteral("checkmark.circle"), 13, ColorRole::positive, revalueBox_);
    revalueRow->addWidget(revalueSymbol_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new TextLabel(Theme::ui(), ColorRole::textPrimary, revalueBox_);
    title->setText(kelvo::tr("Revalue investments"));
    title->keepLeading();
    texts->addWidget(title);
    revalueLine_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, revalueBox_);
    revalueLine_->setObjectName(QStringLiteral("closingRevalueLine"));
    revalueLine_->setWraps(true);
    revalueLine_->keepLeading(Qt::AlignTop);
    texts->addWidget(revalueLine_);
    revalueRow->addLayout(texts, 1);
    updatePrices_ = new HeaderButton(HeaderButton::Kind::secondary, revalueBox_);
    updatePrices_->setObjectName(QStringLiteral("closingUpdatePrices"));
    updatePrices_->setProps({QString::fromUtf8(textKey("Update prices")), QStringLiteral("tag")});
    // Changes no books itself; it only asks the store to show the prices sheet.
    updatePrices_->onClick = [this] { store_.setSheet(EditorSheet{sheets::Prices{}}); };
    revalueRow->addWidget(updatePrices_, 0, Qt::AlignVCenter);
    revalue_ = new HeaderButton(HeaderButton::Kind::secondary, revalueBox_);
    revalue_->setObjectName(QStringLiteral("closingRevalueButton"));
    revalue_->onClick = [this] { revalue(); };
    revalueRow->addWidget(revalue_, 0, Qt::AlignVCenter);
    column->addWidget(revalueBox_);

    // The drafts warning.
    draftsRow_ = new QWidget(this);
    auto* draftsLine = new QHBoxLayout(draftsRow_);
    draftsLine->setContentsMargins(0, 0, 0, 0);
    draftsLine->setSpacing(8);
    auto* warning = new Glyph(QStringLiteral("exclamationmark.triangle"), 12, ColorRole::warning, draftsRow_);
    draftsLine->addWidget(warning, 0, Qt::AlignTop);
    draftsText_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, draftsRow_);
    draftsText_->setObjectName(QStringLiteral("closingDrafts"));
    draftsText_->setWraps(true);
    draftsText_->keepLeading(Qt::AlignTop);
    draftsLine->addWidget(draftsText_, 1);
    showDrafts_ = new PlainTextButton(Theme::uiSmall(), ColorRole::accentText, draftsRow_);
    showDrafts_->setObjectName(QStringLiteral("closingShowDrafts"));
    showDrafts_->setTitle(kelvo::tr("Show drafts"));
    showDrafts_->onClick = [this] { showDrafts(); };
    draftsLine->addWidget(showDrafts_, 0, Qt::AlignTop);
    column->addWidget(draftsRow_);

    // With this control as the receiver, Qt drops both connections when it is destroyed. A change
    // of day matters as much as a change of the books, because today decides whether closing and
    // revaluing are offered.
    connect(&store_, &AppStore::workspaceChanged, this, &ClosingBooksControl::refresh);
    connect(&store_, &AppStore::todayChanged, this, &ClosingBooksControl::refresh);
    refresh();
}

// A date picked before the control was hidden is lost here. refresh() is called directly and not
// through setDate(), which would skip it when the proposed date equals the old one.
void ClosingBooksControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each time the control comes on screen it proposes the month just ended.
    date_ = ClosingModel::proposedDate(store_.today());
    refresh();
}

void ClosingBooksControl::setDate(LocalDate date) {
    // Stops a loop: refresh() hands the date back to the picker, and if that reported it again the
    // second call would end here.
    if (date == date_) return;
    date_ = date;
    refresh();
}

// Reads everything anew and keeps no result, so it can be called at any time and as often as
// needed. Anything added to the control that depends on the books, today or date_ has to be
// updated here.
void ClosingBooksControl::refresh() {
    const Workspace& books = store_.workspace();
    const LocalDate today = store_.today();
    const ClosingModel::Status status = ClosingModel::status(books);
    lock_->setSymbol(status.symbol);
    status_->setText(status.text);
    reopen_->setVisible(status.reopens);

    picker_->setProps({date_, today});
    const bool closes = ClosingModel::canClose(books, date_, today);
    // The same answer goes into the button's props and its enabled state; the two must be changed
    // together, or the button could look different from how it acts.
    close_->setProps({QString::fromUtf8(textKey("Close books")), QStringLiteral("lock"), ColorRole::accent,
                      ColorRole::onAccent, false, closes});
    close_->setEnabled(closes);

    // No value means that there is no revaluation step for this date, and the whole box
    // disappears.
    const std::optional<ClosingModel::Revalue> step = ClosingModel::revalue(books, date_);
    revalueBox_->setVisible(step.has_value());
    if (step) {
        revalueSymbol_->setSymbol(step->upToDate ? QStringLiteral("checkmark.circle")
                                                 : QStringLiteral("chart.line.uptrend.xyaxis"));
        revalueSymbol_->setRole(step->upToDate ? ColorRole::positive : ColorRole::textSecondary);
        revalueLine_->setText(step->line);
        // Offered only while the step is open and at least one price is stale. The revalue button,
        // in contrast, shows for any open step and is merely disabled when it cannot run.
        updatePrices_->setVisible(!step->upToDate && step->stale >= 1);
        const bool revalues = ClosingModel::canRevalue(books, date_, today);
        revalue_->setVisible(!step->upToDate);
        revalue_->setProps({QString::fromUtf8(textKey("Revalue")), QStringLiteral("arrow.triangle.2.circlepath"),
                            ColorRole::accent, ColorRole::onAccent, false, revalues});
        revalue_->setEnabled(revalues);
    }

    // Follows the chosen date, so picking another one can bring the warning up or take it away.
    const ClosingModel::Drafts drafts = ClosingModel::drafts(books, date_);
    draftsRow_->setVisible(drafts.count > 0);
    draftsText_->setText(drafts.text);
}

void ClosingBooksControl::askToClose() {
    // Asked again at the click, so that no question is put for a date that can no longer be
    // closed.
    if (!ClosingModel::canClose(store_.workspace(), date_, store_.today())) return;
    // The action runs later, when date_ may have been reset or this control may be gone. It
    // therefore holds the date by value and the store by pointer, and not `this`. If the question
    // named 31 March, the answer closes through 31 March, whatever the picker shows by then.
    const LocalDate through = date_;
    const ClosingModel::Question question = ClosingModel::closeQuestion(through);
    AppStore* store = &store_;
    Confirmation confirmation;
    confirmation.title = question.title;
    confirmation.message = question.message;
    confirmation.button = question.button;
    // Today is read when the answer comes, as the day may have moved on meanwhile.
    confirmation.action = [store, through] {
        (void)store->perform(QStringLiteral("Couldn’t close the books"),
                             [&](Workspace& books) { closeBooks(books, through, store->today()); });
    };
    // Nothing has been closed yet at this point; the books change only when the action is run.
    store_.setConfirmation(std::move(confirmation));
}

// Makes no check of its own, unlike askToClose(): the button is visible only while the status in
// refresh() allows reopening. The action needs no date, as reopening takes the workspace alone.
void ClosingBooksControl::askToReopen() {
    const ClosingModel::Question question = ClosingModel::reopenQuestion();
    AppStore* store = &store_;
    Confirmation confirmation;
    confirmation.title = question.title;
    confirmation.message = question.message;
    confirmation.button = question.button;
    // Captures the store and not this control, for the same reason as when closing.
    confirmation.action = [store] {
        (void)store->perform(QStringLiteral("Couldn’t reopen"), [](Workspace& books) { reopenBooks(books); });
    };
    store_.setConfirmation(std::move(confirmation));
}

// Runs without a question, on the chosen date and not on today. The check is repeated here because
// the enabled state dates from the last refresh().
void ClosingBooksControl::revalue() {
    if (!ClosingModel::canRevalue(store_.workspace(), date_, store_.today())) return;
    const LocalDate on = date_;
    (void)store_.perform(QStringLiteral("Couldn’t revalue the investments"),
                         [on](Workspace& books) { (void)revalueHoldings(books, on, EntrySource::manual()); });
}

void ClosingBooksControl::showDrafts() {
    const ClosingModel::Drafts drafts = ClosingModel::drafts(store_.workspace(), date_);
    // Without an earliest draft there is no range to show, so the screen stays as it is.
    if (!drafts.earliest) return;
    // Runs from the first draft to the closing date: with the earliest on 3 March and date_ at 31
    // March, the list covers 3 to 31 March.
    const DateRange range{*drafts.earliest, date_};
    // The range is stored before the screen changes, so the transactions screen finds it in place
    // when it opens.
    store_.editState<LedgerState>([&](LedgerState& state) { state.transactionsRange = range; });
    store_.setScreen(Screen::transactions);
}

} // namespace kelvo

#include "moc_ClosingBooksControl.cpp"
