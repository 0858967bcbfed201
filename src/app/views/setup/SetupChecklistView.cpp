/*
 * Draws the setup checklist from the books and turns clicks into changes of the view or the store.
 * The constructor builds only the frame, so the rows stay empty until refresh() is called.
 * refresh() joins what the rows depend on into one string and calls rebuild() only when that
 * string has changed. rebuild() throws the old row widgets away and makes new ones, so no state
 * may live in a row: the opened step and the clicked starting point are members of the view, the
 * rest is in the store. open(), pick() and settle() change that state first and refresh
 * afterwards.
 */
#include "app/views/setup/SetupChecklistView.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <variant>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/model/SetupChecklistModel.h"
#include "app/views/setup/SetupStore.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace M = SetupChecklistModel;

namespace {

// The thin progress bar: the active track filled from the leading edge over the done share.
class ProgressBar : public QWidget {
public:
    explicit ProgressBar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
        // With both control points at height 1 the fill starts fast and settles slowly. The last
        // point has to be (1, 1), where Qt needs an easing spline to end.
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0.23, 1), QPointF(0.32, 1), QPointF(1, 1));
        grow_.setEasingCurve(curve);
        grow_.setDuration(300);
        // The animation writes only shown_, the value painted. fraction_ keeps the target, so
        // setFraction() can still tell a new target from the old one in the middle of a move.
        connect(&grow_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            shown_ = value.toDouble();
            update();
        });
    }
    /// Moves the fill to `fraction`, over 0.3 s once it has been shown and motion is allowed.
    void setFraction(double fraction) {
        // Compared with the target, not with the painted value: refresh() passes the fraction on
        // each call, and the same one must not restart a move that is still running.
        if (fraction == fraction_) return;
        // A negative fraction_ means that none has been set yet. The first value is then shown at
        // once instead of growing from 0.
        const bool first = fraction_ < 0;
        fraction_ = fraction;
        grow_.stop();
        if (first || Theme::isSnapshot() || Theme::reducesMotion()) {
            shown_ = fraction;
            update();
            return;
        }
        // Starting from shown_ keeps an interrupted move smooth: a fill on its way from 0.2 to 0.4
        // that is stopped at 0.3 and sent to 0.6 goes on from 0.3.
        grow_.setStartValue(shown_);
        grow_.setEndValue(fraction);
        grow_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawRoundedRect(QRectF(rect()), 2, 2);
        // A bar 200 wide at 0.25 has 50 filled. x is 0 in a left-to-right layout and 200 - 50 =
        // 150 in a right-to-left one; QPainter does not mirror by itself, so the side is worked
        // out here.
        const double filled = width() * shown_;
        const double x = layoutDirection() == Qt::RightToLeft ? width() - filled : 0;
        painter.setBrush(Theme::color(ColorRole::chartLine));
        painter.drawRoundedRect(QRectF(x, 0, filled, height()), 2, 2);
    }

private:
    double fraction_ = -1;
    double shown_ = 0;
    QVariantAnimation grow_;
};

// One step's row: a click opens it while it is to do; a done or not-needed row offers to go back
// on the list. The open row stands on the surface colour; every row has a hairline below.
class StepRow : public TappableRow {
public:
    StepRow(bool open, QWidget* parent) : TappableRow(parent), open_(open) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        Painting::followTheme(this);
    }
    // Set by row() for a done or not-needed step only. While it is empty the row has no context
    // menu.
    std::function<void()> onReopen;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (open_) painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                           layoutDirection());
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!onReopen) return;
        QMenu menu(this);
        QAction* reopen = menu.addAction(kelvo::tr("Put back on the list"));
        QPointer<StepRow> self(this);
        // exec() returns null when the menu is dismissed, which differs from the entry, so only
        // choosing the entry itself puts the step back.
        if (menu.exec(event->globalPos()) == reopen && self && onReopen) onReopen();
    }

private:
    bool open_;
};

// A card of the starting point chooser: radio mark, title with an optional "Suggested" badge,
// and the detail below; the whole card is one button.
class PointCard : public KitButton {
public:
    // The selection is fixed for the life of a card: picking another point makes the view build
    // new cards. The checked state repeats selected_, which paintEvent() reads, so the two have to
    // be set together.
    PointCard(bool selected, QWidget* parent) : KitButton(parent), selected_(selected) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setCheckable(true);
        setChecked(selected);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(selected_ ? ColorRole::accentSubtle : ColorRole::bgApp),
                             Theme::color(selected_ ? ColorRole::accentMark : ColorRole::border), 1);
    }

private:
    bool selected_;
};

// Makes a text for a row or a card, without a parent: the layout it is added to gives it one.
// Mouse events pass through as if the text were not there, so that the row or card beneath gets
// the click.
TextLabel* label(const QFont& font, ColorRole role, const QString& text, bool wraps = false) {
    auto* made = new TextLabel(font, role);
    made->setText(text);
    made->setWraps(wraps);
    made->keepLeading(Qt::AlignTop);
    made->setAttribute(Qt::WA_TransparentForMouseEvents);
    return made;
}

HeaderButton* button(HeaderButton::Kind kind, const QString& title, std::optional<QString> symbol) {
    auto* made = new HeaderButton(kind);
    made->setProps({title, std::move(symbol)});
    return made;
}

} // namespace

SetupChecklistView::SetupChecklistView(AppStore& store, AgentChat& chat, QWidget* parent)
    : SetupStageView(store, chat, parent) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* progress = new QHBoxLayout;
    progress->setSpacing(10);
    // The header knows bar_ only as a QWidget, since ProgressBar is local to this file. refresh()
    // casts it back without a check, which holds as long as nothing but a ProgressBar is stored
    // here.
    bar_ = new ProgressBar(this);
    bar_->setObjectName(QStringLiteral("setupProgressBar"));
    progress->addWidget(bar_, 1, Qt::AlignVCenter);
    count_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    count_->setObjectName(QStringLiteral("setupProgressCount"));
    progress->addWidget(count_);
    stack->addLayout(progress);

    auto* box = new SetupBox({ColorRole::bgApp, ColorRole::border, 8, false}, this);
    box->setObjectName(QStringLiteral("setupChecklist"));
    rows_ = new QVBoxLayout(box);
    // An open row fills its whole rectangle, so one pixel is kept free on each side for the edge
    // of the box.
    rows_->setContentsMargins(1, 1, 1, 1);
    rows_->setSpacing(0);
    stack->addWidget(box);

    help_ = new QWidget(this);
    help_->setObjectName(QStringLiteral("setupHelpLine"));
    stack->addWidget(help_);
    // Made once and owned by help_. rebuild() only empties and refills this layout and casts it to
    // QHBoxLayout, so its type cannot be changed here alone.
    new QHBoxLayout(help_);
}

// The status is read from the store at the click, not taken from the row, so a step settled in the
// meantime is not opened. expanded_ holds a single step: opening one closes the other, while a
// click on the open row leaves it open.
void SetupChecklistView::open(SetupStep step) {
    if (!std::holds_alternative<SetupStatus::ToDo>(setupStepStatus(store_.workspace(), step).value)) return;
    expanded_ = step;
    refresh();
}

// Only remembers the click; the store gets the starting point from the button under the cards.
// point_ is part of the key, so a different card leads to a rebuild with the button that fits it.
void SetupChecklistView::pick(StartingPoint point) {
    point_ = point;
    refresh();
}

// The status is written and the opened row forgotten before the refresh, because refresh() reads
// both. With expanded_ empty, M::currentStep() finds the current step without a choice by the
// user.
void SetupChecklistView::settle(SetupStep step, bool done) {
    if (done)
        SetupStore::markDone(store_, step);
    else
        SetupStore::markNotNeeded(store_, step);
    expanded_.reset();
    refresh();
}

// The three ask buttons end here: the help line's with the general prompt, a step's with its own
// request and the chooser's with the one for opening balances.
void SetupChecklistView::ask(const QString& request) {
    SetupStore::askAgent(store_, chat_, request, &copyToClipboard);
}

void SetupChecklistView::refresh() {
    const Workspace& books = store_.workspace();
    // The bar and the count are set on each call, before the key is compared: they are lasting
    // widgets that just take a new value, and they are not part of the key.
    const M::Progress progress = M::progress(books);
    static_cast<ProgressBar*>(bar_)->setFraction(progress.fraction);
    count_->setText(progress.text);

    // Everything the rows show, so that a refresh with nothing new builds nothing.
    QString key = QString::number(expanded_ ? static_cast<int>(*expanded_) : -1) + QLatin1Char('|') +
                  QString::number(point_ ? static_cast<int>(*point_) : -1) + QLatin1Char('|') +
                  SetupStore::agentName(store_) + QLatin1Char('|') + QString::number(SetupStore::canAsk(store_, chat_)) +
                  QLatin1Char('|') + QString::number(store_.today().day());
    // A closed row with title A, detail B and chip C adds |A|B|C0, and the same row opened adds
    // |A|B|C1. Anything new that row() shows has to be added to the key as well, or a change of it
    // alone will not rebuild the rows.
    for (SetupStep step : allSetupSteps) {
        const M::SetupInfo info = M::setupInfo(books, step);
        const M::Chip chip = M::chip(setupStepStatus(books, step), isOptional(step));
        key += QLatin1Char('|') + info.title + QLatin1Char('|') + info.detail + QLatin1Char('|') + chip.text +
               QString::number(M::isOpen(books, step, expanded_));
    }
    // No suggestion is written as 9, so that one that appears or goes away changes the key.
    // StartingPoint(9) is only printed here and never kept or passed on.
    key += QLatin1Char('|') + M::pointTitle(books, StartingPoint::openingBalances) +
           M::pointDetail(books, StartingPoint::fullHistory) +
           QString::number(static_cast<int>(suggestedStartingPoint(books).value_or(StartingPoint(9))));
    // shown_ starts out empty while a key holds at least its separators, so the first refresh
    // builds the rows.
    if (key == shown_) return;
    shown_ = key;
    rebuild();
}

void SetupChecklistView::rebuild() {
    clearLayout(rows_);
    for (SetupStep step : allSetupSteps) rows_->addWidget(row(step));

    QLayout* help = help_->layout();
    clearLayout(help);
    // The help line has been emptied by now in either case. It is filled only when the agent can
    // be asked and hidden otherwise; the answer is part of the key, so a change of it leads here.
    const bool canAsk = SetupStore::canAsk(store_, chat_);
    help_->setVisible(canAsk);
    if (canAsk) {
        auto* line = static_cast<QHBoxLayout*>(help);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(new SymbolIcon(QStringLiteral("sparkles"), 12, ColorRole::info), 0, Qt::AlignVCenter);
        auto* stuck = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
        stuck->setText(kelvo::tr("Stuck on one?"));
        line->addWidget(stuck);
        auto* finish = new SetupLink(kelvo::tr("Ask %@ to finish it", SetupStore::agentName(store_)), Theme::uiSmall());
        finish->setObjectName(QStringLiteral("setupAskToFinish"));
        // The prompt is made on the click, not when the line is built, so it reads the store as it
        // is at that moment.
        finish->onClick = [this] { ask(SetupStore::prompt(store_)); };
        line->addWidget(finish);
        line->addStretch(1);
    }
}

// Builds one row from the books as they are now and returns it without a parent; rebuild() adds it
// to rows_, which gives it one.
QWidget* SetupChecklistView::row(SetupStep step) {
    const Workspace& books = store_.workspace();
    const SetupStatus status = setupStepStatus(books, step);
    const bool toDo = std::holds_alternative<SetupStatus::ToDo>(status.value);
    const bool current = M::currentStep(books, expanded_) == step;
    // A row opens only if its step is both current and still to do, so a settled step never shows
    // buttons. M::currentStep() names a single step, so at most one row is open.
    const bool opened = current && toDo;
    const M::SetupInfo info = M::setupInfo(books, step);

    auto* row = new StepRow(opened, nullptr);
    row->setObjectName(QStringLiteral("setupStep-") + QString::fromUtf8(enumName(step).data()));
    row->setAccessibleName(info.title);
    row->setSelected(opened);
    // A row gets either a click or the way back, never both. Since StepRow shows its menu only
    // with onReopen set, a step still to do has none.
    if (toDo) {
        row->setCursor(Qt::PointingHandCursor);
        row->onClick = [this, step] { open(step); };
    } else {
        row->onReopen = [this, step] { SetupStore::reopen(store_, step); };
    }
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 12, 16, 12);
    line->setSpacing(12);
    // An open row grows downwards with its buttons, so the mark stays at the top beside the title.
    // A closed row centres the mark and the chip.
    const Qt::Alignment align = opened ? Qt::AlignTop : Qt::AlignVCenter;

    auto* mark = new StatusCircle(22);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    StatusCircle::Look look;
    // A settled step gets a filled circle with a symbol. One still to do gets only a ring, and the
    // current one also a dot of 8 inside; a dot of 0 leaves the ring empty.
    if (std::holds_alternative<SetupStatus::Done>(status.value)) {
        look.fill = ColorRole::positiveSubtle;
        look.symbol = QStringLiteral("checkmark");
        look.mark = ColorRole::positive;
    } else if (std::holds_alternative<SetupStatus::NotNeeded>(status.value)) {
        look.fill = ColorRole::bgActive;
        look.symbol = QStringLiteral("minus");
        look.mark = ColorRole::textTertiary;
    } else {
        look.ring = current ? ColorRole::accentMark : ColorRole::borderStrong;
        look.dot = current ? 8 : 0;
    }
    mark->setLook(look);
    line->addWidget(mark, 0, align);

    const M::Chip chip = M::chip(status, isOptional(step));
    // Made before the texts because its place depends on the row: beside the title when open, at
    // the end of the row when closed. It has to be added to exactly one of the two, as that is
    // what gives it a parent.
    auto* badge = new Badge;
    badge->setObjectName(QStringLiteral("setupChip"));
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The chip keeps its whole text however wide the row's texts and buttons are.
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Badge::Props props;
    props.text = chip.text;
    props.foreground = chip.accent ? ColorRole::accentText : ColorRole::textTertiary;
    props.background = chip.accent ? ColorRole::accentSubtle : ColorRole::bgActive;
    if (chip.accent) props.symbol = QStringLiteral("sparkles");
    badge->setProps(props);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    TextLabel* title = label(Theme::uiMedium(), toDo ? ColorRole::textPrimary : ColorRole::textSecondary, info.title);
    if (opened) {
        // An open row's chip stands beside its title, so that the buttons under it have the
        // row's whole width: long button texts would squeeze a chip beside them to nothing.
        auto* titleLine = new QHBoxLayout;
        titleLine->setSpacing(12);
        titleLine->addWidget(title, 1);
        titleLine->addWidget(badge, 0, Qt::AlignTop);
        texts->addLayout(titleLine);
    } else {
        texts->addWidget(title);
    }
    // An empty detail gets no label, since even an empty one would take the column's spacing of 3.
    if (!info.detail.isEmpty()) texts->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, info.detail, true));
    if (opened) {
        texts->addSpacing(8);
        // The opening balances step brings its own cards and buttons from startingPoint();
        // M::actions() is asked for the other steps only.
        texts->addWidget(step == SetupStep::openingBalances ? startingPoint() : actions(step));
    }
    line->addLayout(texts, 1);
    if (!opened) line->addWidget(badge, 0, align);
    return row;
}

QWidget* SetupChecklistView::actions(SetupStep step) {
    const M::Actions actions = M::actions(step);
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    // One handler serves all kinds and is copied into the buttons' callbacks. It captures this and
    // step by value, as the callbacks run after this method has returned. The first four kinds
    // only lead to the place where the work is done and settle nothing here; the last two settle
    // the step.
    const auto run = [this, step](M::ActionKind kind) {
        switch (kind) {
        case M::ActionKind::openBusinessSettings: store_.openSettings(SettingsSection::business, true); break;
        case M::ActionKind::openChart: store_.setScreen(Screen::chartOfAccounts); break;
        case M::ActionKind::newRecurring: store_.setSheet(EditorSheet(sheets::Recurring{})); break;
        case M::ActionKind::openTaxes: store_.setScreen(Screen::taxes); break;
        case M::ActionKind::markDone: settle(step, true); break;
        case M::ActionKind::markNotNeeded: settle(step, false); break;
        }
    };
    if (actions.primary) {
        auto* primary = button(HeaderButton::Kind::primary, actions.primary->title, actions.primary->symbol);
        primary->setObjectName(QStringLiteral("setupStepPrimary"));
        // kind is copied out of actions, a local that is gone by the time of the click; a captured
        // reference to it would dangle.
        primary->onClick = [run, kind = actions.primary->kind] { run(kind); };
        line->addWidget(primary);
    }
    // Needs both a request for this step and an agent that can be asked. The request is copied as
    // it stands and translated on the click.
    if (actions.request && SetupStore::canAsk(store_, chat_)) {
        auto* askButton = button(HeaderButton::Kind::secondary, kelvo::tr("Ask %@", SetupStore::agentName(store_)),
                                 QStringLiteral("sparkles"));
        askButton->setObjectName(QStringLiteral("setupStepAsk"));
        askButton->onClick = [this, request = *actions.request] { ask(kelvo::tr(request)); };
        line->addWidget(askButton);
    }
    if (actions.settle) {
        auto* settleButton = button(HeaderButton::Kind::secondary, actions.settle->title, std::nullopt);
        settleButton->setObjectName(QStringLiteral("setupStepSettle"));
        settleButton->onClick = [run, kind = actions.settle->kind] { run(kind); };
        line->addWidget(settleButton);
    }
    line->addStretch(1);
    return holder;
}

QWidget* SetupChecklistView::startingPoint() {
    const Workspace& books = store_.workspace();
    // point_ is empty until a card is clicked. M::selectedPoint() still returns a plain value, so
    // the buttons below always have a point to act on.
    const StartingPoint selected = M::selectedPoint(books, point_);
    const std::optional<StartingPoint> suggested = suggestedStartingPoint(books);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (StartingPoint point : {StartingPoint::openingBalances, StartingPoint::fromZero, StartingPoint::fullHistory}) {
        const bool chosen = point == selected;
        auto* card = new PointCard(chosen, holder);
        card->setObjectName(QStringLiteral("setupPoint-") + QString::fromUtf8(enumName(point).data()));
        card->setAccessibleName(M::pointTitle(books, point));
        card->onClick = [this, point] { pick(point); };
        auto* line = new QHBoxLayout(card);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(10);
        auto* radio = new SymbolIcon(chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"), 13,
                                     chosen ? ColorRole::accentMark : ColorRole::textTertiary);
        radio->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(radio, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* titleLine = new QHBoxLayout;
        titleLine->setSpacing(8);
        titleLine->addWidget(label(Theme::uiMedium(), ColorRole::textPrimary, M::pointTitle(books, point)));
        // An empty suggestion equals no point, so no card gets the badge then. Badge and radio
        // mark are decided separately: the suggested card need not be the selected one.
        if (suggested == point) {
            auto* badge = new Badge;
            badge->setObjectName(QStringLiteral("setupSuggested"));
            badge->setAttribute(Qt::WA_TransparentForMouseEvents);
            badge->setProps({QString(textKey("Suggested")), ColorRole::onAccent, ColorRole::accent});
            titleLine->addWidget(badge);
        }
        titleLine->addStretch(1);
        texts->addLayout(titleLine);
        texts->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, M::pointDetail(books, point), true));
        line->addLayout(texts, 1);
        column->addWidget(card);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    // Opening balances still have to be entered, so that point leads on to enterOpeningBalances().
    // The others only need a confirmation: with fromZero selected the button reads "This is
    // right", and its click stores fromZero.
    if (selected == StartingPoint::openingBalances) {
        auto* enter = button(HeaderButton::Kind::primary, QString(textKey("Enter opening balances")), std::nullopt);
        enter->setObjectName(QStringLiteral("setupEnterOpening"));
        enter->onClick = [this] { SetupStore::enterOpeningBalances(store_); };
        buttons->addWidget(enter);
        if (SetupStore::canAsk(store_, chat_)) {
            auto* askButton = button(HeaderButton::Kind::secondary, kelvo::tr("Ask %@", SetupStore::agentName(store_)),
                                     QStringLiteral("sparkles"));
            askButton->setObjectName(QStringLiteral("setupStepAsk"));
            // Workspace and date are read on the click, so a chooser left open past midnight asks
            // with the new day.
            askButton->onClick = [this] { ask(M::openingRequest(store_.workspace(), store_.today())); };
            buttons->addWidget(askButton);
        }
    } else {
        auto* right = button(HeaderButton::Kind::primary, QString(textKey("This is right")), std::nullopt);
        right->setObjectName(QStringLiteral("setupPointConfirm"));
        // selected is copied, so the button stores the point that was marked when it was built;
        // picking another card builds a new button.
        right->onClick = [this, selected] { SetupStore::setStartingPoint(store_, selected); };
        buttons->addWidget(right);
    }
    buttons->addStretch(1);
    column->addSpacing(4);
    column->addLayout(buttons);
    return holder;
}

} // namespace kelvo

#include "moc_SetupChecklistView.cpp"
