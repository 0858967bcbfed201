/*
 * Shows the reserve's figures and edits the two settings behind them. Typed texts live in fields_:
 * both inputs go through edit, which changes them and calls refresh, and refresh writes the whole
 * panel anew from fields_, props_ and the books. Saving turns the texts into a reading, asks first
 * if it would replace someone else's change, and hands the reading to write, which changes the
 * books through the store. A successful write then moves the opened texts forward, so the next
 * save compares against them.
 */
#include "app/views/taxes/ReservePanel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/taxes/TaxPanelParts.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

// Fills fields_ from the books but does not call refresh, so labels, inputs and the Save button
// get their contents with the first setProps or edit.
ReservePanel::ReservePanel(AppStore& store, ViewContext& context, LocalDate fiscalStart, QWidget* parent)
    : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("reservePanel"));
    Painting::followTheme(this);
    fields_ = ReservePanelModel::open(store_.workspace(), fiscalStart, Format::state().locale);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new TaxPanelHeader(this);
    header_->select = [this](const std::string& key) {
        if (select) select(key);
    };
    header_->close = [this] {
        if (close) close();
    };
    layout->addWidget(header_);

    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 18, 20, 20);
    column->setSpacing(16);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    title_ = taxLabel({}, Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, content, true);
    titleBlock->addWidget(title_);
    period_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, content);
    titleBlock->addWidget(period_);
    amount_ = taxLabel({}, Theme::amount(26, QFont::Medium), ColorRole::textPrimary, content);
    amount_->setObjectName(QStringLiteral("reserveAmount"));
    titleBlock->addWidget(amount_);
    status_ = new TaxTextLine(Theme::uiSmall(), content);
    status_->setObjectName(QStringLiteral("reserveStatus"));
    titleBlock->addWidget(status_);
    column->addLayout(titleBlock);
    card_ = new ReturnCard(content);
    column->addWidget(card_);

    auto* fieldsRow = new QHBoxLayout;
    fieldsRow->setSpacing(12);
    rate_ = new NumberField(content);
    rate_->setObjectName(QStringLiteral("reserveRate"));
    rate_->setFixedHeight(30);
    // Typing takes the same path as a call to edit from outside, so the Save button is judged
    // again after each change.
    rate_->onEdited = [this](const QString& text) { edit([&](ReservePanelModel::Fields& f) { f.rate = text.toStdString(); }); };
    auto* rateRow = new FormRow(TextKey("Your rate (%)"), rate_, std::nullopt, content);
    rateRow->setFixedWidth(110);
    fieldsRow->addWidget(rateRow, 0, Qt::AlignTop);
    auto* paidColumn = new QVBoxLayout;
    paidColumn->setSpacing(6);
    paidLabel_ = taxLabel({}, Theme::uiMedium(), ColorRole::textSecondary, content);
    paidColumn->addWidget(paidLabel_);
    paid_ = new MoneyField(content);
    paid_->setObjectName(QStringLiteral("reservePaid"));
    paid_->setFixedHeight(30);
    paid_->onChange = [this](const std::string& text) { edit([&](ReservePanelModel::Fields& f) { f.paid = text; }); };
    paidColumn->addWidget(paid_);
    fieldsRow->addLayout(paidColumn, 1);
    column->addLayout(fieldsRow);
    note_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, content, true);
    column->addWidget(note_);
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto* bar = new TaxEdgeBar(true, ColorRole::border, this);
    bar->setFixedHeight(56);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->addStretch(1);
    saveButton_ = new HeaderButton(HeaderButton::Kind::primary, bar);
    saveButton_->setObjectName(QStringLiteral("reserveSave"));
    BooksLock::mark(saveButton_);
    // The result is dropped because the button has nothing more to do when a save is refused or
    // waits for an answer.
    saveButton_->onClick = [this] { (void)save(); };
    barRow->addWidget(saveButton_);
    layout->addWidget(bar);
    // Set here so that save and refresh know the fiscal year even before the first setProps.
    props_.fiscalStart = fiscalStart;
}

void ReservePanel::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Theme::color(ColorRole::bgSurface)); }

// Replaces the figures and leaves fields_ alone, so texts the user has typed but not saved survive
// an update of the books.
void ReservePanel::setProps(Props props) {
    props_ = std::move(props);
    refresh();
}

void ReservePanel::edit(const std::function<void(ReservePanelModel::Fields&)>& change) {
    change(fields_);
    refresh();
}

bool ReservePanel::save() {
    const Locale& locale = Format::state().locale;
    // Settled before fields_ is read, so that a text the field still reports through onChange is
    // part of the reading.
    paid_->settle();
    // One reading serves the check, the question and the write, so what is compared is also what
    // is saved.
    const ReservePanelModel::Reading reading = ReservePanelModel::read(fields_, store_.workspace().reporting, locale);
    if (!reading.canSave()) return false;
    if (!ReservePanelModel::overwritesOthers(store_.workspace(), fields_, reading, props_.fiscalStart, locale))
        return write(reading);
    // An agent (or another window) changed what the user is about to replace: ask first.
    Confirmation prompt;
    prompt.title = kelvo::tr("The income tax settings changed meanwhile");
    prompt.message = kelvo::tr("The rate or the amount paid was changed elsewhere after this panel opened. Save yours "
                               "over it?");
    prompt.button = kelvo::tr("Save anyway");
    // The question is answered after this function has returned. The QPointer turns null if the
    // panel is destroyed by then, and the action does nothing. The reading is copied, so the
    // amounts saved are those read when saving was asked for, even if the inputs change in
    // between.
    prompt.action = [panel = QPointer<ReservePanel>(this), reading] {
        if (panel) (void)panel->write(reading);
    };
    store_.setConfirmation(std::move(prompt));
    // Nothing is saved yet. If the user agrees later, the result of that write does not reach this
    // caller.
    return false;
}

bool ReservePanel::write(const ReservePanelModel::Reading& reading) {
    // Copied before the store runs the change, so the lambda does not depend on props_ staying the
    // same meanwhile.
    const LocalDate start = props_.fiscalStart;
    // If the store refuses, fields_ keeps both the typed and the opened texts, so the user can try
    // again.
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t save")),
                        [&](Workspace& books) { ReservePanelModel::save(books, reading, start); }))
        return false;
    // The current texts become the opened ones, which overwritesOthers gets with fields_ at the
    // next save. Left at their old values, they would make the user's own save look like a change
    // from elsewhere.
    fields_.openedRate = fields_.rate;
    fields_.openedPaid = fields_.paid;
    refresh();
    return true;
}

// Rewrites every part of the panel on each call instead of tracking what changed, so whoever
// changes fields_ or props_ has to call it afterwards.
void ReservePanel::refresh() {
    const Workspace& books = store_.workspace();
    const ReservePanelModel::View view =
        ReservePanelModel::view(props_.reserve, props_.fiscalStart, store_.today(), books.reporting);
    header_->setProps({view.header, props_.order, std::string(TaxesPageModel::reserveKey), props_.replacesList});
    title_->setText(view.title);
    period_->setText(view.period);
    amount_->setText(view.amount);
    status_->setLine(view.status);
    card_->setRows(view.rows);
    // A number: at the end the amount field beside it puts its amount.
    rate_->setProps({.text = QString::fromStdString(fields_.rate), .placeholder = QStringLiteral("25"), .negative = false});
    paidLabel_->setText(view.paidLabel);
    // The label above the field, whose year and currency change with the books, calls it.
    nameByLabel(paidLabel_, paid_);
    paid_->setProps({fields_.paid, books.reporting, QString(), false, 0});
    note_->setText(view.note);
    // Asked after both inputs have their new props, since refuses() speaks for the widgets as they
    // now stand. All three conditions must hold: a readable rate beside an amount that its field
    // refuses still leaves Save disabled.
    const bool canSave =
        ReservePanelModel::read(fields_, books.reporting, Format::state().locale).canSave() && !rate_->refuses() &&
        !paid_->refuses();
    saveButton_->setProps({QString::fromUtf8(textKey("Save")), QStringLiteral("checkmark"), ColorRole::accent,
                           ColorRole::onAccent, false, canSave});
    saveButton_->setEnabled(canSave);
}

} // namespace kelvo

#include "moc_ReservePanel.cpp"
