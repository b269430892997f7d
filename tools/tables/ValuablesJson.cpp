// Writes the game's tables of what a hook can catch as JSON, for the level tools: every valuable
// code in use with its value, weight and kind, and every animal type with its name, value and
// weight. The tools read this file from the build, so they and the game share one table.
//
//   orevault_tables <output.json>
#include <cstdio>
#include <fstream>
#include <string>

#include "game/items/AnimalTypes.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableTable.h"

namespace {

const char* kindName(int kind) {
  switch (kind) {
    case ITEM_VALUABLE:
      return "valuable";
    case ITEM_BAFFLE:
      return "baffle";
    case ITEM_EXPLOSIVE:
      return "explosive";
    case ITEM_LUCKY_BAG:
      return "lucky_bag";
    case ITEM_DIAMOND:
      return "diamond";
    case ITEM_BIJOU:
      return "bijou";
    case ITEM_STONE:
      return "stone";
    case ANIMAL_PLAIN:
      return "animal";
    case ANIMAL_DIAMOND:
      return "animal_diamond";
    case ANIMAL_CART:
      return "animal_cart";
    default:
      return "unknown";
  }
}

std::string tablesJson() {
  std::string json = "{\n  \"valuables\": {";
  const char* separator = "\n";
  for (int code = 0; code < kValuableCodeCount; ++code) {
    const ValuableRow row = valuableRow(code);
    if (row == kNotAValuable) continue;
    json += separator;
    json += "    \"" + std::to_string(code) + "\": {\"value\": " + std::to_string(row.value) +
            ", \"weight\": " + std::to_string(row.weight) + ", \"kind\": \"" +
            kindName(row.kind) + "\"}";
    separator = ",\n";
  }
  json += "\n  },\n  \"animals\": [";
  separator = "\n";
  for (const AnimalType& animal : kAnimalTypes) {
    json += separator;
    json += std::string("    {\"name\": \"") + animal.name +
            "\", \"value\": " + std::to_string(animal.value) +
            ", \"weight\": " + std::to_string(animal.weight) + ", \"kind\": \"" +
            kindName(animal.kind) + "\"}";
    separator = ",\n";
  }
  json += "\n  ]\n}\n";
  return json;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orevault_tables <output.json>\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << tablesJson();
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
