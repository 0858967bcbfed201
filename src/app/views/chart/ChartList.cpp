/*
 * Paints the chart of accounts as one widget whose rows are items, not child widgets. setProps
 * takes the finished items, and layOut turns their heights into `tops_`, the row edges that
 * painting, hit testing and the row rectangles read. The height, paint and button methods work out
 * positions separately from the same constants, so a change of spacing in one has to be made in
 * its partners. A left click and the exposed rows' press action both end in press, which calls the
 * owner's callbacks; the list itself doesn't fold, select or filter anything.
 */
#include "app/views/chart/ChartList.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/model/PickerOptions.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

using ChartRows::Item;
using Kind = ChartRows::Item::Kind;

// Pixels from the leading edge. An account without indent has its code at 24 and its name at 24 +
// 52 + 12 = 88.
constexpr int inset = 24;
constexpr int codeColumn = 52;
constexpr int rowGap = 12;

// Used both to wrap names in itemHeight and to draw them in paintAccount; with two different fonts
// the row could be too short for its lines.
QFont nameFont() { return Theme::system(13, QFont::DemiBold); }
QFont listTagFont() { return Theme::uiSmall(); }
QFont roleFont() { return Theme::system(10.5); }

QString money(const Decimal& amount, const CurrencyCode& currency) {
    return QString::fromStdString(Format::money(amount, currency));
}

// Places boxes from the leading edge of a rectangle, mirrored in a right-to-left list.
struct Mirror {
    // A reference, not a copy, so the rectangle must live as long as the Mirror.
    const QRect& rect;
    bool rtl;
    // `x` counts from the leading edge, while `y` is already in the widget's coordinates.
    // QRect::right() is one less than the true edge, hence the + 1. In a row 800 wide, x 24 and
    // width 52 give a left of 24, or 800 - 24 - 52 = 724 when mirrored.
    [[nodiscard]] QRectF at(double x, double y, double w, double h) const {
        return rtl ? QRectF(rect.right() + 1 - x - w, y, w, h) : QRectF(rect.left() + x, y, w, h);
    }
};

// The tags of an account row, in order, with their widths.
struct Tag {
    // A mismatch tag has no text, only a symbol, so code that reads tags as words must treat it
    // apart.
    enum class Kind { text, role, mismatch, archived } kind;
    QString text;
    int width = 0;
};

// The one source of the tags' order and widths: painting, the spoken text and the row height all
// go through it. A width given here has to match what paintAccount draws for that kind.
std::vector<Tag> tagList(const ChartRows::Tags& tags) {
    std::vector<Tag> result;
    if (!tags.kind.isEmpty()) result.push_back({Tag::Kind::text, tags.kind, Painting::textWidth(listTagFont(), tags.kind)});
    if (tags.role) {
        const QString label = ChartRows::roleText(*tags.role).label;
        // The pill from its leading edge: 6 of padding, the lock, 3 of gap, the label, 6 of
        // padding. paintAccount places the lock and label by the same numbers.
        result.push_back({Tag::Kind::role, label,
                          6 + qRound(Icons::pixelsForPoints(10.5)) + 3 + Painting::textWidth(roleFont(), label) + 6});
    }
    if (tags.mismatch) result.push_back({Tag::Kind::mismatch, {}, qRound(Icons::pixelsForPoints(11))});
    if (tags.archived) {
        const QString text = kelvo::tr("Archived");
        result.push_back({Tag::Kind::archived, text,
                          Badge::widthFor({text, ColorRole::textSecondary, ColorRole::bgActive, QStringLiteral("archivebox")},
                                          text)});
        // This note is nested because it explains the Archived tag and doesn't appear without it.
        if (tags.shownWhileOpen) {
            const QString note = trKit("shown while open");
            result.push_back({Tag::Kind::text, note, Painting::textWidth(listTagFont(), note)});
        }
    }
    if (tags.unused) {
        const QString note = trKit("no entries");
        result.push_back({Tag::Kind::text, note, Painting::textWidth(listTagFont(), note)});
    }
    return result;
}

// The gap of 6 goes between tags, not before the first: widths of 40 and 30 give 40 + 6 + 30 = 76.
int tagsWidth(const std::vector<Tag>& tags) {
    int width = 0;
    for (const Tag& tag : tags) width += tag.width + (width > 0 ? 6 : 0);
    return width;
}

// The name broken into at most two lines of `width`.
QStringList nameLines(const QString& name, int width) { return TextBlock::lines(nameFont(), name, width, 2); }

} // namespace

ChartList::ChartList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartList"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Long names wrap, so a narrower list can be taller; this makes the layout ask heightForWidth
    // instead of relying on a fixed height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(true);
    // Tab reaches the rows; a click acts on its row without taking the keys there.
    setFocusPolicy(Qt::TabFocus);
    Painting::followTheme(this);
    // Reads `props_` at the time of the call, so the callbacks below go on working after setProps
    // replaces the items.
    const auto item = [this](int index) -> const Item& { return props_.items.at(static_cast<std::size_t>(index)); };
    // Gives keys and assistive technologies the painted rows as if they were widgets. The answers
    // have to agree with the mouse handling: the earlier-years row isn't pressable because press
    // does nothing for it.
    exposeRows(this, {.count = [this] { return static_cast<int>(props_.items.size()); },
                      .text = [this](int index) { return spoken(static_cast<std::size_t>(index)); },
                      .rect =
                          [this](int index) {
                              // Brings the row edges up to the current width before they are read;
                              // this returns at once when they already match.
                              layOut();
                              return itemRect(static_cast<std::size_t>(index));
                          },
                      .pressable = [item](int index) { return item(index).kind != Kind::earlierYears; },
                      .press = [this](int index) { press(static_cast<std::size_t>(index)); },
                      .expanded = [this, item](int index) -> std::optional<bool> {
                          // Only section headings fold, so other rows report no expanded state at
                          // all rather than a closed one.
                          if (item(index).kind != Kind::type) return std::nullopt;
                          return !props_.collapsed.contains(item(index).type);
                      },
                      // The account whose panel is open.
                      .chosen = [this, item](int index) {
                          return item(index).kind == Kind::account && props_.selectedID &&
                                 item(index).row->account.id == *props_.selectedID;
                      }});
    cursor_ = new RowCursor(this);
    // Named once its rows are exposed: naming makes its interface for assistive technologies.
    setAccessibleName(kelvo::tr("Accounts"));
}

void ChartList::setProps(Props props) {
    props_ = std::move(props);
    // layOut skips its work when the width is unchanged, but new items need new edges even at the
    // same width. Resetting the width forces that, and it has to happen before the calls below
    // tell others that the rows have changed.
    laidOutWidth_ = -1;
    layOut();
    updateGeometry();
    update();
    rowsChanged(this);
    cursor_->rowsChanged();
}

// Says what a sighted user reads on the row, joined by commas. An unused account 1010 named Cash
// gives its code, its name, "no entries" and the balance.
QString ChartList::spoken(std::size_t index) const {
    const Item& item = props_.items[index];
    QStringList words;
    switch (item.kind) {
    case Kind::type:
        words << trKit(PickerOptions::sectionTitle(item.section->type))
              << QString::fromStdString(L10n::number(item.section->count)) << ChartRows::shownNote(*item.section)
              << money(item.section->total, props_.currency);
        break;
    case Kind::account: {
        const ChartTree::Row& row = *item.row;
        words << QString::fromStdString(row.account.code) << QString::fromStdString(row.account.name);
        if (props_.labels) {
            const ChartRows::Tags tags = ChartRows::tags(row, *props_.labels);
            // The mismatch tag is a bare symbol on screen, so its help sentence is spoken instead.
            // `tags.mismatch` is set whenever tagList produced that kind, which makes the
            // dereference valid.
            for (const Tag& tag : tagList(tags))
                words << (tag.kind == Tag::Kind::mismatch ? ChartRows::mismatchHelp(*tags.mismatch) : tag.text);
        }
        words << money(row.balance, props_.currency);
        break;
    }
    case Kind::note:
        // "Show" is included because it is what pressing the row does.
        words << ChartRows::noteText(*item.note) << kelvo::tr("Show") << money(item.note->balance, props_.currency);
        break;
    case Kind::group:
        words << accountGroupText(item.group->name) << QString::fromStdString(L10n::number(item.group->count));
        if (item.group->nameMatches) words << kelvo::tr("group name matches");
        words << money(item.group->total, props_.currency);
        break;
    case Kind::earlierYears:
        words << kelvo::tr("Earnings from earlier years · not posted") << money(*item.section->earlierYears, props_.currency);
        break;
    }
    // Optional parts are added without a check above; dropping the empty ones here avoids two
    // commas in a row.
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

// Carries out a row's action whichever way it was pressed. mouseReleaseEvent has already checked
// the button areas of notes and groups, while a press through the exposed rows acts on the row as
// a whole. A callback that isn't set is skipped.
void ChartList::press(std::size_t index) {
    const Item& item = props_.items[index];
    switch (item.kind) {
    case Kind::type:
        if (onToggleSection) onToggleSection(item.type);
        break;
    case Kind::account:
        if (onSelect) onSelect(item.row->account.id);
        break;
    case Kind::note:
        if (onShowArchived) onShowArchived();
        break;
    case Kind::group:
        // Hands over the menu button's rectangle, so the menu can open at the button even when no
        // pointer was involved.
        if (onGroupMenu) onGroupMenu(item.type, item.group->name, menuButtonRect(item, itemRect(index)));
        break;
    case Kind::earlierYears: break;
    }
}

// Must leave room for exactly what the paint method of the same kind draws. It takes the width as
// a parameter instead of reading width(), because heightForWidth asks about widths the list
// doesn't have yet.
int ChartList::itemHeight(const Item& item, int width) const {
    // Each row is at least as tall as its font's line with room above and below: a script with
    // taller lines (Arabic) gets taller rows rather than cut ones.
    const auto oneLine = [](int least, const QFont& font, int room) {
        // With a least height of 32 and room of 10, a 16-pixel line gives 32, since 26 is too
        // little, and a 26-pixel line gives 36.
        return std::max(least, TextBlock::height(font, 1) + room);
    };
    switch (item.kind) {
    case Kind::type: return oneLine(32, Theme::system(13, QFont::DemiBold), 10);
    case Kind::group: return oneLine(32, Theme::uiMedium(), 10);
    case Kind::note: return oneLine(30, Theme::uiSmall(), 10);
    case Kind::earlierYears: {
        // Sets aside a flat 120 pixels for the amount: a list 800 wide leaves 800 - 48 - 52 - 24 -
        // 120 = 556 for the label.
        const int textWidth = width - 2 * inset - codeColumn - 2 * rowGap - 120;
        const int lines = static_cast<int>(
            TextBlock::lines(Theme::system(13, QFont::Medium),
                             kelvo::tr("Earnings from earlier years · not posted"), std::max(60, textWidth), 2)
                .size());
        // The 16 is 8 above and 8 below the lines; paintEarlierYears centres the block in the row.
        return std::max(34, 16 + TextBlock::height(Theme::system(13, QFont::Medium), lines));
    }
    case Kind::account: {
        const QString name = QString::fromStdString(item.row->account.name);
        const QString balance = money(item.row->balance, props_.currency);
        // The same sum as `room` in paintAccount, and it has to stay so, or the name would wrap
        // differently when measured and when drawn. At width 800 with no indent and a balance 80
        // wide, the name gets 800 - 48 - 52 - 24 - 80 = 596.
        const int nameWidth = width - 2 * inset - item.indent - codeColumn - 2 * rowGap -
                              Painting::textWidth(Theme::amount(12, QFont::Medium), balance);
        // A name that isn't long stays on one line, cut if need be, with its tags beside it, so
        // neither adds to the height.
        if (!ChartRows::isLongName(name)) return oneLine(34, nameFont(), 12);
        const int lines = static_cast<int>(nameLines(name, std::max(60, nameWidth)).size());
        // The tags' line under a long name, when there are tags.
        const bool tagged = props_.labels && !tagList(ChartRows::tags(*item.row, *props_.labels)).empty();
        // From the top: 8 of margin, the name's lines, 3 of gap and 18 for the tags when there are
        // some, then 8 of margin. Two 16-pixel lines with tags make 8 + 32 + 21 + 8 = 69.
        return std::max(34, 8 + TextBlock::height(nameFont(), lines) + (tagged ? 3 + 18 : 0) + 8);
    }
    }
    return 32;
}

// Fills `tops_` with one entry more than there are items, the last being the bottom of the list.
// Heights of 32, 34 and 34 give 0, 32, 66 and 100, so row i lies between entries i and i + 1.
void ChartList::layOut() {
    // Before the widget has a width it is laid out for 800, the width sizeHint also falls back on.
    const int w = width() > 0 ? width() : 800;
    if (w == laidOutWidth_) return;
    laidOutWidth_ = w;
    tops_.clear();
    int y = 0;
    for (const Item& item : props_.items) {
        tops_.push_back(y);
        y += itemHeight(item, w);
    }
    tops_.push_back(y);
}

// Adds the heights up afresh and leaves `tops_` alone, as the width asked about may not be the one
// the list ends up with.
int ChartList::heightForWidth(int width) const {
    int y = 0;
    for (const Item& item : props_.items) y += itemHeight(item, width);
    return y;
}

QSize ChartList::sizeHint() const { return {800, heightForWidth(width() > 0 ? width() : 800)}; }

// The extra last entry of `tops_` gives the last row its bottom. An index beyond the rows, or a
// list not laid out yet, yields an empty rectangle.
QRect ChartList::itemRect(std::size_t index) const {
    if (index + 1 >= tops_.size()) return {};
    return QRect(0, tops_[index], width(), tops_[index + 1] - tops_[index]);
}

// Items that aren't accounts may have no row, hence the null check. The result is empty when the
// account isn't among the current items.
std::optional<std::size_t> ChartList::indexOf(const Uuid& id) const {
    for (std::size_t i = 0; i < props_.items.size(); ++i)
        if (props_.items[i].row && props_.items[i].row->account.id == id) return i;
    return std::nullopt;
}

QRect ChartList::sectionRect(AccountType type) const {
    for (std::size_t i = 0; i < props_.items.size(); ++i)
        if (props_.items[i].kind == Kind::type && props_.items[i].type == type) return itemRect(i);
    return {};
}

// Matches type and name together, so groups of the same name under two types stay apart. The name
// is compared as stored, not as the translated text on screen. No match gives an empty rectangle.
QRect ChartList::groupMenuRect(AccountType type, std::string_view name) const {
    for (std::size_t i = 0; i < props_.items.size(); ++i) {
        const Item& item = props_.items[i];
        if (item.kind == Kind::group && item.type == type && item.group->name == name)
            return menuButtonRect(item, itemRect(i));
    }
    return {};
}

// The top edge belongs to a row and the bottom edge to the next: with tops 0, 32 and 66, a y of 32
// is in the second row. Points above or below the rows give nothing, and x isn't looked at.
std::optional<std::size_t> ChartList::itemAt(QPoint point) const {
    for (std::size_t i = 0; i + 1 < tops_.size(); ++i)
        if (point.y() >= tops_[i] && point.y() < tops_[i + 1]) return i;
    return std::nullopt;
}

void ChartList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Done at once rather than at the next paint, because hit testing reads `tops_` without laying
    // out first.
    layOut();
}

// Where "Show" stands in a note's row, used both to draw the word and to test clicks. It repeats
// paintNote's placing of the text before it: without indent, a text 200 wide in a row of 800 puts
// the button at 24 + 52 + 8 + 200 + 8 = 292.
QRect ChartList::showButtonRect(const Item& item, const QRect& rect) const {
    const Mirror m{rect, layoutDirection() == Qt::RightToLeft};
    QFont font = Theme::uiSmall();
    // The weight paintNote draws the word in; measured in the regular weight, the rectangle could
    // be too narrow for it.
    font.setWeight(QFont::Medium);
    const QString text = ChartRows::noteText(*item.note);
    const int x = inset + item.indent + codeColumn + 8 +
                  std::min(Painting::textWidth(listTagFont(), text), std::max(0, rect.width() / 2)) + 8;
    return m.at(x, rect.top(), Painting::textWidth(font, kelvo::tr("Show")), rect.height()).toRect();
}

// Shared by paintGroup and menuButtonRect, which keeps the clickable area on the drawn button when
// a name is cut.
int ChartList::groupNameWidth(const Item& item, const QRect& rect) const {
    // The name takes what the row leaves after the folder, the count, the badge, the menu
    // button and the total; a longer name is cut with an ellipsis.
    const ChartTree::Group& group = *item.group;
    // In order: 40 to the folder, its box of 14, gaps of 8 either side of the name, the count, 8,
    // the button of 22, 8, the total and the margin.
    int others = 40 + 14 + 8 + 8 +
                 Painting::textWidth(Theme::uiSmall(), QString::fromStdString(L10n::number(group.count))) + 8 + 22 + 8 +
                 Painting::textWidth(Theme::amount(12), money(group.total, props_.currency)) + inset;
    if (group.nameMatches) {
        const QString badge = kelvo::tr("group name matches");
        others += Badge::widthFor({badge, ColorRole::info, ColorRole::info, std::nullopt}, badge) + 8;
    }
    // If the other parts take 300 of a row of 800, up to 500 is left: a name 120 wide keeps 120
    // and one 600 wide is cut to 500. A very narrow row still grants 40.
    const int room = std::max(40, rect.width() - others);
    return std::min(Painting::textWidth(Theme::uiMedium(), accountGroupText(group.name)), room);
}

// Walks the same steps as paintGroup, badge included, so the two must change together. With a name
// of 100, a count of 10 and no badge the button starts at 62 + 100 + 8 + 10 + 8 = 188.
QRect ChartList::menuButtonRect(const Item& item, const QRect& rect) const {
    const Mirror m{rect, layoutDirection() == Qt::RightToLeft};
    const QString count = QString::fromStdString(L10n::number(item.group->count));
    int x = 40 + 14 + 8 + groupNameWidth(item, rect) + 8 + Painting::textWidth(Theme::uiSmall(), count) + 8;
    if (item.group->nameMatches) {
        const QString badge = kelvo::tr("group name matches");
        x += Badge::widthFor({badge, ColorRole::info, ColorRole::info, std::nullopt}, badge) + 8;
    }
    return m.at(x, rect.top() + (rect.height() - 22) / 2, 22, 22).toRect();
}

QVariant ChartList::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The row the keys are on is where the focus is: a scroll area brings it into view.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

void ChartList::paintEvent(QPaintEvent* event) {
    layOut();
    QPainter painter(this);
    for (std::size_t i = 0; i < props_.items.size(); ++i) {
        const QRect rect = itemRect(i);
        // Only rows touching the area to be redrawn are painted, which keeps small updates of a
        // long list cheap.
        if (!rect.intersects(event->rect())) continue;
        const Item& item = props_.items[i];
        switch (item.kind) {
        case Kind::type: paintType(painter, item, rect); break;
        case Kind::account: paintAccount(painter, item, rect); break;
        case Kind::note: paintNote(painter, item, rect); break;
        case Kind::group: paintGroup(painter, item, rect); break;
        case Kind::earlierYears: paintEarlierYears(painter, item, rect); break;
        }
    }
    // Painted last, because section headings and the selected row fill their backgrounds and would
    // cover it.
    cursor_->paint(painter);
}

void ChartList::paintType(QPainter& painter, const Item& item, const QRect& rect) const {
    const Mirror m{rect, layoutDirection() == Qt::RightToLeft};
    const ChartTree::Section& section = *item.section;
    painter.fillRect(rect, Theme::color(ColorRole::bgSidebar));
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    const bool folded = props_.collapsed.contains(section.type);
    // The two chevrons can differ in size; centring either in a box of 14 keeps the title in place
    // when the section folds.
    const QPixmap chevron = Painting::symbol(this, folded ? QStringLiteral("chevron.forward") : QStringLiteral("chevron.down"),
                                             10, Icons::Weight::semibold, ColorRole::textTertiary);
    const QSizeF size = chevron.deviceIndependentSize();
    painter.drawPixmap(m.at(inset + (14 - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2,
                            size.width(), size.height())
                           .topLeft(),
                       chevron);
    double x = inset + 14 + 8;
    // Draws a piece of text at `x` and moves `x` past it and a gap of 8, so the order of the calls
    // below is the order on screen.
    const auto text = [&](const QFont& font, ColorRole role, const QString& shown) {
        painter.setFont(font);
        painter.setPen(Theme::color(role));
        const int w = Painting::textWidth(font, shown);
        Painting::drawText(painter, m.at(x, rect.top(), w, rect.height()), Qt::AlignVCenter | Qt::AlignLeading, shown);
        x += w + 8;
    };
    text(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, trKit(PickerOptions::sectionTitle(section.type)));
    text(Theme::uiSmall(), ColorRole::textTertiary, QString::fromStdString(L10n::number(section.count)));
    const QString shown = ChartRows::shownNote(section);
    if (!shown.isEmpty()) text(Theme::uiSmall(), ColorRole::textTertiary, shown);
    const QFont totalFont = Theme::amount(12, QFont::DemiBold);
    const QString total = money(section.total, props_.currency);
    const int w = Painting::textWidth(totalFont, total);
    painter.setFont(totalFont);
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, m.at(rect.width() - inset - w, rect.top(), w, rect.height()),
                       Qt::AlignVCenter | Qt::AlignTrailing, total);
}

// Draws one of two layouts. A short name shares a single centred line with its tags; a long one
// starts 8 below the top, may wrap to a second line and has its tags underneath. itemHeight makes
// the same choice by the same isLongName test.
void ChartList::paintAccount(QPainter& painter, const Item& item, const QRect& rect) const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const Mirror m{rect, rtl};
    const ChartTree::Row& row = *item.row;
    const Account& account = row.account;
    // `selectedID` is optional: with no selection the comparison is false for every account.
    const bool selected = props_.selectedID == account.id;
    Painting::selectedRow(painter, QRectF(rect), selected, layoutDirection());
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    const double lead = inset + item.indent;
    const QString name = QString::fromStdString(account.name);
    const bool longName = ChartRows::isLongName(name);
    const int top = rect.top() + (longName ? 8 : 0);
    // Code and balance are centred vertically in this height: the first line of a long name, or
    // the whole row for a short one.
    const int lineHeight = longName ? TextBlock::height(nameFont(), 1) : rect.height();

    // Code, balance.
    const QFont codeFont = Theme::amount(12);
    painter.setFont(codeFont);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const QString code = QFontMetricsF(codeFont).elidedText(QString::fromStdString(account.code), Qt::ElideRight, codeColumn);
    painter.drawText(m.at(lead, top + (longName ? 1 : 0), codeColumn, lineHeight),
                     Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), code);
    const QFont balanceFont = Theme::amount(12, QFont::Medium);
    const QString balance = money(row.balance, props_.currency);
    const int balanceWidth = Painting::textWidth(balanceFont, balance);
    painter.setFont(balanceFont);
    // The first test wins, so a revealed account's balance is dimmed whether it is negative or
    // not.
    painter.setPen(Theme::color(row.isRevealed            ? ColorRole::textTertiary
                                : row.balance.isNegative() ? ColorRole::textSecondary
                                                           : ColorRole::textPrimary));
    painter.drawText(m.at(rect.width() - inset - balanceWidth, top + (longName ? 1 : 0), balanceWidth, lineHeight),
                     Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight), balance);

    // The name, its match picked out, then the tags beside it or under it.
    const double nameX = lead + codeColumn + rowGap;
    const double room = rect.width() - inset - balanceWidth - rowGap - nameX;
    const ChartRows::Tags tags = props_.labels ? ChartRows::tags(row, *props_.labels) : ChartRows::Tags{};
    const std::vector<Tag> tagItems = tagList(tags);
    const int tagWidth = tagsWidth(tagItems);
    // A short name gives up space to the tags: with 300 of room and tags 76 wide it gets 300 - 76
    // - 6 = 218, and at least 40. A long name uses the full room, since its tags go below.
    const QStringList lines =
        longName ? nameLines(name, static_cast<int>(room))
                 : QStringList{QFontMetricsF(nameFont()).elidedText(
                       name, Qt::ElideRight, std::max(40.0, room - (tagWidth > 0 ? tagWidth + 6 : 0)))};
    const std::optional<ChartRows::Range> found =
        row.nameMatches ? ChartRows::nameMatch(name, props_.query) : std::nullopt;
    const bool matched = found.has_value();
    const ChartRows::Range match = found.value_or(ChartRows::Range{});
    const ColorRole nameRole = account.isArchived ? ColorRole::textTertiary : ColorRole::textPrimary;
    // The match is counted in characters of the whole name, and `offset` is how many of them the
    // lines drawn so far held, which lets a match run over a line break.
    int offset = 0;
    double lastLineWidth = 0;
    const int nameLineHeight = TextBlock::height(nameFont(), 1);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QTextLayout layout(line, nameFont());
        QList<QTextLayout::FormatRange> formats;
        QTextLayout::FormatRange all;
        all.start = 0;
        all.length = static_cast<int>(line.size());
        all.format.setForeground(Theme::color(nameRole));
        formats << all;
        if (matched && match.start < offset + line.size() && match.start + match.length > offset) {
            QTextLayout::FormatRange picked;
            // Cuts the match down to this line. For a match of 6 characters from 10 and a first
            // line of 12, that line colours 2 characters from 10 and the second, at offset 12,
            // colours 4 from its start.
            picked.start = static_cast<int>(std::max<qsizetype>(0, match.start - offset));
            picked.length = static_cast<int>(std::min<qsizetype>(line.size(), match.start + match.length - offset) - picked.start);
            picked.format.setForeground(Theme::color(ColorRole::accentText));
            formats << picked;
        }
        layout.setFormats(formats);
        QTextOption option;
        option.setTextDirection(Painting::textDirection(line, layoutDirection()));
        layout.setTextOption(option);
        layout.beginLayout();
        // One line is enough, because the text was already broken or cut to fit.
        QTextLine textLine = layout.createLine();
        textLine.setLineWidth(room);
        layout.endLayout();
        const double w = textLine.naturalTextWidth();
        lastLineWidth = w;
        const double y = longName ? top + i * nameLineHeight : rect.top() + (rect.height() - nameLineHeight) / 2.0;
        const QRectF box = m.at(nameX, y, w, nameLineHeight);
        // Takes off whatever distance the text has from the left of its layout line, so that it
        // starts exactly at the box in either writing direction.
        layout.draw(&painter, QPointF(box.left() - (textLine.naturalTextRect().left()), box.top()));
        offset += line.size();
    }

    // Tags.
    double x = longName ? nameX : nameX + lastLineWidth + 6;
    // The 3 of gap and 18 of height under a long name are the ones itemHeight adds for tags.
    const double tagTop = longName ? top + lines.size() * nameLineHeight + 3 : rect.top() + (rect.height() - 18) / 2.0;
    for (const Tag& tag : tagItems) {
        const QRectF box = m.at(x, tagTop, tag.width, 18);
        switch (tag.kind) {
        case Tag::Kind::text:
            painter.setFont(listTagFont());
            painter.setPen(Theme::color(ColorRole::textTertiary));
            Painting::drawText(painter, box, Qt::AlignVCenter | Qt::AlignLeading, tag.text);
            break;
        case Tag::Kind::role: {
            Painting::roundedBox(painter, box, 9, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
            const QPixmap lock =
                Painting::symbol(this, QStringLiteral("lock"), 10.5, Icons::Weight::regular, ColorRole::textTertiary);
            const QSizeF size = lock.deviceIndependentSize();
            // Mirrored a second time, now within the pill, so the lock stays on the leading side
            // of the label in a right-to-left list.
            const QRectF lockAt = Mirror{box.toRect(), rtl}.at(6, box.top() + (18 - size.height()) / 2, size.width(),
                                                                size.height());
            painter.drawPixmap(lockAt.topLeft(), lock);
            painter.setFont(roleFont());
            painter.setPen(Theme::color(ColorRole::textTertiary));
            const double textX = 6 + size.width() + 3;
            Painting::drawText(painter, Mirror{box.toRect(), rtl}.at(textX, box.top(), box.width() - textX - 6, 18),
                               Qt::AlignVCenter | Qt::AlignLeading, tag.text);
            break;
        }
        case Tag::Kind::mismatch: {
            const QPixmap warning = Painting::symbol(this, QStringLiteral("exclamationmark.triangle"), 11,
                                                     Icons::Weight::regular, ColorRole::warning);
            const QSizeF size = warning.deviceIndependentSize();
            painter.drawPixmap(QPointF(box.left(), box.top() + (18 - size.height()) / 2), warning);
            break;
        }
        case Tag::Kind::archived:
            // The badge is 20 high in a tag line of 18; starting one pixel higher keeps it
            // centred.
            Badge::paint(painter, QRect(qRound(box.left()), qRound(box.top() - 1), tag.width, 20),
                         {tag.text, ColorRole::textSecondary, ColorRole::bgActive, QStringLiteral("archivebox")},
                         tag.text, layoutDirection(), devicePixelRatioF());
            break;
        }
        // The gap has to equal the one in tagsWidth, which decided how much of a short name was
        // cut.
        x += tag.width + 6;
    }
}

void ChartList::paintNote(QPainter& painter, const Item& item, const QRect& rect) const {
    const Mirror m{rect, layoutDirection() == Qt::RightToLeft};
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    const double lead = inset + item.indent;
    const QPixmap box = Painting::symbol(this, QStringLiteral("archivebox"), 10, Icons::Weight::regular, ColorRole::textTertiary);
    const QSizeF size = box.deviceIndependentSize();
    // Sets the symbol against the trailing end of the code column, next to the text that starts 8
    // further on.
    painter.drawPixmap(m.at(lead + codeColumn - size.width(), rect.top() + (rect.height() - size.height()) / 2,
                            size.width(), size.height())
                           .topLeft(),
                       box);
    const QFont amountFont = Theme::amount(12);
    const QString amount = money(item.note->balance, props_.currency);
    const int amountWidth = Painting::textWidth(amountFont, amount);
    const QString text = ChartRows::noteText(*item.note);
    const double textX = lead + codeColumn + 8;
    // At most half the row, the same limit as in showButtonRect; a longer text is cut so that it
    // can't run under "Show".
    const int textWidth = std::min(Painting::textWidth(listTagFont(), text), std::max(0, rect.width() / 2));
    painter.setFont(listTagFont());
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, m.at(textX, rect.top(), textWidth, rect.height()), Qt::AlignVCenter | Qt::AlignLeading,
                       QFontMetricsF(listTagFont()).elidedText(text, Qt::ElideRight, textWidth));
    QFont showFont = Theme::uiSmall();
    showFont.setWeight(QFont::Medium);
    painter.setFont(showFont);
    painter.setPen(Theme::color(ColorRole::accentText));
    Painting::drawText(painter, QRectF(showButtonRect(item, rect)), Qt::AlignVCenter | Qt::AlignLeading, kelvo::tr("Show"));
    painter.setFont(amountFont);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, m.at(rect.width() - inset - amountWidth, rect.top(), amountWidth, rect.height()),
                       Qt::AlignVCenter | Qt::AlignTrailing, amount);
}

// Places the folder, name, count and badge by advancing `x`, but takes the menu button from
// menuButtonRect, the rectangle clicks and tooltips are tested against.
void ChartList::paintGroup(QPainter& painter, const Item& item, const QRect& rect) const {
    const Mirror m{rect, layoutDirection() == Qt::RightToLeft};
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    const ChartTree::Group& group = *item.group;
    const QPixmap folder = Painting::symbol(this, QStringLiteral("folder"), 11, Icons::Weight::regular, ColorRole::textTertiary);
    const QSizeF size = folder.deviceIndependentSize();
    painter.drawPixmap(m.at(40 + (14 - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2, size.width(),
                            size.height())
                           .topLeft(),
                       folder);
    double x = 40 + 14 + 8;
    const QString name = accountGroupText(group.name);
    const int nameWidth = groupNameWidth(item, rect);
    painter.setFont(Theme::uiMedium());
    painter.setPen(Theme::color(ColorRole::textSecondary));
    Painting::drawText(painter, m.at(x, rect.top(), nameWidth, rect.height()), Qt::AlignVCenter | Qt::AlignLeading,
                       QFontMetricsF(Theme::uiMedium()).elidedText(name, Qt::ElideRight, nameWidth));
    x += nameWidth + 8;
    const QString count = QString::fromStdString(L10n::number(group.count));
    painter.setFont(Theme::uiSmall());
    painter.setPen(Theme::color(ColorRole::textTertiary));
    const int countWidth = Painting::textWidth(Theme::uiSmall(), count);
    painter.drawText(m.at(x, rect.top(), countWidth, rect.height()), Qt::AlignCenter, count);
    x += countWidth + 8;
    if (group.nameMatches) {
        const QString badge = kelvo::tr("group name matches");
        const Badge::Props look{badge, ColorRole::info, ColorRole::info, std::nullopt};
        const int w = Badge::widthFor(look, badge);
        const QRectF box = m.at(x, rect.top() + (rect.height() - 20) / 2.0, w, 20);
        Badge::paint(painter, box.toRect(), look, badge, layoutDirection(), devicePixelRatioF(), 0.14);
    }
    const QRect menu = menuButtonRect(item, rect);
    const QPixmap dots = Painting::symbol(this, QStringLiteral("ellipsis"), 11, Icons::Weight::semibold, ColorRole::textTertiary);
    const QSizeF dotsSize = dots.deviceIndependentSize();
    // QRect::center() rounds down for an even size: 10 for a button 22 wide. The + 1 gives the
    // true middle, 11, on which the symbol is centred.
    painter.drawPixmap(QPointF(menu.center().x() + 1 - dotsSize.width() / 2, menu.center().y() + 1 - dotsSize.height() / 2),
                       dots);
    const QFont totalFont = Theme::amount(12);
    const QString total = money(group.total, props_.currency);
    const int w = Painting::textWidth(totalFont, total);
    painter.setFont(totalFont);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, m.at(rect.width() - inset - w, rect.top(), w, rect.height()),
                       Qt::AlignVCenter | Qt::AlignTrailing, total);
}

// Dereferences the section's `earlierYears`, so an item of this kind must come from a section that
// has that amount.
void ChartList::paintEarlierYears(QPainter& painter, const Item& item, const QRect& rect) const {
    const Mirror m{rect, layoutDirection() == Qt::RightToLeft};
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
    const QPixmap symbol = Painting::symbol(this, QStringLiteral("function"), 11, Icons::Weight::regular, ColorRole::textTertiary);
    const QSizeF size = symbol.deviceIndependentSize();
    painter.drawPixmap(m.at(inset, rect.top() + (rect.height() - size.height()) / 2, size.width(), size.height()).topLeft(),
                       symbol);
    const QFont amountFont = Theme::amount(12, QFont::Medium);
    const QString amount = money(*item.section->earlierYears, props_.currency);
    const int amountWidth = Painting::textWidth(amountFont, amount);
    const QFont labelFont = Theme::system(13, QFont::Medium);
    const double x = inset + codeColumn + rowGap;
    const double room = rect.width() - inset - amountWidth - rowGap - x;
    const QStringList lines =
        TextBlock::lines(labelFont, kelvo::tr("Earnings from earlier years · not posted"), static_cast<int>(room), 2);
    painter.setFont(labelFont);
    painter.setPen(Theme::color(ColorRole::textSecondary));
    const int lineHeight = TextBlock::height(labelFont, 1);
    // Centres the lines as a block: two lines of 17 in a row of 50 start 8 below its top.
    double y = rect.top() + (rect.height() - lineHeight * lines.size()) / 2.0;
    for (const QString& line : lines) {
        Painting::drawText(painter, m.at(x, y, room, lineHeight), Qt::AlignVCenter | Qt::AlignLeading, line);
        y += lineHeight;
    }
    // Only the font changes for the amount; it keeps the label's colour.
    painter.setFont(amountFont);
    Painting::drawText(painter, m.at(rect.width() - inset - amountWidth, rect.top(), amountWidth, rect.height()),
                       Qt::AlignVCenter | Qt::AlignTrailing, amount);
}

void ChartList::mousePressEvent(QMouseEvent* event) {
    // Remembers the row the press began on, for mouseReleaseEvent to compare with.
    pressed_ = itemAt(event->position().toPoint());
    const std::optional<std::size_t> index = pressed_;
    if (event->button() == Qt::RightButton && index && props_.items[*index].kind == Kind::group) {
        const Item& item = props_.items[*index];
        // The menu is the whole action of a right click, so no pressed row is left behind for a
        // later release.
        pressed_.reset();
        // A rectangle of one pixel at the pointer, so the menu opens where the click was and not
        // at the button.
        if (onGroupMenu) onGroupMenu(item.type, item.group->name, QRect(event->position().toPoint(), QSize(1, 1)));
        return;
    }
    QWidget::mousePressEvent(event);
}

void ChartList::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<std::size_t> index = itemAt(event->position().toPoint());
    // Acts only when the left button comes up on the row it went down on; sliding to another row
    // before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !index || index != pressed_) return;
    pressed_.reset();
    const Item& item = props_.items[*index];
    const QRect rect = itemRect(*index);
    const QPoint at = event->position().toPoint();
    // A note and a group act from their button; every other row from anywhere on it.
    if (item.kind == Kind::note && !showButtonRect(item, rect).adjusted(-4, 0, 4, 0).contains(at)) return;
    if (item.kind == Kind::group && !menuButtonRect(item, rect).contains(at)) return;
    press(*index);
}

// Tooltips are chosen by position at the moment they are asked for, because the rows have no
// widgets to carry their own.
bool ChartList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<std::size_t> index = itemAt(help->pos());
        QString text;
        if (index) {
            const Item& item = props_.items[*index];
            if (item.kind == Kind::earlierYears) {
                text = kelvo::tr("Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.");
            } else if (item.kind == Kind::group && menuButtonRect(item, itemRect(*index)).contains(help->pos())) {
                text = kelvo::tr("Group actions");
            } else if (item.kind == Kind::account && props_.labels) {
                const ChartRows::Tags tags = ChartRows::tags(*item.row, *props_.labels);
                // An account can have both a mismatch and a role; the one tooltip then explains
                // the mismatch.
                if (tags.mismatch) text = ChartRows::mismatchHelp(*tags.mismatch);
                else if (tags.role) text = ChartRows::roleText(*tags.role).help;
            }
        }
        // Takes away the text of the row the pointer was on before, when the new position has
        // none.
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace kelvo

#include "moc_ChartList.cpp"
