#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/planning/GoalStatus.h"
#include "core/records/BusinessDocument.h"

namespace kelvo::GoalWords {

/// A change of `metric` with its sign ("+", "−" or none at zero): percentages as points,
/// months and days in their unit, money as money text (abbreviated when `compact`).
[[nodiscard]] QString signedMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency,
                                   bool compact);
/// `signedMetric` of the magnitude without any "+": a distance that has no side.
[[nodiscard]] QString unsignedMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency,
                                     bool compact);
/// A figure placed among words is the kit's figure piece (`FigureText::piece`).
using FigureText::piece;
/// A value of `metric` set among words: a percentage with its one decimal in the interface's
/// digits and percent sign ("15.0%", in Arabic "١٥٫٠٪"), as the points, months and days beside
/// it read; money as `formatMetric` writes it. The figures standing alone (a row's value, a fact
/// cell) keep `formatMetric`'s number style.
[[nodiscard]] QString sentenceMetric(const Decimal& value, const GoalMetric& metric, const CurrencyCode& currency);
/// The caption under a goal's bar: "42% · expected 50%", "100% · met", "Limit $150 · $20 over";
/// the shares of the way and a limit's percentage in the number style's digits ("٤٢٪"), amounts as
/// figure pieces.
[[nodiscard]] QString barCaption(const GoalStatus& status, const CurrencyCode& currency);
/// How far a target has come from where its bar starts to its target, never below zero; a
/// target whose start is its target is all the way.
[[nodiscard]] Decimal shareOfWay(const GoalStatus& status);
/// `shareOfWay` as a figure standing on its own beside the goal's name ("42%"), in the number
/// style as the guardrails' figures beside it.
[[nodiscard]] QString shareFigure(const GoalStatus& status);
/// The part of the caption before its first " · " (the whole caption without one).
[[nodiscard]] QString captionHead(const QString& caption);
/// The words beside a goal's figure: "of $25,000", "limit 15.0%", "minimum 6.0 months".
[[nodiscard]] QString targetWords(const Goal& goal, const CurrencyCode& currency);
/// The chip of where a goal stands; an archived goal reads "Archived" whatever its state.
[[nodiscard]] CardChip chip(const GoalStatus& status);
/// The chip of a state alone, for a goal not stored yet.
[[nodiscard]] CardChip stateChip(GoalStatus::State state);
/// The English name of a state ("On pace"), a key of the translation table.
[[nodiscard]] const char* stateKey(GoalStatus::State state);
/// The metric's title in the interface language ("Gross margin").
[[nodiscard]] QString metricTitle(const GoalMetric& metric);
/// A day written with a date template in the interface language.
[[nodiscard]] QString date(LocalDate day, const char* dateTemplate, bool standalone = false);

/// One overdue invoice with the whole balance still owed on it, in the reporting currency as
/// far as the invoice's rate allows.
struct OverdueInvoice {
    const BusinessDocument* document = nullptr; ///< points into the books
    Decimal amount;
};
/// The issued, unpaid invoices with something overdue on `today`, largest balance first (equal
/// balances in the books' order), each in the reporting currency at its own rate or the books'
/// rate of its issue date; one with neither is left out.
[[nodiscard]] std::vector<OverdueInvoice> overdueInvoices(const Workspace& books, LocalDate today);
/// What customers owe on issued, unpaid invoices, in the reporting currency where a rate allows.
[[nodiscard]] Decimal owedToYou(const Workspace& books);
/// The sum of the balances of `invoices`.
[[nodiscard]] Decimal total(const std::vector<OverdueInvoice>& invoices);

} // namespace kelvo::GoalWords
