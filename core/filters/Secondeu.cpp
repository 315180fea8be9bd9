// secondeu: secondary detection of the one-component programs: secondaryDetection with the
// windows segmented by mestresu on plain sums of squares.
//   NS .. Q        as secondaryDetection; K (kept years) and cL1 are not used; D is the
//                  one-component difference series (months 1..12 read)
//   shortestLen    in  shortest inhomogeneity length (5)
//   halfWidth      in  secondary window half-width (30 months)
//   penalty        in  secondary detection penalty (2.0), handed to mestresu
//   threshold1, threshold2  in  start thresholds (2.0 and 1.4)
//   outlierSwitch  in  1 = outlier filtering on
#include "core/filters/filters.h"
#include "core/segmentation/segmentation.h"

namespace homog {

namespace {

class PlainWindowSegmentation final : public WindowSegmentation {
 public:
  explicit PlainWindowSegmentation(float penalty) : penalty_(penalty) {}
  void operator()(const Real1& X, int n, int /*m0*/, int& nbrk, Int1& bnd) const override {
    mestresu(X, n, nbrk, bnd, penalty_);
  }

 private:
  float penalty_;
};

}  // namespace

void secondeu(int NS, int /*K*/, Int1& CNT2, Int2& POS2, Real2& SIZE2, Int2& SEC2,
              const Int1& CNT, const Int2& BY, const Int2& BM, const Int1& cF1,
              const Int1& /*cL1*/, const Int1& NSEC, const Int2& SF, const Int2& SL,
              const Real4& D, Int3& Q, int shortestLen, int halfWidth, float penalty,
              float threshold1, float threshold2, int outlierSwitch) {
  const PlainWindowSegmentation segment(penalty);
  secondaryDetection(NS, CNT2, POS2, SIZE2, SEC2, CNT, BY, BM, cF1, NSEC, SF, SL, D, Q, segment,
                     shortestLen, halfWidth, threshold1, threshold2, outlierSwitch);
}

}  // namespace homog
