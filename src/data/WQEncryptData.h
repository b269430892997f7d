// A number that never sits in memory as itself: the word held is the bitwise complement of the
// value, so a memory scanner looking for the gold the player sees finds nothing. Arithmetic wraps
// modulo 2^32 like plain unsigned arithmetic.
#pragma once

#include <concepts>

// The complement used for the stored word; both directions are the same operation.
constexpr unsigned encryptData(unsigned value) {
  return ~value;
}
constexpr unsigned decryptData(unsigned word) {
  return ~word;
}

class WQEncryptData {
 public:
  // Holds 0.
  constexpr WQEncryptData() = default;
  // Holds value (implicit so a scrambled field can be assigned from a plain number).
  constexpr WQEncryptData(unsigned value) : word_(encryptData(value)) {}

  // The value held.
  constexpr unsigned getValue() const { return decryptData(word_); }
  constexpr operator unsigned() const { return getValue(); }

  // The complemented word as it lies in memory.
  constexpr unsigned storedWord() const { return word_; }

  constexpr WQEncryptData& operator+=(unsigned amount) {
    *this = WQEncryptData(getValue() + amount);
    return *this;
  }
  constexpr WQEncryptData& operator-=(unsigned amount) {
    *this = WQEncryptData(getValue() - amount);
    return *this;
  }
  constexpr WQEncryptData& operator+=(WQEncryptData amount) { return *this += amount.getValue(); }
  constexpr WQEncryptData& operator-=(WQEncryptData amount) { return *this -= amount.getValue(); }

 private:
  unsigned word_ = encryptData(0);
};

constexpr WQEncryptData operator+(WQEncryptData a, WQEncryptData b) {
  return WQEncryptData(a.getValue() + b.getValue());
}
constexpr WQEncryptData operator-(WQEncryptData a, WQEncryptData b) {
  return WQEncryptData(a.getValue() - b.getValue());
}
// A plain integer on the right is taken as unsigned (two's complement), so `money < price` and
// `money + 5` read naturally whatever integer type the other side has.
template <std::integral T>
constexpr WQEncryptData operator+(WQEncryptData a, T b) {
  return WQEncryptData(a.getValue() + static_cast<unsigned>(b));
}
template <std::integral T>
constexpr WQEncryptData operator-(WQEncryptData a, T b) {
  return WQEncryptData(a.getValue() - static_cast<unsigned>(b));
}

// Comparisons with a plain integer on either side, all as unsigned numbers (`!=` and the
// mirrored `==` follow from `==`).
template <std::integral T>
constexpr bool operator==(WQEncryptData a, T b) {
  return a.getValue() == static_cast<unsigned>(b);
}
template <std::integral T>
constexpr bool operator<(WQEncryptData a, T b) {
  return a.getValue() < static_cast<unsigned>(b);
}
template <std::integral T>
constexpr bool operator>(WQEncryptData a, T b) {
  return a.getValue() > static_cast<unsigned>(b);
}
template <std::integral T>
constexpr bool operator<=(WQEncryptData a, T b) {
  return !(a > b);
}
template <std::integral T>
constexpr bool operator>=(WQEncryptData a, T b) {
  return !(a < b);
}
template <std::integral T>
constexpr bool operator<(T a, WQEncryptData b) {
  return b > a;
}
template <std::integral T>
constexpr bool operator>(T a, WQEncryptData b) {
  return b < a;
}
template <std::integral T>
constexpr bool operator<=(T a, WQEncryptData b) {
  return b >= a;
}
template <std::integral T>
constexpr bool operator>=(T a, WQEncryptData b) {
  return b <= a;
}
