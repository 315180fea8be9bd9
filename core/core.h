// The homogenization core: every stage header, in the order a run passes the stages.
// Include a single stage header where only that stage is needed.
#pragma once

#include "core/records/records.h"
#include "core/rundata/rundata.h"
#include "core/statistics/statistics.h"
#include "core/segmentation/segmentation.h"
#include "core/input/input.h"
#include "core/dialogue/dialogue.h"
#include "core/correlations/correlations.h"
#include "core/references/references.h"
#include "core/detection/detection.h"
#include "core/breaklists/breaklists.h"
#include "core/coherence/coherence.h"
#include "core/filters/filters.h"
#include "core/subnetworks/subnetworks.h"
#include "core/anova/anova.h"
#include "core/gapfill/gapfill.h"
#include "core/results/results.h"
