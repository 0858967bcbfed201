#pragma once

#include <QString>

#include <vector>

namespace kelvo {

/// One block of a help page's body: a heading, a paragraph, a bullet list, numbered steps or a
/// pipe table. Inline markup (bold, code, links) stays in the texts; the page styles it when it
/// draws them. The grammar is line based and forgiving: every line of text lands somewhere and
/// nothing is an error.
struct MarkdownBlock {
    enum class Kind { heading, paragraph, bullets, steps, table };

    Kind kind = Kind::paragraph;
    /// The heading's or the paragraph's text; empty for the other kinds.
    QString text;
    /// The items of bullets or steps, in order; the numbers the file wrote are not kept.
    std::vector<QString> items;
    /// The table's rows in order, each its cells from left to right; rows may differ in length.
    std::vector<std::vector<QString>> rows;

    [[nodiscard]] static MarkdownBlock heading(QString text) { return {Kind::heading, std::move(text), {}, {}}; }
    [[nodiscard]] static MarkdownBlock paragraph(QString text) { return {Kind::paragraph, std::move(text), {}, {}}; }
    [[nodiscard]] static MarkdownBlock bullets(std::vector<QString> items) {
        return {Kind::bullets, {}, std::move(items), {}};
    }
    [[nodiscard]] static MarkdownBlock steps(std::vector<QString> items) {
        return {Kind::steps, {}, std::move(items), {}};
    }
    [[nodiscard]] static MarkdownBlock table(std::vector<std::vector<QString>> rows) {
        return {Kind::table, {}, {}, std::move(rows)};
    }

    /// The blocks of `body` in the order of the text. Blank lines end a paragraph but not a
    /// list or a table: a bullet, step or row after blank lines joins the block of its kind
    /// appended just before. A pure function of its argument.
    [[nodiscard]] static std::vector<MarkdownBlock> parse(const QString& body);

    friend bool operator==(const MarkdownBlock&, const MarkdownBlock&) = default;
};

} // namespace kelvo
