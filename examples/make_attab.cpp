// make_attab: writes the example significance table to standard output, 200 records of
// "(F7.3)": entry i is the reciprocal of the two-sided 5% critical value of Student's t
// with i degrees of freedom. Users supply their own table with their data.
#include <cmath>
#include <cstdio>

namespace {

// Regularized incomplete beta function by continued fraction (Lentz).
double betacf(double a, double b, double x) {
  const double tiny = 1e-300;
  double c = 1.0, d = 1.0 - (a + b) * x / (a + 1.0);
  if (std::fabs(d) < tiny) d = tiny;
  d = 1.0 / d;
  double h = d;
  for (int m = 1; m <= 10000; ++m) {
    const double m2 = 2.0 * m;
    double aa = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
    d = 1.0 + aa * d;
    if (std::fabs(d) < tiny) d = tiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < tiny) c = tiny;
    d = 1.0 / d;
    h *= d * c;
    aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
    d = 1.0 + aa * d;
    if (std::fabs(d) < tiny) d = tiny;
    c = 1.0 + aa / c;
    if (std::fabs(c) < tiny) c = tiny;
    d = 1.0 / d;
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1.0) < 1e-15) break;
  }
  return h;
}

double ibeta(double a, double b, double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  const double lbt = std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) +
                     b * std::log(1.0 - x);
  if (x < (a + 1.0) / (a + b + 2.0)) return std::exp(lbt) * betacf(a, b, x) / a;
  return 1.0 - std::exp(lbt) * betacf(b, a, 1.0 - x) / b;
}

// Two-sided tail probability of Student's t with nu degrees of freedom.
double twoSidedP(double t, double nu) { return ibeta(nu / 2.0, 0.5, nu / (nu + t * t)); }

double criticalT(double nu) {
  double lo = 0.0, hi = 1000.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (twoSidedP(mid, nu) > 0.05) lo = mid; else hi = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

int main() {
  for (int i = 1; i <= 200; ++i) std::printf("%7.3f\n", 1.0 / criticalT(i));
  return 0;
}
