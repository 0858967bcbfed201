// The record lists of investments, compiled once for the whole program: holdings, trades and
// revaluations.
// The definitions come from core/base/RecordList.h; its `extern template` declarations keep every
// other file from compiling them again.

#include "core/base/RecordList.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentRevaluation.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

template class RecordList<Holding>;
template class RecordList<InvestmentRevaluation>;
template class RecordList<InvestmentTrade>;

} // namespace kelvo
