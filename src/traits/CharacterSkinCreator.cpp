/*
 * Pages through the catalogue's skins and shows the first frame of the chosen one as the avatar.
 * NextSkin and PrevSkin change _currentIndex and call ShowAvatar, which fetches the frames through
 * GetSkin. The index is the only record of the choice.
 */
#include "traits/CharacterSkinCreator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrames.h"
#include "engine/ui/Image.h"
#include "items/ItemsDatabase.h"

REGISTER_COMPONENT(CharacterSkinCreator);

void CharacterSkinCreator::Awake() {
    engine::AnimationEvents::Register(*this, "NextSkin", [this] { NextSkin(); });
    engine::AnimationEvents::Register(*this, "PrevSkin", [this] { PrevSkin(); });
}

void CharacterSkinCreator::Fields(engine::FieldVisitor& v) {
    v("avatar", avatar);
    v("database", database);
    v("_currentIndex", _currentIndex);
}

void CharacterSkinCreator::Start() {
    if (!database) database = ItemsDatabase::Instance;
    if (SkinCount() == 0) engine::Log::Error("The skin picker finds no skins in the catalogue");
    // An index from the data may exceed the catalogue; it falls back to 0, also when there are no
    // skins.
    if (_currentIndex < 0 || _currentIndex >= SkinCount()) _currentIndex = 0;
    ShowAvatar();
}

// Looks the catalogue up without relying on Start, so the count is available before `database` is
// filled in.
int CharacterSkinCreator::SkinCount() const {
    const ItemsDatabase* db = database ? database.Get() : ItemsDatabase::Instance.Get();
    return db ? db->GetSkinLength() : 0;
}

const engine::SpriteFrames* CharacterSkinCreator::GetSkin() const {
    const ItemsDatabase* db = database ? database.Get() : ItemsDatabase::Instance.Get();
    return db ? db->GetSkinAnimation(_currentIndex) : nullptr;
}

void CharacterSkinCreator::NextSkin() {
    const int count = SkinCount();
    if (count == 0) return;
    // Wraps round: of 4 skins, 3 leads to 0.
    _currentIndex = _currentIndex + 1 >= count ? 0 : _currentIndex + 1;
    ShowAvatar();
}

void CharacterSkinCreator::PrevSkin() {
    const int count = SkinCount();
    if (count == 0) return;
    _currentIndex = _currentIndex <= 0 ? count - 1 : _currentIndex - 1;
    ShowAvatar();
}

void CharacterSkinCreator::ShowAvatar() {
    const engine::SpriteFrames* frames = GetSkin();
    // A skin without frames leaves the former picture in place; the check also guards the access
    // to frame 0.
    if (avatar && frames && !frames->empty()) avatar->SetSprite((*frames)[0]);
}
