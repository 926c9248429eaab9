#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Seeker;
class World;

/// Answers the route requests of a world's seekers, in request order, after every Update (requests
/// made later in the frame are answered in the next one).
class NavSystem : public WorldSystem {
  public:
    /// The world's route service, created and registered on first use.
    static NavSystem& For(World& world);
    static NavSystem* Find(const World* world);

    void OnAfterUpdate() override;
    void OnWorldTeardown() override;
    /// Answers every pending request now.
    void Flush();
    size_t PendingCount() const { return _queue.size(); }

  private:
    friend class Seeker;
    template <typename T>
    friend class PerWorld;
    explicit NavSystem(World& world) : _owner(&world) {}
    void Enqueue(Seeker& seeker, uint64_t ticket);

    struct Request {
        Ref<Seeker> seeker;
        uint64_t ticket;
    };
    World* _owner;
    std::vector<Request> _queue;
    std::vector<Request> _working;
};

}  // namespace engine
