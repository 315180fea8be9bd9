// Routines of the monthly temperature homogenizers (TALVEN3a).
#pragma once

#include <iosfwd>

#include "core/core.h"

namespace homog {

// Method parameters of TALVEN3a.
struct MethodParams {
  int minPeriod = 9;            // minimum period length
  int contextMargin = 9;        // break context margin
  float neighbourR = 0.4f;      // neighbour correlation threshold
  float threeRefR2 = 0.25f;     // three-reference r2 threshold
  float fourRefR2 = 0.16f;      // four-reference r2 threshold
  int datingWidth = 24;         // dating search width
  int longestShortTerm = 24;    // longest short-term anomaly
  float detectPenalty = 1.0f;   // detection (and pre-detection) penalty factor
  float secondDivisor = 2.236068f;  // second-component divisor
  float firstPassMult = 1.4f;   // first-pass multiplier
  float preSigAnnual = 1.65f;   // pre-homogenization significance thresholds
  float preSigSeasonal = 2.0f;
  float significance = 0.566f;  // significance threshold
  int shortestIH = 5;           // shortest inhomogeneity length
  int comparisonSpan = 2;
  float shortTermThreshold = 25.0f;
  float effLengthExp = 0.8f;    // effective-length exponent
  float seasonalReduction = 0.75f;
  int seasonalMinSegment = 10;  // seasonal-fit minimum segment
  int boundaryHalfWidth = 14;   // boundary search half-width
  int secondaryHalfWidth = 30;  // secondary window half-width
  float secondaryPenalty = 2.0f;
  float secondaryStart1 = 2.0f; // secondary start thresholds
  float secondaryStart2 = 1.4f;
  int simultaneityWindow = 2;
};

// ---- dialogue and significance table ----

// Console dialogue: prompts on out, answers from in; fills the run settings.
RunSettings dialog(ListReader& in, std::ostream& out);
// Reads the 200 entries of "attab.dat" (C1 on a read error, C2 at an early end or when
// the file is missing).
SignificanceTable readAttab(const std::string& path = "attab.dat");
// TALVEN3a from the dialogue to the end of the run; returns the exit status.
int talven3a();

}  // namespace homog
