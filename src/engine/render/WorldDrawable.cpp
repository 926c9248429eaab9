/*
 * Keeps a global list of live drawables that constructors join and destructors leave, with serials
 * that preserve creation order however the list is shuffled.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<WorldDrawable*>& Registry() {
    static std::vector<WorldDrawable*> all;
    return all;
}
uint64_t g_nextSerial = 1;
}  // namespace

WorldDrawable::WorldDrawable() : _serial(g_nextSerial++) {
    auto& all = Registry();
    _index = all.size();
    all.push_back(this);
}

WorldDrawable::~WorldDrawable() {
    auto& all = Registry();
    if (_index < all.size() && all[_index] == this) {
        // Removal takes constant time by moving the last entry into the gap; its stored index must
        // be updated too, or its own removal would miss.
        all[_index] = all.back();
        all[_index]->_index = _index;
        all.pop_back();
    }
}

const std::vector<WorldDrawable*>& WorldDrawable::All() {
    return Registry();
}

bool WorldDrawable::SetSortingLayerName(std::string_view name) {
    if (sortingLayer.Set(name)) return true;
    Log::Warning("Unknown sorting layer '" + std::string(name) + "'");
    return false;
}

void WorldDrawable::SortingFields(FieldVisitor& v) {
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
}

}  // namespace engine
