/*
 * Shows a report note as rows of text, one for each line, and turns typing in a row into a saved
 * copy of the note. setNote() splits the note into sections, rebuilds the rows only when the
 * sections or their line counts differ, then writes texts and warnings into them. Typing runs from
 * the field's textChanged through onEdited to edit(), which hands a changed copy to the store.
 * Text written by setNote() is flagged while it is set, so it does not come back as an edit. In
 * snapshot runs the rows hold labels and take no typing.
 */
#include "app/views/reports/NoteEditor.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/reports/model/ReportCaptions.h"
#include "core/books/WorkspaceCore.h"
#include "core/reports/ReportNotes.h"

namespace kelvo {

namespace {
// The extra space between the wrapped lines of a note line.
constexpr double lineGap = 3;
} // namespace

// A line of the note as a frameless text field that grows downwards with its text; the caller
// owns the text and hears each change the user makes.
class NoteLineEdit : public QTextEdit {
public:
    explicit NoteLineEdit(QWidget* parent = nullptr) : QTextEdit(parent) {
        setObjectName(QStringLiteral("noteLine"));
        setAcceptRichText(false);
        setFrameShape(QFrame::NoFrame);
        setStyleSheet(QStringLiteral("QTextEdit { background: transparent; border: none; padding: 0; }"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        setFont(Theme::uiSmall());
        document()->setDocumentMargin(0);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Runs for typed text and for text set by show() alike, as both need the spacing and a new
        // height. Only typed text goes on to onEdited, since setting_ is up while show() works.
        connect(this, &QTextEdit::textChanged, this, [this] {
            // The spacing's own change of format is no edit.
            if (spacing_) return;
            spaceLines();
            fit();
            if (!setting_ && onEdited) onEdited(toPlainText());
        });
    }
    // Gets the whole plain text of the field, not just the part that changed; while it is empty,
    // changes are not reported.
    std::function<void(const QString&)> onEdited;

    // Shows `text`; the caret stays where it was when the text is the same.
    void show(const QString& text) {
        // The colour is read again at each call, before the early return, so a line whose text is
        // unchanged still takes the current one.
        QPalette shown = palette();
        shown.setColor(QPalette::Text, Theme::color(ColorRole::textSecondary));
        setPalette(shown);
        // setPlainText() would reset the caret and the field's undo history, so text the user has
        // just typed, coming back through setNote(), must not be set again.
        if (toPlainText() == text) return;
        setting_ = true;
        setPlainText(text);
        setting_ = false;
    }

protected:
    // A new width wraps the text differently, so the height has to follow.
    void resizeEvent(QResizeEvent* event) override {
        QTextEdit::resizeEvent(event);
        fit();
    }

private:
    // Every paragraph, typed or set, takes the same extra line spacing.
    void spaceLines() {
        if (spacing_) return;
        // mergeBlockFormat() makes the document report a change, which fires textChanged again;
        // the flag keeps that second call from spacing and reporting the text once more.
        spacing_ = true;
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        // LineDistanceHeight adds the gap in pixels to the line's own height, whatever the font's
        // size.
        format.setLineHeight(lineGap, QTextBlockFormat::LineDistanceHeight);
        cursor.mergeBlockFormat(format);
        spacing_ = false;
    }
    // Lays the document out at the viewport's width and rounds its height up, so 31.2 becomes 32
    // and the last line is not cut; with both scroll bars off it could not be scrolled to. Until
    // the viewport has a width, 300 is used. An empty field keeps the height of one line of its
    // font.
    void fit() {
        document()->setTextWidth(viewport()->width() > 0 ? viewport()->width() : 300);
        const int height = static_cast<int>(std::ceil(document()->size().height()));
        if (this->height() != height) setFixedHeight(std::max(height, QFontMetrics(font()).height()));
    }
    bool setting_ = false;
    bool spacing_ = false;
};

namespace {

// The notice under a line naming one figure that the report does not hold.
class FigureWarning : public QWidget {
public:
    explicit FigureWarning(const QString& text, QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("noteFigureWarning"));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 3, 6, 3);
        auto* caption = new SymbolCaption(QStringLiteral("exclamationmark.triangle"), text, Theme::system(11),
                                          ColorRole::warning, true);
        row->addWidget(caption);
        row->addStretch(1);
        // No wider than its caption, so the tinted box painted behind it hugs the text instead of
        // filling the line.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Painting::roundedBox(painter, QRectF(rect()), 4, Theme::color(ColorRole::warningSubtle), QColor(0, 0, 0, 0), 0);
    }
};

} // namespace

/// One line of a section: its place in the note, its text (a field, or plain text in snapshot
/// runs) and the warnings under it.
struct NoteEditor::Row : QWidget {
    int list = 0;
    std::size_t index = 0;
    // Just one of field and text is set, by whether the editor runs as a snapshot; the other stays
    // null, so setNote() tests both.
    NoteLineEdit* field = nullptr;
    TextLabel* text = nullptr;
    QVBoxLayout* warnings = nullptr;
};

NoteEditor::NoteEditor(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), isSnapshot_(context.isSnapshot()) {
    setObjectName(QStringLiteral("noteEditor"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("noteBody"));
    column_ = new QVBoxLayout(body);
    column_->setContentsMargins(20, 20, 20, 20);
    column_->setSpacing(16);
    meta_ = new TextLabel(Theme::system(11), ColorRole::textTertiary);
    meta_->setObjectName(QStringLiteral("noteMeta"));
    meta_->setWraps(true);
    column_->addWidget(meta_->keepLeading());
    // The stretch takes the spare height, which keeps a short note at the top.
    column_->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);
}

void NoteEditor::setNote(const ReportNote& note, const std::unordered_set<Decimal>& figures) {
    note_ = note;
    meta_->setText(AnalysisPanelModel::meta(note));
    std::vector<AnalysisPanelModel::Section> shape = AnalysisPanelModel::sections(note);
    auto sameShape = [&] {
        // Before the first build an empty shape would match the empty shape_, so the missing
        // widget has to force the build.
        if (!sections_ || shape.size() != shape_.size()) return false;
        // Texts are not compared. Sections of 1 and 3 lines that become 1 and 4 are rebuilt; a
        // reworded line goes into the field it already has.
        for (std::size_t i = 0; i < shape.size(); ++i)
            if (shape[i].list != shape_[i].list || shape[i].lines.size() != shape_[i].lines.size()) return false;
        return true;
    };
    const bool same = sameShape();
    // rebuild() reads shape_, so the new shape must be in place first, and the comparison above
    // needs the old one.
    shape_ = std::move(shape);
    if (!same) rebuild();
    // rows_ follows the order in which rebuild() adds the lines: with sections of 1 and 3 lines,
    // row 0 is the first section's and rows 1 to 3 are the second's.
    std::size_t at = 0;
    for (const AnalysisPanelModel::Section& section : shape_)
        for (const std::string& line : section.lines) {
            Row& row = *rows_[at++];
            const QString text = QString::fromStdString(line);
            if (row.field) row.field->show(text);
            if (row.text) row.text->setText(text);
            showWarnings(row, line, figures);
        }
}

void NoteEditor::rebuild() {
    // Deleting the widget also deletes the rows inside it and takes it out of column_, so the
    // pointers in rows_ must go with it. On the first build it is null and nothing is deleted.
    delete sections_;
    rows_.clear();
    sections_ = new QWidget;
    auto* stack = new QVBoxLayout(sections_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    // Capitals are made for the language of the report captions, which need not be the system's.
    const QLocale locale(QString::fromStdString(ReportCaptions::language()));
    QFont titleFont = Theme::system(11, QFont::DemiBold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    for (const AnalysisPanelModel::Section& section : shape_) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("noteSection"));
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(6);
        auto* title = new TextLabel(titleFont, ColorRole::textTertiary);
        title->setText(locale.toUpper(kelvo::tr(section.title)));
        lines->addWidget(title->keepLeading());
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            auto* row = new Row;
            row->list = section.list;
            row->index = i;
            auto* across = new QHBoxLayout(row);
            across->setContentsMargins(0, 0, 0, 0);
            across->setSpacing(6);
            if (section.bullets) {
                auto* dash = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
                dash->setText(QStringLiteral("\u2013"));
                across->addWidget(dash, 0, Qt::AlignTop);
            }
            auto* stackRow = new QVBoxLayout;
            stackRow->setSpacing(4);
            if (isSnapshot_) {
                row->text = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary);
                row->text->setObjectName(QStringLiteral("noteLine"));
                row->text->setWraps(true);
                stackRow->addWidget(row->text->keepLeading(Qt::AlignTop));
            } else {
                row->field = new NoteLineEdit;
                const int list = section.list;
                // The place is captured by value and stays right for the field's whole life,
                // because a note with other lists or line counts gets new rows.
                row->field->onEdited = [this, list, i](const QString& text) { edit(list, i, text); };
                stackRow->addWidget(row->field);
            }
            row->warnings = new QVBoxLayout;
            row->warnings->setSpacing(4);
            stackRow->addLayout(row->warnings);
            across->addLayout(stackRow, 1);
            lines->addWidget(row);
            rows_.push_back(row);
        }
        stack->addWidget(box);
    }
    // Position 1 lies between the author line at 0 and the stretch, which moves on to 2.
    column_->insertWidget(1, sections_);
}

void NoteEditor::showWarnings(Row& row, const std::string& line, const std::unordered_set<Decimal>& figures) {
    // takeAt() hands over the layout item but does not delete its widget, so both are deleted
    // here; it returns null once the layout is empty.
    while (QLayoutItem* item = row.warnings->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& warning : AnalysisPanelModel::warnings(line, figures))
        row.warnings->addWidget(new FigureWarning(warning), 0, Qt::AlignLeading);
}

// Leaves note_ and shape_ as they are: both change when setNote() is given the saved note.
void NoteEditor::edit(int list, std::size_t index, const QString& text) {
    // Only a changed text is an edit: a change of format alone saves nothing.
    for (const AnalysisPanelModel::Section& section : shape_)
        if (section.list == list && index < section.lines.size() && section.lines[index] == text.toStdString()) return;
    const ReportNote changed = AnalysisPanelModel::edited(note_, list, index, text.toStdString());
    // The closure holds its own copy of the changed note, so it needs neither note_ nor this
    // editor when the store runs it.
    store_.perform(kelvo::tr("Couldn’t save the analysis"), [changed](Workspace& books) { saveReportNote(books, changed); });
}

} // namespace kelvo
