/*
 * Switches the sprite's alpha between 0.25 and 1 as the player's collider enters and leaves. Both
 * colours are set whole, so any tint the sprite had becomes white.
 */
#include "dungeon/Transparent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(Transparent);

void Transparent::Start() {
    sprite = gameObject().GetComponentInParent<engine::SpriteRenderer>();
}

void Transparent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (sprite && other.gameObject().CompareTag("Player")) sprite->color = engine::Color(1, 1, 1, kSeeThrough);
}

void Transparent::OnTriggerExit2D(engine::Collider2D& other) {
    if (sprite && other.gameObject().CompareTag("Player")) sprite->color = engine::Color(1, 1, 1, 1);
}
