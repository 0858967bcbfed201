/*
 * Shows one selected change as a column: a fixed header, a scrolling body of prompt, title, record
 * cards and note, and a fixed footer with the actions. Each new view replaces the stored one and
 * the whole column is thrown away and built again, so no widget is ever updated in place. Buttons
 * that act on the books call the store directly with copies of what they need, while closing,
 * unfolding and the moment before a record opens are passed to the owner through callbacks. The
 * small widgets at the top paint themselves and mirror their layout in right-to-left windows.
 */
#include "app/views/activity/ChangePanel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/store/state/SettingsState.h"
#include "app/views/activity/DiffBox.h"
#include "app/views/activity/RecordActions.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/model/BidiText.h"
#include "core/history/AgentReview.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// A plain button of a symbol and a text side by side, in one colour.
class SymbolLink : public KitButton {
public:
    SymbolLink(QString symbol, QString title, ColorRole role, QFont font, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), title_(std::move(title)), role_(role), font_(std::move(font)) {
        setCursor(Qt::PointingHandCursor);
        // Reads the member, as the parameter of nearly the same name has been moved from by now.
        setAccessibleName(title_);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    /// With the symbol after the text ("Open ↗") instead of before it.
    void setSymbolAfter(bool after) { after_ = after; }
    // The symbol takes 14: a slot of 12 and a gap of 2, whichever side it stands on. A text 30
    // wide asks for 44 by 22 with a symbol and 30 by 22 without, plus the room for the focus ring.
    // paintEvent relies on these same figures.
    [[nodiscard]] QSize sizeHint() const override {
        return withRingRoom({Painting::textWidth(font_, title_) + (symbol_.isEmpty() ? 0 : 14), 22});
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Applied before anything is drawn, so it acts on the symbol and the text alike.
        feedback_.apply(painter);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int textWidth = Painting::textWidth(font_, title_);
        int symbolX = 0;
        // Positions count from the leading end. With a text 30 wide, a leading symbol fills 0 to
        // 12 and the text 14 to 44; a symbol set after the text leaves the text at 0 to 30 and
        // fills 32 to 44. Mirrored in the same 44, the text at 14 lands at 44 - 14 - 30 = 0 and
        // the leading symbol at 32.
        int textX = symbol_.isEmpty() ? 0 : 14;
        if (after_) {
            textX = 0;
            symbolX = textWidth + 2;
        }
        // Logical positions from the leading end, clear of the keys' ring, mirrored right to left.
        const auto x = [&](int at, int width) { return rtl ? this->width() - ringRoom - at - width : ringRoom + at; };
        if (!symbol_.isEmpty()) {
            const QPixmap icon = Painting::symbol(this, symbol_, after_ ? 8 : 10, after_ ? Icons::Weight::bold : Icons::Weight::regular, role_);
            // The size in logical units: on a high-density screen the pixmap holds more pixels
            // than that, and centring by pixels would push the symbol aside.
            const QSizeF size = icon.deviceIndependentSize();
            // Centred in its slot of 12, so symbols of unequal width keep the same distance: one 8
            // wide gets 2 on either side.
            painter.drawPixmap(QPointF(x(symbolX, 12) + (12 - size.width()) / 2, (height() - size.height()) / 2), icon);
        }
        painter.setFont(font_);
        painter.setPen(Theme::color(role_));
        Painting::drawText(painter, QRectF(x(textX, textWidth), 0, textWidth, height()), Qt::AlignLeading | Qt::AlignVCenter, title_);
    }

private:
    QString symbol_;
    QString title_;
    ColorRole role_;
    QFont font_;
    bool after_ = false;
};

// The chip naming the user as a change's author.
class WhoChip : public QWidget {
public:
    WhoChip(QString name, QWidget* parent) : QWidget(parent), name_(std::move(name)) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // A circle of 18, a gap of 6 and the name, measured in the font that paintEvent sets; the
        // two must stay the same or the name would be cut or leave a gap.
        return {18 + 6 + Painting::textWidth(Theme::system(12, QFont::Medium), name_), 20};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // Sits at the leading end and 1 from the top, which centres 18 in a height of 20. In a
        // chip 64 wide it spans 0 to 18, or 46 to 64 right to left.
        const QRectF circle(rtl ? width() - 18 : 0, 1, 18, 18);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawEllipse(circle);
        const QPixmap person = Painting::symbol(this, QStringLiteral("person.fill"), 8, Icons::Weight::regular, ColorRole::textSecondary);
        const QSizeF size = person.deviceIndependentSize();
        painter.drawPixmap(QPointF(circle.center().x() - size.width() / 2, circle.center().y() - size.height() / 2), person);
        painter.setFont(Theme::system(12, QFont::Medium));
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // The name gets all but the 24 of circle and gap: in a chip 64 wide that is 24 to 64, or 0
        // to 40 right to left, where it ends 6 before the circle.
        Painting::drawText(painter, QRectF(rtl ? 0 : 24, 0, width() - 24, height()), Qt::AlignLeading | Qt::AlignVCenter, name_);
    }

private:
    QString name_;
};

// A rounded box on the elevated surface, for the prompt, notes and diff rows.
class Box : public QWidget {
public:
    explicit Box(QWidget* parent, bool outlined = false) : QWidget(parent), outlined_(outlined) {
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Either an outline without a fill, as the record cards use, or a fill without an outline,
        // as the prompt and the note use.
        if (outlined_)
            Painting::roundedBox(painter, QRectF(rect()), 8, Qt::transparent, Theme::color(ColorRole::border), 1);
        else
            Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgElevated), Qt::transparent, 0);
    }

private:
    bool outlined_;
};

// A line one pixel high in the border colour.
class Rule : public QWidget {
public:
    explicit Rule(QWidget* parent) : QWidget(parent) {
        setFixedHeight(1);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::border));
    }
};

// A label either wraps to as many lines as it needs or stays on one line and is cut with an
// ellipsis at its end. Text that must be readable in full, such as the prompt or a note, has to
// ask for wrapping.
TextLabel* label(const QString& text, const QFont& font, ColorRole role, QWidget* parent, bool wraps = false) {
    auto* made = new TextLabel(font, role, parent);
    made->setText(text);
    if (wraps) made->setWraps(true);
    else made->setElide(Qt::ElideRight);
    made->keepLeading(Qt::AlignTop);
    return made;
}

QLabel* symbolLabel(const QString& symbol, double points, ColorRole role, QWidget* parent) {
    auto* made = new QLabel(parent);
    made->setPixmap(Painting::symbol(parent, symbol, points, Icons::Weight::regular, role));
    made->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // A fixed width lets texts beside different symbols start at the same place.
    made->setFixedWidth(14);
    return made;
}

} // namespace

// The panel has no content until the first setView; the constructor only prepares the empty
// column.
ChangePanel::ChangePanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("changePanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

void ChangePanel::setView(ChangePanelView view) {
    view_ = std::move(view);
    rebuild();
}

// Fills the whole area, since the panel may float over the list and the rows would otherwise show
// through.
void ChangePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

// Builds everything anew from the stored view, which must be in place before the call. The old
// widgets are deleted at once, so a pointer to one of them must not be kept across a rebuild.
void ChangePanel::rebuild() {
    // Taking an item out of the layout first means the layout no longer refers to it when its
    // widget is deleted. The item doesn't own the widget, so both need a delete.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout_->addWidget(header());

    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, this);
    scroll->setObjectName(QStringLiteral("changePanelBody"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    if (view_.prompt) {
        auto* box = new Box(body);
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(12, 10, 12, 12);
        inner->setSpacing(4);
        inner->addWidget(label(kelvo::tr("You asked"), Theme::system(11), ColorRole::textTertiary, box));
        auto* prompt = label(*view_.prompt, Theme::system(14, QFont::DemiBold), ColorRole::textPrimary, box, true);
        prompt->setObjectName(QStringLiteral("changePrompt"));
        inner->addWidget(prompt);
        column->addWidget(box);
    }
    if (view_.title) {
        // Measured and painted alike, so a title of mixed directions keeps inside the panel.
        auto* title = label(*view_.title, Theme::system(16, QFont::DemiBold), ColorRole::textPrimary, body, true);
        title->setObjectName(QStringLiteral("changeTitle"));
        column->addWidget(title);
    }
    QFont section = Theme::system(11, QFont::DemiBold);
    section.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    column->addWidget(label(view_.sectionLabel, section, ColorRole::textTertiary, body));
    // The cards are made from references into the stored view, which the next setView replaces; a
    // handler in a card therefore keeps copies.
    for (const RecordCardView& made : view_.cards) column->addWidget(card(made, body));
    if (view_.showAll) {
        auto* more = new LinkButton(body);
        more->setObjectName(QStringLiteral("showAllRecords"));
        more->setTitle(*view_.showAll);
        // The flag goes up before the callback, because the owner answers by reading it and
        // setting a longer view. That rebuild deletes this button too, so nothing may follow the
        // call. Without a callback the flag simply waits for the next view.
        more->onClick = [this] {
            showAll_ = true;
            if (showAll) showAll();
        };
        column->addWidget(more, 0, Qt::AlignLeading);
    }
    if (view_.note != ChangePanelView::Note::none) column->addWidget(note(body));
    // Takes up spare height, so a short change stays at the top instead of having its parts spread
    // over the panel.
    column->addStretch(1);
    scroll->setWidget(body);
    // The body follows the width of the scroll area, which is what makes the wrapping labels break
    // inside the panel instead of running on.
    scroll->setWidgetResizable(true);
    // Only the body stretches; the header and footer keep their heights and stay in sight while
    // the cards scroll.
    layout_->addWidget(scroll, 1);
    layout_->addWidget(footer());
}

QWidget* ChangePanel::header() {
    auto* bar = new QWidget(this);
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 12, 0);
    row->setSpacing(8);
    if (view_.byAgent) row->addWidget(new AIBadge(view_.author, false, bar));
    else row->addWidget(new WhoChip(view_.author, bar));
    // The line takes the width left over and is cut when it is too long, so the close button keeps
    // its place at the end.
    row->addWidget(label(view_.headerLine, Theme::uiSmall(), ColorRole::textTertiary, bar), 1);
    auto* close = new SymbolButton(QStringLiteral("xmark"), 24, 11, Icons::Weight::semibold, bar);
    close->setObjectName(QStringLiteral("closeChangePanel"));
    close->setRole(ColorRole::textTertiary);
    iconHelp(close, kelvo::tr("Close"));
    // The qualifier is needed: the button just above has the same name as the callback and hides
    // it here. With no callback set, a click does nothing.
    close->onClick = [this] {
        if (this->close) this->close();
    };
    row->addWidget(close);
    auto* holder = new QWidget(this);
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(bar);
    auto* rule = new Rule(holder);
    stack->addWidget(rule);
    return holder;
}

// Two independent choices share the bar: at most one of Redo, "Undo anyway" and Undo, and "Mark
// reviewed" when something awaits it. A lone Redo stands at the trailing end; an undo button
// stands at the leading end, with the stretch between it and "Mark reviewed".
QWidget* ChangePanel::footer() {
    auto* holder = new QWidget(this);
    auto* stack = new QVBoxLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto* rule = new Rule(holder);
    stack->addWidget(rule);
    auto* bar = new QWidget(holder);
    bar->setFixedHeight(55);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    using U = ChangePanelView::Undo;
    if (view_.undo == U::redo) {
        row->addStretch(1);
        auto* redo = new HeaderButton(HeaderButton::Kind::secondary, bar);
        redo->setObjectName(QStringLiteral("redoChange"));
        // Redo gives way to Undo, and Undo to Redo: the keys stay on the one that took its place.
        FocusPlace::setTurnsInto(redo, QStringLiteral("undoChange"));
        // The buttons here that write to the books carry this mark, as does a card's Undo; a new
        // button of that kind needs it too.
        BooksLock::mark(redo);
        redo->setProps({QString::fromUtf8(textKey("Redo")), QStringLiteral("arrow.uturn.forward")});
        // Dereferenced without a check: a view that offers Redo must also name its target.
        const Uuid target = *view_.redoTarget;
        // Holds the store and a copy of the id rather than the panel, so it doesn't depend on a
        // view that may be replaced. Redo goes through undoChange, as it does in the list.
        redo->onClick = [store = &store_, target] { (void)store->undoChange(target, false); };
        row->addWidget(redo);
    } else if (view_.undo == U::undoAnyway || view_.undo == U::undo) {
        auto* undo = new HeaderButton(HeaderButton::Kind::secondary, bar);
        undo->setObjectName(QStringLiteral("undoChange"));
        FocusPlace::setTurnsInto(undo, QStringLiteral("redoChange"));
        BooksLock::mark(undo);
        if (view_.undo == U::undoAnyway) {
            undo->setProps({QString::fromUtf8(textKey("Undo anyway")), QStringLiteral("arrow.uturn.backward")});
            const Uuid id = view_.firstID;
            // This form passes one id, the view's first, and the extra flag, whereas the ordinary
            // Undo below hands over every set listed as undoable.
            undo->onClick = [store = &store_, id] { store->confirmUndo(id, true); };
        } else {
            HeaderButton::Props props{view_.undoTitle, QStringLiteral("arrow.uturn.backward")};
            props.enabled = view_.undoEnabled;
            undo->setProps(props);
            // Copied from pointers into values, as the handler runs long after this call and the
            // view it was built from may not last that long.
            std::vector<ChangeSet> sets;
            for (const ChangeSet* set : view_.undoable) sets.push_back(*set);
            undo->onClick = [store = &store_, sets] { store->confirmUndo(sets); };
        }
        row->addWidget(undo);
        row->addStretch(1);
    } else {
        // Nothing to undo or redo: the stretch alone still pushes "Mark reviewed" to the trailing
        // end.
        row->addStretch(1);
    }
    if (!view_.toReview.empty()) {
        auto* review = new HeaderButton(HeaderButton::Kind::primary, bar);
        review->setObjectName(QStringLiteral("markReviewed"));
        BooksLock::mark(review);
        review->setProps({QString::fromUtf8(textKey("Mark reviewed")), QStringLiteral("checkmark")});
        const std::vector<Uuid> ids = view_.toReview;
        review->onClick = [store = &store_, ids] { store->markReviewed(ids); };
        row->addWidget(review);
    }
    stack->addWidget(bar);
    return holder;
}

// Called only for a view that has a note. A problem gets the lock symbol and the stronger text
// colour; any other note gets the information symbol and the quieter one.
QWidget* ChangePanel::note(QWidget* parent) {
    auto* box = new Box(parent);
    box->setObjectName(view_.note == ChangePanelView::Note::problem ? QStringLiteral("undoProblem") : QStringLiteral("undoNote"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    const bool problem = view_.note == ChangePanelView::Note::problem;
    row->addWidget(symbolLabel(problem ? QStringLiteral("lock") : QStringLiteral("info.circle"), 12,
                               ColorRole::textSecondary, box),
                   0, Qt::AlignTop);
    row->addWidget(label(view_.noteText, Theme::uiSmall(), problem ? ColorRole::textPrimary : ColorRole::textSecondary, box, true), 1);
    column->addLayout(row);
    if (view_.noteAction != ChangePanelView::NoteAction::none) {
        // Every action other than the reconciliation one is treated as reopening a period, in the
        // title and in the handler alike, so a new kind of action needs a branch in both.
        const bool reconciliation = view_.noteAction == ChangePanelView::NoteAction::openReconciliation;
        QFont font = Theme::uiSmall();
        font.setWeight(QFont::Medium);
        // With an empty symbol the link reserves no slot for one, and its text starts at the
        // leading edge.
        auto* action = new SymbolLink(QString(), reconciliation ? kelvo::tr("Open Reconciliation") : kelvo::tr("Reopen period…"),
                                      ColorRole::accentText, font, box);
        action->setObjectName(QStringLiteral("problemAction"));
        action->onClick = [store = &store_, reconciliation] {
            if (reconciliation) {
                store->setScreen(Screen::reconciliation);
                return;
            }
            // The section is chosen before the screen changes, so the settings open on it
            // directly. It is edited only when it differs, which avoids a needless state change.
            if (store->state<SettingsState>().settingsSection != SettingsSection::fiscal)
                store->editState<SettingsState>([](SettingsState& s) { s.settingsSection = SettingsSection::fiscal; });
            store->setScreen(Screen::settings);
        };
        // Sets the link in from the box's edge, towards the note's text rather than under its
        // symbol.
        auto* indent = new QHBoxLayout;
        indent->setContentsMargins(22, 0, 0, 0);
        indent->addWidget(action);
        indent->addStretch(1);
        column->addLayout(indent);
    }
    return box;
}

// Builds one record's card: a head with the title and its controls, and below it whatever details
// the view holds.
QWidget* ChangePanel::card(const RecordCardView& made, QWidget* parent) {
    auto* card = new Box(parent, true);
    card->setObjectName(QStringLiteral("recordCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 10, 12, 12);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(symbolLabel(made.symbol, 11, ColorRole::textSecondary, card), 0, Qt::AlignVCenter);
    QFont titleFont = Theme::system(13, QFont::DemiBold);
    // An undone record shows it three ways: the title is struck through, its colour is weaker, and
    // the details below are faded.
    titleFont.setStrikeOut(made.undone);
    head->addWidget(label(made.title, titleFont, made.undone ? ColorRole::textTertiary : ColorRole::textPrimary, card), 1);
    using C = RecordCardView::Control;
    // Copied because the handlers below outlive this call. Both pointers are dereferenced for
    // every card, even one without controls, so neither may be null.
    const RecordChange change = *made.change;
    const ChangeSet set = *made.set;
    switch (made.control) {
    case C::undoneWord:
        head->addWidget(label(kelvo::trc("Undone", "a change"), Theme::uiSmall(), ColorRole::textTertiary, card));
        break;
    case C::lock: {
        QLabel* lock = symbolLabel(QStringLiteral("lock"), 11, ColorRole::textTertiary, card);
        lock->setToolTip(made.lockHelp);
        head->addWidget(lock, 0, Qt::AlignVCenter);
        break;
    }
    case C::undoSet:
    case C::undoRecord: {
        auto* undo = new SymbolLink(QStringLiteral("arrow.uturn.backward"), kelvo::tr("Undo"), ColorRole::textSecondary,
                                    Theme::uiSmall(), card);
        undo->setObjectName(QStringLiteral("undoRecord"));
        BooksLock::mark(undo);
        const bool whole = made.control == C::undoSet;
        // Undo has two reaches: a card for the whole set asks to undo all of it, while a card for
        // one record passes that record's change along with the set it belongs to.
        undo->onClick = [store = &store_, change, set, whole] {
            if (whole) store->confirmUndo(std::vector<ChangeSet>{set});
            else RecordActions::confirmUndoRecord(*store, change, set);
        };
        head->addWidget(undo);
        break;
    }
    case C::none: break;
    }
    if (made.canOpen) {
        QFont font = Theme::uiSmall();
        font.setWeight(QFont::Medium);
        auto* open = new SymbolLink(QStringLiteral("arrow.up.forward"), kelvo::tr("Open"), ColorRole::accentText, font, card);
        open->setSymbolAfter(true);
        open->setObjectName(QStringLiteral("openRecord"));
        open->setToolTip(kelvo::tr("Open it where it lives; ‹ brings you back here"));
        // The callback comes first: it lets the owner note which change to return to while the
        // panel and its selection still exist. Nothing of the panel is used after the record
        // opens.
        open->onClick = [this, store = &store_, change] {
            if (opening) opening();
            RecordActions::open(*store, change); // takes this panel away
        };
        head->addWidget(open);
    }
    column->addLayout(head);

    // The details get a widget apart from the head, so fading an undone record leaves its title
    // and controls at full strength.
    auto* content = new QWidget(card);
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(6);
    if (made.word) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        QFont medium = Theme::uiSmall();
        medium.setWeight(QFont::Medium);
        line->addWidget(label(*made.word, medium, made.wordRole, content));
        if (made.wordDetail) {
            // The separator is a label of its own: leading a detail that starts with figures or
            // Latin names, it would be laid at the detail's far end in a right-to-left window.
            line->addWidget(label(BidiText::separator(), Theme::uiSmall(), ColorRole::textSecondary, content));
            // Laid out the interface's way, so a detail that starts with figures and ends in a
            // Latin name is cut at its end in a right-to-left window too.
            TextLabel* detail = label(*made.wordDetail, Theme::uiSmall(), ColorRole::textSecondary, content);
            detail->setReading(TextLabel::Reading::interface);
            line->addWidget(detail, 1);
        } else {
            // Without a detail to take the spare width, the stretch keeps the word at the leading
            // end.
            line->addStretch(1);
        }
        inner->addLayout(line);
    }
    if (!made.diffs.empty()) inner->addWidget(new DiffBox(made.diffs, content));
    if (made.changedLine) inner->addWidget(label(*made.changedLine, Theme::uiSmall(), ColorRole::textSecondary, content, true));
    if (made.showsLines) {
        inner->addWidget(label(kelvo::tr("Now posts"), Theme::uiSmall(), ColorRole::textTertiary, content));
        for (const auto& [account, amount] : made.lines) {
            auto* line = new QHBoxLayout;
            line->setSpacing(8);
            // The account name takes the spare width and is cut when too long, so the amounts line
            // up at the trailing end.
            line->addWidget(label(account, Theme::uiSmall(), ColorRole::textSecondary, content), 1);
            line->addWidget(label(amount, Theme::amount(12), ColorRole::textSecondary, content));
            inner->addLayout(line);
        }
    }
    if (made.undone) {
        // One effect on the container fades everything in it together; the container owns the
        // effect, which goes when it goes.
        auto* faded = new QGraphicsOpacityEffect(content);
        faded->setOpacity(0.5);
        content->setGraphicsEffect(faded);
    }
    // Rows added as layouts count here as well as widgets. An empty container would still add the
    // column's spacing of 8 under the head, so it is deleted instead of added.
    if (inner->count() > 0) column->addWidget(content);
    else delete content;
    return card;
}

} // namespace kelvo
