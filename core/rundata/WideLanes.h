// HOMOG_WIDE_LANES marks the few hot loops that are compiled twice on x86-64 with GCC: for
// AVX2 and for the baseline instruction set, the processor's own chosen when the program
// loads. Each lane does the same IEEE operations in the same order in both (no contraction,
// no reassociation), so the results are the same bit for bit; only more lanes run at a time.
// Left out under the sanitizers, which gain nothing from it.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define HOMOG_WIDE_LANES __attribute__((target_clones("avx2", "default")))
#else
#define HOMOG_WIDE_LANES
#endif
