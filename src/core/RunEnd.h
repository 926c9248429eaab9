#pragma once
#include <string>

/// How the run of the current world is ending. A run ends once: the first victory or death claims the
/// end, and a later one is refused (no second victory panel, no victory once the adventurer is dying).
/// The claim belongs to one world and is dropped when a load through the level manager completes or the
/// pause menu leaves for the menu, so the next run starts unclaimed.
class RunEnd {
  public:
    enum class Kind { None, Victory, Death };

    /// True when the run was not ending yet and now ends as `kind`; `cause` says how (a victory's
    /// "boss", "portal" or "stone").
    static bool Claim(Kind kind, std::string cause = {});
    /// The claimed end of the current world's run; None without a claim.
    static Kind Current();
    static bool IsVictory() { return Current() == Kind::Victory; }
    /// The cause given with the claim; empty without one.
    static std::string Cause();
    static void Reset();
};
