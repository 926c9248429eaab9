/*
 * Forwards keys to one registered function pointer; setting null brings back the plain key.
 */
#include "core/TextLookup.h"

namespace {
TextLookup::Lookup g_lookup = nullptr;
}

void TextLookup::Set(Lookup lookup) {
    g_lookup = lookup;
}

std::string TextLookup::Get(const std::string& key) {
    return g_lookup ? g_lookup(key) : key;
}
