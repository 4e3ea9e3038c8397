#include "engine/math/Trig.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kInvHalfPi = 0.63661977236758134308;
// pi/2 in two parts: the first has 33 significant bits, so that k * kHalfPiHi is exact for every k
// the reduction meets.
constexpr double kHalfPiHi = 1.57079632673412561417;
constexpr double kHalfPiLo = 6.07710050650619224932e-11;
constexpr double kTwoPi = 6.28318530717958647693;

// Taylor series on [-pi/4, pi/4], far beyond float precision there.
double SinPoly(double r) {
    const double z = r * r;
    return r + r * z *
                   (-1.0 / 6 +
                    z * (1.0 / 120 +
                         z * (-1.0 / 5040 + z * (1.0 / 362880 +
                                                 z * (-1.0 / 39916800 + z * (1.0 / 6227020800 +
                                                                             z * (-1.0 / 1307674368000)))))));
}

double CosPoly(double r) {
    const double z = r * r;
    return 1 + z * (-1.0 / 2 +
                    z * (1.0 / 24 + z * (-1.0 / 720 +
                                         z * (1.0 / 40320 + z * (-1.0 / 3628800 +
                                                                 z * (1.0 / 479001600 +
                                                                      z * (-1.0 / 87178291200 +
                                                                           z * (1.0 / 20922789888000))))))));
}

// Reduces x to r in [-pi/4, pi/4] with x = r + q * pi/2; returns q mod 4.
int Reduce(float radians, double& r) {
    double x = radians;
    // fmod is exact: far angles stay the same on every build (they lose accuracy, not determinism).
    if (std::fabs(x) > 65536) x = std::fmod(x, kTwoPi);
    const double k = std::floor(x * kInvHalfPi + 0.5);
    r = (x - k * kHalfPiHi) - k * kHalfPiLo;
    return static_cast<int>(static_cast<long long>(k) & 3);
}

}  // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return radians - radians;  // NaN
    double r;
    switch (Reduce(radians, r)) {
        case 0:
            return static_cast<float>(SinPoly(r));
        case 1:
            return static_cast<float>(CosPoly(r));
        case 2:
            return static_cast<float>(-SinPoly(r));
        default:
            return static_cast<float>(-CosPoly(r));
    }
}

float Cos(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    double r;
    switch (Reduce(radians, r)) {
        case 0:
            return static_cast<float>(CosPoly(r));
        case 1:
            return static_cast<float>(-SinPoly(r));
        case 2:
            return static_cast<float>(-CosPoly(r));
        default:
            return static_cast<float>(SinPoly(r));
    }
}

float Tan(float radians) {
    if (!std::isfinite(radians)) return radians - radians;
    double r;
    const int q = Reduce(radians, r);
    return static_cast<float>(q % 2 == 0 ? SinPoly(r) / CosPoly(r) : -CosPoly(r) / SinPoly(r));
}

}  // namespace engine
