/*
 * Picks a random name from a list filled through the data fields.
 */
#include "traits/NamesGenerator.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(NamesGenerator);

void NamesGenerator::Fields(engine::FieldVisitor& v) {
    v("Names", Names);
}

std::string NamesGenerator::GetName() const {
    if (Names.empty()) return {};
    // Range must exclude its upper bound, since the size itself is no valid index.
    return Names[engine::Random::Range(0, static_cast<int>(Names.size()))];
}
