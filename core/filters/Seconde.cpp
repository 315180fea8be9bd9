// seconde: secondary detection of the two-component programs: secondaryDetection with the
// windows segmented by mestres on seasonal-fit costs.
//   NS .. Q        as secondaryDetection; K (kept years) and cL1 are not used
//   A12            in  seasonal shape, handed to mestres
//   shortestLen    in  shortest inhomogeneity length (5)
//   seasonalMinSeg in  seasonal-fit minimum segment (10), handed to mestres
//   halfWidth      in  secondary window half-width (30 months)
//   penalty        in  secondary detection penalty (2.0), handed to mestres
//   threshold1, threshold2  in  start thresholds (2.0 and 1.4)
//   outlierSwitch  in  1 = outlier filtering on
#include "core/filters/filters.h"
#include "core/segmentation/segmentation.h"

namespace homog {

namespace {

class SeasonalWindowSegmentation final : public WindowSegmentation {
 public:
  SeasonalWindowSegmentation(const Real1& shape, int minSeg, float penalty)
      : shape_(shape), minSeg_(minSeg), penalty_(penalty) {}
  void operator()(const Real1& X, int n, int m0, int& nbrk, Int1& bnd) const override {
    mestres(X, n, shape_, m0, nbrk, bnd, minSeg_, penalty_);
  }

 private:
  const Real1& shape_;
  int minSeg_;
  float penalty_;
};

}  // namespace

void seconde(int NS, int /*K*/, Int1& CNT2, Int2& POS2, Real2& SIZE2, Int2& SEC2,
             const Int1& CNT, const Int2& BY, const Int2& BM, const Int1& cF1,
             const Int1& /*cL1*/, const Int1& NSEC, const Int2& SF, const Int2& SL,
             const Real4& D, Int3& Q, const Real1& A12, int shortestLen, int seasonalMinSeg,
             int halfWidth, float penalty, float threshold1, float threshold2,
             int outlierSwitch) {
  const SeasonalWindowSegmentation segment(A12, seasonalMinSeg, penalty);
  secondaryDetection(NS, CNT2, POS2, SIZE2, SEC2, CNT, BY, BM, cF1, NSEC, SF, SL, D, Q, segment,
                     shortestLen, halfWidth, threshold1, threshold2, outlierSwitch);
}

}  // namespace homog
