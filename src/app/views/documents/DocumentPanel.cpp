/*
 * Builds a side panel for one document of the books and runs the actions its buttons offer. The
 * panel keeps the document's id and looks the document up again for each build and each action;
 * wording, figures and the choice of sections come from PanelModel, while the build functions turn
 * them into widgets. A rebuild deletes the whole content and makes it anew, so state that must
 * outlast it, such as which parts are unfolded, lives in the panel itself. Actions go to the
 * store, or out through the select and close callbacks. The store's signals then queue the next
 * rebuild, which is how a change to the books reaches the screen.
 */
#include "app/views/documents/DocumentPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/EntryHistory.h"
#include "app/store/MailProgram.h"
#include "app/views/documents/DocumentWidgets.h"
#include "app/views/documents/PaymentRows.h"
#include "app/views/documents/model/DocumentActions.h"
#include "app/views/documents/model/EditorLines.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FocusPlace.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/lists/PaidBar.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/documents/TermBilling.h"
#include "core/money/Format.h"
#include "core/records/Attachment.h"
#include "core/records/ChangeSet.h"
#include "core/recurring/DueRecurring.h"

namespace kelvo {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// `control` at the leading end of a fact's whole value column: a fact row sizes its value to the
// column, and a control narrower than that would otherwise sit at the column's left end, away
// from its label in a right-to-left interface.
QWidget* atLeadingEnd(QWidget* control) {
    // The holder starts without a parent. Its layout makes the control its child, so the two are
    // deleted together once the holder has been placed.
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addWidget(control);
    // The stretch takes the width left over. A QHBoxLayout runs in the layout direction, so in a
    // right-to-left interface the control ends up at the right edge, next to its label.
    line->addStretch(1);
    return holder;
}

// A column of a section: its title line, then its parts 8 apart.
QWidget* section(const QString& titleKey, const std::optional<QString>& detail, QWidget* parent, QVBoxLayout** column,
                 QWidget* trailing = nullptr, bool titleAsGiven = false) {
    // Returns the box to be placed and, through `column`, its layout, to which the caller adds the
    // parts under the title. The parent may be null: the layout the box is later added to then
    // adopts it.
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    auto* title = new PanelSectionTitle(box);
    title->setProps({titleKey, detail, titleAsGiven});
    titleRow->addWidget(title, 1);
    if (trailing) titleRow->addWidget(trailing);
    // The title row belongs to no widget until this call. Adding it to the box's layout also makes
    // its widgets children of the box, which is how a trailing widget made without a parent gets
    // its owner.
    layout->addLayout(titleRow);
    *column = layout;
    return box;
}

// A totals row of the panel's cards.
CardRow* totalRow(QWidget* parent, const PanelModel::TotalsRow& row) {
    // The `strong` flag alone sets a row's weight: background, padding, label font and the
    // boldness of the figure change together, so a card's closing total stands out from the rows
    // above it.
    auto* line = new CardRow(parent, 12, row.strong ? 9 : 6, false,
                             row.strong ? std::optional<ColorRole>(ColorRole::bgHover) : std::nullopt);
    line->content()->setSpacing(12);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(1);
    labels->addWidget(textLabel(row.label, row.strong ? Theme::uiMedium() : Theme::uiSmall(),
                                row.strong ? ColorRole::textPrimary : ColorRole::textSecondary, line));
    if (row.sub) labels->addWidget(textLabel(*row.sub, Theme::system(11), ColorRole::textTertiary, line));
    line->content()->addLayout(labels, 1);
    // Held to the top so that the figure stays level with the label when a second line under the
    // label makes the row taller.
    line->content()->addWidget(textLabel(row.value, Theme::amount(12, row.strong ? QFont::DemiBold : QFont::Normal),
                                         row.valueRole, line),
                               0, Qt::AlignTop);
    return line;
}

// The preview card: a one-line button that opens the printed pages.
class PreviewCardButton : public KitButton {
public:
    // The card's texts are copied into the button, because the caller passes a temporary and the
    // texts are read again on each paint.
    PreviewCardButton(const PanelModel::PreviewCard& card, QWidget* parent) : KitButton(parent), card_(card) {
        setObjectName(QStringLiteral("documentPreviewCard"));
        setFixedHeight(42);
        setToolTip(kelvo::tr("Preview at full size"));
        // Said as it reads: the title, then the language and currency the pages are in.
        setAccessibleName(card.title);
        setAccessibleDescription(card.detail);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgHover),
                             Theme::color(ColorRole::border), 1);
        const Qt::LayoutDirection direction = layoutDirection();
        // Positions are worked out as if reading left to right, and this mirrors a slot of the
        // card's full height when the direction is right to left. In a card 320 wide, a slot at 14
        // that is 13 wide then starts at 293, since 320 - 14 - 13 = 293.
        const auto at = [&](int x, int w) { return QStyle::visualRect(direction, rect(), QRect(x, 0, w, height())); };
        // Space is handed out from both ends, and the title gets what is left. With a width of
        // 320, a 13 wide symbol moves x to 14 + 13 + 10 = 37. An 11 wide arrow starts at 320 - 14
        // - 11 = 295. A 90 wide detail starts at 295 - 10 - 90 = 195, which leaves 195 - 8 - 37 =
        // 150 for the title.
        int x = 14;
        const QPixmap doc = Painting::symbol(this, QStringLiteral("doc.text"), 13, Icons::Weight::regular,
                                             ColorRole::textSecondary);
        // The pixmap can hold more pixels than it covers on a dense screen, so the layout uses its
        // size in device-independent units, the same units as width() and height().
        const QSizeF docSize = doc.deviceIndependentSize();
        painter.drawPixmap(QPointF(at(x, int(docSize.width())).left(), (height() - docSize.height()) / 2), doc);
        x += int(docSize.width()) + 10;
        const QPixmap arrow = Painting::symbol(this, QStringLiteral("arrow.up.right"), 11, Icons::Weight::semibold,
                                               ColorRole::accentText);
        const QSizeF arrowSize = arrow.deviceIndependentSize();
        const int arrowX = width() - 14 - int(arrowSize.width());
        painter.drawPixmap(QPointF(at(arrowX, int(arrowSize.width())).left(), (height() - arrowSize.height()) / 2), arrow);
        // The detail gets its natural width up to half the card, so a long one cannot push the
        // title out altogether on a card of ordinary width.
        const int detailWidth = std::min(Painting::textWidth(Theme::uiSmall(), card_.detail), width() / 2);
        const int detailX = arrowX - 10 - detailWidth;
        // Font and text are both taken from the fitted result, since the text was fitted for that
        // font; drawing it in another could overrun the slot.
        const Painting::FittedLine detail = Painting::keepingFigures(Theme::uiSmall(), card_.detail, detailWidth);
        painter.setFont(detail.font);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, at(detailX, detailWidth), Qt::AlignVCenter | Qt::AlignLeading, detail.text);
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        // On a very narrow card the sum goes below zero. At a width of 100 with the detail at its
        // limit of 50, and the same symbols as above, the detail starts at 15 and the title would
        // get 15 - 8 - 37 = -30, so it is held at 0.
        const int titleWidth = std::max(0, detailX - 8 - x);
        Painting::drawText(painter, at(x, titleWidth), Qt::AlignVCenter | Qt::AlignLeading,
                           QFontMetrics(Theme::uiMedium()).elidedText(card_.title, Qt::ElideRight, titleWidth));
    }

private:
    PanelModel::PreviewCard card_;
};

// The footer row: the secondary action shows its title while everything fits, else its symbol.
class FooterRow : public QWidget {
public:
    FooterRow(QWidget* parent) : QWidget(parent) {}
    // Null while the footer has no secondary action, and then there is nothing to fit. Otherwise
    // it is a child widget of this row, so the pointer stays good as long as the row does.
    HeaderButton* secondary = nullptr;
    // The full look of the secondary button, kept so that either form can be made from it. Its
    // `compact` value does not matter here, because fit() sets that itself both ways.
    HeaderButton::Props secondaryProps;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        fit();
    }
    // Fitting again on showing covers parts that were added to the row after its last resize.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        fit();
    }

private:
    // Starts from the wide form each time, then measures, then falls back to the compact one.
    // Measuring the form already on show would not do: a compact button always seems to fit, and
    // the title would not come back when the panel widens. If the wide row needs 380, it is
    // compact at a width of 340 and wide again at 400.
    void fit() {
        if (!secondary) return;
        HeaderButton::Props wide = secondaryProps;
        wide.compact = false;
        secondary->setProps(wide);
        // The hint covers the whole row with its margins and the other buttons, not just the
        // secondary one. It has to be read after the wide look is set, or it would describe the
        // previous form.
        const int needed = layout() ? layout()->sizeHint().width() : 0;
        if (needed > width()) {
            HeaderButton::Props compact = secondaryProps;
            compact.compact = true;
            secondary->setProps(compact);
        }
    }
};

// The header of the panel and the footer, each with its hairline.
class EdgeBar : public QWidget {
public:
    // One class serves both bars: the header passes its bottom edge and the footer its top edge,
    // so each line lies against the scrolling part between them.
    EdgeBar(Painting::LineEdge edge, ColorRole role, QWidget* parent) : QWidget(parent), edge_(edge), role_(role) {
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), edge_, role_, layoutDirection());
    }

private:
    Painting::LineEdge edge_;
    ColorRole role_;
};

// A badge on its colour's tint: the quote and credit-note badge of the header.
class TintBadge : public QWidget {
public:
    // The argument is moved into the member before the body runs, so the body must read `props_`;
    // `props` may be empty by then.
    TintBadge(Badge::Props props, QWidget* parent) : QWidget(parent), props_(std::move(props)) {
        // The size is worked out once, which is enough because the badge's text does not change
        // after construction: a rebuild of the panel makes a new badge.
        setFixedSize(Badge::widthFor(props_, props_.text), 20);
        setAccessibleName(props_.text);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Badge::paint(painter, rect(), props_, props_.text, layoutDirection(), devicePixelRatioF(), 0.12);
    }

private:
    Badge::Props props_;
};

// The panel's own background.
class PanelBackground : public QWidget {
public:
    explicit PanelBackground(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour is looked up on each paint instead of being kept, so a repaint after a change
        // of theme shows the new one.
        painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
    }
};

} // namespace

// The store and the context are held by reference and must outlive the panel. The document is held
// by id alone, because a pointer into the books would go stale when they change.
DocumentPanel::DocumentPanel(AppStore& store, ViewContext& context, DocumentPaperParts parts, const Uuid& documentID,
                             QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(std::move(parts)), documentID_(documentID),
      layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("documentPanel"));
    setAttribute(Qt::WA_StyledBackground, false);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // Gathers a burst of signals into one rebuild: two workspaceChanged and one todayChanged in
    // the same turn of the event loop start a single timer. The delay also matters because a
    // signal can arrive while a button of the content is still handling its click, and rebuild()
    // deletes that button. With `this` as the timer's context, nothing runs if the panel is gone
    // first.
    const auto later = [this] {
        if (rebuildQueued_) return;
        rebuildQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the rebuild, not after it, so that a signal arriving during the
            // rebuild queues another one and is not lost.
            rebuildQueued_ = false;
            rebuild();
        });
    };
    connect(&store_, &AppStore::workspaceChanged, this, later);
    connect(&store_, &AppStore::todayChanged, this, later);
    // Escape with the keys in the panel closes it, as its Close button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (close) close();
    });
    // The first build happens here, before the owner has had a chance to set `select` and `close`.
    // That is why the handlers test these callbacks when they are pressed, not when they are made.
    rebuild();
}

// Equal props leave the widgets alone; a rebuild would throw away the scroll position and the
// keyboard focus for nothing. With a difference the rebuild is immediate, so the old widgets are
// gone when this returns.
void DocumentPanel::setProps(Props props) {
    if (props.order == props_.order && props.replacesList == props_.replacesList) return;
    props_ = std::move(props);
    rebuild();
}

void DocumentPanel::openPreview() {
    const BusinessDocument* shown = document();
    // The same test decides whether the card is shown, so a call from outside the card does
    // nothing for a document that has no preview. The empty second value asks for the document
    // itself; a payment request passes the number of its term there.
    if (shown && PanelModel::showsPreviewCard(*shown)) store_.openPreview(PreviewRequest{documentID_, std::nullopt});
}

// Null when the document is no longer in the books. The pointer leads into the store's own list
// and holds only until the books change, so rebuild() and run() copy the document before going on.
const BusinessDocument* DocumentPanel::document() const {
    const Workspace& books = store_.workspace();
    const std::optional<std::size_t> at = DocumentIndex::firstPosition(books.documents, documentID_);
    return at ? &books.documents[*at] : nullptr;
}

// Made afresh for each use, because it borrows the workspace and fixes today's date. The result is
// meant to be used at once, not kept.
PanelInputs DocumentPanel::inputs() const {
    PanelInputs inputs;
    inputs.books = &store_.workspace();
    inputs.today = store_.today();
    const AppStore* store = &store_;
    // Captures the store, not the panel, so the function does not depend on the panel's lifetime.
    // A record without an agent's mark gives no name.
    inputs.agentName = [store](const Uuid& id) -> std::optional<std::string> {
        const ChangeSet* mark = store->agentMark(id);
        return mark ? std::optional<std::string>(mark->author.name) : std::nullopt;
    };
    return inputs;
}

void DocumentPanel::rebuild() {
    // Deletes the old widgets on the spot, which also takes them out of the layout. So this must
    // not run inside a click handler of one of them; the fold buttons put it off by a zero timer
    // for that reason.
    delete content_;
    // Set to null before the early return below: when the document is gone the panel stays empty,
    // and the next rebuild deletes a null pointer, which does nothing.
    content_ = nullptr;
    const BusinessDocument* found = document();
    if (!found) return;
    const BusinessDocument doc = *found; // the books may change while an action runs
    // Has to exist before the build functions are called, since the header and the footer are made
    // as its children.
    content_ = new PanelBackground(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader(doc));

    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    scroll->setObjectName(QStringLiteral("documentPanelScroll"));
    // The panel's body, a stop for the keys that scroll it, is called by the document it shows.
    scroll->setAccessibleName(doc.number.empty() ? kelvo::tr("Draft") : QString::fromStdString(doc.number));
    scroll->setWidgetResizable(true);
    // Has no parent yet; the scroll area becomes its owner when it is handed over below.
    auto* sections = new QWidget;
    auto* stack = new QVBoxLayout(sections);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(20);
    const PanelInputs in = inputs();
    stack->addWidget(buildTitle(doc));
    if (const std::optional<PanelModel::Notice> notice = PanelModel::notice(doc, in)) {
        auto* card = new NoticeCard(sections);
        NoticeCard::Props props{notice->symbol, notice->text, notice->tone, std::nullopt, std::nullopt};
        if (notice->link) {
            // The target is copied out of the notice, which is a local of this function and gone
            // by the time the link is clicked.
            const Uuid target = notice->link->second;
            props.link = NoticeCard::Link{notice->link->first, [this, target] {
                                              if (select) select(target);
                                          }};
        }
        card->setProps(std::move(props));
        stack->addWidget(card);
    }
    if (PanelModel::showsPreviewCard(doc)) {
        auto* card = new PreviewCardButton(PanelModel::previewCard(store_.workspace(), doc), sections);
        card->onClick = [this] { openPreview(); };
        stack->addWidget(card);
    }
    stack->addWidget(buildFacts(doc));
    if (PanelModel::showsPlan(doc)) stack->addWidget(buildPlan(doc));
    stack->addWidget(buildLines(doc));
    if (PanelModel::showsPayments(doc)) stack->addWidget(buildPayments(doc));
    // Two gates: the model says whether this kind of document has the section at all, and the
    // builder can still return null when there is nothing to tell. The stack must not be given a
    // null widget.
    if (PanelModel::showsActivity(doc)) {
        if (QWidget* activity = buildActivity(doc)) stack->addWidget(activity);
    }
    if (QWidget* journal = buildJournal(doc)) stack->addWidget(journal);
    // The attachments section comes from a function handed over at construction. Both an unset
    // function and a null result mean that the section is left out.
    if (parts_.attachments) {
        if (QWidget* attachments = parts_.attachments(store_, context_, doc.id, sections)) stack->addWidget(attachments);
    }
    // Takes the spare height, so the sections of a short document stay together at the top instead
    // of spreading out.
    stack->addStretch(1);
    // Handed over only now that it is filled: a QScrollArea needs the layout of its widget in
    // place before setWidget.
    scroll->setWidget(sections);
    column->addWidget(scroll, 1);
    // Added to the outer column, not to the scrolled stack, so the actions stay in sight however
    // far the body is scrolled.
    column->addWidget(buildFooter(doc));
    layout_->addWidget(content_);
    // A child made while its parent is already on screen starts out hidden. Showing it here puts
    // the new content up in the same turn in which the old one was deleted.
    content_->show();
}

QWidget* DocumentPanel::buildHeader(const BusinessDocument& doc) {
    const PanelModel::Header model = PanelModel::header(doc, props_.order);
    auto* bar = new EdgeBar(Painting::LineEdge::bottom, ColorRole::borderSubtle, content_);
    bar->setFixedHeight(44);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(20, 0, 20, 0);
    row->setSpacing(10);
    // When the panel stands in the place of the list, a button at the leading end leads back to
    // it. It calls the same callback as the Close button at the other end.
    if (props_.replacesList) {
        auto* back = new TextButton(kelvo::tr("List"), ColorRole::textSecondary, Theme::uiMedium(), bar);
        back->setObjectName(QStringLiteral("documentPanelList"));
        back->setSymbol(QStringLiteral("arrow.backward"), false, 12);
        back->onClick = [this] {
            if (close) close();
        };
        row->addWidget(back);
        row->addWidget(new Rule(ColorRole::border, true, bar));
    }
    row->addWidget(textLabel(model.number, Theme::amount(12), ColorRole::textTertiary, bar));
    if (model.badge) row->addWidget(new TintBadge({*model.badge, ColorRole::info, ColorRole::info, model.badgeSymbol}, bar));
    row->addStretch(1);
    // A step with no neighbour is disabled, not left out, so the buttons keep their places while
    // the reader steps through the list. On the first document of the order there is no previous
    // one, and just the upward arrow is disabled. The target is copied into the handler, since the
    // model is local to this function.
    const auto nav = [&](const char* symbol, const char* help, const std::optional<Uuid>& target, const char* name) {
        auto* button = iconButton(QString::fromLatin1(symbol), kelvo::tr(help), bar, [this, target] {
            if (target && select) select(*target);
        });
        button->setObjectName(QString::fromLatin1(name));
        button->setEnabled(target.has_value());
        row->addWidget(button);
    };
    nav("chevron.up", textKey("Previous"), model.previous, "documentPanelPrevious");
    nav("chevron.down", textKey("Next"), model.next, "documentPanelNext");
    auto* closeButton = iconButton(QStringLiteral("xmark"), kelvo::tr("Close"), bar, [this] {
        if (close) close();
    });
    closeButton->setObjectName(QStringLiteral("documentPanelClose"));
    row->addWidget(closeButton);
    return bar;
}

QWidget* DocumentPanel::buildTitle(const BusinessDocument& doc) {
    const PanelModel::TitleBlock block = PanelModel::titleBlock(doc, inputs());
    // Made without a parent; the stack in rebuild() adopts the box once it is finished. The other
    // section builders rely on the same.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(textLabel(block.contact, Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, box, true));
    QFont figureFont = Theme::amount(26, QFont::Medium);
    // The strike has to be set on the font before the label is made, because the label takes its
    // font at that point.
    figureFont.setStrikeOut(block.struck);
    auto* figure = textLabel(block.bigFigure, figureFont, block.figureRole, box);
    figure->setObjectName(QStringLiteral("documentBigFigure"));
    column->addWidget(figure);
    if (block.rateNote) column->addWidget(textLabel(*block.rateNote, Theme::uiSmall(), ColorRole::textTertiary, box, true));
    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    // Kept at the top so that the symbol stands beside the first line when the status text is
    // taller than it.
    status->addWidget(symbolMark(block.statusSymbol, 12, block.statusRole, box), 0, Qt::AlignTop);
    auto* statusText = textLabel(block.status, Theme::uiSmall(), block.statusRole, box, true);
    statusText->setObjectName(QStringLiteral("documentStatusLine"));
    status->addWidget(statusText, 1);
    column->addLayout(status);
    // The bar and the sentence under it come as a pair: without a bar, the paid line is not shown
    // even if the model carries a text for it.
    if (block.paidBar) {
        column->addSpacing(2);
        auto* bar = new PaidBar(box);
        bar->setProps({block.paidBar->first, block.paidBar->second});
        column->addWidget(bar);
        auto* line = textLabel(block.paidLine, Theme::uiSmall(), ColorRole::textSecondary, box, true);
        line->setObjectName(QStringLiteral("documentPaidLine"));
        column->addWidget(line);
    }
    return box;
}

QWidget* DocumentPanel::buildFacts(const BusinessDocument& doc) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const Workspace& books = store_.workspace();
    for (const PanelModel::Fact& fact : PanelModel::facts(doc, inputs())) {
        auto* row = new PanelFact(box);
        // Each fact starts as plain text. The cases below may put a control in place of that text,
        // and a case that leaves early keeps the text as it is.
        row->setProps({fact.label, fact.text, ColorRole::textPrimary});
        switch (fact.kind) {
        case PanelModel::Fact::Value::text: break;
        case PanelModel::Fact::Value::brandMenu: {
            auto* menu = new ASelect;
            menu->setObjectName(QStringLiteral("documentBrandMenu"));
            // Marked because a pick here writes to the books. The contact link further down
            // carries no mark, since it just leads to another screen.
            BooksLock::mark(menu);
            menu->setToolTip(kelvo::tr("Brand"));
            // Called by the document it brands: the invoices' list beside it has a Brand filter.
            nameByRow(menu, kelvo::tr("Brand"),
                      doc.number.empty() ? PanelModel::titleBlock(doc, inputs()).contact : QString::fromStdString(doc.number));
            // The pickers take the value's whole width and wrap a chosen name too long for it.
            menu->setProps({selectOptions(DocumentActions::brandMenuOptions(books)), QVariant::fromValue(doc.brandID),
                            QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 2, std::nullopt});
            // `doc` refers to a copy that lives for the length of one rebuild, while the pick
            // comes much later. So the handler keeps the id and the change is applied to whatever
            // the books hold under it then.
            const Uuid id = doc.id;
            menu->onPick = selectPick<std::optional<Uuid>>([this, id](const std::optional<Uuid>& brand) {
                store_.perform(QString::fromUtf8(textKey("Couldn’t change the brand")),
                               [&](Workspace& w) { DocumentActions::setDocumentBrand(w, brand, id); });
            });
            row->setValueWidget(atLeadingEnd(menu));
            break;
        }
        case PanelModel::Fact::Value::languagePicker: {
            auto* picker = new ASelect;
            picker->setObjectName(QStringLiteral("documentLanguagePicker"));
            BooksLock::mark(picker);
            // The entry for the customer's own language also names the language it leads to,
            // worked out for this contact. For a German-speaking customer an English interface
            // shows “Customer’s · Deutsch”.
            const QString defaultLabel =
                kelvo::tr("Customer’s · %@", nativeName(defaultPrintLanguage(books, doc.contactID)));
            picker->setProps({selectOptions(documentLanguages(defaultLabel)), QVariant::fromValue(doc.language),
                              QString::fromUtf8(textKey("Choose…")), std::nullopt, false, 260, 2, std::nullopt});
            const Uuid id = doc.id;
            picker->onPick = selectPick<std::optional<std::string>>([this, id](const std::optional<std::string>& code) {
                store_.perform(QString::fromUtf8(textKey("Couldn’t change the language")),
                               [&](Workspace& w) { setLanguage(w, code, id); });
            });
            row->setValueWidget(atLeadingEnd(picker));
            break;
        }
        case PanelModel::Fact::Value::contact: {
            // Without a contact to open, the row keeps the plain text set above and gets no link.
            if (!fact.contactID) break;
            auto* value = new QWidget;
            auto* line = new QHBoxLayout(value);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(4);
            line->addWidget(textLabel(fact.text, Theme::ui(), ColorRole::textPrimary, value));
            // The chevron before the word points the reading way: it mirrors in a right-to-left
            // interface.
            auto* open = new IconLink(value);
            open->setProps({kelvo::tr("Contact"), QStringLiteral("chevron.forward"), false, Theme::ui(), ColorRole::accentText});
            open->setObjectName(QStringLiteral("documentOpenContact"));
            open->setToolTip(kelvo::tr("Open %@", fact.text));
            const Uuid contact = *fact.contactID;
            open->onClick = [this, contact] {
                // The record to focus is set before the screen changes, so it is already known
                // when the contacts screen comes up.
                store_.setFocusRecordID(contact);
                store_.setScreen(Screen::contacts);
            };
            line->addWidget(open);
            line->addStretch(1);
            row->setValueWidget(value);
            break;
        }
        }
        column->addWidget(row);
    }
    // Which agent made or last changed the document, with the way to undo it.
    if (const ChangeSet* mark = store_.agentMark(doc.id)) {
        // A posted document counts as added; other kinds of change are told as changes to a
        // document that was already there.
        const bool added = mark->summary.action == ChangeSummary::Action::added ||
                           mark->summary.action == ChangeSummary::Action::posted;
        // The id of the change set is copied because `mark` points into the store. The undo then
        // names the set by id and goes through the store's confirmation instead of running
        // straight away.
        const Uuid set = mark->id;
        column->addWidget(new PanelAgentMark({added, qs(mark->author.name), qs(Format::relative(mark->date, store_.toldFrom())),
                                              kelvo::tr("Undo this change by %@", authorName(mark->author)),
                                              [this, set] { store_.confirmUndo(set, false); }},
                                             box));
    }
    return box;
}

QWidget* DocumentPanel::buildPlan(const BusinessDocument& doc) {
    const PanelModel::PlanSection plan = PanelModel::planSection(doc, inputs());
    QLabel* left = nullptr;
    // Made before the section and without a parent, since the section's box does not exist yet.
    // The title row passes it on to the box.
    if (plan.left) left = textLabel(*plan.left, Theme::amount(12, QFont::DemiBold), ColorRole::textPrimary, nullptr);
    QVBoxLayout* column = nullptr;
    QWidget* box = section(QString::fromUtf8(textKey("Payment plan")), plan.detail, nullptr, &column, left);
    auto* card = new CardFrame(box);
    for (const PanelModel::TermRow& term : plan.rows) {
        auto* row = new CardRow(card, 12, 7, true,
                                term.highlighted ? std::optional<ColorRole>(ColorRole::bgHover) : std::nullopt);
        auto* label = textLabel(term.label, Theme::amount(11), ColorRole::textTertiary, row);
        // A fixed width for the label makes the due dates of all terms start at the same place.
        label->setFixedWidth(28);
        row->content()->addWidget(label);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(textLabel(term.due, Theme::uiMedium(), ColorRole::textPrimary, row));
        texts->addWidget(textLabel(term.status, Theme::system(11), term.statusRole, row));
        row->content()->addLayout(texts, 1);
        row->content()->addWidget(textLabel(term.amount, Theme::amount(12), ColorRole::textPrimary, row));
        // The model sets a number just for the terms that can be requested, so other rows get no
        // button. A row carrying 2 opens the preview for this document with term 2.
        if (term.request) {
            auto* request = new TextButton(kelvo::tr("Request"), ColorRole::accentText, Theme::uiMedium(), row);
            const std::int64_t number = *term.request;
            request->onClick = [this, number] {
                store_.openPreview(PreviewRequest{documentID_, number});
            };
            row->content()->addWidget(request);
        }
        card->rows()->addWidget(row);
    }
    column->addWidget(card);
    column->addWidget(textLabel(plan.closing, Theme::system(11), ColorRole::textTertiary, box, true));
    return box;
}

QWidget* DocumentPanel::buildLines(const BusinessDocument& doc) {
    // The unfolded state goes into the model, which picks the lines to show and the wording of the
    // button. The flag is the panel's own, so it survives the rebuild that its change sets off.
    const PanelModel::LinesCard lines = PanelModel::linesCard(doc, store_.workspace(), showsAllLines_);
    QVBoxLayout* column = nullptr;
    QWidget* box = section(QString::fromUtf8(textKey("Lines")), lines.detail, nullptr, &column);
    auto* card = new CardFrame(box);
    for (const PanelModel::LineRow& line : lines.lines) {
        auto* row = new CardRow(card, 12, 8, true);
        row->content()->setSpacing(12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        QFont description = Theme::ui();
        // Description and amount are struck from the same flag, so a struck line never shows its
        // amount as if it still counted.
        description.setStrikeOut(line.struck);
        texts->addWidget(textLabel(line.description, description, ColorRole::textPrimary, row, true));
        if (line.detail) texts->addWidget(textLabel(*line.detail, Theme::amount(10.5), ColorRole::textTertiary, row));
        row->content()->addLayout(texts, 1);
        QFont net = Theme::amount(12);
        net.setStrikeOut(line.struck);
        row->content()->addWidget(textLabel(line.net, net, ColorRole::textPrimary, row), 0, Qt::AlignTop);
        card->rows()->addWidget(row);
    }
    // No toggle text from the model means that there is nothing to fold, and the row is left out.
    if (lines.toggle) {
        auto* row = new CardRow(card, 12, 8, true);
        auto* toggle = new TextButton(*lines.toggle, ColorRole::accentText, Theme::uiSmall(), row);
        toggle->setObjectName(QStringLiteral("documentLinesToggle"));
        toggle->setSymbol(lines.toggleUp ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"));
        toggle->onClick = [this] {
            showsAllLines_ = !showsAllLines_;
            // Put off to the next turn of the event loop: rebuild() deletes this very button
            // together with the handler that is still running.
            QTimer::singleShot(0, this, [this] { rebuild(); });
        };
        row->content()->addWidget(toggle);
        row->content()->addStretch(1);
        card->rows()->addWidget(row);
    }
    // The totals come after the toggle row in the same card, so they stay in the card whether the
    // lines are folded or not.
    for (const PanelModel::TotalsRow& total : lines.totals) card->rows()->addWidget(totalRow(card, total));
    column->addWidget(card);
    return box;
}

QWidget* DocumentPanel::buildPayments(const BusinessDocument& doc) {
    const PanelModel::PaymentsCard payments = PanelModel::paymentsCard(doc, inputs());
    QVBoxLayout* column = nullptr;
    QWidget* box = section(payments.title, std::nullopt, nullptr, &column, nullptr, payments.titleAsGiven);
    auto* card = new CardFrame(box);
    // The note and the list below are chosen by separate values of the model: its `empty` flag
    // brings the note, while the list appears when there are rows.
    if (payments.empty) {
        auto* row = new CardRow(card, 12, 8, true);
        // The two branches have the same English words but separate translations. The context
        // “money in” lets a language word payments received on an invoice differently from those
        // on other documents.
        const QString none = doc.kind == DocumentKind::invoice ? kelvo::trc("No payments yet", "money in")
                                                               : kelvo::tr("No payments yet");
        row->content()->addWidget(textLabel(none, Theme::uiSmall(), ColorRole::textTertiary, row));
        card->rows()->addWidget(row);
    }
    if (!payments.rows.empty()) {
        auto* rows = new PaymentRows(card);
        rows->setObjectName(QStringLiteral("documentPayments"));
        // A stop of Tab: a screen reader calls the list by the section's title, as it reads.
        if (const auto* title = box->findChild<PanelSectionTitle*>()) rows->setAccessibleName(title->accessibleName());
        rows->setRows(payments.rows);
        // Removing a payment from the list does not touch the books yet; it leads to a check and a
        // question first.
        rows->onRemove = [this](const Uuid& payment) { askRemovePayment(payment); };
        card->rows()->addWidget(rows);
    }
    // The card always ends in one closing row. When the model gives no closing total, the line
    // that says the document is paid in full takes its place.
    if (payments.closing) {
        card->rows()->addWidget(totalRow(card, *payments.closing));
    } else {
        auto* row = new CardRow(card, 12, 9, false, ColorRole::bgHover);
        row->content()->setSpacing(6);
        row->content()->addWidget(symbolMark(QStringLiteral("checkmark.circle"), 12, ColorRole::positive, row));
        const QString paid =
            doc.kind == DocumentKind::invoice ? kelvo::trc("Paid in full", "money in") : kelvo::tr("Paid in full");
        row->content()->addWidget(textLabel(paid, Theme::uiMedium(), ColorRole::positive, row));
        row->content()->addStretch(1);
        card->rows()->addWidget(row);
    }
    column->addWidget(card);
    return box;
}

QWidget* DocumentPanel::buildActivity(const BusinessDocument& doc) {
    const std::optional<PanelModel::Activity> activity = PanelModel::activity(doc, inputs());
    // Nothing to tell: the caller leaves out the section, title included.
    if (!activity) return nullptr;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = new PanelSectionTitle(box);
    title->setProps({QString::fromUtf8(textKey("Activity")), std::nullopt});
    column->addWidget(title);
    // Shared by the two possible lines so that symbol, text and date line up. The date is
    // optional: the event passes one when the model has it, and the agent's line passes none.
    const auto line = [&](const QString& symbol, ColorRole role, const QString& text, ColorRole textRole,
                          const std::optional<QString>& date) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(symbolMark(symbol, 11, role, box, Icons::Weight::regular, 16));
        row->addWidget(textLabel(text, Theme::uiSmall(), textRole, box), 1);
        if (date) row->addWidget(textLabel(*date, Theme::uiSmall(), ColorRole::textTertiary, box));
        column->addLayout(row);
    };
    if (activity->event) line(activity->eventSymbol, activity->eventRole, *activity->event, ColorRole::textPrimary, activity->date);
    if (activity->agent) line(QStringLiteral("sparkles"), ColorRole::info, *activity->agent, ColorRole::textSecondary, std::nullopt);
    return box;
}

QWidget* DocumentPanel::buildJournal(const BusinessDocument& doc) {
    const Workspace& books = store_.workspace();
    const std::optional<PanelModel::JournalRow> journal = PanelModel::journalRow(doc, books);
    // There are three outcomes: no section, a single note in place of the row, or a row that
    // unfolds the journal entry.
    if (!journal) return nullptr;
    if (journal->note) return textLabel(*journal->note, Theme::uiSmall(), ColorRole::textTertiary, nullptr, true);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* button = new TappableRow(box);
    button->setObjectName(QStringLiteral("documentJournalRow"));
    button->setFixedHeight(36);
    auto* outline = new RoundedBox(button);
    outline->setLook({std::nullopt, 1, ColorRole::border, 1, 8});
    // The outline covers the whole button and holds its contents. Without this attribute it and
    // the labels inside it would receive the presses meant for the row beneath.
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* fill = new QVBoxLayout(button);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(outline);
    auto* row = new QHBoxLayout(outline);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(symbolMark(QStringLiteral("book"), 11, ColorRole::textTertiary, outline));
    row->addWidget(textLabel(journal->text, Theme::uiSmall(), ColorRole::textSecondary, outline), 1);
    if (journal->balanced) {
        auto* badge = new Badge(outline);
        badge->setProps({QString::fromUtf8(textKey("Balanced")), ColorRole::positive, ColorRole::positiveSubtle,
                         QStringLiteral("checkmark")});
        row->addWidget(badge);
    }
    // The chevron tells the state: pointing forward while the entry is folded, down while it is
    // open.
    row->addWidget(symbolMark(showsJournal_ ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"), 10,
                              ColorRole::textTertiary, outline, Icons::Weight::semibold));
    // Flips the flag and rebuilds in the next turn, as the lines' toggle does, because the rebuild
    // deletes this row too.
    button->onClick = [this] {
        showsJournal_ = !showsJournal_;
        QTimer::singleShot(0, this, [this] { rebuild(); });
    };
    column->addWidget(button);
    // The flag stays set in the panel across rebuilds, so the entry is tested as well: a row can
    // be unfolded while the model has no entry to show.
    if (showsJournal_ && journal->entry) {
        // The entry's lines: account, debit and credit in the reporting currency.
        auto* card = new CardFrame(box);
        for (const JournalLine& line : journal->entry->lines) {
            auto* lineRow = new CardRow(card, 12, 6, true);
            // Null when the store has no account under that id; the line then shows a dash and
            // keeps its amounts.
            const Account* account = store_.account(line.accountID);
            lineRow->content()->addWidget(
                textLabel(account ? qs(account->displayName()) : QStringLiteral("—"), Theme::uiSmall(),
                          ColorRole::textPrimary, lineRow),
                1);
            // A zero side is left blank, so the eye finds the side that was booked: a line with a
            // debit of 100 and a credit of 0 shows the amount in the first column and nothing in
            // the second.
            const auto amount = [&](const Decimal& value) {
                return value.isZero() ? QString() : qs(Format::money(value, line.currency));
            };
            auto* debit = textLabel(amount(line.debit), Theme::amount(11), ColorRole::textSecondary, lineRow);
            // The minimum width holds the column's place even when its text is blank, so the two
            // columns stay aligned from line to line while the figures fit in it.
            debit->setMinimumWidth(90);
            debit->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            auto* credit = textLabel(amount(line.credit), Theme::amount(11), ColorRole::textSecondary, lineRow);
            credit->setMinimumWidth(90);
            credit->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            lineRow->content()->addWidget(debit);
            lineRow->content()->addWidget(credit);
            card->rows()->addWidget(lineRow);
        }
        column->addWidget(card);
    }
    return box;
}

QWidget* DocumentPanel::buildFooter(const BusinessDocument& doc) {
    // The model decides which actions exist, and this function just places them: the menu and the
    // secondary action at the leading end, then Edit and the main action at the trailing end.
    const PanelModel::Footer footer = PanelModel::footer(doc, inputs());
    auto* bar = new EdgeBar(Painting::LineEdge::top, ColorRole::border, content_);
    auto* frame = new QVBoxLayout(bar);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* inner = new FooterRow(bar);
    frame->addWidget(inner);
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(8);
    if (!footer.menu.empty()) {
        auto* more = new PanelMoreMenu(inner);
        more->setObjectName(QStringLiteral("documentMore"));
        std::vector<DropdownItem> items;
        for (const PanelModel::MenuItem& item : footer.menu) {
            const PanelAction action = item.action;
            // The action runs one turn later, after the menu's own handler has returned. It may
            // open a sheet or lead to a rebuild that deletes this menu.
            DropdownItem row{item.title, item.symbol, item.destructive, std::nullopt, false, [this, action] {
                                 QTimer::singleShot(0, this, [this, action] { run(action); });
                             }};
            // Menu items carry the mark in their data, while the footer's buttons are marked as
            // widgets. Both take the answer from the same function, so an action is treated alike
            // wherever it is offered.
            row.changesBooks = PanelModel::changesBooks(action);
            items.push_back(std::move(row));
        }
        more->setProps({std::move(items)});
        row->addWidget(more);
    }
    if (footer.secondary) {
        auto* secondary = new HeaderButton(HeaderButton::Kind::secondary, inner);
        secondary->setObjectName(QStringLiteral("documentSecondaryAction"));
        if (PanelModel::changesBooks(footer.secondary->action)) BooksLock::mark(secondary);
        // Gives the row what it needs to switch the button between title and symbol. The final
        // form is settled when the row is shown or resized, since its width is not known here.
        inner->secondary = secondary;
        inner->secondaryProps = {footer.secondary->title, footer.secondary->symbol, ColorRole::accent,
                                 ColorRole::onAccent, false, true};
        secondary->setProps(inner->secondaryProps);
        // The button that takes over the focus is given by its object name, not by a pointer: the
        // change rebuilds the panel, and the one that follows is a new widget with that name.
        const PanelAction action = footer.secondary->action;
        // A quote marked declined can be reopened by the main button: the keys go on to it.
        if (action == PanelAction::declineQuote) FocusPlace::setTurnsInto(secondary, QStringLiteral("documentMainAction"));
        secondary->onClick = [this, action] { run(action); };
        row->addWidget(secondary);
    }
    row->addStretch(1);
    // The model names one place for Edit; unless it is the footer, no button is made here.
    if (footer.editPlace == PanelModel::EditPlace::inFooter) {
        auto* edit = new HeaderButton(HeaderButton::Kind::secondary, inner);
        edit->setObjectName(QStringLiteral("documentEdit"));
        BooksLock::mark(edit);
        edit->setProps({kelvo::tr("Edit"), QStringLiteral("pencil"), ColorRole::accent, ColorRole::onAccent, false, true,
                        footer.editName});
        edit->onClick = [this] { run(PanelAction::edit); };
        row->addWidget(edit);
    }
    if (footer.main) {
        auto* main = new HeaderButton(footer.main->primary ? HeaderButton::Kind::primary : HeaderButton::Kind::secondary,
                                      inner);
        main->setObjectName(QStringLiteral("documentMainAction"));
        if (PanelModel::changesBooks(footer.main->action)) BooksLock::mark(main);
        main->setProps({footer.main->title, footer.main->symbol, ColorRole::accent, ColorRole::onAccent, false, true});
        const PanelAction action = footer.main->action;
        // A quote reopened can be marked declined again: the keys go on to that button.
        if (action == PanelAction::reopenQuote) FocusPlace::setTurnsInto(main, QStringLiteral("documentSecondaryAction"));
        main->onClick = [this, action] { run(action); };
        row->addWidget(main);
    }
    return bar;
}

// Issues the document and bills the terms that are due in one call to the store, so a failure in
// either step is reported as a failure to issue. The date is read beforehand and used for the
// billing.
void DocumentPanel::issue(const BusinessDocument& doc) {
    const LocalDate today = store_.today();
    const Uuid id = doc.id;
    store_.perform(kelvo::tr("Couldn’t issue %@", doc.number.empty() ? kelvo::tr("Draft") : qs(doc.number)),
                   [id, today](Workspace& books) {
                       // The qualified name is needed: inside this class a bare `issue` would find
                       // the member function, not the one that changes the books. It comes before
                       // the billing so that the billing sees the document as issued.
                       kelvo::issue(books, id);
                       (void)billDueTerms(books, today);
                   });
}

// Looks the document up again, since the books may have moved on after the buttons were made; if
// it is gone, the action does nothing. Some actions change the books at once, others open a sheet
// or ask a question and leave the change to that.
void DocumentPanel::run(PanelAction action) {
    const BusinessDocument* found = document();
    if (!found) return;
    const BusinessDocument doc = *found;
    const Workspace& books = store_.workspace();
    const Uuid id = doc.id;
    // The questions below are answered later, when this panel may already be closed. Their actions
    // therefore capture the store and the id, not `this`.
    AppStore* store = &store_;
    switch (action) {
    case PanelAction::edit: store_.setSheet(EditorSheet{sheets::Document{doc.kind, doc}}); break;
    case PanelAction::issue: issue(doc); break;
    case PanelAction::reopenQuote:
        store_.perform(QString::fromUtf8(textKey("Couldn’t save")),
                       [id](Workspace& w) { setQuoteStatus(w, QuoteStatus::open, id); });
        break;
    case PanelAction::declineQuote:
        store_.perform(QString::fromUtf8(textKey("Couldn’t save")),
                       [id](Workspace& w) { setQuoteStatus(w, QuoteStatus::declined, id); });
        break;
    case PanelAction::openConverted:
        // The document made from this one may be missing from the books, and then there is nothing
        // to select.
        if (const std::optional<Uuid> made = PanelModel::convertedDocument(books, doc); made && select) select(*made);
        break;
    case PanelAction::acceptQuote: store_.acceptQuote(id); break;
    case PanelAction::refundCredited:
        // The refund is opened for the document that the credit note credits, not for the note
        // itself. A note without such a document opens nothing.
        if (doc.creditFor) store_.setSheet(EditorSheet{sheets::Refund{*doc.creditFor}});
        break;
    case PanelAction::refund: store_.setSheet(EditorSheet{sheets::Refund{id}}); break;
    case PanelAction::payment: store_.setSheet(EditorSheet{sheets::Payment{id}}); break;
    case PanelAction::duplicate:
        // The copy is made with today's date and handed to the editor sheet; nothing is added to
        // the books at this point.
        store_.setSheet(EditorSheet{sheets::Document{doc.kind, PanelModel::duplicate(doc, books, store_.today())}});
        break;
    case PanelAction::paymentRequest:
        // Asks for the next installment at the moment of the click, using the books' tax codes,
        // and opens the preview on its term. With no installment left nothing opens.
        if (const std::optional<Installment> next = nextInstallment(doc, taxCodesOf(books)))
            store_.openPreview(PreviewRequest{id, next->term});
        break;
    case PanelAction::emailReminder:
        // No message from the model means that there is nothing to remind of, and the mail program
        // is not opened.
        if (const std::optional<MailMessage> reminder = DocumentActions::reminderMessage(books, doc, store_.today()))
            MailProgram::open(store_, *reminder);
        break;
    case PanelAction::deleteDraft: {
        // The question's wording is taken from the document as it stands now, while the deletion
        // itself happens only if the question is confirmed.
        const PanelModel::Question question = PanelModel::deleteQuestion(doc);
        Confirmation confirmation;
        confirmation.title = question.title;
        confirmation.message = question.message;
        confirmation.button = question.button;
        confirmation.destructive = true;
        confirmation.action = [store, id] {
            store->perform(QString::fromUtf8(textKey("Couldn’t delete")),
                           [id](Workspace& w) { deleteDraftDocument(w, id); });
        };
        store_.setConfirmation(std::move(confirmation));
        break;
    }
    case PanelAction::repeat:
        try {
            store_.setSheet(EditorSheet{sheets::Recurring{repeatingInvoice(books, id, store_.today())}});
        } catch (const std::exception&) {
            // A document that cannot repeat offers nothing more; the menu item just does nothing.
        }
        break;
    case PanelAction::creditNote: store_.setSheet(EditorSheet{sheets::CreditNote{id}}); break;
    case PanelAction::voidDocument: {
        const PanelModel::Question question = PanelModel::voidQuestion(doc);
        // The text is put together now and copied into the action, because the document's number
        // comes from a local copy that is gone when the answer arrives. A document without a
        // number is called a draft.
        const QString failure = kelvo::tr("Couldn’t void %@", doc.number.empty() ? kelvo::tr("Draft") : qs(doc.number));
        Confirmation confirmation;
        confirmation.title = question.title;
        confirmation.message = question.message;
        confirmation.button = question.button;
        confirmation.destructive = true;
        confirmation.action = [store, id, failure] {
            store->perform(failure, [id](Workspace& w) { voidDocument(w, id); });
        };
        store_.setConfirmation(std::move(confirmation));
        break;
    }
    }
}

// Reads through the pointer without a copy, which holds because nothing in here changes the books
// before the question is set.
void DocumentPanel::askRemovePayment(const Uuid& paymentID) {
    const BusinessDocument* found = document();
    if (!found) return;
    const auto payment = std::find_if(found->payments.begin(), found->payments.end(),
                                      [&](const Payment& p) { return p.id == paymentID; });
    // The payment may have gone since the row was painted, and then there is nothing to ask.
    if (payment == found->payments.end()) return;
    const Uuid documentID = found->id;
    // Kept as the untranslated key, since it is used twice: the alert translates it below, and the
    // confirmed action passes it to the store as it is.
    const QString failure = QString::fromUtf8(textKey("Couldn’t remove the payment"));
    try {
        // What the books would refuse is said in place of the question, not after its answer.
        requirePaymentRemovable(store_.workspace(), paymentID, documentID);
    } catch (const std::exception& error) {
        store_.setAlert(AlertMessage{Uuid::random(), kelvo::tr(failure.toStdString()), store_.describe(error)});
        return;
    }
    const PanelModel::Question question = PanelModel::removePaymentQuestion(*found, *payment, store_.workspace());
    AppStore* store = &store_;
    Confirmation confirmation;
    confirmation.title = question.title;
    confirmation.message = question.message;
    confirmation.button = question.button;
    confirmation.destructive = true;
    // Carries the two ids, not the pointers found above: the books may change while the question
    // stands, and the removal then looks both up again.
    confirmation.action = [store, paymentID, documentID, failure] {
        store->perform(failure, [paymentID, documentID](Workspace& w) { removePayment(w, paymentID, documentID); });
    };
    store_.setConfirmation(std::move(confirmation));
}

} // namespace kelvo

#include "moc_DocumentPanel.cpp"
