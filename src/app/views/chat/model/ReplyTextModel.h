#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/chat/ChatBlock.h"

class QUrl;

namespace kelvo {

/// How a reply's text is drawn, without widgets: its blocks, the inline styles inside a
/// paragraph, list item or table cell, the amount columns of a table and where the writing
/// caret goes. Agent text is only ever read by these rules: nothing in it is taken as markup
/// of the platform's rich text.
namespace ReplyTextModel {

/// A piece of inline text with its styles.
struct Run {
    QString text;
    bool strong = false;
    bool emphasis = false;
    bool strike = false;
    bool code = false;
    /// The address of a link (as written); empty for none.
    QString link;
    friend bool operator==(const Run&, const Run&) = default;
};

/// The styled runs of inline markdown: `**strong**` and `__strong__`, `*emphasis*` and
/// `_emphasis_`, `~~strike~~`, `` `code` `` and `[text](address)` links, backslash escapes;
/// whitespace and line breaks stay as written and markers that open nothing stay as text.
/// Never fails; adjacent runs of the same style are merged.
[[nodiscard]] std::vector<Run> inlineRuns(const QString& text);

/// The text without its markup, as the runs show it.
[[nodiscard]] QString plainText(const std::vector<Run>& runs);

/// What a screen reader says of a reply: its blocks without their markup, one line each for a
/// paragraph, a list item (a numbered one after its number), a table's header and each of its
/// rows (cells joined by commas) and a code block.
[[nodiscard]] QString spokenText(const std::vector<ChatBlock>& blocks);

/// Whether a link may be opened: an http or https address with a host.
[[nodiscard]] bool opensLink(const QUrl& url);

/// Whether a table cell counts as an amount: bold marks removed and spaces and tabs trimmed,
/// empty, or a text with a digit and fewer than four letters, or exactly "—" or "-".
[[nodiscard]] bool isAmount(const QString& cell);

/// A table's column count: its header's or its longest row's.
[[nodiscard]] std::size_t columns(const ChatBlock& table);
/// Per column, whether it holds amounts (never the first; rows too short are skipped).
[[nodiscard]] std::vector<bool> amountColumns(const ChatBlock& table);

/// Whether a reply reads right to left, by the first strong letter of its text in reading
/// order (markup, link addresses, code blocks and isolated texts skipped): a table's columns
/// run in that direction, as each paragraph follows its own. None when no letter decides, and
/// the interface's direction stands.
[[nodiscard]] std::optional<bool> readsRightToLeft(const std::vector<ChatBlock>& blocks);

/// Where the caret goes while a reply is written: behind the last paragraph or list item, or
/// on a line of its own after a final table or code block, or alone before any text.
struct Caret {
    /// The block whose last text gets " ▍"; none.
    std::optional<std::size_t> inBlock;
    /// A line "▍" after the blocks.
    bool ownLine = false;
    friend bool operator==(const Caret&, const Caret&) = default;
};
[[nodiscard]] Caret caret(const std::vector<ChatBlock>& blocks, bool writing);

} // namespace ReplyTextModel

} // namespace kelvo
