#include "app/views/banking/ImportReviewList.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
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
    const ImportReview::RowTexts texts = ImportReview::rowTexts(candidate, choice, *props.books, props.currency, *props.repeated);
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
        checkbox(*painter, place(l.makeRule), choice.makeRule, true);
        for (int i = 0; i < l.ruleLabelLines.size(); ++i) {
            const double lineHeight = TextBlock::height(ruleFont(), 1);
            BankingPaint::line(*painter, place(QRectF(l.ruleLabel.left(), l.ruleLabel.top() + i * lineHeight,
                                                      l.ruleLabel.width(), lineHeight)),
                               l.ruleLabelLines[i], ruleFont(), ColorRole::textSecondary);
        }
        Painting::roundedBox(*painter, place(l.ruleText), 4, Theme::color(ColorRole::bgActive), {}, 0);
        BankingPaint::line(*painter, place(l.ruleText.adjusted(6, 0, -6, 0)), QString::fromStdString(choice.ruleText),
                           ruleTextFont(), ColorRole::textPrimary);
        BankingPaint::line(*painter, place(l.ruleAfter), savedAsRule(), statusFont(), ColorRole::textTertiary);
    }
    painter->restore();
}

ImportReviewList::ImportReviewList(QWidget* parent) : ListView(parent), model_(new ImportReviewModel(this)) {
    setObjectName(QStringLiteral("importReviewList"));
    // A row says its date, its description, its amount and its status, and whether it is posted.
    model_->spoken = [this](std::size_t candidate) {
        if (!props_.candidates || !props_.books || !props_.repeated) return QString();
        const ImportCandidate& line = (*props_.candidates)[candidate];
        const ImportReview::RowChoice choice = choiceOf(candidate);
        const ImportReview::RowTexts texts =
            ImportReview::rowTexts(line, choice, *props_.books, props_.currency, *props_.repeated);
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
}

ImportReviewList::~ImportReviewList() { dropEditors(); }

void ImportReviewList::setProps(Props props) {
    dropEditors();
    // The sheet hands the same candidates and choices again after each change: the kept heights
    // stand (a changed row is touched); other candidates or books are measured anew.
    const bool same = props.candidates == props_.candidates && props.rows == props_.rows &&
                      props.books == props_.books && props.repeated == props_.repeated &&
                      props.currency == props_.currency && props.bankID == props_.bankID &&
                      (!props.candidates || props.candidates->size() == heights_.size());
    props_ = props;
    if (!same) {
        forgetHeights();
        scheduleDelayedItemsLayout();
    }
    viewport()->update();
}

void ImportReviewList::forgetHeights() {
    heights_.assign(props_.candidates ? props_.candidates->size() : 0, Measured{});
}

int ImportReviewList::rowHeight(std::size_t candidate, int width) const {
    if (candidate >= heights_.size()) heights_.resize(candidate + 1);
    Measured& kept = heights_[candidate];
    if (kept.width != width || kept.width == 0) {
        const ImportCandidate& line = (*props_.candidates)[candidate];
        const ImportReview::RowTexts texts =
            ImportReview::rowTexts(line, choiceOf(candidate), *props_.books, props_.currency, *props_.repeated);
        kept = Measured{width, ImportReviewDelegate::layout(line, texts, width).height};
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
    const ImportReview::RowTexts texts =
        ImportReview::rowTexts(candidate, choiceOf(at), *props_.books, props_.currency, *props_.repeated);
    const ImportReviewDelegate::Layout l = ImportReviewDelegate::layout(candidate, texts, rect.width());
    QRectF box;
    switch (cell) {
    case Cell::include: box = l.include.adjusted(-4, -4, 4, 4); break;
    case Cell::category: box = l.category; break;
    case Cell::contact: box = l.contact; break;
    case Cell::makeRule: box = l.ruleLine ? l.makeRule.adjusted(-4, -4, 4, 4) : QRectF(); break;
    case Cell::ruleText: box = l.ruleLine ? l.ruleText : QRectF(); break;
    }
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
    const std::size_t at = model_->candidateAt(row);
    const ImportReview::RowChoice choice = choiceOf(at);
    if (cellRect(row, Cell::include).contains(point)) {
        if (!(*props_.candidates)[at].inClosedPeriod && onInclude) onInclude(at, !choice.include);
    } else if (cellRect(row, Cell::category).contains(point)) {
        openPicker(row, Cell::category);
    } else if (cellRect(row, Cell::contact).contains(point)) {
        openPicker(row, Cell::contact);
    } else if (cellRect(row, Cell::makeRule).contains(point)) {
        if (onMakeRule) onMakeRule(at, !choice.makeRule);
    } else if (cellRect(row, Cell::ruleText).contains(point)) {
        openRuleField(row);
    }
}

void ImportReviewList::openPicker(int row, Cell cell) {
    dropEditors();
    const QRect box = cellRect(row, cell);
    if (box.isEmpty()) return;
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
    select->setGeometry(box);
    select->show();
    editor_ = select;
    select->click();
}

void ImportReviewList::openRuleField(int row) {
    dropEditors();
    const QRect box = cellRect(row, Cell::ruleText);
    if (box.isEmpty()) return;
    const std::size_t at = model_->candidateAt(row);
    auto* edit = new QLineEdit(viewport());
    edit->setObjectName(QStringLiteral("reviewRuleText"));
    edit->setFrame(false);
    edit->setFont(ruleTextFont());
    edit->setTextMargins(4, 0, 4, 0);
    edit->setText(QString::fromStdString(choiceOf(at).ruleText));
    edit->setGeometry(box);
    connect(edit, &QLineEdit::textEdited, this, [this, at](const QString& text) {
        if (onRuleText) onRuleText(at, text.toStdString());
    });
    connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->deleteLater(); });
    edit->show();
    edit->setFocus();
    editor_ = edit;
}

void ImportReviewList::dropEditors() {
    // A picker whose list is open keeps it: it goes when it is answered or dismissed.
    if (editor_) {
        if (auto* select = qobject_cast<ASelect*>(editor_.data()); select && select->isOpen()) {
            select->hide();
            editor_->deleteLater();
        } else {
            editor_->deleteLater();
        }
    }
    editor_ = nullptr;
}

void ImportReviewList::resizeEvent(QResizeEvent* event) {
    dropEditors();
    QListView::resizeEvent(event);
    // A row's height follows its wrapped texts, so a new width (the window resized, the scroll
    // bar shown) measures the rows again; the list alone lays out anew only for a new height.
    if (event->size().width() != event->oldSize().width()) scheduleDelayedItemsLayout();
}

void ImportReviewList::scrollContentsBy(int dx, int dy) {
    dropEditors();
    QListView::scrollContentsBy(dx, dy);
}

} // namespace kelvo

#include "moc_ImportReviewList.cpp"
