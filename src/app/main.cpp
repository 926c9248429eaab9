#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Ember Hollow");
    return 0;
}
