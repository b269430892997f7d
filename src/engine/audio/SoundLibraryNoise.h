// The sound libraries beneath SDL write complaints of their own to stderr when there is no sound
// card (ALSA a dozen lines for each device it tries). The game says so once in its own words,
// so theirs are silenced where a library offers a way.
#pragma once

namespace ov {

// Silences the sound libraries' own messages for the rest of the process; safe to call again.
void quietSoundLibraries();

}  // namespace ov
