#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/base/EnumCases.h"

namespace kelvo {

/// The tab an attention item is listed under, in this order.
enum class AttentionGroup : std::uint8_t { money = 0, ai = 1, books = 2 };

constexpr auto enumCases(AttentionGroup) {
    using G = AttentionGroup;
    return std::to_array<EnumCase<G>>({{G::money, "money"}, {G::ai, "ai"}, {G::books, "books"}});
}

/// The question a row asks before it runs its action; both texts already translated.
struct AttentionConfirm {
    QString question;
    QString button;
    friend bool operator==(const AttentionConfirm&, const AttentionConfirm&) = default;
};

/// One thing in the open books that needs the user: its texts and look, and what its action
/// does. Made afresh on every read of the list; `id` stays the same while its condition holds.
struct AttentionItem {
    /// A kind prefix and the record it is about ("bill-" and the bill's id); the row's key.
    std::string id;
    /// The symbol shown in the row.
    QString symbol;
    /// The tint of the symbol.
    ColorRole color = ColorRole::textSecondary;
    /// First line, already translated.
    QString title;
    /// Second line, already translated; may be empty.
    QString sub;
    /// The English key of the action's title; the row translates it.
    std::string action;
    AttentionGroup group = AttentionGroup::books;
    /// An amount already written as money; absent for most kinds.
    std::optional<QString> amount;
    /// The amount is money the business has to pay out.
    bool isOutflow = false;
    /// Asked before `perform` runs, when present.
    std::optional<AttentionConfirm> confirm;
    /// What the action does, on the main thread. Holds the store weakly: does nothing once the
    /// store is gone.
    std::function<void()> perform;
    /// The action changes the books (records a payment, prices, a revaluation) rather than
    /// showing where to: its row is off, saying why, while they take no change (`BooksLock`).
    bool changesBooks = false;
};

} // namespace kelvo
