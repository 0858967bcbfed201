#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/base/Uuid.h"

namespace kelvo {

class OverviewBooks;

/// The accounts card (bank and cash accounts with their total, card accounts with what is owed)
/// and the setup card.
namespace AccountsModel {

struct Row {
    Uuid accountID;
    QString name;
    QString currencies; ///< "USD · EUR"
    QString amount;
    bool muted = false; ///< drawn in the negative colour
    friend bool operator==(const Row&, const Row&) = default;
};

struct Card {
    std::vector<Row> bank;
    QString totalCash;
    /// Empty: no "Cards" group.
    std::vector<Row> cards;
    friend bool operator==(const Card&, const Card&) = default;
};

[[nodiscard]] Card card(const OverviewBooks& books);

/// The setup card's count: "3 of 6 done", and the bar's share.
struct Setup {
    int done = 0;
    int steps = 6;
    QString text;
    friend bool operator==(const Setup&, const Setup&) = default;
};
[[nodiscard]] Setup setup(const OverviewBooks& books);

} // namespace AccountsModel

} // namespace kelvo
