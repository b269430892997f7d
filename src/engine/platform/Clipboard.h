// The system's clipboard, for text a player copies out of the game or pastes into it.
#pragma once

#include <string>
#include <string_view>

namespace ov {

// False when there is no clipboard to write to (no video system, a headless run).
bool setClipboardText(std::string_view text);
// The clipboard's text, at most maxBytes of it (longer text is refused: empty); empty when
// there is none.
std::string clipboardText(std::size_t maxBytes);

}  // namespace ov
