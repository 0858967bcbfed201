/*
 * Shows one tax return in full and starts the actions that can be taken on it. The constructor
 * builds the widgets once; setProps() stores the return and refresh() fills them from what
 * ReturnPanelModel works out, hiding the blocks that don't apply. Only the lines under the
 * calculation header are made anew on a refresh. Actions travel from TaxReturnFooter as a kind to
 * run(), which opens a sheet, moves to an entry or changes the books. Some of them can take the
 * panel away, so nothing should touch it after such a call.
 */
#include "app/views/taxes/TaxReturnPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/taxes/ChangeMatchMenu.h"
#include "app/views/taxes/TaxPanelParts.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo {

using Action = ReturnPanelModel::Action;

/// The header of "How it’s calculated": the whole row is the button that folds it.
class TaxHowHeader : public KitButton {
public:
    explicit TaxHowHeader(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("taxHowHeader"));
        setFixedHeight(40);
        setCursor(Qt::PointingHandCursor);
        Painting::followTheme(this);
    }
    // The counts serve twice, as painted text and as the spoken description, so both are set here
    // together.
    void setState(const QString& counts, bool open) {
        counts_ = counts;
        open_ = open;
        setAccessibleName(kelvo::tr("How it’s calculated"));
        // The codes and lines it folds, said after its name as they stand beside it.
        setAccessibleDescription(counts_);
        update();
    }

protected:
    // Positions are worked out as if the text ran left to right, and visual() mirrors each box for
    // right-to-left layouts. The title keeps its full width and the counts get what remains
    // between it and the chevron.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const auto visual = [&](const QRect& logical) { return QStyle::visualRect(direction, rect(), logical); };
        // Draws a symbol at a logical x, centred vertically, and returns its width so that the
        // caller can move on past it.
        const auto symbol = [&](const QString& name, int x) {
            const QPixmap pixmap = Painting::symbol(this, name, 11, Icons::Weight::regular, ColorRole::textTertiary);
            // The size without the device ratio: a pixmap 28 pixels wide at a ratio of 2 takes up
            // 14 here. Raw pixels would put the symbol and the title in the wrong place on dense
            // screens.
            const QSizeF size = pixmap.deviceIndependentSize();
            const QRect box = visual(QRect(x, 0, qRound(size.width()), height()));
            painter.drawPixmap(QPointF(box.left(), (height() - size.height()) / 2), pixmap);
            return qRound(size.width());
        };
        int left = 12;
        // With a symbol 14 wide the title starts at 12 + 14 + 8 = 34.
        left += symbol(QStringLiteral("list.bullet"), left) + 8;
        const QString title = kelvo::tr("How it’s calculated");
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(ColorRole::textPrimary));
        const int titleWidth = Painting::textWidth(Theme::uiMedium(), title);
        Painting::drawText(painter, visual(QRect(left, 0, titleWidth, height())), Qt::AlignVCenter | Qt::AlignLeft,
                           title);
        // The chevron is placed from the right edge, so its width is needed before it is drawn and
        // is derived from its point size instead of the pixmap.
        const int chevron = qRound(Icons::pixelsForPoints(11));
        const int right = width() - 12 - chevron;
        symbol(open_ ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward"), right);
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const int countsLeft = left + titleWidth + 8;
        // With a width of 320, a title from 34 that is 110 wide and a chevron 15 wide, the counts
        // start at 152 and get 293 - 8 - 152 = 133. In a header too narrow for them the width
        // stops at 0 rather than going negative.
        const QRect counts(countsLeft, 0, std::max(0, right - 8 - countsLeft), height());
        Painting::drawText(painter, visual(counts), Qt::AlignVCenter | Qt::AlignRight,
                           QFontMetrics(Theme::uiSmall()).elidedText(counts_, Qt::ElideRight, counts.width()));
    }

private:
    QString counts_;
    bool open_ = false;
};

/// The action bar: the more menu, then the secondary and main actions (or the export), laid
/// out full, with the main button's symbol left out, or with the secondary action moved into
/// the menu, whichever fits first.
class TaxReturnFooter : public QWidget {
public:
    // All the buttons are made once in their fixed order; arrange() later decides which are
    // visible and what they say. The stretch after the more menu keeps the others at the far end.
    explicit TaxReturnFooter(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("taxReturnFooter"));
        setFixedHeight(56);
        Painting::followTheme(this);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(16, 0, 16, 0);
        row->setSpacing(8);
        more_ = new PanelMoreMenu(this);
        more_->setObjectName(QStringLiteral("taxReturnMore"));
        row->addWidget(more_);
        row->addStretch(1);
        secondary_ = new HeaderButton(HeaderButton::Kind::secondary, this);
        secondary_->setObjectName(QStringLiteral("taxReturnSecondary"));
        row->addWidget(secondary_);
        main_ = new HeaderButton(HeaderButton::Kind::primary, this);
        main_->setObjectName(QStringLiteral("taxReturnMain"));
        row->addWidget(main_);
        export_ = new HeaderButton(HeaderButton::Kind::secondary, this);
        export_->setObjectName(QStringLiteral("taxReturnExport"));
        row->addWidget(export_);
    }

    // Takes over a new set of actions and the function that runs them, then lays the bar out
    // again. It can be called any number of times on the same buttons.
    void setFooter(ReturnPanelModel::Footer footer, std::function<void(Action::Kind)> run) {
        footer_ = std::move(footer);
        run_ = std::move(run);
        // A handler keeps just the kind and looks run_ up when pressed, so it uses the function
        // set last.
        const auto clicked = [this](Action::Kind kind) {
            return [this, kind] {
                if (run_) run_(kind); // may delete the panel
            };
        };
        // A missing action leaves its button's old handler in place, which does no harm to the
        // display because arrange() hides that button.
        if (footer_.main) main_->onClick = clicked(footer_.main->kind);
        if (footer_.secondary) secondary_->onClick = clicked(footer_.secondary->kind);
        // The mark is set on each call, with false when there is no such action or it leaves the
        // books alone, so it follows the action the button now stands for.
        BooksLock::mark(main_, footer_.main && ReturnPanelModel::changesBooks(footer_.main->kind));
        BooksLock::mark(secondary_, footer_.secondary && ReturnPanelModel::changesBooks(footer_.secondary->kind));
        export_->onClick = clicked(Action::Kind::exportReturn);
        // Has to come after footer_ is stored, since the layout is chosen from it.
        arrange();
    }

protected:
    // The choice of layout depends on the width, so it is made again whenever the width may have
    // changed.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        arrange();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
    }

private:
    // Tries the layouts from widest to narrowest. 1 shows both buttons in full, 2 drops the main
    // button's symbol, and 3 moves the secondary action into the menu. At a width of 400 the room
    // is 368: with 138 for the secondary button and its gap, a main button of 190 needs 36 + 138 +
    // 190 = 364 and gets layout 1. At 200 it needs 374 and doesn't fit, but if it is 180 without
    // its symbol, 354 fits and layout 2 is taken.
    void arrange() {
        const auto mainProps = [this](bool symbol) {
            HeaderButton::Props props{footer_.main ? footer_.main->title : QString()};
            if (symbol && footer_.main && !footer_.main->symbol.isEmpty()) props.symbol = footer_.main->symbol;
            return props;
        };
        // Measuring puts the props on the real button, so after the trials it holds whichever were
        // tried last. The final props therefore have to be set again below, once the layout is
        // known.
        const auto width = [](HeaderButton* button, const HeaderButton::Props& props) {
            button->setProps(props);
            return button->sizeHint().width();
        };
        // The row's left and right margins of 16 each.
        const int room = this->width() - 32;
        // The more menu's 28 and the row's spacing of 8. They are counted even when the menu has
        // no items.
        const int moreWidth = 28 + 8;
        // The fallback when neither trial below fits.
        int layout = 3;
        if (footer_.secondary) {
            const int secondary = width(secondary_, HeaderButton::Props{footer_.secondary->title}) + 8;
            const int full = footer_.main ? width(main_, mainProps(true)) : 0;
            const int narrow = footer_.main ? width(main_, mainProps(false)) : 0;
            if (moreWidth + secondary + full <= room) layout = 1;
            else if (moreWidth + secondary + narrow <= room) layout = 2;
        } else {
            // Without a secondary action there is nothing to move into the menu, so the main
            // button keeps its symbol.
            layout = 1;
        }
        std::vector<DropdownItem> items;
        for (const Action& action : footer_.menu) items.push_back(item(action));
        // The moved action goes after the menu's own items, and it runs through the same function
        // as its button would.
        if (layout == 3 && footer_.secondary) items.push_back(item(*footer_.secondary));
        more_->setProps({std::move(items)});
        // In layout 3 the menu has to show even if it has no items of its own, or the secondary
        // action could not be reached.
        more_->setVisible(!footer_.menu.empty() || (layout == 3 && footer_.secondary));
        secondary_->setVisible(footer_.secondary && layout != 3);
        // Sets the final title again after the measuring, as does the next step for the main
        // button, where only layout 2 leaves the symbol out.
        if (footer_.secondary) secondary_->setProps(HeaderButton::Props{footer_.secondary->title});
        main_->setVisible(footer_.main.has_value());
        if (footer_.main) main_->setProps(mainProps(layout != 2));
        export_->setVisible(footer_.exportMain);
        export_->setProps(HeaderButton::Props{QString::fromUtf8(textKey("Export…")),
                                              QStringLiteral("square.and.arrow.down")});
    }

    // Turns an action into a menu item that calls run_ with the action's kind. The kind is copied,
    // because the action belongs to footer_, which the next setFooter() replaces.
    [[nodiscard]] DropdownItem item(const Action& action) {
        DropdownItem item;
        item.title = kelvo::tr(action.title.toStdString());
        item.symbol = action.symbol;
        item.action = [this, kind = action.kind] {
            if (run_) run_(kind);
        };
        item.changesBooks = ReturnPanelModel::changesBooks(action.kind);
        return item;
    }

    ReturnPanelModel::Footer footer_;
    std::function<void(Action::Kind)> run_;
    PanelMoreMenu* more_;
    HeaderButton* secondary_;
    HeaderButton* main_;
    HeaderButton* export_;
};

// Builds header, scrolled content and footer from top to bottom, with empty texts that refresh()
// fills in. The header and the footer stay outside the scroll area, so they remain in view however
// long the return is.
TaxReturnPanel::TaxReturnPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("taxReturnPanel"));
    Painting::followTheme(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new TaxPanelHeader(this);
    // Wrapped rather than copied: select and close are looked up at the time of the press, so they
    // can be set after construction, or not at all.
    header_->select = [this](const std::string& key) {
        if (select) select(key);
    };
    header_->close = [this] {
        if (close) close();
    };
    layout->addWidget(header_);

    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 18, 20, 20);
    column->setSpacing(16);

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    title_ = taxLabel({}, Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, content, true);
    titleBlock->addWidget(title_);
    period_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, content);
    titleBlock->addWidget(period_);
    amount_ = taxLabel({}, Theme::amount(26, QFont::Medium), ColorRole::textPrimary, content);
    amount_->setObjectName(QStringLiteral("taxReturnAmount"));
    titleBlock->addWidget(amount_);
    status_ = new TaxTextLine(Theme::uiSmall(), content);
    status_->setObjectName(QStringLiteral("taxReturnStatus"));
    titleBlock->addWidget(status_);
    column->addLayout(titleBlock);

    notice_ = new TaxBox({ColorRole::warningSubtle, 1, ColorRole::warning, 0.4, 1, 8}, content);
    notice_->setObjectName(QStringLiteral("taxChangedNotice"));
    notice_->column()->setContentsMargins(12, 10, 12, 10);
    noticeText_ = new TaxTextLine(Theme::uiSmall(), notice_);
    notice_->column()->addWidget(noticeText_);
    column->addWidget(notice_);

    timeline_ = new FilingTimeline(content);
    column->addWidget(timeline_);
    card_ = new ReturnCard(content);
    column->addWidget(card_);
    check_ = new TaxTextLine(Theme::uiSmall(), content);
    check_->setObjectName(QStringLiteral("taxCheckLine"));
    column->addWidget(check_);

    match_ = new TaxBox({std::nullopt, 1, ColorRole::border, 1, 1, 8}, content);
    match_->setObjectName(QStringLiteral("taxMatchBlock"));
    // The payment has a row of its own inside the block, so that refresh() can hide it when there
    // is no entry while the explanation below stays.
    paymentRow_ = new TaxEdgeBar(false, ColorRole::borderSubtle, match_);
    auto* payment = new QHBoxLayout(paymentRow_);
    payment->setContentsMargins(12, 10, 12, 10);
    payment->setSpacing(8);
    auto* link = new TaxSymbol(11, paymentRow_);
    link->setSymbol(QStringLiteral("link"), ColorRole::textTertiary);
    payment->addWidget(link, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    paymentFirst_ = taxLabel({}, Theme::uiSmall(), ColorRole::textPrimary, paymentRow_);
    lines->addWidget(paymentFirst_);
    paymentSecond_ = taxLabel({}, Theme::uiSmall(), ColorRole::textTertiary, paymentRow_, true);
    lines->addWidget(paymentSecond_);
    payment->addLayout(lines, 1);
    paymentAmount_ = taxLabel({}, Theme::amount(12), ColorRole::textPrimary, paymentRow_);
    // The amount is never elided; the lines beside it have the stretch and give way.
    paymentAmount_->setElide(Qt::ElideNone);
    payment->addWidget(paymentAmount_, 0, Qt::AlignTop);
    match_->column()->addWidget(paymentRow_);
    auto* explain = new TaxBox({ColorRole::info, 0.08, std::nullopt, 1, 0, 0}, match_);
    explain->column()->setContentsMargins(12, 10, 12, 10);
    explain->column()->setSpacing(6);
    auto* paid = new TaxTextLine(Theme::system(12, QFont::Medium), explain);
    // Set once here, since the text is the same for each return whose match block is shown.
    paid->setLine({kelvo::tr("Paid (matched automatically)"), QStringLiteral("link"), ColorRole::info});
    explain->column()->addWidget(paid);
    explanation_ = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, explain, true);
    explain->column()->addWidget(explanation_);
    auto* matchActions = new QHBoxLayout;
    matchActions->setSpacing(16);
    changeMatch_ = new ChangeMatchMenu(store_, explain);
    matchActions->addWidget(changeMatch_);
    openEntry_ = new TaxLink(Theme::uiSmall(), ColorRole::accentText, explain);
    openEntry_->setObjectName(QStringLiteral("taxOpenEntry"));
    matchActions->addWidget(openEntry_);
    matchActions->addStretch(1);
    explain->column()->addLayout(matchActions);
    match_->column()->addWidget(explain);
    column->addWidget(match_);

    auto* how = new TaxBox({ColorRole::bgElevated, 1, ColorRole::border, 1, 1, 8}, content);
    how->setObjectName(QStringLiteral("taxHow"));
    howHeader_ = new TaxHowHeader(how);
    howHeader_->onClick = [this] { setShowsHow(!showsHow_); };
    how->column()->addWidget(howHeader_);
    howLines_ = new QWidget(how);
    howLinesLayout_ = new QVBoxLayout(howLines_);
    howLinesLayout_->setContentsMargins(12, 0, 12, 12);
    howLinesLayout_->setSpacing(6);
    how->column()->addWidget(howLines_);
    column->addWidget(how);
    // Takes up spare height, so that the blocks keep to the top when the content is shorter than
    // the panel.
    column->addStretch(1);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);

    footer_ = new TaxReturnFooter(this);
    layout->addWidget(footer_);
}

// The colour is looked up at each paint, so a change of theme needs no more than a repaint.
void TaxReturnPanel::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

void TaxReturnPanel::setProps(Props props) {
    props_ = std::move(props);
    if (countedRevision_ != props_.booksRevision) {
        taggedLines_ = ReturnPanelModel::taggedLineCount(store_.workspace(), props_.taxReturn);
        countedRevision_ = props_.booksRevision;
    }
    // The refresh also reads the store's books and today's date, neither of which is in the props,
    // so it runs for each call.
    refresh();
}

// The fold is kept apart from the props, so it stays as the user left it when another return is
// shown.
void TaxReturnPanel::setShowsHow(bool shows) {
    if (shows == showsHow_) return;
    showsHow_ = shows;
    refresh();
}

// Carries out an action on the return the panel shows at the time of the press.
void TaxReturnPanel::run(Action::Kind action) {
    // A copy, because opening a sheet or changing the books may lead to new props, or to the end
    // of the panel, while this still runs.
    const TaxReturn taxReturn = props_.taxReturn;
    const Uuid accountID = taxReturn.account.id;
    const LocalDate start = taxReturn.period.start;
    switch (action) {
    // The sheets are told the account and the first day of the period, not the return itself.
    case Action::Kind::recordPayment: store_.setSheet(EditorSheet{sheets::TaxPayment{accountID, start}}); break;
    case Action::Kind::recordRefund: store_.setSheet(EditorSheet{sheets::TaxRefund{accountID, start}}); break;
    // A first filing and a corrected one open the same sheet with the same values.
    case Action::Kind::markFiled:
    case Action::Kind::markCorrectionFiled:
        store_.setSheet(EditorSheet{sheets::TaxFilingSheet{accountID, start}});
        break;
    case Action::Kind::exportReturn:
        store_.setSheet(EditorSheet{sheets::Export{TaxesPageModel::exportTargetID(taxReturn), {}}});
        break;
    case Action::Kind::openPaymentEntry: {
        // The footer is asked for again just to find the payment's entry. The last argument says
        // whether the filing can be undone, which has no bearing here, so false will do. Without
        // an entry nothing happens.
        const ReturnPanelModel::Footer footer = ReturnPanelModel::footer(taxReturn, store_.today(), false);
        if (!footer.paymentEntry) break;
        ScreenHandOver::showEntry(store_, *footer.paymentEntry); // the page, and this panel, go
        break;
    }
    case Action::Kind::undoFiling:
        // Undoing needs no input, so it goes straight to the books without a sheet. The change
        // holds its own copy of the return.
        store_.perform(QString::fromUtf8(textKey("Couldn’t undo the filing")),
                       [taxReturn](Workspace& books) { undoTaxFiling(books, taxReturn); });
        break;
    }
}

// Fills every block from the current props, the books and today's date. Blocks that don't apply
// are hidden and may keep their old text until they are shown again.
void TaxReturnPanel::refresh() {
    const TaxReturn& taxReturn = props_.taxReturn;
    const Workspace& books = store_.workspace();
    const LocalDate today = store_.today();
    const CurrencyCode& reporting = books.reporting;
    // The return's id has to be written the same way as the keys in props_.order, because the
    // header steps to the neighbours of that key.
    header_->setProps({ReturnPanelModel::headerText(taxReturn, reporting), props_.order, taxReturn.id(),
                       props_.replacesList});

    const ReturnPanelModel::TitleBlock block = ReturnPanelModel::titleBlock(taxReturn, today, reporting);
    title_->setText(block.title);
    period_->setText(block.period);
    amount_->setText(block.amount);
    status_->setLine(block.status);

    const std::optional<QString> changed = ReturnPanelModel::changedNotice(taxReturn, today, reporting);
    notice_->setVisible(changed.has_value());
    if (changed)
        noticeText_->setLine({*changed, QStringLiteral("exclamationmark.triangle"), ColorRole::warning},
                             ColorRole::textSecondary);
    timeline_->setSteps(ReturnPanelModel::steps(taxReturn, today, reporting));
    card_->setRows(ReturnPanelModel::cardRows(taxReturn, today, reporting));
    check_->setLine(ReturnPanelModel::checkLine(taxReturn, props_.check, reporting));

    // A return with no filing, or with one that isn't marked as matched automatically, shows no
    // match block.
    const bool matched = taxReturn.filing && taxReturn.filing->matchedAutomatically == true;
    match_->setVisible(matched);
    if (matched) {
        const AppStore* store = &store_;
        const ReturnPanelModel::MatchBlock block =
            ReturnPanelModel::matchBlock(taxReturn, books, [store](const Uuid& id) { return store->account(id); });
        // The row and the link to the entry come and go together, since both need an entry; the
        // explanation and the menu to change the match don't.
        paymentRow_->setVisible(block.entry.has_value());
        openEntry_->setVisible(block.entry.has_value());
        paymentFirst_->setText(block.firstLine);
        paymentSecond_->setText(block.secondLine);
        paymentSecond_->setVisible(!block.secondLine.isEmpty());
        paymentAmount_->setText(block.amount);
        explanation_->setText(block.explanation);
        changeMatch_->setReturn(taxReturn);
        openEntry_->setTitle(kelvo::tr("Open entry"), QStringLiteral("arrow.up.right"), true);
        if (block.entry) {
            // The id is copied for the handler, as the block it comes from ends with this scope.
            const Uuid entry = block.entry->id;
            openEntry_->onClick = [this, entry] {
                ScreenHandOver::showEntry(store_, entry); // the page, and this panel, go
            };
        }
    }

    // Worked out even while folded, because the header shows the counts either way.
    const ReturnPanelModel::HowSection how = ReturnPanelModel::how(taxReturn, taggedLines_);
    howHeader_->setState(how.counts, showsHow_);
    howLines_->setVisible(showsHow_);
    // takeAt() gives up the layout item but doesn't delete its widget, so both are deleted here.
    // Otherwise the old lines would stay visible as children of howLines_ under the new ones. The
    // number of lines varies from return to return, so they are made afresh instead of reused.
    while (QLayoutItem* item = howLinesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (showsHow_) {
        for (const TaxStatusLine& line : how.lines) {
            auto* shown = new TaxTextLine(Theme::uiSmall(), howLines_);
            shown->setLine(line);
            howLinesLayout_->addWidget(shown);
        }
    }

    // Whether the filing can be undone depends on the books as well as the return, so it is asked
    // anew on each refresh. The footer gets a function that leads back to run().
    footer_->setFooter(ReturnPanelModel::footer(taxReturn, today, canUndoTaxFiling(books, taxReturn)),
                       [this](Action::Kind kind) { run(kind); });
}

} // namespace kelvo

#include "moc_TaxReturnPanel.cpp"
