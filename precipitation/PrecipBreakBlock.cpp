// precipBreakBlock: the block of one station in the list of breaks of the precipitation
// programs: the header, one record per break with its factors 2.71828^size, the outlier
// records when outlier filtering was on, and an empty record.
//   brk       in-out  the list of breaks
//   rs        in      base year, outlier-filtering switch
//   s         in      station; name in: its name (40 characters)
//   KY        in      kept-year map
//   F1n, L1n  in      station period, network years; L1 in: its last kept index (0: none)
//   cF1, cL1  in      homogenized period, kept indices (cL1 = 0: none)
//   cnt       in      break count (-1 without homogenized period)
//   PY, PM    in      kept year and month of each break
//   size1     in      sizes of the first season set; size2 in: of the snowy-season set, null
//                     for one factor per record
//   outliers  in      (year, month) of the outlier records
#include "precipitation/pr.h"

namespace homog {

void precipBreakBlock(OutFile& brk, const RunSettings& rs, int s, std::string_view name, const Int1& KY,
                      const Int1& L1, const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1,
                      const Int1& cnt, const Int2& PY, const Int2& PM, const Real2& size1, const Real2* size2,
                      const std::vector<std::pair<int, int>>& outliers) {
  const Format breakRec("(I3,I6,I3,2F7.2)");
  const int base = rs.baseYear;
  const int a1 = L1(s) == 0 ? 0 : base + F1n(s), a2 = L1(s) == 0 ? 0 : base + L1n(s);
  const bool hom = L1(s) > 0 && cL1(s) > 0;
  const int b1 = hom ? base + KY(cF1(s)) : 0, b2 = hom ? base + KY(cL1(s)) : 0;
  brk.put(breakListHeader(rs, s, a1, a2, b1, b2, cnt(s), static_cast<int>(outliers.size()), name));
  for (int j = 1; j <= cnt(s); ++j) {
    std::vector<FmtItem> r{j, base + KY(PY(s, j)), PM(s, j), precipFactor(size1(s, j))};
    if (size2) r.emplace_back(precipFactor((*size2)(s, j)));
    brk.put(breakRec.write(r));
  }
  if (rs.outlierFiltering == 1) {
    for (std::size_t i = 0; i < outliers.size(); ++i)
      brk.put(breakRec.write({static_cast<int>(i) + 1, outliers[i].first, outliers[i].second}));
  }
  brk.put(Record().str());
}

}  // namespace homog
