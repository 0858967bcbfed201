#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/snapshot/chat/ChatFixture.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// The chat area ("--states ai-chat"): scripted replies over the demo books played through the
/// MCP server, shown in the chat panel, its mode controls, its result cards and the window.
/// With "--stress", the stress series instead.
void renderAIChatStates(const std::filesystem::path& folder);
/// The stress series of the chat area: long French replies over the stress books.
void renderAIChatStress(const std::filesystem::path& folder);
/// The chat shots of the default run over the second company's books in `store`.
void renderDefaultChatShots(AppStore& store, const std::filesystem::path& folder);

/// The values the chat area's shots share.
namespace ChatValues {

/// A fixture over fresh demo books, dated the demo's today.
[[nodiscard]] ChatFixture demoFixture();
/// A reply as the chat area plays it: agent and model "Claude Code", no extra steps.
[[nodiscard]] ChatMessage reply(ChatFixture& fixture, const std::string& text, ChatMode mode,
                                const std::vector<ChatFixture::Call>& calls, double seconds = 4);
/// The question of the workshop sale, made once for the run.
[[nodiscard]] const ChatMessage& saleQuestion();
/// The arguments of `record_transactions` for the workshop sale alone.
[[nodiscard]] JSONValue saleArguments();
/// A transactions payload of `lines`, posted, duplicates not skipped.
[[nodiscard]] JSONValue transactions(std::vector<JSONValue> lines);
/// A Kestrel invoice draft with `lines`.
[[nodiscard]] JSONValue kestrelDraft(std::vector<JSONValue> lines);
/// The December invoice line.
[[nodiscard]] JSONValue decemberLine();

} // namespace ChatValues

/// The mode menus, mode lines and result card sheets of the chat area (shots 6 to 23);
/// `invoiceFromSale` is the fixture and `invoiceReply` the second reply of the
/// invoice-from-sale shot in Needs permission.
void renderChatComponents(const std::filesystem::path& folder, const ChatFixture& invoiceFromSale,
                          const ChatMessage& invoiceReply);
/// The mode menu over `books` on its popover's look, with the chat in `mode`; `withLine`
/// adds the mode line under it.
void modeMenu(const std::string& name, const Workspace& books, const std::string& mode, const std::filesystem::path& folder,
              bool withLine = true);
/// The card sheet of a reply that posted six entries (shot 27).
void renderManyEntriesCard(const std::filesystem::path& folder);

} // namespace Snapshot

} // namespace kelvo
