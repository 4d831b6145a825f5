#include "tests/support/calcium_oracle.h"

#include <stdlib.h>

#include <calcium/ca.h>
#include <calcium/qqbar.h>

enum { kSlots = 4096 };

struct CalciumOracle {
    ca_ctx_t ctx;
    ca_t slot[kSlots];
    int used;
};

CalciumOracle* calcium_oracle_new(void) {
    CalciumOracle* o = malloc(sizeof *o);
    ca_ctx_init(o->ctx);
    o->used = 0;
    return o;
}

void calcium_oracle_free(CalciumOracle* o) {
    for (int i = 0; i < o->used; ++i) ca_clear(o->slot[i], o->ctx);
    ca_ctx_clear(o->ctx);
    free(o);
}

static int NewSlot(CalciumOracle* o) {
    if (o->used == kSlots) abort();
    ca_init(o->slot[o->used], o->ctx);
    return o->used++;
}

int calcium_oracle_number(CalciumOracle* o, int terms, const char* const* num,
                          const char* const* den, const char* const* rad) {
    const int r = NewSlot(o);
    ca_t t, u;
    fmpz_t z;
    ca_init(t, o->ctx);
    ca_init(u, o->ctx);
    fmpz_init(z);
    ca_zero(o->slot[r], o->ctx);
    for (int i = 0; i < terms; ++i) {
        fmpz_set_str(z, num[i], 10);
        ca_set_fmpz(t, z, o->ctx);
        fmpz_set_str(z, den[i], 10);
        ca_set_fmpz(u, z, o->ctx);
        ca_div(t, t, u, o->ctx);
        fmpz_set_str(z, rad[i], 10);
        ca_set_fmpz(u, z, o->ctx);
        ca_sqrt(u, u, o->ctx);
        ca_mul(t, t, u, o->ctx);
        ca_add(o->slot[r], o->slot[r], t, o->ctx);
    }
    fmpz_clear(z);
    ca_clear(t, o->ctx);
    ca_clear(u, o->ctx);
    return r;
}

static int TrigPi(CalciumOracle* o, long p, long q, int sine) {
    const int r = NewSlot(o);
    qqbar_t x;
    qqbar_init(x);
    if (sine) {
        qqbar_sin_pi(x, p, q);
    } else {
        qqbar_cos_pi(x, p, q);
    }
    ca_set_qqbar(o->slot[r], x, o->ctx);
    qqbar_clear(x);
    return r;
}

int calcium_oracle_cos_pi(CalciumOracle* o, long p, long q) { return TrigPi(o, p, q, 0); }
int calcium_oracle_sin_pi(CalciumOracle* o, long p, long q) { return TrigPi(o, p, q, 1); }

int calcium_oracle_op(CalciumOracle* o, char op, int a, int b) {
    const int r = NewSlot(o);
    switch (op) {
        case '+': ca_add(o->slot[r], o->slot[a], o->slot[b], o->ctx); break;
        case '-': ca_sub(o->slot[r], o->slot[a], o->slot[b], o->ctx); break;
        case '*': ca_mul(o->slot[r], o->slot[a], o->slot[b], o->ctx); break;
        default: ca_div(o->slot[r], o->slot[a], o->slot[b], o->ctx); break;
    }
    return r;
}

int calcium_oracle_sign(CalciumOracle* o, int a) {
    if (ca_check_is_zero(o->slot[a], o->ctx) == T_TRUE) return 0;
    ca_t zero;
    ca_init(zero, o->ctx);
    int s = 2;
    if (ca_check_gt(o->slot[a], zero, o->ctx) == T_TRUE) {
        s = 1;
    } else if (ca_check_lt(o->slot[a], zero, o->ctx) == T_TRUE) {
        s = -1;
    }
    ca_clear(zero, o->ctx);
    return s;
}

int calcium_oracle_integer(CalciumOracle* o, const char* digits) {
    const int r = NewSlot(o);
    fmpz_t z;
    fmpz_init(z);
    fmpz_set_str(z, digits, 10);
    ca_set_fmpz(o->slot[r], z, o->ctx);
    fmpz_clear(z);
    return r;
}

int calcium_oracle_sqrt(CalciumOracle* o, int a) {
    const int r = NewSlot(o);
    ca_sqrt(o->slot[r], o->slot[a], o->ctx);
    return r;
}

int calcium_oracle_i(CalciumOracle* o) {
    const int r = NewSlot(o);
    ca_i(o->slot[r], o->ctx);
    return r;
}

int calcium_oracle_conj(CalciumOracle* o, int a) {
    const int r = NewSlot(o);
    ca_conj(o->slot[r], o->slot[a], o->ctx);
    return r;
}

int calcium_oracle_is_zero(CalciumOracle* o, int a) {
    const truth_t t = ca_check_is_zero(o->slot[a], o->ctx);
    return t == T_TRUE ? 1 : t == T_FALSE ? 0 : 2;
}
