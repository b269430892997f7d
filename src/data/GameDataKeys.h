// The keys of the saved game. They are meaningless on purpose (the store file should not explain
// itself) and fixed forever: every player's progress is filed under them.
#pragma once

namespace save_keys {

// Library part.
inline constexpr const char* kSoundOn = "datdakldsoundkdhk";
inline constexpr const char* kRated = "daldfjalkfhjalth";
inline constexpr const char* kReservedFlag = "ddadahldjtlajgtdhalh3i";
inline constexpr const char* kReservedNumber = "datahdlajdkalhflind";
inline constexpr const char* kMachineId = "dadkehidhlpldlsdid";
inline constexpr const char* kPlayerName = "dlkajdldniakckdname";

// Game part.
inline constexpr const char* kHasSaveFile = "isHaveSaveFileXml";
inline constexpr const char* kReservedFlag2 = "dalkjfklatta";
inline constexpr const char* kNeedTeaching = "dadfjaklfantltgame";
inline constexpr const char* kMoney = "ntbjditn01";
inline constexpr const char* kEquippedCar = "dadjwoeowoeicd";
inline constexpr const char* kCurrentLevel = "dadafdfdtaatvel";
inline constexpr const char* kCurrentMap = "dacjkldjklmap";
inline constexpr const char* kGameMode = "dadjkhkjsddel";

// Numbered families: the prefix followed by the decimal index ("luvedkve0" ... "luvedkve3").
inline constexpr const char* kMapProgressPrefix = "luvedkve";
inline constexpr const char* kBijouPrefix = "biduhbthnjou";
inline constexpr const char* kCarOwnedPrefix = "ewfkewfdewklshr";
inline constexpr const char* kPropCountPrefix = "daokmnbygnop";
inline constexpr const char* kLevelScorePrefix = "dadfkdfladjeihdar";

}  // namespace save_keys
