// The engine's log: stderr, quiet unless something is wrong. Every line carries the name of the
// subsystem that wrote it ("res: missing frame goods_24.png").
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ov {

enum class LogLevel { Info, Warning, Error };

// Writes one line. Info lines appear only when verbose logging is on.
void logInfo(std::string_view subsystem, std::string_view message);
void logWarning(std::string_view subsystem, std::string_view message);
void logError(std::string_view subsystem, std::string_view message);

// Writes an error the first time this subsystem/message pair is seen; later calls are silent.
// Returns true when the line was written. Used for missing resources, reported once by name.
bool logErrorOnce(std::string_view subsystem, std::string_view message);

// Outside text as a line may show it: printable ASCII as it is, every other byte (a control
// character, an escape sequence, broken UTF-8) as \xNN, so no text can steer the terminal.
std::string printableText(std::string_view text);

void setLogVerbose(bool verbose);
// Whether info lines are written: a caller that has to build an info line asks first.
bool isLogVerbose();

// Replaces stderr as the destination (tests capture lines); an empty function restores stderr.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);

}  // namespace ov
