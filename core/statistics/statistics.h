// Statistics helpers, the linear solver and the significance value of a break.
// One routine per source file in this folder, named after it with a capital initial;
// arrays follow the index conventions of core/rundata/Array.h (first index the station).
#pragma once

#include <string>
#include <vector>

#include "core/rundata/Array.h"
#include "core/records/records.h"
#include "core/rundata/rundata.h"

namespace homog {

// Vectors are passed as pointers to their first element (element 1 of the 1-based vector is
// x[0]); positions returned by the sorts are 1-based. The matrix of linsys is n x n with the
// first index varying fastest: element (i, j) at A[(i - 1) + (j - 1) * n]; linsys solves
// nrhs right-hand sides b (side r at b[r * n], its solution at sol[r * n]) with one
// elimination, each with the operations of a solve of its own.
void atlszor(const float* x, int n, float& mean, float& sd);
// Mean and population variance floored at 1e-6 (the shared first step of atlszor, atlszor1).
void meanFlooredVariance(const float* x, int n, float& mean, float& var);
void atlszor1(const float* x, int n, float& mean, float& sd);
void korrel(const float* x, const float* y, float* work, int n, float& r);
void kovar(const float* x, const float* y, int n, float& cov);
void rendez(float* x, float* sorted, int* position, int n);
void rendin(int* x, int* sorted, int* position, int n);
void linsys(float* sol, float* A, float* b, int n, int nrhs = 1);
void tproba(float na, float nb, float d, float s, const SignificanceTable& att, float& val);

}  // namespace homog
