/*
 * Shows one recurring item as a header bar, a scrolling body and a footer of actions, all built in
 * code from a view model. `setProps` is the way in: it stores the props and then either only
 * updates the stepping buttons or runs `rebuild`, which replaces the whole content widget. Clicks
 * leave through the callbacks `select`, `made` and `close`, or through a `RecurringActions` made
 * at the moment of the click. The panel never changes its own props, so what it shows stays the
 * same until the page hands in new ones.
 */
#include "app/views/recurring/RecurringPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/recurring/RecurringParts.h"
#include "app/views/recurring/RecurringActions.h"
#include "app/views/recurring/model/RecurringPanelModel.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

using namespace RecurringParts;

// Makes one of the header's symbol buttons, 24 on a side with a 12-point symbol. The button shows
// no words, so `help` goes to `iconHelp`. `name` is read as Latin-1 and so must be plain ASCII or
// Latin-1 text.
SymbolButton* barButton(const QString& symbol, const QString& help, const char* name, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 24, 12, Icons::Weight::regular, parent);
    button->setRole(ColorRole::textTertiary);
    button->setObjectName(QString::fromLatin1(name));
    iconHelp(button, help);
    return button;
}

// A section: its title row over a card of lines.
QWidget* card(QWidget* parent, QVBoxLayout*& lines) {
    // Returns the box and hands its layout back through `lines`, so the caller can add the rows
    // one by one. Margins and spacing are zero so that each row's bottom hairline reaches both
    // sides of the box and the rows touch.
    auto* box = new Box(ColorRole::bgApp, ColorRole::border, 8, parent);
    lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    return box;
}

// Stacks two elided labels with a 1-pixel gap. Without `below` no second label is made, so a row
// that has no note is one line high rather than leaving a blank line.
QWidget* column(QWidget* parent, const QString& top, const std::optional<QString>& below, ColorRole belowRole,
                const QFont& topFont) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(label(topFont, ColorRole::textPrimary, top, box));
    if (below) layout->addWidget(label(Theme::uiSmall(), belowRole, *below, box));
    return box;
}

} // namespace

// Leaves the panel blank: the layout holds nothing until the first `setProps` calls `rebuild`.
RecurringPanel::RecurringPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("recurringPanel"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

// Compares the new props with the old before overwriting them. The order is left out of the
// comparison on purpose of the branch below: when only the neighbours changed, the content stays
// and just the stepping buttons are updated. `built_` makes the first call build even if its props
// equal the default ones. A change in the books is noticed through `basis` or `generation`, so the
// page must pass a new value of either one.
void RecurringPanel::setProps(Props props) {
    const bool same = built_ && props.basis == props_.basis && props.generation == props_.generation &&
                      props.itemID == props_.itemID && props.replacesList == props_.replacesList;
    props_ = std::move(props);
    if (same) {
        updateStepping();
        return;
    }
    built_ = true;
    rebuild();
}

void RecurringPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

// Previous is off on the first item and Next on the last. With the order A, B, C and item A, only
// Next is on; with C, only Previous. An item that is not in the order, for example one that a
// search has filtered out, turns both off, and `listed` is tested first so that `at + 1` is never
// formed from the end iterator. Both pointers are null while the panel has no content.
void RecurringPanel::updateStepping() {
    const auto at = std::find(props_.order.begin(), props_.order.end(), props_.itemID);
    const bool listed = at != props_.order.end();
    if (previous_) previous_->setEnabled(listed && at != props_.order.begin());
    if (next_) next_->setEnabled(listed && at + 1 != props_.order.end());
}

void RecurringPanel::rebuild() {
    if (content_) {
        // The old content is hidden now but deleted later, because a rebuild can be set off by a
        // click on a button inside it, whose handler may still be running. A hidden widget takes
        // no room in the layout, so the new content is not squeezed meanwhile.
        content_->hide();
        content_->deleteLater();
        content_ = nullptr;
    }
    // Both buttons belong to the old content. They are cleared before the early returns below, so
    // a later `updateStepping` finds null rather than a button that is about to be deleted.
    previous_ = next_ = nullptr;
    if (!props_.basis) return;
    // An item the basis does not know leaves the panel blank, just as a missing basis does.
    const RecurringFacts* facts = props_.basis->facts(props_.itemID);
    if (!facts) return;
    const RecurringPanelView view = RecurringPanelModel::panel(*props_.basis, *facts, props_.order);
    // The item is copied because the click handlers below outlive this call and must not depend on
    // a pointer into a basis that the page may replace.
    const RecurringItem item = *facts->item;
    AppStore* store = &store_;
    // Each click calls this to make its own `RecurringActions`. The lambda is copied into the
    // handlers, so it holds the store pointer and the item by value. The two callbacks read `made`
    // and `close` when they run, so the page may set them after the panel is built, and unset ones
    // are passed over.
    const auto actions = [this, store, item] {
        return RecurringActions(*store, item, [this](const RecurringRun& run) { if (made) made(run); },
                                [this] { if (close) close(); });
    };

    content_ = new QWidget(this);
    auto* columnLayout = new QVBoxLayout(content_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    layout_->addWidget(content_);

    // Header.
    auto* header = new Bar(44, Painting::LineEdge::bottom, ColorRole::borderSubtle, content_);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 0);
    headerRow->setSpacing(10);
    if (props_.replacesList) {
        auto* list = new HeaderButton(HeaderButton::Kind::secondary, header);
        list->setObjectName(QStringLiteral("recurringPanelList"));
        list->setProps({QString::fromUtf8(textKey("List")), QStringLiteral("arrow.backward")});
        list->setHeaderCompact(false);
        list->onClick = [this] { if (close) close(); };
        headerRow->addWidget(list);
        auto* divider = new Box(ColorRole::border, ColorRole::border, 0, header);
        divider->setFixedSize(1, 14);
        headerRow->addWidget(divider);
    }
    // The stretch of 1 gives the title the spare width and keeps the three buttons at the trailing
    // end.
    headerRow->addWidget(label(Theme::amount(12), ColorRole::textTertiary, view.kindTitle, header), 1);
    previous_ = barButton(QStringLiteral("chevron.up"), kelvo::tr("Previous"), "recurringPanelPrevious", header);
    // The position is looked up at the click rather than captured here, since `setProps` can
    // change the order without a rebuild. The bounds are checked again for the same reason. The
    // panel only reports the neighbour's id and waits for the page to hand the new item back.
    previous_->onClick = [this] {
        const auto at = std::find(props_.order.begin(), props_.order.end(), props_.itemID);
        if (at != props_.order.end() && at != props_.order.begin() && select) select(*(at - 1));
    };
    next_ = barButton(QStringLiteral("chevron.down"), kelvo::tr("Next"), "recurringPanelNext", header);
    next_->onClick = [this] {
        const auto at = std::find(props_.order.begin(), props_.order.end(), props_.itemID);
        if (at != props_.order.end() && at + 1 != props_.order.end() && select) select(*(at + 1));
    };
    auto* closeButton = barButton(QStringLiteral("xmark"), kelvo::tr("Close"), "recurringPanelClose", header);
    closeButton->onClick = [this] { if (close) close(); };
    headerRow->addWidget(previous_);
    headerRow->addWidget(next_);
    headerRow->addWidget(closeButton);
    // Needs both buttons to exist, so it comes after they are made. It sets their first state, as
    // a rebuild does not pass through the branch of `setProps` that does so.
    updateStepping();
    columnLayout->addWidget(header);

    // Body.
    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    // The body is made without a parent because `setWidget`, further down, hands it to the scroll
    // area.
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(20, 20, 20, 20);
    bodyColumn->setSpacing(20);

    auto* title = new QWidget(body);
    auto* titleColumn = new QVBoxLayout(title);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(6);
    auto* name = label(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, view.name, title, true);
    name->setObjectName(QStringLiteral("recurringPanelName"));
    titleColumn->addWidget(name);
    auto* amount = new FittingAmount(view.amount, view.amountColor, 26, title);
    amount->setObjectName(QStringLiteral("recurringPanelAmount"));
    titleColumn->addWidget(amount);
    if (view.converted) titleColumn->addWidget(label(Theme::amount(11), ColorRole::textTertiary, *view.converted, title, true));
    auto* statusRow = new QHBoxLayout;
    statusRow->setSpacing(6);
    // The status text may wrap, so the symbol is held to the top and stays beside its first line.
    statusRow->addWidget(icon(view.status.symbol, 14, 11, view.status.color, title), 0, Qt::AlignTop);
    auto* status = label(Theme::uiSmall(), view.status.color, view.status.text, title, true);
    status->setObjectName(QStringLiteral("recurringPanelStatus"));
    statusRow->addWidget(status, 1);
    titleColumn->addLayout(statusRow);
    bodyColumn->addWidget(title);

    if (view.notice) {
        auto* notice = new NoticeCard(body);
        notice->setObjectName(QStringLiteral("recurringPanelNotice"));
        NoticeCard::Props look{view.notice->symbol, view.notice->text, view.notice->tone, std::nullopt, std::nullopt};
        if (view.notice->review) {
            // Copied into the handler, as `view` is local and gone by the time the link is
            // clicked.
            const RecurringRecord record = *view.notice->review;
            look.link = NoticeCard::Link{kelvo::tr("Review"), [actions, record] { actions().open(record); }};
        }
        notice->setProps(std::move(look));
        bodyColumn->addWidget(notice);
    }

    auto* facts_ = new QWidget(body);
    auto* factsColumn = new QVBoxLayout(facts_);
    factsColumn->setContentsMargins(0, 0, 0, 0);
    factsColumn->setSpacing(10);
    for (const RecurringPanelView::Fact& fact : view.facts) {
        auto* line = new PanelFact(facts_);
        line->setProps({fact.label, fact.value, ColorRole::textPrimary});
        factsColumn->addWidget(line);
    }
    bodyColumn->addWidget(facts_);

    // Builds the title row of a section: the heading at the leading end, then a stretch, then
    // `trailing` if there is one. The row has no parent yet, so the caller must add it to a
    // layout, which then owns it. It captures by reference and is therefore only for use inside
    // this call.
    const auto sectionTitle = [&](const QString& key, std::optional<QString> detail, QWidget* trailing) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* heading = new PanelSectionTitle(body);
        heading->setProps({key, std::move(detail)});
        row->addWidget(heading);
        row->addStretch(1);
        if (trailing) row->addWidget(trailing);
        return row;
    };

    if (!view.due.empty()) {
        auto* section = new QVBoxLayout;
        section->setSpacing(8);
        section->addLayout(sectionTitle(trc("Due now", "recurring"), QString::fromStdString(L10n::number(static_cast<std::int64_t>(view.due.size()))), nullptr));
        QVBoxLayout* lines = nullptr;
        QWidget* box = card(body, lines);
        for (std::size_t i = 0; i < view.due.size(); ++i) {
            const RecurringPanelView::DueRow& due = view.due[i];
            // Only the last row goes without a hairline, as the box's own outline closes the card
            // there. Of three rows, `i + 1` equals the size only at `i` = 2.
            auto* line = new CardLine(i + 1 == view.due.size(), box);
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(12, 8, 12, 8);
            row->setSpacing(10);
            row->addWidget(icon(QStringLiteral("clock"), 16, 12, ColorRole::warning, line));
            row->addWidget(column(line, due.title, due.age, ColorRole::textTertiary, Theme::system(12, QFont::Medium)), 1);
            row->addWidget(label(Theme::amount(12), ColorRole::textPrimary, due.amount, line));
            // `skip` is not told which run to skip, so a link on every row would do the same
            // thing. One link, on the first row, is enough.
            if (i == 0) {
                KitButton* skip = BooksLock::mark(link(kelvo::tr("Skip"), "recurringPanelSkip", line));
                skip->onClick = [actions] { actions().skip(); };
                row->addWidget(skip);
            }
            lines->addWidget(line);
        }
        section->addWidget(box);
        bodyColumn->addLayout(section);
    }

    // Without a value the whole section is left out, title included. The Made section below
    // differs: it is always there and shows a sentence when it has no rows.
    if (view.nextRuns) {
        auto* section = new QVBoxLayout;
        section->setSpacing(8);
        KitButton* skipNext = nullptr;
        if (view.showsSkipNext) {
            skipNext = BooksLock::mark(link(kelvo::tr("Skip next"), "recurringPanelSkipNext", body));
            // Runs the same action as the Skip link of the due rows.
            skipNext->onClick = [actions] { actions().skip(); };
        }
        section->addLayout(sectionTitle(QString::fromUtf8(textKey("Next runs")), std::nullopt, skipNext));
        QVBoxLayout* lines = nullptr;
        QWidget* box = card(body, lines);
        for (std::size_t i = 0; i < view.nextRuns->size(); ++i) {
            const RecurringPanelView::NextRow& next = (*view.nextRuns)[i];
            auto* line = new CardLine(i + 1 == view.nextRuns->size(), box);
            line->setMinimumHeight(30);
            auto* row = new QHBoxLayout(line);
            row->setContentsMargins(12, 7, 12, 7);
            row->setSpacing(8);
            row->addWidget(column(line, next.title, next.note, ColorRole::textTertiary, Theme::uiSmall()), 1);
            row->addWidget(label(Theme::amount(12), ColorRole::textPrimary, next.amount, line));
            lines->addWidget(line);
        }
        section->addWidget(box);
        bodyColumn->addLayout(section);
    }

    {
        auto* section = new QVBoxLayout;
        section->setSpacing(8);
        KitButton* all = nullptr;
        if (view.madeLink) {
            // Opens the list of what was made and changes nothing, so unlike the skip links it is
            // not marked with `BooksLock`.
            all = link(*view.madeLink, "recurringPanelAllMade", body, QStringLiteral("arrow.forward"));
            all->onClick = [actions] { actions().showMade(); };
        }
        section->addLayout(sectionTitle(QString::fromUtf8(textKey("Made")), view.madeDetail, all));
        if (view.made.empty()) {
            section->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, view.madeEmpty, body, true));
        } else {
            QVBoxLayout* lines = nullptr;
            QWidget* box = card(body, lines);
            for (std::size_t i = 0; i < view.made.size(); ++i) {
                const RecurringPanelView::MadeRow& made = view.made[i];
                auto* line = new CardButton(i + 1 == view.made.size(), box);
                line->row()->setContentsMargins(12, 8, 12, 8);
                line->row()->addWidget(icon(made.symbol, 16, 12, made.symbolColor, line));
                auto* texts = column(line, made.title, made.status, made.statusColor, Theme::system(12, QFont::Medium));
                // The texts lie on top of the button. Letting the mouse through them, and so
                // through their child labels, makes a click on the words reach the line itself.
                texts->setAttribute(Qt::WA_TransparentForMouseEvents);
                line->row()->addWidget(texts, 1);
                auto* amountLabel = label(Theme::amount(12), ColorRole::textPrimary, made.amount, line);
                // The amount of a voided record stays in the list but is struck through.
                if (made.record.isVoid) {
                    QFont struck = Theme::amount(12);
                    struck.setStrikeOut(true);
                    amountLabel->setFont(struck);
                }
                line->row()->addWidget(amountLabel);
                line->row()->addWidget(icon(QStringLiteral("chevron.forward"), 12, 9, ColorRole::textTertiary, line,
                                            Icons::Weight::semibold));
                // Copied for the same reason as the notice's record: the row in `view` does not
                // outlive this call.
                const RecurringRecord record = made.record;
                line->onClick = [actions, record] { actions().open(record); };
                lines->addWidget(line);
            }
            section->addWidget(box);
        }
        bodyColumn->addLayout(section);
    }
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    // Makes the body take the width of the visible area, so the wrapping labels break their lines
    // there instead of widening the body.
    scroll->setWidgetResizable(true);
    columnLayout->addWidget(scroll, 1);

    // Footer.
    auto* footer = new Bar(56, Painting::LineEdge::top, ColorRole::border, content_);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 12, 16, 12);
    footerRow->setSpacing(8);
    auto* more = new PanelMoreMenu(footer);
    more->setObjectName(QStringLiteral("recurringPanelMore"));
    std::vector<DropdownItem> items;
    // The entries are bound by a non-const reference so that each action can be moved out. The
    // returned list lives until the loop ends and is not used again.
    for (RecurringMenuItem& entry : actions().menuItems(view.menuIncludesEdit, view.madeCount))
        items.push_back({entry.title, entry.symbol, entry.destructive, std::nullopt, false, std::move(entry.action), false,
                         entry.changesBooks});
    more->setProps({std::move(items)});
    footerRow->addWidget(more);
    footerRow->addStretch(1);
    for (const RecurringPanelView::Button& spec : view.buttons) {
        auto* button = new HeaderButton(spec.primary ? HeaderButton::Kind::primary : HeaderButton::Kind::secondary, footer);
        button->setHeaderCompact(false);
        button->setProps({spec.title, spec.symbol});
        using A = RecurringPanelView::Action;
        const A action = spec.action;
        // Indexed by the value of the action, so the names must stand in the order of the enum
        // `Action`. A new action needs a name here, in its place, as well as a case in the switch
        // below; otherwise the index picks a wrong name or runs past the array.
        static const char* names[] = {"recurringPanelEdit", "recurringPanelResume", "recurringPanelDuplicate",
                                      "recurringPanelExtend", "recurringPanelPause", "recurringPanelCreate"};
        button->setObjectName(QString::fromLatin1(names[static_cast<int>(action)]));
        // Pause gives way to Resume, and Resume to Pause: the keys stay on the one in its place.
        if (action == A::pause) FocusPlace::setTurnsInto(button, QStringLiteral("recurringPanelResume"));
        if (action == A::resume) FocusPlace::setTurnsInto(button, QStringLiteral("recurringPanelPause"));
        // Each of the panel's buttons changes the item or opens its editor.
        BooksLock::mark(button);
        // Captures the action alone, not `spec`, which belongs to the local view. Extending has no
        // action of its own: it opens the same editor as Edit.
        button->onClick = [actions, action] {
            const RecurringActions run = actions();
            switch (action) {
            case A::edit:
            case A::extend: run.edit(); break;
            case A::resume: run.setPaused(false); break;
            case A::duplicate: run.duplicate(); break;
            case A::pause: run.setPaused(true); break;
            case A::createDue: run.createDue(); break;
            }
        };
        footerRow->addWidget(button);
    }
    columnLayout->addWidget(footer);
}

} // namespace kelvo

#include "moc_RecurringPanel.cpp"
