/*
 * Reads the sprite's block, changes one value and writes it back; a null sprite is skipped.
 */
#include "dungeon/SpriteFlash.h"

void SpriteFlash::Set(engine::SpriteRenderer* sprite, engine::MaterialPropertyBlock& block, float value) {
    if (!sprite) return;
    sprite->GetPropertyBlock(block);
    block.SetFloat("Damaged", value);
    sprite->SetPropertyBlock(block);
}
