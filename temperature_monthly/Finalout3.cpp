// finalout3: turns the homogenized anomalies into absolute values and writes the result
// files chosen in the dialogue: s (observed values only), t (gap-filled inside the
// homogenized period), h (completed), j (confidence indicators), m (one-column form) per
// station, and the list of breaks (network name + "brk.txt") with a header, the break records
// and the outlier records of every station. final3u is this routine with one size per break.
//   NS, NY (in); KY (in) kept-year map; rs (in) network name, base year, output switches
//   F1, L1, F1n, L1n (in) station periods; CNT (in) break counts (-1 not examined)
//   cF1, cL1 (in) homogenized periods; PY, PM (in) break years (kept index) and months
//   R1, R2b (in) annual and seasonal result sizes per break (R2b not read with sizeCount 1)
//   Xh (in-out) homogenized anomalies, absolute values (the t series) on return
//   Q (in) kept-axis quality flags (outlier records); Qn (in-out) confidence indicators
//   C (in) station climatology; names (in) station names
//   sizeCount (in) sizes per break record: 2 (annual, seasonal) or 1 (annual)
// Stops with " More than 300 outliers(?) in series: " and with " I/O error in writing the
// results, series: " on a write error.
#include <memory>

#include "temperature_monthly/tm.h"

namespace homog {

namespace {

struct Outlier {
  int year, month, length;
};

}  // namespace

void finalout3(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
               const Int1& F1n, const Int1& L1n, const Int1& CNT, const Int1& cF1, const Int1& cL1,
               const Int2& PY, const Int2& PM, const Real2& R1, const Real2& R2b, Real3& Xh, const Int3& Q,
               Int3& Qn, const Real2& C, const std::vector<std::string>& names, int sizeCount) {
  const Format breakRec("(I3,I6,I3,2F7.2)");
  const Format outlierRec("(I3,I6,2I3)");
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
    const int P1 = cL1(s) == 0 ? 0 : KY(cF1(s));
    const int P2 = cL1(s) == 0 ? 0 : KY(cL1(s));

    // Absolute values; s keeps observed values only, t (Xh) drops filled values outside the
    // homogenized period, h keeps everything. A month that is still missing stays missing.
    for (int y = 1; y <= NY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const float value = Xh(s, y, m) < -98.0f ? kMissing : Xh(s, y, m) + C(s, m);
        Xh(s, y, m) = value;
        sSeries(y, m) = value;
        hSeries(y, m) = value;
        if (Qn(s, y, m) > 2) {
          sSeries(y, m) = kMissing;
          if (y < P1 || y > P2) {
            Xh(s, y, m) = kMissing;
            if (!completed) Qn(s, y, m) = 9;
          }
        }
      }
    }

    // Outlier records (runs of flag 7, single months flagged 8) and the printed codes.
    std::vector<Outlier> outliers;
    bool open = false;
    auto add = [&](int y, int m) {
      if (static_cast<int>(outliers.size()) == 300) fatal(Record() << " More than 300 outliers(?) in series: " << s);
      outliers.push_back({base + y, m, 0});
    };
    for (int k = F1(s); k <= L1(s); ++k) {
      const int y = KY(k);
      for (int m = 1; m <= 12; ++m) {
        const int q = Q(s, k, m);
        if (q == 7) {
          if (!open) add(y, m);
          open = true;
          ++outliers.back().length;
        } else {
          open = false;
        }
        if (q == 8) {
          add(y, m);
          outliers.back().length = 1;
        }
        if (cF1(s) <= k && k <= cL1(s) && Qn(s, y, m) == 2) Qn(s, y, m) = 1;
      }
    }

    if (brk) {
      brk->setError(onError);
      const int a1 = L1(s) == 0 ? 0 : base + F1n(s), a2 = L1(s) == 0 ? 0 : base + L1n(s);
      const int b1 = P1 == 0 ? 0 : base + P1, b2 = P2 == 0 ? 0 : base + P2;
      brk->put(breakListHeader(rs, s, a1, a2, b1, b2, CNT(s), static_cast<int>(outliers.size()), name));
      for (int j = 1; j <= CNT(s); ++j) {
        std::vector<FmtItem> r{j, base + KY(PY(s, j)), PM(s, j), R1(s, j)};
        if (sizeCount == 2) r.emplace_back(R2b(s, j));
        brk->put(breakRec.write(r));
      }
      for (std::size_t i = 0; i < outliers.size(); ++i) {
        const Outlier& o = outliers[i];
        brk->put(outlierRec.write({static_cast<int>(i) + 1, o.year, o.month, o.length}));
      }
      brk->put(Record().str());
    }

    writeSeriesFiles(rs, s, name, NY, sSeries, Xh, hSeries, Qn, onError);

    if (rs.oneColumn == 1) {
      oneColumnMonths(stationFileName(rs.network, s, "m.txt"), name, base, P1, P2,
                      [&](int y, int m) { return Xh(s, y, m); }, onError);
    }
  }
  if (brk) brk->close();
}

}  // namespace homog
