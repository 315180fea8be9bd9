// finalbp3, finalup3: result files of talvep3 (finalup3, of season mode 1, is finalbp3 with one
// factor per break record): per station the homogenized series s (observed totals
// only), t (gap-filled inside the homogenized period), h (completed), the confidence table j,
// the one-column file m, and the station's block of the list of breaks (network name +
// "brk.txt"), each when requested. The totals are printed as the correction and the gap
// filling left them (mm); a break record carries factors 2.71828^size.
//   NS, NY (in); KY (in) kept-year map; rs (in) network name, base year, output items 1..5,
//     one-column and outlier-filtering switches
//   F1, L1, F1n, L1n (in) station periods (kept and network indices; L1 = 0: none)
//   cnt (in) break count (-1 without homogenized period); cF1, cL1 (in) homogenized period
//   PY, PM (in) kept year and month of each break
//   size1 (in) sizes of the first season set; size2 (in) of the snowy-season set: null in
//     season mode 1 (finalup3), whose break records end after the first factor
//   Ph (in-out) homogenized totals (network axis): -999.9 where filled outside the
//     homogenized period
//   Q (in) kept-axis quality flags (outlier records: months flagged 8)
//   Qn (in-out) confidence indicators: the printed codes on return
//   names (in) station names
// Stops with " More than 300 outliers(?) in series: " and, on a write error, " I/O error in
// writing the results, series: ", each with the station number.
#include <memory>

#include "precipitation/pr.h"

namespace homog {

namespace {

void writeResults(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
                  const Int1& F1n, const Int1& L1n, const Int1& cnt, const Int1& cF1, const Int1& cL1,
                  const Int2& PY, const Int2& PM, const Real2& size1, const Real2* size2, Real3& Ph, const Int3& Q,
                  Int3& Qn, const std::vector<std::string>& names) {
  const Format nameRec("(A40)");
  const Format oneRec("(I4,I3,I7)");
  const int base = rs.baseYear;
  const bool completed = rs.item[3] == 1;

  Real2 sSeries({Dim{1, NY}, Dim{1, 12}});
  Real2 hSeries({Dim{1, NY}, Dim{1, 12}});
  std::unique_ptr<OutFile> brk;
  if (rs.item[5] == 1) {
    brk = std::make_unique<OutFile>(rs.network + "brk.txt", Record() << " I/O error in writing the results, series: " << 1);
  }

  for (int s = 1; s <= NS; ++s) {
    const Record onError = Record() << " I/O error in writing the results, series: " << s;
    const std::string_view name(names[static_cast<std::size_t>(s)]);
    // Without a homogenized period every network year lies outside it.
    const int Ylo = cL1(s) == 0 ? 0 : KY(cF1(s));
    const int Yhi = cL1(s) == 0 ? 0 : KY(cL1(s));

    for (int y = 1; y <= NY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        sSeries(y, m) = Ph(s, y, m);
        hSeries(y, m) = Ph(s, y, m);
        if (Qn(s, y, m) > 2) {
          sSeries(y, m) = kMissing;
          if (y < Ylo || y > Yhi) {
            Ph(s, y, m) = kMissing;
            if (!completed) Qn(s, y, m) = 9;
          }
        }
      }
    }

    // Outlier records (single months flagged 8) and the codes of observed months.
    const auto outliers = precipOutlierList(s, KY, F1, L1, Q, base);
    for (int k = F1(s); k <= L1(s); ++k) {
      for (int m = 1; m <= 12; ++m) {
        if (cF1(s) <= k && k <= cL1(s) && Qn(s, KY(k), m) == 2) Qn(s, KY(k), m) = 1;
      }
    }

    if (brk) {
      brk->setError(onError);
      precipBreakBlock(*brk, rs, s, name, KY, L1, F1n, L1n, cF1, cL1, cnt, PY, PM, size1, size2, outliers);
    }

    writeSeriesFiles(rs, s, name, NY, sSeries, Ph, hSeries, Qn, onError);

    if (rs.oneColumn == 1) {
      OutFile f(stationFileName(rs.network, s, "m.txt"), onError);
      f.put(nameRec.write({name}));
      if (cL1(s) != 0) {
        for (int y = Ylo; y <= Yhi; ++y) {
          // The whole millimetres times 100.
          for (int m = 1; m <= 12; ++m) f.put(oneRec.write({base + y, m, 100 * static_cast<int>(Ph(s, y, m) + 0.01f)}));
        }
      }
      f.close();
    }
  }
  if (brk) brk->close();
}

}  // namespace

void finalbp3(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cnt, const Int1& cF1, const Int1& cL1, const Int2& PY,
              const Int2& PM, const Real2& size1, const Real2& size2, Real3& Ph, const Int3& Q, Int3& Qn,
              const std::vector<std::string>& names) {
  writeResults(NS, NY, KY, rs, F1, L1, F1n, L1n, cnt, cF1, cL1, PY, PM, size1, &size2, Ph, Q, Qn, names);
}

void finalup3(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cnt, const Int1& cF1, const Int1& cL1, const Int2& PY,
              const Int2& PM, const Real2& size1, Real3& Ph, const Int3& Q, Int3& Qn,
              const std::vector<std::string>& names) {
  writeResults(NS, NY, KY, rs, F1, L1, F1n, L1n, cnt, cF1, cL1, PY, PM, size1, nullptr, Ph, Q, Qn, names);
}

}  // namespace homog
