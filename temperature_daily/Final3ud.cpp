// final3ud: result files of talven3td: those of final3bd with one size per break record,
// "(I3,I6,2I3,2F7.2)" ending after the first size field.
//   NS, NY (in); KY (in) kept-year map; rs (in) network name, base year, output items 1..9,
//   one-column switch
//   F1n, L1n (in) station periods (network years); cF1, cL1 (in) homogenized periods (kept)
//   CNT (in) break counts (-1 not examined); PY, PM, PD (in) kept year, month and day of the
//   last day before each break; S (in) size of each break
//   C (in) station climatology; Dh (in-out) homogenized daily series, network axis, absolute
//   values on return; DC (in-out) daily confidence indicators, the printed codes on return
//   sdCNT (in), sdDATE (in-out: years become calendar years), sdSIZE (in) short-term daily
//   anomalies; ND (in) day-count table; names (in) station names
#include "temperature_daily/td.h"

namespace homog {

void final3ud(int NS, int NY, const Int1& KY, const RunSettings& rs, const Int1& F1n, const Int1& L1n,
              const Int1& cF1, const Int1& cL1, const Int1& CNT, const Int2& PY, const Int2& PM, const Int2& PD,
              const Real2& S, const Real2& C, Real4& Dh, Flag4& DC, const Int1& sdCNT, Int3& sdDATE,
              const Real2& sdSIZE, const Int2& ND, const std::vector<std::string>& names) {
  final3bd(NS, NY, KY, rs, F1n, L1n, cF1, cL1, CNT, PY, PM, PD, S, nullptr, C, Dh, DC, sdCNT, sdDATE, sdSIZE, ND,
           names);
}

}  // namespace homog
