#include "app/views/agents/ProposalReviewSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/agents/ProposalPartViews.h"
#include "app/views/agents/SheetParts.h"
#include "app/views/agents/model/ProposalReview.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/form/KeyedWidgets.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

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
    : QWidget(parent), store_(store), context_(context), proposal_(std::move(proposal)), close_(std::move(close)),
      host_(new FormHost<std::string>({}, this)) {
    setObjectName(QStringLiteral("proposalReviewSheet"));
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The preview is worked out before any part reads it, and again once the books changed.
    host_->onRefresh(this, [this] {
        if (stale_) {
            preview_ = kelvo::preview(store_.workspace(), proposal_);
            tabs_ = ProposalReview::tabs(preview_);
        }
        shown_ = ProposalReview::selectedTab(host_->form(), tabs_);
    });
    connect(&store_, &AppStore::workspaceChanged, host_, [this] {
        stale_ = true;
        host_->requestRefresh();
    });
    buildHeader();
    buildContent();
    buildPinned();
    buildFooter();
    host_->onRefresh(this, [this] {
        stale_ = false;
        // The sheet's height follows what it shows; the window's overlay layer places it.
        updateGeometry();
    });
    acceptOnReturn(this, [this] { footer_->press(QStringLiteral("applyProposal")); });
    Painting::followTheme(this);
}

void ProposalReviewSheet::buildHeader() {
    // Who proposes what for which books, the agent's note and the parts.
    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(20, 20, 20, 20);
    headerColumn->setSpacing(10);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(new SymbolMark(QStringLiteral("sparkles"), 16, ColorRole::info, std::nullopt, header), 0,
                        Qt::AlignTop);
    auto* title = new TextLabel(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, header);
    title->setObjectName(QStringLiteral("proposalTitle"));
    title->setWraps(true);
    title->keepLeading();
    titleRow->addWidget(title, 1);
    headerColumn->addLayout(titleRow);
    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, header);
    note->setObjectName(QStringLiteral("proposalNote"));
    note->setWraps(true);
    note->keepLeading();
    headerColumn->addWidget(note);
    auto* chips = new QWidget(header);
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(6);
    chipRow->addStretch(1);
    headerColumn->addWidget(chips);
    layout()->addWidget(header);
    auto chipList = std::make_shared<KeyedWidgets<QString, Chip>>();
    host_->onRefresh(header, [this, title, note, chips, chipRow, chipList] {
        const ProposalReview::Header shown = ProposalReview::header(proposal_, store_.workspace());
        title->setText(shown.title);
        note->setVisible(shown.note.has_value());
        note->setText(shown.note.value_or(QString()));
        const std::vector<QString> texts(shown.chips.begin(), shown.chips.end());
        chipList->sync(chipRow, 0, texts, [chips](const QString& text) { return new Chip(text, chips); });
        chips->setVisible(!texts.empty());
    });
}

void ProposalReviewSheet::buildContent() {
    auto* strip = new RuledBox(Painting::LineEdge::bottom, this);
    strip->setObjectName(QStringLiteral("proposalTabStrip"));
    auto* stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(20, 0, 20, 10);
    auto* tabs = new Tabs(strip);
    tabs->setObjectName(QStringLiteral("proposalTabs"));
    tabs->onSelect = host_->editor([](std::string& tab, const QString& key) { tab = key.toStdString(); });
    stripRow->addWidget(tabs);
    stripRow->addStretch(1);
    layout()->addWidget(strip);
    host_->onRefresh(strip, [this, strip, tabs] {
        strip->setVisible(tabs_.size() >= 2);
        Tabs::Props props;
        for (const std::string& key : tabs_) props.items.push_back(QString::fromStdString(key));
        props.selection = QString::fromStdString(shown_);
        tabs->setProps(props);
    });

    scroll_ = new ScrollArea(context_, ScrollArea::Axis::vertical, true, this);
    scroll_->setObjectName(QStringLiteral("proposalContent"));
    // A part taller than the room left fades out at the edge it is cut at, above the footer.
    new ScrollFade(scroll_, ColorRole::bgElevated);
    static_cast<QVBoxLayout*>(layout())->addWidget(scroll_, 1);
    // The part shown is made again only when another tab shows or the preview changed; the
    // scroll position stays while the same tab shows.
    auto made = std::make_shared<std::string>();
    host_->onRefresh(scroll_, [this, made] {
        if (!stale_ && *made == shown_ && scroll_->widget()) return;
        const int kept = *made == shown_ ? scroll_->verticalScrollBar()->value() : 0;
        *made = shown_;
        // The books the parts look accounts up in: the result of applying, else the open books.
        const Workspace& result = preview_.after ? *preview_.after : store_.workspace();
        auto* content = new QWidget;
        auto* padding = new QVBoxLayout(content);
        padding->setContentsMargins(20, 20, 20, 20);
        padding->setSpacing(14);
        padding->addWidget(makePartView(shown_, preview_, store_.workspace().reporting, result));
        padding->addStretch(1);
        scroll_->setWidget(content); // deletes the content shown before
        scroll_->verticalScrollBar()->setValue(kept);
        // A preview without parts (a proposal that does not apply builds none) has nothing to
        // scroll: the sheet closes up around its header, the problem and the footer.
        scroll_->setVisible(!shown_.empty());
    });
}

void ProposalReviewSheet::buildPinned() {
    auto* pinned = new RuledBox(Painting::LineEdge::top, this);
    pinned->setObjectName(QStringLiteral("proposalPinned"));
    auto* pinnedColumn = new QVBoxLayout(pinned);
    pinnedColumn->setContentsMargins(20, 12, 20, 12);
    pinnedColumn->setSpacing(10);
    auto* problem = new Banner(ColorRole::negative, pinned);
    problem->setObjectName(QStringLiteral("proposalProblem"));
    pinnedColumn->addWidget(problem);
    auto* totals = new OpeningTotalsView(pinned);
    pinnedColumn->addWidget(totals);
    layout()->addWidget(pinned);
    host_->onRefresh(pinned, [this, pinned, problem, totals] {
        const std::optional<ProposalReview::Problem> shown = ProposalReview::problem(preview_, proposal_.agent);
        problem->setVisible(shown.has_value());
        if (shown) problem->setText(shown->text, shown->help);
        const bool withTotals = shown_ == ProposalReview::openingTab && preview_.opening.has_value();
        totals->setVisible(withTotals);
        if (withTotals) {
            const Workspace& result = preview_.after ? *preview_.after : store_.workspace();
            totals->setTotals(ProposalParts::openingTotals(preview_, *preview_.opening, result));
        }
        pinned->setVisible(preview_.error.has_value() || withTotals);
    });
}

void ProposalReviewSheet::buildFooter() {
    auto* foot = new RuledBox(Painting::LineEdge::top, this);
    auto* row = new QHBoxLayout(foot);
    row->setContentsMargins(20, 14, 20, 14);
    footer_ = new SheetFooter({{QStringLiteral("discardProposal"), SheetFooter::Side::trailing, [this] { discard(); }},
                               {QStringLiteral("applyProposal"), SheetFooter::Side::trailing, [this] { apply(); }},
                               {QStringLiteral("proposalDone"), SheetFooter::Side::trailing, [this] {
                                    if (const auto close = close_) close();
                                }}},
                              foot);
    // The proposal can be read in books that take no change; applying or discarding it changes them.
    BooksLock::mark(footer_->button(QStringLiteral("discardProposal")));
    BooksLock::mark(footer_->button(QStringLiteral("applyProposal")));
    row->addWidget(footer_);
    layout()->addWidget(foot);
    host_->bind(footer_, [this](const std::string&) {
        SheetFooter::Props props;
        const bool applies = preview_.canApply();
        // Books that take no change keep both answers off: the sheet is left as it was read.
        SheetFooter::Button done{TextKey("Done")};
        done.shown = store_.canOnlyRead();
        props.buttons = {{TextKey("Discard")},
                         {TextKey("Apply setup"), SheetFooter::Look::primary, applies, true, QStringLiteral("checkmark")},
                         done};
        // Nothing is recorded until the user applies; a proposal that cannot apply says so
        // here, beside the button it keeps off, and the problem stands above.
        props.status = applies ? ProposalReview::footerNote(proposal_.agent) : kelvo::tr("1 problem to fix");
        props.tone = applies ? SheetFooter::Tone::quiet : SheetFooter::Tone::negative;
        if (!applies) props.statusSymbol = QStringLiteral("exclamationmark.triangle");
        return props;
    });
}

void ProposalReviewSheet::selectTab(const std::string& key) {
    host_->edit([&key](std::string& tab) { tab = key; });
    host_->refreshNow();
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
    // As tall as its sections at its width: the window's overlay layer caps it, and the part
    // content scrolls in what is left.
    int natural = 0;
    for (int i = 0; i < layout()->count(); ++i) {
        const QWidget* section = layout()->itemAt(i)->widget();
        if (section == scroll_) {
            if (scroll_->isVisibleTo(this) && scroll_->widget()) natural += heightOf(scroll_->widget(), sheetWidth);
        } else {
            natural += heightOf(section, sheetWidth);
        }
    }
    return {sheetWidth, natural};
}

void ProposalReviewSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 10, Theme::color(ColorRole::bgElevated),
                         Theme::color(ColorRole::border), 1);
}

} // namespace kelvo

#include "moc_ProposalReviewSheet.cpp"
