#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>

#include "core/chat/AgentBackend.h"

namespace kelvo {

class AgentChat;
class AIProviderStore;
class AppStore;
class ViewContext;
struct BusinessDocument;

namespace Cards {
class BooksIndex;
}

/// What the chat panel takes from the program around it; every field has a default.
struct ChatServices {
    /// Asks where to save the PDF of a document and writes it; none: no PDF export.
    std::function<void(AppStore& store, const BusinessDocument& document)> exportPDF;
    /// Finds an agent program; none: the chat's own look-up.
    std::function<bool(AgentBackend backend)> installed;
    /// Asks for files to attach; none: the desktop's open dialog.
    std::function<std::vector<std::filesystem::path>()> pickFiles;
};

/// Everything the views of one chat panel share: the store, the chat, the provider store, the
/// window's view context, the program's services, and the look-ups of the open books that the
/// result cards use (made once per state of the books, when first asked). The objects it names
/// outlive it; it lives as long as its panel.
class ChatEnvironment : public QObject {
    Q_OBJECT
public:
    ChatEnvironment(AppStore& store, AgentChat& chat, AIProviderStore& providers, ViewContext& context,
                    ChatServices services, QObject* parent = nullptr);
    ~ChatEnvironment() override;

    AppStore& store;
    AgentChat& chat;
    AIProviderStore& providers;
    ViewContext& context;
    ChatServices services;

    /// The look-ups of the books as they are now.
    [[nodiscard]] std::shared_ptr<const Cards::BooksIndex> index();
    /// Whether the agent program of `backend` is found.
    [[nodiscard]] bool installed(AgentBackend backend) const;

private:
    std::shared_ptr<const Cards::BooksIndex> index_;
};

} // namespace kelvo
