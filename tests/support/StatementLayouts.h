#pragma once

// Statement files of one width in several layouts, against a mapping the books remember for the
// account, so the window's import and the agent's tool can both be walked through them.

#include <string>
#include <vector>

#include "core/records/StatementMapping.h"

namespace kelvo::test {

/// The mapping the account remembers: a header, dates year first, date, text and amount, and the
/// fourth column joined to the text (which detection leaves out).
inline StatementMapping rememberedFourColumns() {
    StatementMapping remembered;
    remembered.roles = {ColumnRole::date, ColumnRole::description, ColumnRole::amount, ColumnRole::description};
    remembered.hasHeader = true;
    remembered.dateOrder = DateOrder::ymd;
    return remembered;
}

/// A statement of four columns whose lines are, in every layout, 100 on Mar 5 2026, -12.5 on
/// Mar 12 and -40 on Mar 13.
struct StatementLayout {
    const char* name;
    std::string text;
    /// Whether it is the remembered mapping's own layout, which keeps that mapping.
    bool remembered = false;
};

inline const std::vector<std::string>& layoutAmounts() {
    static const std::vector<std::string> amounts{"100", "-12.5", "-40"};
    return amounts;
}

inline const std::vector<std::string>& layoutDates() {
    static const std::vector<std::string> dates{"2026-03-05", "2026-03-12", "2026-03-13"};
    return dates;
}

/// The layouts: the remembered one, and of as many columns without a header, with references,
/// with dates month or day first, and with the columns in another order.
inline std::vector<StatementLayout> statementLayouts() {
    return {
        {"its own layout",
         "Date,Text,Amount,Note\n2026-03-05,Consulting,100,paid\n2026-03-12,Coffee beans,-12.5,cafe\n"
         "2026-03-13,Mystery,-40,\n",
         true},
        {"no header", "2026-03-05,Consulting,100,paid\n2026-03-12,Coffee beans,-12.5,cafe\n2026-03-13,Mystery,-40,x\n"},
        {"no header, references",
         "03/05/2026,INV12345,100,Consulting\n03/12/2026,INV12346,-12.5,Coffee beans\n"
         "03/13/2026,INV12347,-40,Mystery\n"},
        {"dates month first",
         "Date,Text,Amount,Note\n03/05/2026,Consulting,100,a\n03/12/2026,Coffee beans,-12.5,b\n"
         "03/13/2026,Mystery,-40,c\n"},
        {"dates day first",
         "Date,Text,Amount,Note\n05.03.2026,Consulting,100,a\n12.03.2026,Coffee beans,-12.5,b\n"
         "13.03.2026,Mystery,-40,c\n"},
        {"columns moved",
         "Amount,Date,Note,Text\n100,2026-03-05,a,Consulting\n-12.5,2026-03-12,b,Coffee beans\n"
         "-40,2026-03-13,c,Mystery\n"},
    };
}

} // namespace kelvo::test
