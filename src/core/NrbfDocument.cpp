/*
 * Answers lookups over the flat tables of a decoded stream and empties them for reuse. Objects
 * carry only indexes and counts, so the accessors slice a shared table or follow an index, and the
 * spans and pointers they return last until that table changes. Find relies on _ids being sorted,
 * so it works only once reading has finished.
 */
#include "core/NrbfDocument.h"

#include <algorithm>

const NrbfDocument::Object* NrbfDocument::Target(const Value& v) const {
    if (v.kind != ValueKind::Object && v.kind != ValueKind::Reference) return nullptr;
    return v.object < _objects.size() ? &_objects[v.object] : nullptr;
}

int32_t NrbfDocument::Length(const Object& array, uint32_t dimension) const {
    if (dimension >= array.rank) return 0;
    return _dimensions[array.firstDimension + dimension];
}

int32_t NrbfDocument::LowerBound(const Object& array, uint32_t dimension) const {
    if (!array.hasLowerBounds || dimension >= array.rank) return 0;
    // Bounds follow the lengths: with rank 2 and firstDimension 10, lengths sit at 10 and 11,
    // bounds at 12 and 13.
    return _dimensions[array.firstDimension + array.rank + dimension];
}

void NrbfDocument::Clear() {
    _root = 0;
    _objects.clear();
    for (auto& c : _classes) {
        c.memberNames.clear();
        c.memberTypes.clear();
        // Moving the record keeps the capacity of its emptied vectors for SpareClass to hand out.
        _spare.push_back(std::move(c));
    }
    _classes.clear();
    _values.clear();
    _dimensions.clear();
    _elements.clear();
    _texts.clear();
    _ids.clear();
}

const NrbfDocument::Object* NrbfDocument::Find(int32_t id) const {
    // Index 0 sorts lowest, so the search lands on the first entry with this id.
    auto it = std::lower_bound(_ids.begin(), _ids.end(), std::make_pair(id, uint32_t{0}));
    return it != _ids.end() && it->first == id ? &_objects[it->second] : nullptr;
}

NrbfDocument::ClassInfo NrbfDocument::SpareClass() {
    if (_spare.empty()) return {};
    ClassInfo c = std::move(_spare.back());
    _spare.pop_back();
    c.name = {};
    c.library = {};
    return c;
}

std::span<const NrbfDocument::Value> NrbfDocument::Elements(const Object& array) const {
    if (array.kind != ObjectKind::ValueArray) return {};
    return std::span<const Value>(_elements).subspan(array.firstItem, array.itemCount);
}

std::span<const std::string_view> NrbfDocument::Texts(const Object& array) const {
    if (array.kind != ObjectKind::PrimitiveArray || array.raw) return {};
    return std::span<const std::string_view>(_texts).subspan(array.firstItem, array.itemCount);
}
