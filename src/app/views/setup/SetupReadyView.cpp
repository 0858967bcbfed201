/*
 * Builds the closing page of the guided setup as one column, from the badge down to the button
 * that leaves the stage. The constructor leaves the column empty, and `refresh` fills it from the
 * store's workspace. Each `refresh` first joins texts drawn from the books and the current
 * language into a key and returns early when it equals the key of the last build; otherwise the
 * whole column is cleared and made again. The buttons' handlers act on the store alone.
 */
#include "app/views/setup/SetupReadyView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/setup/SetupParts.h"
#include "app/views/setup/model/SetupChecklistModel.h"
#include "app/views/setup/model/SetupStageTexts.h"
#include "app/views/setup/SetupStore.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// One first task: a button whose face is the symbol, the title and the detail on the surface.
class NextTile : public KitButton {
public:
    NextTile(const QString& symbol, const QString& title, const QString& detail, QWidget* parent)
        : KitButton(parent) {
        setCursor(Qt::PointingHandCursor);
        // The title is drawn by a child label, so the button has to be given its name for screen
        // readers separately.
        setAccessibleName(title);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        Painting::followTheme(this);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(14, 14, 14, 14);
        column->setSpacing(6);
        auto* icon = new SymbolIcon(symbol, 15, ColorRole::accentText);
        // The icon and the labels let the mouse through, so hover and clicks anywhere on the face
        // reach the button itself.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(icon, 0, Qt::AlignLeading);
        for (auto [text, font, role] : {std::tuple{title, Theme::system(13, QFont::DemiBold), ColorRole::textPrimary},
                                        std::tuple{detail, Theme::uiSmall(), ColorRole::textTertiary}}) {
            auto* line = new TextLabel(font, role);
            line->setText(text);
            line->setWraps(true);
            line->keepLeading(Qt::AlignTop);
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            column->addWidget(line);
        }
        // The tiles stand in one row and share its height. The stretch takes what a tile has to
        // spare, so its text stays at the top when a neighbour's detail wraps onto more lines.
        column->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Has to come before the box is drawn, since it works on the painter. The icon and the
        // labels paint themselves and are not touched by what it sets here.
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
    }
};

// A row of the step summary, 34 high.
QWidget* stepRow(const Workspace& books, SetupStep step) {
    // The row has no parent yet; the layout it is added to gives it one. The status is read once
    // and decides both the mark and the text at the trailing end.
    const SetupStatus status = setupStepStatus(books, step);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("setupReadyStep"));
    row->setFixedHeight(34);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 0, 16, 0);
    line->setSpacing(10);
    // The open circle stands for every status other than the two tested below. Done and not needed
    // differ in symbol but share the positive colour, as neither leaves work to do.
    QString symbol = QStringLiteral("circle");
    ColorRole role = ColorRole::textTertiary;
    if (std::holds_alternative<SetupStatus::Done>(status.value)) {
        symbol = QStringLiteral("checkmark");
        role = ColorRole::positive;
    } else if (std::holds_alternative<SetupStatus::NotNeeded>(status.value)) {
        symbol = QStringLiteral("minus");
        role = ColorRole::positive;
    }
    auto* mark = new SymbolIcon(symbol, 11, role, Icons::Weight::bold);
    // A fixed width for all three symbols keeps the titles of the rows in line.
    mark->setFixedWidth(14);
    line->addWidget(mark, 0, Qt::AlignVCenter);
    auto* title = new TextLabel(Theme::ui(), ColorRole::textPrimary);
    title->setText(SetupChecklistModel::setupInfo(books, step).title);
    title->keepLeading();
    // The title takes the free width, which pushes the text after it to the trailing edge.
    line->addWidget(title, 1);
    auto* who = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    who->setText(SetupStageTexts::who(status));
    line->addWidget(who);
    return row;
}

} // namespace

SetupReadyView::SetupReadyView(AppStore& store, AgentChat& chat, QWidget* parent) : SetupStageView(store, chat, parent) {
    stack_ = new QVBoxLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setSpacing(20);
}

void SetupReadyView::refresh() {
    const Workspace& books = store_.workspace();
    QString key = SetupStageTexts::readyLine(books);
    // The separator keeps neighbouring texts apart: without it "ab" then "c" would give the same
    // key as "a" then "bc".
    for (SetupStep step : allSetupSteps) key += QLatin1Char('|') + SetupStageTexts::who(setupStepStatus(books, step));
    // This text never varies with the books. It is in the key so that a change of language makes a
    // new key and the page is built again in that language.
    key += kelvo::tr("Your books are ready");
    if (key == shown_) return;
    shown_ = key;
    // Everything below is made anew, so no pointer to a widget of an earlier build may be kept
    // across a `refresh`.
    clearLayout(stack_);

    auto* badge = new StatusCircle(64);
    badge->setObjectName(QStringLiteral("setupReadyBadge"));
    // In order: fill, no ring, symbol, no text, mark colour, mark size 26, no inner dot.
    badge->setLook({ColorRole::positiveSubtle, std::nullopt, QStringLiteral("checkmark"), {}, ColorRole::positive, 26, 0});
    stack_->addWidget(badge, 0, Qt::AlignHCenter);

    QFont titleFont = Theme::system(30, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    auto* title = new TextLabel(titleFont, ColorRole::textPrimary);
    title->setObjectName(QStringLiteral("setupReadyTitle"));
    title->setText(kelvo::tr("Your books are ready"));
    title->setWraps(true);
    title->setAlignment(Qt::AlignCenter);
    stack_->addWidget(title);

    auto* who = new TextLabel(Theme::system(14), ColorRole::textSecondary);
    who->setObjectName(QStringLiteral("setupReadyWho"));
    who->setText(SetupStageTexts::readyLine(books));
    who->setWraps(true);
    who->setAlignment(Qt::AlignCenter);
    stack_->addWidget(who);

    // The empty braces take the default look: surface fill, border outline, radius 8. With 6 above
    // and below, four rows of 34 would make it 148 high.
    auto* summary = new SetupBox({});
    summary->setObjectName(QStringLiteral("setupReadySteps"));
    auto* rows = new QVBoxLayout(summary);
    rows->setContentsMargins(0, 6, 0, 6);
    rows->setSpacing(0);
    for (SetupStep step : allSetupSteps) rows->addWidget(stepRow(books, step));
    stack_->addWidget(summary);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    auto* import = new NextTile(QStringLiteral("square.and.arrow.down"), kelvo::tr("Import a bank statement"),
                                kelvo::tr("CSV, Excel or PDF from your bank"), nullptr);
    import->setObjectName(QStringLiteral("setupNextImport"));
    import->onClick = [this] { store_.importStatement(std::nullopt); };
    auto* invoice = new NextTile(QStringLiteral("doc.text"), kelvo::tr("Send your first invoice"),
                                 kelvo::tr("Or ask your agent to"), nullptr);
    invoice->setObjectName(QStringLiteral("setupNextInvoice"));
    // The screen changes first, so the invoice editor opens with the invoices behind it.
    invoice->onClick = [this] {
        store_.setScreen(Screen::invoices);
        store_.setSheet(EditorSheet(sheets::Document{DocumentKind::invoice, std::nullopt}));
    };
    auto* goal = new NextTile(QStringLiteral("target"), kelvo::tr("Set your first goal"), kelvo::tr("Cash, revenue or runway"),
                              nullptr);
    goal->setObjectName(QStringLiteral("setupNextGoal"));
    goal->onClick = [this] { store_.setSheet(EditorSheet(sheets::EditGoal{})); };
    // Equal stretch shares the width evenly: 620 less two gaps of 10 leaves 600, so 200 for each
    // tile, as long as none needs more.
    for (QWidget* tile : {static_cast<QWidget*>(import), static_cast<QWidget*>(invoice), static_cast<QWidget*>(goal)})
        tiles->addWidget(tile, 1);
    // Until this call the tiles have no parent; joining the column hands them to the view, and the
    // next `clearLayout` removes them with it.
    stack_->addLayout(tiles);

    auto* done = new HeaderButton(HeaderButton::Kind::primary);
    done->setObjectName(QStringLiteral("setupGoToOverview"));
    done->setProps({QString(textKey("Go to Overview"))});
    done->onClick = [this] { SetupStore::dismissReady(store_); };
    stack_->addWidget(done, 0, Qt::AlignHCenter);
}

} // namespace kelvo

#include "moc_SetupReadyView.cpp"
