// A program's files last once the atomic write has renamed them into place.
#include "engine/storage/StorageSync.h"

namespace ov {

void syncStorage() {}

}  // namespace ov
