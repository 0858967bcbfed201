#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "app/views/shell/model/PaletteCommands.h"

class QLineEdit;

namespace kelvo {

class AppStore;
class ScrollArea;
class ViewContext;

/// The floating search panel: a search field, the rows that match it (built once per query
/// and per state of the books, never per key press), and the key hints. Up and Down move the
/// selection, Return runs the selected row (or asks the agent), Tab asks the agent, Escape
/// closes. It runs nothing itself: `onRun` and `onAsk` go to the window, which closes the
/// palette first.
class CommandPalette : public QWidget {
    Q_OBJECT
public:
    CommandPalette(AppStore& store, ViewContext& context, QWidget* parent = nullptr);
    ~CommandPalette() override;
    std::function<void(const PaletteAction& action)> onRun;
    std::function<void(const QString& question)> onAsk;
    std::function<void()> onClose;
    /// Types `query` as if the user had (tests, snapshot states).
    void setQuery(const QString& query);
    [[nodiscard]] const std::vector<PaletteCommand>& rows() const { return rows_; }
    [[nodiscard]] int selection() const { return index_; }
    /// Puts the keyboard in the search field.
    void focusSearch();
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    /// The list took another height: the window places the palette again.
    void resizedForRows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rematch();
    void select(int index);
    void runSelected();
    void ask();
    AppStore& store_;
    QLineEdit* field_;
    ScrollArea* scroll_;
    class PaletteList* list_;
    std::unique_ptr<PaletteBooks> books_;
    std::vector<PaletteCommand> rows_;
    int index_ = 0;
};

} // namespace kelvo
