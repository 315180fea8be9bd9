// Reference sections, reference weights and difference series.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// References of the window y..y+L of candidate cand: sum of their r^2 (0 = rejected), common
// period c1..c2, membership memb(1..NS). r2col(j) = R2(j, cand).
void relcik(int NS, int cand, const Int1& F1, const Int1& L1, const Int3& IQ, const Real1& r2col,
            int y, int L, float minR2, float r2three, float r2four, float& sum, int& c1, int& c2,
            Int1& memb);
// Reference sections of one candidate (at most 80), best score first: sf, sl (1..80),
// memb (section 1..80, station 1..NS), nsec.
void relatin(int NS, int cand, const Int1& F1, const Int1& L1, const Int3& IQ, const Real1& r2col,
             Int1& sf, Int1& sl, Int2& memb, int& nsec, int L, float minR2, float r2three,
             float r2four);
// Reference weights W(s, e, j) of every section of every station, from the values X
// (slots 1..12) and the correlation matrix R2.
void refw(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM,
          const Real3& X, const Real2& R2, Real3& W);
// Population covariances of all pairs of m series (value i of series k at S[i * m + k]),
// each as kovar computes it; C is m x m.
void kovarm(const float* S, int n, int m, float* C);
// Covariances of the monthly values (kept years first..last outer, months inner) of the
// given stations, in their order: C is m x m.
void sectionCovariances(const std::vector<int>& stations, int first, int last, const Real3& X,
                        std::vector<float>& C);
// Covariances of a section's references (members, station order) and its candidate (last).
struct SectionCovariance {
  bool present = false;
  std::vector<int> members;
  std::vector<float> C;  // (v + 1) x (v + 1)
};
struct SectionCovariances {
  std::vector<SectionCovariance> entries;
  SectionCovariance& at(int s, int e) { return entries[static_cast<std::size_t>((s - 1) * kMaxSections + e - 1)]; }
  const SectionCovariance* find(int s, int e) const {
    const std::size_t i = static_cast<std::size_t>((s - 1) * kMaxSections + e - 1);
    return i < entries.size() && entries[i].present ? &entries[i] : nullptr;
  }
};
// The covariances of every least-squares section, up to budget bytes.
void refcov(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& X,
            std::size_t budget, SectionCovariances& cov);
// As refw for the stations list(1..nlist), with only listed stations as references.
// cov (optional) holds covariances of X computed by refcov.
void refwe(int nlist, const Int1& list, const Int1& NSEC, const Int2& SF, const Int2& SL,
           const Int3& MEM, const Real3& X, const Real2& R2, Real3& W,
           const SectionCovariances* cov = nullptr);
// Reference sections (relatin with minR2) of every station with a station period, and the
// section span oF1..oL1 of each station (NY and 0 without sections).
void referenceSections(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
                       const Real2& R2, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, int L, float minR2,
                       float r2three, float r2four);
// A candidate array and the difference series that it gives against the composite.
struct DiffTarget {
  const Real3* X = nullptr;
  Real4* D = nullptr;
};
// Common body of the network-wide difference-series routines: sections (relatin with minR2),
// weights (refw on Xref), and D1 = Xcand1 - composite (and D2 = Xcand2 - the same composite
// when Xcand2 and D2 are given) for components 1..lastComp.
void relatiNetwork(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
                   const Int3& IQ, const Real3& Xcand1, const Real3* Xcand2, const Real3& Xref,
                   Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4* D2,
                   const Real2& R2, int L, float minR2, float r2three, float r2four, int lastComp);
// The same with any number of candidate arrays against the one composite.
void relatiNetwork(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
                   const Real3& Xref, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
                   const std::vector<DiffTarget>& targets, const Real2& R2, int L, float minR2, float r2three,
                   float r2four, int lastComp);
// Sections, weights and 12-month difference series from one array X.
void relati1(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
             const Real3& X, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D, const Real2& R2,
             int L, float minR2, float r2three, float r2four);
// As relati1 with candidate values Xcand and reference values Xref.
void relati2(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1, const Int3& IQ,
             const Real3& Xcand, const Real3& Xref, Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM,
             Real4& D, const Real2& R2, int L, float minR2, float r2three, float r2four);
// Two candidate arrays against one reference array, components 1..14 (lastComp 13 for the
// one-component form); the neighbour correlation threshold is squared inside.
void relati3b(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              const Int3& IQ, const Real3& Xcand1, const Real3& Xcand2, const Real3& Xref,
              Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4& D2, const Real2& R2,
              int L, float neighbourR, float r2three, float r2four, int lastComp = 14);
// One-component form: relati3b with components 1..13 (component 14 keeps its contents).
void relati3u(int NS, int NY, const Int1& F1, const Int1& L1, Int1& oF1, Int1& oL1,
              const Int3& IQ, const Real3& Xcand1, const Real3& Xcand2, const Real3& Xref,
              Int1& NSEC, Int2& SF, Int2& SL, Int3& MEM, Real4& D1, Real4& D2, const Real2& R2,
              int L, float neighbourR, float r2three, float r2four);
// Difference series of one station st (row `row` of a listed sub-network) from refwe weights;
// NSEC, SF, SL and D by row, MEM and W by station; components firstComp..lastComp (13
// one-component).
void relatj(int nlist, int row, int st, const Int1& list, const Real3& Xcand, const Real3& Xref,
            const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W,
            Real4& D, int lastComp = 14, int firstComp = 1);
// One-component form: relatj with components firstComp..13 (component 14 keeps its contents).
void relatju(int nlist, int row, int st, const Int1& list, const Real3& Xcand, const Real3& Xref,
             const Int1& NSEC, const Int2& SF, const Int2& SL, const Int3& MEM, const Real3& W,
             Real4& D, int firstComp = 1);
// Section standard deviations (atlszor) of components 13 and 14; SD14 null: component 13 only.
void relszorb(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
              Real2& SD13, Real2* SD14);
// One-component form: relszorb for component 13 only.
void relszoru(int NS, const Int1& NSEC, const Int2& SF, const Int2& SL, const Real4& D,
              Real2& SD13);

}  // namespace homog
