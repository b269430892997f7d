// How well a simulated person plays: how far a tap strays from the moment meant, how long a
// look at the field takes after each return of the claw, and which props the player reaches for.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/PropType.h"

struct Skill {
  const char* name;
  float timingSeconds;    // standard deviation of a tap's error against the moment meant
  float decisionSeconds;  // mean pause after each return of the claw before the next aim
  std::array<bool, kPropCount> usesProp;  // by PropType: power, clock, luck, jewel, bomb
};

inline constexpr std::array<Skill, 3> kSkills = {{
    // Plays now and then: late or early by a frame or five, slow to choose, and keeps the props
    // for when the time runs out.
    {"casual", 0.080f, 0.60f, {false, true, false, false, false}},
    // Plays often: knows strength, the clock and the bomb.
    {"skilled", 0.045f, 0.35f, {true, true, false, false, true}},
    // Knows every prop and when it pays.
    {"expert", 0.025f, 0.20f, {true, true, true, true, true}},
}};

// The skill of that name; null for an unknown one.
const Skill* skillNamed(std::string_view name);
// The names, for messages: "casual, skilled or expert".
std::string skillNames();
