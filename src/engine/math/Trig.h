#pragma once

namespace engine {

// Sine, cosine and tangent of radians that every build computes to the same bits. The C libraries' sinf and
// cosf (tanf) are not correctly rounded and differ in the last bit for some angles (glibc's and the
// WebAssembly build's musl do), which is enough to make a simulation drift apart; these use only
// IEEE-754 double arithmetic, compiled without contraction into fused multiply-adds.
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);

}  // namespace engine
