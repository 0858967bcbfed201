#pragma once

#include <QWidget>

#include <vector>

#include "app/views/shell/model/AgentRequestRows.h"

namespace kelvo {

/// The detail box of an agent request sheet: label and value rows on the surface colour,
/// outlined, a faint line between rows. Values are plain text, cut in the middle when too long
/// (after one line, or two where the rows wrap).
class RequestDetailBox : public QWidget {
    Q_OBJECT
public:
    RequestDetailBox(const std::vector<RequestDetail>& rows, bool wraps, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo
