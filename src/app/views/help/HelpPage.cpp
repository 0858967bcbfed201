/*
 * Builds a help page's whole widget tree in the constructor, from top to bottom: header, body,
 * related chips, open button. The body is parsed into blocks, and `block` makes one widget per
 * block, with `markdownText` turning its text into styled runs. Clicks only set state in the
 * store; nothing in this tree is updated afterwards. The optional parts are left out entirely when
 * they have nothing to show.
 */
#include "app/views/help/HelpPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "app/store/AppStore.h"
#include "app/store/state/HelpState.h"
#include "app/views/help/HelpParts.h"
#include "app/views/help/HelpText.h"
#include "app/views/help/model/HelpPageModel.h"
#include "app/views/help/model/HelpPaneModel.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/SettingsLayout.h"

namespace kelvo {

namespace {

using SettingsLayout::column;
using SettingsLayout::row;

// For body text only. The header passes its title and summary as single runs, so they don't go
// through `helpRuns`.
HelpText* markdownText(const QString& text, HelpText::Style style, QWidget* parent) {
    return new HelpText(helpRuns(text), style, parent);
}

// The header: the title over the summary, 4 apart, both selectable.
QWidget* header(const HelpTopic& topic, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("helpPageHeader"));
    QVBoxLayout* lines = column(block, 4);
    auto* title = new HelpText({HelpRun{QString::fromStdString(topic.title)}},
                               HelpText::Style{true, 20, QFont::DemiBold, 0, -0.3}, block);
    title->setObjectName(QStringLiteral("helpPageTitle"));
    lines->addWidget(title);
    // An empty summary adds no widget, which also spares the 4 of spacing below the title.
    if (!topic.summary.empty()) {
        auto* summary = new HelpText({HelpRun{QString::fromStdString(topic.summary)}},
                                     HelpText::Style{false, 13}, block);
        summary->setObjectName(QStringLiteral("helpPageSummary"));
        lines->addWidget(summary);
    }
    return block;
}

} // namespace

// `topic_` is a copy, so the caller's topic may go away once the page is made; the store is held
// by reference and must stay.
HelpPage::HelpPage(AppStore& store, const HelpLibrary& library, const HelpTopic& topic, QWidget* parent)
    : QWidget(parent), store_(store), topic_(topic) {
    setObjectName(QStringLiteral("helpPage"));
    setMaximumWidth(720);
    QVBoxLayout* lines = column(this, 16);
    lines->addWidget(header(topic_, this));
    // Comes on top of the column's own spacing of 16, leaving 20 between the header and the first
    // block.
    lines->addSpacing(4);
    for (const MarkdownBlock& shown : MarkdownBlock::parse(QString::fromStdString(topic_.body)))
        lines->addWidget(block(shown));

    const std::vector<HelpTopic> related = HelpPageModel::related(topic_, library, HelpPageModel::helpLanguage());
    if (!related.empty()) {
        // The label and the chips start without a parent and are handed to the `RelatedRow` below.
        auto* label = TextLabel::made(Theme::system(11), ColorRole::textTertiary, trKit("Related"), nullptr);
        std::vector<QWidget*> chips;
        for (const HelpTopic& page : related) {
            auto* chip = new RelatedChip(QString::fromStdString(page.title));
            chip->setObjectName(QStringLiteral("helpRelated:") + QString::fromStdString(page.id));
            // Captures the store itself and a copy of the id: `related` is local and gone by the
            // time a chip is clicked.
            chip->onClick = [&store = store_, id = page.id] { store.setState(HelpPaneModel::showing(id)); };
            // `chips` is moved into the row further down, so the page keeps its own list of the
            // pointers for `relatedChips`.
            chips_.push_back(chip);
            chips.push_back(chip);
        }
        auto* holder = new QWidget(this);
        QVBoxLayout* holderColumn = column(holder, 0);
        holderColumn->setContentsMargins(0, 8, 0, 0);
        auto* relatedRow = new RelatedRow(label, std::move(chips), holder);
        relatedRow->setObjectName(QStringLiteral("helpRelated"));
        holderColumn->addWidget(relatedRow);
        lines->addWidget(holder);
    }

    // Without a target no button is made and `open_` stays null, which is what `openButton` then
    // returns.
    if (const std::optional<Screen> target = HelpPageModel::openTarget(topic_)) {
        auto* holder = new QWidget(this);
        QHBoxLayout* buttonRow = row(holder, 0);
        auto* open = new HeaderButton(HeaderButton::Kind::secondary, holder);
        open->setObjectName(QStringLiteral("helpOpenScreen"));
        open->setProps({HelpPageModel::openTitle(*target), QStringLiteral("arrow.up.forward")});
        open->onClick = [&store = store_, screen = *target] { store.setScreen(screen); };
        buttonRow->addWidget(open);
        // Takes up the rest of the line, so the button keeps its own width at the leading edge.
        buttonRow->addStretch(1);
        open_ = open;
        lines->addWidget(holder);
    }
}

// Makes the widget as a child of the page but does not place it; the constructor adds it to the
// column in body order.
QWidget* HelpPage::block(const MarkdownBlock& shown) {
    using K = MarkdownBlock::Kind;
    switch (shown.kind) {
    case K::heading: {
        auto* holder = new QWidget(this);
        QVBoxLayout* lines = column(holder, 0);
        // The 8 above adds to the column's 16, so a heading stands 24 below the block before it
        // and 16 above its own text.
        lines->setContentsMargins(0, 8, 0, 0);
        lines->addWidget(markdownText(shown.text, HelpText::Style{true, 15, QFont::DemiBold}, holder));
        return holder;
    }
    case K::paragraph: return markdownText(shown.text, HelpText::Style{false, 13, QFont::Normal, 4}, this);
    case K::bullets: {
        auto* list = new QWidget(this);
        QVBoxLayout* lines = column(list, 8);
        lines->setContentsMargins(4, 0, 0, 0);
        for (const QString& entry : shown.items) {
            auto* item = new QWidget(list);
            QHBoxLayout* items = row(item, 10);
            // The text is made before its dot because the dot is placed by the text's first
            // baseline; the layout still gets the dot first.
            auto* text = markdownText(entry, HelpText::Style{false, 13, QFont::Normal, 3}, item);
            items->addWidget(new BulletDot(text->firstBaseline(), item), 0, Qt::AlignTop);
            items->addWidget(text, 1);
            lines->addWidget(item);
        }
        return list;
    }
    case K::steps: {
        auto* list = new QWidget(this);
        QVBoxLayout* lines = column(list, 10);
        // Numbers come from the position in the list and start again at 1 in each block of steps.
        int number = 0;
        for (const QString& entry : shown.items) {
            auto* item = new QWidget(list);
            QHBoxLayout* items = row(item, 10);
            items->addWidget(new StepBadge(++number, item), 0, Qt::AlignTop);
            auto* holder = new QWidget(item);
            QVBoxLayout* holderColumn = column(holder, 0);
            // Lowers the text by 2 against the badge, which is aligned to the top of the same row.
            holderColumn->setContentsMargins(0, 2, 0, 0);
            holderColumn->addWidget(markdownText(entry, HelpText::Style{true, 13, QFont::Normal, 3}, holder));
            items->addWidget(holder, 1);
            lines->addWidget(item);
        }
        return list;
    }
    case K::table: {
        auto* holder = new QWidget(this);
        QHBoxLayout* holderRow = row(holder, 0);
        auto* grid = new QWidget(holder);
        grid->setObjectName(QStringLiteral("helpTable"));
        auto* cells = new QGridLayout(grid);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setHorizontalSpacing(16);
        cells->setVerticalSpacing(0);
        // The widest row sets how far the rules run; a shorter row leaves its last cells blank.
        // Starting at 1 keeps the span valid even for a row without cells.
        std::size_t columns = 1;
        for (const std::vector<QString>& row : shown.rows) columns = std::max(columns, row.size());
        // Each table row takes two grid rows, its cells at `at` and its rule at `at + 1`. Three
        // rows put cells in 0, 2 and 4 and rules in 1, 3 and 5, so the last row is ruled off too.
        int at = 0;
        bool first = true;
        for (const std::vector<QString>& row : shown.rows) {
            for (std::size_t cell = 0; cell < row.size(); ++cell) {
                auto* box = new QWidget(grid);
                QVBoxLayout* boxColumn = column(box, 0);
                boxColumn->setContentsMargins(0, 7, 0, 7);
                // The first row is styled as the table's header, whatever it holds.
                const HelpText::Style style = first ? HelpText::Style{true, 11, QFont::Medium}
                                                    : HelpText::Style{false, 12.5, QFont::Normal};
                boxColumn->addWidget(markdownText(row[cell], style, box));
                cells->addWidget(box, at, static_cast<int>(cell), Qt::AlignTop);
            }
            cells->addWidget(new HelpRule(grid), at + 1, 0, 1, static_cast<int>(columns));
            at += 2;
            first = false;
        }
        // At its own width, at the leading edge: the rules run across the columns only.
        holderRow->addWidget(grid, 0);
        holderRow->addStretch(1);
        return holder;
    }
    }
    // A kind without a case gives an empty widget, so the constructor never adds a null one to its
    // layout.
    return new QWidget(this);
}

} // namespace kelvo

#include "moc_HelpPage.cpp"
