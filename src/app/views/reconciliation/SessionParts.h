#pragma once

#include <QWidget>

#include <functional>
#include <map>

namespace kelvo {

class ADropdown;
class Tabs;
class TextLabel;

/// The statement list's tabs in the page header: the strip with counts when it fits, else the
/// strip without counts, else a dropdown of the tabs.
class SessionTabs : public QWidget {
    Q_OBJECT
public:
    explicit SessionTabs(QWidget* parent = nullptr);
    void setProps(const QString& selection, const std::map<QString, int>& counts, bool card);
    std::function<void(const QString&)> onSelect;
    /// Which form shows: 0 the strip with counts, 1 without, 2 the dropdown.
    [[nodiscard]] int form() const { return form_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void choose();
    Tabs* counted_;
    Tabs* plain_;
    ADropdown* menu_;
    QWidget* menuLabel_;
    int form_ = 0;
};

/// The banner over the list of a reconciliation an agent prepared: the agent's sparkles, the
/// title and the message, on the info colour.
class AgentBanner : public QWidget {
    Q_OBJECT
public:
    explicit AgentBanner(QWidget* parent = nullptr);
    void show(const QString& title, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextLabel* title_;
    TextLabel* message_;
};

/// The place of the summary panel: beside the list with a hairline on its leading edge, or in
/// the compact layout in place of the list without one.
class SummaryHolder : public QWidget {
    Q_OBJECT
public:
    explicit SummaryHolder(QWidget* parent = nullptr);
    void setLined(bool lined);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lined_ = true;
};

} // namespace kelvo
