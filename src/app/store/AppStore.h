#pragma once

// The store with every header its parts come from: the books, their file, the records, the
// agents' requests and the recent files, gathered as the precompiled header of the targets
// whose files read most of them (the store's, the snapshot renderer's). No file includes it:
// each includes "app/store/AppStoreCore.h" and the headers of what it uses.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>
#include <variant>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "app/store/AppStoreCore.h"
#include "app/store/CardOutcome.h"
#include "app/store/EditorSheet.h"
#include "app/store/PreviewRequest.h"
#include "app/store/RecentWorkspace.h"
#include "app/store/SampleBooks.h"
#include "app/store/Screen.h"
#include "app/store/ShellLayout.h"
#include "app/views/kit/model/AppearanceSetting.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/dates/LocalDate.h"
#include "core/history/AgentReview.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/records/ChangeSet.h"
