/*
 * Calls the registered keeper back to the bar when an object tagged "Player" enters the trigger;
 * without a keeper nothing happens.
 */
#include "tavern/TavernKeeperCall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "tavern/TavernKeeper.h"

REGISTER_COMPONENT(TavernKeeperCall);

void TavernKeeperCall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (TavernKeeper* keeper = TavernKeeper::Instance.Get()) keeper->Call(true);
}
