#pragma once
#include <cstdint>

/// Who made a modifier, as a stable identity. A plain number rather than an address, so a modifier
/// outliving its maker (an effect copy that is gone, an item that was destroyed) can never be mistaken
/// for one made by a new object that happens to reuse the memory. The default value is "none".
class ModifierSource {
  public:
    constexpr ModifierSource() = default;

    /// A fresh identity, never handed out before in this process.
    static ModifierSource New();
    /// The identity with this number (0 is none); for records and tests.
    static constexpr ModifierSource FromId(uint64_t id) { return ModifierSource(id); }

    constexpr uint64_t Id() const { return _id; }
    constexpr bool IsNone() const { return _id == 0; }
    friend constexpr bool operator==(ModifierSource a, ModifierSource b) { return a._id == b._id; }

    class Identity;

  private:
    constexpr explicit ModifierSource(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

/// A member that gives its owner an identity of its own: a copy of the owner is a different maker
/// (it gets a new identity), while assignment keeps the identity of the object assigned to.
class ModifierSource::Identity {
  public:
    Identity() : _source(New()) {}
    Identity(const Identity&) : _source(New()) {}
    Identity& operator=(const Identity&) { return *this; }
    constexpr ModifierSource Get() const { return _source; }
    constexpr operator ModifierSource() const { return _source; }

  private:
    ModifierSource _source;
};
