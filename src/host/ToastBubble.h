// The look the host's messages share: a short text in a rounded dark bubble.
#pragma once

#include <string>

namespace ov {
class Node;
}

// Gives node the bubble with the text, centred in it, sized to fit; the node's anchor becomes
// its centre. False (nothing added) when the text cannot be drawn.
bool addToastBubble(ov::Node& node, const std::string& text, float fontSize);
