// Second-order filter sections (the well-known audio-cookbook forms) for tone shaping: drum
// bodies, voice formants, darker basses.
#pragma once

namespace assetgen::media {

class Biquad {
 public:
  static Biquad lowPass(double frequency, double q);
  static Biquad highPass(double frequency, double q);
  static Biquad bandPass(double frequency, double q);  // peak gain 1

  float process(float input) {
    const double output = b0_ * input + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return static_cast<float>(output);
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen::media
