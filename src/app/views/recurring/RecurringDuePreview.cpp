/*
 * Shows the recurring runs that are due and makes the ticked ones in a single edit of the books.
 * The form holds only the ids the user has unticked; each refresh turns them and a cached basis
 * into one preview value, which the rows, summary, notice and footer then read. A change to the
 * books drops the basis, while a tick reuses it. Creating refreshes first, runs the edit, and then
 * reports the result and closes, in that order.
 */
#include "app/views/recurring/RecurringDuePreview.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/recurring/RecurringParts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/recurring/DueRecurring.h"

namespace kelvo {

using namespace RecurringParts;

namespace {

// One item's line: its tick, symbol, name, second line and amount, dimmed while unticked.
class DueRow : public CardLine {
public:
    // Builds the fixed widgets once; setRow fills them later. Everything but the checkbox sits in
    // one inner widget, because the dimming effect covers a whole widget and the tick should stay
    // at full strength.
    DueRow(std::function<void(bool)> toggled, QWidget* parent) : CardLine(false, parent) {
        setObjectName(QStringLiteral("recurringDueRow"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 9, 12, 9);
        row->setSpacing(10);
        tick_ = new Toggle(Toggle::Style::checkbox, this);
        tick_->setObjectName(QStringLiteral("recurringDueTick"));
        tick_->onToggle = std::move(toggled);
        row->addWidget(tick_);
        parts_ = new QWidget(this);
        auto* partsRow = new QHBoxLayout(parts_);
        partsRow->setContentsMargins(0, 0, 0, 0);
        partsRow->setSpacing(10);
        symbol_ = new QWidget(parts_);
        symbol_->setLayout(new QHBoxLayout);
        symbol_->layout()->setContentsMargins(0, 0, 0, 0);
        partsRow->addWidget(symbol_);
        auto* texts = new QWidget(parts_);
        auto* textColumn = new QVBoxLayout(texts);
        textColumn->setContentsMargins(0, 0, 0, 0);
        textColumn->setSpacing(2);
        name_ = label(Theme::uiMedium(), ColorRole::textPrimary, QString(), texts, true);
        line2_ = label(Theme::uiSmall(), ColorRole::textTertiary, QString(), texts, true);
        textColumn->addWidget(name_);
        textColumn->addWidget(line2_);
        partsRow->addWidget(texts, 1);
        amount_ = label(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, QString(), parts_);
        partsRow->addWidget(amount_);
        dim_ = new QGraphicsOpacityEffect(parts_);
        dim_->setOpacity(0.55);
        parts_->setGraphicsEffect(dim_);
        row->addWidget(parts_, 1);
    }
    // Can be called again on the same widget at every refresh, so it sets each shown value anew,
    // including the last-row flag, which changes when rows come or go.
    void setRow(const DuePreview::Row& shown, bool last) {
        setLast(last);
        tick_->setProps({QString(), shown.ticked, true});
        // The tick is named by the item it makes, for a screen reader.
        tick_->setAccessibleName(shown.name);
        // The icon is rebuilt only when its name changes, so a tick does not recreate it. On the
        // first call the old pointer is null, which delete accepts.
        if (shown.symbol != symbolName_) {
            symbolName_ = shown.symbol;
            delete symbolIcon_;
            symbolIcon_ = icon(shown.symbol, 16, 12, ColorRole::textTertiary, symbol_);
            symbol_->layout()->addWidget(symbolIcon_);
        }
        name_->setText(shown.name);
        line2_->setText(shown.line2);
        amount_->setText(shown.amount);
        amount_->setRole(shown.amountColor);
        // The opacity stays at 0.55; switching the effect on or off is what dims or restores the
        // row.
        dim_->setEnabled(!shown.ticked);
    }

private:
    Toggle* tick_;
    QWidget* parts_;
    QWidget* symbol_;
    QWidget* symbolIcon_ = nullptr;
    QString symbolName_;
    TextLabel* name_;
    TextLabel* line2_;
    TextLabel* amount_;
    QGraphicsOpacityEffect* dim_;
};

// One line of the summary: what a kind of run will do, and its figure.
class SummaryLine : public QWidget {
public:
    // The label takes the spare width, which pushes the figure to the far edge so figures line up
    // between lines.
    explicit SummaryLine(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        label_ = label(Theme::uiSmall(), ColorRole::textSecondary, QString(), this);
        value_ = label(Theme::amount(12, QFont::Medium), ColorRole::textPrimary, QString(), this);
        row->addWidget(label_, 1);
        row->addWidget(value_);
    }
    void setLine(const DuePreview::SummaryRow& line) {
        label_->setText(line.label);
        value_->setText(line.value);
        value_->setRole(line.color);
    }

private:
    TextLabel* label_;
    TextLabel* value_;
};

} // namespace

// The form starts as an empty set of unticked ids, so everything due is ticked when the sheet
// opens. The handler that computes the preview is registered before the body and footer are built,
// since their handlers read its result.
RecurringDuePreview::RecurringDuePreview(AppStore& store, std::function<void(const RecurringRun&)> made,
                                         std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), made_(std::move(made)), close_(std::move(close)),
      host_(new FormHost<Unticked>({}, this)) {
    setObjectName(QStringLiteral("recurringDuePreview"));
    // What the sheet shows is worked out from the books and the ticks before any part reads it.
    host_->onRefresh(this, [this] {
        if (!basis_) basis_ = std::make_unique<RecurringBasis>(store_.books(), store_.today());
        shown_ = DuePreviewModel::preview(*basis_, host_->form());
    });
    // The basis describes the books as they were, so it is dropped before a refresh is requested;
    // the next refresh then builds a new one. The unticked ids survive this, so the user's choices
    // remain.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        basis_.reset();
        host_->requestRefresh();
    });
    // C++ does not fix which of the two build calls runs first. That is fine here, as body and
    // footer each read only the preview and not each other.
    auto* scaffold = host_->bind(new SheetScaffold(buildBody(), buildFooter(), this), [this](const Unticked&) {
        return SheetScaffold::Props{shown_.title, shown_.subtitle, 660, true};
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    // Return takes the same path as the confirm button, so create has to check for itself that
    // there is something to make.
    acceptOnReturn(this, [this] { create(); });
}

RecurringDuePreview::~RecurringDuePreview() = default;

// Stacks the item list, the summary and the notice. Each part registers its own refresh handler
// and is filled from the preview there, so nothing is filled at this point.
QWidget* RecurringDuePreview::buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* list = new Box(ColorRole::bgSurface, ColorRole::border, 8, body);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(list);
    // Shared ownership lets the handler keep the same set of widgets from one refresh to the next,
    // after this method has returned.
    auto rowList = std::make_shared<KeyedWidgets<Uuid, DueRow>>();
    // Rows are keyed by item id, so a row's widget stays with its item when others appear or
    // vanish. The lines come back in the order of the ids, which is why index i can pair them with
    // the preview's rows; of three rows, index 2 is marked last.
    host_->onRefresh(list, [this, list, rows, rowList] {
        std::vector<Uuid> ids;
        for (const DuePreview::Row& row : shown_.rows) ids.push_back(row.id);
        const std::vector<DueRow*>& lines = rowList->sync(rows, 0, ids, [this](const Uuid& id) {
            return new DueRow([this, id](bool on) { setTicked(id, on); }, nullptr);
        });
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setRow(shown_.rows[i], i + 1 == lines.size());
        list->setVisible(!shown_.rows.empty());
    });

    // The summary says what the ticked runs will do.
    auto* summary = new Box(ColorRole::bgSurface, ColorRole::border, 8, body);
    summary->setObjectName(QStringLiteral("recurringDueSummary"));
    auto* summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(12, 12, 12, 12);
    summaryColumn->setSpacing(6);
    column->addWidget(summary);
    auto summaryLines = std::make_shared<KeyedWidgets<std::size_t, SummaryLine>>();
    // Summary lines have no id, so their position is the key: three lines use 0, 1 and 2, and a
    // change to two keeps 0 and 1. The texts are set again each time, since a position may now
    // stand for another kind of run.
    host_->onRefresh(summary, [this, summaryColumn, summaryLines] {
        std::vector<std::size_t> at(shown_.summary.size());
        for (std::size_t i = 0; i < at.size(); ++i) at[i] = i;
        const std::vector<SummaryLine*>& lines =
            summaryLines->sync(summaryColumn, 0, at, [](std::size_t) { return new SummaryLine(nullptr); });
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setLine(shown_.summary[i]);
    });

    auto* why = new NoticeCard(body);
    why->setObjectName(QStringLiteral("recurringDueWhy"));
    // The notice's text is read only when there is one; without it the card is hidden and its old
    // text does not matter.
    host_->onRefresh(why, [this, why] {
        if (shown_.why) why->setProps({QStringLiteral("info.circle"), *shown_.why, NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        why->setVisible(shown_.why.has_value());
    });
    column->addWidget(why);
    return body;
}

// The button properties follow the order of the button definitions, cancel first and confirm
// second. The run count feeds both the caption, such as "Create 3", and the same more-than-zero
// test that create makes.
SheetFooter* RecurringDuePreview::buildFooter() {
    auto* footer = host_->bind(
        new SheetFooter({{QStringLiteral("sheetCancel"), SheetFooter::Side::trailing,
                          [this] {
                              // The callback is copied before the call because closing may destroy
                              // this widget, and with it the member being called.
                              if (const auto done = close_) done();
                          }, false},
                         {QStringLiteral("sheetConfirm"), SheetFooter::Side::trailing, [this] { create(); }}}),
        [this](const Unticked&) {
            SheetFooter::Props props;
            props.buttons = {{TextKey("Cancel")},
                             {TextKey("Create %ld"), SheetFooter::Look::primary, shown_.runs > 0, true,
                              QStringLiteral("checkmark"), kelvo::tr("Create %ld", shown_.runs)}};
            props.status = kelvo::tr("Nothing is made for dates in closed periods.");
            return props;
        });
    return footer;
}

// The logic is reversed because the form stores exceptions: unticking an item adds its id and
// ticking it again removes it. An item that first becomes due while the sheet is open is in no
// such set, so it starts ticked.
void RecurringDuePreview::setTicked(const Uuid& id, bool ticked) {
    host_->edit([&](Unticked& unticked) {
        if (ticked) unticked.erase(id);
        else unticked.insert(id);
    });
}

// A tick may still be waiting for its refresh when Return is pressed, so the preview is brought up
// to date before its count and ids are used. With no runs to make, nothing happens and the sheet
// stays open.
void RecurringDuePreview::create() {
    host_->refreshNow();
    if (!basis_ || shown_.runs == 0) return;
    RecurringRun run;
    const LocalDate today = store_.today();
    // Copied because the edit can announce a change to the books, and the refresh that follows
    // replaces the preview this set comes from.
    const std::unordered_set<Uuid> ticked = shown_.ticked;
    // A refused edit returns here, leaving the sheet open with the ticks unchanged and neither
    // callback called.
    if (!store_.perform(QStringLiteral("Couldn’t create recurring entries"),
                        [&](Workspace& books) { run = runDueRecurring(books, today, {}, ticked); }))
        return;
    // Both callbacks are copied to locals first, as either may lead to this widget being
    // destroyed; after that no member is touched. The result is reported before the sheet closes.
    const auto made = made_;
    const auto close = close_;
    if (made) made(run);
    if (close) close();
}

} // namespace kelvo

#include "moc_RecurringDuePreview.cpp"
