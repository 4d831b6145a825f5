#pragma once
// A thin C interface to Calcium (exact real algebraic numbers), the
// independent oracle of the exact-number tests. Calcium's headers are C
// only, so they stay in calcium_oracle.c. Numbers live in slots of one
// oracle; every function returns the slot of its result.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CalciumOracle CalciumOracle;

CalciumOracle* calcium_oracle_new(void);
void calcium_oracle_free(CalciumOracle* o);
// Σ num[i]/den[i]·√rad[i], the numbers given as decimal texts.
int calcium_oracle_number(CalciumOracle* o, int terms, const char* const* num,
                          const char* const* den, const char* const* rad);
// cos(pπ/q) and sin(pπ/q).
int calcium_oracle_cos_pi(CalciumOracle* o, long p, long q);
int calcium_oracle_sin_pi(CalciumOracle* o, long p, long q);
// op: '+', '-', '*', '/'.
int calcium_oracle_op(CalciumOracle* o, char op, int a, int b);
// -1, 0 or 1; 2 when Calcium cannot decide.
int calcium_oracle_sign(CalciumOracle* o, int a);

#ifdef __cplusplus
}
#endif
