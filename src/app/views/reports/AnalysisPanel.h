#pragma once

#include <QWidget>

#include "core/reports/Report.h"

class QVBoxLayout;

namespace kelvo {

class AppStore;
class ASegmented;
class HeaderButton;
class IconLink;
class NoteEditor;
class StyledButton;
class SymbolButton;
class TextLabel;
class Toggle;
class ViewContext;

/// The pane beside a report that offers, shows and edits the store analyst's plain-language
/// note on it: a header (the analysis/chat switch, what the report covers, close), then the
/// running state, the first run (with the analyst's failure for this report) or the note with
/// its footer (the export switch and regenerate). It keeps no state of its own: the analyst
/// and the books decide what shows, and it redraws when either changes. The report screen owns
/// it and hands it the report on screen.
class AnalysisPanel : public QWidget {
    Q_OBJECT
public:
    AnalysisPanel(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    /// Shows the panel of `report`.
    void setReport(const Report& report);
    [[nodiscard]] NoteEditor* editor() const { return editor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void analyse();
    QWidget* buildHeader();
    QWidget* buildRunning();
    QWidget* buildFirstRun();
    QWidget* buildFooter();

    AppStore& store_;
    Report report_;
    bool hasReport_ = false;
    ASegmented* modes_ = nullptr;
    TextLabel* coverage_ = nullptr;
    SymbolButton* close_ = nullptr;
    QWidget* running_ = nullptr;
    TextLabel* reading_ = nullptr;
    StyledButton* stop_ = nullptr;
    QWidget* firstRun_ = nullptr;
    HeaderButton* analyseButton_ = nullptr;
    IconLink* switch_ = nullptr;
    TextLabel* failure_ = nullptr;
    TextLabel* sent_ = nullptr;
    QWidget* noteView_ = nullptr;
    NoteEditor* editor_ = nullptr;
    Toggle* include_ = nullptr;
    StyledButton* regenerate_ = nullptr;
};

} // namespace kelvo
