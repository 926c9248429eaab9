/*
 * Turns calls written in data into AnimationEvents and sends them to their targets in list order,
 * skipping targets that are gone.
 */
#include "engine/ui/UiCall.h"

#include <set>
#include <utility>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::ui {

void UiCall::InvokeAll(const std::vector<UiCall>& calls, const Component& owner, const float* value,
                       const std::string* text) {
    if (calls.empty()) return;
    // A copy: a call may change the control that holds the list.
    const std::vector<UiCall> copy = calls;
    for (const UiCall& c : copy) {
        GameObject* target = c.target.Get();
        if (!target) continue;
        AnimationEvent e;
        e.function = c.method;
        e.intParameter = c.intParameter;
        // The control's own value replaces the number written in data; a null pointer keeps the
        // written one.
        e.floatParameter = value ? *value : c.floatParameter;
        e.stringParameter = text ? *text : c.stringParameter;
        if (AnimationEvents::Send(*target, e)) continue;
        // Lasts for the whole run, keyed by owner and method, so a call repeated on each click
        // warns once per owner.
        static std::set<std::pair<uint64_t, std::string>> warned;
        if (warned.insert({owner.GetInstanceID(), c.method}).second)
            Log::Warning("'" + owner.gameObject().name + "' calls '" + c.method + "' but nothing on '" +
                         target->name + "' answers it");
    }
}

}  // namespace engine::ui
