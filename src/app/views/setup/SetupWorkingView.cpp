/*
 * Shows the progress of a running setup in a frame built once and filled again at each refresh.
 * The constructor lays out the card, the notice slot and the footer without any text; `refresh`
 * reads the books, the setup state and the chat and writes every label. Notes and notice are
 * rebuilt only when their content differs from what was last shown, so a tick that changes nothing
 * keeps the spinner and the buttons in place. Starting over goes through a confirmation held by
 * the store, and its action works on the store and the chat without needing this view.
 */
#include "app/views/setup/SetupWorkingView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/store/state/SetupState.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Spinner.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/model/SetupStageTexts.h"
#include "app/views/setup/SetupStore.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The last-heard line: a hairline along its top.
class HeardLine : public QWidget {
public:
    explicit HeardLine(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    // The layout direction is passed along so that the line can follow a right-to-left interface.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::borderSubtle, layoutDirection());
    }
};

// A filled dot 7 across whose colour can change.
class Dot : public QWidget {
public:
    explicit Dot(QWidget* parent) : QWidget(parent) {
        setFixedSize(7, 7);
        Painting::followTheme(this);
    }
    void setRole(ColorRole role) {
        role_ = role;
        // Only schedules a repaint, so calling this at each refresh is cheap.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a pen the circle fills the 7 by 7 rect exactly; an outline would be drawn partly
        // outside it and get clipped.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(role_));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    ColorRole role_ = ColorRole::positive;
};

// One progress line: the status circle (a spinner on the current one, else a check mark), the
// title over the detail.
QWidget* noteRow(const QString& title, const QString& detail, bool current) {
    // Has no parent yet: the card takes ownership when `refresh` adds the row to `notes_`.
    auto* row = new QWidget;
    row->setObjectName(current ? QStringLiteral("setupNoteCurrent") : QStringLiteral("setupNoteDone"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 10, 16, 10);
    line->setSpacing(12);
    auto* circle = new StatusCircle(20);
    if (current) {
        circle->setLook({ColorRole::accentSubtle, std::nullopt, {}, {}, ColorRole::textPrimary, 9, 0});
        auto* inner = new QHBoxLayout(circle);
        // Margins of 3 on each side leave 20 - 6 = 14, the size given to the spinner.
        inner->setContentsMargins(3, 3, 3, 3);
        inner->addWidget(new Spinner(circle, 14), 0, Qt::AlignCenter);
    } else {
        circle->setLook({ColorRole::positiveSubtle, std::nullopt, QStringLiteral("checkmark"), {}, ColorRole::positive, 9, 0});
    }
    // Held at the top so that the circle stays beside the first line when a long title wraps.
    line->addWidget(circle, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary);
    name->setText(title);
    name->setWraps(true);
    name->keepLeading(Qt::AlignTop);
    texts->addWidget(name);
    auto* when = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    when->setText(detail);
    when->keepLeading();
    texts->addWidget(when);
    // The stretch gives the texts all the width left over, which is what lets the title wrap and
    // not push the circle.
    line->addLayout(texts, 1);
    return row;
}

// A coloured notice: symbol, title over text, and an optional text button.
QWidget* banner(const QString& symbol, ColorRole color, ColorRole background, const QString& title, const QString& text,
                const QString& actionTitle, std::function<void()> action) {
    auto* box = new SetupBox({background, std::nullopt, 8, false});
    box->setObjectName(QStringLiteral("setupNotice"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(new SymbolIcon(symbol, 14, color), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* head = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary);
    head->setText(title);
    head->setWraps(true);
    head->keepLeading();
    texts->addWidget(head);
    auto* body = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    body->setText(text);
    body->setWraps(true);
    body->keepLeading();
    texts->addWidget(body);
    row->addLayout(texts, 1);
    // An empty function tests false, so a notice given `{}` as its action gets no button and its
    // title goes unused.
    if (action) {
        auto* button = new SetupLink(actionTitle, Theme::uiMedium());
        button->setObjectName(QStringLiteral("setupNoticeAction"));
        button->onClick = std::move(action);
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    return box;
}

} // namespace

SetupWorkingView::SetupWorkingView(AppStore& store, AgentChat& chat, QWidget* parent)
    : SetupStageView(store, chat, parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* card = new SetupBox({});
    card->setObjectName(QStringLiteral("setupProgressCard"));
    card_ = new QVBoxLayout(card);
    card_->setContentsMargins(1, 1, 1, 1);
    card_->setSpacing(0);
    card_->addWidget(new ActivityBar(card));
    // A layout of its own, so that `refresh` can clear the notes without removing the activity bar
    // above or the last-heard line below.
    notes_ = new QVBoxLayout;
    notes_->setSpacing(0);
    card_->addLayout(notes_);
    heard_ = new HeardLine(card);
    heard_->setObjectName(QStringLiteral("setupLastHeard"));
    auto* heardRow = new QHBoxLayout(heard_);
    heardRow->setContentsMargins(16, 10, 16, 10);
    heardRow->setSpacing(8);
    heardDot_ = new Dot(heard_);
    heardRow->addWidget(heardDot_, 0, Qt::AlignVCenter);
    heardText_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, heard_);
    heardText_->keepLeading();
    heardRow->addWidget(heardText_, 1);
    card_->addWidget(heard_);
    stack->addWidget(card);

    // Keeps the place between card and footer; it is empty while there is nothing to point out.
    noticeSlot_ = new QVBoxLayout;
    noticeSlot_->setContentsMargins(0, 0, 0, 0);
    stack->addLayout(noticeSlot_);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    footer->addWidget(new SymbolIcon(QStringLiteral("bell"), 12, ColorRole::textTertiary), 0, Qt::AlignVCenter);
    auto* leave = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    // `refresh` finds the label by this name to set its text. If the two names differ, the lookup
    // returns null and the label just stays empty.
    leave->setObjectName(QStringLiteral("setupLeaveNote"));
    leave->setWraps(true);
    leave->keepLeading();
    footer->addWidget(leave, 1);
    // Starts without a title, which `refresh` sets.
    auto* over = new SetupLink(QString(), Theme::uiSmall());
    over->setObjectName(QStringLiteral("setupStartOver"));
    // Capturing `this` holds because the link is a child of this view and goes with it.
    over->onClick = [this] { confirmStartOver(); };
    footer->addWidget(over, 0, Qt::AlignVCenter);
    stack->addLayout(footer);
}

void SetupWorkingView::confirmStartOver() {
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Start over?");
    confirmation.message = kelvo::tr("The setup run stops and its progress here is cleared. Your files stay, and you go "
                                     "back to handing them over.");
    confirmation.button = kelvo::tr("Start over");
    // Pointers to the store and the chat, not `this`, go into the action: it runs when the user
    // confirms, and shouldn't depend on the view still being there.
    AppStore* store = &store_;
    AgentChat* chat = &chat_;
    confirmation.action = [store, chat] {
        // Read at the moment of confirming, not when the question opened. A chat busy with
        // something else, while an outside app does the setup, is left alone. The stop comes
        // first, before the notes are cleared.
        if (store->state<SetupState>().setupUsesChat && chat->isRunning()) chat->stop();
        SetupStore::startOver(*store);
    };
    store_.setConfirmation(std::move(confirmation));
}

void SetupWorkingView::refresh() {
    const Workspace& books = store_.workspace();
    const SetupState& state = store_.state<SetupState>();
    const QString agent = SetupStore::agentName(store_);
    // Read once, so that the notes' times, the last-heard text and the silence are all measured
    // from the same moment.
    const double now = SetupStore::now();

    // Title and detail as they will be drawn, which makes the list both the content of the rows
    // and the key for telling whether to rebuild them.
    std::vector<std::pair<QString, QString>> notes;
    const std::vector<SetupNote> shown = SetupStageTexts::shownNotes(books);
    // With no notes yet this line stands alone, and as the last row it gets the spinner.
    if (shown.empty())
        notes.emplace_back(kelvo::tr("Waiting for %@ to start", agent), kelvo::tr("Its progress shows here as it works."));
    for (const SetupNote& note : shown)
        notes.emplace_back(QString::fromStdString(note.text), SetupStageTexts::relativeTime(note.date, now));
    // The relative time is part of each pair, so rows are rebuilt when its wording moves on, even
    // without a new note. The list is never empty, so the first refresh always builds.
    if (notes != shownNotes_) {
        shownNotes_ = notes;
        clearLayout(notes_);
        // The last note counts as the current one. With two notes, i = 0 compares 1 with 2 and
        // gets a check mark, i = 1 compares 2 with 2 and gets the spinner.
        for (std::size_t i = 0; i < notes.size(); ++i)
            notes_->addWidget(noteRow(notes[i].first, notes[i].second, i + 1 == notes.size()));
    }

    const std::optional<double> heard = SetupStageTexts::lastHeard(books, state.setupStartedAt);
    const bool silent = SetupStageTexts::isSilent(heard, now);
    // Only an outside app needs this line; the built-in chat can be asked directly whether it
    // runs.
    heard_->setVisible(!state.setupUsesChat);
    // The cast holds because the constructor puts nothing but a Dot here; the header declares a
    // plain widget since Dot is local to this file.
    static_cast<Dot*>(heardDot_)->setRole(silent ? ColorRole::textTertiary : ColorRole::positive);
    heardText_->setText(heard ? kelvo::tr("Last heard from %@ %@", agent, SetupStageTexts::relativeTime(*heard, now))
                              : kelvo::tr("Not heard from yet"));

    const bool question = SetupStageTexts::asksQuestion(state.setupUsesChat, chat_.isRunning(), chat_.messages());
    const SetupStageTexts::Notice notice = SetupStageTexts::notice(question, silent, state.setupUsesChat);
    // The agent's name belongs in the key because the banners mention it: the same notice for
    // another agent must be rebuilt. The key starts with a number, so it never equals the empty
    // initial value.
    const QString noticeKey = QString::number(static_cast<int>(notice)) + agent;
    if (noticeKey != shownNotice_) {
        shownNotice_ = noticeKey;
        // Cleared before the kind is looked at, so that a notice which no longer applies
        // disappears even when no other replaces it.
        clearLayout(noticeSlot_);
        if (notice == SetupStageTexts::Notice::question) {
            AppStore* store = &store_;
            noticeSlot_->addWidget(banner(QStringLiteral("bubble.left"), ColorRole::accentText, ColorRole::accentSubtle,
                                          kelvo::tr("%@ asked you something", agent),
                                          kelvo::tr("Answer in the chat and it carries on."), kelvo::tr("Reply →"),
                                          [store] { store->setChatOpen(true); }));
        } else if (notice == SetupStageTexts::Notice::silence) {
            // Offers no button: the text sends the user to the agent's own window.
            noticeSlot_->addWidget(banner(QStringLiteral("bubble.left"), ColorRole::warning, ColorRole::warningSubtle,
                                          kelvo::tr("%@ may be waiting for your answer", agent),
                                          kelvo::tr("Nothing new for a minute. Check its window; it may have asked you "
                                                    "something."),
                                          {}, {}));
        }
    }
    // Written at each refresh, not in the constructor, so the text follows the interface language.
    if (auto* leave = findChild<TextLabel*>(QStringLiteral("setupLeaveNote")))
        leave->setText(kelvo::tr("You can leave this screen: the bell tells you when the setup is ready to review."));
    if (auto* over = findChild<SetupLink*>(QStringLiteral("setupStartOver"))) over->setTitle(kelvo::tr("Start over"));
}

} // namespace kelvo

#include "moc_SetupWorkingView.cpp"
