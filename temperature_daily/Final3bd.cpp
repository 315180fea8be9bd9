// final3bd: turns the homogenized daily anomalies into absolute values and writes the result
// files chosen in the dialogue: per station the daily series u (observed days only), v (filled
// days inside the homogenized period), g (complete), their monthly means s, t, h, the daily
// and monthly confidence tables i and j, the one-column files m (months) and n (days), and
// the list of breaks (network name + "brk.txt") with the header, the break records and the
// short-term daily anomaly records of every station.
//   NS, NY (in); KY (in) kept-year map; rs (in) network name, base year, output items 1..9,
//   one-column switch
//   F1n, L1n (in) station periods (network years); cF1, cL1 (in) homogenized periods (kept)
//   CNT (in) break counts (-1 not examined); PY, PM, PD (in) kept year, month and day of the
//   last day before each break; R1 (in) annual size of each break, R2b (in) its seasonal
//   size, null for the one-component list (one size per break record)
//   C (in) station climatology (station, month)
//   Dh (in-out) homogenized daily series, network axis; absolute values (the v series) on
//   return, -999.9 for the days not shown
//   DC (in-out) daily confidence indicators, network axis; the printed codes on return
//   sdCNT (in) short-term daily anomaly counts; sdDATE (in-out) their start and end (kept
//   year, month, day): the years of the written anomalies become calendar years
//   sdSIZE (in) their sizes; ND (in) day-count table; names (in) station names
// A day still missing (-98 or below) stays -999.9 in every series, and its month is -999.9 in
// s, t and h.
// A write error stops the run with " I/O error in writing the results, series: " and the
// station number.
#include <memory>

#include "temperature_daily/td.h"

namespace homog {

namespace {

// Daily table of one station (u, v, g: reals; i: codes): the name record, then per network
// year and month one record with the calendar year, the month and the days of the month.
void dailyTable(const std::string& path, std::string_view name, int base, int NY, const Int2& ND, bool codes,
                const std::function<FmtItem(int y, int m, int d)>& value, const Record& onError) {
  const Format nameRec("(A40)");
  const Format realRec("(I4,I3,31F7.1)");
  const Format codeRec("(33I4)");
  OutFile f(path, onError);
  f.put(nameRec.write({name}));
  for (int y = 1; y <= NY; ++y) {
    for (int m = 1; m <= 12; ++m) {
      std::vector<FmtItem> r{base + y, m};
      for (int d = 1; d <= ND(y, m); ++d) r.push_back(value(y, m, d));
      f.put((codes ? codeRec : realRec).write(r));
    }
  }
  f.close();
}

}  // namespace

void final3bd(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1n, const Int1& L1n,
              const Int1& cF1, const Int1& cL1, const Int1& CNT, const Int2& PY, const Int2& PM, const Int2& PD,
              const Real2& R1, const Real2* R2b, const Real2& C, Real4& Dh, Flag4& DC, const Int1& sdCNT,
              Int3& sdDATE, const Real2& sdSIZE, const Int2& ND, const std::vector<std::string>& names) {
  const Format breakRec("(I3,I6,2I3,2F7.2)");
  const Format anomalyRec("(I3,2(I6,2I3),F8.1)");
  const int base = rs.baseYear;
  const bool keepSupport = rs.item[3] == 1 || rs.item[6] == 1;

  // Work areas: complete days, days without gap filling, and the monthly codes, complete
  // means, means with gap filling in the homogenized period and without.
  // The t means and the codes are kept for every station, as the monthly writers take them.
  const Dim S{1, NS}, Y{1, NY}, M{1, 12}, D{1, 31};
  Real3 complete({Y, M, D}), observed({Y, M, D});
  Int3 monthCode({S, Y, M});
  Real3 tMonth({S, Y, M});
  Real2 hMonth({Y, M}), sMonth({Y, M});

  std::unique_ptr<OutFile> brk;
  if (rs.item[9] == 1) {
    brk = std::make_unique<OutFile>(rs.network + "brk.txt", Record() << " I/O error in writing the results, series: " << 1);
  }

  for (int s = 1; s <= NS; ++s) {
    const Record onError = Record() << " I/O error in writing the results, series: " << s;
    const std::string_view name(names[static_cast<std::size_t>(s)]);
    const bool hasPeriod = cL1(s) != 0;
    // Network years of the ends of the homogenized period; without one every year is outside.
    const int a = hasPeriod ? KY(cF1(s)) : 1;
    const int b = hasPeriod ? KY(cL1(s)) : 0;

    // Observed days of the kept years of the homogenized period.
    if (hasPeriod) {
      for (int k = cF1(s); k <= cL1(s); ++k) {
        const int y = KY(k);
        for (int m = 1; m <= 12; ++m)
          for (int d = 1; d <= ND(y, m); ++d)
            if (DC(s, y, m, d) == 4) DC(s, y, m, d) = 1;
      }
    }

    for (int y = 1; y <= NY; ++y) {
      const bool outside = y < a || y > b;
      for (int m = 1; m <= 12; ++m) {
        const int nd = ND(y, m);
        float sum = 0.0f;
        bool outsideMark = false, missingDay = false;
        float code[31], sorted[31];
        int position[31];
        for (int d = 1; d <= nd; ++d) {
          float& v = Dh(s, y, m, d);
          Code8& c = DC(s, y, m, d);
          if (v <= -98.0f) {
            v = kMissing;
            missingDay = true;
          } else {
            v += C(s, m);
          }
          complete(y, m, d) = v;
          observed(y, m, d) = v;
          if (c > 4) {
            observed(y, m, d) = kMissing;
            if (outside) {
              v = kMissing;
              outsideMark = true;
              if (!keepSupport) c = 9;
            }
          }
          sum += complete(y, m, d);
          code[d - 1] = static_cast<float>(c) + 0.1f;
        }
        rendez(code, sorted, position, nd);
        monthCode(s, y, m) = static_cast<int>(sorted[7]);
        hMonth(y, m) = missingDay ? kMissing : sum / static_cast<float>(nd);
        tMonth(s, y, m) = outsideMark ? kMissing : hMonth(y, m);
        sMonth(y, m) = monthCode(s, y, m) > 4 ? kMissing : tMonth(s, y, m);
      }
    }

    if (brk) {
      brk->setError(onError);
      const bool hasData = L1n(s) != 0;
      const int homFirst = hasData && hasPeriod ? base + a : 0, homLast = hasData && hasPeriod ? base + b : 0;
      brk->put(breakListHeader(true, s, hasData ? base + F1n(s) : 0, hasData ? base + L1n(s) : 0, homFirst,
                               homLast, CNT(s), sdCNT(s), name));
      for (int j = 1; j <= CNT(s); ++j) {
        std::vector<FmtItem> r{j, base + KY(PY(s, j)), PM(s, j), PD(s, j), R1(s, j)};
        if (R2b != nullptr) r.emplace_back((*R2b)(s, j));
        brk->put(breakRec.write(r));
      }
      for (int j = 1; j <= sdCNT(s); ++j) {
        sdDATE(s, j, 1) = base + KY(sdDATE(s, j, 1));
        sdDATE(s, j, 4) = base + KY(sdDATE(s, j, 4));
        std::vector<FmtItem> r{j};
        for (int e = 1; e <= 6; ++e) r.emplace_back(sdDATE(s, j, e));
        r.emplace_back(sdSIZE(s, j));
        brk->put(anomalyRec.write(r));
      }
      brk->put(Record().str());
    }

    const auto fileName = [&](char letter) { return stationFileName(rs.network, s, std::string(1, letter) + ".txt"); };
    if (rs.item[1] == 1)
      dailyTable(fileName('u'), name, base, NY, ND, false, [&](int y, int m, int d) -> FmtItem { return observed(y, m, d); },
                 onError);
    if (rs.item[2] == 1)
      dailyTable(fileName('v'), name, base, NY, ND, false, [&](int y, int m, int d) -> FmtItem { return Dh(s, y, m, d); },
                 onError);
    if (rs.item[3] == 1)
      dailyTable(fileName('g'), name, base, NY, ND, false, [&](int y, int m, int d) -> FmtItem { return complete(y, m, d); },
                 onError);
    if (rs.item[7] == 1)
      dailyTable(fileName('i'), name, base, NY, ND, true, [&](int y, int m, int d) -> FmtItem { return DC(s, y, m, d); },
                 onError);
    // s, t, h and j: the monthly files of the monthly programs under items 4, 5, 6 and 8.
    writeSeriesFiles(rs, s, name, NY, sMonth, tMonth, hMonth, monthCode, onError, {4, 5, 6, 8});

    if (rs.oneColumn == 1) {
      oneColumnMonths(fileName('m'), name, base, a, b, [&](int y, int m) { return tMonth(s, y, m); }, onError);
      const Format nameRec("(A40)");
      const Format dayRec("(I4,2I3,F7.1)");
      OutFile n(fileName('n'), onError);
      n.put(nameRec.write({name}));
      for (int y = a; y <= b; ++y)
        for (int m = 1; m <= 12; ++m)
          for (int d = 1; d <= ND(y, m); ++d) n.put(dayRec.write({base + y, m, d, Dh(s, y, m, d)}));
      n.close();
    }
  }
  if (brk) brk->close();
}

}  // namespace homog
