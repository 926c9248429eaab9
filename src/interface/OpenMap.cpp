/*
 * Opens a map when the player enters the trigger: its own Map if it has one, otherwise the view
 * the manager opens.
 */
#include "interface/OpenMap.h"

#include "engine/core/FieldIO.h"
#include "engine/physics/Collider2D.h"
#include "interface/InterfaceManager.h"

REGISTER_COMPONENT(OpenMap);

void OpenMap::Fields(engine::FieldVisitor& v) {
    v("Map", Map);
}

void OpenMap::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Comes before the manager check, so a given Map opens even without a display.
    if (Map) Map->SetActive(true);
    InterfaceManager* manager = InterfaceManager::Instance.Get();
    if (!manager) return;
    if (Map) {
        manager->HideAll();
    } else {
        manager->OpenMapView();  // the display's own view when the trigger names none
    }
}
