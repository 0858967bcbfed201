/*
 * Builds the investment settings form once and keeps it in step with a form host. A bound control
 * gets its props from a function that reads the form, and its pick goes back through an editor
 * that writes to the form, so the form holds the one value both sides share. The worked example
 * hangs on the host's refresh and also follows changes of the books. Nothing reaches the store
 * until `save`, which Return and the Save button both lead to.
 */
#include "app/views/investments/InvestmentSettingsSheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/model/InvestmentSettingsForm.h"
#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/FormParts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The column joins `stack` before it is returned, so sections appear in the order of the calls,
// and the caller goes on adding below the title.
QVBoxLayout* section(const QString& title, QVBoxLayout* stack, QWidget* parent) {
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->addWidget(TextLabel::made(Theme::uiMedium(), ColorRole::textSecondary, title, parent));
    stack->addLayout(column);
    return column;
}

} // namespace

// The settings move into the host, which is a child of this sheet and goes with it. `close` may be
// empty: it is tested before it is called, both on Cancel and in `save`.
InvestmentSettingsSheet::InvestmentSettingsSheet(AppStore& store, ViewContext&, InvestmentSettings settings,
                                                 std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), close_(std::move(close)),
      host_(new FormHost<InvestmentSettings>(std::move(settings), this)) {
    setObjectName(QStringLiteral("investmentSettingsSheet"));
    // The order matters: index 0 is market value and index 1 is cost, both where the form is read
    // and where a pick is written.
    const std::vector<QString> labels{kelvo::tr("Market value"), kelvo::tr("Cost")};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 16);
    stack->setSpacing(14);

    QVBoxLayout* valued = section(kelvo::tr("Valued at"), stack, content);
    auto* list = new InvestmentsParts::Card(std::nullopt, content);
    auto* lines = new QVBoxLayout(list);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // The lines come from the enum's own cases, so a type added there gets a line here without a
    // change to this loop.
    for (const auto& [type, stored] : enumCases(InvestmentType{})) {
        (void)stored;
        auto* line = new InvestmentsParts::EdgeStrip(40, Painting::LineEdge::bottom, list);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(12, 0, 12, 0);
        row->setSpacing(8);
        // The lambdas below run long after this pass of the loop, so they capture this copy by
        // value.
        const InvestmentType each = type;
        row->addWidget(new InvestmentsParts::Dot([each] { return InvestmentsParts::typeColor(each); }, 7, line));
        TextLabel* title = TextLabel::made(Theme::ui(), ColorRole::textPrimary, InvestmentTexts::typeTitle(type), line);
        row->addWidget(title, 1);
        // Deposits get a fixed text instead of a control, so no pick on this sheet can pass that
        // type to `choose`.
        if (type == InvestmentType::deposits) {
            row->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, kelvo::tr("Always cost · no price"), line));
        } else {
            auto* choice = new ASegmented(line);
            // The enum's name is read through its bare pointer, so it has to end in a null
            // character. The type in the object name keeps the controls of the different lines
            // apart.
            choice->setObjectName(QStringLiteral("valuation-") + QString::fromUtf8(enumName(type).data()));
            choice->setFixedWidth(220);
            // Called by its type, which its choices say after their own words.
            nameByLabel(title, choice);
            // Asks `shown` for the valuation instead of reading a field of the form: market
            // selects segment 0, anything else segment 1.
            host_->bind(choice, [labels, each](const InvestmentSettings& f) {
                return ASegmented::Props{
                    labels, InvestmentSettingsForm::shown(f, each) == InvestmentValuation::market ? 0U : 1U, false};
            });
            // The reverse of the function bound above: index 0 writes market and any other index
            // writes cost. Change the two together with `labels`, or a pick would store the
            // opposite of what it says.
            choice->onPick = host_->editor([each](InvestmentSettings& f, std::size_t index) {
                InvestmentSettingsForm::choose(f, each, index == 0 ? InvestmentValuation::market : InvestmentValuation::cost);
            });
            row->addWidget(choice);
        }
        lines->addWidget(line);
    }
    valued->addWidget(list);
    valued->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                      kelvo::tr("Market value: revalued at each month end, unrealized gains in 7200. "
                                                "Cost: kept at what you paid until sold; its price is shown for "
                                                "information and never warns when old. A holding can override its type."),
                                      content, true));

    QVBoxLayout* cost = section(kelvo::tr("Cost of what you sell"), stack, content);
    auto* method = new ASegmented(content);
    method->setObjectName(QStringLiteral("costMethod"));
    // FIFO selects segment 1 and any other method segment 0, matching the order of the two titles;
    // `onPick` below turns the index back into the method by the same rule.
    host_->bind(method, [](const InvestmentSettings& f) {
        return ASegmented::Props{{kelvo::tr("Average of what you paid"), kelvo::tr("Oldest first")},
                                 f.costMethod == CostMethod::fifo ? 1U : 0U, false};
    });
    method->onPick = host_->editor([](InvestmentSettings& f, std::size_t index) {
        f.costMethod = index == 0 ? CostMethod::average : CostMethod::fifo;
    });
    cost->addWidget(method);
    auto* example = new InvestmentsParts::Card(ColorRole::bgSurface, content);
    example->setObjectName(QStringLiteral("costExample"));
    auto* exampleColumn = new QVBoxLayout(example);
    exampleColumn->setContentsMargins(12, 10, 12, 10);
    exampleColumn->setSpacing(6);
    // Starts empty; `refreshExample` fills it once there is an example to tell.
    exampleHeader_ = TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, QString(), example, true);
    exampleColumn->addWidget(exampleHeader_);
    // Takes the label pointers by reference, so one call builds a line and also sets the two
    // members that `refreshExample` writes to later.
    const auto resultLine = [example, exampleColumn](TextLabel*& title, TextLabel*& figures) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // A long title (a large unit cost, a long translation) wraps rather than losing its
        // figure; the figures stay whole on one line, level with its first line.
        title = TextLabel::made(Theme::ui(), ColorRole::textPrimary, QString(), example, true);
        title->keepLeading(Qt::AlignTop);
        figures = TextLabel::made(Theme::amount(12), ColorRole::textPrimary, QString(), example);
        row->addWidget(title, 1, Qt::AlignTop);
        row->addWidget(figures, 0, Qt::AlignTop);
        exampleColumn->addLayout(row);
    };
    resultLine(averageTitle_, averageFigures_);
    resultLine(fifoTitle_, fifoFigures_);
    averageTitle_->setObjectName(QStringLiteral("costExampleAverage"));
    fifoTitle_->setObjectName(QStringLiteral("costExampleFifo"));
    // Set once here because this title is constant, while the average line's title comes with the
    // example's texts and is replaced at a refresh.
    fifoTitle_->setText(kelvo::tr("Oldest first"));
    // Keeping the card itself lets one `setVisible` hide the header and both result lines, which
    // are its children.
    example_ = example;
    cost->addWidget(example);
    // Explains the methods in words when the books give no example; `refreshExample` shows either
    // this note or the card, not both.
    methodNote_ = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary,
                                  kelvo::tr("Average: every unit cost the average of what you paid. Oldest first: a sale "
                                            "uses the earliest purchases first (FIFO)."),
                                  content, true);
    cost->addWidget(methodNote_);

    QVBoxLayout* accounts = section(kelvo::tr("Accounts it uses"), stack, content);
    for (const char* key : {textKey("1600 Investments · one account per type you use"),
                            textKey("4800 Investment income · dividends, coupons, interest, staking, rent"),
                            textKey("7100 Realized gains and losses · 7200 Unrealized gains and losses")})
        accounts->addWidget(TextLabel::made(Theme::uiSmall(), ColorRole::textSecondary, kelvo::tr(key), content, true));

    // A pick of the cost method thus reaches the example through the form, without the control
    // knowing of it.
    host_->onRefresh(this, [this] { refreshExample(); });
    std::vector<SheetFooter::Action> actions;
    // Calls a copy of the function: closing may destroy this sheet, and `close_` with it, while
    // the call is still running.
    actions.push_back({QStringLiteral("sheetCancel"), SheetFooter::Side::trailing, [this] {
                           if (const std::function<void()> close = close_) close();
                       }, false});
    // The result can be dropped, since `save` itself closes the sheet on success and makes it
    // ready for another try on a refusal.
    actions.push_back({QStringLiteral("sheetSave"), SheetFooter::Side::trailing, [this] { (void)save(); }});
    // Save is always on: saving what the books already hold records nothing and closes the sheet.
    footer_ = host_->bind(new SheetFooter(std::move(actions)), [](const InvestmentSettings&) {
        SheetFooter::Props props;
        // The props carry no names, so they stand in the order of `actions`: Cancel first, then
        // Save.
        props.buttons.push_back({TextKey("Cancel")});
        props.buttons.push_back({TextKey("Save"), SheetFooter::Look::primary, true});
        return props;
    });
    auto* footer = footer_;
    auto* scaffold = new SheetScaffold(content, footer, this);
    scaffold->setProps({QString::fromUtf8(textKey("Investment settings")),
                        QString::fromUtf8(textKey("How holdings are valued in your books. Changes apply from the next "
                                                  "revaluation; closed months stay as they were.")),
                        560, false});
    layout->addWidget(scaffold);
    // Return presses the footer's button by name rather than calling `save`, so the key and the
    // click take the same path.
    acceptOnReturn(this, [this] { (void)footer_->press(QStringLiteral("sheetSave")); });
    // The example is worked out on the books' own holdings.
    connect(&store_, &AppStore::workspaceChanged, host_, &FormBindings::requestRefresh);
}

const InvestmentSettings& InvestmentSettingsSheet::settings() const noexcept { return host_->form(); }

// The texts are worked out from the store's current books and date, and the form decides which
// line is emphasised. Without an example the method stops once the card is hidden, and the hidden
// labels keep their former texts.
void InvestmentSettingsSheet::refreshExample() {
    const bool fifo = host_->form().costMethod == CostMethod::fifo;
    const std::optional<CostExampleTexts> example = InvestmentSettingsForm::example(store_.workspace(), store_.today());
    example_->setVisible(example.has_value());
    methodNote_->setVisible(!example);
    if (!example) return;
    exampleHeader_->setText(example->header);
    averageTitle_->setText(example->averageTitle);
    averageFigures_->setText(example->averageFigures);
    fifoFigures_->setText(example->fifoFigures);
    // The line of the method chosen stands out; the other one is quiet.
    const auto emphasise = [](TextLabel* title, TextLabel* figures, bool chosen) {
        title->setFont(chosen ? Theme::uiMedium() : Theme::uiSmall());
        title->setRole(chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
        figures->setFont(Theme::amount(12, chosen ? QFont::DemiBold : QFont::Normal));
        figures->setRole(chosen ? ColorRole::textPrimary : ColorRole::textTertiary);
    };
    // The flags are opposites, so exactly one line stands out. With average chosen, its title
    // takes the medium font and its figures turn semi-bold, both in the primary colour, while the
    // oldest-first line gets the small font and the tertiary colour. The figures stay at size 12
    // either way.
    emphasise(averageTitle_, averageFigures_, !fifo);
    emphasise(fifoTitle_, fifoFigures_, fifo);
}

bool InvestmentSettingsSheet::save() {
    // The flag is set before the store is called, so a second press or Return, during the save or
    // after it succeeded, neither writes nor closes again.
    if (saved_) return false;
    saved_ = true;
    if (!store_.perform(QStringLiteral("Couldn’t save"),
                        [this](Workspace& books) { InvestmentSettingsForm::save(books, host_->opened(), host_->form()); })) {
        // After a refusal the sheet stays open with the user's choices in the form, and clearing
        // the flag lets Save work again.
        saved_ = false;
        host_->requestRefresh();
        return false;
    }
    // Again a copy, for the same reason as on Cancel; no member may be used after this call, as
    // the sheet may be gone.
    if (const std::function<void()> close = close_) close();
    return true;
}

} // namespace kelvo

#include "moc_InvestmentSettingsSheet.cpp"
