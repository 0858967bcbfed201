/*
 * Builds three parts of an entry's detail pane as widgets: a state note, a footer row of action
 * buttons and a history of steps with undo. Each keeps only an entry id and a store reference,
 * looks the entry up again on every workspaceChanged signal or new id, and hides itself when the
 * lookup yields nothing to show. The model namespaces decide what appears, and the code here turns
 * their results into controls. Clicks go back to the store or to EntryActions, and a resulting
 * workspaceChanged brings the widgets up to date.
 */
#include "app/views/entry/EntryPanelViews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUndoGroup>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/views/entry/EntryActions.h"
#include "app/views/entry/EntryFormParts.h"
#include "app/views/entry/model/DataText.h"
#include "app/views/entry/model/EntryFooter.h"
#include "app/views/entry/model/EntryNotes.h"
#include "app/views/entry/model/HistorySection.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"
#include "core/ledger/Ledger.h"
#include "core/platform/Clock.h"

namespace kelvo {

namespace {

// The object name of a footer button, by what it does.
QString footerName(EntryFooter::Action action) {
    switch (action) {
    case EntryFooter::Action::deleteDraft: return QStringLiteral("footerDeleteDraft");
    case EntryFooter::Action::edit: return QStringLiteral("footerEdit");
    case EntryFooter::Action::post: return QStringLiteral("footerPost");
    case EntryFooter::Action::duplicate: return QStringLiteral("footerDuplicate");
    case EntryFooter::Action::restore: return QStringLiteral("footerRestore");
    case EntryFooter::Action::voidEntry: return QStringLiteral("footerVoid");
    case EntryFooter::Action::recordCorrection: return QStringLiteral("footerCorrection");
    case EntryFooter::Action::openOwner: return QStringLiteral("footerOpenOwner");
    }
    // Reached only by a value outside the cases above. These names also serve givesWayTo, so a
    // button and the one that replaces it are matched by the same strings.
    return {};
}

// The button that takes the place of `action`'s once it is done, if one does: a posted entry
// is edited, a restored one can be voided again, a voided one restored.
QString givesWayTo(EntryFooter::Action action) {
    switch (action) {
    case EntryFooter::Action::post: return footerName(EntryFooter::Action::edit);
    case EntryFooter::Action::restore: return footerName(EntryFooter::Action::voidEntry);
    case EntryFooter::Action::voidEntry: return footerName(EntryFooter::Action::restore);
    default: return {};
    }
}

// Empties a layout for rebuilding, nested rows included: their widgets are children of the
// section, not of the row, so deleting a row alone would leave them on screen. A widget is hidden
// at once but deleted through the event loop, because a rebuild can start inside the click handler
// of a button that is being removed. takeAt hands over the item, hence the delete.
void clear(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        if (QLayout* inner = item->layout()) clear(inner);
        delete item;
    }
}

// The step's marker: a circle with the kind's symbol, and the rule down to the next step.
class StepMarker : public QWidget {
public:
    StepMarker(const QString& symbol, bool changed, bool last, QWidget* parent)
        : QWidget(parent), symbol_(symbol), changed_(changed), last_(last) {
        setFixedWidth(22);
        setMinimumHeight(22);
        // Takes the full height of its row, so that the rule drawn below the circle reaches the
        // next step's marker.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One pixel wide around x = 11, the middle of the 22 wide marker, and starting 4 below the
        // circle. In a row 36 high, a 22 high title plus the 14 margin under it, the rule runs
        // from 26 to 36.
        if (!last_) painter.fillRect(QRectF(10.5, 26, 1, height() - 26), Theme::color(ColorRole::border));
        // A faint ring keeps the circle apart from a light panel, whose elevated colour is as white.
        painter.setPen(changed_ ? QPen(Qt::NoPen) : QPen(Theme::color(ColorRole::borderSubtle), 1));
        painter.setBrush(Theme::color(changed_ ? ColorRole::accentSubtle : ColorRole::bgElevated));
        // The half-pixel inset keeps the 1 wide outline, which is centred on the edge, inside the
        // 22 by 22 square instead of being cut off.
        painter.drawEllipse(QRectF(0.5, 0.5, 21, 21));
        const QPixmap icon = Painting::symbol(this, symbol_, 9, Icons::Weight::semibold,
                                              changed_ ? ColorRole::accentText : ColorRole::textSecondary);
        // The pixmap's size is in device pixels while the painter works in logical ones. At a
        // ratio of 2, an 18 pixel icon counts as 9 and is placed at (22 - 9) / 2 = 6.5.
        const QSizeF size = icon.size() / icon.devicePixelRatio();
        painter.drawPixmap(QPointF((22 - size.width()) / 2, (22 - size.height()) / 2), icon);
    }

private:
    QString symbol_;
    bool changed_;
    bool last_;
};

// The differences of a change: label, old value struck through, arrow, new value.
class DiffBox : public QWidget {
public:
    // Builds one row per difference, once: the box has no update path, and the history makes a new
    // one at each refresh. Callers pass a list that isn't empty, or a bare frame would be painted.
    DiffBox(const std::vector<EditDiff>& diffs, QWidget* parent) : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(10, 8, 10, 8);
        column->setSpacing(6);
        for (const EditDiff& diff : diffs) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            auto* label = new TextLabel(Theme::system(11.5), ColorRole::textTertiary, this);
            label->setText(diff.label);
            // The same width in every row lines up the old values under each other, whatever the
            // label's length; a longer label is elided.
            label->setFixedWidth(76);
            label->setElide(Qt::ElideRight);
            row->addWidget(label);
            QFont oldFont = diff.isAmount ? Theme::amount(12) : Theme::uiSmall();
            oldFont.setStrikeOut(true);
            auto* before = new TextLabel(oldFont, ColorRole::textTertiary, this);
            // An amount is shown exactly as the model gives it, whereas other values go through
            // dataText first. The new value below follows the same rule, so the two sides stay
            // comparable.
            before->setText(diff.isAmount ? diff.before : dataText(diff.before));
            before->setElide(Qt::ElideRight);
            row->addWidget(before);
            auto* arrow = new QLabel(this);
            arrow->setPixmap(Painting::symbol(arrow, QStringLiteral("arrow.forward"), 9, Icons::Weight::regular,
                                              ColorRole::textTertiary));
            row->addWidget(arrow);
            auto* after = new TextLabel(diff.isAmount ? Theme::amount(12, QFont::DemiBold) : Theme::system(12, QFont::DemiBold),
                                        ColorRole::textPrimary, this);
            after->setText(diff.isAmount ? diff.after : dataText(diff.after));
            after->setElide(Qt::ElideRight);
            // The only stretch in the row, so spare width goes to the new value and the arrow
            // stays next to the old one.
            row->addWidget(after, 1);
            column->addLayout(row);
        }
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::borderSubtle), 1);
    }
};

} // namespace

// MARK: - State note

EntryStateNote::EntryStateNote(AppStore& store, Uuid entryID, QWidget* parent)
    : QWidget(parent), store_(store), entryID_(entryID) {
    setObjectName(QStringLiteral("entryStateNote"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    card_ = new NoticeCard(this);
    layout->addWidget(card_);
    connect(&store_, &AppStore::workspaceChanged, this, &EntryStateNote::refresh);
    // The signal reports later changes only, so the first state has to be drawn here.
    refresh();
}

// The same id needs no work, since workspaceChanged already keeps the shown entry current.
void EntryStateNote::showEntry(const Uuid& entryID) {
    if (entryID == entryID_) return;
    entryID_ = entryID;
    refresh();
}

// Looks the entry up afresh instead of keeping a pointer, which a change to the books could leave
// dangling. The note is hidden both when the entry is missing and when stateNote has nothing to
// say about it.
void EntryStateNote::refresh() {
    const JournalEntry* entry = JournalIndex::firstWithID(store_.workspace().entries, entryID_);
    std::optional<EntryNotes::Note> note;
    if (entry) {
        const Workspace& books = store_.workspace();
        // Only a voided entry needs its history, for the day it was voided.
        const std::vector<EntryEvent> history =
            entry->status == EntryStatus::void_ ? entryHistory(books, entryID_) : std::vector<EntryEvent>{};
        note = EntryNotes::stateNote(*entry, books, history);
    }
    setVisible(note.has_value());
    // Without a note the card keeps its former text, which stays out of sight because the whole
    // widget is hidden.
    if (note) card_->setProps({note->symbol, note->text, NoticeCard::Tone::neutral, note->color, std::nullopt});
}

// MARK: - Footer

EntryFooterBar::EntryFooterBar(AppStore& store, Uuid entryID, QWidget* parent)
    : QWidget(parent), store_(store), entryID_(entryID) {
    setObjectName(QStringLiteral("entryFooterButtons"));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(8);
    connect(&store_, &AppStore::workspaceChanged, this, &EntryFooterBar::refresh);
    refresh();
}

void EntryFooterBar::showEntry(const Uuid& entryID) {
    if (entryID == entryID_) return;
    entryID_ = entryID;
    refresh();
}

// Rebuilds the buttons only when the row itself differs. Two entries with equal rows share the
// same buttons, so switching between them keeps the controls and any focus on them. A missing
// entry gives no row, which clears the bar; if it comes back, its row differs from the empty one
// and is built anew.
void EntryFooterBar::refresh() {
    const JournalEntry* found = JournalIndex::firstWithID(store_.workspace().entries, entryID_);
    std::optional<EntryFooter::Row> model;
    if (found) model = EntryFooter::row(*found, store_.workspace());
    setVisible(model.has_value());
    // The same buttons stay: each finds the entry it acts on when clicked.
    if (model == shown_) return;
    // Recorded before the early return below, so that shown_ matches the emptied layout as well.
    shown_ = model;
    clear(row_);
    if (!model) return;
    const auto make = [&](const EntryFooter::Button& button) {
        auto* control = new HeaderButton(button.primary ? HeaderButton::Kind::primary : HeaderButton::Kind::secondary, this);
        control->setObjectName(footerName(button.action));
        // Pressing this button can replace it through a refresh; the name tells FocusPlace which
        // button follows it.
        if (const QString next = givesWayTo(button.action); !next.isEmpty()) FocusPlace::setTurnsInto(control, next);
        BooksLock::mark(control, EntryFooter::changesBooks(button.action));
        control->setHeaderCompact(button.compact);
        control->setProps({button.title, button.symbol, ColorRole::accent, ColorRole::onAccent, button.compact,
                           button.enabled});
        // A compact button has its title as the tip in place of the model's tooltip.
        control->setToolTip(button.compact ? button.title : button.tooltip);
        // Captures the bar and the action but not the entry, which is read from entryID_ at the
        // click. That is what lets a button outlive a switch to another entry. The bar owns the
        // button, so `this` is valid when the click arrives.
        control->onClick = [this, action = button.action] {
            const JournalEntry* current = JournalIndex::firstWithID(store_.workspace().entries, entryID_);
            if (!current) return;
            // Copies: the action may close the panel and this bar with it.
            AppStore* store = &store_;
            const JournalEntry entry = *current;
            switch (action) {
            case EntryFooter::Action::deleteDraft: store->confirmDeleteDraft(entry.id); break;
            case EntryFooter::Action::edit: store->setSheet(EditorSheet{sheets::Entry{entry}}); break;
            // Posting and restoring change the entry in place: where the keys go on (the
            // button that took the place of the one pressed) says what the step did.
            case EntryFooter::Action::post:
                if (store->post(entry.id)) ToldOutcome::tell(store->undoGroup()->undoText());
                break;
            case EntryFooter::Action::duplicate: EntryActions::duplicateEntry(*store, entry); break;
            case EntryFooter::Action::restore:
                if (EntryActions::restore(*store, entry.id)) ToldOutcome::tell(store->undoGroup()->undoText());
                break;
            case EntryFooter::Action::voidEntry: store->setSheet(EditorSheet{sheets::VoidEntry{entry.id}}); break;
            case EntryFooter::Action::recordCorrection:
                // Opens a blank journal entry with no bank account; the voided or locked entry
                // itself is not passed along.
                store->setSheet(EditorSheet{sheets::NewEntry{TransactionKind::journal, std::nullopt}});
                break;
            case EntryFooter::Action::openOwner: EntryActions::openOwner(*store, entry); break;
            }
        };
        return control;
    };
    for (const EntryFooter::Button& button : model->leading) row_->addWidget(make(button));
    // Pushes the leading buttons to one end and the trailing ones to the other.
    row_->addStretch(1);
    for (const EntryFooter::Button& button : model->trailing) row_->addWidget(make(button));
}

// MARK: - History

EntryHistorySection::EntryHistorySection(AppStore& store, Uuid entryID, QWidget* parent)
    : QWidget(parent), store_(store), entryID_(entryID) {
    setObjectName(QStringLiteral("entryHistory"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
    connect(&store_, &AppStore::workspaceChanged, this, &EntryHistorySection::refresh);
    refresh();
}

void EntryHistorySection::showEntry(const Uuid& entryID) {
    if (entryID == entryID_) return;
    entryID_ = entryID;
    refresh();
}

// Unlike the footer, this rebuilds everything at each change without comparing. Clearing comes
// first, so that no step of a former entry remains when the model is empty and the function
// returns early.
void EntryHistorySection::refresh() {
    clear(column_);
    const JournalEntry* found = JournalIndex::firstWithID(store_.workspace().entries, entryID_);
    const Workspace& books = store_.workspace();
    const std::vector<EntryEvent> history = found ? entryHistory(books, entryID_) : std::vector<EntryEvent>{};
    const std::optional<HistorySection::Model> model =
        found ? HistorySection::build(*found, history, books, Clock::now()) : std::nullopt;
    setVisible(model.has_value());
    if (!model) return;
    // A copy for the undo handlers, which run long after this function and must not hold a pointer
    // into the store's entries.
    const JournalEntry entry = *found;

    auto* header = new QHBoxLayout;
    auto* title = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, this);
    title->setText(kelvo::tr("History"));
    header->addWidget(title);
    header->addStretch(1);
    auto* count = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    count->setText(model->count);
    header->addWidget(count);
    column_->addLayout(header);

    auto* steps = new QVBoxLayout;
    // No gap between rows, or the rule joining the markers would be broken; the distance between
    // steps comes from the bottom margin inside each row instead.
    steps->setSpacing(0);
    for (std::size_t i = 0; i < model->steps.size(); ++i) {
        const HistorySection::Step& step = model->steps[i];
        const bool last = i + 1 == model->steps.size();
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new StepMarker(step.symbol, step.kind == EntryEvent::Kind::changed, last, this));
        auto* content = new QVBoxLayout;
        content->setSpacing(8);
        content->setContentsMargins(0, 0, 0, last ? 0 : 14);
        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(6);
        QFont titleFont = Theme::system(12.5, QFont::DemiBold);
        titleFont.setStrikeOut(step.undone);
        auto* stepTitle = new TextLabel(titleFont, step.undone ? ColorRole::textTertiary : ColorRole::textPrimary, this);
        stepTitle->setText(step.title);
        // As high as the marker's circle, so the title is level with it.
        stepTitle->setMinimumHeight(22);
        titleRow->addWidget(stepTitle);
        if (step.agent) titleRow->addWidget(new AIBadge(*step.agent, false, this));
        auto* when = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        // The separator without its leading space: the label after the title already keeps a gap.
        when->setText(BidiText::separator().mid(1) + step.when);
        // Cut where the panel is narrow (the ledger's, 400 wide) rather than push the panel's
        // content past its edge with the undo beside it; the tip gives it whole.
        when->setElide(Qt::ElideRight);
        when->setToolTip(step.when);
        titleRow->addWidget(when);
        titleRow->addStretch(1);
        if (step.undo != HistorySection::Undo::none) {
            auto* undo = new SymbolLink(kelvo::tr("Undo"), QStringLiteral("arrow.uturn.backward"), Theme::uiSmall(),
                                        ColorRole::textSecondary, this);
            undo->setObjectName(QStringLiteral("historyUndo"));
            BooksLock::mark(undo);
            AppStore* store = &store_;
            // Holds values only, since `step` belongs to the local model that is gone when the
            // click comes. The entry is needed just for removing a recording; any other undo goes
            // by the change id alone.
            undo->onClick = [store, entry, change = step.changeID, kind = step.undo] {
                if (kind == HistorySection::Undo::removeRecording)
                    store->confirmRemoveRecording(entry, change);
                else
                    store->confirmUndo(change, false);
            };
            titleRow->addWidget(undo);
        }
        content->addLayout(titleRow);
        if (!step.diffs.empty()) content->addWidget(new DiffBox(step.diffs, this));
        if (step.note) {
            auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
            note->setWraps(true);
            note->setText(*step.note);
            content->addWidget(note);
        }
        if (step.undone) {
            auto* undone = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
            undone->setText(kelvo::tr("Undone"));
            content->addWidget(undone);
        }
        row->addLayout(content, 1);
        steps->addLayout(row);
    }
    column_->addLayout(steps);
    // Present only when the model supplies a text for it; the link leads to the agents screen and
    // not to more rows here.
    if (model->earlier) {
        auto* earlier = new SymbolLink(*model->earlier, std::nullopt, Theme::uiSmall(), ColorRole::accentText, this);
        earlier->setObjectName(QStringLiteral("historyEarlier"));
        AppStore* store = &store_;
        earlier->onClick = [store] { store->setScreen(Screen::agents); };
        column_->addWidget(earlier, 0, Qt::AlignLeading);
    }
}

} // namespace kelvo

#include "moc_EntryPanelViews.cpp"
