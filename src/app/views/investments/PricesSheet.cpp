/*
 * Lets the user type new prices for one or several holdings and saves them to the books in one
 * step. The `PricesForm` in `host_` keeps the date and the typed texts, and the controls write to
 * it through the host. Each refresh derives `rows_` from the form and the books, then the table,
 * note, footer and titles are updated from them. The books stay untouched until `save` runs the
 * form's changes through `store_.perform`; on success the sheet closes, on failure it stays open
 * with what was typed.
 */
#include "app/views/investments/PricesSheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// Shared by the heading and the lines, which also use the same margins and gaps, so the columns
// line up. Together they take 130 + 130 + 56, three gaps of 12 and two margins of 12, which is 376
// points; the name gets the rest.
constexpr int priceColumn = 130;
constexpr int changeColumn = 56;

// A width of 0 leaves the label free to stretch, as the "Holding" heading does. Qt mirrors leading
// and trailing alignment in right-to-left layouts, so no language check is needed.
TextLabel* cell(const QFont& font, ColorRole role, const QString& shown, QWidget* parent, int width, bool trailing) {
    auto* made = TextLabel::made(font, role, shown, parent);
    if (width > 0) made->setFixedWidth(width);
    made->setAlignment((trailing ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return made;
}

// One holding's line of the table, made when the holding is first listed and kept while it
// stays: `setRow` shows what the books and the typed price say now, and sets the price field
// only when its text differs, so the field being typed in keeps its caret.
class PriceLine : public InvestmentsParts::EdgeStrip {
public:
    PriceLine(std::function<void(const QString&)> edited, QWidget* parent)
        : EdgeStrip(0, Painting::LineEdge::bottom, parent) {
        // The strip is built with height 0 and gets its bounds here: at least 48 and no upper
        // limit, so a long name that wraps can make the line taller.
        setMinimumHeight(48);
        setMaximumHeight(QWIDGETSIZE_MAX);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(12, 8, 12, 8);
        line->setSpacing(12);
        name_ = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QString(), this, true);
        line->addWidget(name_, 1);
        auto* last = new QVBoxLayout;
        last->setSpacing(1);
        lastPrice_ = cell(Theme::amount(12), ColorRole::textPrimary, QString(), this, priceColumn, true);
        lastDate_ = cell(Theme::system(11), ColorRole::textTertiary, QString(), this, priceColumn, true);
        last->addWidget(lastPrice_);
        last->addWidget(lastDate_);
        line->addLayout(last);
        price_ = new NumberField(this);
        price_->setObjectName(QStringLiteral("pricesNew"));
        price_->setFixedWidth(priceColumn);
        // Set once for the life of the line. The callback carries the holding's id, so the line
        // needn't know which holding it shows.
        price_->onEdited = std::move(edited);
        line->addWidget(price_);
        change_ = cell(Theme::amount(12), ColorRole::textTertiary, QString(), this, changeColumn, true);
        line->addWidget(change_);
    }
    void setRow(const PriceRow& row, const QString& typed) {
        name_->setText(row.name);
        lastPrice_->setText(row.lastPrice);
        lastPrice_->setRole(row.lastPriceColor);
        lastDate_->setText(row.lastDate);
        lastDate_->setRole(row.lastDateColor);
        // Hiding an empty date frees its space, which leaves the price alone in the column.
        lastDate_->setVisible(!row.lastDate.isEmpty());
        // A price is above zero: a minus is refused and marked, never a price left out of the save.
        price_->setProps({.text = typed, .negative = false});
        // The field stands under "New price" on the holding's line: its name says whose price.
        price_->setAccessibleName(row.name);
        // The inner editor gets the name as well as the field around it, so a screen reader that
        // lands on either hears the holding.
        price_->editor()->setAccessibleName(row.name);
        change_->setText(row.change);
        change_->setRole(row.changeColor);
    }

private:
    TextLabel* name_;
    TextLabel* lastPrice_;
    TextLabel* lastDate_;
    NumberField* price_;
    TextLabel* change_;
};

} // namespace

// Rows are registered with the host before the controls that read them. The final `refreshNow`
// gives the first content to labels that were made empty, so it has to follow all the bindings.
PricesSheet::PricesSheet(AppStore& store, ViewContext&, LocalDate today, std::optional<Uuid> only,
                         std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<PricesForm>(PricesForm{today, {}, only}, this)) {
    setObjectName(QStringLiteral("pricesSheet"));
    // The rows the books give the form, worked out once per refresh before any control reads
    // them, and again when the books change while the sheet is open.
    host_->onRefresh(this, [this] { rows_ = host_->form().rows(store_.workspace(), Format::state().locale); });
    // The host is the receiver, so Qt drops the connection when the host is destroyed.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);
    // The hint speaks of all the prices, so a sheet opened for a single holding leaves it out.
    if (!only) {
        auto* hint = new NoticeCard(content);
        hint->setProps({QStringLiteral("sparkles"),
                        kelvo::tr("Ask your agent: “Update my investment prices for today.” It looks them up with its "
                                  "own web tools and fills them in for you to check."),
                        NoticeCard::Tone::info, std::nullopt, std::nullopt});
        stack->addWidget(hint);
    }
    // The form starts on the day passed at opening, while the field is given the store's day anew
    // at each refresh. The two can differ if midnight passes with the sheet open.
    auto* date = host_->bind(new ADateField(content), [this](const PricesForm& f) {
        return ADateField::Props{f.date, store_.today()};
    });
    date->setObjectName(QStringLiteral("pricesDate"));
    date->setLeastWidth(200);
    date->onChange = host_->editor([](PricesForm& f, LocalDate day) { f.date = day; });
    stack->addWidget(new FormRow(TextKey("Prices dated"), date, std::nullopt, content), 0, Qt::AlignLeading);
    stack->addWidget(buildTable(content));
    auto* note = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, QString(), content, true);
    note->setObjectName(QStringLiteral("pricesNote"));
    host_->onRefresh(note, [this, note] {
        const QString shown = host_->form().note(store_.workspace());
        note->setText(shown);
        // An empty note is hidden so that it doesn't leave a gap in the stack.
        note->setVisible(!shown.isEmpty());
    });
    stack->addWidget(note);

    // Must be set before the scaffold takes it and before Return can press its save button.
    footer_ = buildFooter();
    auto* scaffold = new SheetScaffold(content, footer_, this);
    host_->onRefresh(scaffold, [this, scaffold] {
        const Workspace& books = store_.workspace();
        const PricesForm& f = host_->form();
        // French gets 680 points instead of 600.
        const bool french = L10n::language() == AppLanguage::fr;
        scaffold->setProps({f.title(books), f.subtitle(books), french ? 680.0 : 600.0, true});
    });
    layout->addWidget(scaffold);
    // Return goes through the footer's button and not straight to `save`. The id has to match the
    // one given in `buildFooter`.
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("pricesSave")); });
    host_->refreshNow();
}

// Makes the heading once and lets each refresh bring the lines below it into step with `rows_`.
QWidget* PricesSheet::buildTable(QWidget* content) {
    auto* table = new InvestmentsParts::Card(std::nullopt, content);
    table->setObjectName(QStringLiteral("pricesTable"));
    auto* tableColumn = new QVBoxLayout(table);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->setSpacing(0);
    auto* head = new InvestmentsParts::EdgeStrip(30, Painting::LineEdge::bottom, table);
    auto* headRow = new QHBoxLayout(head);
    headRow->setContentsMargins(12, 0, 12, 0);
    headRow->setSpacing(12);
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Holding"), head, 0, false), 1);
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("Last price"), head, priceColumn, true));
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, kelvo::tr("New price"), head, priceColumn, true));
    headRow->addWidget(cell(Theme::caption(), ColorRole::textTertiary, trc("Change", "difference"), head, changeColumn, true));
    tableColumn->addWidget(head);
    // One line per listed holding, kept by the holding's id.
    auto lines = std::make_shared<KeyedWidgets<Uuid, PriceLine>>();
    // The lambda shares ownership of `lines`, which keeps the kept widgets known from one refresh
    // to the next after this method returns.
    host_->onRefresh(table, [this, table, tableColumn, lines] {
        std::vector<Uuid> ids;
        ids.reserve(rows_.size());
        for (const PriceRow& row : rows_) ids.push_back(row.id());
        // The heading is at place 0 of the column, so the lines start at 1. The factory runs for a
        // holding that has no line yet.
        const std::vector<PriceLine*>& shown = lines->sync(tableColumn, 1, ids, [this, table](const Uuid& id) {
            return new PriceLine(host_->editor([id](PricesForm& f, const QString& text) { f.prices[id] = text.toStdString(); }),
                                 table);
        });
        // The field shows the text as typed, not a number read back from it, so a half-finished
        // entry isn't rewritten. A holding never typed in has no entry and shows an empty field;
        // one typed in and then cleared has an entry with empty text, which looks the same.
        const std::map<Uuid, std::string>& typed = host_->form().prices;
        // Relies on `sync` returning the lines in the order of `ids`, which was filled from
        // `rows_`; index `i` therefore means the same holding in both.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto found = typed.find(rows_[i].id());
            shown[i]->setRow(rows_[i], found == typed.end() ? QString() : QString::fromStdString(found->second));
        }
    });
    return table;
}

// Declares the buttons with their actions, then binds titles and states to the form. The props
// list the buttons in the order they are declared: Cancel, then save.
SheetFooter* PricesSheet::buildFooter() {
    auto* footer = new SheetFooter({{QStringLiteral("pricesCancel"), SheetFooter::Side::trailing,
                                     [this] {
                                         // Calls a copy, because closing may destroy the sheet and
                                         // `close_` with it while the function is still running.
                                         if (const std::function<void()> close = close_) close();
                                     }, false},
                                    {QStringLiteral("pricesSave"), SheetFooter::Side::trailing, [this] { (void)save(); }}});
    // The status counts the typed prices ("2 of 5 changed").
    return host_->bind(footer, [this](const PricesForm& f) {
        const Workspace& books = store_.workspace();
        const Locale& locale = Format::state().locale;
        SheetFooter::Props props;
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back(
            SheetFooter::Button::showing(f.saveTitle(books, locale), SheetFooter::Look::primary, canSave(f)));
        props.status = f.count(books, locale);
        return props;
    });
}

// Needs at least one change the form recognises in the current locale, and no save under way or
// done. Both the button and `save` ask here, so they can't disagree.
bool PricesSheet::canSave(const PricesForm& form) const {
    return !saved_ && !form.changes(store_.workspace(), Format::state().locale).empty();
}

// Applies a change from code and refreshes at once, so the controls and `rows_` already reflect it
// when this returns.
void PricesSheet::edit(const std::function<void(PricesForm&)>& change) {
    host_->edit(change);
    host_->refreshNow();
}

bool PricesSheet::save() {
    // The locale and the form are copied so that a refresh set off by the change to the books
    // can't alter what is being saved.
    const Locale locale = Format::state().locale;
    const PricesForm form = host_->form();
    if (!canSave(form)) return false;
    // Set before the books change, so a second press or a Return during the save is turned away by
    // `canSave`. The refresh requested next disables the button.
    saved_ = true;
    host_->requestRefresh();
    if (!store_.perform(QStringLiteral("Couldn’t save the prices"), [&](Workspace& books) { form.save(books, locale); })) {
        // A failed save opens the way for another try. The form keeps its prices, and the refresh
        // enables the button again.
        saved_ = false;
        host_->requestRefresh();
        return false;
    }
    // The copy again outlives the sheet. Nothing after this call may use a member, since the sheet
    // may be gone by then.
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_PricesSheet.cpp"
