// Repeatable white noise: a fixed-seed generator, so every build writes the same sounds.
#pragma once

#include <cstdint>

namespace assetgen::media {

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}

  // Uniform in -1..1.
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return float(state_ >> 8) / float(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

}  // namespace assetgen::media
