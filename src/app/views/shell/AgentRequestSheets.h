#pragma once

#include <QWidget>

#include <functional>

#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"

namespace kelvo {

class AppStore;

/// An agent's request to create books: what would be made and where it would be saved, with
/// "Create workspace" and "Don't allow" in the kit's footer. It comes by itself, so it opens with the
/// keys on "Don't allow", and Return presses only the button that has them; Escape refuses. The
/// answer goes through the store.
class AgentWorkspaceRequestSheet : public QWidget {
    Q_OBJECT
public:
    AgentWorkspaceRequestSheet(AppStore& store, AgentWorkspaceRequest request, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A program's request to connect over MCP: who asks, where it lies, who signed it and what it
/// may do, a warning when another program already uses its name, with "Allow" and "Don't
/// allow". It comes by itself, so it opens with the keys on "Don't allow", and Return
/// presses only the button that has them; Escape refuses. The answer goes through the store.
class AgentConnectionSheet : public QWidget {
    Q_OBJECT
public:
    AgentConnectionSheet(AppStore& store, AgentConnection connection, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo
