// finalbpd, finalupd: result files of talvep3d (finalupd, of season mode 1, is finalbpd with
// one factor per break record). Per station the final daily codes (2 becomes 1 in the kept
// years of the homogenized period; days filled outside it become -999.9, and 9 unless a
// completed series is requested), the monthly totals and codes built from the days, and the
// requested files: daily series u (observed days only), v (gap-filled in the homogenized
// period), g (completed), daily codes i, monthly series s, t, h, monthly codes j, the
// one-column files m and n and the station's block of the list of breaks.
//   NS, NY (in); KY (in) kept-year map; rs (in) network name, base year, output items 1..9,
//     one-column and outlier-filtering switches (item 10 is not read here)
//   F1, L1, F1n, L1n (in) station periods (kept and network indices; L1 = 0: none)
//   cF1, cL1 (in) homogenized period (kept indices; cL1 = 0: none); cnt (in) break count
//   PY, PM (in) kept year and month of each break
//   size1 (in) sizes of the first season set; size2 (in) of the snowy-season set: null in
//     season mode 1 (finalupd)
//   Dh (in-out) homogenized days (network axis): -999.9 where still missing or filled
//     outside the homogenized period
//   Q (in) kept-axis quality flags (outlier records: months flagged 8)
//   DC (in-out) daily confidence indicators: the printed codes on return
//   ND (in) day-count table; names (in) station names
// The monthly code is the integer part of the 8th largest of the month's day codes plus 0.1:
// a month with at most 7 days coded above 2 is coded 2 or lower, one with 8 or more gets the
// 8th highest of their codes. A day still missing (-98 or below: the correction leaves -999.9
// for a dropped-year day of -0.01 or below, valid as read when above -0.1) is -999.9 in
// every daily series and coded 9, whatever its code was, and its month is -999.9 in s, t and
// h. Stops with " More than 300 outliers(?) in series: " and, on a
// write error, " I/O error in writing the results, series: ", each with the station number.
#include <array>
#include <memory>

#include "precipitation/pr.h"

namespace homog {

namespace {

void writeResults(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
                  const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1, const Int1& cnt,
                  const Int2& PY, const Int2& PM, const Real2& size1, const Real2* size2, Real4& Dh, const Int3& Q,
                  Flag4& DC, const Int2& ND, const std::vector<std::string>& names) {
  const Format nameRec("(A40)");
  const Format dayRec("(I4,I3,31F7.1)");
  const Format dayCodeRec("(33I4)");
  const Format monthRec("(I4,2X,12F7.1)");
  const Format oneMonthRec("(I4,I3,I7)");
  const Format oneDayRec("(I4,2I3,F7.1)");
  const int base = rs.baseYear;
  const bool completed = rs.item[3] == 1 || rs.item[6] == 1;
  const Dim Y{1, NY}, M{1, 12}, D{1, 31};
  Real3 Du({Y, M, D}), Dg({Y, M, D});          // daily series without gap filling, completed
  Real2 St({Y, M}), Sh({Y, M}), Ss({Y, M});    // monthly: gap-filled, completed, without filling
  Int2 Mc({Y, M});                             // monthly codes
  std::unique_ptr<OutFile> brk;
  if (rs.item[9] == 1) {
    brk = std::make_unique<OutFile>(rs.network + "brk.txt", Record() << " I/O error in writing the results, series: " << 1);
  }

  for (int s = 1; s <= NS; ++s) {
    const Record onError = Record() << " I/O error in writing the results, series: " << s;
    const std::string_view name(names[static_cast<std::size_t>(s)]);
    // Without a homogenized period every network year lies outside it.
    const int Ylo = cL1(s) == 0 ? 0 : KY(cF1(s));
    const int Yhi = cL1(s) == 0 ? 0 : KY(cL1(s));

    for (int k = cF1(s); k <= cL1(s); ++k) {
      const int y = KY(k);
      for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= ND(y, m); ++d)
          if (DC(s, y, m, d) == 2) DC(s, y, m, d) = 1;
    }
    for (int y = 1; y <= NY; ++y) {
      for (int m = 1; m <= 12; ++m) {
        const int nd = ND(y, m);
        float S = 0.0f;
        bool outside = false, missingDay = false;
        std::array<float, 32> codes{}, sorted{};
        std::array<int, 32> position{};
        for (int d = 1; d <= nd; ++d) {
          if (Dh(s, y, m, d) <= -98.0f) {
            Dh(s, y, m, d) = kMissing;
            DC(s, y, m, d) = 9;
            missingDay = true;
          }
          Dg(y, m, d) = Dh(s, y, m, d);
          Du(y, m, d) = Dh(s, y, m, d);
          if (DC(s, y, m, d) > 2) {
            Du(y, m, d) = kMissing;
            if (y < Ylo || y > Yhi) {
              Dh(s, y, m, d) = kMissing;
              if (!completed) DC(s, y, m, d) = 9;
              outside = true;
            }
          }
          S = S + Dg(y, m, d);
          codes[static_cast<std::size_t>(d)] = static_cast<float>(DC(s, y, m, d)) + 0.1f;
        }
        rendez(codes.data() + 1, sorted.data() + 1, position.data() + 1, nd);
        Mc(y, m) = static_cast<int>(sorted[8]);
        Sh(y, m) = missingDay ? kMissing : S;
        St(y, m) = outside ? kMissing : Sh(y, m);
        Ss(y, m) = Mc(y, m) > 2 ? kMissing : St(y, m);
      }
    }

    const auto outliers = precipOutlierList(s, KY, F1, L1, Q, base);
    if (brk) {
      brk->setError(onError);
      precipBreakBlock(*brk, rs, s, name, KY, L1, F1n, L1n, cF1, cL1, cnt, PY, PM, size1, size2, outliers);
    }

    // Files u, v, g, s, t, h, i, j (items 1..8), each with the name record.
    std::array<std::unique_ptr<OutFile>, 9> f;
    const char letters[9] = {0, 'u', 'v', 'g', 's', 't', 'h', 'i', 'j'};
    for (int item = 1; item <= 8; ++item) {
      if (rs.item[item] != 1) continue;
      f[static_cast<std::size_t>(item)] =
          std::make_unique<OutFile>(stationFileName(rs.network, s, std::string(1, letters[item]) + ".txt"), onError);
      f[static_cast<std::size_t>(item)]->put(nameRec.write({name}));
    }
    auto file = [&](int item) { return f[static_cast<std::size_t>(item)].get(); };
    for (int y = 1; y <= NY; ++y) {
      const Real2* monthly[3] = {&Ss, &St, &Sh};
      for (int item = 4; item <= 6; ++item) {
        if (!file(item)) continue;
        std::vector<FmtItem> r{base + y};
        for (int m = 1; m <= 12; ++m) r.emplace_back((*monthly[item - 4])(y, m));
        file(item)->put(monthRec.write(r));
      }
      if (file(8)) {
        std::vector<FmtItem> r{base + y};
        for (int m = 1; m <= 12; ++m) r.emplace_back(Mc(y, m));
        file(8)->put(dayCodeRec.write(r));
      }
      for (int m = 1; m <= 12; ++m) {
        for (int item : {1, 2, 3, 7}) {
          if (!file(item)) continue;
          std::vector<FmtItem> r{base + y, m};
          for (int d = 1; d <= ND(y, m); ++d) {
            if (item == 7) {
              r.emplace_back(DC(s, y, m, d));
            } else {
              r.emplace_back(item == 1 ? Du(y, m, d) : item == 2 ? Dh(s, y, m, d) : Dg(y, m, d));
            }
          }
          file(item)->put((item == 7 ? dayCodeRec : dayRec).write(r));
        }
      }
    }
    for (auto& p : f)
      if (p) p->close();

    if (rs.oneColumn == 1) {
      OutFile fm(stationFileName(rs.network, s, "m.txt"), onError);
      fm.put(nameRec.write({name}));
      if (cL1(s) != 0) {
        for (int y = Ylo; y <= Yhi; ++y)
          // The whole millimetres times 100.
          for (int m = 1; m <= 12; ++m) fm.put(oneMonthRec.write({base + y, m, 100 * static_cast<int>(St(y, m) + 0.01f)}));
      }
      fm.close();
      OutFile fn(stationFileName(rs.network, s, "n.txt"), onError);
      fn.put(nameRec.write({name}));
      if (cL1(s) != 0) {
        for (int y = Ylo; y <= Yhi; ++y)
          for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= ND(y, m); ++d) fn.put(oneDayRec.write({base + y, m, d, Dh(s, y, m, d)}));
      }
      fn.close();
    }
  }
  if (brk) brk->close();
}

}  // namespace

void finalbpd(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1, const Int1& cnt, const Int2& PY,
              const Int2& PM, const Real2& size1, const Real2& size2, Real4& Dh, const Int3& Q, Flag4& DC,
              const Int2& ND, const std::vector<std::string>& names) {
  writeResults(NS, NY, KY, rs, F1, L1, F1n, L1n, cF1, cL1, cnt, PY, PM, size1, &size2, Dh, Q, DC, ND, names);
}

void finalupd(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1, const Int1& L1,
              const Int1& F1n, const Int1& L1n, const Int1& cF1, const Int1& cL1, const Int1& cnt, const Int2& PY,
              const Int2& PM, const Real2& size1, Real4& Dh, const Int3& Q, Flag4& DC, const Int2& ND,
              const std::vector<std::string>& names) {
  writeResults(NS, NY, KY, rs, F1, L1, F1n, L1n, cF1, cL1, cnt, PY, PM, size1, nullptr, Dh, Q, DC, ND, names);
}

}  // namespace homog
