#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "results/RunEntry.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

/// The run history as the main menu shows it: totals (runs, victories, deaths, deepest level, renown
/// earned) and one row per run, newest first, in a scroll view that follows the keyboard and gamepad
/// focus; an empty state when there is no run yet. It sits on an always-active holder so the menu's
/// button can reach it; `window` is what opens and closes.
class RunHistoryPanel : public engine::Component {
  public:
    EH_COMPONENT(RunHistoryPanel)

    engine::Ref<engine::GameObject> window;
    /// Hidden while the history shows (the menu's book); the opener shows only with it.
    engine::Ref<engine::GameObject> menuPanel;
    /// A sibling to take as menuPanel when none is given (a template cannot name the scene's objects).
    std::string menuPanelName;
    /// Takes the focus back when the history closes.
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> closeButton;
    /// One row: texts named "Title", "Outcome", "Cause", "Details" and "When", and a "Focus" frame
    /// shown while the row has the focus.
    const engine::Template* rowTemplate = nullptr;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::ui::ScrollRect> scroll;
    engine::Ref<engine::GameObject> emptyState;
    engine::Ref<engine::ui::Text> totalRuns;
    engine::Ref<engine::ui::Text> totalVictories;
    engine::Ref<engine::ui::Text> totalDeaths;
    engine::Ref<engine::ui::Text> deepestLevel;
    engine::Ref<engine::ui::Text> renownEarned;

    void Awake() override;
    void Start() override;
    /// Cancel closes the history; the opener follows the menu panel.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

    /// Reads the history and shows it.
    void Open();
    void Close();
    bool IsOpen() const { return window && window->activeSelf(); }
    /// The rows for `runs` (oldest first, as stored), newest first; the totals and the empty state.
    void Show(const std::vector<RunEntry>& runs);
    /// The readable runs: the recorder's history, or the file when there is no recorder.
    static std::vector<RunEntry> ReadRuns();

    /// The shown texts of a run's row.
    static std::string TitleText(const RunEntry& run);
    static std::string OutcomeText(const RunEntry& run);
    static std::string CauseText(const RunEntry& run);
    static std::string DetailsText(const RunEntry& run);
    static std::string WhenText(const RunEntry& run);

    const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return _rows; }

  private:
    void ClearRows();
    void FitContent();

    std::vector<engine::Ref<engine::GameObject>> _rows;
    int _scrollToTopIn = 0;  // frames until the view goes to its top
};
