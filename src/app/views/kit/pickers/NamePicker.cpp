/*
 * Shows a chosen name in a field and opens a searchable list under it, where a name can be picked,
 * cleared or created. Typed text is kept in query_, from which fillRows has NamePickerModel work
 * out the rows and builds a PickRow for each. A click or Return then closes the list and reports
 * through onPick, with no value for the "none" row. The selection lives in props_ and changes only
 * through setProps, so the field shows a pick once the owner hands it back. The search box and the
 * rows belong to the open list, so code that can run without one tests searchBox_ and rows_ first.
 * The last function prepares the props for choosing an account group.
 */
#include "app/views/kit/pickers/NamePicker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/l10n/AccountGroupText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/TypeAhead.h"
#include "core/base/TextKey.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/chart/AccountGroups.h"

namespace kelvo {

PickRow::PickRow(QWidget* parent) : KitButton(parent) {
    // Makes Qt repaint the row as the pointer enters and leaves, which the background in
    // paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void PickRow::setProps(const Props& props) {
    // Equal props end here, without a repaint or new accessible texts.
    if (props == props_) return;
    props_ = props;
    setAccessibleName(props_.title);
    // The count it shows beside the name ("3 holdings").
    setAccessibleDescription(props_.detail.value_or(QString()));
    update();
}

QSize PickRow::sizeHint() const { return {292, 28}; }

// Works inwards from both ends: lead and trail hold the width already taken at each, and the title
// gets what is left, shortened if need be. In a row 292 wide with only a detail of 60, trail
// becomes 8 + 60 + 8 = 76 and the title has 292 - 8 - 76 = 208.
void PickRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (underMouse() || props_.accent)
        Painting::roundedBox(painter, QRectF(rect()), 5, Theme::color(ColorRole::bgHover), {}, 0);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double lead = 8;
    double trail = 8;
    // Takes x from the leading edge and flips it for right-to-left: in a width of 292, x 8 with a
    // width of 20 lands at 264.
    const auto at = [&](double x, double w) { return QRectF(rtl ? width() - x - w : x, 0, w, height()); };
    if (props_.symbol) {
        const QPixmap icon =
            Painting::symbol(this, *props_.symbol, 11, Icons::Weight::regular, ColorRole::accentText);
        const QSizeF size = icon.deviceIndependentSize();
        const QRectF box = at(lead, size.width());
        painter.drawPixmap(QPointF(box.x(), (height() - size.height()) / 2), icon);
        lead += size.width() + 8;
    }
    // Placed before the detail, so the check mark takes the outermost place at the trailing end
    // and the detail moves inwards.
    if (props_.isOn) {
        const QPixmap check =
            Painting::symbol(this, QStringLiteral("checkmark"), 11, Icons::Weight::semibold, ColorRole::accentText);
        const QSizeF size = check.deviceIndependentSize();
        const QRectF box = at(width() - trail - size.width(), size.width());
        painter.drawPixmap(QPointF(box.x(), (height() - size.height()) / 2), check);
        trail += size.width() + 8;
    }
    if (props_.detail) {
        painter.setFont(Theme::system(11));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const int w = Painting::textWidth(painter.font(), *props_.detail);
        Painting::drawText(painter, at(width() - trail - w, w), Qt::AlignVCenter | Qt::AlignLeading, *props_.detail);
        trail += w + 8;
    }
    painter.setFont(Theme::ui());
    // The accent wins when a row is both accented and muted.
    painter.setPen(Theme::color(props_.accent  ? ColorRole::accentText
                                : props_.muted ? ColorRole::textSecondary
                                               : ColorRole::textPrimary));
    // In a very narrow row the two ends can take more than the whole width; the title's width then
    // stops at 0 instead of going negative.
    const QRectF titleAt = at(lead, std::max(0.0, width() - lead - trail));
    Painting::drawText(painter, titleAt, Qt::AlignVCenter | Qt::AlignLeading,
                       QFontMetricsF(painter.font()).elidedText(props_.title, Qt::ElideRight, titleAt.width()));
}

NamePicker::NamePicker(QWidget* parent) : KitButton(parent) {
    showsFieldFocus();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(30);
    setFont(Theme::ui());
    onClick = [this] {
        if (popover_.isOpen())
            popover_.close();
        else
            open();
    };
    Painting::followTheme(this);
}

void NamePicker::setProps(Props props) {
    props_ = std::move(props);
    nameAsFallback(accessibleValue()); // until a row names it
    // Brings an open list in line with the new props. Only the rows are rebuilt: the search prompt
    // and the footer are set in buildList and stay as they are until the next opening.
    if (rows_) fillRows();
    update();
}

QSize NamePicker::sizeHint() const { return {240, 30}; }

void NamePicker::open() {
    // Cleared before the popover opens, because buildList fills the rows from query_ and would
    // otherwise start with the last search.
    query_.clear();
    popover_.open(this, Edge::bottom, [this] { return buildList(); });
    // The focus moves on a later turn of the event loop, once the current event is done. The list
    // may have closed by then, hence the test, and with this picker as context the call is dropped
    // if the picker is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (searchBox_) searchBox_->setFocus(Qt::PopupFocusReason);
    });
}

void NamePicker::keyPressEvent(QKeyEvent* event) {
    // A Space presses the field, as it does any button.
    if (!popover_.isOpen() && isEnabled() && event->key() != Qt::Key_Space &&
        TypeAhead::types(event->text(), event->modifiers())) {
        // The order matters: open clears the query and builds the search box, and only then can
        // the typed character go in as the first of the search. The character that opened the list
        // is therefore not lost.
        open();
        search(event->text());
        return;
    }
    KitButton::keyPressEvent(event);
}

void NamePicker::search(const QString& text) {
    query_ = text;
    // Setting the text from code emits no textEdited, so the rows are filled explicitly below. An
    // equal text is left alone, as setting it again would move the caret to the end.
    if (searchBox_ && searchBox_->text() != text) searchBox_->setText(text);
    fillRows();
}

// Return takes whatever the model finds for the query; when it finds nothing, the list stays open
// and nothing is reported.
void NamePicker::submit() {
    if (const std::optional<std::string> picked = NamePickerModel::submit(props_.source, query_.toStdString()))
        choose(*picked);
}

void NamePicker::choose(const std::string& name) {
    // Settled before the list closes: the name can be the copy held by a clicked row's handler,
    // which belongs to the list. The props' lookup of existing names goes in too, so a typed name
    // can come out in the spelling already in use.
    const std::string value = NamePickerModel::choose(name, props_.existing);
    popover_.close();
    if (onPick) onPick(value);
}

namespace {

// A line edit that hands Return and Enter to onReturn when it is set and leaves other keys to
// QLineEdit.
class SearchBox : public QLineEdit {
public:
    std::function<void()> onReturn;
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onReturn) {
            onReturn();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// The search bar: the glass, the box and a hairline under them.
class SearchBar : public QWidget {
public:
    explicit SearchBar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(32);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap glass = Painting::symbol(this, QStringLiteral("magnifyingglass"), 11, Icons::Weight::regular,
                                               ColorRole::textTertiary);
        const QSizeF size = glass.deviceIndependentSize();
        // The glass sits 8 from the leading edge, which is the right one in right-to-left. The
        // margins that buildList gives the bar's layout leave room for it there.
        const double x = layoutDirection() == Qt::RightToLeft ? width() - 8 - size.width() : 8;
        painter.drawPixmap(QPointF(x, (height() - size.height()) / 2), glass);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    }
};

} // namespace

// Builds the popover's content: the search bar, the rows and an optional footer. It also sets
// searchBox_ and rows_, which the other methods use to reach into the open list.
QWidget* NamePicker::buildList() {
    auto* list = new QWidget;
    list->setFixedWidth(300);
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    auto* bar = new SearchBar(list);
    auto* box = new SearchBox(bar);
    box->setObjectName(QStringLiteral("pickerSearch"));
    box->setFrame(false);
    box->setFont(Theme::ui());
    box->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    box->setPlaceholderText(TextField::shownPlaceholder(trKit(props_.search.toStdString()), QGuiApplication::layoutDirection()));
    // Called by its prompt, which goes as typing starts.
    box->setAccessibleName(trKit(props_.search.toStdString()));
    // The caret of the empty box waits at the leading end, where typing starts.
    box->setAlignment(TextField::shownAlignment(Qt::AlignLeading | Qt::AlignVCenter, QGuiApplication::layoutDirection()));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Theme::color(ColorRole::textPrimary));
    palette.setColor(QPalette::PlaceholderText, Theme::color(ColorRole::textTertiary));
    box->setPalette(palette);
    auto* barLayout = new QHBoxLayout(bar);
    // Room for the glass at the leading edge, which is the right one in a right-to-left list.
    const int glassRoom = 8 + qRound(Icons::pixelsForPoints(11)) + 6;
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) barLayout->setContentsMargins(8, 0, glassRoom, 0);
    else barLayout->setContentsMargins(glassRoom, 0, 8, 0);
    barLayout->addWidget(box);
    box->onReturn = [this] { submit(); };
    // The box already holds the typed text, so only the query and the rows have to follow it.
    connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
        query_ = text;
        fillRows();
    });
    searchBox_ = box;
    layout->addWidget(bar);
    auto* rows = new QWidget(list);
    rows->setObjectName(QStringLiteral("pickerRows"));
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 4, 0, 4);
    rowsLayout->setSpacing(0);
    rows_ = rows;
    layout->addWidget(rows);
    if (props_.footer) {
        auto* footer = new TextLabel(Theme::system(11), ColorRole::textTertiary, list);
        footer->setWraps(true);
        footer->setText(trKit(props_.footer->toStdString()));
        footer->setContentsMargins(8, 0, 8, 8);
        layout->addWidget(footer);
    }
    // Comes after rows_ and its layout are set: without rows_ it would return at once, and it
    // casts that layout to a QVBoxLayout.
    fillRows();
    return list;
}

// Throws away all rows and builds them again from the props and the query. Does nothing while
// there is no list.
void NamePicker::fillRows() {
    if (!rows_) return;
    auto* layout = static_cast<QVBoxLayout*>(rows_->layout());
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hidden at once so that old rows do not show among the new ones, but deleted only
            // when control is back in the event loop. A refill reached from a row's own click thus
            // does not destroy that row while its handler runs.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the layout item over to the caller, and deleting it does not delete the
        // widget it held.
        delete item;
    }
    const NamePickerModel::List list = NamePickerModel::list(props_.source, query_.toStdString(), props_.selection);
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const NamePickerModel::Row& row = list.rows[i];
        // The heading goes in just ahead of the first suggested row, so it is part of the same
        // layout and is removed with the rows on the next fill.
        if (list.suggestedFrom == i) {
            // Held in a box of its own: the styled label's contents margins give way to the style
            // sheet's padding, which would set the heading against the list's edge and the row
            // above. Inset as the rows' titles are.
            auto* box = new QWidget(rows_);
            auto* boxLayout = new QVBoxLayout(box);
            boxLayout->setContentsMargins(8, 8, 8, 2);
            auto* heading = new TextLabel(Theme::system(10, QFont::DemiBold), ColorRole::textTertiary, box);
            QFont font = heading->font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
            heading->setFont(font);
            heading->setText(kelvo::tr("SUGGESTED"));
            boxLayout->addWidget(heading);
            layout->addWidget(box);
        }
        auto* pick = new PickRow(rows_);
        PickRow::Props look;
        const QString value = QString::fromStdString(row.value);
        switch (row.kind) {
        case NamePickerModel::Row::Kind::create:
            look.title = NamePickerModel::createTitle(props_.create.toStdString(), row.value);
            look.symbol = QStringLiteral("plus");
            look.accent = true;
            pick->setObjectName(QStringLiteral("pickCreate"));
            break;
        case NamePickerModel::Row::Kind::none:
            look.title = trKit(props_.none.toStdString());
            look.muted = true;
            pick->setObjectName(QStringLiteral("pickNone"));
            break;
        case NamePickerModel::Row::Kind::name:
            // The label may be a display form of the name, while a click still reports the plain
            // row.value.
            look.title = shown(row.value);
            // The count appears only when the row has one and the props say how to word it.
            if (row.count && props_.countLabel) look.detail = props_.countLabel(*row.count);
            break;
        case NamePickerModel::Row::Kind::suggestion:
            look.title = value;
            look.muted = true;
            break;
        }
        look.isOn = row.isOn;
        pick->setProps(look);
        const bool none = row.kind == NamePickerModel::Row::Kind::none;
        // Copied for the click handler, since row refers to a list that is gone once this method
        // returns.
        const std::string name = row.value;
        pick->onClick = [this, none, name] {
            if (!none) {
                choose(name);
                return;
            }
            popover_.close();
            // The "none" row reports an empty optional and skips choose, which would treat its
            // value as a name.
            if (onPick) onPick(std::nullopt);
        };
        layout->addWidget(pick);
    }
    if (list.showsEmptyNote) {
        auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, rows_);
        note->setWraps(true);
        note->setText(trKit(props_.empty.toStdString()));
        note->setContentsMargins(8, 8, 8, 8);
        layout->addWidget(note);
    }
    // Children added to a list on screen would show only on a later turn, unmeasured until
    // then: show them now, so the list and its popover take their size at once.
    for (int i = 0; i < layout->count(); ++i)
        if (QWidget* widget = layout->itemAt(i)->widget()) widget->show();
    // Sizes go from the inside out: first the rows, then the list around them, then the overlay
    // that holds the popover. Each step relies on the size of the one before it.
    rows_->adjustSize();
    if (QWidget* list = rows_->parentWidget()) list->adjustSize();
    if (OverlayLayer* layer = OverlayLayer::of(this)) layer->refit();
}

// Serves both as the accessible value and as the text painted in the field, so the two agree.
QString NamePicker::accessibleValue() const {
    return props_.selection ? shown(*props_.selection) : trKit(props_.none.toStdString());
}

void NamePicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The field is also drawn as focused while its list is open, since the keyboard focus is in
    // the search box then.
    Painting::fieldChrome(painter, QRectF(rect()), popover_.isOpen() || hasFieldFocus(), false);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto at = [&](double x, double w) { return QRectF(rtl ? width() - x - w : x, 0, w, height()); };
    const QPixmap icon = Painting::symbol(this, props_.symbol, 11, Icons::Weight::regular, ColorRole::textSecondary);
    const QSizeF iconSize = icon.deviceIndependentSize();
    painter.drawPixmap(QPointF(at(10, iconSize.width()).x(), (height() - iconSize.height()) / 2), icon);
    const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.up.chevron.down"), 10,
                                             Icons::Weight::semibold, ColorRole::textTertiary);
    const QSizeF chevronSize = chevron.deviceIndependentSize();
    painter.drawPixmap(
        QPointF(at(width() - 10 - chevronSize.width(), chevronSize.width()).x(), (height() - chevronSize.height()) / 2),
        chevron);
    // The text runs from 8 after the icon to 4 before the chevron, with 10 kept free at each end.
    // In a field 240 wide, an icon of 14 and a chevron of 10 give a start of 32 and a width of 240
    // - 32 - 10 - 10 - 4 = 184.
    const double textX = 10 + iconSize.width() + 8;
    const double textW = std::max(0.0, width() - textX - 10 - chevronSize.width() - 4);
    painter.setFont(Theme::ui());
    painter.setPen(Theme::color(props_.selection ? ColorRole::textPrimary : ColorRole::textDisabled));
    const QString text = accessibleValue();
    Painting::drawText(painter, at(textX, textW), Qt::AlignVCenter | Qt::AlignLeading,
                       QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, textW));
}

// For display only: the selection and the picks keep the name as it is stored.
QString NamePicker::shown(const std::string& name) const {
    return props_.shows ? props_.shows(name) : QString::fromStdString(name);
}

NamePicker::Props groupPickerProps(const Workspace& books, AccountType type, std::optional<std::string> selection) {
    NamePicker::Props props;
    props.selection = std::move(selection);
    props.source =
        NamePickerModel::groups(books, type, [](std::string_view key) { return accountGroupText(key).toStdString(); });
    props.symbol = QStringLiteral("folder");
    // These texts are stored as keys and go through trKit when the field or the list shows them;
    // the title for creating goes through NamePickerModel::createTitle instead.
    props.none = QString::fromUtf8(textKey("No group"));
    props.search = QString::fromUtf8(textKey("Find or create a group"));
    props.create = QString::fromUtf8(textKey("Create group “%@”"));
    props.empty = QString::fromUtf8(textKey("No groups for this type yet. Type a name to create one."));
    props.footer = QString::fromUtf8(textKey("Only groups for this account’s type are listed."));
    props.countLabel = [](int count) { return kelvo::trn("%ld accounts", "1 account", count); };
    props.shows = [](const std::string& name) { return accountGroupText(name); };
    // The group names are the books' own, in their order, so the first equal to the cleaned
    // typed name ignoring case and accents is the one the books already carry.
    props.existing = [names = props.source.names](const std::string& typed) -> std::optional<std::string> {
        // The typed name is cleaned and folded once, ahead of the loop; the stored names are
        // folded only for comparing and returned unchanged.
        const std::string folded = UnicodeText::folded(cleanGroupName(typed), true);
        for (const std::string& name : names)
            if (UnicodeText::folded(name, true) == folded) return name;
        return std::nullopt;
    };
    return props;
}

} // namespace kelvo

#include "moc_NamePicker.cpp"
