#include "app/views/banking/ImportReviewList.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/base/TextKey.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

constexpr double padX = 12;
constexpr double padY = 10;
constexpr double gap = 12;
constexpr double categoryWidth = 240;
constexpr double contactWidth = 150;
constexpr double amountWidth = 120;
constexpr double ruleIndent = 94;

// A statement's description is the bank's words: the text face, as every sentence.
QFont descriptionFont() { return Theme::system(12); }
QFont statusFont() { return Theme::system(11); }
QFont reviewNoteFont() { return Theme::system(10.5); }
QFont ruleFont() { return Theme::system(11.5); }
QFont ruleTextFont() { return Theme::amount(11, QFont::DemiBold); }
QString savedAsRule() { return kelvo::tr("saved as a rule"); }

// The text of a picker's field: the account's display name, else the placeholder.
QString accountText(const Workspace& books, const std::optional<Uuid>& id, const std::optional<Uuid>& bankID) {
    if (id && id != bankID) {
        for (const Account& account : books.accounts) {
            if (account.id == *id && !account.isArchived) return QString::fromStdString(account.displayName());
        }
    }
    return {};
}

QString contactText(const Workspace& books, const std::optional<Uuid>& id) {
    if (!id) return QStringLiteral("—");
    for (const Contact& contact : books.contacts) {
        if (contact.id == *id && !contact.isArchived) return QString::fromStdString(contact.name);
    }
    return {};
}

using Cell = ImportReviewList::Cell;

// The controls a row can have, in the order the keys visit them and assistive technologies
// list them.
constexpr Cell cellOrder[] = {Cell::include, Cell::category, Cell::contact, Cell::makeRule, Cell::ruleText};

// Where a control of a row lies in its layout: the ticks with a margin a click may fall in.
QRectF cellBox(const ImportReviewDelegate::Layout& l, Cell cell) {
    switch (cell) {
    case Cell::include: return l.include.adjusted(-4, -4, 4, 4);
    case Cell::category: return l.category;
    case Cell::contact: return l.contact;
    case Cell::makeRule: return l.ruleLine ? l.makeRule.adjusted(-4, -4, 4, 4) : QRectF();
    case Cell::ruleText: return l.ruleLine ? l.ruleText : QRectF();
    }
    return {};
}

// The keys' ring around the control they stand on, as the kit's buttons draw theirs.
void keysRing(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
    Painting::roundedBox(painter, box.adjusted(-2, -2, 2, 2), 7, QColor(Qt::transparent), Theme::color(ColorRole::accent), 2);
    painter.restore();
}

// The name of the tick that keeps a line in the import (the rule's tick is named by its sentence).
QString includeName() { return trc("Include", "statement line"); }

void checkbox(QPainter& painter, const QRectF& box, bool on, bool enabled) {
    painter.save();
    if (!enabled) painter.setOpacity(painter.opacity() * 0.45);
    if (on) {
        Painting::roundedBox(painter, box, 4, Theme::color(ColorRole::accent), {}, 0);
        const QPixmap mark = Icons::pixmap(QStringLiteral("checkmark"), Icons::pixelsForPoints(9), Icons::Weight::bold,
                                           ColorRole::onAccent, Qt::LeftToRight, painter.device()->devicePixelRatioF());
        const QSizeF size = mark.deviceIndependentSize();
        painter.drawPixmap(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), mark);
    } else {
        Painting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 4, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::borderStrong), 1);
    }
    painter.restore();
}

// A closed select: the field frame, its text (or the placeholder) and the chevron.
void field(QPainter& painter, const QRectF& box, const QString& text, const QString& placeholder, bool warn,
           Qt::LayoutDirection direction, double dpr) {
    Painting::fieldChrome(painter, box, false, false);
    if (warn) Painting::roundedBox(painter, box.adjusted(0.5, 0.5, -0.5, -0.5), 6, QColor(Qt::transparent), Theme::color(ColorRole::warning), 1);
    const BankingPaint::Mirror m{box, direction == Qt::RightToLeft};
    const double chevron = Icons::pixelsForPoints(10);
    BankingPaint::symbol(painter, m.at(box.width() - 10 - chevron, 0, chevron, box.height()).translated(0, box.top()),
                         QStringLiteral("chevron.up.chevron.down"), 10, ColorRole::textTertiary, direction, dpr);
    const bool empty = text.isEmpty();
    BankingPaint::line(painter, m.at(10, box.top(), box.width() - 24 - chevron, box.height()), empty ? placeholder : text,
                       Theme::ui(), empty ? ColorRole::textDisabled : ColorRole::textPrimary);
}

} // namespace

void ImportReviewModel::setShown(std::vector<std::size_t> shown) {
    beginResetModel();
    shown_ = std::move(shown);
    rowOfCandidate_.assign(shown_.empty() ? 0 : *std::max_element(shown_.begin(), shown_.end()) + 1, -1);
    for (std::size_t row = 0; row < shown_.size(); ++row) rowOfCandidate_[shown_[row]] = static_cast<int>(row);
    endResetModel();
}

std::optional<int> ImportReviewModel::rowOf(std::size_t candidate) const {
    if (candidate >= rowOfCandidate_.size() || rowOfCandidate_[candidate] < 0) return std::nullopt;
    return rowOfCandidate_[candidate];
}

void ImportReviewModel::touch(std::size_t candidate) {
    if (const std::optional<int> row = rowOf(candidate)) {
        const QModelIndex at = index(*row);
        Q_EMIT dataChanged(at, at, {Qt::SizeHintRole});
    }
}

int ImportReviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant ImportReviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::AccessibleTextRole || !index.isValid() || !spoken) return {};
    return spoken(candidateAt(index.row()));
}

ImportReviewDelegate::ImportReviewDelegate(ImportReviewList* list) : QStyledItemDelegate(list), list_(list) {}

ImportReviewDelegate::Layout ImportReviewDelegate::layout(const ImportCandidate& candidate,
                                                          const ImportReview::RowTexts& texts, int width) {
    Layout l;
    const double w = width;
    const double top = padY;
    l.include = QRectF(padX, top + 6, 14, 14);
    l.date = QRectF(padX + 14 + gap, top + 6, 56, 16);
    l.amount = QRectF(w - padX - amountWidth, top + 6, amountWidth, 16);
    l.contact = QRectF(l.amount.left() - gap - contactWidth, top, contactWidth, 30);
    l.category = QRectF(l.contact.left() - gap - categoryWidth, top, categoryWidth, 30);
    const double descriptionX = l.date.right() + gap;
    const double descriptionWidth = std::max(40.0, l.category.left() - gap - descriptionX);
    l.descriptionLines = TextBlock::lines(descriptionFont(), QString::fromStdString(candidate.line.text),
                                          static_cast<int>(descriptionWidth), 2);
    const double descriptionHeight = TextBlock::height(descriptionFont(), l.descriptionLines.size());
    l.description = QRectF(descriptionX, top + 5, descriptionWidth, descriptionHeight);
    double mainHeight = std::max({20.0, 22.0, 5 + descriptionHeight, 30.0});
    if (texts.status) {
        const double statusWidth = descriptionWidth - Icons::pixelsForPoints(11) - 4;
        const int lines = static_cast<int>(TextBlock::lines(statusFont(), *texts.status, static_cast<int>(statusWidth), 2).size());
        l.status = QRectF(descriptionX, l.description.bottom() + 3, descriptionWidth, TextBlock::height(statusFont(), lines));
        mainHeight = std::max(mainHeight, l.status.bottom() - top);
    }
    if (texts.note) {
        l.note = QRectF(l.category.left(), l.category.bottom() + 4, categoryWidth, TextBlock::height(reviewNoteFont(), 1));
        mainHeight = std::max(mainHeight, l.note.bottom() - top);
    }
    double bottom = top + mainHeight;
    if (texts.ruleLabel) {
        l.ruleLine = true;
        const double y = bottom + 8;
        const double savedWidth = BankingPaint::width(statusFont(), savedAsRule());
        l.makeRule = QRectF(ruleIndent, y + 3, 14, 14);
        const double labelX = ruleIndent + 14 + 6;
        const double labelWidth = std::max(60.0, w - padX - savedWidth - 8 - 140 - 8 - labelX);
        l.ruleLabelLines = TextBlock::lines(ruleFont(), *texts.ruleLabel, static_cast<int>(labelWidth));
        const double labelHeight = TextBlock::height(ruleFont(), l.ruleLabelLines.size());
        const double lineHeight = std::max(20.0, labelHeight);
        const double labelUsed = std::min(labelWidth, [&] {
            double widest = 0;
            for (const QString& line : l.ruleLabelLines) widest = std::max(widest, BankingPaint::width(ruleFont(), line) + 1);
            return widest;
        }());
        l.ruleLabel = QRectF(labelX, y + (lineHeight - labelHeight) / 2, labelUsed, labelHeight);
        l.ruleText = QRectF(labelX + labelUsed + 8, y + (lineHeight - 20) / 2, 140, 20);
        l.ruleAfter = QRectF(l.ruleText.right() + 8, y, savedWidth + 1, lineHeight);
        bottom = y + lineHeight;
        if (texts.ruleNote) {
            const double noteWidth = std::max(60.0, w - padX - labelX);
            l.ruleNoteLines = TextBlock::lines(statusFont(), *texts.ruleNote, static_cast<int>(noteWidth));
            l.ruleNote = QRectF(labelX, bottom + 4, noteWidth, TextBlock::height(statusFont(), l.ruleNoteLines.size()));
            bottom = l.ruleNote.bottom();
        }
    }
    l.height = static_cast<int>(std::ceil(bottom + padY));
    return l;
}

QSize ImportReviewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The viewport's width, not the option's: the list measures its rows with the width it had
    // when the layout began, wider than the rows once its scroll bar shows.
    const int width = list_->viewport()->width();
    return {width, list_->rowHeight(list_->rows().candidateAt(index.row()), width)};
}

void ImportReviewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const ImportReviewList::Props& props = list_->props();
    const std::size_t at = list_->rows().candidateAt(index.row());
    const ImportCandidate& candidate = (*props.candidates)[at];
    const ImportReview::RowChoice choice = list_->choiceOf(at);
    const ImportReview::RowTexts texts = list_->rowTexts(at);
    const QRectF rect = option.rect;
    const Layout l = layout(candidate, texts, option.rect.width());
    const Qt::LayoutDirection direction = list_->layoutDirection();
    const BankingPaint::Mirror m{rect, direction == Qt::RightToLeft};
    const auto place = [&](const QRectF& box) { return m.at(box.left(), rect.top() + box.top(), box.width(), box.height()); };
    const double dpr = list_->devicePixelRatioF();

    painter->save();
    Painting::hairline(*painter, rect, Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    painter->setOpacity(choice.include ? 1.0 : 0.55);
    checkbox(*painter, place(l.include), choice.include, !candidate.inClosedPeriod);
    BankingPaint::line(*painter, place(l.date), texts.date, Theme::uiSmall(), ColorRole::textSecondary);
    for (int i = 0; i < l.descriptionLines.size(); ++i) {
        const double lineHeight = TextBlock::height(descriptionFont(), 1);
        BankingPaint::line(*painter, place(QRectF(l.description.left(), l.description.top() + i * lineHeight,
                                                  l.description.width(), lineHeight)),
                           l.descriptionLines[i], descriptionFont(), ColorRole::textPrimary);
    }
    if (texts.status) {
        const double side = Icons::pixelsForPoints(11);
        BankingPaint::symbol(*painter, place(QRectF(l.status.left(), l.status.top(), side, TextBlock::height(statusFont(), 1))), texts.statusSymbol, 11,
                             ColorRole::textTertiary, direction, dpr);
        const QStringList lines =
            TextBlock::lines(statusFont(), *texts.status, static_cast<int>(l.status.width() - side - 4), 2);
        const double step = TextBlock::height(statusFont(), 1);
        for (int i = 0; i < lines.size(); ++i) {
            BankingPaint::line(*painter, place(QRectF(l.status.left() + side + 4, l.status.top() + i * step,
                                                      l.status.width() - side - 4, step)),
                               lines[i], statusFont(), ColorRole::textTertiary);
        }
    }
    field(*painter, place(l.category), accountText(*props.books, choice.accountID, props.bankID),
          kelvo::tr("Choose a category…"), choice.include && !choice.accountID, direction, dpr);
    if (texts.note) BankingPaint::line(*painter, place(l.note), *texts.note, reviewNoteFont(), ColorRole::textTertiary);
    const QString contact = contactText(*props.books, choice.contactID);
    field(*painter, place(l.contact), contact, kelvo::tr("Choose…"), false, direction, dpr);
    BankingPaint::line(*painter, place(l.amount), texts.amount, Theme::amount(12), texts.amountColor, Qt::AlignTrailing);
    if (l.ruleLine) {
        checkbox(*painter, place(l.makeRule), texts.ruleTicked, texts.ruleTickable);
        for (int i = 0; i < l.ruleLabelLines.size(); ++i) {
            const double lineHeight = TextBlock::height(ruleFont(), 1);
            BankingPaint::line(*painter, place(QRectF(l.ruleLabel.left(), l.ruleLabel.top() + i * lineHeight,
                                                      l.ruleLabel.width(), lineHeight)),
                               l.ruleLabelLines[i], ruleFont(), ColorRole::textSecondary);
        }
        Painting::roundedBox(*painter, place(l.ruleText), 4, Theme::color(ColorRole::bgActive), {}, 0);
        BankingPaint::line(*painter, place(l.ruleText.adjusted(6, 0, -6, 0)), QString::fromStdString(choice.ruleText),
                           ruleTextFont(), ColorRole::textPrimary);
        // A rule box left unticked saves nothing: then the line says nothing of a rule saved.
        if (texts.ruleTicked)
            BankingPaint::line(*painter, place(l.ruleAfter), savedAsRule(), statusFont(), ColorRole::textTertiary);
        const double noteStep = TextBlock::height(statusFont(), 1);
        for (int i = 0; i < l.ruleNoteLines.size(); ++i)
            BankingPaint::line(*painter, place(QRectF(l.ruleNote.left(), l.ruleNote.top() + i * noteStep, l.ruleNote.width(), noteStep)),
                               l.ruleNoteLines[i], statusFont(), ColorRole::warning);
    }
    if (list_->showsKeysRing() && index == list_->currentIndex()) {
        const QRectF box = cellBox(l, list_->currentCell());
        if (!box.isEmpty()) keysRing(*painter, place(box));
    }
    painter->restore();
}

ImportReviewList::ImportReviewList(QWidget* parent) : ListView(parent), model_(new ImportReviewModel(this)) {
    setObjectName(QStringLiteral("importReviewList"));
    setAccessibleName(kelvo::tr("Statement"));
    // A row says its date, its description, its amount and its status, and whether it is posted.
    model_->spoken = [this](std::size_t candidate) {
        if (!props_.candidates || !props_.books || !props_.repeated) return QString();
        const ImportCandidate& line = (*props_.candidates)[candidate];
        const ImportReview::RowChoice choice = choiceOf(candidate);
        const ImportReview::RowTexts texts = rowTexts(candidate);
        QStringList parts{texts.date, QString::fromStdString(line.line.text), texts.amount};
        if (texts.status) parts << *texts.status;
        if (!choice.include) parts << kelvo::tr("Not imported");
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    };
    setModel(model_);
    setItemDelegate(new ImportReviewDelegate(this));
    setUniformItemSizes(false);
    setMouseTracking(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setResizeMode(QListView::Adjust);
    // Measured a batch at a time between events: a row's height asks for its texts laid out,
    // some 50 µs, so half a million rows measured at once held the window for half a minute.
    setLayoutMode(QListView::Batched);
    setBatchSize(500);
    setFocusPolicy(Qt::StrongFocus);
    // Each row is an item of the list, its controls the item's children.
    const auto valid = [this](int row) { return props_.candidates && row >= 0 && row < model_->rowCount(); };
    PaintedRows rows{[this] { return model_->rowCount(); },
                      [this, valid](int row) { return valid(row) ? model_->spoken(model_->candidateAt(row)) : QString(); },
                      [this](int row) {
                          const QRect rect = visualRect(model_->index(row));
                          return QRect(viewport()->mapTo(this, rect.topLeft()), rect.size());
                      },
                      [](int) { return false; }, [](int) {},
                      [this](int row) { return currentIndex().isValid() && currentIndex().row() == row; },
                      [this, valid](int row) { return valid(row) ? partsOf(row) : std::vector<PaintedPart>{}; },
                      [this, valid](int row, int part) {
                          if (!valid(row)) return;
                          const std::vector<PaintedPart> parts = partsOf(row);
                          if (part < 0 || part >= static_cast<int>(parts.size()) || !parts[part].enabled) return;
                          setCurrentCell(row, cellOrder[part]);
                          activate(row, cellOrder[part]);
                      },
                      [this](int row) {
                          if (!currentIndex().isValid() || currentIndex().row() != row) return -1;
                          return static_cast<int>(cell_);
                      }};
    // The rule's text field, while it is open over its line, is that line's rule text.
    rows.editor = [this](int row, int part) -> QWidget* {
        auto* field = qobject_cast<QLineEdit*>(editor_.data());
        if (!field || part < 0 || part >= static_cast<int>(std::size(cellOrder)) || cellOrder[part] != Cell::ruleText ||
            row < 0 || row >= model_->rowCount() || model_->candidateAt(row) != editedCandidate_)
            return nullptr;
        return field;
    };
    exposeRows(this, std::move(rows));
}

bool ImportReviewList::typesText(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (held != Qt::NoModifier) return false;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
    const QString text = event.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

ImportReview::RowTexts ImportReviewList::rowTexts(std::size_t candidate) const {
    const ImportReview::RuleLine* rule = nullptr;
    if (props_.rules)
        if (const auto found = props_.rules->find(candidate); found != props_.rules->end()) rule = &found->second;
    return ImportReview::rowTexts((*props_.candidates)[candidate], choiceOf(candidate), *props_.books, props_.currency,
                                  *props_.repeated, rule);
}

QString ImportReviewList::lineWords(std::size_t candidate, const ImportReview::RowTexts& texts) const {
    // Two lines of one day and one description (two payments to one shop) are told apart by
    // their amounts.
    QStringList words{texts.date, QString::fromStdString((*props_.candidates)[candidate].line.text).simplified(),
                      texts.amount};
    words.removeAll(QString());
    return words.join(QStringLiteral(", "));
}

std::vector<PaintedPart> ImportReviewList::partsOf(int row) const {
    const std::size_t at = model_->candidateAt(row);
    const ImportCandidate& candidate = (*props_.candidates)[at];
    const ImportReview::RowChoice choice = choiceOf(at);
    const ImportReview::RowTexts texts = rowTexts(at);
    const auto rect = [&](Cell cell) {
        const QRect box = cellRect(row, cell);
        return QRect(viewport()->mapTo(this, box.topLeft()), box.size());
    };
    // Every line has the same controls: each is called by its line's date and words as well.
    const QString line = lineWords(at, texts);
    std::vector<PaintedPart> parts;
    parts.push_back({QAccessible::CheckBox, rowName(includeName(), line), {}, {}, true, choice.include,
                     !candidate.inClosedPeriod, rect(Cell::include)});
    const QString account = accountText(*props_.books, choice.accountID, props_.bankID);
    parts.push_back({QAccessible::ComboBox, rowName(kelvo::tr("Category"), line),
                     account.isEmpty() ? kelvo::tr("Choose a category…") : account, texts.note.value_or(QString()),
                     false, false, true, rect(Cell::category)});
    const QString contact = contactText(*props_.books, choice.contactID);
    const QString contactShown = contact.isEmpty() ? kelvo::tr("Choose…") : contact;
    parts.push_back({QAccessible::ComboBox, rowName(kelvo::tr("Contact"), line), contactShown, {}, false, false, true,
                     rect(Cell::contact)});
    if (texts.ruleLabel) {
        parts.push_back({QAccessible::CheckBox, rowName(*texts.ruleLabel, line), {}, texts.ruleNote.value_or(QString()), true,
                         texts.ruleTicked, texts.ruleTickable, rect(Cell::makeRule)});
        parts.push_back({QAccessible::EditableText, rowName(kelvo::tr("When the description contains"), line),
                         QString::fromStdString(choice.ruleText), texts.ruleTicked ? savedAsRule() : QString(), false,
                         false, true, rect(Cell::ruleText)});
    }
    return parts;
}

std::vector<ImportReviewList::Cell> ImportReviewList::cellsOf(int row) const {
    std::vector<Cell> cells;
    if (row < 0 || row >= model_->rowCount()) return cells;
    const std::vector<PaintedPart> parts = partsOf(row);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].enabled) cells.push_back(cellOrder[i]);
    return cells;
}

void ImportReviewList::setCurrentCell(int row, Cell cell) {
    if (row < 0 || row >= model_->rowCount()) return;
    cell_ = cell;
    if (currentIndex().row() != row) setCurrentIndex(model_->index(row));
    showCurrentCell();
}

void ImportReviewList::showCurrentCell() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const std::vector<Cell> cells = cellsOf(current.row());
    if (cells.empty()) return;
    // The control itself, or the next the row has, or its last.
    if (std::find(cells.begin(), cells.end(), cell_) == cells.end()) {
        const auto next = std::find_if(cells.begin(), cells.end(), [this](Cell c) { return c > cell_; });
        cell_ = next == cells.end() ? cells.back() : *next;
    }
    // The control in sight, as the row is: a rule line stands under its row's other controls,
    // with its note under it.
    QRect box = cellRect(current.row(), cell_).adjusted(0, -4, 0, 4);
    if (!box.isEmpty() && (cell_ == Cell::makeRule || cell_ == Cell::ruleText))
        box.setBottom(std::max(box.bottom(), visualRect(current).bottom()));
    const QRect view = viewport()->rect();
    QScrollBar* bar = verticalScrollBar();
    if (!box.isEmpty() && box.bottom() > view.bottom()) bar->setValue(bar->value() + box.bottom() - view.bottom());
    else if (!box.isEmpty() && box.top() < view.top()) bar->setValue(bar->value() - (view.top() - box.top()));
    viewport()->update(visualRect(current));
    currentRowChanged(this, current.row());
}

bool ImportReviewList::stepCell(int step) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return false;
    const std::vector<Cell> cells = cellsOf(current.row());
    const auto at = std::find(cells.begin(), cells.end(), cell_);
    if (at == cells.end()) return false;
    const auto to = (at - cells.begin()) + step;
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(cells.size())) return false;
    cell_ = cells[static_cast<std::size_t>(to)];
    keysArrived();
    return true;
}

void ImportReviewList::keysArrived() {
    showCurrentCell();
    // The rule's text is a field: the keys that reach it type in it at once.
    const QModelIndex current = currentIndex();
    if (cell_ == Cell::ruleText && hasFocus() && current.isValid()) openRuleField(current.row(), RuleFieldOpening::reached);
}

void ImportReviewList::activate(int row, Cell cell) {
    if (row < 0 || row >= model_->rowCount()) return;
    const std::size_t at = model_->candidateAt(row);
    switch (cell) {
    case Cell::include:
        if (!(*props_.candidates)[at].inClosedPeriod && onInclude) onInclude(at, !choiceOf(at).include);
        break;
    case Cell::category:
    case Cell::contact: openPicker(row, cell); break;
    case Cell::makeRule:
        if (const ImportReview::RowTexts texts = rowTexts(at); texts.ruleLabel && texts.ruleTickable && onRuleTick)
            onRuleTick(at);
        break;
    case Cell::ruleText: openRuleField(row, RuleFieldOpening::clicked); break;
    }
}

bool ImportReviewList::showsKeysRing() const { return holdsKeys() && workingByKeys(); }

void ImportReviewList::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (!current.isValid() && model_->rowCount() > 0) setCurrentCell(0, cell_);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            stepCell((event->key() == Qt::Key_Right) != rightToLeft ? 1 : -1);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentIndex().isValid() &&
            !(cell_ == Cell::ruleText && event->key() == Qt::Key_Space)) {
            event->accept();
            if (!event->isAutoRepeat()) activate(currentIndex().row(), cell_);
            return;
        }
        break;
    default:
        // Letters and digits typed on a closed picker open it with them, as on any picker; they
        // never search the list's rows.
        if ((cell_ == Cell::category || cell_ == Cell::contact) && currentIndex().isValid() &&
            TypeAhead::types(event->text(), event->modifiers())) {
            event->accept();
            openPickerTyped(currentIndex().row(), cell_, *event);
            return;
        }
        break;
    }
    // What is typed on the rule's text (its field closed by Return or Escape) goes into it, as do
    // Home and End, which move in a text: the line's closed field is told an editable text.
    const bool inText = (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) &&
                        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (cell_ == Cell::ruleText && currentIndex().isValid() && (typesText(*event) || inText)) {
        event->accept();
        openRuleField(currentIndex().row(), RuleFieldOpening::typed);
        if (editor_) QCoreApplication::sendEvent(editor_, event);
        return;
    }
    const QModelIndex before = currentIndex();
    ListView::keyPressEvent(event);
    // Up, Down and the page keys keep to the same control in the row they reach.
    if (currentIndex() != before) keysArrived();
}

bool ImportReviewList::focusNextPrevChild(bool next) {
    // Tab goes through the current row's controls, then on to the next row's first (Shift+Tab
    // to the previous row's last), and out of the list past its last row or before its first.
    if (hasFocus() && tabOn(next)) return true;
    return ListView::focusNextPrevChild(next);
}

bool ImportReviewList::tabOn(bool next) {
    if (stepCell(next ? 1 : -1)) return true;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return false;
    for (int row = current.row() + (next ? 1 : -1); row >= 0 && row < model_->rowCount(); row += next ? 1 : -1)
        if (const std::vector<Cell> cells = cellsOf(row); !cells.empty()) {
            setCurrentCell(row, next ? cells.front() : cells.back());
            keysArrived();
            return true;
        }
    return false;
}

void ImportReviewList::focusInEvent(QFocusEvent* event) {
    ListView::focusInEvent(event);
    if (!currentIndex().isValid() && model_->rowCount() > 0) setCurrentIndex(model_->index(0));
    if (!currentIndex().isValid()) return;
    // Tab goes through the rows as they read: it comes in on the first row's first control,
    // Shift+Tab on the last row's last.
    const bool tab = event->reason() == Qt::TabFocusReason;
    if (tab || event->reason() == Qt::BacktabFocusReason)
        for (int step = 0, count = model_->rowCount(); step < count; ++step) {
            const int row = tab ? step : count - 1 - step;
            if (const std::vector<Cell> cells = cellsOf(row); !cells.empty()) {
                setCurrentCell(row, tab ? cells.front() : cells.back());
                break;
            }
        }
    if (tab || event->reason() == Qt::BacktabFocusReason)
        keysArrived();
    else
        showCurrentCell();
}

void ImportReviewList::focusOutEvent(QFocusEvent* event) {
    ListView::focusOutEvent(event);
    if (currentIndex().isValid()) viewport()->update(visualRect(currentIndex()));
}

void ImportReviewList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    ListView::currentChanged(current, previous);
    if (previous.isValid()) viewport()->update(visualRect(previous));
    showCurrentCell();
}

ImportReviewList::~ImportReviewList() { dropEditors(); }

void ImportReviewList::setProps(Props props) {
    // The sheet hands the same candidates and choices again after each change: the kept heights
    // stand (a changed row is touched), and so does a picker the user is choosing in (the
    // refresh of the last pick may come after the next picker opened); other candidates or books
    // are measured anew.
    const bool same = props.candidates == props_.candidates && props.rows == props_.rows &&
                      props.books == props_.books && props.repeated == props_.repeated &&
                      props.rules == props_.rules && props.currency == props_.currency && props.bankID == props_.bankID &&
                      (!props.candidates || props.candidates->size() == heights_.size());
    if (same)
        keepOpenEditor();
    else
        dropEditors();
    props_ = props;
    if (!same) {
        forgetHeights();
        scheduleDelayedItemsLayout();
    }
    viewport()->update();
}

void ImportReviewList::keepOpenEditor() {
    auto* select = qobject_cast<ASelect*>(editor_.data());
    const bool typing = qobject_cast<QLineEdit*>(editor_.data()) && editor_->hasFocus();
    if (!typing && (!select || !select->isOpen())) return dropEditors();
    // Placed once the rows are laid out again; a scroll moves it with them.
    QTimer::singleShot(0, editor_, [this, held = QPointer<QWidget>(editor_)] {
        if (!held || editor_ != held) return;
        const std::optional<int> row = model_->rowOf(editedCandidate_);
        const QRect box = row ? cellRect(*row, editedCell_) : QRect();
        if (!box.isEmpty()) held->setGeometry(box);
    });
}

void ImportReviewList::forgetHeights() {
    heights_.assign(props_.candidates ? props_.candidates->size() : 0, Measured{});
}

int ImportReviewList::rowHeight(std::size_t candidate, int width) const {
    if (candidate >= heights_.size()) heights_.resize(candidate + 1);
    Measured& kept = heights_[candidate];
    if (kept.width != width || kept.width == 0) {
        kept = Measured{width, ImportReviewDelegate::layout((*props_.candidates)[candidate], rowTexts(candidate), width).height};
    }
    return kept.height;
}

std::size_t ImportReviewList::measuredRows() const {
    const int width = viewport()->width();
    return static_cast<std::size_t>(
        std::count_if(heights_.begin(), heights_.end(), [&](const Measured& kept) { return kept.width == width; }));
}

void ImportReviewList::setShown(std::vector<std::size_t> shown) {
    dropEditors();
    model_->setShown(std::move(shown));
    rowsChanged(this);
    // Fewer or more lines: the sheet asks for another height.
    updateGeometry();
}

QSize ImportReviewList::sizeHint() const {
    // As tall as its lines, measured only as far as a screen is high: a sheet never grows past
    // its window, and a long statement's lines are measured as they are scrolled to.
    const QScreen* shown = screen();
    const int most = shown ? shown->availableGeometry().height() : 1080;
    int height = 2 * frameWidth();
    const int rows = model_->rowCount();
    for (int row = 0; row < rows && height < most; ++row) height += sizeHintForIndex(model_->index(row, 0)).height();
    return {ListView::sizeHint().width(), std::min(height, most)};
}

void ImportReviewList::touch(std::size_t candidate) {
    // Only a row whose height changes moves the rows below it.
    const std::optional<Measured> before =
        candidate < heights_.size() && heights_[candidate].width != 0 ? std::optional(heights_[candidate]) : std::nullopt;
    if (candidate < heights_.size()) heights_[candidate] = Measured{};
    model_->touch(candidate);
    if (!before || rowHeight(candidate, before->width) != before->height) doItemsLayout();
    viewport()->update();
}

ImportReview::RowChoice ImportReviewList::choiceOf(std::size_t candidate) const {
    const auto found = props_.rows->find((*props_.candidates)[candidate].line.row);
    return found == props_.rows->end() ? ImportReview::missingChoice() : found->second;
}

QRect ImportReviewList::cellRect(int row, Cell cell) const {
    const QModelIndex index = model_->index(row);
    const QRect rect = visualRect(index);
    if (!rect.isValid()) return {};
    const std::size_t at = model_->candidateAt(row);
    const ImportCandidate& candidate = (*props_.candidates)[at];
    const ImportReviewDelegate::Layout l = ImportReviewDelegate::layout(candidate, rowTexts(at), rect.width());
    const QRectF box = cellBox(l, cell);
    if (box.isEmpty()) return {};
    const BankingPaint::Mirror m{QRectF(rect), layoutDirection() == Qt::RightToLeft};
    return m.at(box.left(), rect.top() + box.top(), box.width(), box.height()).toRect();
}

void ImportReviewList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return;
    const int row = index.row();
    // The control clicked is where the keys stand after it.
    for (const Cell cell : cellOrder) {
        if (!cellRect(row, cell).contains(point)) continue;
        setCurrentCell(row, cell);
        activate(row, cell);
        return;
    }
}

void ImportReviewList::openPicker(int row, Cell cell) {
    if (ASelect* select = placePicker(row, cell)) select->click();
}

void ImportReviewList::openPickerTyped(int row, Cell cell, const QKeyEvent& typed) {
    ASelect* select = placePicker(row, cell);
    if (!select) return;
    // The key goes to the real picker, which opens on it as every closed picker does.
    QKeyEvent key(QEvent::KeyPress, typed.key(), typed.modifiers(), typed.text(), typed.isAutoRepeat(), typed.count());
    QCoreApplication::sendEvent(select, &key);
    // A key that finds no choice in a short list opens nothing: the picker goes again.
    if (!select->isOpen() && editor_ == select) dropEditors();
}

ASelect* ImportReviewList::placePicker(int row, Cell cell) {
    dropEditors();
    const QRect box = cellRect(row, cell);
    if (box.isEmpty()) return nullptr;
    const std::size_t at = model_->candidateAt(row);
    const ImportReview::RowChoice choice = choiceOf(at);
    ASelect* select = nullptr;
    if (cell == Cell::category) {
        auto* picker = new AccountPicker(viewport());
        picker->setObjectName(QStringLiteral("reviewCategory"));
        const std::optional<Uuid> bank = props_.bankID;
        picker->setProps({props_.books, choice.accountID, [bank](const Account& a) { return a.id != bank; },
                          QString::fromUtf8(textKey("Choose a category…")), 1, {}});
        picker->onSelect = [this, at](const std::optional<Uuid>& id) {
            if (onAccount) onAccount(at, id);
        };
        select = picker;
    } else {
        auto* picker = new ASelect(viewport());
        picker->setObjectName(QStringLiteral("reviewContact"));
        std::vector<SelectOption<QString>> options;
        SelectOption<QString> none;
        none.label = "—";
        options.push_back(none);
        for (const Contact* contact : ImportReview::contactOptions(*props_.books)) {
            SelectOption<QString> option;
            option.value = QString::fromStdString(contact->id.toString());
            option.label = contact->name;
            options.push_back(std::move(option));
        }
        ASelect::Props selectProps;
        selectProps.options = selectOptions(options);
        selectProps.selection = choice.contactID ? QString::fromStdString(choice.contactID->toString()) : QString();
        selectProps.placeholder = QString::fromUtf8(textKey("Choose…"));
        selectProps.listWidth = 260;
        picker->setProps(selectProps);
        picker->onPick = selectPick<QString>([this, at](const QString& value) {
            if (onContact) onContact(at, value.isEmpty() ? std::nullopt : Uuid::parse(value.toStdString()));
        });
        select = picker;
    }
    // The real picker has the keys while its list is open and as it closes: it is called as the
    // line's control it stands over.
    const QString control = cell == Cell::category ? kelvo::tr("Category") : kelvo::tr("Contact");
    select->setAccessibleName(rowName(control, lineWords(at, rowTexts(at))));
    select->setGeometry(box);
    select->show();
    editor_ = select;
    editedCandidate_ = at;
    editedCell_ = cell;
    // Closed, the picker gives the keys back to its row: the layer hands them to the picker,
    // which passes them on to the list.
    select->installEventFilter(this);
    return select;
}

void ImportReviewList::openRuleField(int row, RuleFieldOpening opening) {
    dropEditors();
    const QRect box = cellRect(row, Cell::ruleText);
    if (box.isEmpty()) return;
    const std::size_t at = model_->candidateAt(row);
    const ImportReview::RowTexts texts = rowTexts(at);
    auto* edit = new QLineEdit(viewport());
    edit->setObjectName(QStringLiteral("reviewRuleText"));
    edit->setFrame(false);
    edit->setFont(ruleTextFont());
    edit->setText(QString::fromStdString(choiceOf(at).ruleText));
    // Where and in which direction the painted text stood, at the field's leading end in either
    // direction, as it goes on as the user types: not at the end its first letter would give it.
    // A line edit keeps two pixels for its caret inside a right end it aligns to, where the
    // painted text stands at the margin itself.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    edit->setTextMargins(4, 0, rightToLeft ? 2 : 4, 0);
    edit->setAlignment(TextField::shownAlignment(Qt::AlignLeading | Qt::AlignVCenter, layoutDirection()));
    const auto drawnWay = [edit, layout = layoutDirection()] {
        TextField::layTextOut(edit, Painting::textDirection(edit->text(), layout));
    };
    drawnWay();
    connect(edit, &QLineEdit::textChanged, edit, drawnWay);
    edit->setGeometry(box);
    // Called as the painted field it stands over: by its line, and whether it is saved.
    edit->setAccessibleName(rowName(kelvo::tr("When the description contains"), lineWords(at, texts)));
    edit->setAccessibleDescription(texts.ruleTicked ? savedAsRule() : QString());
    ruleTextOpened_ = choiceOf(at).ruleText;
    editedCandidate_ = at;
    editedCell_ = Cell::ruleText;
    connect(edit, &QLineEdit::textEdited, this, [this, at](const QString& text) {
        if (onRuleText) onRuleText(at, text.toStdString());
    });
    connect(edit, &QLineEdit::editingFinished, edit, [this, edit] {
        if (editor_ == edit) editor_ = nullptr;
        edit->hide();
        // The ring drawn around the field while it had the keys goes with it.
        viewport()->update();
        edit->deleteLater();
        if (onRuleTextDone) onRuleTextDone();
    });
    // Return, Escape (which takes the text back), Tab and the arrows up and down end the typing
    // on the row.
    edit->installEventFilter(this);
    edit->show();
    editor_ = edit;
    // Reached by the keys, the text is chosen whole, as a field Tab comes to; typed on, the
    // caret stands after it, where the key goes; clicked, after it too.
    edit->setFocus(opening == RuleFieldOpening::reached ? Qt::TabFocusReason : Qt::OtherFocusReason);
    if (opening == RuleFieldOpening::reached) edit->selectAll();
}

bool ImportReviewList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_.data()) return ListView::eventFilter(watched, event);
    if (auto* select = qobject_cast<ASelect*>(watched)) {
        // The layer gives the picker the keys back as its list goes, answered or dismissed (and
        // a dismissal before it marks the list gone): once it has, they go on to the row.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this, held = QPointer<ASelect>(select)] {
                if (!held || held->isOpen() || !held->hasFocus()) return;
                setFocus(Qt::OtherFocusReason);
                if (editor_ == held) editor_ = nullptr;
                held->hide();
                held->deleteLater();
            });
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    const bool rows = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    const bool ends =
        tab || rows || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
    if (!ends) return false;
    // The sheet's own shortcuts (Escape steps back, Ctrl+Return imports) wait: the key is the
    // field's.
    if (event->type() == QEvent::ShortcutOverride) {
        if (!(key->modifiers() & Qt::ControlModifier)) {
            event->accept();
            return true;
        }
        return false;
    }
    // Escape drops what was typed: the rule keeps the text the field opened with, and the field
    // stays open with the keys in it, the text chosen whole as when the keys came to it. With
    // nothing typed to drop, Escape leaves the field for its line (and a further one the sheet).
    if (key->key() == Qt::Key_Escape) {
        const QString opened = QString::fromStdString(ruleTextOpened_);
        if (edit->text() != opened) {
            edit->setText(opened);
            edit->selectAll();
            if (onRuleText) onRuleText(editedCandidate_, ruleTextOpened_);
            return true;
        }
    }
    setFocus(Qt::OtherFocusReason);
    if (tab) focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    // Up and Down go on to the line above or below, as on the row's other controls.
    if (rows) keyPressEvent(key);
    return true;
}

void ImportReviewList::dropEditors() {
    // An editor that has the keys gives them back to the list (a rule's text field closing so
    // keeps what was typed).
    QPointer<QWidget> going = editor_;
    editor_ = nullptr;
    if (going && going->hasFocus()) setFocus(Qt::OtherFocusReason);
    if (going) {
        going->hide();
        going->deleteLater();
    }
}

void ImportReviewList::resizeEvent(QResizeEvent* event) {
    keepOpenEditor();
    ListView::resizeEvent(event);
    // A row's height follows its wrapped texts, so a new width (the window resized, the scroll
    // bar shown) measures the rows again; the list alone lays out anew only for a new height.
    if (event->size().width() != event->oldSize().width()) scheduleDelayedItemsLayout();
}

void ImportReviewList::scrollContentsBy(int dx, int dy) {
    keepOpenEditor();
    QListView::scrollContentsBy(dx, dy);
}

} // namespace kelvo

#include "moc_ImportReviewList.cpp"
