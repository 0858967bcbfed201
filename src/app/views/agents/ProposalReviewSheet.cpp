#include "app/views/agents/ProposalReviewSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStore.h"
#include "app/views/agents/ProposalPartViews.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/agents/model/ProposalReview.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// A section of the sheet with a hairline in `border` along one edge.
class RuledBox : public QWidget {
public:
    RuledBox(Painting::LineEdge edge, QWidget* parent) : QWidget(parent), edge_(edge) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::border, layoutDirection());
    }

private:
    Painting::LineEdge edge_;
};

int heightOf(const QWidget* widget, int width) {
    if (!widget || widget->isHidden()) return 0;
    const QLayout* layout = widget->layout();
    if (layout && layout->hasHeightForWidth()) return layout->totalHeightForWidth(width);
    if (widget->hasHeightForWidth()) return widget->heightForWidth(width);
    return widget->sizeHint().height();
}

} // namespace

ProposalReviewSheet::ProposalReviewSheet(AppStore& store, ViewContext& context, AgentProposal proposal,
                                         std::function<void()> close, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), proposal_(std::move(proposal)), close_(std::move(close)) {
    setObjectName(QStringLiteral("proposalReviewSheet"));
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The header: who proposes what for which books, the agent's note and the parts.
    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 20, 20, 20);
    headerColumn->setSpacing(10);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new SymbolMark(QStringLiteral("sparkles"), 16, ColorRole::info, std::nullopt, header), 0,
                        Qt::AlignTop);
    title_ = new TextLabel(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, header);
    title_->setObjectName(QStringLiteral("proposalTitle"));
    title_->setWraps(true);
    title_->keepLeading();
    titleRow->addWidget(title_, 1);
    headerColumn->addLayout(titleRow);
    note_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, header);
    note_->setObjectName(QStringLiteral("proposalNote"));
    note_->setWraps(true);
    note_->keepLeading();
    headerColumn->addWidget(note_);
    chips_ = new QWidget(header);
    auto* chipRow = new QHBoxLayout(chips_);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    headerColumn->addWidget(chips_);
    column->addWidget(header);

    tabStrip_ = new RuledBox(Painting::LineEdge::bottom, this);
    tabStrip_->setObjectName(QStringLiteral("proposalTabStrip"));
    auto* stripRow = new QHBoxLayout(tabStrip_);
    stripRow->setContentsMargins(20, 0, 20, 10);
    tabsControl_ = new Tabs(tabStrip_);
    tabsControl_->setObjectName(QStringLiteral("proposalTabs"));
    tabsControl_->onSelect = [this](const QString& key) { selectTab(key.toStdString()); };
    stripRow->addWidget(tabsControl_);
    stripRow->addStretch(1);
    column->addWidget(tabStrip_);

    scroll_ = new ScrollArea(context_, ScrollArea::Axis::vertical, true, this);
    scroll_->setObjectName(QStringLiteral("proposalContent"));
    column->addWidget(scroll_, 1);

    pinned_ = new RuledBox(Painting::LineEdge::top, this);
    pinned_->setObjectName(QStringLiteral("proposalPinned"));
    auto* pinnedColumn = new QVBoxLayout(pinned_);
    pinnedColumn->setContentsMargins(20, 12, 20, 12);
    pinnedColumn->setSpacing(10);
    problem_ = new Banner(ColorRole::negative, pinned_);
    problem_->setObjectName(QStringLiteral("proposalProblem"));
    pinnedColumn->addWidget(problem_);
    totals_ = new OpeningTotalsView(pinned_);
    pinnedColumn->addWidget(totals_);
    column->addWidget(pinned_);

    footer_ = new RuledBox(Painting::LineEdge::top, this);
    auto* footerRow = new QHBoxLayout(footer_);
    footerRow->setContentsMargins(20, 14, 20, 14);
    footerRow->setSpacing(8);
    footerRow->addWidget(new SymbolMark(QStringLiteral("eye"), 11, ColorRole::textTertiary, std::nullopt, footer_));
    auto* footnote = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, footer_);
    footnote->setObjectName(QStringLiteral("proposalFootnote"));
    footnote->setWraps(true);
    footnote->keepLeading();
    footnote->setText(ProposalReview::footerNote(proposal_.agent));
    footerRow->addWidget(footnote, 1);
    footerRow->addSpacing(12);
    problemLabel_ = new QWidget(footer_);
    problemLabel_->setObjectName(QStringLiteral("proposalProblemCount"));
    auto* problemRow = new QHBoxLayout(problemLabel_);
    problemRow->setContentsMargins(0, 0, 0, 0);
    problemRow->setSpacing(4);
    problemRow->addWidget(new SymbolMark(QStringLiteral("exclamationmark.triangle"), 11, ColorRole::negative,
                                         std::nullopt, problemLabel_));
    auto* problemText = new TextLabel(Theme::uiSmall(), ColorRole::negative, problemLabel_);
    problemText->setText(kelvo::tr("1 problem to fix"));
    problemRow->addWidget(problemText);
    footerRow->addWidget(problemLabel_);
    auto* discard = new HeaderButton(HeaderButton::Kind::secondary, footer_);
    discard->setObjectName(QStringLiteral("discardProposal"));
    discard->setProps({QString::fromUtf8(textKey("Discard"))});
    discard->onClick = [this] { this->discard(); };
    footerRow->addWidget(discard);
    apply_ = new HeaderButton(HeaderButton::Kind::primary, footer_);
    apply_->setObjectName(QStringLiteral("applyProposal"));
    apply_->onClick = [this] { apply(); };
    footerRow->addWidget(apply_);
    column->addWidget(footer_);

    acceptOnReturn(this, [this] {
        if (preview_.canApply()) apply();
    });
    connect(&store_, &AppStore::workspaceChanged, this, &ProposalReviewSheet::refresh);
    Painting::followTheme(this);
    refresh();
}

void ProposalReviewSheet::refresh() {
    const Workspace& books = store_.workspace();
    preview_ = kelvo::preview(books, proposal_);
    tabs_ = ProposalReview::tabs(preview_);

    const ProposalReview::Header header = ProposalReview::header(proposal_, books);
    title_->setText(header.title);
    note_->setVisible(header.note.has_value());
    note_->setText(header.note.value_or(QString()));
    QLayout* chipRow = chips_->layout();
    while (QLayoutItem* item = chipRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& text : header.chips) chipRow->addWidget(new Chip(text, chips_));
    static_cast<QHBoxLayout*>(chipRow)->addStretch(1);
    chips_->setVisible(!header.chips.isEmpty());

    const std::optional<ProposalReview::Problem> problem = ProposalReview::problem(preview_, proposal_.agent);
    problem_->setVisible(problem.has_value());
    if (problem) problem_->setText(problem->text, problem->help);
    problemLabel_->setVisible(!preview_.canApply());
    apply_->setProps({QString::fromUtf8(textKey("Apply setup")), QStringLiteral("checkmark"), ColorRole::accent,
                      ColorRole::onAccent, false, preview_.canApply()});
    showTab();
}

void ProposalReviewSheet::selectTab(const std::string& key) {
    tab_ = key;
    showTab();
}

void ProposalReviewSheet::showTab() {
    const std::string shown = ProposalReview::selectedTab(tab_, tabs_);
    const int kept = shown == shown_ ? scroll_->verticalScrollBar()->value() : 0;
    shown_ = shown;
    tabStrip_->setVisible(tabs_.size() >= 2);
    Tabs::Props props;
    for (const std::string& key : tabs_) props.items.push_back(QString::fromStdString(key));
    props.selection = QString::fromStdString(shown_);
    tabsControl_->setProps(props);

    // The books the parts look accounts up in: the result of applying, else the open books.
    const Workspace& result = preview_.after ? *preview_.after : store_.workspace();
    auto* content = new QWidget;
    auto* padding = new QVBoxLayout(content);
    padding->setContentsMargins(20, 20, 20, 20);
    padding->setSpacing(14);
    part_ = makePartView(shown_, preview_, store_.workspace().reporting, result);
    padding->addWidget(part_);
    padding->addStretch(1);
    scroll_->setWidget(content); // deletes the content shown before
    scroll_->verticalScrollBar()->setValue(kept);
    // A preview without parts (a proposal that does not apply builds none) has nothing to
    // scroll: the sheet closes up around its header, the problem and the footer.
    scroll_->setVisible(!shown_.empty());

    const bool totals = shown_ == ProposalReview::openingTab && preview_.opening.has_value();
    totals_->setVisible(totals);
    if (totals) totals_->setTotals(ProposalParts::openingTotals(preview_, *preview_.opening, result));
    pinned_->setVisible(preview_.error.has_value() || totals);

    updateGeometry();
    if (parentWidget())
        if (OverlayLayer* layer = OverlayLayer::of(this)) layer->refit();
}

void ProposalReviewSheet::apply() {
    // A refusal keeps the sheet open on the same proposal; the store's alert says why.
    if (store_.applyProposal(proposal_.id) && close_) close_();
}

void ProposalReviewSheet::discard() {
    const ProposalReview::Discard texts = ProposalReview::discard(proposal_.agent);
    Confirmation ask;
    ask.title = texts.title;
    ask.message = texts.message;
    ask.button = kelvo::tr("Discard");
    ask.destructive = true;
    ask.action = [store = &store_, id = proposal_.id, close = close_] {
        store->discardProposal(id);
        if (close) close();
    };
    store_.setConfirmation(std::move(ask));
}

QSize ProposalReviewSheet::sizeHint() const {
    const int inner = sheetWidth;
    int natural = 0;
    for (int i = 0; i < layout()->count(); ++i) {
        const QWidget* section = layout()->itemAt(i)->widget();
        if (section == scroll_) {
            if (scroll_->isVisibleTo(this) && scroll_->widget()) natural += heightOf(scroll_->widget(), inner);
        } else {
            natural += heightOf(section, inner);
        }
    }
    const ProposalReview::Height bounds = ProposalReview::height(OverlayLayer::sheetRoom(this));
    // The least height keeps room for scrolling parts; without parts the sheet fits its content.
    const int least = scroll_->isVisibleTo(this) ? qRound(bounds.minimum) : 0;
    return {sheetWidth, std::clamp(natural, std::min(least, qRound(bounds.maximum)), qRound(bounds.maximum))};
}

void ProposalReviewSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 10, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_ProposalReviewSheet.cpp"
