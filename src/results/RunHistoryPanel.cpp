/*
 * Fills and toggles the run history window. Open reads the runs, hands them to Show and swaps the
 * menu for the window; Close swaps them back. Show adds up the totals and builds the rows from the
 * static text methods, then FitContent sizes the scroll area to what is in _rows. Update handles
 * Cancel, the rows' focus frames, the opener's visibility and the delayed scroll that Open starts
 * through _scrollToTopIn.
 */
#include "results/RunHistoryPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "results/RunHistory.h"
#include "results/RunRecorder.h"
#include "text/LocalizationSystem.h"

REGISTER_COMPONENT(RunHistoryPanel);

namespace {
// The localized text of `key`, or `fallback` when the table has none.
std::string Local(const std::string& key, const std::string& fallback) {
    // An empty translation counts as a missing one, so a key that is present but blank also shows
    // the fallback.
    std::string text = LocalizationSystem::GetLocalisedValue(key);
    return text.empty() ? fallback : text;
}

// "effect_goblin_poison" shown as "Goblin poison" when the table does not name it.
std::string Readable(std::string name) {
    // The prefixes are tested in this order against what is left of the name, so "enemy_trap_x"
    // loses two and ends as "X", while "trap_enemy_x" loses one and ends as "Enemy x".
    for (const char* prefix : {"enemy_", "effect_", "trap_"})
        if (name.rfind(prefix, 0) == 0) name.erase(0, std::string(prefix).size());
    std::replace(name.begin(), name.end(), '_', ' ');
    // Only a first byte from a to z is raised; a digit or a multi-byte UTF-8 letter stays as it
    // is.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

void Set(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Every text of that name under the row gets the string; a row template without one simply does
// not show that column.
void SetChild(engine::GameObject& row, const char* name, const std::string& text) {
    for (auto* label : row.GetComponentsInChildren<engine::ui::Text>(true))
        if (label->gameObject().name == name) label->text = text;
}

// Does nothing for an object that is inactive or has an inactive parent, so callers must activate
// it first.
void Focus(engine::GameObject* go) {
    if (auto* events = engine::ui::EventSystem::current(); events && go && go->activeInHierarchy())
        events->SetSelectedGameObject(go);
}
}  // namespace

void RunHistoryPanel::Fields(engine::FieldVisitor& v) {
    v("window", window);
    v("menuPanel", menuPanel);
    v("menuPanelName", menuPanelName);
    v("openButton", openButton);
    v("closeButton", closeButton);
    v("rowTemplate", rowTemplate);
    v("content", content);
    v("scroll", scroll);
    v("emptyState", emptyState);
    v("totalRuns", totalRuns);
    v("totalVictories", totalVictories);
    v("totalDeaths", totalDeaths);
    v("deepestLevel", deepestLevel);
    v("renownEarned", renownEarned);
}

void RunHistoryPanel::Awake() {
    engine::AnimationEvents::Register(*this, "OpenRunHistory", [this] { Open(); });
    engine::AnimationEvents::Register(*this, "CloseRunHistory", [this] { Close(); });
}

void RunHistoryPanel::Start() {
    // A menuPanel set in the data wins over the name, and the name can only be looked up from a
    // parent.
    if (menuPanel || menuPanelName.empty() || !transform().parent()) return;
    if (engine::Transform* sibling = transform().parent()->Find(menuPanelName)) menuPanel = &sibling->gameObject();
}

void RunHistoryPanel::Update() {
    if (IsOpen() && engine::InputActions::WasPressed("Cancel")) Close();
    // Counts down from the 2 set by Open: the next Update makes it 1, the one after makes it 0 and
    // scrolls, and from then on the first test keeps it idle. A y of 1 is the top of the view.
    if (_scrollToTopIn > 0 && --_scrollToTopIn == 0 && scroll) scroll->SetNormalizedPosition(engine::Vec2{0.0f, 1.0f});
    // The focused row shows its frame, so keys and gamepad can tell where they are.
    const engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    const engine::GameObject* focused = events ? events->currentSelectedGameObject() : nullptr;
    for (const auto& row : _rows) {
        if (!row) continue;
        if (engine::Transform* frame = row->transform().Find("Focus")) {
            // Compared with the current state first, so SetActive runs only when the focus has
            // moved and not on every frame.
            const bool on = row.Get() == focused;
            if (frame->gameObject().activeSelf() != on) frame->gameObject().SetActive(on);
        }
    }
    // The opener belongs to the menu: it goes while a confirmation or the settings stand in its place.
    if (openButton && menuPanel) {
        const bool show = menuPanel->activeSelf() && !IsOpen();
        if (openButton->activeSelf() != show) openButton->SetActive(show);
    }
}

std::vector<RunEntry> RunHistoryPanel::ReadRuns() {
    // The recorder's history already holds the runs of this session, so it is preferred to the
    // file. Without a recorder a temporary history reads the file; Load's result needs no test
    // because a file that cannot be read leaves an empty history.
    if (RunRecorder* recorder = RunRecorder::Instance.Get()) return recorder->History().Entries();
    RunHistory history;
    history.Load();
    return history.Entries();
}

void RunHistoryPanel::Open() {
    if (!window) return;
    Show(ReadRuns());
    if (menuPanel) menuPanel->SetActive(false);
    if (openButton) openButton->SetActive(false);
    window->SetActive(true);
    // Comes after the window is activated, since Focus ignores an inactive object. The front row
    // is the newest run; with no rows the close button takes the focus, so keys and gamepad still
    // have a target.
    Focus(!_rows.empty() ? _rows.front().Get() : closeButton.Get());
    _scrollToTopIn = 2;  // a frame later, once the rows are laid out and the focus was scrolled to
}

void RunHistoryPanel::Close() {
    // Closing twice does nothing, so a late call cannot bring the menu back while something else
    // stands in its place.
    if (!IsOpen()) return;
    window->SetActive(false);
    if (menuPanel) menuPanel->SetActive(true);
    if (openButton) openButton->SetActive(true);
    Focus(openButton.Get());
}

void RunHistoryPanel::ClearRows() {
    // The rows are instances made by Show, so the panel destroys them itself. The list is emptied
    // at once, so that FitContent measures only the new rows.
    for (auto& row : _rows)
        if (row) engine::Destroy(row.Get());
    _rows.clear();
}

void RunHistoryPanel::Show(const std::vector<RunEntry>& runs) {
    ClearRows();
    int victories = 0, deaths = 0, deepest = 0;
    long long renown = 0;
    for (const RunEntry& run : runs) {
        // Each comparison adds 0 or 1. Abandoned and open runs count in neither sum, so victories
        // and deaths together can be fewer than the total.
        victories += run.outcome == "victory";
        deaths += run.outcome == "defeat";
        // A run still going is part of the total but does not set the deepest level until it has
        // ended.
        if (run.outcome != "open") deepest = std::max(deepest, run.deepest);
        renown += run.renown;
    }
    Set(totalRuns, std::to_string(runs.size()));
    Set(totalVictories, std::to_string(victories));
    Set(totalDeaths, std::to_string(deaths));
    Set(deepestLevel, deepest > 0 ? "DB" + std::to_string(deepest) : "-");
    Set(renownEarned, std::to_string(renown));
    if (emptyState) emptyState->SetActive(runs.empty());
    // The totals and the empty state are already set here, so they work even without a row
    // template or content.
    if (!rowTemplate || !content) return;
    // The runs come oldest first; walking backwards puts the newest at the front of _rows, where
    // Open looks for the row to focus.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        engine::GameObject* row = engine::Instantiate(rowTemplate, &content->transform());
        if (!row) break;
        SetChild(*row, "Title", TitleText(*it));
        SetChild(*row, "Outcome", OutcomeText(*it));
        SetChild(*row, "Cause", CauseText(*it));
        SetChild(*row, "Details", DetailsText(*it));
        SetChild(*row, "When", WhenText(*it));
        _rows.emplace_back(row);
    }
    FitContent();
}

// The content grows with its rows so the view can scroll through all of them.
void RunHistoryPanel::FitContent() {
    // Show has checked content before calling, so it is not tested again here.
    auto* box = content->GetComponent<engine::ui::RectTransform>();
    if (!box) return;
    float height = 0.0f;
    // Padding plus the gaps between rows: three rows with a spacing of 8 have two gaps, which adds
    // 16. The max treats no rows as one, which keeps the unsigned size from wrapping around at 0 -
    // 1.
    if (auto* layout = content->GetComponent<engine::ui::VerticalLayoutGroup>())
        height = layout->padding.vertical() + layout->spacing * static_cast<float>(std::max<size_t>(_rows.size(), 1) - 1);
    for (const auto& row : _rows)
        if (auto* rt = row ? row->GetComponent<engine::ui::RectTransform>() : nullptr) height += rt->sizeDelta().y;
    box->SetSizeDelta(engine::Vec2{box->sizeDelta().x, height});
}

std::string RunHistoryPanel::TitleText(const RunEntry& run) {
    const std::string name = run.name.empty() ? Local("ui_runs_nameless", "Nameless") : run.name;
    return name + ", " + Local("ui_runs_level", "level") + " " + std::to_string(run.level);
}

std::string RunHistoryPanel::OutcomeText(const RunEntry& run) {
    return Local("ui_runs_outcome_" + run.outcome, run.outcome);
}

std::string RunHistoryPanel::CauseText(const RunEntry& run) {
    if (run.outcome == "open") return "";
    // What defeated the adventurer is itself the table key: "enemy_goblin" shows as "by" and its
    // table name, or as "by Goblin" when the table has none. All other causes, and an unknown
    // defeat, go through a "ui_runs_cause_" key below.
    if (run.outcome == "defeat" && run.cause != "unknown") {
        const std::string who = Local(run.cause, Readable(run.cause));
        return Local("ui_runs_cause_by", "by") + " " + who;
    }
    return Local("ui_runs_cause_" + run.cause, Readable(run.cause));
}

std::string RunHistoryPanel::DetailsText(const RunEntry& run) {
    return "DB" + std::to_string(run.deepest) + "  ·  " + std::to_string(run.kills) + " " +
           Local("ui_runs_kills", "kills") + "  ·  +" + std::to_string(run.renown) + " " +
           Local("ui_renown", "Renown") + "  ·  " + std::to_string(run.gold) + " " + Local("ui_runs_gold", "gold");
}

std::string RunHistoryPanel::WhenText(const RunEntry& run) {
    // Rounded before it is split, so the seconds can never read 60: 119.6 becomes 120 and shows as
    // "2:00". Hours are not split off, so 3725 seconds show as "62:05". A negative time counts as
    // 0.
    const long long total = std::llround(std::max(0.0, run.seconds));
    const long long minutes = total / 60, seconds = total % 60;
    std::string played = std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
    // The date and minute of the start ("2024-05-01 14:03").
    return run.start.substr(0, 16) + "  ·  " + played;
}
