/*
 * Shows one journal entry in a panel: a bar on top, a scrolling body and, where asked for, bars
 * below. `setProps` decides how much to redo: `build` makes the widgets anew when the set of bars
 * and buttons differs, `showEntry` refills the existing ones when the entry or its origin differs,
 * and otherwise the two step buttons alone are updated. Parts supplied from outside are made in
 * `build` and told of the entry by `showEntry`. Stepping and opening the ledger may delete the
 * panel, so those calls come last.
 */
#include "app/views/ledger/EntryDetail.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/AIBadge.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/layout/SettingsLayout.h"
#include "app/views/ledger/JournalLinesTable.h"
#include "app/views/ledger/model/EntryDetailModel.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Attachment.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// A strip of the panel with a hairline along one edge.
class Bar : public QWidget {
public:
    Bar(Painting::LineEdge edge, ColorRole line, QWidget* parent) : QWidget(parent), edge_(edge), line_(line) {
        Painting::followTheme(this);
    }
    // Without a colour the line is hidden, while the strip keeps its height and its last colour.
    void setLine(std::optional<ColorRole> line) {
        shows_ = line.has_value();
        if (line) line_ = *line;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!shows_) return;
        QPainter painter(this);
        Painting::hairline(painter, QRectF(rect()), edge_, line_, layoutDirection());
    }

private:
    Painting::LineEdge edge_;
    ColorRole line_;
    bool shows_ = true;
};

// A plain button of a symbol and a text: no chrome.
class PlainButton : public KitButton {
public:
    PlainButton(QString symbol, QString title, QFont font, ColorRole role, QWidget* parent)
        : KitButton(parent), symbol_(std::move(symbol)), title_(std::move(title)), font_(std::move(font)), role_(role) {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(title_);
        // The title and the font do not change after construction, so the size is worked out once.
        // Called from a constructor, `sizeHint` is this class's own version, even for an object of
        // a derived class.
        setFixedSize(sizeHint());
        Painting::followTheme(this);
    }
    [[nodiscard]] QSize sizeHint() const override {
        return {qRound(Icons::pixelsForPoints(11)) + 5 + Painting::textWidth(font_, title_), 24};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        const QPixmap icon = Painting::symbol(this, symbol_, 11, Icons::Weight::regular, role_);
        // From device pixels to logical ones: a symbol of 22 pixels on a screen of ratio 2 takes
        // 11.
        const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatio();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        painter.drawPixmap(QPointF(rtl ? width() - size.width() : 0, (height() - size.height()) / 2), icon);
        painter.setFont(font_);
        painter.setPen(Theme::color(role_));
        const int x = qRound(size.width()) + 5;
        // In a right-to-left language the symbol stands at the right edge, so the text's box
        // starts at 0 and ends 5 before the symbol.
        Painting::drawText(painter, rtl ? QRectF(0, 0, width() - x, height()) : QRectF(x, 0, width() - x, height()),
                           Qt::AlignLeading | Qt::AlignVCenter, title_);
    }

private:
    QString symbol_;
    QString title_;
    QFont font_;
    ColorRole role_;
};

SymbolButton* barButton(const QString& symbol, const char* help, const char* name, QWidget* parent) {
    auto* button = new SymbolButton(symbol, 26, 12, Icons::Weight::regular, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setRole(ColorRole::textTertiary);
    iconHelp(button, trKit(help));
    return button;
}

using SettingsLayout::column;

} // namespace

// The facts block: a label column 110 wide, an optional symbol, the value on up to two lines.
class EntryDetail::Facts : public QWidget {
public:
    explicit Facts(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("entryFacts"));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Values wrap, so the height follows from the width; the layout learns of it from this
        // flag and from the overrides below.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        Painting::followTheme(this);
        // Each fact is an element for assistive technologies: its label and its value.
        exposeRows(this, {[this] { return static_cast<int>(facts_.size()); },
                          [this](int index) {
                              const EntryDetailModel::Fact& fact = facts_.at(static_cast<std::size_t>(index));
                              // The label is a key and is translated here, as in the painting; the
                              // value is already the text to show.
                              return trKit(fact.label) + QStringLiteral(", ") + fact.value;
                          },
                          [this](int index) { return factRect(static_cast<std::size_t>(index)); },
                          [](int) { return false; }, [](int) {}});
        setAccessibleName(kelvo::tr("Details"));
    }
    void setFacts(std::vector<EntryDetailModel::Fact> facts) {
        facts_ = std::move(facts);
        updateGeometry();
        update();
        // Comes after the facts are replaced, because the callbacks given in the constructor read
        // the count, the text and the place of a row from them.
        rowsChanged(this);
    }
    /// Where fact `index` lies, its label and its lines.
    [[nodiscard]] QRect factRect(std::size_t index) const {
        // Steps down the rows as `paintEvent` does, and `heightForWidth` adds up the same heights
        // and gaps, so a change to one belongs in all three. With rows 18, 36 and 18 high, the
        // third starts at 18 + 10 + 36 + 10 = 74.
        int y = 0;
        for (std::size_t i = 0; i < facts_.size(); ++i) {
            const int height = TextBlock::height(Theme::ui(), valueLines(facts_[i], width()).size());
            if (i == index) return QRect(0, y, width(), height);
            y += height + 10;
        }
        // An index past the last fact gives an empty rectangle.
        return {};
    }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override {
        // The gap of 10 stands between rows and not after the last: rows of 18, 36 and 18 give 18
        // + 46 + 28 = 92. No facts give 0.
        int height = 0;
        for (std::size_t i = 0; i < facts_.size(); ++i)
            height += (i ? 10 : 0) + TextBlock::height(Theme::ui(), valueLines(facts_[i], width).size());
        return height;
    }
    // Before the block has a width, 360 is assumed; wrapping at a width of 0 would break the
    // values at their narrowest and ask for too much height.
    [[nodiscard]] QSize sizeHint() const override { return {360, heightForWidth(width() > 0 ? width() : 360)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        painter.setLayoutDirection(direction);
        int y = 0;
        for (const EntryDetailModel::Fact& fact : facts_) {
            const QStringList lines = valueLines(fact, width());
            const int height = TextBlock::height(Theme::ui(), lines.size());
            // The label gets one line however many its value takes, so it stands beside the first
            // of them.
            TextBlock::draw(painter, QRect(0, y, labelWidth, lineHeight()), rect(), direction,
                            TextBlock::lines(Theme::ui(), trKit(fact.label), labelWidth, 1), Theme::ui(),
                            ColorRole::textTertiary, Qt::AlignLeading);
            int x = labelWidth + 8;
            if (fact.symbol) {
                // A symbol beside text in the primary colour is drawn a shade quieter; any other
                // colour is shared by the symbol and its value.
                const ColorRole role = fact.color == ColorRole::textPrimary ? ColorRole::textSecondary : fact.color;
                const QPixmap icon = Painting::symbol(this, *fact.symbol, 11, Icons::Weight::regular, role);
                const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatio();
                // Centred on the first line rather than on the whole value, so it stays level with
                // the label when the value wraps.
                const QRect logical(x, y + (lineHeight() - qRound(size.height())) / 2, qRound(size.width()),
                                    qRound(size.height()));
                painter.drawPixmap(QStyle::visualRect(direction, rect(), logical).topLeft(), icon);
                x += qRound(size.width()) + 6;
            }
            TextBlock::draw(painter, QRect(x, y, width() - x, height), rect(), direction, lines, Theme::ui(), fact.color,
                            Qt::AlignLeading);
            y += height + 10;
        }
    }

private:
    static constexpr int labelWidth = 110;
    static int lineHeight() { return TextBlock::height(Theme::ui(), 1); }
    // The one place where values are broken into lines, so that measuring and painting agree on
    // their number.
    [[nodiscard]] static QStringList valueLines(const EntryDetailModel::Fact& fact, int width) {
        // The symbol's nominal width and the gap after it, which lets the lines be counted without
        // drawing the symbol first.
        const int symbol = fact.symbol ? qRound(Icons::pixelsForPoints(11)) + 6 : 0;
        // At a width of 360 a value without a symbol has 360 - 110 - 8 = 242 to wrap in. A very
        // narrow block still wraps at 40: a width of 150 would leave 32.
        return TextBlock::lines(Theme::ui(), fact.value, std::max(40, width - labelWidth - 8 - symbol), 2);
    }
    std::vector<EntryDetailModel::Fact> facts_;
};

// Makes the outer layout alone; the rest waits for the first `setProps`, which finds no content
// and builds it. Other methods rely on the widgets made there, so `setProps` has to come first.
EntryDetail::EntryDetail(AppStore& store, ViewContext& context, const EntryPanelParts& parts, QWidget* parent)
    : QWidget(parent), store_(store), context_(context), parts_(parts), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("entryDetail"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    Painting::followTheme(this);
}

void EntryDetail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::bgSurface));
}

void EntryDetail::setProps(Props props) {
    // These two props decide which widgets exist, the way back to the list and the bar that opens
    // the transactions, so a change in either needs a rebuild and not a refill.
    const bool frame = !content_ || props.replacesList != props_.replacesList ||
                       props.openInTransactions != props_.openInTransactions;
    // Told by the id: an entry that was edited in place is still the same one, so it is refilled
    // with `anotherEntry` false and the reader keeps the scroll position.
    const bool anotherEntry = frame || props.entry.id != props_.entry.id;
    const bool sameEntry = !frame && props.entry == props_.entry && props.origin == props_.origin;
    // All comparisons with the old props stand above this line, which overwrites them and empties
    // the argument.
    props_ = std::move(props);
    if (frame) {
        build();
    } else if (!sameEntry) {
        showEntry(anotherEntry);
    }
    // Done on each call, since the neighbours can change while the entry does not, and after
    // `build`, which makes the two buttons.
    previous_->setEnabled(props_.position.previous.has_value());
    next_->setEnabled(props_.position.next.has_value());
}

// No id means that no entry is selected; the list button and the close button both ask for that.
void EntryDetail::step(const std::optional<Uuid>& to) {
    if (select) select(to); // may delete the panel
}

// Returns null when there is no maker or the maker declines, and then adds nothing to the layout,
// so no gap is left. A part that is made is also remembered, which is how `showEntry` reaches it
// for later entries.
EntryPanelPart* EntryDetail::addPart(const EntryPanelParts::Part& make, QWidget* parent, QLayout* layout) {
    if (!make) return nullptr;
    EntryPanelPart* part = make(store_, context_, props_.entry.id, parent);
    if (!part) return nullptr;
    layout->addWidget(part->widget());
    entryParts_.push_back(part);
    return part;
}

void EntryDetail::build() {
    // The old content goes later, as one of its own buttons may have led here. It is hidden now,
    // and a hidden widget takes no room in the layout beside its successor.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // The parts and the provenance row belong to the old content and will go with it, so these
    // pointers are dropped before anything can use them.
    entryParts_.clear();
    provenance_ = nullptr;
    content_ = new QWidget(this);
    QVBoxLayout* frame = column(content_, 0);
    layout_->addWidget(content_);

    // The bar: back to the list, the number, previous, next, close.
    auto* header = new Bar(Painting::LineEdge::bottom, ColorRole::borderSubtle, content_);
    header->setObjectName(QStringLiteral("entryDetailBar"));
    header->setFixedHeight(44);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 0);
    headerRow->setSpacing(12);
    if (props_.replacesList) {
        auto* list = new PlainButton(QStringLiteral("arrow.backward"), kelvo::tr("List"), Theme::uiMedium(), ColorRole::textSecondary, header);
        list->setObjectName(QStringLiteral("entryDetailList"));
        list->onClick = [this] { step(std::nullopt); };
        headerRow->addWidget(list);
        auto* dot = new TextLabel(Theme::ui(), ColorRole::textDisabled, header);
        dot->setText(QStringLiteral("·"));
        headerRow->addWidget(dot);
    }
    number_ = new TextLabel(Theme::amount(12), ColorRole::textTertiary, header);
    headerRow->addWidget(number_);
    headerRow->addStretch(1);
    previous_ = barButton(QStringLiteral("chevron.up"), textKey("Previous"), "entryPrevious", header);
    // The neighbour is read at the click and not when the button is made, because `setProps` moves
    // it without a rebuild.
    previous_->onClick = [this] {
        if (props_.position.previous) step(props_.position.previous);
    };
    headerRow->addWidget(previous_);
    next_ = barButton(QStringLiteral("chevron.down"), textKey("Next"), "entryNext", header);
    next_->onClick = [this] {
        if (props_.position.next) step(props_.position.next);
    };
    headerRow->addWidget(next_);
    auto* close = barButton(QStringLiteral("xmark"), textKey("Close"), "entryClose", header);
    close->onClick = [this] { step(std::nullopt); };
    headerRow->addWidget(close);
    frame->addWidget(header);

    // The scrolling body.
    auto* scroll = new ScrollArea(context_, ScrollArea::Axis::vertical, true, content_);
    scroll_ = scroll;
    scroll->setObjectName(QStringLiteral("entryDetailScroll"));
    scroll->setAccessibleName(kelvo::tr("Entry"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent; the scroll area takes it over in `setWidget` below, once its layout
    // is filled.
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    auto* stack = new QVBoxLayout(body);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(20);

    // The memo, the amount and the line under them.
    auto* title = new QWidget(body);
    QVBoxLayout* titleColumn = column(title, 6);
    memo_ = new TextLabel(Theme::system(18, QFont::DemiBold), ColorRole::textPrimary, title);
    memo_->setObjectName(QStringLiteral("entryMemo"));
    memo_->setWraps(true);
    titleColumn->addWidget(memo_);
    amount_ = new TextLabel(Theme::amount(24, QFont::Medium), ColorRole::textPrimary, title);
    amount_->setObjectName(QStringLiteral("entryAmount"));
    // Drawn smaller, whole, where the panel is narrower than the figure.
    amount_->setElide(Qt::ElideRight);
    // Under the memo at the reading edge: a figure has no letters to place it by.
    amount_->keepLeading();
    titleColumn->addWidget(amount_);
    subLine_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, title);
    subLine_->setWraps(true);
    titleColumn->addWidget(subLine_);
    stack->addWidget(title);

    // The supplied parts take their places from where these calls stand between the other
    // sections, so moving a call moves the part on the panel.
    addPart(parts_.stateNote, body, stack);
    auto* facts = new QWidget(body);
    // Kept as a member because `showProvenance` later adds its row to this column, under the
    // facts.
    factsColumn_ = column(facts, 10);
    facts_ = new Facts(facts);
    factsColumn_->addWidget(facts_);
    stack->addWidget(facts);

    // The journal lines: a heading with their count and balance, then the table.
    auto* section = new QWidget(body);
    QVBoxLayout* sectionColumn = column(section, 10);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    auto* linesTitle = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, section);
    linesTitle->setText(kelvo::tr("Journal lines"));
    heading->addWidget(linesTitle);
    lineCount_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, section);
    heading->addWidget(lineCount_);
    heading->addStretch(1);
    balance_ = new Badge(section);
    balance_->setObjectName(QStringLiteral("entryBalance"));
    heading->addWidget(balance_);
    sectionColumn->addLayout(heading);
    lines_ = new JournalLinesTable({}, section); // filled by `showEntry` below
    lines_->onOpen = [this](const JournalLine& line) { openLedger(line); };
    sectionColumn->addWidget(lines_);
    stack->addWidget(section);

    // Made for each entry, with or without an origin; `showEntry` hides it when there is none, and
    // the stack then closes up.
    origin_ = new NoticeCard(body);
    origin_->setObjectName(QStringLiteral("entryOrigin"));
    stack->addWidget(origin_);
    addPart(parts_.attachments, body, stack);
    addPart(parts_.history, body, stack);
    // Takes the height left over in a tall panel, so the sections stay together at the top.
    stack->addStretch(1);
    scroll->setWidget(body);
    // The stretch gives the body all the height that the bars leave, which keeps the bars in place
    // while the body scrolls.
    frame->addWidget(scroll, 1);

    // "Open in Transactions", then the footer.
    if (props_.openInTransactions) {
        auto* open = new Bar(Painting::LineEdge::top, ColorRole::border, content_);
        auto* openRow = new QHBoxLayout(open);
        // Without a footer below, the bar keeps the same room under the button as above it.
        openRow->setContentsMargins(16, 12, 16, parts_.footer ? 0 : 12);
        auto* button = new HeaderButton(HeaderButton::Kind::secondary, open);
        button->setObjectName(QStringLiteral("openInTransactions"));
        button->setProps({QString::fromUtf8(textKey("Open in Transactions")), QStringLiteral("arrow.up.forward")});
        button->onClick = [this] {
            // The callback is looked up at the click, so the owner may set it after the panel is
            // built.
            if (openInTransactions) openInTransactions();
        };
        openRow->addWidget(button);
        openRow->addStretch(1);
        frame->addWidget(open);
    }
    if (parts_.footer) {
        auto* foot = new Bar(Painting::LineEdge::top, ColorRole::border, content_);
        foot->setObjectName(QStringLiteral("entryFooter"));
        // Where the bar above already draws a line, the footer draws none, so the two read as one
        // block under a single rule.
        foot->setLine(props_.openInTransactions ? std::nullopt : std::optional<ColorRole>(ColorRole::border));
        auto* footRow = new QHBoxLayout(foot);
        footRow->setContentsMargins(16, 16, 16, 16);
        // A maker may decline to give a footer. The strip would then be empty but still padded, so
        // it is deleted at once; it is in no layout yet and nothing else points to it.
        if (addPart(parts_.footer, foot, footRow)) {
            frame->addWidget(foot);
        } else {
            delete foot;
        }
    }
    // The new widgets are still blank, so they are filled as for another entry, even when a
    // rebuild shows the same one, and the content is shown once it is complete.
    showEntry(true);
    content_->show();
}

// Refills the widgets that `build` made and makes none but the provenance row, so it can run as
// often as the entry changes.
void EntryDetail::showEntry(bool anotherEntry) {
    const JournalEntry& entry = props_.entry;
    number_->setText(QString::fromStdString(entry.number));
    showTitle();
    // Nothing here assumes that the entry moves cash: the effect is optional and is passed on as
    // it is.
    const std::optional<Decimal> effect = store_.cashEffect(entry);
    const LedgerNames names(store_.workspace());
    facts_->setFacts(EntryDetailModel::facts(entry, store_.workspace(), store_.accountIndex(), names, effect));
    showProvenance();
    showLines(anotherEntry);
    origin_->setVisible(props_.origin.has_value());
    if (props_.origin) {
        origin_->setProps({QStringLiteral("arrow.uturn.backward"), *props_.origin, NoticeTone::neutral, std::nullopt,
                           std::nullopt});
    }
    // The parts receive the id alone. Those just made in `build` were given the same id there and
    // are told once more.
    for (EntryPanelPart* part : entryParts_) part->showEntry(entry.id);
    // Another entry starts at its top, while a change to the one being read leaves the reader in
    // place.
    if (anotherEntry) scroll_->verticalScrollBar()->setValue(0);
}

void EntryDetail::showTitle() {
    const JournalEntry& entry = props_.entry;
    const EntryDetailModel::Title title =
        EntryDetailModel::title(entry, store_.cashEffect(entry), store_.workspace().reporting);
    // The fonts are made anew each time, so the strike-out of a voided entry does not carry over
    // to the next. Size and weight repeat those given in `build` and have to be changed in both
    // places.
    QFont memoFont = Theme::system(18, QFont::DemiBold);
    memoFont.setStrikeOut(title.voided);
    memo_->setFont(memoFont);
    memo_->setRole(title.voided ? ColorRole::textSecondary : ColorRole::textPrimary);
    memo_->setText(title.memo);
    QFont amountFont = Theme::amount(24, QFont::Medium);
    amountFont.setStrikeOut(title.voided);
    amount_->setFont(amountFont);
    amount_->setRole(title.amountRole);
    amount_->setText(title.amount);
    // Without a line under the amount the label is hidden, so it takes no room, and emptied, so
    // the text of the last entry does not remain in it.
    subLine_->setVisible(title.subLine.has_value());
    subLine_->setText(title.subLine.value_or(QString()));
}

void EntryDetail::showLines(bool anotherEntry) {
    const JournalEntry& entry = props_.entry;
    lineCount_->setText(EntryDetailModel::lineCount(entry.lines.size()));
    // Each branch gives the badge its full props, symbol included, so a check mark from a balanced
    // entry does not stay on one that is not.
    if (EntryDetailModel::balanced(entry))
        balance_->setProps({QString::fromUtf8(textKey("Balanced")), ColorRole::positive, ColorRole::positiveSubtle,
                            QStringLiteral("checkmark")});
    else
        balance_->setProps({QString::fromUtf8(textKey("Not balanced")), ColorRole::negative, ColorRole::negativeSubtle,
                            std::nullopt});
    // The table is told whether this is another entry or new contents of the one it already shows.
    lines_->setEntry(entry, store_.sharedAccountIndex(), store_.workspace().reporting,
                     store_.workspace().reporting.minorUnits(), anotherEntry);
}

void EntryDetail::showProvenance() {
    // Let go later: the undo of the row just replaced may be what changed the books.
    if (provenance_) {
        // Hidden at once, so the old row does not stand beside its replacement until the event
        // loop deletes it.
        provenance_->hide();
        provenance_->deleteLater();
        // Cleared here because the return below may leave the entry without a new row.
        provenance_ = nullptr;
    }
    // No mark for the entry means no row, and the facts stand alone.
    const ChangeSet* set = store_.agentMark(props_.entry.id);
    if (!set) return;
    // Adding and posting both count as added; any other action gives false.
    const bool added = set->summary.action == ChangeSummary::Action::added ||
                       set->summary.action == ChangeSummary::Action::posted;
    // The button keeps the id and the store, not `set` or this panel: an undo changes the books,
    // and the row can be replaced while its own handler is still running.
    const Uuid id = set->id;
    AppStore* store = &store_;
    // The moment written as the undo prompt behind the button writes the same change's.
    auto* row = new PanelAgentMark({added, QString::fromStdString(set->author.name),
                                    MomentText::dayAndTime(set->date, "yMMMd"),
                                    kelvo::tr("Undo this change by %@", authorName(set->author)),
                                    [store, id] { store->confirmUndo(id, false); }},
                                   factsColumn_->parentWidget());
    provenance_ = row;
    row->setObjectName(QStringLiteral("entryProvenance"));
    // Added after the facts block, so it stands below it at the column's gap of 10.
    factsColumn_->addWidget(row);
}

void EntryDetail::openLedger(const JournalLine& line) {
    // The ledger works by month, so the date goes to the first of it: an entry of 17 March opens
    // the month of 1 March.
    const LocalDate month = props_.entry.date.startOfMonth();
    // The ids and the store are taken into locals first, since neither `line` nor the members
    // should be needed once the store begins to change.
    const Uuid entryID = props_.entry.id;
    const Uuid accountID = line.accountID;
    AppStore& store = store_;
    // The account, the month and the entry to focus are set before the screen changes, so the
    // ledger finds them when it opens.
    store.editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = accountID;
        state.ledgerMonth = month;
        state.ledgerFocusEntryID = entryID;
    });
    store.setScreen(Screen::generalLedger); // deletes this panel with its page
}

} // namespace kelvo

#include "moc_EntryDetail.cpp"
