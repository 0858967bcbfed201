#include "app/views/setup/SetupFlow.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SetupState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FittingLine.h"
#include "app/views/setup/SetupChecklistView.h"
#include "app/views/setup/SetupConnectView.h"
#include "app/views/setup/SetupFilesView.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/SetupReadyView.h"
#include "app/views/setup/SetupReviewView.h"
#include "app/views/setup/SetupStepper.h"
#include "app/views/setup/SetupWorkingView.h"
#include "app/views/setup/model/SetupStageTexts.h"
#include "app/views/setup/SetupStore.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

SetupStageView* makeView(SetupStage stage, AppStore& store, AgentChat& chat, QWidget* parent) {
    switch (stage) {
    case SetupStage::connect: return new SetupConnectView(store, chat, parent);
    case SetupStage::files: return new SetupFilesView(store, chat, parent);
    case SetupStage::working: return new SetupWorkingView(store, chat, parent);
    case SetupStage::review: return new SetupReviewView(store, chat, parent);
    case SetupStage::checklist: return new SetupChecklistView(store, chat, parent);
    case SetupStage::ready: return new SetupReadyView(store, chat, parent);
    }
    return nullptr;
}

} // namespace

SetupFlow::SetupFlow(AppStore& store, ViewContext& context, AgentChat& chat, QWidget* parent)
    : QWidget(parent), store_(store), chat_(chat) {
    setObjectName(QStringLiteral("setupFlow"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 0, 8, 0);
    outer->setSpacing(0);
    auto* column = new QWidget(this);
    column->setMaximumWidth(640);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addStretch(1);
    outer->addWidget(column, 100);
    outer->addStretch(1);

    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(18);

    heading_ = new QWidget(column);
    auto* lines = new QVBoxLayout(heading_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    welcome_ = new TextLabel(Theme::uiSmall(), ColorRole::accentText, heading_);
    welcome_->setObjectName(QStringLiteral("setupWelcome"));
    // The line carries the books' name, which can be longer than the column.
    welcome_->setWraps(true);
    welcome_->keepLeading();
    QFont titleFont = Theme::system(28, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    title_ = new TextLabel(titleFont, ColorRole::textPrimary, heading_);
    title_->setObjectName(QStringLiteral("setupTitle"));
    title_->setWraps(true);
    title_->keepLeading();
    text_ = new TextLabel(Theme::system(14), ColorRole::textSecondary, heading_);
    text_->setObjectName(QStringLiteral("setupText"));
    text_->setWraps(true);
    text_->keepLeading();
    lines->addWidget(welcome_);
    lines->addWidget(title_);
    lines->addWidget(text_);
    stack->addWidget(heading_);

    stepper_ = new SetupStepper(column);
    stack->addWidget(stepper_);

    stageSlot_ = new QVBoxLayout;
    stageSlot_->setContentsMargins(0, 0, 0, 0);
    stack->addLayout(stageSlot_);

    // The question and the way to skip: the link goes under the question where the column is too
    // narrow for both on one line, so its longer languages' words show whole.
    auto* question = new QWidget;
    auto* questionRow = new QHBoxLayout(question);
    questionRow->setContentsMargins(0, 0, 0, 0);
    questionRow->setSpacing(6);
    questionRow->addWidget(new SymbolIcon(QStringLiteral("timer"), 12, ColorRole::textTertiary, Icons::Weight::regular, question));
    notReady_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, question);
    notReady_->setObjectName(QStringLiteral("setupNotReady"));
    questionRow->addWidget(notReady_);
    skip_ = new SetupLink(QString(), Theme::uiSmall(), ColorRole::accentText);
    skip_->setObjectName(QStringLiteral("setupSkip"));
    skip_->onClick = [this] { SetupStore::skip(store_); };
    footer_ = new FittingLine(question, skip_, 6, column);
    footer_->setObjectName(QStringLiteral("setupFooter"));
    footer_->setContentsMargins(0, 4, 0, 0);
    stack->addWidget(footer_);
    stack->addStretch(1);

    tick_.setInterval(3000);
    connect(&tick_, &QTimer::timeout, this, &SetupFlow::tick);
    connect(&store_, &AppStore::workspaceChanged, this, [this] { facts_.reset(); });
    for (auto signal : {&AppStore::workspaceChanged, &AppStore::fileChanged, &AppStore::languageChanged,
                        &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &SetupFlow::requestRefresh);
    store_.onStateChanged<SetupState>(this, [this] { requestRefresh(); });
    connect(&chat_, &AgentChat::messagesChanged, this, &SetupFlow::requestRefresh);
    connect(&chat_, &AgentChat::runningChanged, this, &SetupFlow::requestRefresh);
    connect(&chat_, &AgentChat::settingsChanged, this, &SetupFlow::requestRefresh);
    connect(&context, &ViewContext::changed, this, &SetupFlow::requestRefresh);
    refresh();
}

void SetupFlow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    tick_.start();
    refresh();
}

void SetupFlow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    tick_.stop();
}

void SetupFlow::requestRefresh() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

SetupStage SetupFlow::currentStage() {
    if (!facts_) {
        facts_ = SetupRules::booksFacts(store_.workspace());
        ++booksPasses_;
    }
    return SetupRules::stage(*facts_, store_.state<SetupState>(), SetupStore::connectedAgent(store_).has_value(),
                             SetupStore::now());
}

void SetupFlow::tick() {
    // The books did not change since the last refresh (that refresh would have come first): only
    // the time moves, which ages an agent's note, and what the stage view follows outside them.
    if (!view_ || currentStage() != stage_) {
        refresh();
        return;
    }
    view_->tick();
}

void SetupFlow::refresh() {
    const SetupStage stage = currentStage();
    const Workspace& books = store_.workspace();
    if (stage != stage_ || view_ == nullptr) {
        stage_ = stage;
        if (view_) {
            view_->hide();
            view_->deleteLater();
        }
        view_ = makeView(stage, store_, chat_, this);
        view_->setObjectName(QStringLiteral("setupStage"));
        stageSlot_->addWidget(view_);
        if (!Theme::isSnapshot() && !Theme::reducesMotion()) {
            // The new stage fades in along the flow's curve; the effect goes when it ends.
            auto* fade = new QGraphicsOpacityEffect(view_);
            view_->setGraphicsEffect(fade);
            auto* animation = new QPropertyAnimation(fade, "opacity", fade);
            animation->setDuration(200);
            QEasingCurve curve(QEasingCurve::BezierSpline);
            curve.addCubicBezierSegment(QPointF(0.23, 1), QPointF(0.32, 1), QPointF(1, 1));
            animation->setEasingCurve(curve);
            animation->setStartValue(0.0);
            animation->setEndValue(1.0);
            QPointer<QWidget> shown(view_);
            connect(animation, &QPropertyAnimation::finished, this, [shown] {
                if (shown) shown->setGraphicsEffect(nullptr);
            });
            animation->start();
        }
    }
    const std::optional<SetupStageTexts::Heading> heading =
        SetupStageTexts::heading(stage, books, SetupStore::agentName(store_), store_.state<SetupState>().setupUsesChat);
    heading_->setVisible(heading.has_value());
    stepper_->setVisible(heading.has_value());
    if (heading) {
        welcome_->setText(heading->welcome);
        title_->setText(heading->title);
        text_->setText(heading->text);
        stepper_->setCurrent(heading->step);
    }
    footer_->setVisible(!isSetupComplete(books));
    // Set on every refresh so that a change of language reaches the footer too.
    notReady_->setText(kelvo::tr("Not ready yet?"));
    skip_->setTitle(kelvo::tr("Skip for now · this stays on Overview until it’s done"));
    view_->refresh();
}

} // namespace kelvo

#include "moc_SetupFlow.cpp"
