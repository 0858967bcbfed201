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

namespace kelvo {

namespace {

QVBoxLayout* stack(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* line(QWidget* owner, int spacing) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

HelpText* markdownText(const QString& text, HelpText::Style style, QWidget* parent) {
    return new HelpText(helpRuns(text), style, parent);
}

// The header: the title over the summary, 4 apart, both selectable.
QWidget* header(const HelpTopic& topic, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("helpPageHeader"));
    QVBoxLayout* column = stack(block, 4);
    auto* title = new HelpText({HelpRun{QString::fromStdString(topic.title)}},
                               HelpText::Style{true, 20, QFont::DemiBold, 0, -0.3}, block);
    title->setObjectName(QStringLiteral("helpPageTitle"));
    column->addWidget(title);
    if (!topic.summary.empty()) {
        auto* summary = new HelpText({HelpRun{QString::fromStdString(topic.summary)}},
                                     HelpText::Style{false, 13}, block);
        summary->setObjectName(QStringLiteral("helpPageSummary"));
        column->addWidget(summary);
    }
    return block;
}

} // namespace

HelpPage::HelpPage(AppStore& store, const HelpLibrary& library, const HelpTopic& topic, QWidget* parent)
    : QWidget(parent), store_(store), topic_(topic) {
    setObjectName(QStringLiteral("helpPage"));
    setMaximumWidth(720);
    QVBoxLayout* column = stack(this, 16);
    column->addWidget(header(topic_, this));
    column->addSpacing(4);
    for (const MarkdownBlock& shown : MarkdownBlock::parse(QString::fromStdString(topic_.body)))
        column->addWidget(block(shown));

    const std::vector<HelpTopic> related = HelpPageModel::related(topic_, library, HelpPageModel::helpLanguage());
    if (!related.empty()) {
        auto* label = TextLabel::made(Theme::system(11), ColorRole::textTertiary, trKit("Related"), nullptr);
        std::vector<QWidget*> chips;
        for (const HelpTopic& page : related) {
            auto* chip = new RelatedChip(QString::fromStdString(page.title));
            chip->setObjectName(QStringLiteral("helpRelated:") + QString::fromStdString(page.id));
            chip->onClick = [&store = store_, id = page.id] { HelpPaneModel::show(store, id); };
            chips_.push_back(chip);
            chips.push_back(chip);
        }
        auto* holder = new QWidget(this);
        QVBoxLayout* holderColumn = stack(holder, 0);
        holderColumn->setContentsMargins(0, 8, 0, 0);
        auto* row = new RelatedRow(label, std::move(chips), holder);
        row->setObjectName(QStringLiteral("helpRelated"));
        holderColumn->addWidget(row);
        column->addWidget(holder);
    }

    if (const std::optional<Screen> target = HelpPageModel::openTarget(topic_)) {
        auto* holder = new QWidget(this);
        QHBoxLayout* row = line(holder, 0);
        auto* open = new HeaderButton(HeaderButton::Kind::secondary, holder);
        open->setObjectName(QStringLiteral("helpOpenScreen"));
        open->setProps({HelpPageModel::openTitle(*target), QStringLiteral("arrow.up.forward")});
        open->onClick = [&store = store_, screen = *target] { store.setScreen(screen); };
        row->addWidget(open);
        row->addStretch(1);
        open_ = open;
        column->addWidget(holder);
    }
}

QWidget* HelpPage::block(const MarkdownBlock& shown) {
    using K = MarkdownBlock::Kind;
    switch (shown.kind) {
    case K::heading: {
        auto* holder = new QWidget(this);
        QVBoxLayout* column = stack(holder, 0);
        column->setContentsMargins(0, 8, 0, 0);
        column->addWidget(markdownText(shown.text, HelpText::Style{true, 15, QFont::DemiBold}, holder));
        return holder;
    }
    case K::paragraph: return markdownText(shown.text, HelpText::Style{false, 13, QFont::Normal, 4}, this);
    case K::bullets: {
        auto* list = new QWidget(this);
        QVBoxLayout* column = stack(list, 8);
        column->setContentsMargins(4, 0, 0, 0);
        for (const QString& item : shown.items) {
            auto* row = new QWidget(list);
            QHBoxLayout* items = line(row, 10);
            auto* text = markdownText(item, HelpText::Style{false, 13, QFont::Normal, 3}, row);
            items->addWidget(new BulletDot(text->firstBaseline(), row), 0, Qt::AlignTop);
            items->addWidget(text, 1);
            column->addWidget(row);
        }
        return list;
    }
    case K::steps: {
        auto* list = new QWidget(this);
        QVBoxLayout* column = stack(list, 10);
        int number = 0;
        for (const QString& item : shown.items) {
            auto* row = new QWidget(list);
            QHBoxLayout* items = line(row, 10);
            items->addWidget(new StepBadge(++number, row), 0, Qt::AlignTop);
            auto* holder = new QWidget(row);
            QVBoxLayout* holderColumn = stack(holder, 0);
            holderColumn->setContentsMargins(0, 2, 0, 0);
            holderColumn->addWidget(markdownText(item, HelpText::Style{true, 13, QFont::Normal, 3}, holder));
            items->addWidget(holder, 1);
            column->addWidget(row);
        }
        return list;
    }
    case K::table: {
        auto* holder = new QWidget(this);
        QHBoxLayout* holderRow = line(holder, 0);
        auto* grid = new QWidget(holder);
        grid->setObjectName(QStringLiteral("helpTable"));
        auto* cells = new QGridLayout(grid);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setHorizontalSpacing(16);
        cells->setVerticalSpacing(0);
        std::size_t columns = 1;
        for (const std::vector<QString>& row : shown.rows) columns = std::max(columns, row.size());
        int at = 0;
        bool first = true;
        for (const std::vector<QString>& row : shown.rows) {
            for (std::size_t cell = 0; cell < row.size(); ++cell) {
                auto* box = new QWidget(grid);
                QVBoxLayout* boxColumn = stack(box, 0);
                boxColumn->setContentsMargins(0, 7, 0, 7);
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
    return new QWidget(this);
}

} // namespace kelvo

#include "moc_HelpPage.cpp"
