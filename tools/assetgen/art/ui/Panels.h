// Larger UI boards shared by several sheets.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "core/Style.h"

namespace assetgen {

// A wooden board with a parchment writing area, the look of every modal panel.
void boardPanel(cairo_t* cr, double width, double height, std::uint32_t seed);

// A hanging wooden sign plate with two ropes, for titles and names.
void signPlate(cairo_t* cr, Box box, std::uint32_t seed);

// A dark see-through plaque with a gold rim, behind numbers and hint texts.
void darkPlaque(cairo_t* cr, Box box, double radius, Color fill = palette::ink.withAlpha(0.8));

// A ribbon banner with folded tails.
void ribbon(cairo_t* cr, Box box, Color base);

}  // namespace assetgen
