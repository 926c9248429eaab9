/*
 * Delivers animation events to handlers that components registered by name. Handlers sit in one
 * table, grouped by the instance id of the owner's object, and Send looks up the target's group
 * and calls those whose name matches. Entries hold their owner through a Ref, so a destroyed
 * component needs no Unregister: its entries are skipped and later pruned.
 */
#include "engine/anim/AnimationEvents.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Entry {
    Ref<Component> owner;
    std::string function;
    AnimationEvents::Handler handler;
};

// Handlers by the instance id of the owner's object.
std::unordered_map<uint64_t, std::vector<Entry>>& Table() {
    static std::unordered_map<uint64_t, std::vector<Entry>> table;
    return table;
}

void Prune(std::vector<Entry>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.owner; }), list.end());
}

}  // namespace

// Names are not checked for duplicates: a component that registers the same one twice is called
// twice per event.
void AnimationEvents::Register(Component& owner, std::string function, Handler handler) {
    auto& list = Table()[owner.gameObject().GetInstanceID()];
    Prune(list);
    list.push_back({Ref<Component>(&owner), std::move(function), std::move(handler)});
}

void AnimationEvents::Register(Component& owner, std::string function, std::function<void()> handler) {
    // Wraps the plain function so that the table holds a single handler type; the event's
    // arguments are dropped.
    Register(owner, std::move(function), Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Unregister(Component& owner, std::string_view function) {
    auto it = Table().find(owner.gameObject().GetInstanceID());
    if (it == Table().end()) return;
    // Removes all of this owner's entries under the name, leaving those of other components alone.
    std::erase_if(it->second,
                  [&](const Entry& e) { return e.owner.Get() == &owner && e.function == function; });
}

bool AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    auto& table = Table();
    auto it = table.find(target.GetInstanceID());
    if (it == table.end()) return false;
    Prune(it->second);
    if (it->second.empty()) {
        table.erase(it);
        return false;
    }
    // A copy: a handler may register, unregister or destroy while we call.
    std::vector<Entry> calls;
    for (const Entry& e : it->second)
        if (e.function == event.function) calls.push_back(e);
    // The owner is tested again just before its call, as an earlier handler may have destroyed it.
    // A handler unregistered during this loop still runs if its owner lives.
    for (const Entry& e : calls)
        if (e.owner) e.handler(event);
    return !calls.empty();
}

bool AnimationEvents::Send(GameObject& target, std::string_view function) {
    AnimationEvent e;
    e.function = std::string(function);
    return Send(target, e);
}

}  // namespace engine
