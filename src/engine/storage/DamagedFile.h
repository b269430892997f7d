// Files found damaged are never deleted: they are renamed aside under a name that tells when, so
// a player (or a bug report) still has them, and the game goes on without them.
#pragma once

#include <optional>
#include <string>

namespace ov {

// "<path>.damaged-<UTC time>", with "-2", "-3", ... when an earlier damaged copy holds that name.
std::string damagedFileName(const std::string& path);

// Renames the file to damagedFileName(path); the new name, or none (with why in problem) when the
// rename failed.
std::optional<std::string> setAsideDamaged(const std::string& path, std::string& problem);

}  // namespace ov
