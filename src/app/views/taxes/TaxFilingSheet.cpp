/*
 * Shows a tax return's filing form and, on confirmation, writes it to the books as one store
 * operation. The form held by the host is the single source of what is shown: controls edit it
 * through `host_->editor`, and the refresh callbacks read it back into the cards, the entries, the
 * account picker and the footer. Changes of the books come in through the store's signal and lead
 * to the same refresh. Filing passes from the footer button or the Return key to `file()`, which
 * commits a copy of the form and closes the sheet only when the store accepts it.
 */
#include "app/views/taxes/TaxFilingSheet.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

/// One way the tax was paid, as a card chosen by a click anywhere on it: a radio mark, its title
/// over its detail, and under them, while it is chosen, its extra controls. The top line is the
/// choice the keys reach and a screen reader hears, a radio button called by its title and
/// described by its detail; the extra controls follow it.
class TaxFilingOption : public QWidget {
public:
    // Builds the card with empty texts; title, detail, mark and state arrive with the first
    // `setProps`. The handler goes through `choose()`, so `onChoose` may be assigned after
    // construction and is looked up at the click.
    TaxFilingOption(const QString& objectName, QWidget* parent) : QWidget(parent) {
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
        auto* column = new QVBoxLayout(this);
        // The top line keeps a margin of its own inside the card's, where the keys' ring is drawn
        // around its mark and texts rather than across them; the card's content stays where it was.
        constexpr int ring = 4;
        // The inner margin and the ring add up to the card's padding: 12 - 4 = 8 outside plus 4
        // inside gives 12 at the sides, and 10 - 4 = 6 plus 4 gives 10 at the top. Changing one
        // without the other shifts the content.
        column->setContentsMargins(12 - ring, 10 - ring, 12 - ring, 10 - ring);
        // The top line's own bottom margin of 4 makes up the rest of the gap of 8 before the extra
        // controls.
        column->setSpacing(8 - ring);
        head_ = new TappableRow(this);
        head_->setObjectName(objectName);
        head_->onClick = [this] { choose(); }; // may rebuild the sheet
        auto* top = new QHBoxLayout(head_);
        top->setContentsMargins(ring, ring, ring, ring);
        top->setSpacing(10);
        mark_ = new TaxSymbol(14, head_);
        top->addWidget(mark_, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        title_ = taxLabel({}, Theme::uiMedium(), ColorRole::textPrimary, head_);
        // The labels let the mouse through, so a press on the words lands on the top line that
        // holds them, not on the label.
        title_->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title_);
        detail_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, head_, true);
        detail_->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(detail_);
        top->addLayout(texts, 1);
        column->addWidget(head_);
        extra_ = new QVBoxLayout;
        // The side margin repeats the ring, so the extra controls line up with the mark above
        // them.
        extra_->setContentsMargins(ring, 0, ring, ring);
        column->addLayout(extra_);
        // The effect is set on the whole card, so lowering its opacity fades the children too,
        // extra controls included. The card owns it once it is set.
        fade_ = new QGraphicsOpacityEffect(this);
        fade_->setOpacity(1);
        setGraphicsEffect(fade_);
    }
    /// The card's choice: its top line.
    [[nodiscard]] TappableRow* choice() const { return head_; }
    // The state given by the last `setProps`, not a click still on its way through the form. The
    // sheet reads it to tell the group of choices which card to mark.
    [[nodiscard]] bool chosen() const { return chosen_; }
    /// Takes `extra` (shown under the texts while chosen).
    void setExtra(QWidget* extra) {
        // Visibility is not settled here: the widget is shown or hidden by the next `setProps`,
        // according to whether the card is chosen.
        extra_->addWidget(extra);
        extraWidget_ = extra;
    }
    // Brings the whole card in line with the form: texts, mark, fade, extra controls and what a
    // screen reader is told. A click changes none of this by itself; it edits the form, and the
    // refresh that follows comes back here.
    void setProps(const QString& title, const QString& detail, bool chosen, bool enabled) {
        chosen_ = chosen;
        enabled_ = enabled;
        title_->setText(title);
        title_->setRole(enabled ? ColorRole::textPrimary : ColorRole::textTertiary);
        detail_->setText(detail);
        mark_->setSymbol(chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"),
                         chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
        // A card may have no extra controls, as with the way that is not paid yet, so the pointer
        // can be null.
        if (extraWidget_) extraWidget_->setVisible(chosen);
        fade_->setOpacity(enabled ? 1 : 0.7);
        head_->setAccessibleName(title);
        head_->setAccessibleDescription(detail);
        head_->setSelected(chosen);
        // Disabling the top line takes it out of reach of the keys; the card's own clicks are held
        // back separately by `enabled_` in `choose()`.
        head_->setEnabled(enabled);
        update();
    }
    std::function<void()> onChoose;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double width = chosen_ ? 1.5 : 1;
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                             Theme::color(chosen_ ? ColorRole::textPrimary : ColorRole::border), width);
    }
    // Catches releases that the top line did not take, such as those on the card's margins, so
    // that the whole surface chooses.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) choose(); // may rebuild the sheet
    }

private:
    // Both paths of a click meet here. The check of `enabled_` is needed because the card itself
    // stays enabled in Qt's eyes and goes on receiving releases while its top line is disabled.
    // Nothing follows the call, since it may rebuild the sheet.
    void choose() {
        if (enabled_ && onChoose) onChoose();
    }
    TappableRow* head_;
    TaxSymbol* mark_;
    TextLabel* title_;
    TextLabel* detail_;
    QVBoxLayout* extra_;
    // Null until `setExtra` is called.
    QWidget* extraWidget_ = nullptr;
    QGraphicsOpacityEffect* fade_;
    bool chosen_ = false;
    bool enabled_ = true;
};

namespace {

// One candidate entry: ticked or not, its date, memo over number, "Same amount", its amount.
class EntryRow : public TappableRow {
public:
    EntryRow(QWidget* parent) : TappableRow(parent) {
        // The paint code places its lines for this height: the memo from 5 to 23 and the number
        // from 23 to 39, with the hairline at the bottom edge.
        setFixedHeight(44);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    // Keeps the texts ready for painting, since the row has no child labels. For the same reason
    // the accessible name and description must be put together here by hand.
    void setRow(const TaxPaymentCandidate& candidate, bool chosen, bool sameAmount, const QString& amount) {
        date_ = TaxTexts::monthDay(candidate.entry.date);
        memo_ = QString::fromStdString(candidate.entry.memo);
        number_ = QString::fromStdString(candidate.entry.number);
        chosen_ = chosen;
        same_ = sameAmount;
        amount_ = amount;
        setAccessibleName(number_ + QLatin1Char(' ') + memo_);
        // Said after its name: its day, its amount and whether that is what the return owes.
        QStringList said{date_, amount_};
        if (sameAmount) said.push_back(kelvo::tr("Same amount"));
        setAccessibleDescription(said.join(QStringLiteral(", ")));
        setSelected(chosen);
        update();
    }
    // Read back after `setRow` to find which entry the group should mark as chosen.
    [[nodiscard]] bool chosen() const { return chosen_; }

protected:
    // Lays the row out from both ends: mark and date move `left` inwards, amount and badge move
    // `right` inwards, and memo and number take what remains. All positions are reckoned left to
    // right and turned by `visual` for right-to-left layouts.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::LayoutDirection direction = layoutDirection();
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, rect(), logical); };
        if (chosen_) painter.fillRect(rect(), Theme::color(ColorRole::bgActive));
        int left = 10;
        const QPixmap check = Painting::symbol(this, chosen_ ? QStringLiteral("checkmark.square.fill") : QStringLiteral("square"),
                                               13, Icons::Weight::regular,
                                               chosen_ ? ColorRole::textPrimary : ColorRole::textTertiary);
        const QSizeF size = check.deviceIndependentSize();
        painter.drawPixmap(QPointF(visual(QRect(left, 0, qRound(size.width()), height())).left(),
                                   (height() - size.height()) / 2),
                           check);
        // With a mark 13 wide, the date starts at 10 + 13 + 10 = 33 and the memo at 33 + 52 + 8 =
        // 93.
        left += qRound(size.width()) + 10;
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(left, 0, 52, height())), Qt::AlignVCenter | Qt::AlignLeft, date_);
        left += 52 + 8;
        const QFont amountFont = Theme::amount(12);
        const int amountWidth = Painting::textWidth(amountFont, amount_);
        int right = width() - 10;
        painter.setFont(amountFont);
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(right - amountWidth, 0, amountWidth, height())),
                           Qt::AlignVCenter | Qt::AlignRight, amount_);
        // The badge is placed from this edge, so the amount must be measured first; without a
        // badge the memo runs up to here.
        right -= amountWidth + 10;
        if (same_) {
            const Badge::Props badge{kelvo::tr("Same amount"), ColorRole::positive, ColorRole::positiveSubtle, std::nullopt};
            const int badgeWidth = Badge::widthFor(badge, badge.text);
            Badge::paint(painter, visual(QRect(right - badgeWidth, (height() - 20) / 2, badgeWidth, 20)), badge,
                         badge.text, direction, devicePixelRatioF());
            right -= badgeWidth + 10;
        }
        // In a narrow row the two ends can meet or cross; the floor of 0 keeps the width from
        // going negative.
        const int textWidth = std::max(0, right - left);
        painter.setFont(Theme::ui());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        Painting::drawText(painter, visual(QRect(left, 5, textWidth, 18)), Qt::AlignVCenter | Qt::AlignLeft,
                           QFontMetrics(Theme::ui()).elidedText(memo_, Qt::ElideRight, textWidth));
        painter.setFont(Theme::amount(10.5));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, visual(QRect(left, 23, textWidth, 16)), Qt::AlignVCenter | Qt::AlignLeft, number_);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }

private:
    QString date_;
    QString memo_;
    QString number_;
    QString amount_;
    bool chosen_ = false;
    bool same_ = false;
};

} // namespace

// Opens the form on the `today` passed in, while the date field, the title and the commit ask the
// store for its day whenever they need it. The host must exist before the body runs, as every
// control below is bound to it.
TaxFilingSheet::TaxFilingSheet(AppStore& store, ViewContext&, const TaxReturn& taxReturn, LocalDate today,
                               std::optional<TaxFilingForm::How> how, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<TaxFilingForm>(TaxFilingForm::open(taxReturn, store.workspace(), today, how), this)) {
    setObjectName(QStringLiteral("taxFilingSheet"));
    // The counter goes up before the refresh is requested, so the account picker's refresh sees a
    // new number and makes its options again. With the host as context, the connection ends when
    // the host is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        ++booksChanges_;
        host_->requestRefresh();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);
    auto* date = host_->bind(new ADateField(content),
                             [this](const TaxFilingForm& form) { return ADateField::Props{form.date, store_.today()}; });
    date->setObjectName(QStringLiteral("taxFilingDate"));
    date->setLeastWidth(170);
    date->onChange = host_->editor([](TaxFilingForm& form, LocalDate day) { form.date = day; });
    stack->addWidget(new FormRow(TextKey("Filed on"), date, std::nullopt, content), 0, Qt::AlignLeading);
    auto* nilNote = taxLabel(kelvo::tr("Nothing was charged or reclaimed in this period, so it is filed as a nil return. "
                                       "Nothing is posted."),
                             Theme::uiSmall(), ColorRole::textTertiary, content, true);
    stack->addWidget(nilNote);
    QWidget* ways = buildWays(content);
    // The note and the ways exclude each other: a nil return shows the note and no choice of
    // payment, any other return shows the choice and no note. This is checked on every refresh,
    // not only at opening.
    host_->onRefresh(ways, [this, nilNote, ways] {
        const bool nil = host_->form().isNilReturn();
        nilNote->setVisible(nil);
        ways->setVisible(!nil);
    });
    stack->addWidget(ways);

    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    // The chosen way's controls (the entries, the account) grow the form: it is all part of
    // what the sheet scrolls, so none of it can end up under the footer.
    host_->bind(scaffold, [this](const auto& form) {
        const LocalDate today = store_.today();
        return SheetScaffold::Props{form.title(today), form.subtitle(store_.workspace(), today), 540, true};
    });
    layout->addWidget(scaffold);
    // Return goes through the footer's button instead of calling `file()` directly. The name must
    // match the action given in `buildFooter()`.
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("taxFilingFile")); });
}

// Makes the three cards with their extra controls once, then registers two refreshes: one for the
// cards and entries, and one for the account picker, which is costlier and skips itself when
// nothing it shows has changed.
QWidget* TaxFilingSheet::buildWays(QWidget* parent) {
    using How = TaxFilingForm::How;
    auto* box = new QWidget(parent);
    auto* ways = new QVBoxLayout(box);
    ways->setContentsMargins(0, 0, 0, 0);
    ways->setSpacing(8);
    ways->addWidget(taxLabel(kelvo::tr("How was it paid?"), Theme::uiSmall(), ColorRole::textSecondary, box));
    // Choosing a card only sets `how` in the form; which card looks chosen is decided on refresh
    // from `isChosen`, so two cards are not switched against each other by hand.
    const auto option = [this, ways, box](const char* name, How way) {
        auto* card = new TaxFilingOption(QString::fromUtf8(name), box);
        card->onChoose = host_->editor([way](TaxFilingForm& form) { form.how = way; });
        ways->addWidget(card);
        return card;
    };
    TaxFilingOption* notPaid = option("taxFilingNotPaid", How::notPaid);
    TaxFilingOption* inBooks = option("taxFilingInBooks", How::inBooks);
    TaxFilingOption* outside = option("taxFilingOutside", How::outside);
    // The ways are one stop of the keys, on the chosen one, whose arrows choose; what a chosen
    // way holds (its entries, its account) comes next.
    const std::vector<TaxFilingOption*> cards{notPaid, inBooks, outside};
    auto* wayChoice =
        new ChoiceGroup(box, std::vector<TappableRow*>{notPaid->choice(), inBooks->choice(), outside->choice()});

    // The candidate entries are taken when the sheet opens: their rows are made once.
    auto* entries = new TaxBox({std::nullopt, 1, ColorRole::border, 1, 1, 6}, inBooks);
    // A copy, kept by the refresh below along with the rows. Row `i` belongs to `listed[i]`, so
    // both must keep the same order and length.
    const std::vector<TaxPaymentCandidate> listed = host_->form().listed();
    std::vector<EntryRow*> rows;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        auto* row = new EntryRow(entries);
        row->setObjectName(QStringLiteral("taxFilingEntry%1").arg(i));
        // The id is copied into the handler, so the handler does not depend on the local list.
        const Uuid entry = listed[i].entry.id;
        // Ticking an entry also selects its way in the same edit, so the form does not hold a
        // newly picked entry under another way of payment.
        row->onClick = host_->editor([entry](TaxFilingForm& form) {
            form.entryID = entry;
            form.how = How::inBooks;
        });
        entries->column()->addWidget(row);
        rows.push_back(row);
    }
    inBooks->setExtra(entries);
    // The entries are one choice too: the arrows tick the one they reach.
    auto* entryChoice = rows.empty() ? nullptr : new ChoiceGroup(entries, rows);
    auto* accounts = new AccountPicker(outside);
    accounts->setObjectName(QStringLiteral("taxFilingAccount"));
    accounts->onSelect = host_->editor([](TaxFilingForm& form, const std::optional<Uuid>& id) { form.outsideID = id; });
    outside->setExtra(accounts);

    // Runs with the card and row pointers made above. Each card and row gets its new state first,
    // because the two groups are then set from `chosen()` and would otherwise follow the previous
    // state.
    host_->onRefresh(box, [this, notPaid, inBooks, outside, cards, wayChoice, entryChoice, rows, listed] {
        const TaxFilingForm& form = host_->form();
        const Workspace& books = store_.workspace();
        notPaid->setProps(kelvo::tr("Not paid yet"), kelvo::tr("Stays in To pay until you record the payment."),
                          form.isChosen(How::notPaid), true);
        // When the form cannot offer this way, the card stays visible but disabled, and its detail
        // gives the reason instead of the instruction.
        const bool candidates = form.canChoose(How::inBooks);
        inBooks->setProps(kelvo::tr("The payment is already in my books"),
                          candidates ? kelvo::tr("Pick the entry that paid it.") : form.noEntryText(books),
                          form.isChosen(How::inBooks), candidates);
        // The badge compares each entry's amount with what the form says is owed: an entry of 250
        // is marked when 250 is owed and not when 249 is.
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->setRow(listed[i], form.entryID == listed[i].entry.id, listed[i].amount == form.owed(),
                            TaxTexts::money(listed[i].amount, books.reporting));
        outside->setProps(kelvo::tr("Paid outside these books"),
                          kelvo::tr("No bank entry is made. The tax account is cleared against the account you choose."),
                          form.isChosen(How::outside), true);
        const auto chosenCard =
            std::find_if(cards.begin(), cards.end(), [](const TaxFilingOption* card) { return card->chosen(); });
        // With no card chosen, the group is given null instead of a stale choice.
        wayChoice->setChosen(chosenCard == cards.end() ? nullptr : (*chosenCard)->choice());
        if (entryChoice) entryChoice->chooseWhere(rows, [](const EntryRow* row) { return row->chosen(); });
    });
    // The account options are made again only when the books or the choice changed.
    struct Shown {
        // Starts at -1 while `booksChanges_` starts at 0, so the first refresh always fills the
        // picker. A second one with 0 and the same account returns early; after the books change,
        // 1 against 0 fills it again.
        int booksChanges = -1;
        std::optional<Uuid> account;
    };
    // The record sits behind a shared pointer, so the lambda can update it without being mutable
    // and copies of the callback share one memory of what was shown.
    host_->onRefresh(accounts, [this, accounts, shown = std::make_shared<Shown>()] {
        const TaxFilingForm& form = host_->form();
        if (shown->booksChanges == booksChanges_ && shown->account == form.outsideID) return;
        *shown = {booksChanges_, form.outsideID};
        const Workspace& books = store_.workspace();
        const std::vector<Uuid> offered = form.outsideAccounts(books);
        AccountPicker::Props picker;
        picker.books = &books;
        picker.selection = form.outsideID;
        // The offered ids are captured by value because the filter may be called long after this
        // refresh has returned.
        picker.filter = [offered](const Account& account) {
            return std::find(offered.begin(), offered.end(), account.id) != offered.end();
        };
        picker.placeholder = QString::fromUtf8(textKey("Choose account"));
        picker.lines = 2;
        accounts->setProps(picker);
        // Called by what it is for, not by the account it shows: the account the tax is
        // cleared against, as the card's note says.
        nameAsOwner(accounts, kelvo::tr("Account"));
        accounts->setAccessibleDescription(
            kelvo::tr("No bank entry is made. The tax account is cleared against the account you choose."));
    });
    return box;
}

// The actions and the buttons in the props are given in the same order, Cancel and then File; keep
// the two lists in step when adding one.
SheetFooter* TaxFilingSheet::buildFooter() {
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("taxFilingCancel"), SheetFooter::Side::trailing, [this] {
                           // Calls a copy, because closing may destroy the sheet and `close_` with
                           // it while the function is still running.
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("taxFilingFile"), SheetFooter::Side::trailing, [this] { (void)file(); }});
    return host_->bind(new SheetFooter(std::move(actions)), [this](const TaxFilingForm& form) {
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back(SheetFooter::Button::showing(kelvo::tr(form.title(store_.today()).toStdString()),
                                                             SheetFooter::Look::primary, !filed_ && form.canFile()));
        return props;
    });
}

// Returns false without touching the books when the form cannot be filed or a filing is already
// under way or done. The form is checked here as well as in the footer, because `file()` is
// public.
bool TaxFilingSheet::file() {
    if (filed_ || !host_->form().canFile()) return false;
    // Set before the store is called: a change signal sent from within `perform` may refresh the
    // sheet or lead back here, and both must find the filing already begun.
    filed_ = true;
    // A copy, so the values committed stay fixed even if the host's form changes while the store
    // is working.
    const TaxFilingForm form = host_->form();
    const LocalDate today = store_.today();
    if (!store_.perform(QString::fromUtf8(textKey("Couldn’t mark the return filed")),
                        [&](Workspace& books) { form.commit(books, today); })) {
        // The refusal lifts the guard, and the refresh turns the button on again if the form still
        // allows it. The form itself is left as it was, for another try.
        filed_ = false;
        host_->requestRefresh();
        return false;
    }
    // From here on the sheet may be gone, so no member is used after the call.
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_TaxFilingSheet.cpp"
