/*
 * Shows what a posted entry moved, takes an optional reason and voids the entry through the store.
 * The reason lives in the host's Form: the text field is filled from it and writes each edit back
 * to it. The footer's void button and the keyboard shortcut both end in voidEntry(), which hands
 * over the entry's id and the reason and calls close_ only when that succeeds. Cancel calls close_
 * without touching the store.
 */
#include "app/views/entry/VoidEntrySheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/entry/EntryActions.h"
#include "app/views/entry/model/VoidSummary.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// An account's name in the summary's row: asks for its whole name on one line, and wraps
// within its own column only when the row cannot give it that much.
class AccountName : public TextLabel {
public:
    AccountName(const QString& text, QWidget* parent) : TextLabel(Theme::uiSmall(), ColorRole::textSecondary, parent) {
        setWraps(true);
        setText(text);
        keepLeading(Qt::AlignTop);
    }

    // Asks for the measured text width plus one spare pixel and the side margins, and takes the
    // height for that same width. A name 80 wide with margins of 2 on each side asks for 80 + 1 +
    // 2 + 2 = 85. Width and height must come from the same figure, or the hint would describe a
    // layout that does not exist.
    [[nodiscard]] QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        const int width = Painting::textWidth(font(), text()) + 1 + margins.left() + margins.right();
        return {width, heightForWidth(width)};
    }
};

// The one-line restatement of the entry: direction, date and number, where the money went, amount.
class VoidSummaryCard : public QWidget {
public:
    // The card is filled once from the line and does not follow later changes. It keeps no
    // reference to the line, so a temporary may be passed in.
    VoidSummaryCard(const VoidSummary::Line& line, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("voidSummary"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(14, 12, 14, 12);
        row->setSpacing(12);
        auto* symbol = new QLabel(this);
        symbol->setFixedWidth(16);
        symbol->setAlignment(Qt::AlignCenter);
        // Only the symbol is toned down: a line in the primary text colour gets a tertiary symbol,
        // while any other colour is used as it is. The amount further down keeps line.color in
        // both cases.
        const ColorRole symbolRole = line.color == ColorRole::textPrimary ? ColorRole::textTertiary : line.color;
        // The symbol's name is copied into the closure because a theme change can call it long
        // after the line is gone.
        const auto paintSymbol = [symbol, name = line.symbol, symbolRole] {
            symbol->setPixmap(Painting::symbol(symbol, name, 11, Icons::Weight::semibold, symbolRole));
        };
        connect(&ThemeNotifier::instance(), &ThemeNotifier::changed, symbol, paintSymbol);
        paintSymbol();
        row->addWidget(symbol);
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        auto* heading = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
        heading->setText(line.heading);
        column->addWidget(heading);
        // The two accounts side by side, each wrapping within its own column, so a long name
        // never runs on under the other account; the row mirrors right to left with the screen.
        auto* flow = new QHBoxLayout;
        flow->setSpacing(8);
        flow->addWidget(new AccountName(line.from, this), 0, Qt::AlignTop);
        auto* arrow = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
        arrow->setText(line.arrow);
        flow->addWidget(arrow, 0, Qt::AlignTop);
        flow->addWidget(new AccountName(line.to, this), 0, Qt::AlignTop);
        // With stretch 0 on the names and 1 here, spare width gathers at the end of the row
        // instead of pushing the names and the arrow apart.
        flow->addStretch(1);
        column->addLayout(flow);
        // On screen the two names and the arrow are separate labels; this gives assistive tools
        // the same movement as one text.
        setAccessibleDescription(line.flow());
        row->addLayout(column, 1);
        row->addSpacing(8);
        auto* amount = new TextLabel(Theme::amount(12, QFont::DemiBold), line.color, this);
        amount->setObjectName(QStringLiteral("voidAmount"));
        amount->setText(line.amount);
        row->addWidget(amount);
        Painting::followTheme(this);
    }

protected:
    // Colours are looked up on each paint and not stored, so a repaint is enough to bring the card
    // into a new theme.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::borderSubtle), 1);
    }
};

} // namespace

// The entry and the close function are moved into members before the body runs, so the body must
// use entry_ and close_; the parameters of nearly the same name are spent by then. The sheet owns
// its copy of the entry, which stays as given even if the store changes.
VoidEntrySheet::VoidEntrySheet(AppStore& store, JournalEntry entry, std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), entry_(std::move(entry)), close_(std::move(close)),
      host_(new FormHost<Form>(Form{}, this)) {
    setObjectName(QStringLiteral("voidEntrySheet"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new VoidSummaryCard(VoidSummary::line(entry_, store.workspace()), content));
    auto* explain = new TextLabel(Theme::ui(), ColorRole::textSecondary, content);
    explain->setWraps(true);
    explain->setText(kelvo::tr("It stays in Transactions, crossed out. It stops counting in your balances and reports."));
    column->addWidget(explain);
    auto* reason = host_->bind(new TextField(content), [](const Form& f) {
        return TextField::Props{QString::fromStdString(f.reason), QString::fromUtf8(textKey("e.g. Charged twice, refunded"))};
    });
    reason->setObjectName(QStringLiteral("voidReason"));
    reason->onEdited = host_->editor([](Form& f, const QString& text) { f.reason = text.toStdString(); });
    column->addWidget(new FormRow(TextKey("Why (optional)"), reason,
                                  TextKey("Changed your mind? Restore it from the entry, or undo it in Activity."),
                                  content));

    // The actions and the labels set below are two separate lists, and the labels carry no ids, so
    // they match by position: cancel first, voidEntry second. Adding or moving a button means
    // changing both lists in the same way.
    std::vector<SheetFooter::Action> actions;
    actions.push_back({QStringLiteral("cancel"), SheetFooter::Side::trailing, [this] {
                           if (const std::function<void()> close = close_) close();
                       }, false});
    actions.push_back({QStringLiteral("voidEntry"), SheetFooter::Side::trailing, [this] { voidEntry(); }});
    auto* footer = new SheetFooter(std::move(actions));
    footer->setProps({{{TextKey("Cancel")}, {TextKey("Void entry"), SheetFooter::Look::destructive}}});

    auto* scaffold = new SheetScaffold(content, footer, this);
    scaffold->setProps({VoidSummary::title(entry_), std::nullopt, 480, true});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    // The shortcut presses the footer's button by its id instead of calling voidEntry() directly,
    // so both ways run through the same action. The id must stay equal to the one given above.
    saveOnControlReturn(this, [footer] { (void)footer->press(QStringLiteral("voidEntry")); });
    // Comes last, when the reason field is already bound and has its edit callback.
    host_->refreshNow();
}

// The reason is read from the form at the moment of the call. On a refusal the method returns
// before anything here is changed, so the user can try again with the same text.
void VoidEntrySheet::voidEntry() {
    if (!EntryActions::voidEntry(store_, entry_.id, host_->form().reason)) return;
    // Calls a copy, because closing may delete this sheet and close_ with it while the function is
    // still running. For the same reason no member may be used after the call. An empty function
    // is skipped. Cancel follows the same pattern.
    if (const std::function<void()> close = close_) close();
}

} // namespace kelvo

#include "moc_VoidEntrySheet.cpp"
