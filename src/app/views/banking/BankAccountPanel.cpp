/*
 * Builds the detail panel of one account: a bar at the top, a scrolling column of sections and a
 * bar of actions at the bottom. Data comes in through setProps, which rebuilds the whole widget
 * tree; the section methods get their figures and texts from BankPanelModel and turn them into
 * widgets. A section with nothing to show comes back as nullptr and is left out. Clicks go out
 * through the store or through the select and close callbacks, and the panel shows a change when
 * it is given new props. Ids are copied into the click handlers, because the model values they
 * come from are locals of the building method.
 */
#include "app/views/banking/BankAccountPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/banking/BankPanelParts.h"
#include "app/views/banking/model/BankPanelModel.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "core/analytics/CurrencyPositions.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"

namespace kelvo {

namespace {

using namespace BankPanelModel;


// The role set here is a starting value: header() sets it again for the previous and next buttons
// once it knows whether they have a target. The help text goes through iconHelp because the button
// shows a symbol and no words.
SymbolButton* barButton(const char* name, const QString& symbol, const QString& help, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 24, 12, Icons::Weight::regular, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setRole(ColorRole::textTertiary);
    iconHelp(button, help);
    return button;
}

IconLink* link(const char* name, const QString& title, std::optional<QString> symbol, bool after, const QFont& font,
               ColorRole color, QWidget* parent) {
    auto* made = new IconLink(parent);
    made->setObjectName(QString::fromLatin1(name));
    // The props are filled by position, so the order title, symbol, after, font, color has to
    // match the props type of IconLink. Callers without a symbol pass std::nullopt.
    made->setProps({title, std::move(symbol), after, font, color});
    return made;
}

// A row of the figure boxes: label and subtitle, and the amount at its full size.
QWidget* factRow(const FactRow& fact, QWidget* parent) {
    // Each row draws its own bottom line, so the boxes need no separators between their rows.
    auto* row = new LinedPart(LinedPart::Edge::bottom, ColorRole::borderSubtle, parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(bankingLabel(Theme::uiMedium(), ColorRole::textPrimary, fact.label, row, true));
    // An empty subtitle gets no label at all; an empty label would still take up a line and the
    // spacing of 2 above it.
    if (!fact.subtitle.isEmpty()) texts->addWidget(bankingLabel(Theme::system(11), ColorRole::textTertiary, fact.subtitle, row, true));
    // The texts hold the row's only stretch, so they take up the spare width and the amount stays
    // at the right edge.
    layout->addLayout(texts, 1);
    auto* amount = new TextLabel(Theme::amount(12, QFont::DemiBold), fact.color, row);
    amount->setText(fact.amount);
    layout->addWidget(amount, 0, Qt::AlignVCenter);
    return row;
}

// Uses the same margins, spacing and fonts as factRow, so the rows of the card box and the
// revaluation box look alike. A change to one layout belongs in the other too.
QWidget* revaluationRow(const RevaluationRow& data, QWidget* parent) {
    auto* row = new LinedPart(LinedPart::Edge::bottom, ColorRole::borderSubtle, parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(bankingLabel(Theme::uiMedium(), ColorRole::textPrimary, data.title, row, true));
    if (!data.detail.isEmpty()) texts->addWidget(bankingLabel(Theme::system(11), ColorRole::textTertiary, data.detail, row, true));
    layout->addLayout(texts, 1);
    auto* amount = new TextLabel(Theme::amount(12, QFont::DemiBold), data.color, row);
    amount->setText(data.amount);
    layout->addWidget(amount, 0, Qt::AlignVCenter);
    return row;
}

// The margin of 1 keeps the rows off the outermost pixel of the box on every side, and the spacing
// of 0 lets the rows touch, with their own bottom lines between them.
QVBoxLayout* boxColumn(QWidget* box) {
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    return column;
}

QWidget* sectionTitle(const QString& text, QWidget* parent) {
    return bankingLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, text, parent);
}

} // namespace

// Leaves the panel empty: the first content appears with the first setProps. The outer layout has
// no margins, so the content reaches the panel's edges and the sections set their own insets.
BankAccountPanel::BankAccountPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("bankAccountPanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

// props.figures has to point to valid figures here, since the sections dereference it while they
// are built. The callbacks select and close are not part of the props and survive a rebuild.
void BankAccountPanel::setProps(Props props) {
    props_ = std::move(props);
    rebuild();
}

// The background color is looked up at each paint, so a repaint is enough to pick up a changed
// theme color.
void BankAccountPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

// Replaces the whole content instead of updating it in place. No widget state is carried over, so
// the scroll area, for example, starts anew.
void BankAccountPanel::rebuild() {
    if (content_) {
        // The old content is hidden at once and deleted later, because a rebuild can be set off by
        // a click on one of its own buttons (select leading to setProps, say). Deleting it here
        // would destroy the button while its handler still runs. Being hidden, it takes no room in
        // layout_ next to the new content until it goes.
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header(content_));

    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    scroll->setObjectName(QStringLiteral("bankPanelScroll"));
    // Lets the body follow the width of the viewport, which the wrapping labels need in order to
    // break their lines.
    scroll->setWidgetResizable(true);
    // Made without a parent: setWidget below hands it to the scroll area, which owns it from then
    // on.
    auto* body = new QWidget;
    auto* sections = new QVBoxLayout(body);
    sections->setContentsMargins(20, 20, 20, 20);
    sections->setSpacing(22);
    sections->addWidget(titleBlock(body));
    // A liability account gets the card balance, which is built unconditionally. Other types get
    // the balances by currency, and only if the model has some to show.
    const bool card = props_.account.type == AccountType::liability;
    if (card) {
        sections->addWidget(cardBalance(body));
    } else if (QWidget* rows = balances(body)) {
        sections->addWidget(rows);
    }
    // The notice comes after the balances and before the revaluation, and appears only when the
    // model reports a missing rate for this account. Its link leads to the same settings as the
    // links in balances().
    if (const std::optional<MissingNotice> notice = missingNotice(*props_.figures, props_.account)) {
        auto* card = new NoticeCard(body);
        card->setObjectName(QStringLiteral("missingRateNotice"));
        card->setProps({QStringLiteral("exclamationmark.triangle"), notice->text, NoticeCard::Tone::warning, std::nullopt,
                        NoticeCard::Link{notice->link, [this] { openRates(); }}});
        sections->addWidget(card);
    }
    // Testing the pointer matters: nothing is added when there is no revaluation, so no double gap
    // of 22 opens above the statements.
    if (QWidget* section = revaluation(body)) sections->addWidget(section);
    sections->addWidget(statements(body));
    // Takes the height left over when the sections are shorter than the viewport; without it they
    // would be spread apart.
    sections->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    column->addWidget(footer(content_));
    layout_->addWidget(content_);
}

// The neighbours come from the account's place in props_.order, so the previous and next buttons
// follow the order the page passed in.
QWidget* BankAccountPanel::header(QWidget* parent) {
    const Header data = BankPanelModel::header(props_.account, props_.order);
    auto* bar = new LinedPart(LinedPart::Edge::bottom, ColorRole::borderSubtle, parent);
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    // When the panel stands in place of the list, a link back to it comes first. It makes the same
    // close call as the button at the right end, so the page needs to handle one callback only.
    if (props_.replacesList) {
        auto* list = link("panelList", kelvo::tr("List"), QStringLiteral("arrow.backward"), false, Theme::uiMedium(),
                          ColorRole::textSecondary, bar);
        list->onClick = [this] {
            // The callback is tested at the click, not while building, so it may be assigned or
            // replaced after setProps. The same holds for select below.
            if (close) close();
        };
        row->addWidget(list);
        auto* rule = new QWidget(bar);
        rule->setFixedSize(1, 14);
        // A plain QWidget does not fill itself with its palette's Window color unless this is set;
        // without it the rule would be invisible.
        rule->setAutoFillBackground(true);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, Theme::color(ColorRole::border));
        rule->setPalette(palette);
        row->addWidget(rule);
    }
    // The stretch of 1 on this label pushes the three buttons to the right edge.
    row->addWidget(bankingLabel(Theme::system(12), ColorRole::textTertiary, data.codeAndKind, bar), 1);
    auto* previous = barButton("panelPrevious", QStringLiteral("chevron.up"), kelvo::tr("Previous"), bar);
    // With no previous account the button stays in place but is disabled and recolored, so the
    // other buttons do not shift as the user steps through the list.
    previous->setEnabled(data.previous.has_value());
    previous->setRole(data.previous ? ColorRole::textTertiary : ColorRole::textDisabled);
    const std::optional<Uuid> before = data.previous;
    // The handler does nothing after select returns. That call may bring new props and a rebuild,
    // which hides this button and schedules its deletion.
    previous->onClick = [this, before] {
        if (before && select) select(*before);
    };
    auto* next = barButton("panelNext", QStringLiteral("chevron.down"), kelvo::tr("Next"), bar);
    next->setEnabled(data.next.has_value());
    next->setRole(data.next ? ColorRole::textTertiary : ColorRole::textDisabled);
    const std::optional<Uuid> after = data.next;
    next->onClick = [this, after] {
        if (after && select) select(*after);
    };
    auto* shut = barButton("panelClose", QStringLiteral("xmark"), kelvo::tr("Close"), bar);
    shut->onClick = [this] {
        if (close) close();
    };
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(shut);
    return bar;
}

// Name, total and status, from top to bottom. The total takes one of two forms, depending on
// whether the model gives a word to go with the figure.
QWidget* BankAccountPanel::titleBlock(QWidget* parent) {
    const TitleBlock data = BankPanelModel::titleBlock(*props_.figures, props_.account);
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(bankingLabel(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, data.name, block, true));
    auto* total = bankingLabel(Theme::amount(24, QFont::Medium), data.totalColor, data.total, block, true);
    total->setObjectName(QStringLiteral("panelTotal"));
    if (data.totalWord.isEmpty()) {
        column->addWidget(total);
    } else {
        // The figure in the face of amounts, the word after it in the text face.
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        // Here the figure shares its line with the word, so it must not wrap. Both are aligned on
        // the baseline because their sizes differ, 24 against 20, and centering would leave them
        // at different heights.
        total->setWraps(false);
        line->addWidget(total, 0, Qt::AlignBaseline);
        line->addWidget(bankingLabel(Theme::system(20, QFont::Medium), data.totalColor, data.totalWord, block), 0,
                        Qt::AlignBaseline);
        line->addStretch(1);
        column->addLayout(line);
    }
    auto* status = new QHBoxLayout;
    status->setSpacing(5);
    // Aligned to the top so that the symbol stays beside the first line when the status text
    // wraps.
    status->addWidget(new SymbolView(data.status.symbol, 11, data.status.color, block), 0, Qt::AlignTop);
    auto* text = bankingLabel(Theme::uiSmall(), data.status.color, data.status.text, block, true);
    text->setObjectName(QStringLiteral("panelStatus"));
    status->addWidget(text, 1);
    column->addLayout(status);
    return block;
}

// Returns nullptr when the model has no balances for the account, and rebuild() then adds nothing.
// Otherwise it gives a heading with a link to the rates, a share bar, and one block of one or two
// lines per balance.
QWidget* BankAccountPanel::balances(QWidget* parent) {
    const std::optional<Balances> data = BankPanelModel::balances(*props_.figures, props_.account);
    if (!data) return nullptr;
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* heading = new QHBoxLayout;
    heading->addWidget(bankingLabel(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Balances"), section), 1);
    auto* rates = link("panelRates", kelvo::tr("Rates"), QStringLiteral("arrow.forward"), true, Theme::uiSmall(),
                       ColorRole::accentText, section);
    rates->onClick = [this] { openRates(); };
    heading->addWidget(rates);
    column->addLayout(heading);
    auto* bar = new ShareBarView(section);
    bar->setParts(data->parts);
    column->addWidget(bar);
    for (const BalanceRow& row : data->rows) {
        auto* line = new QWidget(section);
        auto* lines = new QVBoxLayout(line);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        auto* first = new QHBoxLayout;
        first->setSpacing(6);
        first->addWidget(new SwatchView(row.color, 8, line), 0, Qt::AlignVCenter);
        auto* native = new TextLabel(Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, line);
        native->setText(row.native);
        first->addWidget(native);
        first->addStretch(1);
        // The stretch before it can shrink to nothing in a narrow panel; this fixed space still
        // keeps the two amounts apart.
        first->addSpacing(8);
        auto* trailing = new TextLabel(Theme::amount(11), row.trailingColor, line);
        trailing->setText(row.trailing);
        first->addWidget(trailing);
        lines->addLayout(first);
        if (row.second != BalanceRow::Second::none) {
            auto* second = new QHBoxLayout;
            // The indent of 14 is the swatch's 8 plus the spacing of 6 on the first line, so the
            // second line starts right under the native amount. If either number changes, this one
            // has to follow.
            second->setContentsMargins(14, 0, 0, 0);
            second->setSpacing(6);
            // A second line has two looks: without a rate it is in the warning color and carries a
            // link to set one; otherwise it is a plain tertiary text.
            const bool missing = row.second == BalanceRow::Second::noRate;
            second->addWidget(bankingLabel(Theme::system(11), missing ? ColorRole::warning : ColorRole::textTertiary,
                                    row.secondText, line));
            if (missing) {
                auto* set = link("balanceSetRate", kelvo::tr("Set rate…"), std::nullopt, false, Theme::system(11),
                                 ColorRole::accentText, line);
                set->onClick = [this] { openRates(); };
                second->addWidget(set);
            }
            second->addStretch(1);
            lines->addLayout(second);
        }
        column->addWidget(line);
    }
    return section;
}

// Has no empty case, unlike balances(): the box and the notice are built even if data.rows is
// empty.
QWidget* BankAccountPanel::cardBalance(QWidget* parent) {
    const CardBalance data = BankPanelModel::cardBalance(*props_.figures, props_.account);
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("cardBalance"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(sectionTitle(kelvo::tr("Balance"), section));
    auto* box = new FigureBox(section);
    QVBoxLayout* rows = boxColumn(box);
    for (const FactRow& fact : data.rows) rows->addWidget(factRow(fact, box));
    column->addWidget(box);
    auto* notice = new NoticeCard(section);
    const Uuid id = props_.account.id;
    notice->setProps({QStringLiteral("info.circle"), data.notice, NoticeCard::Tone::neutral, std::nullopt,
                      NoticeCard::Link{kelvo::tr("Record a payment to this card →"), [this, id] {
                                           store_.setSheet(EditorSheet{sheets::NewEntry{TransactionKind::transfer, id}});
                                       }}});
    column->addWidget(notice);
    return section;
}

// Has three outcomes: nothing for Kind::none, the rows with a button to book for Kind::open, and
// for any other kind the rows with a badge and an undo link. Heading and box are started before
// the branch, filled in it, and put into the column in order at the end.
QWidget* BankAccountPanel::revaluation(QWidget* parent) {
    const Revaluation data = BankPanelModel::revaluation(*props_.figures, props_.account);
    if (data.kind == Revaluation::Kind::none) return nullptr;
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("revaluation"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* heading = new QHBoxLayout;
    heading->addWidget(sectionTitle(data.heading, section), 1);
    auto* box = new FigureBox(section);
    QVBoxLayout* rows = boxColumn(box);
    for (const RevaluationRow& row : data.rows) rows->addWidget(revaluationRow(row, box));
    if (data.kind == Revaluation::Kind::open) {
        heading->addWidget(bankingLabel(Theme::uiSmall(), ColorRole::textTertiary, data.note, section));
        auto* summary = new QWidget(box);
        auto* summaryText = bankingLabel(Theme::uiSmall(), ColorRole::textSecondary, data.summary, summary, true);
        auto* button = new HeaderButton(HeaderButton::Kind::secondary, summary);
        button->setObjectName(QStringLiteral("bookRevaluation"));
        // The two controls of this section that change the books, this button and the Undo link
        // below, are marked for BooksLock. The badge only navigates and is not.
        BooksLock::mark(button);
        button->setHeaderCompact(false);
        button->setProps({data.button, QStringLiteral("scalemass")});
        button->onClick = [this] { book(); };
        // The model decides whether the button fits beside the summary. When stacked, it gets a
        // row of its own under the text, pushed right by the stretch; otherwise the text takes the
        // spare width next to it.
        if (data.stacks) {
            auto* stack = new QVBoxLayout(summary);
            stack->setContentsMargins(12, 10, 12, 10);
            stack->setSpacing(8);
            stack->addWidget(summaryText);
            auto* buttonRow = new QHBoxLayout;
            buttonRow->addStretch(1);
            buttonRow->addWidget(button);
            stack->addLayout(buttonRow);
        } else {
            auto* line = new QHBoxLayout(summary);
            line->setContentsMargins(12, 10, 12, 10);
            line->setSpacing(12);
            line->addWidget(summaryText, 1);
            line->addSpacing(8);
            line->addWidget(button, 0, Qt::AlignVCenter);
        }
        rows->addWidget(summary);
    } else {
        // This branch reads data.booked without a test, so the model must fill it for every kind
        // other than none and open.
        auto* badge = new TappableRow(section);
        badge->setObjectName(QStringLiteral("revaluationBadge"));
        auto* badgeLayout = new QHBoxLayout(badge);
        badgeLayout->setContentsMargins(0, 0, 0, 0);
        auto* pill = new Badge(badge);
        pill->setProps({data.badge, ColorRole::positive, ColorRole::positiveSubtle, QStringLiteral("checkmark")});
        // The pill covers the whole tappable row. Letting mouse events through it is what makes a
        // click reach the row's onClick.
        pill->setAttribute(Qt::WA_TransparentForMouseEvents);
        badgeLayout->addWidget(pill);
        // Has to come after setProps on the pill, since its size hint depends on the badge text
        // and symbol.
        badge->setFixedSize(pill->sizeHint());
        iconHelp(badge, kelvo::tr("View entry"));
        const Uuid entryID = data.booked->id;
        const LocalDate date = data.booked->date;
        // Prepares the target before showing it: the entry is selected and the month set first,
        // then the screen changes. The month is stored as its first day, so an entry dated 31
        // March gives 1 March.
        badge->onClick = [this, entryID, date] {
            store_.setSelectedEntryID(entryID);
            store_.editState<LedgerState>([&](LedgerState& s) { s.transactionsMonth = LocalDate(date.year(), date.month(), 1); });
            store_.setScreen(Screen::transactions);
        };
        heading->addWidget(badge);
        auto* footer = new QWidget(box);
        auto* line = new QHBoxLayout(footer);
        line->setContentsMargins(12, 10, 12, 10);
        line->setSpacing(10);
        line->addWidget(new SymbolView(QStringLiteral("checkmark.circle"), 12, ColorRole::positive, footer), 0, Qt::AlignTop);
        line->addWidget(bankingLabel(Theme::uiSmall(), ColorRole::textSecondary, data.footer, footer, true), 1);
        line->addSpacing(8);
        auto* undo = BooksLock::mark(link("revaluationUndo", kelvo::tr("Undo"), std::nullopt, false, Theme::uiMedium(),
                                          ColorRole::accentText, footer));
        const Uuid booked = data.booked->id;
        // The change to undo is looked up at the click, not while building, so it reflects the
        // history at that moment. If no change for the entry is found, the click does nothing.
        undo->onClick = [this, booked] {
            if (const std::optional<Uuid> set = lastChangeOf(store_.workspace().history, booked))
                store_.undoChange(*set, false);
        };
        line->addWidget(undo, 0, Qt::AlignTop);
        rows->addWidget(footer);
    }
    column->addLayout(heading);
    column->addWidget(box);
    return section;
}

// Built for every account, cards included. The import link passes the account's id to the store,
// which runs the import.
QWidget* BankAccountPanel::statements(QWidget* parent) {
    const Statements data = BankPanelModel::statements(*props_.figures, props_.account);
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("panelStatements"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(sectionTitle(kelvo::tr("Statements"), section));
    auto* box = new FigureBox(section);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(bankingLabel(Theme::uiMedium(), ColorRole::textPrimary, data.reconciled, box));
    texts->addWidget(bankingLabel(Theme::system(11), ColorRole::textTertiary, data.lastImport, box, true));
    row->addLayout(texts, 1);
    auto* import = link("panelImport", kelvo::tr("Import…"), QStringLiteral("square.and.arrow.up"), false,
                        Theme::uiMedium(), ColorRole::accentText, box);
    const Uuid id = props_.account.id;
    import->onClick = [this, id] { store_.importStatement(id); };
    row->addWidget(import, 0, Qt::AlignVCenter);
    column->addWidget(box);
    return section;
}

// The handlers here hold the store and a copy of the account instead of this, so they do not
// depend on the panel still being there. View ledger, Edit and Reconcile are offered for every
// account; Archive and Delete only when the model allows them.
QWidget* BankAccountPanel::footer(QWidget* parent) {
    const MoreItems items = moreItems(*props_.figures, props_.account);
    auto* bar = new LinedPart(LinedPart::Edge::top, ColorRole::borderSubtle, parent);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 12, 20, 12);
    row->setSpacing(8);
    AppStore* store = &store_;
    const Account account = props_.account;
    std::vector<DropdownItem> menu;
    menu.push_back({kelvo::tr("View ledger"), QStringLiteral("list.bullet.rectangle"), false, std::nullopt, false, [store, account] {
                        // Reconcile below sets the same field, so the general ledger and the
                        // reconciliation share one chosen account. It is set before the screen
                        // changes, so the new screen finds it in place.
                        store->editState<LedgerState>([&](LedgerState& s) { s.ledgerAccountID = account.id; });
                        store->setScreen(Screen::generalLedger);
                    }});
    if (items.archive) {
        menu.push_back({kelvo::tr("Archive"), QStringLiteral("archivebox"), false, std::nullopt, false, [store, account] {
                            // A copy is needed because the captured account is const inside the
                            // handler. It is the account as it was when the footer was built, with
                            // only the archived flag changed, so the props must be current.
                            Account archived = account;
                            archived.isArchived = true;
                            store->perform(QStringLiteral("Couldn’t save the account"),
                                           [archived](Workspace& books) { save(books, archived); });
                        }});
    }
    if (items.remove) {
        // Deletes nothing by itself: it fills in a confirmation and hands it to the store, and the
        // deletion is in the confirmation's action. The message says that the account has no
        // entries, so items.remove may be true only for such an account.
        menu.push_back({kelvo::tr("Delete…"), QStringLiteral("trash"), true, std::nullopt, false, [store, account] {
                            Confirmation confirmation;
                            confirmation.title = kelvo::tr(
                                "Delete %@?", BankingText::named(QString::fromStdString(account.displayName())));
                            confirmation.message =
                                kelvo::tr("It has no entries, so nothing else changes. You can undo this from Activity.");
                            confirmation.button = kelvo::tr("Delete");
                            confirmation.destructive = true;
                            const Uuid id = account.id;
                            // Copies the store pointer and the id once more, because the
                            // confirmation can be answered after this menu handler has returned.
                            confirmation.action = [store, id] {
                                store->perform(QStringLiteral("Couldn’t delete the account"),
                                               [id](Workspace& books) { deleteAccount(books, id); });
                            };
                            store->setConfirmation(std::move(confirmation));
                        }});
    }
    auto* more = new PanelMoreMenu(bar);
    more->setObjectName(QStringLiteral("panelMore"));
    more->setProps({std::move(menu)});
    row->addWidget(more);
    row->addStretch(1);
    auto* edit = new HeaderButton(HeaderButton::Kind::secondary, bar);
    edit->setObjectName(QStringLiteral("panelEdit"));
    edit->setHeaderCompact(false);
    edit->setProps({QString::fromUtf8(textKey("Edit")), QStringLiteral("pencil")});
    edit->onClick = [store, account] { store->setSheet(EditorSheet{sheets::BankAccount{account}}); };
    row->addWidget(edit);
    auto* reconcile = new HeaderButton(HeaderButton::Kind::primary, bar);
    reconcile->setObjectName(QStringLiteral("panelReconcile"));
    reconcile->setHeaderCompact(false);
    reconcile->setProps({QString::fromUtf8(textKey("Reconcile")), QStringLiteral("checkmark.seal")});
    reconcile->onClick = [store, account] {
        store->editState<LedgerState>([&](LedgerState& s) { s.ledgerAccountID = account.id; });
        store->setScreen(Screen::reconciliation);
    };
    row->addWidget(reconcile);
    return bar;
}

// Shared by the missing rate notice, the Rates link and the Set rate links, so all of them land in
// the same settings section.
void BankAccountPanel::openRates() { store_.openSettings(SettingsSection::currencies); }

void BankAccountPanel::book() {
    // Read once and used for both the booking and the figures of the toast, so the two cannot fall
    // on different days around midnight.
    const LocalDate today = store_.today();
    const Uuid id = props_.account.id;
    std::optional<JournalEntry> entry;
    const bool done = store_.perform(QStringLiteral("Couldn’t book the revaluation"),
                                     [&](Workspace& books) { entry = bookRevaluation(books, today, id); });
    // There is no toast when the edit failed, nor when it went through without producing an entry.
    if (!done || !entry) return;
    // props_.figures may date from before the booking, so the toast text is worked out from
    // figures built on the workspace as it is now.
    const BankingBooks figures(store_.workspace(), today);
    Toast toast;
    toast.symbol = QStringLiteral("checkmark.circle");
    toast.text = bookedToast(figures, props_.account, *entry);
    toast.actionTitle = kelvo::tr("Undo");
    // The action holds the store, not the panel, so it still works after the panel went.
    QPointer<AppStore> store(&store_);
    const Uuid entryID = entry->id;
    // Looks up the change when the toast's Undo is tapped, as the Undo link in revaluation() does.
    // If the store is gone or the entry has no change in the history, nothing happens.
    toast.action = [store, entryID] {
        if (!store) return;
        if (const std::optional<Uuid> set = lastChangeOf(store->workspace().history, entryID)) store->undoChange(*set, false);
    };
    store_.setToast(std::move(toast));
}

} // namespace kelvo

#include "moc_BankAccountPanel.cpp"
