#include "app/views/recurring/RecurringDuePreview.h"

#include <QHBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/recurring/RecurringParts.h"
#include "app/views/recurring/model/DuePreviewModel.h"
#include "core/base/TextKey.h"
#include "core/recurring/DueRecurring.h"

namespace kelvo {

using namespace RecurringParts;

RecurringDuePreview::RecurringDuePreview(AppStore& store, std::function<void(const RecurringRun&)> made,
                                         std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), made_(std::move(made)), close_(std::move(close)), content_(new QWidget),
      column_(new QVBoxLayout(content_)) {
    setObjectName(QStringLiteral("recurringDuePreview"));
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(icon(QStringLiteral("info.circle"), 14, 11, ColorRole::textTertiary, footer), 0, Qt::AlignTop);
    auto* closedNote = label(Theme::uiSmall(), ColorRole::textTertiary,
                             kelvo::tr("Nothing is made for dates in closed periods."), footer, true);
    // The note takes the room the buttons leave and wraps only where that room ends.
    row->addWidget(closedNote, 1);
    auto* cancel = new StyledButton(footer);
    cancel->setObjectName(QStringLiteral("sheetCancel"));
    cancel->setProps({QString::fromUtf8(textKey("Cancel"))});
    cancel->onClick = [this] { if (const auto done = close_) done(); };
    row->addWidget(cancel);
    create_ = new StyledButton(footer);
    create_->setObjectName(QStringLiteral("sheetConfirm"));
    create_->onClick = [this] { create(); };
    row->addWidget(create_);
    scaffold_ = new SheetScaffold(content_, footer, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    acceptOnReturn(this, [this] { create(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        basis_.reset();
        refresh();
    });
    refresh();
}

RecurringDuePreview::~RecurringDuePreview() = default;

void RecurringDuePreview::setTicked(const Uuid& id, bool ticked) {
    if (ticked) unticked_.erase(id);
    else unticked_.insert(id);
    refresh();
}

void RecurringDuePreview::create() {
    if (!basis_) return;
    const DuePreview sheet = DuePreviewModel::preview(*basis_, unticked_);
    if (sheet.runs == 0) return;
    RecurringRun run;
    const LocalDate today = store_.today();
    const std::unordered_set<Uuid> ticked = sheet.ticked;
    if (!store_.perform(QStringLiteral("Couldn’t create recurring entries"),
                        [&](Workspace& books) { run = runDueRecurring(books, today, {}, ticked); }))
        return;
    const auto made = made_;
    const auto close = close_;
    if (made) made(run);
    if (close) close();
}

void RecurringDuePreview::refresh() {
    if (!basis_) basis_ = std::make_unique<RecurringBasis>(store_.workspace(), store_.today());
    const DuePreview sheet = DuePreviewModel::preview(*basis_, unticked_);
    scaffold_->setProps({sheet.title, sheet.subtitle, 660, false, std::nullopt, true});
    create_->setProps({kelvo::tr("Create %ld", sheet.runs), true, false, sheet.runs > 0, QStringLiteral("checkmark")});
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    body_ = new QWidget(content_);
    auto* body = new QVBoxLayout(body_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    auto* list = new Box(ColorRole::bgSurface, ColorRole::border, 8, body_);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (std::size_t i = 0; i < sheet.rows.size(); ++i) {
        const DuePreview::Row& shown = sheet.rows[i];
        auto* line = new CardLine(i + 1 == sheet.rows.size(), list);
        line->setObjectName(QStringLiteral("recurringDueRow"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(12, 9, 12, 9);
        row->setSpacing(10);
        auto* tick = new Toggle(Toggle::Style::checkbox, line);
        tick->setObjectName(QStringLiteral("recurringDueTick"));
        tick->setProps({QString(), shown.ticked, true});
        const Uuid id = shown.id;
        tick->onToggle = [this, id](bool on) { setTicked(id, on); };
        row->addWidget(tick);
        auto* parts = new QWidget(line);
        auto* partsRow = new QHBoxLayout(parts);
        partsRow->setContentsMargins(0, 0, 0, 0);
        partsRow->setSpacing(10);
        partsRow->addWidget(icon(shown.symbol, 16, 12, ColorRole::textTertiary, parts));
        auto* texts = new QWidget(parts);
        auto* textColumn = new QVBoxLayout(texts);
        textColumn->setContentsMargins(0, 0, 0, 0);
        textColumn->setSpacing(2);
        textColumn->addWidget(label(Theme::uiMedium(), ColorRole::textPrimary, shown.name, texts, true));
        textColumn->addWidget(label(Theme::uiSmall(), ColorRole::textTertiary, shown.line2, texts, true));
        partsRow->addWidget(texts, 1);
        partsRow->addWidget(label(Theme::amount(12, QFont::Medium), shown.amountColor, shown.amount, parts));
        if (!shown.ticked) {
            auto* dim = new QGraphicsOpacityEffect(parts);
            dim->setOpacity(0.55);
            parts->setGraphicsEffect(dim);
        }
        row->addWidget(parts, 1);
        rows->addWidget(line);
    }
    body->addWidget(list);
    list->setVisible(!sheet.rows.empty());
    auto* summary = new Box(ColorRole::bgSurface, ColorRole::border, 8, body_);
    auto* summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(12, 12, 12, 12);
    summaryColumn->setSpacing(6);
    for (const DuePreview::SummaryRow& line : sheet.summary) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(label(Theme::uiSmall(), ColorRole::textSecondary, line.label, summary), 1);
        row->addWidget(label(Theme::amount(12, QFont::Medium), line.color, line.value, summary));
        summaryColumn->addLayout(row);
    }
    body->addWidget(summary);
    if (sheet.why) {
        auto* why = new NoticeCard(body_);
        why->setObjectName(QStringLiteral("recurringDueWhy"));
        why->setProps({QStringLiteral("info.circle"), *sheet.why, NoticeCard::Tone::neutral, std::nullopt, std::nullopt});
        body->addWidget(why);
    }
    column_->addWidget(body_);
}

} // namespace kelvo

#include "moc_RecurringDuePreview.cpp"
