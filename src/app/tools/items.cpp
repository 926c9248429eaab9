// The item catalogue from the command line: every item the catalogue holds, and the loot a level draws.
// An empty tier list fails the listing (status 1).
// Usage: emberhollow-items list
//        emberhollow-items loot LEVEL N [--seed S]
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/LoadError.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "items/Item.h"
#include "items/ItemsAsset.h"
#include "items/ItemsDatabase.h"

namespace {

// Status 2 marks a bad command line; status 1 is kept for data that fails to load, an empty tier
// or a failed draw.
int Usage() {
    std::fprintf(stderr,
                 "usage: emberhollow-items list\n"
                 "       emberhollow-items loot LEVEL N [--seed S]\n");
    return 2;
}

// The whole text must be the number: "12" passes, while "12x" stops before the end, and an empty
// text or one too large for long long gives an error code. A leading plus sign is refused as well.
bool ParseInt(std::string_view text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// The name is printed with %s, so every name in the table must end in a null character, as a
// string literal does.
const char* TierName(Tier tier) {
    for (const auto& [value, name] : engine::EnumNames<Tier>::values)
        if (value == tier) return name.data();
    return "?";
}

// Reads the data and makes the catalogue as the game does; false with the fault reported.
bool MakeCatalogue() {
    if (!engine::AssetDatabase::LoadAll()) {
        if (const engine::LoadError* e = engine::LoadErrors::Last())
            std::fprintf(stderr, "%s\n", e->ToString().c_str());
        return false;
    }
    engine::LoadError error;
    const engine::Template* catalogue = engine::TemplateLibrary::Load("items/Catalogue", error);
    // The order matters: the template must load before it can be instantiated, and the two
    // instances are checked only after that. List and Loot use them without a check of their own.
    if (!catalogue || !engine::Instantiate(catalogue) || !ItemsDatabase::Instance || !ItemsAsset::instance) {
        std::fprintf(stderr, "%s\n", error.ToString().c_str());
        return false;
    }
    return true;
}

void Print(const Item& item) {
    std::printf("%4d  %-6s  %-16s %5d  %s\n", item.ID, TierName(item.tier), item.KindName(), item.price,
                item.ItemName().c_str());
}

int List() {
    const ItemsDatabase& db = *ItemsDatabase::Instance;
    for (const Item* item : db.allItems)
        if (item) Print(*item);
    // The last figure is what the five lists leave over: 100 items with lists of 20, 15, 10, 5 and
    // 2 give 48. This holds only while each listed item is also in allItems and in one tier list.
    std::printf("%zu items: tier 1 %zu, tier 2 %zu, tier 3 %zu, tier 4 %zu, tier 5 %zu, no tier %zu\n",
                db.allItems.size(), db.tierOne.size(), db.tierTwo.size(), db.tierThree.size(),
                db.tierFour.size(), db.tierFive.size(),
                db.allItems.size() - db.tierOne.size() - db.tierTwo.size() - db.tierThree.size() -
                    db.tierFour.size() - db.tierFive.size());
    // Every tier list must hold an item: a level whose list is empty draws no loot.
    int empty = 0;
    // Goes through all five tiers without stopping at the first empty one, so a single run reports
    // every gap.
    for (Tier tier : {Tier::First, Tier::Second, Tier::Third, Tier::Fourth, Tier::Fifth}) {
        if (!db.TierList(tier).empty()) continue;
        std::fprintf(stderr, "tier %s has no items: its levels draw no loot\n", TierName(tier));
        ++empty;
    }
    return empty ? 1 : 0;
}

// A count of 0 prints nothing and succeeds. When a draw fails, the items printed before it stay in
// the output.
int Loot(int level, int count) {
    for (int i = 0; i < count; ++i) {
        const Item* item = ItemsAsset::instance->GenerateItemBasedLevel(level);
        if (!item) return 1;  // the warning says why
        Print(*item);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    long long level = 0, count = 0, seed = 0;
    bool seeded = false;
    if (command == "list") {
        if (argc != 2) return Usage();
    } else if (command == "loot") {
        // Four arguments are the program, loot, LEVEL and N; six add --seed and its value.
        if (argc != 4 && argc != 6) return Usage();
        // The bounds keep the later cast to int exact; negative levels are let through.
        if (!ParseInt(argv[2], level) || level < -1000000 || level > 1000000) {
            std::fprintf(stderr, "LEVEL '%s' is not a whole number\n", argv[2]);
            return Usage();
        }
        if (!ParseInt(argv[3], count) || count < 0 || count > 100000) {
            std::fprintf(stderr, "N '%s' is not a count from 0 to 100000\n", argv[3]);
            return Usage();
        }
        if (argc == 6) {
            if (std::string_view(argv[4]) != "--seed" || !ParseInt(argv[5], seed) || seed < 0) {
                std::fprintf(stderr, "expected --seed and a whole number not below 0\n");
                return Usage();
            }
            // A flag of its own, since 0 is a valid seed and cannot stand for "none given".
            seeded = true;
        }
    } else {
        return Usage();
    }

    engine::World world;
    // Without --seed the state starts from 1, so plain runs repeat their draws too. Seeding comes
    // before the catalogue is made, so anything drawn while making it is covered.
    engine::Random::InitState(seeded ? static_cast<uint64_t>(seed) : 1u);
    if (!MakeCatalogue()) return 1;
    return command == "list" ? List() : Loot(static_cast<int>(level), static_cast<int>(count));
}
