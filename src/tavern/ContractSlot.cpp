/*
 * Shows contracts in display cells. ShowHolder spreads a holder's contracts over the slots, and
 * ShowContract fills or empties one cell, its texts and its Child and Empty objects together. The
 * slots must have matching types, regular for 0 to 2 and major for 3, because ShowContract treats
 * a contract of another type as none.
 */
#include "tavern/ContractSlot.h"

#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tavern/ContractHolder.h"

REGISTER_COMPONENT(ContractSlot);

namespace {
void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void ContractSlot::Awake() {
    tradeSlotType = TradeSlotType::Player;
    TradeSlot::Awake();
    ShowContract(nullptr);
}

void ContractSlot::ShowContract(Contract* contract) {
    const bool fits = contract && contract->type == type;
    Set(fits ? contract : nullptr, fits ? 1 : 0);
    if (Child) Child->SetActive(fits);
    if (Empty) Empty->SetActive(!fits);
    Write(Description, fits ? contract->Description() : "");
    Write(Value, fits ? std::to_string(contract->price) : "");
    Write(CurrentValue, fits ? std::to_string(contract->_currentScore) : "");
    Write(AimValue, fits ? std::to_string(contract->AimScore) : "");
}

void ContractSlot::ShowHolder(const ContractHolder* holder, const std::vector<engine::Ref<ContractSlot>>& slots) {
    // A slot missing from the list gives null and is skipped, yet its position still counts, so
    // later contracts do not move up.
    auto at = [&](size_t i) -> ContractSlot* { return i < slots.size() ? slots[i].Get() : nullptr; };
    size_t next = 0;
    Contract* major = nullptr;
    const size_t held = holder ? holder->Contracts().size() : 0;
    for (size_t i = 0; i < ContractHolder::kRoom; ++i) {
        Contract* c = i < held ? holder->Contracts()[i].get() : nullptr;
        if (c && c->type == Contract::contractType::Major) {
            // The major one is set aside without advancing next. Holding regular A, major M,
            // regular B gives A in 0, B in 1, nothing in 2 and M in 3.
            major = c;
            continue;
        }
        if (next < 3) {
            if (ContractSlot* slot = at(next)) slot->ShowContract(c);
            ++next;
        }
    }
    for (; next < 3; ++next)
        if (ContractSlot* slot = at(next)) slot->ShowContract(nullptr);
    if (ContractSlot* slot = at(3)) slot->ShowContract(major);
}

void ContractSlot::Fields(engine::FieldVisitor& v) {
    TradeSlot::Fields(v);
    v("Child", Child);
    v("Empty", Empty);
    v("Description", Description);
    v("Value", Value);
    v("CurrentValue", CurrentValue);
    v("AimValue", AimValue);
    v("type", type);
}
