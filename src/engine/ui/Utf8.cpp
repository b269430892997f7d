/*
 * Decodes in one pass: the lead byte picks a form from a table, the continuation bytes add six
 * bits each, and the result is checked before it is stored.
 */
#include "engine/ui/Utf8.h"

namespace ov {
namespace {

struct LeadByte {
  unsigned char mask, value, payload;
  std::size_t continuationBytes;
  char32_t smallest;  // below this the sequence is overlong
};

// The three multi-byte forms; ASCII is handled before the table.
constexpr LeadByte kLeadBytes[] = {
    {0xE0, 0xC0, 0x1F, 1, 0x80},
    {0xF0, 0xE0, 0x0F, 2, 0x800},
    {0xF8, 0xF0, 0x07, 3, 0x10000},
};

const LeadByte* formOf(unsigned char lead) {
  for (const LeadByte& form : kLeadBytes) {
    if ((lead & form.mask) == form.value) return &form;
  }
  return nullptr;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const LeadByte* form = formOf(lead);
    if (!form) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    char32_t code = lead & form->payload;
    std::size_t used = 1;
    // Stops at the first byte that is no continuation, leaving it to be read as a lead: E4 41
    // gives U+FFFD, then "A". For C3 A9 the code goes from 3 to (3 << 6) | 0x29 = 0xE9.
    while (used <= form->continuationBytes && i + used < text.size() &&
           (static_cast<unsigned char>(text[i + used]) & 0xC0) == 0x80) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
      ++used;
    }
    const bool complete = used == form->continuationBytes + 1;
    // C0 80 is complete but yields 0, below 0x80, and is refused as overlong.
    const bool valid =
        complete && code >= form->smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    out.push_back(valid ? code : kReplacementCharacter);
    i += used;
  }
  return out;
}

}  // namespace ov
