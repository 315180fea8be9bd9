// breakDeviations: the annual and seasonal standard deviation of every break of the merged
// list, taken from the section deviations of the final reference sections, for the tests
// of the final ANOVA rounds.
//   ns       in   number of stations
//   cnt      in   break count per station (-1: no list)
//   py       in   break year list (station, 0..120): kept year of each break
//   cls      in   break classes (station, 1..120)
//   sec      in   section of each break (station, 1..120)
//   nsec, sf, sl  in  final reference sections: count, first and last kept year
//   sd13, sd14    in  section standard deviations, annual and seasonal (station, section);
//                     sd14 null for a one-component run
//   sd1, sd2      out break standard deviations, annual and seasonal (station, 1..120); sd2
//                     null with sd14
// A break of class 0 or 1 takes its own section. A class-2 break (an end of a short-term
// inhomogeneity of the pre-homogenization) carries a section number of the
// pre-homogenization's own sections: it keeps that section when it is one of the final
// sections and contains the break's kept year (reference sections overlap, so the stored one
// is not always the first holding the year); otherwise it takes the final section holding its
// year (sectionHolding). A break that no final section contains gets 0, so it always fails
// its significance test and leaves the list.
#include "core/breaklists/breaklists.h"

namespace homog {

void breakDeviations(int ns, const Int1& cnt, const Int2& py, const Int2& cls, const Int2& sec, const Int1& nsec,
                     const Int2& sf, const Int2& sl, const Real2& sd13, const Real2* sd14, Real2& sd1, Real2* sd2) {
  for (int s = 1; s <= ns; ++s) {
    for (int j = 1; j <= cnt(s); ++j) {
      int e = sec(s, j);
      if (cls(s, j) == 2) {
        const int y = py(s, j);
        const bool stored = e >= 1 && e <= nsec(s) && sf(s, e) <= y && y <= sl(s, e);
        if (!stored) e = sectionHolding(nsec, sf, sl, s, y);
      }
      sd1(s, j) = e >= 1 ? sd13(s, e) : 0.0f;
      if (sd2 != nullptr) (*sd2)(s, j) = e >= 1 ? (*sd14)(s, e) : 0.0f;
    }
  }
}

}  // namespace homog
