#pragma once

// Loops that vectorise well are built twice on x86-64, once for AVX2 (twice the lanes of the
// baseline instruction set, and the unsigned minima and products it lacks) and once plain; the
// loader picks the one the processor runs.
#if defined(__x86_64__) && defined(__GNUC__)
#define TABULO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TABULO_VECTOR_CLONES
#endif
