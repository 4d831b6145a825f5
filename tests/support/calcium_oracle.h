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
// The whole number of a decimal text; √a; the imaginary unit i; the complex
// conjugate of a.
int calcium_oracle_integer(CalciumOracle* o, const char* digits);
int calcium_oracle_sqrt(CalciumOracle* o, int a);
int calcium_oracle_i(CalciumOracle* o);
int calcium_oracle_conj(CalciumOracle* o, int a);
// 1 when a = 0 (also for complex numbers), 0 when not, 2 when Calcium
// cannot decide.
int calcium_oracle_is_zero(CalciumOracle* o, int a);

#ifdef __cplusplus
}
#endif
