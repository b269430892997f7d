// The moments the frame benchmarks measure, each brought about on the running director: the
// busiest level in co-operative play, the level end panel's bursts, the store and the workshop's
// editor with its judge at work.
#pragma once

namespace bench {

struct FrameCase {
  const char* name;  // as in the benchmarks' names and the window benchmark's runs
  void (*prepare)();
};

// The slot 74 level co-op with both claws far out, the won level's end panel at the frame its
// bursts show the most sparks, the store opened from the menu, the workshop's editor while its
// judge plays the level in a child program.
extern const FrameCase kFrameCases[4];

// How many sparks of the running scene's particle systems the next frame draws on screen.
int sparksOnScreen();

}  // namespace bench
