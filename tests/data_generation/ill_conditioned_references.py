#!/usr/bin/env python3
"""Prints the 50-digit references of tests/core/other_analyses/ill_conditioned_test.cpp.

usage: python3 tests/data_generation/ill_conditioned_references.py [FIRST]

FIRST, the index of the first case to print (0 by default), resumes a run.

Run offline (mpmath 1.3); the test holds the printed values as constants. Each case is one a user
can type whose statistics lose digits on the way from the inputs: a correlation within 1e-9 to
1e-15 of 1 or -1, given or recovered from a paired t of six or more characters, nearly equal SDs,
a case thousands of SDs out. Everything is computed from the decimals as typed, at 60 digits: the
t statistic and the effect size in closed form, the limits' non-centralities as roots of the
non-central t's distribution function taken as its defining mixture,
P(T <= t) = E[Phi(t sqrt(V/df) - delta)], V chi-square on df, by quadrature; the quadrature holds
some 16 digits of that function, so the limits are printed to 20 digits and hold about 15. A run
takes some minutes.
"""

import sys

from mpmath import mp, mpf, sqrt, quad, ncdf, exp, log, loggamma, fabs, inf

mp.dps = 60


def chi2_density(v, df):
    if v <= 0:
        return mpf(0)
    k = mpf(df) / 2
    return exp((k - 1) * log(v) - v / 2 - k * log(2) - loggamma(k))


def noncentral_cdf(t, df, delta):
    """The quadrature is split at the chi-square's peak and at the step of the normal factor,
    where t sqrt(v/df) = delta, whose width in v shrinks as t grows."""
    centre = mpf(df)
    spread = sqrt(2 * mpf(df))
    points = [centre + k * spread for k in (-12, -4, -1, 0, 1, 4, 12)]
    if t != 0 and delta / t > 0:
        step = df * (delta / t) ** 2
        width = 2 * sqrt(step * df) / fabs(t)
        points += [step + k * width for k in (-40, -8, -2, 0, 2, 8, 40)]
    points = sorted(p for p in set(points) if p > 0)
    return quad(lambda v: ncdf(t * sqrt(v / df) - delta) * chi2_density(v, df),
                [mpf(0)] + points + [inf])


def noncentrality(t, df, level, start):
    """The delta with P(T <= t | df, delta) = level, bracketed by stepping out from start (the
    distribution function falls as delta grows), then narrowed by the Illinois method until the
    bracket holds 25 digits: every step keeps a sign change, so it cannot stop short of the root
    as an unbracketed solver can."""
    g = lambda d: noncentral_cdf(t, df, d) - level
    width = mpf("0.01") * max(1, fabs(start))
    low, high = start - width, start + width
    g_low, g_high = g(low), g(high)
    while g_low < 0:
        low -= width
        width *= 2
        g_low = g(low)
    while g_high > 0:
        high += width
        width *= 2
        g_high = g(high)
    side = 0
    while high - low > mpf(10) ** -25 * max(1, fabs(low)):
        x = (low * g_high - high * g_low) / (g_high - g_low)
        g_x = g(x)
        if g_x == 0:
            return x
        if g_x > 0:
            low, g_low = x, g_x
            if side == 1:
                g_high /= 2
            side = 1
        else:
            high, g_high = x, g_x
            if side == -1:
                g_low /= 2
            side = -1
    return (low + high) / 2


def limits(c, df, scale, two_sided_starts):
    """At 30 digits, which the quadrature's 16 or so leave room for, and in a fraction of the
    time."""
    with mp.workdps(30):
        lower = noncentrality(c, df, mpf("0.975"), two_sided_starts[0])
        upper = noncentrality(c, df, mpf("0.025"), two_sided_starts[1])
    return lower * scale, upper * scale


def regression(mx, sx, my, sy, n, x0, y0, r=None, t=None):
    mx, sx, my, sy, x0, y0 = map(mpf, (mx, sx, my, sy, x0, y0))
    n = mpf(n)
    if r is None:
        t = mpf(t) if mx - my >= 0 else -mpf(t)
        a = n * ((mx - my) / t) ** 2
        r = (sx * sx + sy * sy - a) / (2 * sx * sy)
    else:
        r = mpf(r)
    slope = sy / sx * r
    predicted = my + slope * (x0 - mx)
    se = sqrt((1 - r * r) * (n - 1) / (n - 2)) * sy
    distance = (x0 - mx) ** 2 / (sx * sx * (n - 1))
    d = y0 - predicted
    t_d = d / (se * sqrt(distance + 1 / n + 1))
    zop = d / (sy * sqrt(1 - r * r))
    theta = sqrt(distance + 1 / n)
    c = d / se / theta
    return {"r": r, "t": t_d, "effect": zop, "c": c, "df": int(n) - 2, "scale": theta}


def difference(mx, sx, my, sy, r, n, x, y):
    mx, sx, my, sy, r, x, y = map(mpf, (mx, sx, my, sy, r, x, y))
    n = mpf(n)
    d = (x - mx) - (y - my)
    sd = sqrt(sx * sx + sy * sy - 2 * r * sx * sy)
    effect = d / sd
    return {"t": d / (sd * sqrt((n + 1) / n)), "effect": effect, "c": effect * sqrt(n),
            "df": int(n) - 1, "scale": 1 / sqrt(n)}


def score(m, s, n, x):
    m, s, x = map(mpf, (m, s, x))
    n = mpf(n)
    effect = (x - m) / s
    return {"t": (x - m) / (s * sqrt((n + 1) / n)), "effect": effect, "c": effect * sqrt(n),
            "df": int(n) - 1, "scale": 1 / sqrt(n)}


def standardized(mx, sx, my, sy, r, n, x, y):
    mx, sx, my, sy, r, x, y = map(mpf, (mx, sx, my, sy, r, x, y))
    n = mpf(n)
    diff = (x - mx) / sx - (y - my) / sy
    a = (1 + r) * (1 - r * r)
    b = (1 - r) * (4 * (n - 1) ** 2 + 4 * (1 + r) * (n - 1) + (1 + r) * (5 + r))
    c = -2 * diff * diff * n * (n - 1) ** 2 / (n + 1)
    u = (-b + sqrt(b * b - 4 * a * c)) / (2 * a)
    t = sqrt(u) if diff >= 0 else -sqrt(u)
    return {"t": t, "effect": diff / sqrt(2 - 2 * r)}


CASES = [
    ("paired t 447214, case Y 9904.1", regression("10000", "1000", "9900", "1000", 40, "10000",
                                                  "9904.1", t="447214")),
    ("paired t 447214, case Y 9904.3", regression("10000", "1000", "9900", "1000", 40, "10000",
                                                  "9904.3", t="447214")),
    ("paired t 447214, case Y 9903.8", regression("10000", "1000", "9900", "1000", 40, "10000",
                                                  "9903.8", t="447214")),
    ("paired t 1414213.5, unequal SDs", regression("50", "10", "49", "10.0000001", 20, "60",
                                                   "59.001", t="1414213.5")),
    ("r 1 - 1e-12 given", regression("10000", "1000", "9900", "1000", 40, "10000", "9904.1",
                                     r="0.999999999999")),
    ("r -1 + 1e-9 given", regression("5", "2", "7", "3", 12, "6", "5.5",
                                     r="-0.999999999")),
    ("difference, r 1 - 1e-14", difference("0", "1", "0", "1.0000001", "0.99999999999999", 10,
                                           "0.0002", "0")),
    ("difference, SDs 1e-9 apart", difference("100", "15.000000001", "100", "15",
                                               "0.999999999", 25, "101", "100")),
    ("difference, r -1 + 1e-15", difference("10", "2", "20", "3", "-0.999999999999999", 8,
                                            "14", "15")),
    ("score, 2000 SDs out", score("100", "0.005", 6, "110")),
    ("score, case near a long mean", score("123456.789012", "0.000001", 30, "123456.789015")),
    ("standardized, r 1 - 1e-12", standardized("0", "1", "0", "1", "0.999999999999", 20,
                                               "0.00001", "0")),
]


def main():
    first = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    for name, values in CASES[first:]:
        fields = [f'"{name}"']
        for key in ("t", "effect"):
            fields.append(mp.nstr(values[key], 50, min_fixed=-inf, max_fixed=inf))
        if "c" in values:
            c, df, scale = values["c"], values["df"], values["scale"]
            start = c / sqrt(1 + c * c / (2 * df))
            spread = 1.96 * sqrt(1 + c * c / (2 * df))
            low, high = limits(c, df, scale, (start - spread, start + spread))
            fields += [mp.nstr(low, 20), mp.nstr(high, 20)]
        print("{" + ", ".join(fields) + "},")


if __name__ == "__main__":
    main()
