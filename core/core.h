// Routines of the homogenization core. Each routine lives in its own source file named
// after it; arrays follow the index conventions of core/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/Array.h"
#include "core/Io.h"
#include "core/Rundata.h"

namespace homog {

// ---- statistics helpers, linear solver, significance value ----
// Vectors are passed as pointers to their first element (element 1 of the 1-based vector is
// x[0]); positions returned by the sorts are 1-based. The matrix of linsys is n x n with the
// first index varying fastest: element (i, j) at A[(i - 1) + (j - 1) * n].
void atlszor(const float* x, int n, float& mean, float& sd);
void atlszor1(const float* x, int n, float& mean, float& sd);
void korrel(const float* x, const float* y, float* work, int n, float& r);
void kovar(const float* x, const float* y, int n, float& cov);
void rendez(float* x, float* sorted, int* position, int n);
void rendin(int* x, int* sorted, int* position, int n);
void linsys(float* sol, float* A, float* b, int n);
void tproba(float na, float nb, float d, float s, const SignificanceTable& att, float& val);

// ---- segment costs, penalized criterion, optimal segmentation ----

// ---- monthly station file reader ----

// ---- correlation tables and data availability ----

// ---- reference sections, weights, difference series ----

// ---- detection and month dating ----

// ---- break lists: merge, thinning, reduction, removal ----

// ---- coherence check ----

// ---- outlier and short-term filters, secondary detection ----

// ---- pre-homogenization ANOVA ----

}  // namespace homog
