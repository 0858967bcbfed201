/*
 * Builds the page's column from one props value: a start card that lives as long as the column,
 * and three parts around it that are deleted and made again at each setProps. The start card is
 * refilled in place instead, because it holds the field the user types in. Texts come from
 * StartCards and HistoryModel, while the code here decides which parts exist and where they go.
 * User actions run the other way, through std::function callbacks that are tested before each
 * call, so an unset one does nothing. The props must carry a non-null books pointer, as it is
 * dereferenced at each render.
 */
#include "app/views/reconciliation/StartColumn.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>

#include "app/l10n/Tr.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/reconciliation/ReconciliationParts.h"
#include "app/views/reconciliation/model/HistoryModel.h"
#include "app/views/reconciliation/model/StartCards.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// The title is raw UTF-8 as textKey returns it, while plain below gets text already run through
// tr. The button comes back without a click handler, which the caller adds.
HeaderButton* primary(const char* name, const char* title, QWidget* parent) {
    auto* button = new HeaderButton(HeaderButton::Kind::primary, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProps({QString::fromUtf8(title), QStringLiteral("arrow.forward")});
    button->setHeaderCompact(false);
    return button;
}

IconLink* plain(const char* name, const QString& title, QWidget* parent) {
    auto* link = new IconLink(parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setProps({title, std::nullopt, false, Theme::system(12, QFont::Medium)});
    return link;
}

// A card with a symbol at its top leading corner, 10 apart from a column of its texts and a
// row of buttons.
QWidget* markedCard(SessionCardFrame::Look look, const QString& symbol, ColorRole symbolRole, const QString& headline,
                    const QString& second, QHBoxLayout* buttons, QWidget* parent) {
    // The buttons row must arrive without a parent layout, since addLayout hands it over to the
    // card here.
    auto* card = new SessionCardFrame(look, parent);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(new BoxedSymbol(symbol, 13, symbolRole, QSize(16, 20), 1, card), 0, Qt::AlignTop);
    auto* texts = columnLayout(8);
    texts->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, headline, card, true));
    texts->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, second, card, true));
    // Added after the caller's buttons, the stretch takes the spare width and keeps them at the
    // leading edge.
    buttons->addStretch(1);
    texts->addLayout(buttons);
    layout->addLayout(texts, 1);
    return card;
}

} // namespace

// The start card: the next statement's end date and closing balance, and "Start ticking".
class StartCard : public SessionCardFrame {
public:
    // Makes the widgets that exist for every account. The balance row is left out because its
    // label depends on the account: show makes it on its first call, and until then balanceRow_
    // and field_ are null.
    explicit StartCard(QWidget* parent) : SessionCardFrame(SessionCardFrame::Look{}, parent) {
        setObjectName(QStringLiteral("startCard"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(16);
        auto* head = columnLayout(6);
        title_ = TextLabel::made(Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, QString(), this, true);
        intro_ = TextLabel::made(Theme::ui(), ColorRole::textSecondary, QString(), this, true);
        head->addWidget(title_);
        head->addWidget(intro_);
        layout->addLayout(head);
        // A plain QBoxLayout, because resizeEvent switches its direction between a row and a
        // column.
        forms_ = new QBoxLayout(QBoxLayout::LeftToRight);
        forms_->setContentsMargins(0, 0, 0, 0);
        forms_->setSpacing(12);
        date_ = new ADateField(this);
        date_->setObjectName(QStringLiteral("startStatementDate"));
        // onDate is looked up when the day changes, so the owner can assign it after construction,
        // as StartColumn does.
        date_->onChange = [this](LocalDate day) {
            if (onDate) onDate(day);
        };
        dateRow_ = new FormRow(TextKey("Statement ends"), date_, std::nullopt, this);
        // This 220, the 240 of the balance row and the spacing of 12 are repeated in resizeEvent
        // and have to change together with it.
        dateRow_->setMinimumWidth(220);
        forms_->addWidget(dateRow_, 1, Qt::AlignTop);
        layout->addLayout(forms_);
        auto* bottom = rowLayout(12);
        auto* note = rowLayout(6);
        note->addWidget(new BoxedSymbol(QStringLiteral("sparkles"), 11, ColorRole::textTertiary, QSize(14, 18), 0, this),
                        0, Qt::AlignTop);
        auto* noteText = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                         kelvo::tr("Or send the statement to your AI app: it ticks it for you to check."),
                                         this, true);
        noteText->setAlignment(Qt::AlignLeading | Qt::AlignTop);
        note->addWidget(noteText, 1, Qt::AlignTop);
        // The top margin lowers the note by 6 and the stretch below keeps it at the top when the
        // button and its hint are taller.
        auto* noteHost = new QVBoxLayout;
        noteHost->setContentsMargins(0, 6, 0, 0);
        noteHost->addLayout(note);
        noteHost->addStretch(1);
        bottom->addLayout(noteHost, 1);
        bottom->addSpacing(8);
        auto* action = columnLayout(6);
        start_ = primary("startTicking", textKey("Start ticking"), this);
        start_->onClick = [this] {
            if (onStart) onStart();
        };
        hint_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), this);
        action->addWidget(start_, 0, Qt::AlignTrailing);
        action->addWidget(hint_, 0, Qt::AlignTrailing);
        bottom->addLayout(action);
        layout->addLayout(bottom);
    }

    std::function<void(LocalDate)> onDate;
    std::function<void(const std::string&)> onTyped;
    std::function<void()> onStart;

    // Can be called any number of times. Everything is updated in place except the balance row,
    // which is replaced only when the account turns from a liability into another type or back.
    void show(const StartColumnProps& props) {
        const StartCards::Start shown =
            StartCards::start(*props.books, props.account, props.currency, props.statementDate, props.typedBalance, props.last);
        title_->setText(shown.title);
        intro_->setText(shown.intro);
        date_->setProps({props.statementDate, props.today});
        dateRow_->setHintText(shown.covers.value_or(QString()));
        const bool card = props.account.type == AccountType::liability;
        // Label and hint are set only when the row is made. Going from one liability account to
        // another keeps the row and the field in it, while going to an account that is no
        // liability makes a new one.
        if (!balanceRow_ || card != card_) {
            // Null on the first call, which delete accepts. Later, deleting the row also takes it
            // out of forms_, so the new row lands after the date again.
            delete balanceRow_;
            field_ = new CurrencyMoneyField;
            field_->setObjectName(QStringLiteral("startBalance"));
            field_->onChange = [this](const std::string& text) {
                if (onTyped) onTyped(text);
            };
            // Return in the field starts the session under the same condition as a click: a
            // disabled button blocks both.
            connect(field_->editor(), &QLineEdit::returnPressed, this, [this] {
                if (onStart && start_->isEnabled()) onStart();
            });
            balanceRow_ = new FormRow(trKit(shown.balance.label.toStdString()), field_, this);
            balanceRow_->setHintText(trKit(shown.balance.hint.toStdString()));
            balanceRow_->setMinimumWidth(240);
            forms_->addWidget(balanceRow_, 1, Qt::AlignTop);
            card_ = card;
            // Forces the check below to fill the new field. With an empty typed balance and an
            // unchanged currency, the texts would compare equal and the new field would never be
            // given its currency.
            currency_.reset();
        }
        // When the page hands back what was just typed, the texts are equal and the field is left
        // alone. Without the test every keystroke would write the field again under the user's
        // cursor.
        if (field_->editor()->text().toStdString() != props.typedBalance || currency_ != props.currency) {
            field_->show(props.typedBalance, props.currency, 13);
            currency_ = props.currency;
        }
        start_->setProps({QString::fromUtf8(textKey("Start ticking")), QStringLiteral("arrow.forward"), ColorRole::accent,
                          ColorRole::onAccent, false, shown.ready});
        hint_->setVisible(shown.startHint.has_value());
        hint_->setText(shown.startHint.value_or(QString()));
    }

protected:
    // The 40 is the card's two side margins of 20. The rows need 220 + 12 + 240 = 472, so a card
    // 512 wide still sets them side by side and one 511 wide stacks them.
    void resizeEvent(QResizeEvent* event) override {
        // Side by side when both rows get their least width, else one above the other.
        forms_->setDirection(event->size().width() - 40 >= 220 + 12 + 240 ? QBoxLayout::LeftToRight
                                                                          : QBoxLayout::TopToBottom);
        SessionCardFrame::resizeEvent(event);
    }

private:
    TextLabel* title_;
    TextLabel* intro_;
    QBoxLayout* forms_;
    ADateField* date_;
    FormRow* dateRow_;
    FormRow* balanceRow_ = nullptr;
    CurrencyMoneyField* field_ = nullptr;
    // The kind of account balanceRow_ was made for; it means nothing while that row is null.
    bool card_ = false;
    // The currency field_ was last filled with, empty when the field is new and still has to be
    // filled.
    std::optional<CurrencyCode> currency_;
    HeaderButton* start_;
    TextLabel* hint_;
};

StartColumn::StartColumn(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("startColumn"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(32, 32, 32, 32);
    outer->setSpacing(0);
    auto* host = new QWidget(this);
    host->setMaximumWidth(720);
    column_ = new QVBoxLayout(host);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(24);
    // Starting, continuing, discarding and reopening a reconciliation each change the books.
    start_ = BooksLock::mark(new StartCard(host));
    // A lambda that looks up the column's callback at call time. Assigning onStatementDate itself
    // would copy it here, while it is still empty.
    start_->onDate = [this](LocalDate day) {
        if (onStatementDate) onStatementDate(day);
    };
    start_->onTyped = [this](const std::string& text) {
        if (onBalanceTyped) onBalanceTyped(text);
    };
    start_->onStart = [this] {
        if (onStart) onStart();
    };
    column_->addWidget(start_);
    // This stretch has to stay the last item: the history is inserted just before it.
    column_->addStretch(1);
    // The host grows up to its 720 and the trailing stretch takes the width beyond that, which
    // holds the column at the leading edge.
    outer->addWidget(host, 1);
    outer->addStretch(0);
}

// The start card and the card of an open reconciliation exclude each other. While one is open the
// start card is hidden and not refilled, so it keeps its former contents until props without an
// open one arrive.
void StartColumn::setProps(StartColumnProps props) {
    props_ = std::move(props);
    start_->setVisible(!props_.open);
    if (!props_.open) start_->show(props_);
    rebuildAround();
}

void StartColumn::rebuildAround() {
    // Walks over the addresses of the members so that each pointer is nulled along with its
    // widget. Deleting a widget removes it from column_, which leaves just the start card and the
    // stretch for the insertions below to count from.
    for (QWidget** part : {&success_, &inProgress_, &history_}) {
        delete *part;
        *part = nullptr;
    }
    QWidget* host = start_->parentWidget();
    const Workspace& books = *props_.books;
    if (props_.justFinished) {
        // A copy, which the click handlers capture by value in turn, so they don't depend on
        // props_ staying as it is.
        const Reconciliation rec = *props_.justFinished;
        const HistoryModel::Success shown = HistoryModel::success(books, rec, props_.today);
        auto* buttons = rowLayout(12);
        if (shown.closeTitle) {
            auto* close = new HeaderButton(HeaderButton::Kind::secondary, host);
            close->setObjectName(QStringLiteral("closeBooks"));
            BooksLock::mark(close);
            close->setProps({*shown.closeTitle, QStringLiteral("lock")});
            close->setHeaderCompact(false);
            close->onClick = [this, date = rec.statementDate] {
                if (onCloseBooks) onCloseBooks(date);
            };
            buttons->addWidget(close);
        }
        // Not marked with BooksLock, unlike the button that closes the books: this link only leads
        // to a view.
        IconLink* ledger = plain("viewLedger", kelvo::tr("View ledger"), host);
        ledger->onClick = [this, rec] {
            if (onViewLedger) onViewLedger(rec);
        };
        buttons->addWidget(ledger);
        success_ = markedCard(SessionCardFrame::Look{ColorRole::positive, 0.08, ColorRole::positive, 0.3, 10},
                              QStringLiteral("checkmark.circle"), ColorRole::positive, shown.headline, shown.second, buttons,
                              host);
        success_->setObjectName(QStringLiteral("successCard"));
        // Moves the start card from index 0 to 1, which is why the next part looks its place up.
        column_->insertWidget(0, success_);
    }
    if (props_.open) {
        const Reconciliation rec = *props_.open;
        const StartCards::InProgress shown = StartCards::inProgress(books, rec);
        auto* buttons = rowLayout(12);
        auto* resume = BooksLock::mark(primary("continueSession", textKey("Continue"), host));
        resume->onClick = [this, rec] {
            if (onContinue) onContinue(rec);
        };
        IconLink* discard = BooksLock::mark(plain("discardSession", kelvo::tr("Discard…"), host));
        discard->onClick = [this, rec] {
            if (onDiscard) onDiscard(rec);
        };
        buttons->addWidget(resume, 0, Qt::AlignVCenter);
        buttons->addWidget(discard, 0, Qt::AlignVCenter);
        inProgress_ = markedCard(SessionCardFrame::Look{}, QStringLiteral("circle.dotted"), ColorRole::textSecondary,
                                 shown.headline, shown.second, buttons, host);
        inProgress_->setObjectName(QStringLiteral("inProgressCard"));
        // With a success card the start card is at 1 and this card goes to 2; without one they are
        // at 0 and 1. The start card is hidden at this point, so this one appears in its place.
        column_->insertWidget(column_->indexOf(start_) + 1, inProgress_);
    }
    if (!props_.finished.empty()) {
        history_ = new QWidget(host);
        history_->setObjectName(QStringLiteral("history"));
        auto* layout = new QVBoxLayout(history_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        const HistoryModel::Header header = HistoryModel::header(props_.account, props_.finished.size());
        auto* head = rowLayout(8);
        head->addWidget(TextLabel::made(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, header.title, history_), 1);
        head->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, header.count, history_));
        layout->addLayout(head);
        auto* box = new SessionCardFrame(SessionCardFrame::Look{ColorRole::bgSurface, 0, ColorRole::border, 1, 8}, history_);
        auto* rows = new QVBoxLayout(box);
        rows->setContentsMargins(1, 1, 1, 1);
        rows->setSpacing(0);
        for (const HistoryModel::Row& shown :
             HistoryModel::rows(books, props_.finished, props_.account, props_.last, props_.open)) {
            auto* line = new LinedRow(box);
            line->setMinimumHeight(52);
            auto* parts = new QHBoxLayout(line);
            parts->setContentsMargins(16, 8, 16, 8);
            parts->setSpacing(12);
            parts->addWidget(new BoxedSymbol(QStringLiteral("checkmark.circle"), 13, ColorRole::positive, QSize(16, 20), 0,
                                            line),
                             0, Qt::AlignVCenter);
            auto* texts = columnLayout(2);
            texts->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textPrimary, shown.title, line));
            texts->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, shown.details, line));
            parts->addLayout(texts, 1);
            auto* figures = columnLayout(2);
            auto* amount = TextLabel::made(Theme::amount(12.5, QFont::DemiBold), ColorRole::textPrimary, shown.amount, line);
            // An amount is not shortened; the titles beside it have the stretch and give way.
            amount->setElide(Qt::ElideNone);
            amount->keepLeading()->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            figures->addWidget(amount, 0, Qt::AlignTrailing);
            figures->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, shown.caption, line), 0,
                               Qt::AlignTrailing);
            parts->addLayout(figures);
            // Each row gets this slot of fixed size, with or without a button in it, so the
            // amounts line up down the list.
            auto* slot = new QWidget(line);
            slot->setFixedSize(96, 30);
            if (shown.reopen) {
                auto* reopen = new HeaderButton(HeaderButton::Kind::secondary, slot);
                reopen->setObjectName(QStringLiteral("reopenLast"));
                BooksLock::mark(reopen);
                reopen->setProps({QString::fromUtf8(textKey("Reopen"))});
                reopen->setHeaderCompact(false);
                reopen->setToolTip(kelvo::tr("Undo this reconciliation to fix its ticks"));
                // Unlike onContinue and onDiscard, this callback carries no record.
                reopen->onClick = [this] {
                    if (onReopen) onReopen();
                };
                auto* slotRow = new QHBoxLayout(slot);
                slotRow->setContentsMargins(0, 0, 0, 0);
                slotRow->addStretch(1);
                slotRow->addWidget(reopen);
            }
            parts->addWidget(slot, 0, Qt::AlignVCenter);
            rows->addWidget(line);
        }
        layout->addWidget(box);
        // The last item is the stretch, so count() - 1 places the history right before it. With
        // only the start card and the stretch the count is 2 and the history goes to index 1.
        column_->insertWidget(column_->count() - 1, history_);
    }
}

} // namespace kelvo

#include "moc_StartColumn.cpp"
