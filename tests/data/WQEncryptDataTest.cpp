// Scrambled numbers: what they store, how they wrap and how they compare.
#include <gtest/gtest.h>

#include "data/WQEncryptData.h"

namespace {

TEST(WQEncryptDataTest, DefaultHoldsZeroAsAllOnes) {
  const WQEncryptData value;
  EXPECT_EQ(value.getValue(), 0u);
  EXPECT_EQ(value.storedWord(), 0xFFFFFFFFu);
}

TEST(WQEncryptDataTest, StoresTheComplementOfItsValue) {
  const WQEncryptData value = 200;
  EXPECT_EQ(value.getValue(), 200u);
  EXPECT_EQ(static_cast<unsigned>(value), 200u);
  EXPECT_EQ(value.storedWord(), ~200u);
  EXPECT_EQ(encryptData(200), ~200u);
  EXPECT_EQ(decryptData(~200u), 200u);
}

TEST(WQEncryptDataTest, ArithmeticWrapsModulo32Bits) {
  WQEncryptData value = 0xFFFFFFF0u;
  value += 0x20u;
  EXPECT_EQ(value.getValue(), 0x10u);
  value -= WQEncryptData(0x11u);
  EXPECT_EQ(value.getValue(), 0xFFFFFFFFu);

  EXPECT_EQ((WQEncryptData(5) - 7u).getValue(), 0xFFFFFFFEu);
  EXPECT_EQ((WQEncryptData(5) + WQEncryptData(7)).getValue(), 12u);
  EXPECT_EQ((WQEncryptData(5) - WQEncryptData(7)).getValue(), 0xFFFFFFFEu);
  EXPECT_EQ((WQEncryptData(5) + 7).getValue(), 12u);
}

TEST(WQEncryptDataTest, ComparesAsUnsignedNumbers) {
  const WQEncryptData money = 100;
  EXPECT_TRUE(money > 99u);
  EXPECT_FALSE(money > 100u);
  EXPECT_TRUE(money < 101);
  EXPECT_TRUE(money == 100);
  // A negative price reads as a huge unsigned number, as the store's money check expects.
  EXPECT_TRUE(money < -1);
  EXPECT_TRUE(money >= 100);
  EXPECT_FALSE(money <= 99);
  EXPECT_TRUE(money != 7);
  // The same with the plain number on the left.
  EXPECT_TRUE(30 < money);
  EXPECT_TRUE(-1 > money);
  EXPECT_TRUE(100 <= money);
  EXPECT_TRUE(100 == money);
}

}  // namespace
