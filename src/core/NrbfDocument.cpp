#include "core/NrbfDocument.h"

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
    return _dimensions[array.firstDimension + array.rank + dimension];
}
