// How the lines of a label sit inside its box.
#pragma once

namespace ov {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The share of the free width left of a line: 0, one half, or all of it.
constexpr float alignmentFactor(TextHAlignment alignment) {
  return alignment == TextHAlignment::Left     ? 0.0f
         : alignment == TextHAlignment::Center ? 0.5f
                                               : 1.0f;
}

// The share of the free height above the text block.
constexpr float alignmentFactor(TextVAlignment alignment) {
  return alignment == TextVAlignment::Top      ? 0.0f
         : alignment == TextVAlignment::Center ? 0.5f
                                               : 1.0f;
}

}  // namespace ov
