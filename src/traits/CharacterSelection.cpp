/*
 * Drives a screen for picking one character. Start builds a preview from each given template and
 * keeps its PlayerStat under the same index; SwapLeft and SwapRight move Index round and set
 * _isChanged, and Update then copies the chosen preview's values to the label and sliders.
 * FixedUpdate reads Index on its own to move the camera, so the glide needs no flag. StartGame
 * ends the screen by making the real character and destroying the selector.
 */
#include "traits/CharacterSelection.h"

#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"

REGISTER_COMPONENT(CharacterSelection);

namespace {
constexpr float kOffsetRight = 0.8f;
// Below this length the direction is taken as zero, which keeps FixedUpdate from dividing by 0.
constexpr float kNear = 0.00001f;
}  // namespace

void CharacterSelection::Awake() {
    engine::AnimationEvents::Register(*this, "SwapRight", [this] { SwapRight(); });
    engine::AnimationEvents::Register(*this, "SwapLeft", [this] { SwapLeft(); });
    engine::AnimationEvents::Register(*this, "StartGame", [this] { StartGame(); });
}

void CharacterSelection::Fields(engine::FieldVisitor& v) {
    v("Interface", Interface);
    v("NameText", NameText);
    v("healthStat", healthStat);
    v("staminaStat", staminaStat);
    v("manaStat", manaStat);
    v("selectionCamera", selectionCamera);
    v("speed", speed);
    v("characters", characters);
    v("options", options);
    v("Index", Index);
}

void CharacterSelection::Start() {
    // A mismatch is only reported; FixedUpdate and StartGame check Index against options for
    // themselves.
    if (options.size() != characters.size())
        engine::Log::Warning("Character selection: " + std::to_string(characters.size()) + " characters but " +
                             std::to_string(options.size()) + " options");
    // Built under an inactive holder, the previews never wake: they only carry the data's statistics,
    // worked out through a recalculation of each attribute.
    engine::GameObject* holder = engine::GameObject::Create("Previews", &transform());
    // Must come before the loop, since previews made under an active holder would wake.
    holder->SetActive(false);
    _previews = holder;
    for (const engine::Template* t : characters) {
        engine::GameObject* made = t ? engine::Instantiate(t, &holder->transform()) : nullptr;
        PlayerStat* stats = made ? made->GetComponent<PlayerStat>() : nullptr;
        if (stats) {
            stats->AddAttributePoint(StatType::Physique, 0.0f);
            stats->AddAttributePoint(StatType::Reaction, 0.0f);
            stats->AddAttributePoint(StatType::Mind, 0.0f);
        }
        // A missing template or PlayerStat still takes a place, as an empty Ref, so entry n here
        // belongs to characters[n].
        _previewStats.emplace_back(stats);
    }
    if (Index < 0 || Index >= static_cast<int>(characters.size())) Index = 0;
    _isChanged = true;
}

const PlayerStat* CharacterSelection::Preview(int index) const {
    return index >= 0 && index < static_cast<int>(_previewStats.size()) ? _previewStats[index].Get() : nullptr;
}

void CharacterSelection::Update() {
    if (!_isChanged) return;
    // Without a preview the label and sliders keep their last values, and the flag is cleared all
    // the same.
    if (const PlayerStat* s = Preview(Index)) {
        if (NameText) NameText->text = s->CharacterName();
        if (healthStat) healthStat->SetValueWithoutNotify(s->Strength.MaxHealth.Value());
        if (staminaStat) staminaStat->SetValueWithoutNotify(s->Agility.MaxStamina.Value());
        if (manaStat) manaStat->SetValueWithoutNotify(s->Intelligence.MaxMana.Value());
    }
    _isChanged = false;
}

void CharacterSelection::FixedUpdate() {
    engine::Transform* cam = selectionCamera.Get();
    if (!cam || Index < 0 || Index >= static_cast<int>(options.size()) || !options[Index]) return;
    const engine::Vec3 option = options[Index]->transform().position();
    const engine::Vec3 at = cam->position();
    // The aim point lies kOffsetRight beside the option, while the stop test below measures from
    // the option itself. With the option at x 5 and the camera at x 10 on the same height, dir is
    // (-1, 0) and the camera moves left by speed * fixedDeltaTime a step until x is about 5.8.
    const engine::Vec2 toTarget{option.x + kOffsetRight - at.x, option.y - at.y};
    const float length = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    dir = length < kNear ? engine::Vec2{} : engine::Vec2{toTarget.x / length, toTarget.y / length};
    const float dx = option.x - at.x, dy = option.y - at.y;
    if (std::sqrt(dx * dx + dy * dy) > kOffsetRight) {
        const float step = speed * engine::Time::fixedDeltaTime;
        cam->SetPosition(engine::Vec3{at.x + dir.x * step, at.y + dir.y * step, at.z});
    }
}

void CharacterSelection::SwapRight() {
    const int n = static_cast<int>(characters.size());
    if (n == 0) return;
    // Wraps at the end: of 3 characters, 2 leads to 0.
    Index = Index + 1 >= n ? 0 : Index + 1;
    _isChanged = true;
}

void CharacterSelection::SwapLeft() {
    const int n = static_cast<int>(characters.size());
    if (n == 0) return;
    // Wraps at the start: of 3 characters, 0 leads to 2.
    Index = Index <= 0 ? n - 1 : Index - 1;
    _isChanged = true;
}

engine::GameObject* CharacterSelection::StartGame() {
    if (Index < 0 || Index >= static_cast<int>(characters.size()) || !characters[Index]) return nullptr;
    // Kept as the position when the index has no option.
    engine::Vec3 at{};
    if (Index < static_cast<int>(options.size()) && options[Index]) {
        // Read before the display is destroyed, as the new character takes its place.
        at = options[Index]->transform().position();
        engine::Destroy(options[Index].Get());
    }
    engine::GameObject* made = engine::Instantiate(characters[Index], at, engine::Vec3{});
    if (engine::GameObject* ui = Interface.Get()) ui->SetActive(true);
    if (selectionCamera) engine::Destroy(&selectionCamera->gameObject());
    // Comes last: after it only the local `made` is used.
    engine::Destroy(&gameObject());
    return made;
}
