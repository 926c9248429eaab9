/*
 * Turns raw device input into named actions and manages which controls drive them. One shared
 * State holds the action table. A lookup by name loads the bindings on first use, and the reading
 * calls return what the last Update computed. Update merges an action's bindings of both schemes
 * with injected input and derives presses and releases from the held state of the frame before, so
 * it must run once per input frame. Load fills the defaults from JSON and lays stored changes over
 * them; rebinding checks for clashes within a context, edits the live row and writes it to the
 * settings store.
 */
#include "engine/input/InputActions.h"
#include "engine/input/InputRecorder.h"

#include <map>
#include <set>

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Sizes the per-scheme arrays, which are indexed by the scheme's enum value.
constexpr size_t kSchemes = static_cast<size_t>(InputScheme::Count);
// Has to equal the constant of the same name in InputBinding.cpp: with a lower value here, a
// trigger could be captured at a pull its binding does not yet count as held.
constexpr float kTriggerPress = 0.5f;

// `defaults` is the file's row and changes only on loading; `bindings` is the live row that Update
// reads and rebinding edits.
struct Action {
    InputActions::Type type = InputActions::Type::Button;
    std::string context;  ///< bindings may not clash within one context; empty: never checked
    std::vector<InputBinding> defaults[kSchemes];
    std::vector<InputBinding> bindings[kSchemes];
    bool held = false, pressed = false, released = false;
    Vec2 value;
    // The held flag and the value last until they are set again or Reset; the tap is used up by
    // the next Update.
    bool injectedHeld = false, injectedTap = false;
    Vec2 injectedValue;
};

// Outlives a single binding file: Unload empties the actions but leaves the device state and the
// event's subscribers in place.
struct State {
    std::map<std::string, Action, std::less<>> actions;
    // Also true after a failed first load, so it means "tried", not "has actions".
    bool loaded = false;
    // Unknown names already logged; a query repeated each frame would otherwise fill the log.
    std::set<std::string, std::less<>> warned;
    InputScheme lastScheme = InputScheme::KeyboardMouse;
    bool padConnected = false;
    float triggers[2] = {0, 0};      // this frame's trigger values
    float lastTriggers[2] = {0, 0};  // the previous frame's, for trigger presses
    Event<bool> padChanged;
};

State& S() {
    static State s;
    return s;
}

const char* TypeName(InputActions::Type t) {
    return t == InputActions::Type::Value ? "value" : "button";
}

// For example "Attack" with the gamepad scheme gives "input.Attack.gamepad". Changing this format
// orphans the rebindings players already have.
std::string StoreKey(std::string_view action, InputScheme scheme) {
    return "input." + std::string(action) + "." + std::string(InputSchemeName(scheme));
}

// Why a binding does not fit an action's scheme list; empty when it fits.
std::string Misfit(const InputBinding& b, InputActions::Type type, InputScheme scheme) {
    const std::string text = b.ToString();
    // The device is checked before the kind, so "Mouse/Left" in a gamepad list is reported as not
    // a gamepad control, whatever the action's type.
    if (b.scheme() != scheme)
        return "'" + text + "' is not a " + std::string(InputSchemeName(scheme)) + " control";
    if (b.isValue() != (type == InputActions::Type::Value))
        return "'" + text + "' is a " + (b.isValue() ? "value" : "button") + " control but the action is a " +
               TypeName(type);
    return {};
}

// Shared by the file, the store and Rebind, so all three accept the same texts. `error` is
// meaningful only when the result is empty.
std::optional<InputBinding> ParseFor(std::string_view text, InputActions::Type type, InputScheme scheme,
                                     std::string& error) {
    auto b = InputBinding::Parse(text, error);
    if (!b) return std::nullopt;
    error = Misfit(*b, type, scheme);
    if (!error.empty()) return std::nullopt;
    return b;
}

// The pointer leads into the action map and is valid until Load or Unload replaces its contents.
// Callers that merely probe for a name pass `warn` as false.
Action* Find(std::string_view name, bool warn = true) {
    InputActions::EnsureLoaded();
    auto& s = S();
    auto it = s.actions.find(name);
    if (it != s.actions.end()) return &it->second;
    // insert().second is true only the first time a name goes in, which limits the warning to one
    // per name until the next load or unload.
    if (warn && s.warned.insert(std::string(name)).second)
        Log::Warning("Unknown input action '" + std::string(name) + "'");
    return nullptr;
}

std::string Join(const std::vector<InputBinding>& list) {
    std::string out;
    // The separator goes before every entry but the first: "Keyboard/Space;Mouse/Left".
    // ApplyStored splits on the same character.
    for (size_t i = 0; i < list.size(); ++i) out += (i ? ";" : "") + list[i].ToString();
    return out;
}

// The first action of `a`'s context, other than `name`, with a binding of `scheme` overlapping `b`.
const std::string* ClashWith(const State& s, std::string_view name, const Action& a, InputScheme scheme,
                             const InputBinding& b) {
    // An action without a context neither looks for clashes nor is found by others, since its
    // empty context never equals a named one.
    if (a.context.empty()) return nullptr;
    for (const auto& [other, o] : s.actions) {
        // The action itself is skipped, so two of its own bindings may share a control.
        if (other == name || o.context != a.context) continue;
        for (const InputBinding& ob : o.bindings[static_cast<size_t>(scheme)])
            if (b.Overlaps(ob)) return &other;
    }
    return nullptr;
}

// Expects the live rows to hold the defaults already: a scheme with no key, or with a text that
// fails to parse, is simply left alone.
void ApplyStored(const std::string& name, Action& a) {
    SettingsStore& store = SettingsStore::Main();
    for (size_t k = 0; k < kSchemes; ++k) {
        const auto scheme = static_cast<InputScheme>(k);
        const std::string key = StoreKey(name, scheme);
        if (!store.HasKey(key)) continue;
        const std::string text = store.GetString(key);
        std::vector<InputBinding> list;
        bool ok = true;
        size_t start = 0;
        // "Keyboard/Space;Mouse/Left" is cut at 14, then runs from 15 to the end at 25; start
        // becomes 26 and the loop stops. An empty text gives an empty list, which is how an action
        // with all its bindings removed stays unbound. A trailing ';' adds nothing, but an empty
        // piece between two fails to parse.
        while (ok && start < text.size()) {
            size_t end = text.find(';', start);
            if (end == std::string::npos) end = text.size();
            std::string error;
            auto b = ParseFor(std::string_view(text).substr(start, end - start), a.type, scheme, error);
            if (b)
                list.push_back(*b);
            else {
                Log::Warning("Setting " + key + ": " + error + "; the default bindings are used");
                ok = false;
            }
            start = end + 1;
        }
        // All or nothing: one bad piece drops the whole stored row, so the player never gets a
        // partly applied one.
        if (ok) a.bindings[k] = std::move(list);
    }
}

void Store(std::string_view name, const Action& a, InputScheme scheme) {
    SettingsStore& store = SettingsStore::Main();
    const size_t k = static_cast<size_t>(scheme);
    const std::string key = StoreKey(name, scheme);
    // A row equal to the defaults is not stored, so later changes to the binding file still reach
    // players who never rebound it. The comparison includes the order, so the same bindings
    // rearranged count as a change.
    if (Join(a.bindings[k]) == Join(a.defaults[k]))
        store.DeleteKey(key);
    else
        store.SetString(key, Join(a.bindings[k]));
    // Saved at once so a rebinding survives a crash; an in-memory store has nowhere to write.
    if (!store.file().empty() && !store.Save()) Log::Warning("Could not save the changed input bindings");
}

// Returns false in every case so that Load can report and leave in one statement.
bool Fail(const std::filesystem::path& file, std::string path, std::string message) {
    LoadErrors::Report({file.string(), std::move(path), std::move(message)});
    return false;
}

}  // namespace

bool InputActions::Load(const std::filesystem::path& file) {
    LoadError error;
    auto doc = JsonDocument::Load(file, error);
    if (!doc) {
        LoadErrors::Report(error);
        return false;
    }
    if (!doc->is_object() || !doc->contains("actions"))
        return Fail(file, "$", "expected an object with \"actions\"");
    // Any other top-level key refuses the file, which brings a misspelled key to light instead of
    // ignoring it.
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        if (it.key() != "actions") return Fail(file, JsonDocument::Key("$", it.key()), "unknown key");
    }
    const auto& list = (*doc)["actions"];
    if (!list.is_object())
        return Fail(file, "$.actions",
                    std::string("expected an object of actions, found ") + JsonDocument::Describe(list));
    // Everything is built in this local map first; an error return further down therefore leaves
    // the current actions untouched.
    std::map<std::string, Action, std::less<>> actions;
    for (auto it = list.begin(); it != list.end(); ++it) {
        const std::string path = JsonDocument::Key("$.actions", it.key());
        const auto& j = it.value();
        if (it.key().empty()) return Fail(file, path, "an action needs a name");
        if (!j.is_object())
            return Fail(file, path, std::string("expected an object, found ") + JsonDocument::Describe(j));
        Action a;
        // The type is settled before the other keys are walked, because each binding is checked
        // against it and the keys may come in any order.
        if (!j.contains("type") || !j["type"].is_string())
            return Fail(file, JsonDocument::Key(path, "type"), "expected \"button\" or \"value\"");
        const std::string type = j["type"];
        if (type == "value")
            a.type = Type::Value;
        else if (type != "button")
            return Fail(file, JsonDocument::Key(path, "type"),
                        "unknown action type '" + type + "' (button or value)");
        for (auto f = j.begin(); f != j.end(); ++f) {
            const std::string fpath = JsonDocument::Key(path, f.key());
            if (f.key() == "type") continue;
            if (f.key() == "context") {
                if (!f.value().is_string() || f.value().get<std::string>().empty())
                    return Fail(file, fpath, "expected a context name such as \"play\" or \"menus\"");
                a.context = f.value().get<std::string>();
                continue;
            }
            InputScheme scheme;
            // Whatever is neither type nor context must be a scheme name, so an unknown key ends
            // up here as an error.
            if (!InputSchemeFromName(f.key(), scheme))
                return Fail(file, fpath, "unknown key (type, context, keyboard or gamepad)");
            if (!f.value().is_array())
                return Fail(
                    file, fpath,
                    std::string("expected a list of bindings, found ") + JsonDocument::Describe(f.value()));
            for (size_t i = 0; i < f.value().size(); ++i) {
                const auto& b = f.value()[i];
                const std::string bpath = JsonDocument::Index(fpath, i);
                if (!b.is_string())
                    return Fail(file, bpath,
                                std::string("expected a binding text, found ") + JsonDocument::Describe(b));
                std::string why;
                auto binding = ParseFor(b.get<std::string>(), a.type, scheme, why);
                if (!binding) return Fail(file, bpath, why);
                a.defaults[static_cast<size_t>(scheme)].push_back(*binding);
            }
        }
        // The live rows start as copies of the defaults; ApplyStored then overwrites just the ones
        // with a usable stored text.
        for (size_t k = 0; k < kSchemes; ++k) a.bindings[k] = a.defaults[k];
        actions.emplace(it.key(), std::move(a));
    }
    auto& s = S();
    // Replaces the old actions together with their held and injected states, and invalidates
    // pointers obtained from Find.
    s.actions = std::move(actions);
    // Keeps EnsureLoaded from later replacing an explicitly loaded file with the standard one.
    s.loaded = true;
    s.warned.clear();
    // All stored rows are applied before any clash is looked for, since a player may have swapped
    // two controls and a check in between would see only half of the swap.
    for (auto& [name, a] : s.actions) ApplyStored(name, a);
    // A hand-edited store can bind one control twice in a context: that action's row goes back to the file's.
    for (auto& [name, a] : s.actions) {
        for (size_t k = 0; k < kSchemes; ++k) {
            const auto scheme = static_cast<InputScheme>(k);
            // Rows equal to the file's are skipped, as resetting them would change nothing.
            if (a.bindings[k] == a.defaults[k]) continue;
            for (const InputBinding& b : a.bindings[k]) {
                // Actions are visited in name order. If the store puts Space on both "Attack" and
                // "Jump", "Attack" goes back first, and "Jump" keeps Space unless the restored row
                // overlaps it too.
                if (const std::string* other = ClashWith(s, name, a, scheme, b)) {
                    Log::Warning("Setting " + StoreKey(name, scheme) + ": " + b.ToString() +
                                 " is already bound to " + *other + " in " + a.context +
                                 "; the default bindings are used");
                    // The assignment invalidates `b` and the loop's iterators, so the message is
                    // logged before it and the loop is left right after.
                    a.bindings[k] = a.defaults[k];
                    // With the row back at its defaults this deletes the stored key, so the same
                    // clash is not met at the next load.
                    Store(name, a, scheme);
                    break;
                }
            }
        }
    }
    return true;
}

void InputActions::EnsureLoaded() {
    auto& s = S();
    if (s.loaded) return;
    s.loaded = true;  // a bad file is reported once, not every frame
    if (auto file = Resources::FindFile("input/bindings.json"))
        Load(*file);
    else
        Log::Warning("No input/bindings.json: no input actions");
}

// Leaves the settings store alone, so the player's changes are applied again by the next load.
void InputActions::Unload() {
    auto& s = S();
    s.actions.clear();
    s.loaded = false;
    s.warned.clear();
}

bool InputActions::WasPressed(std::string_view action) {
    const Action* a = Find(action);
    return a && a->pressed;
}
bool InputActions::IsHeld(std::string_view action) {
    const Action* a = Find(action);
    return a && a->held;
}
bool InputActions::WasReleased(std::string_view action) {
    const Action* a = Find(action);
    return a && a->released;
}
Vec2 InputActions::ReadValue(std::string_view action) {
    const Action* a = Find(action);
    return a ? a->value : Vec2{};
}
bool InputActions::Exists(std::string_view action) {
    return Find(action, false) != nullptr;
}
// In the map's sorted order, not the order of the file.
std::vector<std::string> InputActions::Names() {
    EnsureLoaded();
    std::vector<std::string> out;
    for (auto& [name, a] : S().actions) out.push_back(name);
    return out;
}
std::optional<InputActions::Type> InputActions::TypeOf(std::string_view action) {
    const Action* a = Find(action, false);
    if (!a) return std::nullopt;
    return a->type;
}

InputScheme InputActions::lastUsedScheme() {
    return S().lastScheme;
}

// The event lives in the shared state, so subscriptions survive Unload and Reset.
Event<bool>& InputActions::gamepadConnectionChanged() {
    return S().padChanged;
}

Vec3 InputActions::ScreenToWorld(Vec2 screen, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return {screen.x, screen.y, 0.0f};
    // Input counts pixels from the bottom left of the screen; the camera from the top left of the frame
    // it last drew, which may differ in size from the window.
    const Vec2 frame = Camera::lastScreenSize();
    // With a 1280x720 window and a 640x360 frame both factors are 0.5. The point (320, 540) then
    // becomes x = 320 * 0.5 = 160 and y = (720 - 540) * 0.5 = 90 in the camera's pixels.
    const float sx = frame.x / static_cast<float>(Screen::width());
    const float sy = frame.y / static_cast<float>(Screen::height());
    const Vec3 w = camera->ScreenToWorldPoint(
        {screen.x * sx, (static_cast<float>(Screen::height()) - screen.y) * sy, 0.0f});
    // The depth is dropped so the result lies in the z = 0 plane, as it does without a camera.
    return {w.x, w.y, 0.0f};
}

Vec3 InputActions::PointerWorldPosition(const Camera* camera) {
    return ScreenToWorld(Input::mousePosition(), camera);
}

std::vector<std::string> InputActions::Bindings(std::string_view action, InputScheme scheme) {
    std::vector<std::string> out;
    if (const Action* a = Find(action, false)) {
        for (const auto& b : a->bindings[static_cast<size_t>(scheme)]) out.push_back(b.ToString());
    }
    return out;
}

// Every check comes before the first write to the row, so a refusal leaves both the bindings and
// the store as they were. A failed save is only logged: the change still holds for this run and
// the result is true.
bool InputActions::Rebind(std::string_view action, InputScheme scheme, size_t index, std::string_view binding,
                          std::string* error) {
    std::string why;
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    Action* a = Find(action, false);
    if (!a) return fail("unknown action '" + std::string(action) + "'");
    auto& list = a->bindings[static_cast<size_t>(scheme)];
    // An index equal to the size passes on purpose and appends below.
    if (index > list.size()) return fail("no binding " + std::to_string(index) + " to replace");
    auto b = ParseFor(binding, a->type, scheme, why);
    if (!b) return fail(why);
    if (const std::string* other = ClashWith(S(), action, *a, scheme, *b))
        return fail(b->ToString() + " is already bound to " + *other + " in " + a->context);
    if (index == list.size())
        list.push_back(*b);
    else
        list[index] = *b;
    Store(action, *a, scheme);
    return true;
}

// Runs the same parse and clash check as Rebind without changing anything, so a screen can ask
// first and name the other action.
std::string InputActions::ClashingAction(std::string_view action, InputScheme scheme, std::string_view binding) {
    const Action* a = Find(action, false);
    if (!a) return {};
    std::string why;
    auto b = ParseFor(binding, a->type, scheme, why);
    if (!b) return {};
    const std::string* other = ClashWith(S(), action, *a, scheme, *b);
    return other ? *other : std::string();
}

bool InputActions::RemoveBinding(std::string_view action, InputScheme scheme, size_t index) {
    Action* a = Find(action, false);
    if (!a) return false;
    auto& list = a->bindings[static_cast<size_t>(scheme)];
    if (index >= list.size()) return false;
    // The bindings behind it move down by one, so indices a caller kept from before are no longer
    // right.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    Store(action, *a, scheme);
    return true;
}

void InputActions::ResetBindings(std::string_view action) {
    EnsureLoaded();
    for (auto& [name, a] : S().actions) {
        if (!action.empty() && name != action) continue;
        for (size_t k = 0; k < kSchemes; ++k) {
            a.bindings[k] = a.defaults[k];
            // The row equals its defaults by now, so Store deletes the key. Each scheme of each
            // matching action is saved separately.
            Store(name, a, static_cast<InputScheme>(k));
        }
    }
}

// Returns texts that InputBinding::Parse accepts, ready to hand to Rebind. Sticks are not looked
// at, and only the first match counts when several controls go down in one frame.
std::optional<std::string> InputActions::CapturePressedControl(InputScheme scheme) {
    if (scheme == InputScheme::KeyboardMouse) {
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
            const auto key = static_cast<Key>(k);
            if (key != Key::Escape && Input::GetKeyDown(key)) return "Keyboard/" + std::string(KeyName(key));
        }
        // The position is the button number given to Input, in the same order as kMouseButtons in
        // InputBinding.cpp.
        static const char* kMouse[] = {"Mouse/Left", "Mouse/Right", "Mouse/Middle"};
        for (int m = 0; m < 3; ++m) {
            if (Input::GetMouseButtonDown(m)) return std::string(kMouse[m]);
        }
        return std::nullopt;
    }
    if (!Input::gamepadConnected()) return std::nullopt;
    for (int g = 0; g < static_cast<int>(GamepadButton::Count); ++g) {
        const auto button = static_cast<GamepadButton>(g);
        if (Input::GetGamepadButtonDown(button)) return "Gamepad/" + std::string(GamepadButtonName(button));
    }
    const auto& s = S();
    for (int t = 0; t < 2; ++t) {
        // Triggers have no press event here, so a press is the step across the threshold between
        // two Updates: 0.3 to 0.6 counts, 0.6 to 0.7 does not.
        if (s.triggers[t] >= kTriggerPress && s.lastTriggers[t] < kTriggerPress)
            return std::string(t == 0 ? "Gamepad/LeftTrigger" : "Gamepad/RightTrigger");
    }
    return std::nullopt;
}

// The call goes to the recorder before the name is looked up, so it is passed on even when the
// action is unknown. The flag shows in the readings after the next Update.
void InputActions::InjectHeld(std::string_view action, bool held) {
    InputSystem::InstallOnCurrent();
    InputRecorder::Held(action, held);
    if (Action* a = Find(action)) a->injectedHeld = held;
}

void InputActions::InjectTap(std::string_view action) {
    InputSystem::InstallOnCurrent();
    InputRecorder::Tap(action);
    // A flag, not a counter: several taps before one Update make a single press.
    if (Action* a = Find(action)) a->injectedTap = true;
}

void InputActions::InjectValue(std::string_view action, Vec2 value) {
    InputSystem::InstallOnCurrent();
    InputRecorder::Value(action, value);
    // Affects value actions only, since Update overwrites the value of a button action from its
    // held state.
    if (Action* a = Find(action)) a->injectedValue = value;
}

void InputActions::Update() {
    EnsureLoaded();
    auto& s = S();
    const bool pad = Input::gamepadConnected();
    // Subscribers run before the actions are recomputed and so still read the states of the
    // previous frame.
    if (pad != s.padConnected) {
        s.padConnected = pad;
        s.padChanged.Invoke(pad);
    }
    // The old values must be moved before the new ones are read, or CapturePressedControl would
    // find no difference. Without a pad both read 0, so a trigger already pulled when a pad
    // connects counts as a fresh press.
    s.lastTriggers[0] = s.triggers[0];
    s.lastTriggers[1] = s.triggers[1];
    s.triggers[0] = pad ? Input::GetGamepadAxis(GamepadAxis::LeftTrigger) : 0.0f;
    s.triggers[1] = pad ? Input::GetGamepadAxis(GamepadAxis::RightTrigger) : 0.0f;

    // Filled from real bindings alone; scripted input does not change which device's prompts are
    // shown.
    bool used[kSchemes] = {false, false};
    for (auto& [name, a] : s.actions) {
        bool held = a.injectedHeld;
        bool down = a.injectedTap;
        // Cleared as soon as it is copied, so a tap lasts exactly one frame.
        a.injectedTap = false;
        Vec2 value = a.injectedValue;
        for (size_t k = 0; k < kSchemes; ++k) {
            for (const auto& b : a.bindings[k]) {
                const bool pressed = b.PressedThisFrame();
                bool h = false;
                if (b.isValue()) {
                    const Vec2 v = b.Value();
                    h = v != Vec2{};
                    // The largest vector wins whole; axes are not mixed. Keys at (1, 1) have
                    // squared length 2 and beat a stick at (0.3, 0) with 0.09. On a tie the
                    // earlier one stays, with the injected value first.
                    if (v.SqrMagnitude() > value.SqrMagnitude()) value = v;
                } else {
                    h = b.Held();
                }
                held |= h;
                down |= pressed;
                used[k] |= h || pressed;
            }
        }
        // An injected value other than zero makes a value action held without any device.
        if (a.type == Type::Value)
            held = held || value != Vec2{};
        else
            value = held ? Vec2{1.0f, 0.0f} : Vec2{};
        // `a.held` is still the previous frame's here. `down` catches a key that went down and up
        // between two frames: held is false, but the press is reported.
        a.pressed = !a.held && (held || down);
        // Uses the `pressed` just computed, so these lines must keep their order. For a tap,
        // a.held = false, held = false and down = true give pressed and released together; the
        // next frame gives neither.
        a.released = !held && (a.held || a.pressed);
        a.held = held;
        a.value = value;
    }
    // A device in use wins; when both are, the one already shown stays.
    if (used[0] != used[1]) s.lastScheme = used[0] ? InputScheme::KeyboardMouse : InputScheme::Gamepad;
}

// Bindings and the loaded flag stay. As the pad counts as disconnected from here, a connected one
// raises the connection event again at the next Update.
void InputActions::Reset() {
    auto& s = S();
    for (auto& [name, a] : s.actions) {
        a.held = a.pressed = a.released = false;
        a.value = {};
        a.injectedHeld = a.injectedTap = false;
        a.injectedValue = {};
    }
    s.padConnected = false;
    s.triggers[0] = s.triggers[1] = s.lastTriggers[0] = s.lastTriggers[1] = 0.0f;
    s.lastScheme = InputScheme::KeyboardMouse;
}

}  // namespace engine
