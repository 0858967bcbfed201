#pragma once

#include <unordered_set>
#include <vector>

#include <QWidget>

#include "app/views/reports/model/AnalysisPanelModel.h"
#include "core/records/ReportNote.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class TextLabel;
class ViewContext;

/// The editable body of a saved report note: the author line, then the summary and each list
/// of the note as a titled section of lines. Every change of a line saves a copy of the note,
/// marked edited, through the store's edit path (one undo step each); under each line a warning
/// names every figure it quotes that the report does not hold. In snapshot runs the lines are
/// plain text. The rows are kept while the note's shape stays the same, so typing keeps focus.
class NoteEditor : public QWidget {
    Q_OBJECT
public:
    NoteEditor(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    /// Shows `note`, checking its figures against `figures` (the report's own).
    void setNote(const ReportNote& note, const std::unordered_set<Decimal>& figures);
    [[nodiscard]] const ReportNote& note() const { return note_; }

private:
    struct Row;
    void rebuild();
    void edit(int list, std::size_t index, const QString& text);
    static void showWarnings(Row& row, const std::string& line, const std::unordered_set<Decimal>& figures);

    AppStore& store_;
    bool isSnapshot_;
    ReportNote note_;
    std::vector<AnalysisPanelModel::Section> shape_;
    QVBoxLayout* column_;
    TextLabel* meta_;
    QWidget* sections_ = nullptr;
    std::vector<Row*> rows_;
};

} // namespace kelvo
