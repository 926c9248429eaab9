/*
 * Keeps a registry of live layers, joined on construction and left on destruction, from which
 * Collect picks the visible ones in drawing order without taking ownership.
 */
#include "engine/render/ScreenLayer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<ScreenLayer*>& Layers() {
    // A function-local static is built on first use, so layers constructed during static
    // initialisation can register.
    static std::vector<ScreenLayer*> layers;
    return layers;
}
unsigned long long g_nextSerial = 1;
}  // namespace

ScreenLayer::ScreenLayer() : _serial(g_nextSerial++) {
    Layers().push_back(this);
}

ScreenLayer::~ScreenLayer() {
    auto& v = Layers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void ScreenLayer::Collect(std::vector<ScreenLayer*>& out) {
    out.clear();
    for (ScreenLayer* l : Layers())
        if (l->screenVisible()) out.push_back(l);
    std::stable_sort(out.begin(), out.end(), [](const ScreenLayer* a, const ScreenLayer* b) {
        if (a->screenOrder() != b->screenOrder()) return a->screenOrder() < b->screenOrder();
        return a->_serial < b->_serial;
    });
}

}  // namespace engine
