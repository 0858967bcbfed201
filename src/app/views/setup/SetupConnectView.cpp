/*
 * Shows how to connect an agent app and offers two ways to go on without one. The constructor
 * makes the widgets once; app_ holds the chosen app, and restyle() brings all that depends on it
 * up to date. choose(), refresh() and a change of the copied mark lead to restyle(), which sets
 * every value anew and so can run any number of times. The line shown and the line copied both
 * come from snippet(), so they agree. Waiting for the app is only a text here: this class does not
 * itself watch for the connection.
 */
#include "app/views/setup/SetupConnectView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/services/McpSnippets.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/model/AgentSnippets.h"
#include "app/views/setup/SetupStore.h"

namespace kelvo {

namespace {

// One app of the picker: its title on a rounded box, accented while chosen.
class AppButton : public KitButton {
public:
    AppButton(SetupApp app, QWidget* parent) : KitButton(parent), app_(app) {
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(38);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The name carries the number of the enum value, so reordering SetupApp changes the names.
        setObjectName(QStringLiteral("setupApp-%1").arg(static_cast<int>(app)));
        setCheckable(true);
        Painting::followTheme(this);
    }
    [[nodiscard]] QSize sizeHint() const override { return {100, 38}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        const bool chosen = isChecked();
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(chosen ? ColorRole::accentSubtle : ColorRole::bgApp),
                             Theme::color(chosen ? ColorRole::accentMark : ColorRole::border), 1);
        const QFont font = Theme::system(12.5, QFont::Medium);
        painter.setFont(font);
        painter.setPen(Theme::color(chosen ? ColorRole::textPrimary : ColorRole::textSecondary));
        const QString title = kelvo::tr(setupAppRaw(app_));
        // The text keeps 6 free on each side, and the width it is cut to follows from that: a
        // button 100 wide leaves 100 - 12 = 88. The two have to change together.
        painter.drawText(QRectF(rect()).adjusted(6, 0, -6, 0), Qt::AlignCenter,
                         QFontMetricsF(font).elidedText(title, Qt::ElideRight, width() - 12));
        // Set while painting because the title is translated at each paint, so the accessible name
        // follows the drawn text.
        setAccessibleName(title);
    }

private:
    SetupApp app_;
};

} // namespace

SetupConnectView::SetupConnectView(AppStore& store, AgentChat& chat, QWidget* parent)
    : SetupStageView(store, chat, parent), copied_(new CopiedMark(this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);

    // setupCard() hands back the layout inside the card through this pointer, which is null until
    // the call. Everything down to the waiting box goes into that layout.
    QBoxLayout* card = nullptr;
    stack->addWidget(setupCard(this, &card));
    auto* question = new TextLabel(Theme::system(14, QFont::DemiBold), ColorRole::textPrimary);
    // restyle() finds this label by its object name to give it its text. Under another name it
    // would stay empty without any error, as the lookup just skips a missing label; the hint and
    // the line above the other ways work alike.
    question->setObjectName(QStringLiteral("setupAppQuestion"));
    question->keepLeading();
    card->addWidget(question);

    auto* picker = new QHBoxLayout;
    picker->setSpacing(8);
    // The buttons enter apps_ in the order of allSetupApps, because restyle() pairs the two lists
    // by index. The same stretch and size hint for each gives them equal widths.
    for (SetupApp app : allSetupApps) {
        auto* button = new AppButton(app, nullptr);
        button->onClick = [this, app] { choose(app); };
        picker->addWidget(button, 1);
        apps_.push_back(button);
    }
    card->addLayout(picker);
    // The apps are one choice: one Tab stop on the chosen app, the arrows choosing among them.
    appChoice_ = new ChoiceGroup(this, apps_);

    instruction_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary);
    instruction_->setObjectName(QStringLiteral("setupInstruction"));
    instruction_->setWraps(true);
    instruction_->keepLeading();
    card->addWidget(instruction_);

    auto* box = new SetupBox({ColorRole::bgApp, ColorRole::border, 8, false});
    auto* boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(12, 10, 12, 10);
    boxRow->setSpacing(10);
    snippet_ = new TextLabel(codeFont(), ColorRole::textPrimary);
    snippet_->setObjectName(QStringLiteral("setupSnippet"));
    snippet_->setWraps(true);
    snippet_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The line is a command: it reads left to right in every language.
    snippet_->setLayoutDirection(Qt::LeftToRight);
    snippet_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    boxRow->addWidget(snippet_, 1, Qt::AlignTop);
    copy_ = new HeaderButton(HeaderButton::Kind::secondary);
    copy_->setObjectName(QStringLiteral("setupCopySnippet"));
    // The line is built again from the app chosen at the click. Setting the mark is what turns the
    // button to "Copied", by way of onChange and restyle().
    copy_->onClick = [this] {
        copyToClipboard(snippet());
        copied_->set(true);
    };
    boxRow->addWidget(copy_, 0, Qt::AlignTop);
    card->addWidget(box);

    auto* waitingBox = new SetupBox({ColorRole::bgApp, std::nullopt, 8, false});
    auto* waitingRow = new QHBoxLayout(waitingBox);
    waitingRow->setContentsMargins(14, 12, 14, 12);
    waitingRow->setSpacing(10);
    waitingRow->addWidget(new PulseDot(ColorRole::warning), 0, Qt::AlignVCenter);
    auto* waitingLines = new QVBoxLayout;
    waitingLines->setSpacing(2);
    waiting_ = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary);
    waiting_->setObjectName(QStringLiteral("setupWaiting"));
    waiting_->keepLeading();
    waitingLines->addWidget(waiting_);
    auto* hint = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    hint->setObjectName(QStringLiteral("setupWaitingHint"));
    hint->setWraps(true);
    hint->keepLeading();
    waitingLines->addWidget(hint);
    waitingRow->addLayout(waitingLines, 1);
    card->addWidget(waitingBox);

    auto* other = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    other->setObjectName(QStringLiteral("setupOtherWays"));
    other->keepLeading();
    stack->addWidget(other);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(10);
    chatChoice_ = new SetupChoiceButton(QStringLiteral("bubble.left.and.text.bubble.right"),
                                        QString(textKey("Use the built-in chat")),
                                        kelvo::tr("With your %@ sign-in", SetupStore::chatBackendTitle(store_)));
    chatChoice_->setObjectName(QStringLiteral("setupUseChat"));
    chatChoice_->onClick = [this] { SetupStore::useBuiltInChat(store_); };
    choices->addWidget(chatChoice_, 1);
    auto* byHand = new SetupChoiceButton(QStringLiteral("hand.raised"), QString(textKey("Set up by hand")),
                                         kelvo::tr("Go straight to the checklist"));
    byHand->setObjectName(QStringLiteral("setupByHand"));
    byHand->onClick = [this] { SetupStore::setUpByHand(store_); };
    choices->addWidget(byHand, 1);
    stack->addLayout(choices);

    // Connected last, because restyle() uses nearly all the widgets made above, and pointers such
    // as appChoice_ and waiting_ have no value before that. The direct call then fills in the
    // first texts.
    copied_->onChange = [this] { restyle(); };
    restyle();
}

// Worked out from app_ and the program's path on each call and stored nowhere, so it cannot lag
// behind the chosen app.
QString SetupConnectView::snippet() const { return QString::fromStdString(McpSnippets::snippet(app_, McpSnippets::programPath())); }

// app_ is set first, so a restyle set off by the mark already shows the new app. The direct call
// is still needed: the line has to change even when the mark was off before.
void SetupConnectView::choose(SetupApp app) {
    app_ = app;
    copied_->set(false);
    restyle();
}

void SetupConnectView::refresh() { restyle(); }

void SetupConnectView::restyle() {
    if (auto* question = findChild<TextLabel*>(QStringLiteral("setupAppQuestion")))
        question->setText(kelvo::tr("Which AI app do you use?"));
    // Exactly the button of app_ ends up checked, whatever the flags were before: with app_ equal
    // to allSetupApps[1], only apps_[1] is. The update() also repaints buttons whose flag stays
    // the same, which draws their titles in the current language.
    for (std::size_t i = 0; i < apps_.size(); ++i) {
        apps_[i]->setChecked(allSetupApps[i] == app_);
        apps_[i]->update();
    }
    // Has to follow the loop, since it finds the chosen app by the flags just set.
    appChoice_->chooseWhere(apps_, [](const KitButton* app) { return app->isChecked(); });
    instruction_->setText(AgentSnippets::instruction(app_));
    snippet_->setText(snippet());
    const bool copied = copied_->isOn();
    copy_->setProps({copied ? QString(textKey("Copied")) : QString(textKey("Copy")),
                     copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc")});
    waiting_->setText(kelvo::tr("Waiting for %@…", AgentSnippets::waitingName(app_)));
    if (auto* hint = findChild<TextLabel*>(QStringLiteral("setupWaitingHint")))
        hint->setText(kelvo::tr("Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks "
                                "itself."));
    if (auto* other = findChild<TextLabel*>(QStringLiteral("setupOtherWays")))
        other->setText(kelvo::tr("No agent installed, or rather do it yourself?"));
}

} // namespace kelvo

#include "moc_SetupConnectView.cpp"
